#pragma once

#include "reports/engine/LoadContext.h"

namespace orvane {

// A <table> of a page: a header band (title row and column headings,
// repeated on every sheet its rows continue on) and a data band with one
// framed cell per column for each row of a numbered dataset.
struct TableBands {
    Band header;
    Band data;
};
TableBands ExpandTable(Element& e, LoadContext& context, const Style& page_style, double width);

}  // namespace orvane
