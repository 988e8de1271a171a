/*
 * Walks the objects of one prepared page in order and hands each one to a SheetShapes sink. Check
 * boxes and bar codes are turned into rectangles and ticks, so every writer needs only a few
 * drawing calls.
 */
#include "reports/export/SheetDrawing.h"

#include <algorithm>

namespace orvane {

// Each non-space character gets a cell at x plus its position times the cell width. Spaces only
// move the position on, so "A B" with a cell of 10 at x 100 puts A at 100 and B at 120.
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
                // A check box's frame is outlined with no fill, and the tick is drawn only when
                // the box is checked.
                if (object.Has(kFramed)) shapes.Rect(box, object.colour, object.pen, kNoColour);
                if (object.Has(kChecked)) shapes.Tick(TickOf(object), box, object.colour);
                break;
            case PreparedKind::kBarcode:
                // Bar code bars are filled with the object's colour and have no outline.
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
