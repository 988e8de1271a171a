#pragma once

#include "reports/engine/LoadContext.h"

namespace orvane {

// The plain objects of a band: <text>, <box>, <line>, <checkbox>, <barcode>,
// <picture> and <subreport>. Each is placed at its x and at y = 0 (the band
// reader moves it to its y, or to where the flow stands), and takes its own
// height when it flows. Returns none for another tag.
std::optional<Placed> ReadPlainObject(Element& e, LoadContext& context, const Style& style);

// The text attributes of <text>: alignment, wrapping, padding, cells, turning.
void ReadTextOptions(Element& e, LoadContext& context, const Style& inherited,
                     TemplateObject& object);

}  // namespace orvane
