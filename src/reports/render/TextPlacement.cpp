/*
 * Lays out a report object's text for drawing, in one of three ways chosen by PlaceText: a row of
 * fixed-width cells when the object has a cell width, a stack of lines when the text has several
 * paragraphs or must wrap, or else one aligned line. Each way returns PlacedText lines with an x,
 * a baseline and a width, plus a clip box and a clip flag. Every width and height comes from the
 * SizedFace that SizeFace scales from a ReportFace beforehand.
 */
#include "reports/render/TextPlacement.h"

#include <cmath>

#include "reports/render/ReportFace.h"

namespace orvane {
namespace {

constexpr double kTolerance = 0.01;

// Padding comes off both sides; the indent comes off the left only.
TextBox InnerBox(const PreparedObject& object) {
    return {object.x + object.padding_x + object.indent, object.y + object.padding_y,
            object.w - 2 * object.padding_x - object.indent, object.h - 2 * object.padding_y};
}

// The baseline of one line of text in a box, by vertical alignment.
double Baseline(const TextBox& box, const SizedFace& font, VAlign valign) {
    if (valign == VAlign::kTop) return box.y + font.ascent;
    if (valign == VAlign::kBottom) return box.y + box.h - font.descent;
    // Centring puts the middle of the ascent-to-descent span on the box's middle: h 20, ascent 10
    // and descent 4 put the baseline at y + 13, so the glyphs run from y + 3 to y + 17.
    return box.y + box.h / 2 + (font.ascent - font.descent) / 2;
}

double AlignedX(const TextBox& box, double width, HAlign halign) {
    if (halign == HAlign::kRight) return box.x + box.w - width;
    if (halign == HAlign::kCenter) return box.x + (box.w - width) / 2;
    return box.x;
}

bool IsLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0xC0;
}

// A piece of a paragraph up to where a line may end: its end, blanks left
// out, and where the next piece starts.
struct Piece {
    std::size_t end = 0;
    std::size_t next = 0;
};

// A piece ends at the first run of blanks, which belongs to neither line, or just after a hyphen
// or slash between two letters, which stays on the earlier line: "ab  cd" gives end 2 and next 4,
// while "well-known" gives a piece ending after "well-".
Piece NextPiece(std::string_view paragraph, std::size_t from) {
    for (std::size_t i = from; i < paragraph.size(); ++i) {
        const char c = paragraph[i];
        if (c == ' ') {
            const std::size_t next = paragraph.find_first_not_of(' ', i);
            return {i, next == std::string_view::npos ? paragraph.size() : next};
        }
        if ((c == '-' || c == '/') && i > from && IsLetter(paragraph[i - 1]) &&
            i + 1 < paragraph.size() && IsLetter(paragraph[i + 1])) {
            return {i + 1, i + 1};
        }
    }
    return {paragraph.size(), paragraph.size()};
}

// The lines of a paragraph broken to fit `width`; a word wider than the
// width keeps a line of its own.
void BreakParagraph(std::string_view paragraph, double width, const SizedFace& font,
                    std::vector<PlacedLine>& lines) {
    // Widths are kept in 64ths of a unit, as the glyph advances are.
    const double limit = std::round(width * 64) / 64;
    std::size_t start = 0;
    // Each pass builds one line by adding pieces while the text from the line's start to the
    // piece's end fits; the first piece is always taken, so an over-wide word still makes
    // progress. With "ab cd" and room for "ab" only, the first pass gives "ab" with next 3, and
    // the second gives "cd".
    while (true) {
        std::size_t end = start;  // the end of the line so far
        std::size_t next = paragraph.size();
        for (std::size_t at = start; at < paragraph.size();) {
            const Piece piece = NextPiece(paragraph, at);
            // Measuring the whole span counts the blanks between pieces but never those after the
            // last piece.
            if (end > start && font.Width(paragraph.substr(start, piece.end - start)) > limit)
                break;
            end = piece.end;
            next = piece.next;
            at = piece.next;
        }
        const std::string_view line = paragraph.substr(start, end - start);
        // PlaceLines fills in x and the baseline later; an empty paragraph still gives one empty
        // line.
        lines.push_back({line, 0, 0, font.Width(line)});
        if (next >= paragraph.size()) return;
        start = next;
    }
}

// Every newline starts a new paragraph, so a trailing "\n" adds a last empty line and the result
// is never empty.
std::vector<PlacedLine> LinesOf(std::string_view text, double width, bool wrap,
                                const SizedFace& font) {
    std::vector<PlacedLine> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrap) {
            BreakParagraph(paragraph, width, font, lines);
        } else {
            // The line keeps its trailing blanks in its text, but its width, which alignment uses,
            // leaves them out.
            const std::size_t last = paragraph.find_last_not_of(' ');
            const std::string_view words =
                paragraph.substr(0, last == std::string_view::npos ? 0 : last + 1);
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
    // Starting at minus the leading puts the first line's top at 0.
    double height = -font.leading;
    std::size_t laid_out = 0;
    for (PlacedLine& line : placed.lines) {
        // Each top is rounded up to a whole unit after the leading: with ascent 10.4, descent 2.3
        // and leading 1, the tops are 0 and 14, the baselines 10.4 and 24.4, and the block is 26.7
        // high.
        height = std::ceil(height + font.leading);
        line.baseline = height + font.ascent;
        height += font.ascent + font.descent;
        ++laid_out;
        // The line that reaches the box's bottom is kept even if it is only partly inside; the
        // lines after it are dropped.
        if (placed.clipped && height >= box.h) break;
    }
    placed.lines.resize(laid_out);
    // Baselines so far are measured from the block's top; the block's height places it for bottom
    // or centre alignment.
    double top = box.y;
    if (object.valign == VAlign::kBottom) top = box.y + box.h - height;
    if (object.valign == VAlign::kCenter) top = box.y + (box.h - height) / 2;
    for (PlacedLine& line : placed.lines) {
        line.baseline += top;
        line.x = AlignedX(box, line.width, object.halign);
    }
    return placed;
}

PlacedText PlaceCells(std::string_view text, const PreparedObject& object, const SizedFace& font) {
    // Cells use the vertical padding only: the row starts at object.x with no horizontal padding
    // or indent.
    const TextBox box{object.x, object.y + object.padding_y, object.w,
                      object.h - 2 * object.padding_y};
    const double baseline = Baseline(box, font, object.valign);
    PlacedText placed;
    // Each byte becomes a one-character line centred in its own cell: cell 10 and advance 6 put
    // the glyph 2 units into the cell.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const double advance = font.advance[static_cast<unsigned char>(text[i])];
        const double cell_left = object.x + static_cast<double>(i) * object.cell;
        placed.lines.push_back(
            {text.substr(i, 1), cell_left + (object.cell - advance) / 2, baseline, advance});
    }
    return placed;
}

}  // namespace

double SizedFace::Width(std::string_view text) const {
    double width = 0;
    for (const char c : text) width += advance[static_cast<unsigned char>(c)];
    return width;
}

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
    // Font units become pixels by size over units per em; the underline position is negated, so a
    // position below the baseline, negative in font units, becomes a positive offset.
    const double scale = static_cast<double>(sized.size) / face.UnitsPerEm();
    sized.underline_offset = -face.UnderlinePosition() * scale;
    // The thickness never falls below 1, so an underline at a small size still shows.
    sized.underline_thickness = std::max(1.0, face.UnderlineThickness() * scale);
    return sized;
}

PlacedText PlaceText(std::string_view text, const PreparedObject& object, const SizedFace& font) {
    if (object.cell > 0) return PlaceCells(text, object, font);
    const TextBox box = InnerBox(object);
    const bool one_line = text.find('\n') == std::string_view::npos;
    // This width includes any trailing blanks, unlike the widths LinesOf measures.
    const double width = one_line ? font.Width(text) : 0;
    // A line taller than its box is not cut: the glyphs stay whole, as on the
    // paper form; only a text wider than its box is.
    const bool overflows = width > box.w + kTolerance;
    if (!one_line || (overflows && object.Has(kWrap))) return PlaceLines(text, object, font);
    PlacedText placed;
    placed.lines.push_back(
        {text, AlignedX(box, width, object.halign), Baseline(box, font, object.valign), width});
    // A single line that overflows without wrapping stays whole; when it clips, it clips to the
    // whole object box, not the padded one.
    placed.clipped = overflows && object.Has(kClip);
    placed.clip = {object.x, object.y, object.w, object.h};
    return placed;
}

}  // namespace orvane
