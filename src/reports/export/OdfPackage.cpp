/*
 * Builds OpenDocument packages and the XML pieces that the text and spreadsheet writers share.
 * WriteOdfPackage takes the finished parts as OdfEntry values and zips them with minizip, stamping
 * every entry with one local time and adding the manifest last. The other functions produce the
 * start tag of a document part, meta.xml, escaped paragraph text, font-face declarations, text
 * properties and lengths in inches. Callers assemble content.xml and styles.xml from these pieces
 * before handing them to WriteOdfPackage.
 */
#include "reports/export/OdfPackage.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>

#include "FileErrors.h"
#include "reports/export/MarkupText.h"

namespace orvane {
namespace {

// minizip's date counts months from 0, like std::tm, but it wants the full year, hence the 1900
// added to tm_year.
zip_fileinfo Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    zip_fileinfo info{};
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return info;
}

void AddEntry(zipFile zip, const zip_fileinfo& info, const std::string& path,
              std::string_view bytes, bool compressed, const std::filesystem::path& out) {
    // Method 0 stores the bytes unchanged; the uncompressed "mimetype" entry depends on this.
    const int method = compressed ? Z_DEFLATED : 0;
    const int level = compressed ? Z_DEFAULT_COMPRESSION : 0;
    // Opening, writing and closing the entry must all succeed. The first failure skips the
    // remaining steps and throws with the output path and the current errno.
    if (zipOpenNewFileInZip64(zip, path.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                              level, 0) != ZIP_OK ||
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK) {
        throw UnableToWrite(out, errno);
    }
}

// The root entry "/" carries the package's media type, and then each entry gets a line of its own.
// The mimetype and the manifest itself are not listed.
std::string Manifest(std::string_view mimetype, const std::vector<OdfEntry>& entries) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest "
        "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
        "manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"" +
        std::string(mimetype) + "\"/>\n";
    for (const OdfEntry& entry : entries) {
        // The path goes through XmlEscaped, so it is read as Windows-1252 and converted to UTF-8
        // before escaping.
        xml += " <manifest:file-entry manifest:full-path=\"" + XmlEscaped(entry.path) +
               "\" manifest:media-type=\"" + entry.media_type + "\"/>\n";
    }
    return xml + "</manifest:manifest>\n";
}

}  // namespace

void WriteOdfPackage(const std::filesystem::path& out, std::string_view mimetype,
                     const std::vector<OdfEntry>& entries) {
    // errno is cleared so that a failure which sets no errno is not reported with a value left
    // over from an earlier call.
    errno = 0;
    zipFile zip = zipOpen64(out.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) throw UnableToWrite(out, errno);
    const zip_fileinfo info = Now();
    try {
        // The mimetype is written first and stored uncompressed. The manifest goes last because it
        // lists the entries written before it.
        AddEntry(zip, info, "mimetype", mimetype, false, out);
        for (const OdfEntry& entry : entries)
            AddEntry(zip, info, entry.path, entry.bytes, true, out);
        AddEntry(zip, info, "META-INF/manifest.xml", Manifest(mimetype, entries), true, out);
    } catch (...) {
        zipClose(zip, nullptr);
        throw;
    }
    // Closing writes the zip's directory, so a failed close also counts as a failed write.
    if (zipClose(zip, nullptr) != ZIP_OK) throw UnableToWrite(out, errno);
}

std::string OdfDocumentStart(std::string_view root) {
    // The start tag declares version 1.2, matching the version the manifest declares.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + std::string(root) +
           " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
           " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
           " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
           " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
           " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
           " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
           " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
           " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
           " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
           " xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\""
           " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
           " office:version=\"1.2\">\n";
}

OdfEntry OdfMeta(const DocumentProperties& properties) {
    std::string xml = OdfDocumentStart("office:document-meta") + "<office:meta>\n";
    // The author is written both as the generator and as the initial creator. Only the title is
    // read as Windows-1252; the subject and author are read as UTF-8.
    xml += "<meta:generator>" + Utf8XmlEscaped(properties.author) + "</meta:generator>\n";
    xml += "<dc:title>" + XmlEscaped(properties.title) + "</dc:title>\n";
    xml += "<dc:subject>" + Utf8XmlEscaped(properties.subject) + "</dc:subject>\n";
    xml +=
        "<meta:initial-creator>" + Utf8XmlEscaped(properties.author) + "</meta:initial-creator>\n";
    xml += "</office:meta>\n</office:document-meta>\n";
    return {"meta.xml", "text/xml", std::move(xml)};
}

std::string OdfParagraphText(std::string_view utf8) {
    std::string text;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Each turn of the loop takes a run of blanks, then the word up to the next blank.
        const std::size_t blanks = utf8.find_first_not_of(' ', i);
        const std::size_t run = (blanks == std::string_view::npos ? utf8.size() : blanks) - i;
        // One blank between words stays a blank; others are counted.
        if (run == 1 && i > 0 && i + 1 < utf8.size()) {
            text += ' ';
        } else if (run > 0) {
            // For "a  b", the run of two becomes <text:s text:c="2"/>. A single blank at the very
            // start or end of the text is also counted, as a run of one.
            text += "<text:s text:c=\"" + std::to_string(run) + "\"/>";
        }
        i += run;
        // A find that fails (npos) is clamped to the end, so the last word runs to the end of the
        // text.
        const std::size_t end = std::min(utf8.find(' ', i), utf8.size());
        text += Utf8XmlEscaped(utf8.substr(i, end - i));
        i = end;
    }
    return text;
}

std::string OdfFontFaces(const std::vector<FontSpec>& fonts) {
    std::string xml = "<office:font-face-decls>\n";
    std::vector<std::string> declared;
    for (const FontSpec& font : fonts) {
        // Each family is declared once, in the order it is first met, using a linear search over
        // the families already declared.
        if (std::find(declared.begin(), declared.end(), font.family) != declared.end()) continue;
        declared.push_back(font.family);
        const FaceKind kind = FaceKindOf(font.family);
        // Inside svg:font-family the name is quoted with &apos;. The generic family and pitch come
        // from FaceKindOf: monospace gives "modern" and fixed, sans gives "swiss", and anything
        // else gives "roman".
        xml += " <style:font-face style:name=\"" + Utf8XmlEscaped(font.family) +
               "\" svg:font-family=\"&apos;" + Utf8XmlEscaped(font.family) +
               "&apos;\" style:font-family-generic=\"" +
               (kind == FaceKind::kMonospace ? "modern"
                : kind == FaceKind::kSans    ? "swiss"
                                             : "roman") +
               "\" style:font-pitch=\"" + (kind == FaceKind::kMonospace ? "fixed" : "variable") +
               "\"/>\n";
    }
    return xml + "</office:font-face-decls>\n";
}

std::string OdfTextProperties(const FontSpec& font, Colour colour) {
    std::string xml = "<style:text-properties style:font-name=\"" + Utf8XmlEscaped(font.family) +
                      "\" fo:font-size=\"" + Decimal(font.size * 0.75) + "pt\"";
    if (font.bold) xml += " fo:font-weight=\"bold\"";
    if (font.italic) xml += " fo:font-style=\"italic\"";
    if (font.underline) {
        xml +=
            " style:text-underline-style=\"solid\" style:text-underline-width=\"auto\""
            " style:text-underline-color=\"font-color\"";
    }
    // A colour whose low 24 bits are all zero writes no fo:color, which leaves the reader's
    // default colour.
    if ((colour & 0xFFFFFFu) != 0) xml += " fo:color=\"" + HexColour(colour) + "\"";
    return xml + "/>";
}

std::string OdfLength(double units) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, units / 96.0, std::chars_format::fixed, 4).ptr;
    return std::string(text, end) + "in";
}

}  // namespace orvane
