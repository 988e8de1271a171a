#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/TemplateModel.h"
#include "reports/export/DocumentProperties.h"

namespace orvane {

// One file of an OpenDocument package.
struct OdfEntry {
    std::string path;        // "content.xml", "Pictures/1.png"
    std::string media_type;  // "text/xml", "image/png"
    std::string bytes;
};

// Writes an OpenDocument package: the zip file whose first entry is the
// uncompressed "mimetype" naming the document's type, then the entries, and
// the manifest that lists them. Throws Error when the file cannot be written.
void WriteOdfPackage(const std::filesystem::path& out, std::string_view mimetype,
                     const std::vector<OdfEntry>& entries);

// The XML declaration and the start tag of a document part ("office:document-
// content") with the namespaces that the office documents use.
std::string OdfDocumentStart(std::string_view root);

// The meta.xml of a document: its title, subject and author.
OdfEntry OdfMeta(const DocumentProperties& properties);

// A UTF-8 text as the content of a paragraph: escaped, its runs of blanks
// kept (a paragraph would fold them into one).
std::string OdfParagraphText(std::string_view utf8);

// The font-face declarations of the fonts a document uses.
std::string OdfFontFaces(const std::vector<FontSpec>& fonts);

// The text properties of a font and colour ("<style:text-properties .../>").
std::string OdfTextProperties(const FontSpec& font, Colour colour);

// A length in units of 1/96 inch as an office document measures it ("0.1250in").
std::string OdfLength(double units);

}  // namespace orvane
