#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/TextMeasurer.h"

namespace orvane {

// A text as it prints in its box after fitting.
struct FittedText {
    std::string text;      // with the line breaks the fitting chose
    double size = 0;       // the font size it prints at
    bool changed = false;  // its size or its lines differ from the design
    bool cut = false;      // too large even at the smallest size: cut at the box edge
};

// The font's measures at a given size.
using MetricsAtSize = std::function<const FontMetrics&(double size)>;

// The smallest size a text shrinks to: about 70 % of its own.
double SmallestFittingSize(double size);

// Fits a text into the room inside its box (`width` by `height` units) so
// that it never prints over its neighbours. A text that fits stays as it is.
// A one-line text (`wrap` false) first shrinks, down to about 70 % of its
// size; then, where the box has room for two lines or more, it is broken into
// lines at blanks; then it is cut at the box edge. A wrapping text (a caption,
// a paragraph) keeps its lines within the box by shrinking, then is cut.
FittedText FitText(std::string_view text, double width, double height, double size, bool wrap,
                   const MetricsAtSize& metrics_at);

// The lines of a text broken at blanks to fit `width`; explicit line breaks
// stay, and a word wider than the width keeps a line of its own.
std::vector<std::string> WrapLines(std::string_view text, double width, const FontMetrics& metrics);

}  // namespace orvane
