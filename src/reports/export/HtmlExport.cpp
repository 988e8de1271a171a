/*
 * Renders a PreparedDocument as one static HTML page. DocumentHtml writes a fixed stylesheet and
 * turns each picture once into a base64 data URL. It then builds each sheet as a positioned box in
 * three layers: pictures as img elements, the drawn shapes as one SVG filled by DrawSheet through
 * SvgShapes, and texts as flex boxes on top. The prepared objects' coordinates are used directly
 * as CSS pixels through Position, FontStyle and the shared Decimal and HexColour helpers.
 */
#include "reports/export/HtmlExport.h"

#include "reports/export/MarkupText.h"
#include "reports/export/SheetDrawing.h"
#include "reports/pdf/FontFiles.h"

namespace orvane {
namespace {

// The printed family comes first, then the one the report named, then serif, so the browser tries
// them in that order.
std::string FontStyle(const FontSpec& font) {
    const std::string family = PrintedFamily(font.family);
    std::string style = "font-family:'" + family + "','" + font.family +
                        "',serif;font-size:" + Decimal(font.size) + "px;";
    if (font.bold) style += "font-weight:bold;";
    if (font.italic) style += "font-style:italic;";
    if (font.underline) style += "text-decoration:underline;";
    return style;
}

// Example of a rotated box: x 10, y 20, w 30, h 100 gives left 10, top 120, width 100, height 30,
// and after turning it covers x 10 to 40, y 20 to 120 again.
std::string Position(const PreparedObject& object) {
    if (object.Has(kRotated)) {
        // Laid out upright with width and height swapped, then turned a
        // quarter to the left about the box's bottom left corner.
        return "left:" + Decimal(object.x) + "px;top:" + Decimal(object.y + object.h) +
               "px;width:" + Decimal(object.h) + "px;height:" + Decimal(object.w) +
               "px;transform-origin:0 0;transform:rotate(-90deg);";
    }
    return "left:" + Decimal(object.x) + "px;top:" + Decimal(object.y) +
           "px;width:" + Decimal(object.w) + "px;height:" + Decimal(object.h) + "px;";
}

void AddText(const PreparedDocument& document, const PreparedPage& page,
             const PreparedObject& object, std::string& html) {
    const std::string_view text = page.Text(object);
    // An empty text adds no element at all.
    if (text.empty()) return;
    // The flex alignments place the span inside the box; text-align also aligns the lines of a
    // wrapped text.
    const char* justify = object.halign == HAlign::kRight    ? "flex-end"
                          : object.halign == HAlign::kCenter ? "center"
                                                             : "flex-start";
    const char* align = object.valign == VAlign::kBottom   ? "flex-end"
                        : object.valign == VAlign::kCenter ? "center"
                                                           : "flex-start";
    const char* text_align = object.halign == HAlign::kRight    ? "right"
                             : object.halign == HAlign::kCenter ? "center"
                                                                : "left";
    // Padding runs top, right, bottom, left, with the indent added on the left only; pre keeps
    // spaces and line breaks as laid out.
    html += "<div class=\"t\" style=\"" + Position(object) +
            FontStyle(document.fonts[object.font]) + "color:" + HexColour(object.colour) +
            ";justify-content:" + justify + ";align-items:" + align + ";text-align:" + text_align +
            ";padding:" + Decimal(object.padding_y) + "px " + Decimal(object.padding_x) + "px " +
            Decimal(object.padding_y) + "px " + Decimal(object.padding_x + object.indent) +
            "px;white-space:" + (object.Has(kWrap) ? "pre-wrap" : "pre") +
            ";overflow:" + (object.Has(kClip) ? "hidden" : "visible") + ";\">";
    // A positive cell width puts each char of the text in its own span of that width, centred by
    // the .c rule, as for letter boxes.
    if (object.cell > 0) {
        html += "<span>";
        for (const char c : text) {
            html += "<span class=\"c\" style=\"width:" + Decimal(object.cell) + "px\">" +
                    XmlEscaped({&c, 1}) + "</span>";
        }
        html += "</span></div>\n";
        return;
    }
    html += "<span>" + XmlEscaped(text) + "</span></div>\n";
}

// The drawn objects of a sheet as SVG; texts and pictures are placed apart.
class SvgShapes : public SheetShapes {
  public:
    // Appends straight to the caller's string, which must outlive it.
    explicit SvgShapes(std::string& svg) : svg_(svg) {}

    // Texts and pictures are written outside the SVG by DocumentHtml, so these do nothing.
    void Text(const PreparedObject&) override {}
    void Picture(const PreparedObject&) override {}

    // A colour whose top byte is zero counts as none: no fill, and no stroke either, as with a pen
    // of zero or less.
    void Rect(const SheetRect& box, Colour stroke, double pen, Colour fill) override {
        svg_ += "<rect x=\"" + Decimal(box.x) + "\" y=\"" + Decimal(box.y) + "\" width=\"" +
                Decimal(box.w) + "\" height=\"" + Decimal(box.h) + "\" fill=\"" +
                ((fill >> 24) != 0 ? HexColour(fill) : "none") + "\" " +
                (pen > 0 && (stroke >> 24) != 0 ? Stroke(stroke, pen) : "stroke=\"none\"") + "/>\n";
    }

    void Line(const SheetPoint& from, const SheetPoint& to, Colour colour, double pen) override {
        svg_ += "<line x1=\"" + Decimal(from.x) + "\" y1=\"" + Decimal(from.y) + "\" x2=\"" +
                Decimal(to.x) + "\" y2=\"" + Decimal(to.y) + "\" " + Stroke(colour, pen) + "/>\n";
    }

    // The tick's points become one polyline drawn with its own pen width and rounded ends; the box
    // is not needed.
    void Tick(const orvane::Tick& tick, const SheetRect&, Colour colour) override {
        std::string points;
        for (const SheetPoint& point : tick.points) {
            points += (points.empty() ? "" : " ") + Decimal(point.x) + "," + Decimal(point.y);
        }
        svg_ += "<polyline points=\"" + points + "\" fill=\"none\" " + Stroke(colour, tick.pen) +
                " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }

  private:
    static std::string Stroke(Colour colour, double pen) {
        return "stroke=\"" + HexColour(colour) + "\" stroke-width=\"" + Decimal(pen) + "\"";
    }

    std::string& svg_;
};

}  // namespace

std::string DocumentHtml(const PreparedDocument& document) {
    std::string html =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
        XmlEscaped(document.name) +
        "</title>\n<style>\n"
        "body{background:#808080;margin:0;padding:16px 0}\n"
        ".p{position:relative;background:#fff;margin:0 auto 16px auto;overflow:hidden;"
        "page-break-after:always;break-after:page}\n"
        ".p>svg,.p>img,.t{position:absolute}\n"
        ".t{display:flex;box-sizing:border-box;line-height:1.15}\n"
        ".c{display:inline-block;text-align:center}\n"
        "@media print{body{background:none;padding:0}.p{margin:0}}\n"
        "</style>\n</head>\n<body>\n";
    std::vector<std::string> pictures;
    // Each picture is encoded once here and then found by index, so one used on many sheets is not
    // encoded again.
    for (const Picture& picture : document.pictures) {
        pictures.push_back("data:" + std::string(PictureMediaType(*picture.bytes)) + ";base64," +
                           Base64(*picture.bytes));
    }
    for (const PreparedPage& page : document.pages) {
        html += "<div class=\"p\" style=\"width:" + Decimal(page.width) +
                "px;height:" + Decimal(page.height) + "px\">\n";
        // Pictures come first and texts last, so in document order the shapes paint above pictures
        // and texts above both.
        for (const PreparedObject& object : page.objects) {
            if (object.kind != PreparedKind::kPicture) continue;
            html += "<img alt=\"\" src=\"" + pictures.at(object.picture) + "\" style=\"" +
                    Position(object) + "\">\n";
        }
        html += "<svg width=\"" + Decimal(page.width) + "\" height=\"" + Decimal(page.height) +
                "\" viewBox=\"0 0 " + Decimal(page.width) + " " + Decimal(page.height) + "\">\n";
        // SvgShapes appends to html while DrawSheet runs, so the shapes land inside this svg
        // element.
        SvgShapes shapes(html);
        DrawSheet(page, shapes);
        html += "</svg>\n";
        for (const PreparedObject& object : page.objects) {
            if (object.kind == PreparedKind::kText) AddText(document, page, object, html);
        }
        html += "</div>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace orvane
