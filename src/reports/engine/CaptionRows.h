#pragma once

#include "reports/engine/LoadContext.h"

namespace orvane {

// <captionrow>: a numbered caption row with its value box at the right end.
Placed ExpandCaptionRow(Element& e, LoadContext& context, const Style& inherited, double width);

// <bar>: the grey bar over a Part or schedule, its title in bold, with an
// optional number in a black box at its left.
Placed ExpandBar(Element& e, LoadContext& context, const Style& inherited, double width);

// <items>: the numbered items of a form, one <item> a row: the item number
// in its own column (spanning the item's sub-items), sub-item marks (a, i, A)
// indented by level, the caption, and the amount in the outer column or in
// the inner column of sub-items, each box with its item reference; columns
// an item leaves empty are shaded. A <grid> among the items fills the room
// right of the number column.
Placed ExpandItems(Element& e, LoadContext& context, const Style& inherited, double width);

}  // namespace orvane
