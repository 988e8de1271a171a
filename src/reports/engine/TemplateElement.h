#pragma once

#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Turns offsets of a file into line numbers.
class LineIndex {
  public:
    explicit LineIndex(std::string_view text);
    int LineOf(std::ptrdiff_t offset) const;

  private:
    std::vector<std::size_t> newlines_;
};

// The file an element was read from: a template, or a fragment included with
// its own parameters. Messages name the file and line, and the chain of
// includes that led there.
struct TemplateSource {
    std::string file;
    std::shared_ptr<const LineIndex> lines;
    std::map<std::string, std::string, std::less<>> parameters;  // ${name} -> value
    const TemplateSource* included_from = nullptr;
    int included_at = 0;  // line of the <include> in `included_from`

    // "file, line n" with " (included from file, line m)" for each include.
    std::string Place(int line) const;
};

// Throws Error "<file>, line <n>: <message>".
[[noreturn]] void FailAt(const TemplateSource& source, int line, const std::string& message);

// One element of a template or fragment file. Every attribute must be read by
// its handler; one left unread is a mistake in the template and is reported by
// Done(). Attribute values and texts have the source's ${parameters} replaced.
class Element {
  public:
    Element(pugi::xml_node node, const TemplateSource& source);

    std::string_view Tag() const { return node_.name(); }
    int Line() const { return line_; }
    pugi::xml_node Node() const { return node_; }
    const TemplateSource& Source() const { return *source_; }

    // The attribute's value, or none; the attribute counts as read.
    std::optional<std::string> Get(std::string_view name);
    std::string Require(std::string_view name);
    double Number(std::string_view name, double fallback);
    double RequireNumber(std::string_view name);
    std::optional<double> OptionalNumber(std::string_view name);
    bool Flag(std::string_view name, bool fallback);
    // The blank-separated words of the attribute; none when it is absent.
    std::vector<std::string> List(std::string_view name);

    // The element's own text (character data), parameters replaced; an
    // element child is an error.
    std::string Content();

    // Fails when the element holds elements or text: objects hold nothing.
    void RequireEmpty() const;

    // The attributes, in order, that no handler asked for yet.
    std::vector<std::string_view> UnreadAttributes() const;

    // Reports the first attribute that no handler asked for.
    void Done() const;

    [[noreturn]] void Fail(const std::string& message) const;

    // Replaces ${name} by the source's parameter of that name.
    std::string Substitute(std::string_view text) const;

  private:
    double ToNumber(std::string_view name, std::string_view text) const;

    pugi::xml_node node_;
    const TemplateSource* source_;
    int line_;
    std::vector<std::string> read_;
};

// Text helpers shared by the template readers.
std::string_view TrimWhitespace(std::string_view text);
std::vector<std::string_view> Words(std::string_view text);

// The content of a text element: line breaks stay, the indentation after each
// line break and the blanks around the whole text go.
std::string NormaliseContent(std::string_view raw);

}  // namespace orvane
