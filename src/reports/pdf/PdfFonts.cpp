/*
 * Turns the document's fonts into embedded composite fonts, one per distinct face. The constructor
 * groups fonts by face, gathers the characters each face prints in all text objects, and cuts each
 * face at once, so that Code and Width can serve page drawing before anything is written. Write
 * runs later and adds, for each face that prints something, a font file, a descriptor, a CID font
 * with widths, a ToUnicode map and the Type0 font that ties them together. The codes are glyph
 * numbers of the cut, so one numbering links drawing, widths and the ToUnicode map.
 */
#include "reports/pdf/PdfFonts.h"

#include <algorithm>
#include <cmath>

#include "reports/pdf/FaceMeasurer.h"
#include "reports/pdf/PdfFile.h"
#include "reports/pdf/ReportFace.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Six capital letters that name a subset of a face: the same glyphs of the
// same face give the same letters.
std::string SubsetTag(const std::string& name, const std::vector<std::uint32_t>& glyphs) {
    // Mixes the name's bytes and then each glyph number in the FNV-1a manner (xor, then multiply),
    // then reads six base-26 digits from the low end of the hash as letters A to Z.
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
    // Code 0 (.notdef) is left out, as are codes with no character and characters above 0xFFFF,
    // which one four-digit hex value cannot hold.
    for (std::size_t code = 1; code < characters.size(); ++code) {
        if (characters[code] != 0 && characters[code] < 0x10000) codes.push_back(code);
    }
    // Blocks hold at most 100 mappings each: 250 codes make blocks of 100, 100 and 50.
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

PdfFonts::PdfFonts(const PreparedDocument& document, const FaceMeasurer& faces) {
    for (const FontSpec& font : document.fonts) {
        const ReportFace& face = faces.Face(font);
        // Fonts that resolve to the same ReportFace object, compared by address, share one entry,
        // and so one embedded font and one resource name.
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
    // The characters each face prints, in code page order, so that the same
    // characters make the same cut whatever order they print in (a batch cuts
    // a face once for them); control characters leave room but print nothing.
    std::vector<std::array<bool, 256>> seen(faces_.size());
    for (const PreparedPage& page : document.pages) {
        for (const PreparedObject& object : page.objects) {
            if (object.kind != PreparedKind::kText) continue;
            std::array<bool, 256>& face_seen = seen[face_of_font_.at(object.font)];
            for (const char c : page.Text(object)) face_seen[static_cast<unsigned char>(c)] = true;
        }
    }
    for (std::size_t at = 0; at < faces_.size(); ++at) {
        // Starting at the space keeps control characters out of the cut.
        for (unsigned byte = ' '; byte < 256; ++byte) {
            if (seen[at][byte]) faces_[at].printed.push_back(static_cast<unsigned char>(byte));
        }
        Cut(faces_[at]);
    }
}

void PdfFonts::Cut(Face& face) const {
    std::vector<std::uint32_t> glyphs;
    std::vector<char32_t> characters;
    for (const unsigned char byte : face.printed) {
        // Glyph 0 means the face lacks the character. Such bytes are skipped here and again, in
        // the same order, in the loop below, so both loops walk subset.glyphs in step.
        const std::uint32_t glyph = face.face->Glyphs()[byte];
        if (glyph == 0) continue;
        glyphs.push_back(glyph);
        characters.push_back(AnsiCharacter(byte));
    }
    if (glyphs.empty()) return;
    face.subset = face.face->Subsetter().Cut(glyphs, characters);
    // Codes cover every glyph of the cut, including any the subsetter added, so advances and
    // characters have an entry for each code.
    const std::size_t codes = face.subset.face_glyphs.size();
    face.characters.assign(codes, 0);
    face.advances.reserve(codes);
    for (const std::uint32_t glyph : face.subset.face_glyphs)
        face.advances.push_back(face.face->GlyphAdvance(glyph));
    std::size_t next = 0;
    for (const unsigned char byte : face.printed) {
        if (face.face->Glyphs()[byte] == 0) continue;
        const auto code = static_cast<std::uint16_t>(face.subset.glyphs[next++]);
        face.code_of[byte] = code;
        // A glyph that prints several characters stands for the first of them.
        if (face.characters[code] == 0) face.characters[code] = AnsiCharacter(byte);
    }
}

std::uint16_t PdfFonts::Code(std::size_t font, unsigned char character) const {
    return faces_[face_of_font_.at(font)].code_of[character];
}

double PdfFonts::Width(std::size_t font, std::uint16_t code) const {
    const Face& face = faces_[face_of_font_.at(font)];
    // Example: an advance of 1229 at 2048 units per em gives 600.09765625, kept as 600.098.
    const double width = face.advances.at(code) * 1000.0 / face.face->UnitsPerEm();
    return std::round(width * 1000) / 1000;  // as the file writes it
}

const std::string& PdfFonts::Resource(std::size_t font) const {
    return faces_[face_of_font_.at(font)].resource;
}

std::string PdfFonts::Write(PdfFile& file) const {
    std::string resources;
    for (const Face& face : faces_) {
        // A face with no printable glyph was never cut and gets no objects; Code gives 0 for all
        // of its characters, so no text run names its resource.
        if (face.subset.bytes.empty()) continue;
        resources += "/" + face.resource + " " + WriteFace(file, face) + " 0 R";
    }
    return resources;
}

std::string PdfFonts::WriteFace(PdfFile& file, const Face& face) const {
    const ReportFace& source = *face.face;
    const int units = source.UnitsPerEm();
    const std::string postscript_name = source.PostScriptName();
    const std::string name =
        "/" + SubsetTag(postscript_name, face.subset.face_glyphs) + "+" + postscript_name;
    const double scale = 1000.0 / units;
    const auto scaled = [&](double value) {
        std::string text;
        AppendNumber(text, std::round(value * scale));
        return text;
    };
    const bool cff = face.subset.cff;
    // Objects are added in the order they refer to each other, so each reference names a number
    // already known. For TrueType, Length1 gives the font file's size before deflating; CFF is
    // marked by its subtype and referenced as FontFile3.
    const int font_file =
        file.AddDeflatedStream(cff ? std::string("/Subtype/CIDFontType0C")
                                   : "/Length1 " + std::to_string(face.subset.bytes.size()),
                               *face.subset.deflated);
    const FaceHeights heights = source.HeightsAt(units);
    const FaceBox box = source.BoundingBox();
    // Flag 4 marks the font symbolic, and flag 64 marks it italic.
    const int flags = 4 | (source.Italic() ? 64 : 0);  // symbolic: the codes are glyphs
    std::string descriptor = "<</Type/FontDescriptor/FontName" + name + "/Flags " +
                             std::to_string(flags) + "/FontBBox[" + scaled(box.x_min) + " " +
                             scaled(box.y_min) + " " + scaled(box.x_max) + " " + scaled(box.y_max) +
                             "]/ItalicAngle ";
    AppendNumber(descriptor, source.ItalicAngle());
    descriptor += "/Ascent " + scaled(std::round(heights.ascent)) + "/Descent " +
                  scaled(-std::round(heights.descent)) + "/CapHeight " +
                  scaled(std::round(heights.ascent)) + "/StemV 80" +
                  (cff ? "/FontFile3 " : "/FontFile2 ") + std::to_string(font_file) + " 0 R>>";
    const int descriptor_object = file.Add(std::move(descriptor));

    // A single W entry starting at code 1 lists each code's width in order, and code 0 falls back
    // to DW 0. Example: advances 1229 and 1024 at 2048 units per em give "[1[600.098 500]]".
    std::string widths = "[1[";
    for (std::size_t code = 1; code < face.advances.size(); ++code) {
        if (code > 1) widths += ' ';
        AppendNumber(widths, face.advances[code] * 1000.0 / units);
    }
    widths += "]]";
    // A CFF font of names (not of CIDs) takes the codes as its glyphs.
    const int cid_font = file.Add(
        std::string("<</Type/Font/Subtype/") + (cff ? "CIDFontType0" : "CIDFontType2") +
        "/BaseFont" + name +
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
        std::to_string(descriptor_object) + " 0 R" + (cff ? "" : "/CIDToGIDMap/Identity") +
        "/DW 0/W" + widths + ">>");
    const int to_unicode = file.AddStream("", ToUnicode(face.characters));
    // Returns the Type0 font's number, the object the page resources refer to.
    return std::to_string(file.Add(
        "<</Type/Font/Subtype/Type0/BaseFont" + name + "/Encoding/Identity-H/DescendantFonts[" +
        std::to_string(cid_font) + " 0 R]/ToUnicode " + std::to_string(to_unicode) + " 0 R>>"));
}

}  // namespace orvane
