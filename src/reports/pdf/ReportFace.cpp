#include "reports/pdf/ReportFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Error.h"
#include "reports/pdf/FontFiles.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// The font engine's fixed-point arithmetic, rounded as it rounds.
std::int64_t MultiplyDivide(std::int64_t a, std::int64_t b, std::int64_t c) {
    const bool negative = (a < 0) != (b < 0);
    const std::int64_t magnitude = (std::abs(a) * std::abs(b) + c / 2) / c;
    return negative ? -magnitude : magnitude;
}

std::int64_t DivideFixed(std::int64_t a, std::int64_t b) {
    return MultiplyDivide(a, 0x10000, b);
}

// A measure in design units at a pixel size, in 64ths of a pixel as the
// painter's engine works it out.
double Scaled(int design_units, int pixel_size, int units_per_em) {
    const std::int64_t value = std::llround(static_cast<double>(design_units) * pixel_size * 64);
    const std::int64_t em = static_cast<std::int64_t>(units_per_em) * 64;
    return static_cast<double>((value * 64 + em / 2) / em) / 64.0;
}

// Characters that take no room on the line: the control characters and the
// soft hyphen, a format character.
bool TakesNoRoom(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0xAD;
}

}  // namespace

// The font file opened with the font library; each face has a library of its
// own, as a face belongs to one thread.
struct ReportFace::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~FreeType() {
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

int PixelSize(const FontSpec& font) {
    return std::max(1, static_cast<int>(std::lround(font.size)));
}

ReportFace::ReportFace(const FontSpec& font)
    : file_(PrintedFontFile(font)), free_type_(std::make_unique<FreeType>()) {
    const std::string& file = file_;
    if (file_.empty() || FT_Init_FreeType(&free_type_->library) != 0 ||
        FT_New_Face(free_type_->library, file.c_str(), 0, &free_type_->face) != 0) {
        throw Error("No font can be read for " + font.family +
                    (file.empty() ? std::string() : " (" + file + ")"));
    }
    const FT_Face face = free_type_->face;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    units_per_em_ = std::max<int>(1, face->units_per_EM);
    bold_ = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    italic_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    if (const char* name = FT_Get_Postscript_Name(face); name != nullptr) postscript_name_ = name;
    // The heights as the painter's engine takes them: from the Windows
    // heights of the OS/2 table with the line gap of the horizontal header,
    // or from the typographic heights where the face asks for those.
    const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && (os2->fsSelection & 0x80) != 0) {
        ascent_ = os2->sTypoAscender;
        descent_ = -os2->sTypoDescender;
        line_gap_ = os2->sTypoLineGap;
    } else if (os2 != nullptr && os2->version != 0xFFFF &&
               (os2->usWinAscent != 0 || os2->usWinDescent != 0)) {
        ascent_ = os2->usWinAscent;
        descent_ = os2->usWinDescent;
        line_gap_ = header != nullptr ? header->Line_Gap : 0;
    } else {
        ascent_ = face->ascender;
        descent_ = -face->descender;
        line_gap_ = face->height - face->ascender + face->descender;
    }
    if (const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
        post != nullptr) {
        italic_angle_ = static_cast<double>(post->italicAngle) / 65536.0;
    }
    underline_position_ = face->underline_position;
    underline_thickness_ = face->underline_thickness;

    for (int byte = 0; byte < 256; ++byte) {
        const auto at = static_cast<std::size_t>(byte);
        const char32_t character = AnsiCharacter(static_cast<unsigned char>(byte));
        takes_no_room_[at] = TakesNoRoom(character);
        glyph_[at] = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        if (FT_Get_Advance(face, glyph_[at], FT_LOAD_NO_SCALE, &advance) == 0)
            design_advance_[at] = static_cast<int>(advance);
    }
}

ReportFace::~ReportFace() = default;

FaceHeights ReportFace::HeightsAt(int pixel_size) const {
    return {Scaled(ascent_, pixel_size, units_per_em_), Scaled(descent_, pixel_size, units_per_em_),
            Scaled(line_gap_, pixel_size, units_per_em_)};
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
        if (byte < ' ' || takes_no_room_[byte]) metrics.advance[byte] = 0;
    }
    const FaceHeights heights = HeightsAt(pixel_size);
    metrics.line_height = heights.ascent + heights.descent + heights.leading;
    return metrics;
}

int ReportFace::GlyphAdvance(std::uint32_t glyph) const {
    FT_Fixed advance = 0;
    if (FT_Get_Advance(free_type_->face, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    return static_cast<int>(advance);
}

FaceBox ReportFace::BoundingBox() const {
    const FT_BBox& box = free_type_->face->bbox;
    return {static_cast<int>(box.xMin), static_cast<int>(box.yMin), static_cast<int>(box.xMax),
            static_cast<int>(box.yMax)};
}

const FontSubsetter& ReportFace::Subsetter() const {
    if (!subsetter_) subsetter_ = std::make_unique<FontSubsetter>(file_);
    return *subsetter_;
}

}  // namespace orvane
