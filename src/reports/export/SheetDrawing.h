#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "reports/engine/ObjectShapes.h"
#include "reports/engine/PreparedDocument.h"

namespace orvane {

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
