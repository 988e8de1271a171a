#pragma once

#include <array>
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
// lines at blanks; then it is cut at the last character that fits, inside the
// box's padding. A wrapping text (a caption, a paragraph) keeps its lines
// within the box by shrinking, then is cut.
FittedText FitText(std::string_view text, double width, double height, double size, bool wrap,
                   const MetricsAtSize& metrics_at);

// The lines of a text broken to fit `width` (see BreakParagraph); explicit
// line breaks stay.
std::vector<std::string> WrapLines(std::string_view text, double width, const FontMetrics& metrics);

// The lines of one paragraph (a text without line breaks) broken to fit
// `width` with characters of the given advances: after blanks, which the
// line then leaves off, and after a hyphen between two letters
// ("non-|compliance"; not "ITR-1"). Slashes hold together ("u/s",
// "DD/MM/YYYY"). A word wider than the width keeps a line of its own. The
// layout fits texts and the painters draw them with these same lines.
std::vector<std::string_view> BreakParagraph(std::string_view paragraph, double width,
                                             const std::array<double, 256>& advance);

}  // namespace orvane
