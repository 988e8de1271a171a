#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace orvane {

// A picture in memory: rows of 0xAARRGGBB pixels, `stride` pixels apart.
struct PixelRows {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;
    std::size_t stride = 0;
};

// Writes a picture as a GIF file: a sheet that is all greys keeps its 256
// greys exactly; any other is reduced to the 256 colours that serve it best.
// Throws Error when the file cannot be written.
void WriteGif(const std::filesystem::path& out, const PixelRows& picture);

}  // namespace orvane
