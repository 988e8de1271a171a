/*
 * Derives drawing geometry from prepared objects, in sheet units: a check box's tick and a bar
 * code's bars.
 */
#include "reports/engine/ObjectShapes.h"

#include <algorithm>

#include "reports/engine/Code39.h"

namespace orvane {

Tick TickOf(const PreparedObject& check_box) {
    const double x = check_box.x, y = check_box.y, w = check_box.w, h = check_box.h;
    // The three points lie at fixed fractions of the box. The pen is a seventh of the shorter
    // side, but at least 1; a 12 by 12 box gives about 1.71.
    return {
        {{{x + 0.2 * w, y + 0.52 * h}, {x + 0.42 * w, y + 0.75 * h}, {x + 0.8 * w, y + 0.25 * h}}},
        std::max(1.0, std::min(w, h) / 7.0)};
}

std::vector<SheetRect> BarcodeBars(const PreparedPage& page, const PreparedObject& barcode) {
    const std::string_view text = page.Text(barcode);
    // One module is the box width over the Code 39 width of the text. For example, 200 units over
    // 100 modules gives 2, which scales each bar's x and width, while every bar spans the full
    // height.
    const double module = barcode.w / static_cast<double>(Code39Width(text));
    std::vector<SheetRect> bars;
    for (const Code39Bar& bar : Code39Bars(text)) {
        bars.push_back({barcode.x + bar.x * module, barcode.y, bar.width * module, barcode.h});
    }
    return bars;
}

}  // namespace orvane
