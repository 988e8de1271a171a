#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "reports/pdf/PdfFile.h"

namespace orvane {

// A font cut down to some glyphs of a face, for embedding in a document.
// Outlines are kept as the face has them: a TrueType face gives a TrueType
// font file, a CFF face the bare CFF font (the outline table of the cut).
struct FontSubset {
    std::string bytes;
    bool cff = false;
    // Of each glyph of the cut, the glyph of the face it was cut from; glyph
    // 0 is the face's .notdef. The cut may hold glyphs besides those asked
    // for, such as the parts that accented letters are built of.
    std::vector<std::uint32_t> face_glyphs;
    // The glyph of the cut that each asked-for glyph became, in their order.
    std::vector<std::uint32_t> glyphs;
    // The bytes deflated, as a PDF file embeds them: made once with the cut,
    // shared by every document that embeds it.
    std::shared_ptr<const std::string> deflated;
};

// Cuts one font file (read once) with the font library's subsetter. Keeps
// its latest cuts: the returns of a batch print most faces with the same
// glyphs. Use it from one thread.
class FontSubsetter {
  public:
    // Throws Error when the file cannot be read as a font.
    explicit FontSubsetter(const std::string& file);
    ~FontSubsetter();
    FontSubsetter(const FontSubsetter&) = delete;
    FontSubsetter& operator=(const FontSubsetter&) = delete;

    // The glyphs given (with the characters they print, for the font's own
    // character map), without shaping tables: texts print glyph by glyph.
    // Throws Error when the face cannot be cut.
    FontSubset Cut(std::span<const std::uint32_t> glyphs,
                   std::span<const char32_t> characters) const;

  private:
    using CutKey = std::pair<std::vector<std::uint32_t>, std::vector<char32_t>>;

    FontSubset CutAfresh(std::span<const std::uint32_t> glyphs,
                         std::span<const char32_t> characters) const;

    struct HarfBuzz;
    std::string file_;
    std::unique_ptr<HarfBuzz> harf_buzz_;
    mutable std::map<CutKey, FontSubset> cuts_;
    mutable Deflater deflate_;
};

}  // namespace orvane
