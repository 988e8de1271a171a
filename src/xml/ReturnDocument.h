#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/ElementError.h"

namespace orvane {

// A node of a return's XML tree (element, comment, processing instruction, ...).
// An empty node stands for "none".
using XmlNode = pugi::xml_node;

// The parsed tree of one return XML file. Declarations, comments and processing
// instructions stay nodes of their own (the top-level ones are counted when a
// return is recognised); whitespace-only text is dropped; qualified names keep
// their prefixes.
class ReturnDocument {
  public:
    // The largest return file read, in bytes (64 MB); real returns are well
    // under 1 MB, and a larger file would take gigabytes to print.
    static constexpr std::size_t kLargestReturn = std::size_t{64} * 1024 * 1024;

    // Parses the file; throws Error naming the problem and its line when the
    // file cannot be read or is not well-formed XML, and "Cannot open file
    // <path>" with the reason for a missing file, a directory or a file larger
    // than kLargestReturn.
    static std::shared_ptr<ReturnDocument> Load(const std::filesystem::path& path);

    // Parses XML held in memory; `source_name` names it in error messages.
    static std::shared_ptr<ReturnDocument> Parse(std::string_view xml,
                                                 std::string_view source_name = "XML text");

    // The document node, whose children are the top-level nodes.
    XmlNode Document() const { return doc_; }

    std::size_t TopLevelNodeCount() const;

    // Removes the first top-level node from the in-memory tree (never the file).
    void RemoveFirstTopLevelNode();

    // Where an element stands: its names from below the form element, joined
    // by "/", and its line in the file ("ITRForm:PartB-TI/ITRForm:CapGain,
    // line 62"). The line is left out when the file gives no way to count it.
    std::string Place(XmlNode element) const;

    // The line of the file that holds `offset` of the parsed text, from 1.
    int LineAt(std::ptrdiff_t offset) const;

    // Runs `work`; an ElementError raised by it is raised again as an Error
    // whose second line is the element's place.
    template <typename Work>
    decltype(auto) NamingPlaces(Work&& work) const;

  private:
    pugi::xml_document doc_;
    // Offsets of the line feeds of the parsed text; empty when pugixml had to
    // convert the text (UTF-16 or UTF-32), whose offsets then do not match.
    std::vector<std::uint32_t> line_feeds_;
    bool lines_known_ = false;
};

template <typename Work>
decltype(auto) ReturnDocument::NamingPlaces(Work&& work) const {
    try {
        return std::forward<Work>(work)();
    } catch (const ElementError& error) {
        throw Error(std::string(error.what()) + "\n" + Place(error.Element()));
    }
}

}  // namespace orvane
