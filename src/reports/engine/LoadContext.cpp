/*
 * Carries the state shared while a template loads. It interns fonts and pictures into the
 * template's tables and looks up datasets. It turns attribute strings into text parts: literals
 * converted from UTF-8, field references and page counters. It also reads style, colour and
 * alignment attributes and builds plain text and box objects. Children are walked with
 * ForEachChild, which expands each <include> into the children of a cached fragment file with its
 * parameters bound. FlowChildren stacks what read_content returns for each child, so read_content
 * must be set first. Fragments and include sources are held through unique_ptr in fragments_ and
 * sources_, so Elements and included_from pointers that refer to them stay valid.
 */
#include "reports/engine/LoadContext.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Error.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Named colours as opaque ARGB values. ReadColour tries these exact, case-sensitive names before
// #RRGGBB, and "none" gives kNoColour.
constexpr std::array<std::pair<std::string_view, Colour>, 13> kColourNames = {{
    {"black", 0xFF000000},
    {"white", 0xFFFFFFFF},
    {"red", 0xFFFF0000},
    {"green", 0xFF008000},
    {"lime", 0xFF00FF00},
    {"blue", 0xFF0000FF},
    {"navy", 0xFF000080},
    {"maroon", 0xFF800000},
    {"gray", 0xFF808080},
    {"grey", 0xFF808080},
    {"silver", 0xFFC0C0C0},
    {"yellow", 0xFFFFFF00},
    {"none", kNoColour},
}};

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A name is non-empty and made only of ASCII letters, digits and '_'. So "ds.x" or a name with a
// space is not a name.
bool IsName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsNameChar);
}

// A field reference: `dsName."field"` (the inside of the brackets), or
// `dsName."field":year` for a span of years printed as the forms print it.
struct FieldReference {
    // Views into the caller's string, valid only while that string lives.
    std::string_view dataset;
    std::string_view field;
    bool as_year = false;
};

constexpr std::string_view kAsYear = ":year";

// Takes the ":year" off the end of a reference; true when it was there.
bool TakeAsYear(std::string_view& reference) {
    if (!reference.ends_with(kAsYear)) return false;
    reference.remove_suffix(kAsYear.size());
    return true;
}

// Example: tax."Name":year gives as_year true, a dot at 3, the dataset tax and the field Name. The
// first dot splits the reference, so a dataset never holds a dot but a field may.
std::optional<FieldReference> MatchReferenceBody(std::string_view body) {
    const bool as_year = TakeAsYear(body);
    const auto dot = body.find('.');
    if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
    const std::string_view dataset = body.substr(0, dot);
    if (!IsName(dataset)) return std::nullopt;
    const std::string_view quoted = body.substr(dot + 1);
    // At least three characters are needed, so an empty field "" is refused, as is a field with a
    // quote inside it.
    if (quoted.size() < 3 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    const std::string_view field = quoted.substr(1, quoted.size() - 2);
    if (field.find('"') != std::string_view::npos) return std::nullopt;
    return FieldReference{dataset, field, as_year};
}

std::optional<FieldReference> MatchFieldReference(std::string_view text) {
    // The brackets must be the first and last characters, so text around one reference makes the
    // whole thing fail to match.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    return MatchReferenceBody(text.substr(1, text.size() - 2));
}

// The most sources allowed in an include chain before Include refuses to go deeper.
constexpr int kMostNestedIncludes = 16;

}  // namespace

// Only the objects are shifted and moved; other.height is not added, so callers keep the height
// themselves.
void Placed::Append(Placed other, double dy) {
    for (TemplateObject& object : other.objects) {
        object.y += dy;
        objects.push_back(std::move(object));
    }
}

LoadContext::LoadContext(Template& report, const ResourceStore& resources)
    : report_(report), resources_(resources) {}

// Example: children of heights 10 and 20 without y get tops 0 and 10 and a height of 30. A further
// child with y=50 and height 5 stands at 50 and makes the height 55.
Placed LoadContext::FlowChildren(const Element& parent, const Style& style, double width) {
    Placed flowed;
    double flow = 0;
    ForEachChild(parent, [&](Element& child) {
        const auto y = child.OptionalNumber("y");
        Placed placed = read_content(child, style, width);
        const double top = y.value_or(flow);
        // Only flowing children advance the flow; one placed by y does not push the next one down.
        if (!y) flow += placed.height;
        flowed.height = std::max(flowed.height, top + placed.height);
        for (const TemplateObject& object : placed.objects) {
            // An object may reach below its construct's own height, and the total height covers it
            // as well.
            flowed.height = std::max(flowed.height, top + object.y + object.h);
        }
        flowed.Append(std::move(placed), top);
    });
    flowed.height = std::max(flowed.height, flow);
    return flowed;
}

// Linear search for an equal FontSpec; a new one is appended. Each distinct font is then stored
// once and earlier indices never change.
int LoadContext::FontIndex(const FontSpec& font) {
    auto& fonts = report_.fonts;
    const auto found = std::find(fonts.begin(), fonts.end(), font);
    if (found != fonts.end()) return static_cast<int>(found - fonts.begin());
    fonts.push_back(font);
    return static_cast<int>(fonts.size() - 1);
}

// Never adds a dataset; an unknown name fails, relying on Fail not returning before the index is
// computed.
int LoadContext::DatasetIndex(std::string_view name, const Element& e) const {
    const auto& datasets = report_.datasets;
    const auto found = std::find(datasets.begin(), datasets.end(), name);
    if (found == datasets.end()) {
        e.Fail("the dataset " + std::string(name) +
               " is not among the datasets of <report datasets=...>");
    }
    return static_cast<int>(found - datasets.begin());
}

// Pictures are cached by source name, so each resource is looked up, checked and copied once.
int LoadContext::PictureIndex(std::string_view source, const Element& e) {
    auto& pictures = report_.pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].name == source) return static_cast<int>(i);
    }
    const auto bytes = resources_.Find(source);
    if (!bytes) e.Fail("there is no picture " + std::string(source));
    // every sheet prints its pictures as PNG, the PDF file too
    if (!bytes->starts_with("\x89PNG\r\n\x1a\n"))
        e.Fail("the picture " + std::string(source) + " is not a PNG file");
    pictures.push_back({std::string(source), std::make_shared<const std::string>(*bytes)});
    return static_cast<int>(pictures.size() - 1);
}

// Empty text gives no parts at all rather than one empty literal.
TextParts LoadContext::Literal(std::string_view utf8) {
    if (utf8.empty()) return {};
    return {TextPart{TextPart::Kind::kLiteral, Utf8ToAnsi(utf8), -1}};
}

TextParts LoadContext::Field(std::string_view dataset, std::string_view field, const Element& e,
                             bool as_year) const {
    const int index = DatasetIndex(dataset, e);
    // field_check is optional; when set, any reason it returns fails the element.
    if (field_check) {
        if (const auto problem = field_check(dataset, field)) e.Fail(*problem);
    }
    return {TextPart{TextPart::Kind::kField, Utf8ToAnsi(field), index, as_year}};
}

TextParts LoadContext::Value(std::string_view utf8, const Element& e,
                             std::string_view dataset) const {
    // Surrounding whitespace is trimmed. With a dataset, a bare name such as Amount:year becomes
    // the field Amount shown as a year. Anything else goes through Text without expressions, so
    // only a whole [ds."f"] is a reference.
    const std::string_view value = TrimWhitespace(utf8);
    std::string_view name = value;
    const bool as_year = TakeAsYear(name);
    if (!dataset.empty() && IsName(name)) return Field(dataset, name, e, as_year);
    return Text(std::string(value), false, e);
}

// With expressions, "Page [PAGE#] of [TOTALPAGES#]" gives the literal "Page ", a page part, the
// literal " of " and a total-pages part.
TextParts LoadContext::Text(const std::string& utf8, bool expressions, const Element& e) const {
    if (!expressions) {
        if (const auto reference = MatchFieldReference(utf8)) {
            return Field(reference->dataset, reference->field, e, reference->as_year);
        }
        return Literal(utf8);
    }
    TextParts parts;
    std::string_view rest = utf8;
    while (!rest.empty()) {
        const auto open = rest.find('[');
        // When there is no '[' left, open is npos and min takes the rest as one literal. So a
        // stray ']' stays plain text.
        if (open != 0) {
            const auto length = std::min(open, rest.size());
            // The length is above 0 here, so Literal returns exactly one part and front() is
            // valid.
            parts.push_back(Literal(rest.substr(0, length)).front());
            rest.remove_prefix(length);
            continue;
        }
        const auto close = rest.find(']');
        if (close == std::string_view::npos) e.Fail("a '[' without its ']' in '" + utf8 + "'");
        // The body runs to the first ']', so brackets inside a reference make it unreadable.
        const std::string_view body = rest.substr(1, close - 1);
        if (body == "PAGE#") {
            parts.push_back({TextPart::Kind::kPage, "", -1});
        } else if (body == "TOTALPAGES#") {
            parts.push_back({TextPart::Kind::kTotalPages, "", -1});
        } else if (const auto reference = MatchReferenceBody(body)) {
            parts.push_back(
                Field(reference->dataset, reference->field, e, reference->as_year).front());
        } else {
            e.Fail("cannot read [" + std::string(body) +
                   "]: a reference is [dsName.\"field\"], [dsName.\"field\":year], [PAGE#] or "
                   "[TOTALPAGES#]");
        }
        rest.remove_prefix(close + 1);
    }
    return parts;
}

// Each absent attribute keeps the inherited value. The size is checked after merging, so an
// inherited size of 0 fails as well.
Style LoadContext::ReadStyle(Element& e, const Style& inherited) {
    Style style = inherited;
    if (const auto family = e.Get("font")) style.font.family = *family;
    style.font.size = e.Number("size", style.font.size);
    if (style.font.size <= 0) e.Fail("a font size must be greater than 0");
    style.font.bold = e.Flag("bold", style.font.bold);
    style.font.italic = e.Flag("italic", style.font.italic);
    style.font.underline = e.Flag("underline", style.font.underline);
    style.colour = ReadColour(e, "color", style.colour);
    return style;
}

// Only attributes that are present set a field, so an absent one stays unset instead of becoming
// false. The fallbacks given to Flag and ReadColour are not used because the attribute is known to
// exist.
StyleOverride LoadContext::ReadStyleOverride(Element& e) const {
    StyleOverride style;
    style.family = e.Get("font");
    style.size = e.OptionalNumber("size");
    if (style.size && *style.size <= 0) e.Fail("a font size must be greater than 0");
    if (e.Node().attribute("bold")) style.bold = e.Flag("bold", false);
    if (e.Node().attribute("italic")) style.italic = e.Flag("italic", false);
    if (e.Node().attribute("underline")) style.underline = e.Flag("underline", false);
    if (e.Node().attribute("color")) style.colour = ReadColour(e, "color", kBlack);
    return style;
}

// Applied in turn, a later override wins: a cell's bold beats its row's, which beats its column's.
Style StyleOverride::Over(Style style) const {
    if (family) style.font.family = *family;
    if (size) style.font.size = *size;
    if (bold) style.font.bold = *bold;
    if (italic) style.font.italic = *italic;
    if (underline) style.font.underline = *underline;
    if (colour) style.colour = *colour;
    return style;
}

// "#336699" parses as hex to 0x336699 and returns 0xFF336699 with the alpha forced opaque.
// from_chars must consume all six digits, so "#12345g" fails.
Colour LoadContext::ReadColour(Element& e, std::string_view attribute, Colour fallback) const {
    const auto value = e.Get(attribute);
    if (!value) return fallback;
    for (const auto& [name, colour] : kColourNames) {
        if (name == *value) return colour;
    }
    if (value->size() == 7 && value->front() == '#') {
        std::uint32_t rgb = 0;
        const auto [end, error] = std::from_chars(value->data() + 1, value->data() + 7, rgb, 16);
        if (error == std::errc{} && end == value->data() + 7) return 0xFF000000 | rgb;
    }
    e.Fail("'" + *value + "' is not a colour (a name or #RRGGBB)");
}

HAlign LoadContext::ReadHAlign(Element& e, std::string_view attribute, HAlign fallback) const {
    const auto align = e.Get(attribute);
    if (!align) return fallback;
    if (*align == "left") return HAlign::kLeft;
    if (*align == "center") return HAlign::kCenter;
    if (*align == "right") return HAlign::kRight;
    e.Fail(std::string(attribute) + " is left, center or right, not '" + *align + "'");
}

VAlign LoadContext::ReadVAlign(Element& e, std::string_view attribute, VAlign fallback) const {
    const auto align = e.Get(attribute);
    if (!align) return fallback;
    if (*align == "top") return VAlign::kTop;
    if (*align == "center") return VAlign::kCenter;
    if (*align == "bottom") return VAlign::kBottom;
    e.Fail(std::string(attribute) + " is top, center or bottom, not '" + *align + "'");
}

TemplateObject LoadContext::TextObject(int line, const Style& style, Rect box, TextParts text) {
    TemplateObject object;
    object.kind = ObjectKind::kText;
    object.line = line;
    object.x = box.x;
    object.y = box.y;
    object.w = box.w;
    object.h = box.h;
    object.font = FontIndex(style.font);
    object.colour = style.colour;
    object.valign = VAlign::kCenter;
    object.text = std::move(text);
    return object;
}

TemplateObject LoadContext::BoxObject(int line, Rect box, double pen, Colour fill) {
    TemplateObject object;
    object.kind = ObjectKind::kBox;
    object.line = line;
    object.x = box.x;
    object.y = box.y;
    object.w = box.w;
    object.h = box.h;
    object.pen = pen;
    object.fill = fill;
    return object;
}

void LoadContext::ForEachChild(const Element& parent, const std::function<void(Element&)>& read) {
    ForEachChildOf(parent.Node(), parent.Source(), parent.Tag(), read);
}

void LoadContext::ForEachChildOf(pugi::xml_node node, const TemplateSource& source,
                                 std::string_view container,
                                 const std::function<void(Element&)>& read) {
    // The <param> children of a fragment root are declarations that Include reads, so they are
    // skipped here.
    const bool fragment_root = std::string_view(node.name()) == "fragment";
    for (const pugi::xml_node child : node.children()) {
        // Whitespace-only text between elements is allowed; any other text fails at its own line.
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            if (!TrimWhitespace(child.value()).empty()) {
                FailAt(source, source.lines->LineOf(child.offset_debug()),
                       "<" + std::string(container) + "> holds no text of its own");
            }
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        if (fragment_root && std::string_view(child.name()) == "param") continue;
        Element element(child, source);
        // An <include> is neither passed to read nor finished here. Its fragment's children are
        // read with the fragment's source, under the outer container's name for messages.
        if (element.Tag() == "include") {
            pugi::xml_node root;
            const TemplateSource& inner = Include(element, root);
            ForEachChildOf(root, inner, container, read);
            continue;
        }
        read(element);
        // Done runs after read, so every attribute the reader did not take is caught for this
        // element.
        element.Done();
    }
}

const LoadContext::Fragment& LoadContext::LoadFragment(const std::string& file,
                                                       const Element& include) {
    // Cached by file name, so a fragment included many times is parsed once and its document is
    // shared.
    for (const auto& fragment : fragments_) {
        if (fragment->file == file) return *fragment;
    }
    const auto text = resources_.Find(file);
    if (!text) include.Fail("there is no fragment " + file);
    auto fragment = std::make_unique<Fragment>();
    fragment->file = file;
    fragment->lines = std::make_shared<const LineIndex>(*text);
    const pugi::xml_parse_result result = fragment->document.load_buffer(
        text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        // The source points back to the include, so a parse error names where the fragment was
        // included from.
        const TemplateSource source{file, fragment->lines, {}, &include.Source(), include.Line()};
        FailAt(source, fragment->lines->LineOf(result.offset), result.description());
    }
    fragments_.push_back(std::move(fragment));
    return *fragments_.back();
}

const TemplateSource& LoadContext::Include(Element& include, pugi::xml_node& root) {
    const std::string file = include.Require("src");
    int depth = 0;
    // Every source up the included_from chain is checked, so indirect cycles such as A into B into
    // A also fail. depth counts that chain.
    for (const TemplateSource* at = &include.Source(); at != nullptr; at = at->included_from) {
        if (at->file == file) include.Fail("the fragment " + file + " includes itself");
        ++depth;
    }
    if (depth > kMostNestedIncludes) include.Fail("fragments nest too deeply");
    const Fragment& fragment = LoadFragment(file, include);

    // The source is owned by sources_ on the heap, so its address stays fixed for Elements and for
    // nested includes' included_from.
    auto source = std::make_unique<TemplateSource>();
    source->file = file;
    source->lines = fragment.lines;
    source->included_from = &include.Source();
    source->included_at = include.Line();
    root = fragment.document.document_element();
    Element top(root, *source);
    // A fragment file must start with <fragment>, and Done then checks that the root carries no
    // unread attributes.
    if (top.Tag() != "fragment") top.Fail("a fragment file starts with <fragment>");
    top.Done();

    // The parameters it declares: each given by the include or defaulted.
    std::vector<std::string> declared;
    for (const pugi::xml_node child : root.children("param")) {
        Element param(child, *source);
        const std::string name = param.Require("name");
        const auto fallback = param.Get("default");
        param.Done();
        declared.push_back(name);
        const auto given = include.Get(name);
        if (!given && !fallback) include.Fail("the fragment " + file + " needs '" + name + "'");
        // A value given on the include wins over the default; a parameter with neither has already
        // failed.
        source->parameters[name] = given ? *given : *fallback;
    }
    // Any attribute of the include still unread after src and the declared parameters were fetched
    // fails as an unknown parameter.
    for (const std::string_view unread : include.UnreadAttributes()) {
        include.Fail("the fragment " + file + " has no parameter '" + std::string(unread) + "'");
    }
    sources_.push_back(std::move(source));
    return *sources_.back();
}

}  // namespace orvane
