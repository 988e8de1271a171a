/*
 * Wraps pugixml nodes of a template file as Elements that track which attributes a handler has
 * read, replace ${name} parameters from their TemplateSource, and report errors as "file, line n"
 * with the include chain. A LineIndex built once per file turns a node's byte offset into that
 * line. Typed readers (Require, Number, Flag, List) all go through Get, so every read attribute is
 * recorded for Done and UnreadAttributes. Shared text helpers split words on blanks and normalise
 * the indentation of text content.
 */
#include "reports/engine/TemplateElement.h"

#include <algorithm>
#include <charconv>

#include "Error.h"

namespace orvane {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// Stores the offset of each '\n' in ascending order, which lets LineOf use a binary search.
LineIndex::LineIndex(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') newlines_.push_back(i);
    }
}

int LineIndex::LineOf(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto before =
        std::lower_bound(newlines_.begin(), newlines_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(before - newlines_.begin()) + 1;
}

std::string TemplateSource::Place(int line) const {
    std::string place = file + ", line " + std::to_string(line);
    for (const TemplateSource* at = this; at->included_from != nullptr; at = at->included_from) {
        place += " (included from " + at->included_from->file + ", line " +
                 std::to_string(at->included_at) + ")";
    }
    return place;
}

void FailAt(const TemplateSource& source, int line, const std::string& message) {
    throw Error(source.Place(line) + ": " + message);
}

Element::Element(pugi::xml_node node, const TemplateSource& source)
    : node_(node), source_(&source), line_(source.lines->LineOf(node.offset_debug())) {}

std::optional<std::string> Element::Get(std::string_view name) {
    // The name is recorded before the lookup, so asking for an absent attribute also counts it as
    // read.
    read_.emplace_back(name);
    const pugi::xml_attribute attribute = node_.attribute(std::string(name).c_str());
    if (!attribute) return std::nullopt;
    // Only present values are substituted; an absent attribute yields no value rather than an
    // empty string.
    return Substitute(attribute.value());
}

std::string Element::Require(std::string_view name) {
    auto value = Get(name);
    if (!value)
        Fail("<" + std::string(Tag()) + "> needs the attribute '" + std::string(name) + "'");
    return std::move(*value);
}

double Element::Number(std::string_view name, double fallback) {
    return OptionalNumber(name).value_or(fallback);
}

double Element::RequireNumber(std::string_view name) {
    return ToNumber(name, Require(name));
}

std::optional<double> Element::OptionalNumber(std::string_view name) {
    const auto value = Get(name);
    if (!value) return std::nullopt;
    return ToNumber(name, *value);
}

bool Element::Flag(std::string_view name, bool fallback) {
    const auto value = Get(name);
    if (!value) return fallback;
    // Only these exact lower-case spellings are accepted; anything else, such as "True", fails.
    if (*value == "true" || *value == "yes" || *value == "1") return true;
    if (*value == "false" || *value == "no" || *value == "0") return false;
    Fail("'" + *value + "' is not true or false for " + std::string(name));
}

std::vector<std::string> Element::List(std::string_view name) {
    const std::string value = Get(name).value_or("");
    std::vector<std::string> words;
    for (const std::string_view word : Words(value)) words.emplace_back(word);
    return words;
}

// Concatenates all text and CDATA children before substituting, so a ${name} is replaced once over
// the whole text. Child node types other than these and elements are skipped.
std::string Element::Content() {
    std::string content;
    for (const pugi::xml_node child : node_.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            content += child.value();
        } else if (child.type() == pugi::node_element) {
            Fail("<" + std::string(Tag()) + "> holds text only, not <" + child.name() + ">");
        }
    }
    return Substitute(content);
}

void Element::RequireEmpty() const {
    for (const pugi::xml_node child : node_.children()) {
        if (child.type() == pugi::node_element) {
            Fail("<" + std::string(Tag()) + "> cannot hold <" + child.name() + ">");
        }
        // Whitespace-only text such as indentation between tags is allowed; any other text fails.
        if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
            !TrimWhitespace(child.value()).empty()) {
            Fail("<" + std::string(Tag()) + "> holds no text of its own");
        }
    }
}

std::vector<std::string_view> Element::UnreadAttributes() const {
    std::vector<std::string_view> unread;
    for (const pugi::xml_attribute attribute : node_.attributes()) {
        const std::string_view name = attribute.name();
        // An attribute counts as read when any earlier Get asked for exactly that name.
        if (std::find(read_.begin(), read_.end(), name) == read_.end()) unread.push_back(name);
    }
    return unread;
}

void Element::Done() const {
    const auto unread = UnreadAttributes();
    if (!unread.empty()) {
        // Only the first unread attribute, in document order, is named.
        Fail("<" + std::string(Tag()) + "> does not take the attribute '" +
             std::string(unread.front()) + "'");
    }
}

void Element::Fail(const std::string& message) const {
    FailAt(*source_, line_, message);
}

// Scans left to right. Replacement values are not scanned again, because the search resumes after
// the '}' in the input. A '}' without a preceding "${" is kept as it is. For example, with year
// set to 2024, "${year}-01" gives "2024-01". An unknown name fails instead of being left in place.
std::string Element::Substitute(std::string_view text) const {
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find("${", at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) Fail("a '${' without its '}'");
        out.append(text.substr(at, open - at));
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const auto found = source_->parameters.find(name);
        if (found == source_->parameters.end()) {
            Fail("there is no parameter '" + std::string(name) + "' here");
        }
        out += found->second;
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

double Element::ToNumber(std::string_view name, std::string_view text) const {
    double value = 0;
    // from_chars does not skip leading blanks or accept a leading '+', and the check on end
    // rejects trailing text; "12.5" is accepted, while "12mm" and " 12" fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        Fail("'" + std::string(text) + "' is not a number for " + std::string(name));
    }
    return value;
}

std::string_view TrimWhitespace(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits on the same four blank characters as TrimWhitespace; an empty or all-blank text gives no
// words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        text = TrimWhitespace(text);
        if (text.empty()) return words;
        const auto end = std::find_if(text.begin(), text.end(), IsBlank);
        const auto length = static_cast<std::size_t>(end - text.begin());
        words.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
}

// Drops every '\r', trims blanks before each line break and skips blanks after it; blank lines are
// kept. For example, "  a \n   b  " builds "  a\nb  ", which the final trim turns into "a\nb". The
// first line's indentation is only removed by that trim, since line_start starts false.
std::string NormaliseContent(std::string_view raw) {
    std::string text;
    bool line_start = false;
    for (const char c : raw) {
        if (c == '\r') continue;
        if (c == '\n') {
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
            text += '\n';
            line_start = true;
            continue;
        }
        if (line_start && (c == ' ' || c == '\t')) continue;
        line_start = false;
        text += c;
    }
    return std::string(TrimWhitespace(text));
}

}  // namespace orvane
