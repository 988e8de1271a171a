#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/engine/PreparedDocument.h"

namespace orvane {

class PdfFile;
class QtTextMeasurer;
class ReportFace;

// The faces of a document as a PDF file embeds them: one composite font per
// face (a family in one weight and slant, whatever its sizes), whose
// character codes are the glyphs the document prints, numbered from 1 in the
// order they are first printed. Each face is written as a TrueType font of
// those glyphs only, with the character each glyph stands for.
class PdfFonts {
  public:
    PdfFonts(const PreparedDocument& document, const QtTextMeasurer& faces);

    // The code that prints a character in one of the document's fonts; 0
    // for a character the face has no glyph for.
    std::uint16_t Code(std::size_t font, unsigned char character);
    // The width the file gives a code of the font, in thousandths of the
    // font size.
    double Width(std::size_t font, std::uint16_t code) const;
    // The font's name among the page resources ("F0").
    const std::string& Resource(std::size_t font) const;
    // Writes the faces that print anything and returns the font entries of
    // the page resources ("/F0 7 0 R ...").
    std::string Write(PdfFile& file) const;

  private:
    struct Face {
        const ReportFace* face = nullptr;
        std::string resource;
        std::array<std::uint16_t, 256> code_of{};  // of each character; 0: not yet
        std::vector<std::uint32_t> glyphs{0};      // of each code; code 0 is .notdef
        std::vector<char32_t> characters{0};
        std::vector<int> advances{0};  // design units
    };

    std::string WriteFace(PdfFile& file, const Face& face) const;

    std::vector<Face> faces_;
    std::vector<std::size_t> face_of_font_;  // of each of the document's fonts
};

}  // namespace orvane
