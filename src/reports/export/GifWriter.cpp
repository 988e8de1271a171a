/*
 * Writes a picture as a single-frame GIF through giflib. Indexed first turns the pixels into a
 * 256-entry colour map and one index byte per pixel. An all-grey picture is mapped level for
 * level; any other is handed to giflib's quantizer. WriteGif then opens the file itself, writes
 * the screen and image descriptors and the rows of indices, and closes the GIF, turning any
 * failure into UnableToWrite.
 */
#include "reports/export/GifWriter.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "Error.h"
#include "FileErrors.h"

namespace orvane {
namespace {

constexpr int kColours = 256;

// Frees the colour map on every path, including the throws after it is made.
struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapFreer>;

// Pixels are 0xAARRGGBB; the alpha byte is never read.
GifByteType Red(std::uint32_t pixel) {
    return static_cast<GifByteType>((pixel >> 16) & 0xFF);
}
GifByteType Green(std::uint32_t pixel) {
    return static_cast<GifByteType>((pixel >> 8) & 0xFF);
}
GifByteType Blue(std::uint32_t pixel) {
    return static_cast<GifByteType>(pixel & 0xFF);
}

// stride counts pixels, not bytes, so a row may be longer than width.
std::uint32_t At(const PixelRows& picture, int x, int y) {
    return picture
        .pixels[static_cast<std::size_t>(y) * picture.stride + static_cast<std::size_t>(x)];
}

bool AllGrey(const PixelRows& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = At(picture, x, y);
            if (Red(pixel) != Green(pixel) || Green(pixel) != Blue(pixel)) return false;
        }
    }
    return true;
}

// The colour map and each pixel's index into it.
ColourMap Indexed(const PixelRows& picture, std::vector<GifByteType>& indices) {
    const std::size_t count =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    indices.resize(count);
    ColourMap map(GifMakeMapObject(kColours, nullptr));
    if (!map) throw Error("Not enough memory for a GIF picture");
    // Map entry i is grey level i, so each pixel's red byte is already its index and no level is
    // lost.
    if (AllGrey(picture)) {
        for (int i = 0; i < kColours; ++i) {
            const auto level = static_cast<GifByteType>(i);
            map->Colors[i] = GifColorType{level, level, level};
        }
        std::size_t i = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) indices[i++] = Red(At(picture, x, y));
        }
        return map;
    }
    // The quantizer takes the three channels as separate planes in row order, packed without the
    // stride.
    std::vector<GifByteType> red(count), green(count), blue(count);
    std::size_t i = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x, ++i) {
            const std::uint32_t pixel = At(picture, x, y);
            red[i] = Red(pixel);
            green[i] = Green(pixel);
            blue[i] = Blue(pixel);
        }
    }
    int size = kColours;
    if (GifQuantizeBuffer(static_cast<unsigned>(picture.width),
                          static_cast<unsigned>(picture.height), &size, red.data(), green.data(),
                          blue.data(), indices.data(), map->Colors) != GIF_OK) {
        throw Error("The colours of a GIF picture could not be reduced");
    }
    return map;
}

}  // namespace

void WriteGif(const std::filesystem::path& out, const PixelRows& picture) {
    std::vector<GifByteType> indices;
    const ColourMap map = Indexed(picture, indices);
    // Opened here rather than by name, so that the file gets the
    // permissions of other files written (the library's own are private).
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) throw UnableToWrite(out, errno);
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &error);
    // The descriptor is still ours to close here; giflib's error code is no errno, so 0 is passed.
    if (gif == nullptr) {
        ::close(fd);
        throw UnableToWrite(out, 0);
    }
    bool written =
        EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map.get()) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    // Stops at the first failed row; each row is width indices, packed as Indexed laid them out.
    for (int y = 0; y < picture.height && written; ++y) {
        written = EGifPutLine(gif,
                              indices.data() + static_cast<std::size_t>(y) *
                                                   static_cast<std::size_t>(picture.width),
                              picture.width) == GIF_OK;
    }
    // errno is taken before closing, which may change it.
    const int write_errno = errno;
    // Closed even after a failed write, releasing the handle and its descriptor; a failed close
    // also counts as not written.
    if (EGifCloseFile(gif, &error) != GIF_OK) written = false;
    if (!written) throw UnableToWrite(out, write_errno);
}

}  // namespace orvane
