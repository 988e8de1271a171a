/*
 * Loads a return file or in-memory XML into a pugixml tree and turns node offsets into file
 * positions. Load checks the path and size, reads the bytes in chunks and passes them to Parse.
 * Parse rewrites Windows code page or Latin-1 text to UTF-8 through Normalised and parses it.
 * After a UTF-8 parse it also records the offset of each line feed. LineAt and Place read those
 * offsets later, so Place can add a line number only once Parse has filled them.
 */
#include "xml/ReturnDocument.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>

#include "Error.h"
#include "FileErrors.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Beyond the defaults, the declaration, comments, processing instructions and doctype are kept as
// nodes, so TopLevelNodeCount counts them too.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration |
                                   pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

std::string Lowered(std::string_view text) {
    std::string out(text);
    // Casting through unsigned char keeps std::tolower defined for bytes above 0x7F; only ASCII
    // letters change.
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The encoding named by the XML declaration, lower-cased; empty when none.
std::string DeclaredEncoding(std::string_view xml) {
    // Only text starting exactly with "<?xml" is examined, so a byte-order mark or leading blank
    // gives empty; with no "?>" the whole text is searched.
    if (!xml.starts_with("<?xml")) return {};
    const auto end = xml.find("?>");
    const std::string declaration = Lowered(xml.substr(0, end));
    const auto at = declaration.find("encoding");
    if (at == std::string::npos) return {};
    const auto quote = declaration.find_first_of("\"'", at);
    if (quote == std::string::npos) return {};
    const auto close = declaration.find(declaration[quote], quote + 1);
    if (close == std::string::npos) return {};
    // Example: <?xml version="1.0" encoding='ISO-8859-1'?> is lowered, the first quote after
    // "encoding" is ', the next ' closes it, and "iso-8859-1" is returned.
    return declaration.substr(quote + 1, close - quote - 1);
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII bytes pass through; each byte 0x80 to 0xFF becomes two UTF-8 bytes, e.g. 0xE9
        // gives 0xC3 0xA9, so the output can be twice the input.
        if (byte < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// The text handed to pugixml and the encoding it is told. Returns declared in
// the Windows code page or in Latin-1 are turned into UTF-8 here, so that the
// offsets pugixml gives are offsets of this text; UTF-16 and UTF-32 are left
// to pugixml.
std::pair<std::string, pugi::xml_encoding> Normalised(std::string_view xml) {
    const std::string encoding = DeclaredEncoding(xml);
    if (encoding == "windows-1252" || encoding == "cp1252") {
        // The declaration still names the old encoding, but pugixml is told UTF-8 explicitly and
        // so does not convert the text again.
        return {AnsiToUtf8(xml), pugi::encoding_utf8};
    }
    if (encoding == "iso-8859-1" || encoding == "latin1") {
        return {Latin1ToUtf8(xml), pugi::encoding_utf8};
    }
    // Any other declared encoding, or none, is left for pugixml to detect.
    return {std::string(xml), pugi::encoding_auto};
}

std::pair<int, int> LineAndColumn(std::string_view text, std::ptrdiff_t offset) {
    const auto end = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

Error TooLarge(const std::filesystem::path& path) {
    std::error_code error;
    // If the size cannot be read, the size part is left out and the rest of the message stands; a
    // 70 MB file adds " (70.0 MB)".
    const auto size = std::filesystem::file_size(path, error);
    constexpr double kMegabyte = 1024.0 * 1024.0;
    std::ostringstream message;
    message << "Cannot open file " << path.string() << "\nThe file is too large for a return";
    if (!error) message << " (" << std::fixed << std::setprecision(1) << size / kMegabyte << " MB)";
    message << ": returns larger than " << ReturnDocument::kLargestReturn / (1024 * 1024)
            << " MB are refused";
    return Error(message.str());
}

}  // namespace

std::shared_ptr<ReturnDocument> ReturnDocument::Load(const std::filesystem::path& path) {
    std::error_code error;
    // A directory is refused before opening, with 0 as the error number since no system call
    // failed.
    if (std::filesystem::is_directory(path, error)) throw CannotOpen(path, 0);
    // errno is cleared so that the value read after a failed open comes from that open.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CannotOpen(path, errno);
    const auto size = std::filesystem::file_size(path, error);
    // When the size is known, a too-large file is refused before reading and the string is
    // reserved at once; otherwise only the check in the loop applies.
    if (!error && size > kLargestReturn) throw TooLarge(path);
    std::string bytes;
    if (!error) bytes.reserve(size);
    // The size is checked again while reading: a file that grows meanwhile, or
    // one whose size the system does not tell, is refused too.
    std::array<char, 64 * 1024> chunk{};
    // The last read is usually short: read fails, but gcount is above 0, so that chunk is still
    // appended; the loop ends once nothing more was read.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kLargestReturn) throw TooLarge(path);
    }
    // bad() marks a read error; reaching end of file alone leaves it false.
    if (in.bad()) throw Error("Cannot read file " + path.string());
    // Only the file name, without its directory, names the source in parse errors.
    return Parse(bytes, path.filename().string());
}

std::shared_ptr<ReturnDocument> ReturnDocument::Parse(std::string_view xml,
                                                      std::string_view source_name) {
    auto document = std::make_shared<ReturnDocument>();
    const auto [text, encoding] = Normalised(xml);
    const pugi::xml_parse_result result =
        document->doc_.load_buffer(text.data(), text.size(), kParseOptions, encoding);
    if (!result) {
        // The offset is into the normalised text, which is why the position is counted in text
        // rather than in xml.
        const auto [line, column] = LineAndColumn(text, result.offset);
        std::ostringstream message;
        message << source_name << " is not well-formed XML: " << result.description() << " at line "
                << line << ", column " << column;
        throw Error(message.str());
    }
    // After a UTF-16 or UTF-32 parse no line feeds are recorded and lines_known_ stays false, so
    // Place omits the line.
    if (result.encoding == pugi::encoding_utf8) {
        document->lines_known_ = true;
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1)) {
            document->line_feeds_.push_back(static_cast<std::uint32_t>(at));
        }
    }
    return document;
}

std::size_t ReturnDocument::TopLevelNodeCount() const {
    // Counts every child of the document node, including the declaration and comments kept by
    // kParseOptions.
    return static_cast<std::size_t>(std::distance(doc_.begin(), doc_.end()));
}

void ReturnDocument::RemoveFirstTopLevelNode() {
    doc_.remove_child(doc_.first_child());
}

int ReturnDocument::LineAt(std::ptrdiff_t offset) const {
    const auto before = std::ranges::lower_bound(line_feeds_, static_cast<std::uint32_t>(offset));
    return static_cast<int>(before - line_feeds_.begin()) + 1;
}

std::string ReturnDocument::Place(XmlNode element) const {
    std::vector<std::string_view> names;
    // Names are collected from the element upward, stopping before the document node, so
    // names.back() is the root element.
    for (XmlNode node = element; node && node.type() != pugi::node_document; node = node.parent()) {
        names.emplace_back(node.name());
    }
    // Paths of the return are read below the form element (the return
    // element's first child); an element above it is named from the top.
    constexpr std::size_t kAboveSchedules = 2;
    // Example: root/Form/PartB-TI/CapGain gives four names; the top two are dropped, leaving
    // "PartB-TI/CapGain". With two names, "root/Form" is shown whole.
    const std::size_t shown =
        names.size() > kAboveSchedules ? names.size() - kAboveSchedules : names.size();
    std::string place;
    // i-- > 0 walks from index shown-1 down to 0, from the topmost kept name down to the element
    // itself.
    for (std::size_t i = shown; i-- > 0;) {
        place += names[i];
        if (i > 0) place += '/';
    }
    const std::ptrdiff_t offset = element.offset_debug();
    // offset_debug is negative when pugixml has no offset for the node; the line is then left out,
    // as it is for converted encodings.
    if (lines_known_ && offset >= 0) place += ", line " + std::to_string(LineAt(offset));
    return place;
}

}  // namespace orvane
