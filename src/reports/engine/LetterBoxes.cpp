/*
 * Builds the template objects for rows of letter boxes and for captioned check boxes. The Expand
 * functions read an element's sizes, falling back to defaults, and hand them to two shared
 * builders, which place objects from the construct's own top. LetterBoxObjects draws one box per
 * character cell side by side, then lays a single unwrapped text across all of them.
 * CheckCaptionObjects centres a check box in its row and puts an optional caption after a gap. The
 * Expand functions then name the one object they care about, found by its place in the list.
 */
#include "reports/engine/LetterBoxes.h"

namespace orvane {

Placed LetterBoxObjects(int line, LoadContext& context, const Style& style, Rect first, int count,
                        double pen, bool boxes, TextParts value) {
    Placed placed;
    placed.height = first.h;
    if (boxes) {
        for (int i = 0; i < count; ++i) {
            // Box i starts at first.x + i * first.w; three boxes 15 wide from x 10 start at 10, 25
            // and 40.
            placed.Add(LoadContext::BoxObject(
                line, {first.x + i * first.w, first.y, first.w, first.h}, pen));
        }
    }
    TemplateObject text = context.TextObject(
        line, style, {first.x, first.y, count * first.w, first.h}, std::move(value));
    // The cell width equal to one box puts one character in each box; padding, wrap and clip are
    // turned off so the characters do not shift out of their boxes.
    text.cell = first.w;
    text.padding_x = 0;
    text.padding_y = 0;
    text.wrap = false;
    text.clip = false;
    placed.Add(std::move(text));
    return placed;
}

Placed CheckCaptionObjects(int line, LoadContext& context, const Style& style, Rect row, double box,
                           double gap, TextParts value, TextParts caption) {
    Placed placed;
    placed.height = row.h;
    TemplateObject check;
    check.kind = ObjectKind::kCheckBox;
    check.line = line;
    check.x = row.x;
    // The box is centred vertically: a row 18 high with a box of 12 puts the box at row.y + 3.
    check.y = row.y + (row.h - box) / 2;
    check.w = box;
    check.h = box;
    check.text = std::move(value);
    placed.Add(std::move(check));
    // An empty caption adds no text, so the check box is then the only object.
    if (!caption.empty()) {
        placed.Add(context.TextObject(
            line, style, {row.x + box + gap, row.y, row.w - box - gap, row.h}, std::move(caption)));
    }
    return placed;
}

Placed ExpandLetterBoxes(Element& e, LoadContext& context, const Style& inherited) {
    const Style style = context.ReadStyle(e, inherited);
    const double x = e.Number("x", 0);
    const int count = static_cast<int>(e.RequireNumber("count"));
    // A count below 1 is refused, since there would be no box and a text of zero width.
    if (count < 1) e.Fail("count must be at least 1");
    const double box = e.Number("box", 15);
    const double h = e.Number("h", 18);
    const double pen = e.Number("pen", 0.5);
    const bool boxes = e.Flag("boxes", true);
    Placed placed = LetterBoxObjects(e.Line(), context, style, {x, 0, box, h}, count, pen, boxes,
                                     context.Value(e.Require("value"), e));
    // back() is the text object because it is added last; with boxes false it is the only object.
    // So the name goes on the text, not on a box.
    placed.objects.back().name = e.Get("name").value_or("");
    return placed;
}

Placed ExpandCheckCaption(Element& e, LoadContext& context, const Style& inherited) {
    const Style style = context.ReadStyle(e, inherited);
    const double x = e.Number("x", 0);
    const double box = e.Number("box", 12);
    // With no h the row is exactly as high as the box, so the box sits flush in it.
    const double h = e.Number("h", box);
    const double gap = e.Number("gap", 4);
    const double caption_width = e.Number("caption-width", 200);
    Placed placed = CheckCaptionObjects(
        e.Line(), context, style, {x, 0, box + gap + caption_width, h}, box, gap,
        context.Value(e.Require("value"), e), LoadContext::Literal(e.Require("caption")));
    // front() is always the check box, since CheckCaptionObjects adds it before any caption.
    TemplateObject& check = placed.objects.front();
    check.name = e.Get("name").value_or("");
    check.frame = e.Flag("frame", true);
    return placed;
}

}  // namespace orvane
