#pragma once

#include <QPainterPath>
#include <span>
#include <string>

namespace orvane {

// One glyph of a font subset: its outline in the face's design units as the
// toolkit gives it (y downward, the baseline at 0: the face's path of the
// glyph at a pixel size equal to its units per em), its advance width in
// design units, and the character it prints (0: none, as for .notdef).
struct SubsetGlyph {
    QPainterPath outline;
    int advance = 0;
    char32_t character = 0;
};

// The face a subset is cut from, in design units.
struct SubsetFace {
    std::string postscript_name;  // "LiberationSans-Bold"
    int units_per_em = 1000;
    int ascent = 0;   // above the baseline, positive
    int descent = 0;  // below the baseline, positive
    int line_gap = 0;
    double italic_angle = 0;  // degrees, negative for a forward slant
    bool bold = false;
    bool italic = false;
};

// A TrueType font made of the given glyphs only: glyph i of the font is
// glyphs[i], so glyph 0 should be the .notdef (an empty outline will do).
// Curves are kept as quadratic splines (cubic ones are approximated to
// within a design unit), so faces of either outline format embed the same
// way in a printed document.
struct TrueTypeFont {
    std::string bytes;  // the font file
    int x_min = 0, y_min = 0, x_max = 0, y_max = 0;  // bounding box of all glyphs, y upward
};

TrueTypeFont TrueTypeSubset(const SubsetFace& face, std::span<const SubsetGlyph> glyphs);

}  // namespace orvane
