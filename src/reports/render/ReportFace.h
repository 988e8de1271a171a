#pragma once

#include <QRawFont>
#include <array>
#include <string>

#include "reports/engine/TemplateModel.h"
#include "reports/engine/TextMeasurer.h"

namespace orvane {

// One face of the report fonts (a family in one weight and slant), read once
// from its file (or looked up by name when the family has none); its sizes
// are derived from it without asking the font database again.
// Its width table holds the advance of each character of the code page in
// the face's design units; the advances at a pixel size are worked out from
// it as the font engine scales them (16.16 fixed point, kept to 1/64 of a
// pixel, without hinting), so they equal what the painter draws with.
// A face belongs to the thread that made it. Needs a QGuiApplication.
class ReportFace {
  public:
    explicit ReportFace(const FontSpec& font);

    // The face at a whole pixel size.
    QRawFont AtSize(int pixel_size) const;

    // The advances and line spacing at a whole pixel size, as the layout
    // measures texts: control and format characters take no room.
    FontMetrics MetricsAt(int pixel_size) const;

    // The glyph of each character of the code page (0 where the face has
    // none), and its advance at a whole pixel size, as the painter places it.
    const std::array<quint32, 256>& Glyphs() const { return glyph_; }
    std::array<double, 256> GlyphAdvancesAt(int pixel_size) const;

    // The face at one pixel per design unit, whose glyph outlines are in
    // design units, for embedding the face into a document.
    const QRawFont& Design() const { return design_; }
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

  private:
    QRawFont face_;
    QRawFont design_;
    std::string postscript_name_;
    int underline_position_ = 0;
    int underline_thickness_ = 0;
    double italic_angle_ = 0;
    int units_per_em_ = 0;
    std::array<quint32, 256> glyph_{};
    std::array<int, 256> design_advance_{};  // of each character's glyph, in font units
    std::array<bool, 256> takes_no_room_{};  // control and format characters
};

// The whole pixel size a template font is printed at.
int PixelSize(const FontSpec& font);

}  // namespace orvane
