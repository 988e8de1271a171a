/*
 * Builds one face's per-byte tables for the 256 code-page characters: glyph index, design-unit
 * advance and whether the character takes room, plus PostScript name, underline and slant read
 * from the font's own tables. Table reads are bounds-checked, so a missing or short table yields
 * zeros rather than failing. Advances at a pixel size are recomputed from the design advances in
 * integer fixed point, and MetricsAt applies the layout's zero-width rule on top.
 */
#include "reports/render/ReportFace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "reports/render/ReportFonts.h"

namespace orvane {
namespace {

// The font engine's fixed-point arithmetic, rounded as it rounds.
std::int64_t MultiplyDivide(std::int64_t a, std::int64_t b, std::int64_t c) {
    // The sign is taken apart so rounding is half away from zero on the magnitude: a=3, b=1, c=2
    // gives 2, and a=-3 gives -2.
    const bool negative = (a < 0) != (b < 0);
    const std::int64_t magnitude = (std::abs(a) * std::abs(b) + c / 2) / c;
    return negative ? -magnitude : magnitude;
}

std::int64_t DivideFixed(std::int64_t a, std::int64_t b) {
    // The quotient a/b in 16.16: a=768, b=2048 gives 24576, that is 0.375.
    return MultiplyDivide(a, 0x10000, b);
}

unsigned BigEndian16(const QByteArray& table, qsizetype at) {
    // Reads past either end give 0, so a missing table reads as all zeros.
    if (at < 0 || at + 2 > table.size()) return 0;
    return (static_cast<unsigned>(static_cast<unsigned char>(table[at])) << 8) |
           static_cast<unsigned char>(table[at + 1]);
}

QRawFont FaceOf(const FontSpec& font) {
    const QString file = PrintedFontFile(font);
    if (file.isEmpty()) return QRawFont::fromFont(ReportFont(font));
    QRawFont face(file, PixelSize(font), QFont::PreferNoHinting);
    return face.isValid() ? face : QRawFont::fromFont(ReportFont(font));
}

// The advance widths of the face's glyphs in design units, from its table of
// horizontal metrics: glyphs past the table's long entries take the last one.
std::vector<int> AdvanceTable(const QRawFont& face) {
    const QByteArray hhea = face.fontTable("hhea");
    const QByteArray hmtx = face.fontTable("hmtx");
    // Offset 34 of hhea is the count of long metrics; it is capped by the hmtx entries actually
    // present, 4 bytes each with the advance first.
    const unsigned long_entries = std::min<unsigned>(BigEndian16(hhea, 34),
                                                     static_cast<unsigned>(hmtx.size() / 4));
    std::vector<int> advances;
    advances.reserve(long_entries);
    for (unsigned i = 0; i < long_entries; ++i)
        advances.push_back(static_cast<int>(BigEndian16(hmtx, static_cast<qsizetype>(i) * 4)));
    return advances;
}

// The PostScript name from the face's naming table (name 6, in either of its
// usual encodings); the family and style joined as PostScript names join them
// when the table has none.
std::string PostScriptNameOf(const QRawFont& face) {
    const QByteArray name = face.fontTable("name");
    // The record count is at 2 and the string storage offset at 4; 12-byte records follow from 6,
    // with the name ID at +6, length at +8 and offset at +10.
    const unsigned count = BigEndian16(name, 2);
    const unsigned strings = BigEndian16(name, 4);
    for (unsigned i = 0; i < count; ++i) {
        const qsizetype record = 6 + static_cast<qsizetype>(i) * 12;
        const unsigned platform = BigEndian16(name, record);
        if (BigEndian16(name, record + 6) != 6) continue;
        const unsigned length = BigEndian16(name, record + 8);
        const qsizetype at = strings + BigEndian16(name, record + 10);
        if (at + length > name.size()) continue;
        std::string text;
        // Platforms 0 and 3 store UTF-16 big-endian, so only the low byte at each odd position is
        // read; only printable ASCII other than '/', '(' and ')' is kept.
        const bool wide = platform == 0 || platform == 3;
        for (unsigned k = wide ? 1 : 0; k < length; k += wide ? 2 : 1) {
            const char c = name[at + static_cast<qsizetype>(k)];
            if (c > ' ' && c < 0x7F && c != '/' && c != '(' && c != ')') text += c;
        }
        if (!text.empty()) return text;
    }
    std::string fallback = (face.familyName() + "-" + face.styleName()).toStdString();
    // Family "Liberation Sans" and style "Bold" give "LiberationSans-Bold".
    std::erase(fallback, ' ');
    return fallback;
}

}  // namespace

int PixelSize(const FontSpec& font) {
    // Rounded half away from zero and at least 1: 10.5 gives 11, 0.3 gives 1.
    return std::max(1, static_cast<int>(std::lround(font.size)));
}

ReportFace::ReportFace(const FontSpec& font) : face_(FaceOf(font)) {
    // Kept at least 1 so GlyphAdvancesAt never divides by zero.
    units_per_em_ = std::max(1, static_cast<int>(std::lround(face_.unitsPerEm())));
    // At one pixel per design unit the outlines are in design units.
    design_ = AtSize(units_per_em_);
    postscript_name_ = PostScriptNameOf(face_);
    const QByteArray post = face_.fontTable("post");
    const auto signed16 = [&](qsizetype at) {
        return static_cast<int>(static_cast<std::int16_t>(BigEndian16(post, at)));
    };
    // The angle is 16.16 with a signed integer part: -13 with fraction 0x8000 gives -12.5.
    italic_angle_ = signed16(4) + BigEndian16(post, 6) / 65536.0;
    underline_position_ = signed16(8);
    underline_thickness_ = signed16(10);
    const std::vector<int> advances = AdvanceTable(face_);
    for (int byte = 0; byte < 256; ++byte) {
        const auto at = static_cast<std::size_t>(byte);
        const char ansi = static_cast<char>(byte);
        const QString character = FromAnsi(std::string_view(&ansi, 1));
        const QChar::Category category = character.at(0).category();
        takes_no_room_[at] = category == QChar::Other_Control || category == QChar::Other_Format;
        quint32 glyph = 0;
        int count = 1;
        if (!face_.glyphIndexesForChars(character.constData(), 1, &glyph, &count)) glyph = 0;
        glyph_[at] = glyph;
        if (!advances.empty()) {
            // A glyph past the long entries takes the last one; with no hmtx data the advance
            // comes from the design-size face instead.
            design_advance_[at] = advances[std::min<std::size_t>(glyph, advances.size() - 1)];
        } else {
            QPointF advance;
            design_.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
            design_advance_[at] = static_cast<int>(std::lround(advance.x()));
        }
    }
}

QRawFont ReportFace::AtSize(int pixel_size) const {
    QRawFont sized = face_;
    if (sized.pixelSize() != pixel_size) sized.setPixelSize(pixel_size);
    return sized;
}

std::array<double, 256> ReportFace::GlyphAdvancesAt(int pixel_size) const {
    // The scale from font units to pixels in 16.16, and each advance scaled
    // with it, then kept in 26.6 as the engine keeps it.
    const std::int64_t scale =
        DivideFixed(static_cast<std::int64_t>(pixel_size) * 64, units_per_em_);
    std::array<double, 256> advances{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const std::int64_t linear = MultiplyDivide(design_advance_[byte], scale, 64);
        advances[byte] = static_cast<double>(linear >> 10) / 64.0;
    }
    return advances;
}

FontMetrics ReportFace::MetricsAt(int pixel_size) const {
    FontMetrics metrics;
    metrics.advance = GlyphAdvancesAt(pixel_size);
    for (std::size_t byte = 0; byte < 256; ++byte) {
        // Bytes below space are zeroed as well as format characters, so layout widths differ from
        // GlyphAdvancesAt for these.
        if (byte < ' ' || takes_no_room_[byte]) metrics.advance[byte] = 0;
    }
    const QRawFont sized = AtSize(pixel_size);
    metrics.line_height = sized.ascent() + sized.descent() + sized.leading();
    return metrics;
}

}  // namespace orvane
