#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/engine/PreparedDocument.h"
#include "reports/engine/TextMeasurer.h"

namespace orvane {

class ReportFace;

// One of a document's fonts at the whole pixel size it prints at: the glyph
// and advance of each Windows-1252 character, and the measures that place
// lines of text, in units.
struct SizedFace {
    int size = 0;
    std::array<std::uint32_t, 256> glyph{};
    std::array<double, 256> advance{};
    double ascent = 0, descent = 0, leading = 0;
    bool underline = false;
    double underline_offset = 0;  // below the baseline
    double underline_thickness = 0;

    double Width(std::string_view text) const { return TextWidth(text, advance); }
};

SizedFace SizeFace(const ReportFace& face, const FontSpec& font);

struct TextBox {
    double x = 0, y = 0, w = 0, h = 0;
};

// One line of a text, where it starts and how wide its text is (without
// the blanks that end it).
struct PlacedLine {
    std::string_view text;
    double x = 0;
    double baseline = 0;
    double width = 0;
};

struct PlacedText {
    std::vector<PlacedLine> lines;
    bool clipped = false;  // cut at `clip`
    TextBox clip;
};

// Where the lines of an upright text print in its box: a line that fits is
// aligned in the box; a text of several lines, or a wrapping one wider than
// its box, is broken to the box width as the layout breaks it (see
// BreakParagraph) and its lines stand one under the other, each on a whole
// unit, the block aligned as a whole. Letter boxes give a line for
// each character, centred in its cell. A turned text is placed in its
// upright box, as wide as the turned one is high.
PlacedText PlaceText(std::string_view text, const PreparedObject& object, const SizedFace& font);

}  // namespace orvane
