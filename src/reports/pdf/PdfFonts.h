#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/engine/PreparedDocument.h"
#include "reports/pdf/FontSubset.h"

namespace orvane {

class PdfFile;
class FaceMeasurer;
class ReportFace;

// The faces of a document as a PDF file embeds them: one composite font per
// face (a family in one weight and slant, whatever its sizes), cut down to
// the glyphs of the document's texts. Its character codes are the glyphs of
// the cut, so a TrueType face is embedded as a TrueType font and a CFF face
// as a CFF font, each with the character each glyph stands for.
class PdfFonts {
  public:
    // Cuts each face to the characters that the document's texts print in it.
    PdfFonts(const PreparedDocument& document, const FaceMeasurer& faces);

    // The code that prints a character in one of the document's fonts; 0
    // for a character the face has no glyph for.
    std::uint16_t Code(std::size_t font, unsigned char character) const;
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
        std::vector<unsigned char> printed;        // characters, in code page order
        std::array<std::uint16_t, 256> code_of{};  // of each character; 0: none
        FontSubset subset;                         // the cut, its glyphs are the codes
        std::vector<char32_t> characters;          // of each code; 0: none
        std::vector<int> advances;                 // of each code, in design units
    };

    void Cut(Face& face) const;
    std::string WriteFace(PdfFile& file, const Face& face) const;

    std::vector<Face> faces_;
    std::vector<std::size_t> face_of_font_;  // of each of the document's fonts
};

}  // namespace orvane
