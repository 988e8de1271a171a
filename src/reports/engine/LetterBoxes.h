#pragma once

#include "reports/engine/LoadContext.h"

namespace orvane {

// <letterboxes>: a row of boxes with one character of the value in each.
Placed ExpandLetterBoxes(Element& e, LoadContext& context, const Style& inherited);

// <checkcaption>: a check box with its caption to the right.
Placed ExpandCheckCaption(Element& e, LoadContext& context, const Style& inherited);

// The objects of `count` letter boxes of `box` by `h` units at (x, y) with the
// value's characters in them; `boxes` false leaves the boxes undrawn (a page
// picture shows them). Shared by <letterboxes> and the cells of <grid>.
Placed LetterBoxObjects(int line, LoadContext& context, const Style& style, Rect first, int count,
                        double pen, bool boxes, TextParts value);

// A check box of `box` units at (x, y) with a caption `caption_width` wide
// after a gap; the row is `h` high and the box sits in its middle.
Placed CheckCaptionObjects(int line, LoadContext& context, const Style& style, Rect row, double box,
                           double gap, TextParts value, TextParts caption);

}  // namespace orvane
