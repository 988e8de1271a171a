#include "reports/pdf/PdfFonts.h"

#include <algorithm>
#include <cmath>

#include "reports/render/PagePainter.h"
#include "reports/pdf/PdfFile.h"
#include "reports/pdf/ReportFace.h"
#include "reports/pdf/TrueTypeSubset.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// The character a Windows-1252 byte stands for.
char32_t CharacterOf(unsigned char byte) {
    const char ansi = static_cast<char>(byte);
    const std::string utf8 = AnsiToUtf8(std::string_view(&ansi, 1));
    const auto lead = static_cast<unsigned char>(utf8.at(0));
    if (lead < 0x80) return lead;
    char32_t code = lead < 0xE0 ? (lead & 0x1F) : (lead & 0x0F);
    for (std::size_t i = 1; i < utf8.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return code;
}

// Six capital letters that name a subset of a face: the same glyphs of the
// same face give the same letters.
std::string SubsetTag(const std::string& name, const std::vector<std::uint32_t>& glyphs) {
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ULL;
    };
    for (const char c : name) mix(static_cast<unsigned char>(c));
    for (const std::uint32_t glyph : glyphs) mix(glyph);
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag;
}

// The map from codes to characters that lets readers search and copy texts.
std::string ToUnicode(const std::vector<char32_t>& characters) {
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::size_t> codes;
    for (std::size_t code = 1; code < characters.size(); ++code) {
        if (characters[code] != 0 && characters[code] < 0x10000) codes.push_back(code);
    }
    for (std::size_t start = 0; start < codes.size(); start += 100) {
        const std::size_t count = std::min<std::size_t>(100, codes.size() - start);
        cmap += std::to_string(count) + " beginbfchar\n";
        for (std::size_t i = start; i < start + count; ++i) {
            cmap += '<';
            AppendHex4(cmap, static_cast<unsigned>(codes[i]));
            cmap += "> <";
            AppendHex4(cmap, static_cast<unsigned>(characters[codes[i]]));
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

}  // namespace

PdfFonts::PdfFonts(const PreparedDocument& document, const QtTextMeasurer& faces) {
    for (const FontSpec& font : document.fonts) {
        const ReportFace& face = faces.Face(font);
        auto found = std::find_if(faces_.begin(), faces_.end(),
                                  [&](const Face& f) { return f.face == &face; });
        if (found == faces_.end()) {
            Face added;
            added.face = &face;
            added.resource = "F" + std::to_string(faces_.size());
            faces_.push_back(std::move(added));
            found = faces_.end() - 1;
        }
        face_of_font_.push_back(static_cast<std::size_t>(found - faces_.begin()));
    }
}

std::uint16_t PdfFonts::Code(std::size_t font, unsigned char character) {
    Face& face = faces_[face_of_font_.at(font)];
    std::uint16_t& code = face.code_of[character];
    if (code != 0) return code;
    const std::uint32_t glyph = face.face->Glyphs()[character];
    if (glyph == 0) return 0;
    const auto same = std::find(face.glyphs.begin() + 1, face.glyphs.end(), glyph);
    if (same != face.glyphs.end()) {
        code = static_cast<std::uint16_t>(same - face.glyphs.begin());
        return code;
    }
    code = static_cast<std::uint16_t>(face.glyphs.size());
    face.glyphs.push_back(glyph);
    face.characters.push_back(CharacterOf(character));
    face.advances.push_back(face.face->DesignAdvances()[character]);
    return code;
}

double PdfFonts::Width(std::size_t font, std::uint16_t code) const {
    const Face& face = faces_[face_of_font_.at(font)];
    const double width = face.advances.at(code) * 1000.0 / face.face->UnitsPerEm();
    return std::round(width * 1000) / 1000;  // as the file writes it
}

const std::string& PdfFonts::Resource(std::size_t font) const {
    return faces_[face_of_font_.at(font)].resource;
}

std::string PdfFonts::Write(PdfFile& file) const {
    std::string resources;
    for (const Face& face : faces_) {
        if (face.glyphs.size() < 2) continue;
        resources += "/" + face.resource + " " + WriteFace(file, face) + " 0 R";
    }
    return resources;
}

std::string PdfFonts::WriteFace(PdfFile& file, const Face& face) const {
    const int units = face.face->UnitsPerEm();
    std::vector<SubsetGlyph> glyphs;
    glyphs.reserve(face.glyphs.size());
    for (std::size_t code = 0; code < face.glyphs.size(); ++code) {
        SubsetGlyph glyph;
        if (code > 0) glyph.outline = face.face->Outline(face.glyphs[code]);
        glyph.advance = face.advances[code];
        glyph.character = face.characters[code];
        glyphs.push_back(std::move(glyph));
    }
    SubsetFace subset;
    subset.postscript_name = face.face->PostScriptName();
    subset.units_per_em = units;
    const FaceHeights heights = face.face->HeightsAt(units);
    subset.ascent = static_cast<int>(std::lround(heights.ascent));
    subset.descent = static_cast<int>(std::lround(heights.descent));
    subset.line_gap = static_cast<int>(std::lround(heights.leading));
    subset.italic_angle = face.face->ItalicAngle();
    subset.bold = face.face->Bold();
    subset.italic = face.face->Italic();
    const TrueTypeFont font = TrueTypeSubset(subset, glyphs);

    const std::string name =
        "/" + SubsetTag(subset.postscript_name, face.glyphs) + "+" + subset.postscript_name;
    const double scale = 1000.0 / units;
    const auto scaled = [&](double value) {
        std::string text;
        AppendNumber(text, std::round(value * scale));
        return text;
    };
    const int font_file =
        file.AddStream("/Length1 " + std::to_string(font.bytes.size()), font.bytes);
    const int flags = 4 | (subset.italic ? 64 : 0);  // symbolic: the codes are glyphs
    std::string descriptor = "<</Type/FontDescriptor/FontName" + name + "/Flags " +
                             std::to_string(flags) + "/FontBBox[" + scaled(font.x_min) + " " +
                             scaled(font.y_min) + " " + scaled(font.x_max) + " " +
                             scaled(font.y_max) + "]/ItalicAngle ";
    AppendNumber(descriptor, subset.italic_angle);
    descriptor += "/Ascent " + scaled(subset.ascent) + "/Descent " + scaled(-subset.descent) +
                  "/CapHeight " + scaled(subset.ascent) + "/StemV 80/FontFile2 " +
                  std::to_string(font_file) + " 0 R>>";
    const int descriptor_object = file.Add(std::move(descriptor));

    std::string widths = "[1[";
    for (std::size_t code = 1; code < face.advances.size(); ++code) {
        if (code > 1) widths += ' ';
        AppendNumber(widths, face.advances[code] * 1000.0 / units);
    }
    widths += "]]";
    const int cid_font = file.Add(
        "<</Type/Font/Subtype/CIDFontType2/BaseFont" + name +
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
        std::to_string(descriptor_object) + " 0 R/CIDToGIDMap/Identity/DW 0/W" + widths + ">>");
    const int to_unicode = file.AddStream("", ToUnicode(face.characters));
    return std::to_string(file.Add(
        "<</Type/Font/Subtype/Type0/BaseFont" + name + "/Encoding/Identity-H/DescendantFonts[" +
        std::to_string(cid_font) + " 0 R]/ToUnicode " + std::to_string(to_unicode) + " 0 R>>"));
}

}  // namespace orvane
