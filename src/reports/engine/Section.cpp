/*
 * Builds a form section: a rotated, centred, bold label in a framed column at the left, with the
 * element's children laid out in the remaining width to its right. The children are flowed first,
 * because the column's box and label take their height from them. The children are then shifted
 * right past the column and appended below nothing, at y 0.
 */
#include "reports/engine/Section.h"

namespace orvane {

Placed ExpandSection(Element& e, LoadContext& context, const Style& inherited, double width) {
    const Style style = context.ReadStyle(e, inherited);
    const double x = e.Number("x", 0);
    // With no w, the section runs from x to the end of the available width; for example, width 190
    // and x 10 give 180.
    const double w = e.Number("w", width - x);
    const double label_width = e.Number("label-width", 30);
    const double pen = e.Number("pen", 0.5);
    const std::string label = e.Require("label");
    Style label_style = style;
    label_style.font.bold = true;
    label_style.font.italic = false;
    label_style.font.size = e.Number("label-size", 9);
    // The label column must be narrower than the section and wider than zero, or the children
    // would get no width or a negative one.
    if (label_width <= 0 || label_width >= w) e.Fail("label-width leaves no room for the section");

    // Children lay out from x 0 in the width left after the label; for example, w 180 with
    // label-width 30 leaves 150.
    Placed content = context.FlowChildren(e, style, w - label_width);
    Placed placed;
    placed.height = content.height;
    placed.Add(LoadContext::BoxObject(e.Line(), {x, 0, label_width, content.height}, pen));
    TemplateObject heading = context.TextObject(
        e.Line(), label_style, {x, 0, label_width, content.height}, LoadContext::Literal(label));
    heading.rotated = true;
    heading.halign = HAlign::kCenter;
    heading.valign = VAlign::kCenter;
    placed.Add(std::move(heading));
    // The children were placed as if the section started at 0, so each is moved right by x plus
    // the column; with x 10 and label-width 30, a child at 5 ends up at 45.
    for (TemplateObject& object : content.objects) object.x += x + label_width;
    placed.Append(std::move(content), 0);
    return placed;
}

}  // namespace orvane
