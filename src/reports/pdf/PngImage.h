#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// A picture read from a PNG file: its pixels as 8-bit red, green and blue,
// row after row from the top, and its transparency as one 8-bit level a
// pixel (0: clear), when it has any.
struct PngImage {
    int width = 0;
    int height = 0;
    std::string rgb;
    std::optional<std::string> alpha;
};

// The picture of a PNG file's bytes; none when they are not a PNG file that
// can be read.
std::optional<PngImage> ReadPng(std::string_view bytes);

}  // namespace orvane
