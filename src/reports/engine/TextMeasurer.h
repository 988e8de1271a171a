#pragma once

#include <array>
#include <string_view>

#include "reports/engine/TemplateModel.h"

namespace orvane {

// The width of a text with characters of the given advances.
inline double TextWidth(std::string_view text, const std::array<double, 256>& advance) {
    double width = 0;
    for (const char c : text) width += advance[static_cast<unsigned char>(c)];
    return width;
}

// The measures of one font, in units: the advance width of each of the 256
// characters of the code page, and the distance from one line to the next.
// Texts print without kerning or ligatures, so a text is as wide as the sum
// of its characters.
struct FontMetrics {
    std::array<double, 256> advance{};
    double line_height = 0;

    double Width(std::string_view text) const { return TextWidth(text, advance); }
};

// Measures the fonts of a template for the layout (texts that grow to their
// width, values shrunk or wrapped to fit their boxes). The painting side
// supplies the real one; the engine itself has no fonts.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;

    virtual FontMetrics Metrics(const FontSpec& font) const = 0;
};

// A measurer without fonts: every character is half the font size wide and a
// line 1.2 times the size high. Good enough for tests of the layout rules.
class ApproximateTextMeasurer : public TextMeasurer {
  public:
    FontMetrics Metrics(const FontSpec& font) const override {
        FontMetrics metrics;
        metrics.advance.fill(font.size * 0.5);
        metrics.line_height = font.size * 1.2;
        return metrics;
    }
};

}  // namespace orvane
