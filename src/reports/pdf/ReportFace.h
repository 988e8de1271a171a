#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "reports/engine/TemplateModel.h"
#include "reports/engine/TextMeasurer.h"
#include "reports/pdf/FontSubset.h"

namespace orvane {

// A face's bounding box in design units, y upward.
struct FaceBox {
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

// The vertical measures of a face at a pixel size, in units.
struct FaceHeights {
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

// One face of the report fonts (a family in one weight and slant), read once
// from its font file with the font library; its sizes are derived from it.
// Texts are measured and PDF files written from the file itself, so printing
// needs no font database; the painters draw with the same file.
//
// Its width table holds the advance of each character of the code page in
// the face's design units; the advances at a pixel size are worked out from
// it as the painter's font engine scales them (16.16 fixed point, kept to
// 1/64 of a pixel, without hinting), and its heights as the engine reckons
// them, so the layout measures what the painter draws.
// A face belongs to the thread that made it.
class ReportFace {
  public:
    // Throws Error when no font file can be found or read for the family.
    explicit ReportFace(const FontSpec& font);
    ~ReportFace();
    ReportFace(const ReportFace&) = delete;
    ReportFace& operator=(const ReportFace&) = delete;

    // The font file the face is read from.
    const std::string& File() const { return file_; }

    FaceHeights HeightsAt(int pixel_size) const;

    // The advances and line spacing at a whole pixel size, as the layout
    // measures texts: control and format characters take no room.
    FontMetrics MetricsAt(int pixel_size) const;

    // The glyph of each character of the code page (0 where the face has
    // none), and its advance at a whole pixel size, as the painter places it.
    const std::array<std::uint32_t, 256>& Glyphs() const { return glyph_; }
    std::array<double, 256> GlyphAdvancesAt(int pixel_size) const;

    // For embedding the face into a document: its glyphs' advances in
    // design units, its bounding box, and its font file cut down to glyphs.
    int GlyphAdvance(std::uint32_t glyph) const;
    FaceBox BoundingBox() const;
    const FontSubsetter& Subsetter() const;
    int UnitsPerEm() const { return units_per_em_; }
    // The advance of each character's glyph in design units.
    const std::array<int, 256>& DesignAdvances() const { return design_advance_; }
    // The face's PostScript name ("LiberationSans-Bold").
    const std::string& PostScriptName() const { return postscript_name_; }
    // From the face's PostScript table: the underline, its top below the
    // baseline and its thickness in design units, and the slant in degrees
    // (negative leaning forward).
    int UnderlinePosition() const { return underline_position_; }
    int UnderlineThickness() const { return underline_thickness_; }
    double ItalicAngle() const { return italic_angle_; }
    bool Bold() const { return bold_; }
    bool Italic() const { return italic_; }

  private:
    struct FreeType;

    std::string file_;
    std::unique_ptr<FreeType> free_type_;
    mutable std::unique_ptr<FontSubsetter> subsetter_;  // made when first embedded
    int units_per_em_ = 0;
    // The heights in design units, as the painter's engine takes them from
    // the face's tables.
    int ascent_ = 0, descent_ = 0, line_gap_ = 0;
    std::string postscript_name_;
    int underline_position_ = 0;
    int underline_thickness_ = 0;
    double italic_angle_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    std::array<std::uint32_t, 256> glyph_{};
    std::array<int, 256> design_advance_{};  // of each character's glyph, in font units
    std::array<bool, 256> takes_no_room_{};  // control and format characters
};

// The whole pixel size a template font is printed at.
int PixelSize(const FontSpec& font);

}  // namespace orvane
