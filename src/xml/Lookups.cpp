/*
 * Reads values out of a pugixml tree by exact element names: FindChild finds one direct child,
 * FindPath and the two GetPathValue forms walk a chain of children, and ElementText turns the
 * element reached into Windows-1252 text. A node missing along any walk gives an empty text or a
 * null node. An element whose content is anything but a single text child throws ElementError.
 */
#include "xml/Lookups.h"

#include <algorithm>
#include <array>

#include "Error.h"
#include "xml/AnsiCodePage.h"
#include "xml/ElementError.h"

namespace orvane {
namespace {

bool HasName(XmlNode node, std::string_view name) {
    // Only elements match, so a name never matches a text, comment or other node.
    return node.type() == pugi::node_element && name == node.name();
}

bool IsText(XmlNode node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Splits a "/"-joined path into its names; empty pieces are dropped.
template <typename Visit>
void ForEachStep(std::string_view path, Visit visit) {
    // "a//b/" visits "a" and "b"; an empty or all-slash path visits nothing.
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (!step.empty()) visit(step);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace

std::string NodeName(XmlNode node) {
    switch (node.type()) {
        case pugi::node_element:
        case pugi::node_pi:
        case pugi::node_doctype:
            return node.name();
        case pugi::node_declaration:
            return "xml";
        case pugi::node_comment:
            return "#comment";
        case pugi::node_pcdata:
            return "#text";
        case pugi::node_cdata:
            return "#cdata-section";
        default:
            return "#document";
    }
}

std::string ElementText(XmlNode element) {
    const XmlNode first = element.first_child();
    if (!first) return {};
    // A comment or processing instruction beside the text also counts as other content and throws.
    if (IsText(first) && !first.next_sibling()) return Utf8ToAnsi(first.value());
    throw ElementError("Element does not contain a single text node", element);
}

std::string FindFormValue(XmlNode node, std::string_view name) {
    for (const XmlNode child : node.children()) {
        for (const XmlNode grandchild : child.children()) {
            // Only the first grandchild of that name in each child is tried; if its text is empty,
            // the search moves on to the next child.
            if (!HasName(grandchild, name)) continue;
            std::string text = ElementText(grandchild);
            if (!text.empty()) return text;
            break;
        }
    }
    return {};
}

std::string GetNodeValue(XmlNode node, std::string_view name) {
    if (!node) return {};
    // A node that itself bears the name is read before its children are searched.
    if (HasName(node, name)) return ElementText(node);
    const XmlNode child = FindChild(node, name);
    return child ? ElementText(child) : std::string{};
}

XmlNode FindChild(XmlNode node, std::string_view name) {
    if (!node) return {};
    for (const XmlNode child : node.children()) {
        if (HasName(child, name)) return child;
    }
    return {};
}

std::string GetPathValue(XmlNode root, std::string_view step1, std::string_view step2,
                         std::string_view step3, std::string_view step4, std::string_view step5,
                         std::string_view name) {
    XmlNode current = root;
    for (const std::string_view step : {step1, step2, step3, step4, step5}) {
        // An empty step ends the walk and later steps are ignored; with no steps at all, the name
        // is looked up at root.
        if (step.empty()) break;
        current = FindChild(current, step);
        if (!current) return {};
    }
    return GetNodeValue(current, name);
}

std::string GetPathValue(XmlNode root, std::string_view path) {
    std::array<std::string_view, 6> names{};
    std::size_t count = 0;
    ForEachStep(path, [&](std::string_view step) {
        // At most six names fit, five steps and the value's name; a seventh throws.
        if (count == names.size()) throw Error("Too many steps in the path " + std::string(path));
        names[count++] = step;
    });
    if (count == 0) return {};
    std::array<std::string_view, 5> steps{};
    // The last name is the value's name and the ones before it become steps, with the rest left
    // empty: "A/B/C" walks A, then B, and reads C, while "PAN" alone reads PAN at root.
    std::copy_n(names.begin(), count - 1, steps.begin());
    return GetPathValue(root, steps[0], steps[1], steps[2], steps[3], steps[4], names[count - 1]);
}

std::vector<XmlNode> ChildrenNamed(XmlNode node, std::string_view name) {
    std::vector<XmlNode> rows;
    for (const XmlNode child : node.children()) {
        if (HasName(child, name)) rows.push_back(child);
    }
    return rows;
}

XmlNode FindValueElement(XmlNode root, std::string_view path) {
    const auto last_slash = path.rfind('/');
    const std::string_view name =
        last_slash == std::string_view::npos ? path : path.substr(last_slash + 1);
    const XmlNode node =
        last_slash == std::string_view::npos ? root : FindPath(root, path.substr(0, last_slash));
    if (!node) return {};
    if (HasName(node, name)) return node;
    return FindChild(node, name);
}

XmlNode FindPath(XmlNode root, std::string_view path) {
    XmlNode current = root;
    // FindChild of a null node is null, so once a step misses, the result stays null.
    ForEachStep(path, [&](std::string_view step) { current = FindChild(current, step); });
    return current;
}

}  // namespace orvane
