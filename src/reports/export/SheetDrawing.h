#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "reports/engine/PreparedDocument.h"

namespace orvane {

// The shapes that the objects of a sheet draw, in units from the sheet's top
// left corner, for the writers that draw them with shapes of their own.

struct SheetPoint {
    double x = 0, y = 0;
};

struct SheetRect {
    double x = 0, y = 0, w = 0, h = 0;
};

// The tick of a ticked check box: a stroke through three points.
struct Tick {
    std::array<SheetPoint, 3> points;
    double pen = 1;  // the stroke's width
};
Tick TickOf(const PreparedObject& check_box);

// The bars of a bar code, stretched to its box.
std::vector<SheetRect> BarcodeBars(const PreparedPage& page, const PreparedObject& barcode);

// The characters of a text printed in letter boxes, each with the left edge
// of its box (the boxes start at the text's left edge, one `cell` wide each).
struct LetterCell {
    double x = 0;
    std::string_view letter;
};
std::vector<LetterCell> LetterCells(const PreparedPage& page, const PreparedObject& text);

// What a writer that draws with shapes of its own makes of the objects of a
// sheet, handed to it one by one in the order they are drawn.
class SheetShapes {
  public:
    virtual ~SheetShapes() = default;
    virtual void Text(const PreparedObject& text) = 0;
    // Framed with `pen` in `stroke` unless the pen is 0 or the stroke not
    // drawn; filled unless `fill` is not drawn.
    virtual void Rect(const SheetRect& box, Colour stroke, double pen, Colour fill) = 0;
    virtual void Line(const SheetPoint& from, const SheetPoint& to, Colour colour, double pen) = 0;
    // The tick of a ticked check box whose box is `box`.
    virtual void Tick(const orvane::Tick& tick, const SheetRect& box, Colour colour) = 0;
    virtual void Picture(const PreparedObject& picture) = 0;
};

// Hands the objects of a sheet to `shapes`: texts and pictures as they are,
// boxes as rectangles, rules as lines, check boxes as their frame and tick,
// bar codes as their bars.
void DrawSheet(const PreparedPage& page, SheetShapes& shapes);

}  // namespace orvane
