#include "reports/export/SheetDrawing.h"

#include <algorithm>

#include "reports/engine/Code39.h"

namespace orvane {

Tick TickOf(const PreparedObject& check_box) {
    const double x = check_box.x, y = check_box.y, w = check_box.w, h = check_box.h;
    return {
        {{{x + 0.2 * w, y + 0.52 * h}, {x + 0.42 * w, y + 0.75 * h}, {x + 0.8 * w, y + 0.25 * h}}},
        std::max(1.0, std::min(w, h) / 7.0)};
}

std::vector<SheetRect> BarcodeBars(const PreparedPage& page, const PreparedObject& barcode) {
    const std::string_view text = page.Text(barcode);
    const double module = barcode.w / static_cast<double>(Code39Width(text));
    std::vector<SheetRect> bars;
    for (const Code39Bar& bar : Code39Bars(text)) {
        bars.push_back({barcode.x + bar.x * module, barcode.y, bar.width * module, barcode.h});
    }
    return bars;
}

std::vector<LetterCell> LetterCells(const PreparedPage& page, const PreparedObject& text) {
    const std::string_view letters = page.Text(text);
    std::vector<LetterCell> cells;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] == ' ') continue;
        cells.push_back({text.x + static_cast<double>(i) * text.cell, letters.substr(i, 1)});
    }
    return cells;
}

void DrawSheet(const PreparedPage& page, SheetShapes& shapes) {
    for (const PreparedObject& object : page.objects) {
        const SheetRect box{object.x, object.y, object.w, object.h};
        switch (object.kind) {
            case PreparedKind::kText:
                shapes.Text(object);
                break;
            case PreparedKind::kBox:
                shapes.Rect(box, object.colour, object.pen, object.fill);
                break;
            case PreparedKind::kLine:
                shapes.Line({object.x, object.y}, {object.x + object.w, object.y + object.h},
                            object.colour, object.pen);
                break;
            case PreparedKind::kCheckBox:
                if (object.Has(kFramed)) shapes.Rect(box, object.colour, object.pen, kNoColour);
                if (object.Has(kChecked)) shapes.Tick(TickOf(object), box, object.colour);
                break;
            case PreparedKind::kBarcode:
                for (const SheetRect& bar : BarcodeBars(page, object))
                    shapes.Rect(bar, kNoColour, 0, object.colour);
                break;
            case PreparedKind::kPicture:
                shapes.Picture(object);
                break;
        }
    }
}

}  // namespace orvane
