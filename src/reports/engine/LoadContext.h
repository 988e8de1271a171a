#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/ResourceStore.h"
#include "reports/engine/TemplateElement.h"
#include "reports/engine/TemplateModel.h"

namespace orvane {

// The font and colour a text inherits from its page, band or helper.
struct Style {
    FontSpec font;
    Colour colour = kBlack;
};

// Font attributes that an element sets, each optional, to be laid over a
// style inherited from elsewhere (a grid's column, then its row, then a cell).
struct StyleOverride {
    std::optional<std::string> family;
    std::optional<double> size;
    std::optional<bool> bold, italic, underline;
    std::optional<Colour> colour;

    Style Over(Style style) const;
};

// A rectangle in units, relative to the band or helper that holds it.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};

// What one construct of a band expands to: plain objects placed from the
// construct's own top (y = 0 at its top edge, x as in the band), and the
// height it takes when it flows.
struct Placed {
    std::vector<TemplateObject> objects;
    double height = 0;

    void Add(TemplateObject object) { objects.push_back(std::move(object)); }
    void Append(Placed other, double dy);
};

// What the readers of every construct share while a template loads: the
// template's tables of fonts, datasets and pictures, value parsing, and the
// fragments that <include> brings in.
class LoadContext {
  public:
    LoadContext(Template& report, const ResourceStore& resources);

    const ResourceStore& Resources() const { return resources_; }
    Template& Report() { return report_; }

    int FontIndex(const FontSpec& font);
    int DatasetIndex(std::string_view name, const Element& e) const;
    int PictureIndex(std::string_view source, const Element& e);

    // Literal text (UTF-8 in the file, Windows-1252 on the page).
    static TextParts Literal(std::string_view utf8);
    // A field of a dataset; `as_year`: its span of years printed as the forms
    // print an assessment year.
    TextParts Field(std::string_view dataset, std::string_view field, const Element& e,
                    bool as_year = false) const;

    // An attribute value: one field reference [dsName."field"] (or
    // [dsName."field":year]), or literal text; with a `dataset`, a bare name
    // (letters, digits, _, with or without ":year") is a field of it.
    TextParts Value(std::string_view utf8, const Element& e, std::string_view dataset = {}) const;

    // A text prints literally unless it is exactly one field reference, or
    // unless it enables bracketed references (expressions).
    TextParts Text(const std::string& utf8, bool expressions, const Element& e) const;

    // Font and colour attributes over an inherited style.
    Style ReadStyle(Element& e, const Style& inherited);
    StyleOverride ReadStyleOverride(Element& e) const;
    Colour ReadColour(Element& e, std::string_view attribute, Colour fallback) const;
    HAlign ReadHAlign(Element& e, std::string_view attribute, HAlign fallback) const;
    VAlign ReadVAlign(Element& e, std::string_view attribute, VAlign fallback) const;

    // Plain objects that the helpers build.
    TemplateObject TextObject(int line, const Style& style, Rect box, TextParts text);
    static TemplateObject BoxObject(int line, Rect box, double pen, Colour fill = kNoColour);

    // Reads any construct of a band (a text, a grid, letter boxes, ...) with
    // `width` units from its left edge to the right edge of what holds it;
    // set by the template loader, used by helpers that hold constructs.
    std::function<Placed(Element&, const Style&, double width)> read_content;

    // Says why a field may not be read, or nothing; none checks nothing.
    std::function<std::optional<std::string>(std::string_view, std::string_view)> field_check;

    // Calls `read` for each element child, in order, and then checks that it
    // read every attribute; an <include> stands for the children of its
    // fragment, read with the fragment's parameters. Blank text between the
    // elements is allowed, other text is not.
    void ForEachChild(const Element& parent, const std::function<void(Element&)>& read);

    // Reads the children of `parent` as flowing content `width` units wide:
    // a construct without y starts where the one before ended, one with y
    // stands where it says. The height is what the content reaches down to.
    Placed FlowChildren(const Element& parent, const Style& style, double width);

  private:
    const TemplateSource& Include(Element& include, pugi::xml_node& root);
    void ForEachChildOf(pugi::xml_node node, const TemplateSource& source,
                        std::string_view container, const std::function<void(Element&)>& read);

    struct Fragment {
        std::string file;
        pugi::xml_document document;
        std::shared_ptr<const LineIndex> lines;
    };
    const Fragment& LoadFragment(const std::string& file, const Element& include);

    Template& report_;
    const ResourceStore& resources_;
    std::vector<std::unique_ptr<Fragment>> fragments_;
    std::vector<std::unique_ptr<TemplateSource>> sources_;
};

}  // namespace orvane
