#pragma once

#include <vector>

#include "reports/engine/LoadContext.h"

namespace orvane {

// <grid>: a ruled table of cells with its column widths given once. Rows of
// <c> cells take a literal text, a value, a caption over a value, letter
// boxes or check boxes; cells span columns and rows, rows have their own
// heights and shading. Expands to boxes and texts, `width` being the room
// from the band's (or helper's) left edge to its right edge.
Placed ExpandGrid(Element& e, LoadContext& context, const Style& inherited, double width);

// Column widths from a list such as "26 * 30 140": fixed widths in units and
// `*` (or `2*`, ...) sharing what is left of `width` by their weights.
// Throws through `e` when the fixed widths leave no room or a word is not a
// width.
std::vector<double> ColumnWidths(std::string_view spec, double width, const Element& e);

}  // namespace orvane
