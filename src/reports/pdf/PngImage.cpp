/*
 * Decodes a PNG held in memory with libpng's simplified API, always asking for 8-bit RGBA. It then
 * splits each pixel into a packed RGB string and, only when the file itself carried alpha, a
 * separate string of alpha levels.
 */
#include "reports/pdf/PngImage.h"

#include <png.h>

#include <cstring>

namespace orvane {

std::optional<PngImage> ReadPng(std::string_view bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return {};
    // The alpha flag has to be read before the format is replaced with RGBA below, because after
    // that every image would report alpha.
    const bool transparent = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    std::string rgba(PNG_IMAGE_SIZE(image), '\0');
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return {};
    }
    PngImage read;
    read.width = static_cast<int>(image.width);
    read.height = static_cast<int>(image.height);
    read.rgb.reserve(pixels * 3);
    if (transparent) read.alpha.emplace().reserve(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        read.rgb.append(rgba, i * 4, 3);
        if (transparent) read.alpha->push_back(rgba[i * 4 + 3]);
    }
    return read;
}

}  // namespace orvane
