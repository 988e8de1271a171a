#pragma once

#include "reports/engine/LoadContext.h"

namespace orvane {

// <section label="TAXES PAID">: a part of a ruled form with its heading
// turned upwards in a column at its left, as the department's forms print
// "PERSONAL INFORMATION" beside the personal boxes. The children flow to the
// right of that column; the column is as tall as they are.
Placed ExpandSection(Element& e, LoadContext& context, const Style& inherited, double width);

}  // namespace orvane
