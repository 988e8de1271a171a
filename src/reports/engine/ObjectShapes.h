#pragma once

#include <array>
#include <vector>

#include "reports/engine/PreparedDocument.h"

namespace orvane {

// The shapes that check boxes and bar codes draw, in units from the sheet's
// top left corner: one geometry for the painter, the PDF file and the writers
// that draw with shapes of their own.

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

}  // namespace orvane
