/*
 * Works out where a prepared text object's lines print, using the face's advances and heights at a
 * whole pixel size. SizeFace builds those measures from a ReportFace. PlaceText then picks a path:
 * letter cells, a single aligned line, or a block of broken lines stacked by PlaceLines from the
 * paragraphs of LinesOf.
 */
#include "reports/pdf/TextPlacement.h"

#include <cmath>

#include "reports/engine/TextFit.h"
#include "reports/pdf/ReportFace.h"

namespace orvane {
namespace {

// A single line counts as too wide only past this margin, so rounding in the summed advances does
// not force wrapping or clipping.
constexpr double kTolerance = 0.01;

// Padding is taken off both sides but the indent only off the left. For example x 10, padding 2,
// indent 5 and w 100 give x 17 and w 91.
TextBox InnerBox(const PreparedObject& object) {
    return {object.x + object.padding_x + object.indent, object.y + object.padding_y,
            object.w - 2 * object.padding_x - object.indent, object.h - 2 * object.padding_y};
}

// The baseline of one line of text in a box, by vertical alignment.
double Baseline(const TextBox& box, const SizedFace& font, VAlign valign) {
    if (valign == VAlign::kTop) return box.y + font.ascent;
    if (valign == VAlign::kBottom) return box.y + box.h - font.descent;
    // The span from ascent to descent is centred in the box. With y 0, h 20, ascent 12 and descent
    // 4, the baseline is at 10 + 4 = 14.
    return box.y + box.h / 2 + (font.ascent - font.descent) / 2;
}

double AlignedX(const TextBox& box, double width, HAlign halign) {
    if (halign == HAlign::kRight) return box.x + box.w - width;
    if (halign == HAlign::kCenter) return box.x + (box.w - width) / 2;
    return box.x;
}

// Each '\n' starts a new paragraph, so a trailing newline yields an empty last line. x and
// baseline stay 0 for PlaceLines to fill in.
std::vector<PlacedLine> LinesOf(std::string_view text, double width, bool wrap,
                                const SizedFace& font) {
    std::vector<PlacedLine> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrap) {
            for (const std::string_view line : BreakParagraph(paragraph, width, font.advance))
                lines.push_back({line, 0, 0, font.Width(line)});
        } else {
            const std::size_t last = paragraph.find_last_not_of(' ');
            const std::string_view words =
                paragraph.substr(0, last == std::string_view::npos ? 0 : last + 1);
            // The unwrapped line keeps its trailing blanks in its text, but its width leaves them
            // out, so alignment ignores them.
            lines.push_back({paragraph, 0, 0, font.Width(words)});
        }
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// The lines stand one under the other, each starting on a whole unit; a
// clipped text lays out no line below its box.
PlacedText PlaceLines(std::string_view text, const PreparedObject& object, const SizedFace& font) {
    const TextBox box = InnerBox(object);
    PlacedText placed;
    placed.clipped = object.Has(kClip);
    placed.clip = box;
    placed.lines = LinesOf(text, box.w, object.Has(kWrap), font);
    // With ascent 11, descent 3 and leading 1.5, line one's baseline is at 11 and the block ends
    // at 14. Line two starts at ceil(15.5) = 16, so its baseline is at 27 and the block ends at
    // 30.
    double height = -font.leading;
    std::size_t laid_out = 0;
    for (PlacedLine& line : placed.lines) {
        height = std::ceil(height + font.leading);
        line.baseline = height + font.ascent;
        height += font.ascent + font.descent;
        ++laid_out;
        // The line that reaches the box bottom is kept and the lines after it are dropped. height
        // is then the block height used for alignment.
        if (placed.clipped && height >= box.h) break;
    }
    placed.lines.resize(laid_out);
    double top = box.y;
    if (object.valign == VAlign::kBottom) top = box.y + box.h - height;
    if (object.valign == VAlign::kCenter) top = box.y + (box.h - height) / 2;
    for (PlacedLine& line : placed.lines) {
        line.baseline += top;
        line.x = AlignedX(box, line.width, object.halign);
    }
    return placed;
}

// Cells span the full width without horizontal padding, one byte per cell from object.x. A cell of
// 10 and an advance of 6 put the glyph 2 into its cell. Bytes beyond the box are still placed.
PlacedText PlaceCells(std::string_view text, const PreparedObject& object, const SizedFace& font) {
    const TextBox box{object.x, object.y + object.padding_y, object.w,
                      object.h - 2 * object.padding_y};
    const double baseline = Baseline(box, font, object.valign);
    PlacedText placed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double advance = font.advance[static_cast<unsigned char>(text[i])];
        const double cell_left = object.x + static_cast<double>(i) * object.cell;
        placed.lines.push_back(
            {text.substr(i, 1), cell_left + (object.cell - advance) / 2, baseline, advance});
    }
    return placed;
}

}  // namespace

SizedFace SizeFace(const ReportFace& face, const FontSpec& font) {
    SizedFace sized;
    sized.size = PixelSize(font);
    sized.glyph = face.Glyphs();
    sized.advance = face.GlyphAdvancesAt(sized.size);
    const FaceHeights heights = face.HeightsAt(sized.size);
    sized.ascent = heights.ascent;
    sized.descent = heights.descent;
    sized.leading = heights.leading;
    sized.underline = font.underline;
    const double scale = static_cast<double>(sized.size) / face.UnitsPerEm();
    sized.underline_offset = -face.UnderlinePosition() * scale;
    sized.underline_thickness = std::max(1.0, face.UnderlineThickness() * scale);
    return sized;
}

PlacedText PlaceText(std::string_view text, const PreparedObject& object, const SizedFace& font) {
    // Letter boxes take precedence over wrapping and clipping.
    if (object.cell > 0) return PlaceCells(text, object, font);
    const TextBox box = InnerBox(object);
    const bool one_line = text.find('\n') == std::string_view::npos;
    const double width = one_line ? font.Width(text) : 0;
    // A line taller than its box is not cut: the glyphs stay whole, as on the
    // paper form; only a text wider than its box is.
    const bool overflows = width > box.w + kTolerance;
    // A non-wrapping text that overflows stays on one line and is cut only when kClip is set. Its
    // clip is the whole object box, not the inner box that PlaceLines uses.
    if (!one_line || (overflows && object.Has(kWrap))) return PlaceLines(text, object, font);
    PlacedText placed;
    placed.lines.push_back(
        {text, AlignedX(box, width, object.halign), Baseline(box, font, object.valign), width});
    placed.clipped = overflows && object.Has(kClip);
    placed.clip = {object.x, object.y, object.w, object.h};
    return placed;
}

}  // namespace orvane
