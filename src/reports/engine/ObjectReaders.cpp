/*
 * Turns one element of a band into a template object of the kind its tag names, wrapped in a
 * Placed whose height is that object's h. ReadPlainObject picks a reader by tag. Each reader
 * begins with Start, then reads the size and the attributes of its kind through the Element and
 * the LoadContext. Text objects also pass through ReadTextOptions, which resolves their style
 * against the inherited one and checks the turning options. Elements other than text must have no
 * content.
 */
#include "reports/engine/ObjectReaders.h"

#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Fills in what every kind shares: kind, source line, name and x. y is not read here.
TemplateObject Start(Element& e, ObjectKind kind) {
    TemplateObject object;
    object.kind = kind;
    object.line = e.Line();
    object.name = e.Get("name").value_or("");
    object.x = e.Number("x", 0);
    return object;
}

// Boxes, texts, bar codes and pictures must give both w and h; lines, check boxes and subreports
// default theirs instead.
void ReadSize(Element& e, TemplateObject& object) {
    object.w = e.RequireNumber("w");
    object.h = e.RequireNumber("h");
}

TemplateObject ReadText(Element& e, LoadContext& context, const Style& style) {
    TemplateObject object = Start(e, ObjectKind::kText);
    ReadSize(e, object);
    ReadTextOptions(e, context, style, object);
    const bool expressions = e.Flag("expr", false);
    // The content is normalised and then handed to the context, which reads expressions in it only
    // when expr is set.
    object.text = context.Text(NormaliseContent(e.Content()), expressions, e);
    // An absent continued attribute leaves the words empty; a given one passes through Utf8ToAnsi.
    object.continued = Utf8ToAnsi(e.Get("continued").value_or(""));
    return object;
}

TemplateObject ReadBox(Element& e, LoadContext& context) {
    TemplateObject object = Start(e, ObjectKind::kBox);
    ReadSize(e, object);
    object.pen = e.Number("pen", 0.5);
    object.colour = context.ReadColour(e, "color", kBlack);
    object.fill = context.ReadColour(e, "fill", kNoColour);
    return object;
}

TemplateObject ReadLine(Element& e, LoadContext& context) {
    TemplateObject object = Start(e, ObjectKind::kLine);
    // Neither size is required; w = 0 gives a vertical rule, h = 0 a horizontal one.
    object.w = e.Number("w", 0);
    object.h = e.Number("h", 0);
    object.pen = e.Number("pen", 0.5);
    object.colour = context.ReadColour(e, "color", kBlack);
    return object;
}

TemplateObject ReadCheckBox(Element& e, LoadContext& context) {
    TemplateObject object = Start(e, ObjectKind::kCheckBox);
    object.w = e.Number("w", 12);
    // The height defaults to the width, so a bare checkbox is a 12 by 12 square, and giving only h
    // leaves w at 12.
    object.h = e.Number("h", object.w);
    // The value is required and is read through the context like a text's.
    object.text = context.Value(e.Require("value"), e);
    object.frame = e.Flag("frame", true);
    object.pen = e.Number("pen", 0.5);
    object.colour = context.ReadColour(e, "color", kBlack);
    return object;
}

TemplateObject ReadBarcode(Element& e, LoadContext& context) {
    TemplateObject object = Start(e, ObjectKind::kBarcode);
    ReadSize(e, object);
    object.text = context.Value(e.Require("value"), e);
    object.spaced = e.Flag("spaced", false);
    object.colour = context.ReadColour(e, "color", kBlack);
    return object;
}

TemplateObject ReadPicture(Element& e, LoadContext& context) {
    TemplateObject object = Start(e, ObjectKind::kPicture);
    ReadSize(e, object);
    // The src is resolved by the context to an index in the picture table.
    object.picture = context.PictureIndex(e.Require("src"), e);
    return object;
}

TemplateObject ReadSubreport(Element& e) {
    TemplateObject object = Start(e, ObjectKind::kSubreport);
    object.w = e.Number("w", 0);
    object.h = e.Number("h", 0);
    // The target page is kept by its name, as given.
    object.target_name = e.Require("page");
    return object;
}

}  // namespace

void ReadTextOptions(Element& e, LoadContext& context, const Style& inherited,
                     TemplateObject& object) {
    const Style style = context.ReadStyle(e, inherited);
    object.font = context.FontIndex(style.font);
    object.colour = style.colour;
    object.halign = context.ReadHAlign(e, "align", HAlign::kLeft);
    object.valign = context.ReadVAlign(e, "valign", VAlign::kTop);
    object.wrap = e.Flag("wrap", true);
    object.clip = e.Flag("clip", true);
    object.grow_to_width = e.Flag("grow", false);
    object.indent = e.Number("indent", 0);
    object.padding_x = e.Number("padding", 2);
    object.padding_y = e.Number("padding-y", 1);
    object.cell = e.Number("cell", 0);
    // Only the exact strings "0" and "90" pass, so "90.0" fails; an absent attribute means 0.
    const std::string rotate = e.Get("rotate").value_or("0");
    if (rotate != "0" && rotate != "90") {
        e.Fail("rotate is 0 or 90 (a quarter turn to the left), not '" + rotate + "'");
    }
    object.rotated = rotate == "90";
    // A turned text may neither grow to its width nor print in cells.
    if (object.rotated && (object.grow_to_width || object.cell > 0)) {
        e.Fail("a turned text cannot grow or print in cells");
    }
}

std::optional<Placed> ReadPlainObject(Element& e, LoadContext& context, const Style& style) {
    const std::string_view tag = e.Tag();
    TemplateObject object;
    if (tag == "text") {
        object = ReadText(e, context, style);
    } else if (tag == "box") {
        object = ReadBox(e, context);
    } else if (tag == "line") {
        object = ReadLine(e, context);
    } else if (tag == "checkbox") {
        object = ReadCheckBox(e, context);
    } else if (tag == "barcode") {
        object = ReadBarcode(e, context);
    } else if (tag == "picture") {
        object = ReadPicture(e, context);
    } else if (tag == "subreport") {
        object = ReadSubreport(e);
    } else {
        return std::nullopt;
    }
    // Text keeps its content as its text; every other tag must be empty.
    if (tag != "text") e.RequireEmpty();
    Placed placed;
    // The height is taken before the object is moved into the Placed.
    placed.height = object.h;
    placed.Add(std::move(object));
    return placed;
}

}  // namespace orvane
