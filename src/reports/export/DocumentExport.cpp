/*
 * Chooses and runs the writer for each export format. A fixed table gives each format its menu
 * name, its extensions, whether it writes a file per page and whether the toolkit paints it;
 * lookups by format or by extension go through it. ExportDocument lists the output files first,
 * hands painted formats to the settings' PaintedExport and writes the rest here. It returns no
 * files when a writer reports it was stopped. MailDocument builds the same PDF in memory and
 * passes it to SendMail.
 */
#include "reports/export/DocumentExport.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>

#include "Error.h"
#include "FileErrors.h"
#include "reports/engine/TextExport.h"
#include "reports/export/DotMatrixText.h"
#include "reports/export/HtmlExport.h"
#include "reports/export/MailSender.h"
#include "reports/export/OdsWriter.h"
#include "reports/export/OdtWriter.h"
#include "reports/export/RtfWriter.h"
#include "reports/export/XlsxWriter.h"
#include "reports/pdf/FaceMeasurer.h"
#include "reports/pdf/PdfDocumentInfo.h"
#include "reports/pdf/PdfWriter.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Rows are in menu order, not enum order: GIF sits among the images here but near the end of the
// enum. Lookups search by value, so the order matters only to menus and to FormatExtensions.
constexpr std::array<ExportFormatInfo, 15> kFormats = {{
    {ExportFormat::kPdf, "PDF file", ".pdf", "", false, false},
    {ExportFormat::kPng, "PNG images", ".png", "", true, true},
    {ExportFormat::kJpeg, "JPEG images", ".jpg", ".jpeg", true, true},
    {ExportFormat::kBmp, "BMP images", ".bmp", "", true, true},
    {ExportFormat::kTiff, "TIFF images", ".tif", ".tiff", true, true},
    {ExportFormat::kGif, "GIF images", ".gif", "", true, true},
    {ExportFormat::kSvg, "SVG drawings", ".svg", "", true, true},
    {ExportFormat::kHtml, "HTML page", ".html", ".htm", false, false},
    {ExportFormat::kText, "Plain text", ".txt", "", false, false},
    {ExportFormat::kCsv, "CSV file", ".csv", "", false, false},
    {ExportFormat::kXlsx, "XLSX spreadsheet", ".xlsx", "", false, false},
    {ExportFormat::kOds, "OpenDocument spreadsheet", ".ods", "", false, false},
    {ExportFormat::kOdt, "OpenDocument text", ".odt", "", false, false},
    {ExportFormat::kRtf, "RTF document", ".rtf", "", false, false},
    {ExportFormat::kPrn, "Dot-matrix text", ".prn", "", false, false},
}};
// every format has its line
static_assert(kFormats.size() == static_cast<std::size_t>(ExportFormat::kPrn) + 1);

// The cast to unsigned char keeps bytes above 0x7F from reaching tolower as negative values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

[[noreturn]] void ThrowNeedsPainter(const std::filesystem::path& out, ExportFormat format) {
    throw Error("Cannot write " + out.filename().string() + ": " +
                std::string(FormatInfo(format).name) + " need the painting toolkit");
}

// The error_code overload keeps a file that was never written, or cannot be removed, from throwing
// during cleanup after a stopped export.
void RemoveAll(const std::vector<std::filesystem::path>& files) {
    std::error_code error;
    for (const auto& file : files) std::filesystem::remove(file, error);
}

// Truncates any existing file and writes the bytes unchanged. The stream state is checked once
// after the write, so a failed open and a short write both end in UnableToWrite.
void WriteText(const std::filesystem::path& out, const std::string& text) {
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) throw UnableToWrite(out, 0);
}

// The PDF file of a document named `title`, with the publisher's properties;
// none when stopped.
std::optional<std::string> PdfOf(const PreparedDocument& document, const std::string& title,
                                 const ExportProgress& progress, const ExportSettings& settings) {
    const FaceMeasurer own_faces;
    const FaceMeasurer& faces = settings.fonts != nullptr ? *settings.fonts : own_faces;
    return PdfFileOf(document,
                     PdfDocumentInfo{title, std::string(kPdfAuthor), std::string(kPdfSubject),
                                     std::string(kPdfCreator), std::time(nullptr)},
                     faces, progress);
}

bool WritePdf(const PreparedDocument& document, const std::filesystem::path& out,
              const ExportProgress& progress, const ExportSettings& settings) {
    const std::optional<std::string> file =
        PdfOf(document, ExportTitle(document, out), progress, settings);
    // A stopped PDF returns before WriteText, so `out` is left as it was rather than half written.
    if (!file) return false;
    WriteText(out, *file);
    return true;
}

DocumentProperties PropertiesOf(const PreparedDocument& document,
                                const std::filesystem::path& out) {
    return {ExportTitle(document, out), std::string(kPdfAuthor), std::string(kPdfSubject)};
}

}  // namespace

// Example: an unnamed document exported to "reports/Form 16.pdf" takes "Form 16" as its title.
std::string ExportTitle(const PreparedDocument& document, const std::filesystem::path& out) {
    // the title is Windows-1252, as the document's texts; a file name is UTF-8
    return document.name.empty() ? Utf8ToAnsi(out.stem().string()) : document.name;
}

std::span<const ExportFormatInfo> ExportFormats() {
    return kFormats;
}

// The format must have a row in kFormats, because the match is dereferenced as found.
const ExportFormatInfo& FormatInfo(ExportFormat format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [&](const ExportFormatInfo& info) { return info.format == format; });
}

bool UsesToolkit(ExportFormat format) {
    return FormatInfo(format).toolkit;
}

// Example: "itr.PNG" with no painter throws the toolkit message, "itr.doc" throws the list of
// extensions, and "itr.pdf" gives kPdf.
ExportFormat WritableFormat(const std::filesystem::path& out, const PaintedExport* painted) {
    const std::optional<ExportFormat> format = FormatOfPath(out);
    if (!format) {
        throw Error("Cannot write " + out.filename().string() + ": name it " + FormatExtensions());
    }
    if (UsesToolkit(*format) && painted == nullptr) ThrowNeedsPainter(out, *format);
    return *format;
}

std::string FormatExtensions() {
    std::string list;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        // ", " goes before each item after the first and " or " only before the last. Alternative
        // extensions such as ".jpeg" are left out of the list.
        if (i > 0) list += i + 1 == kFormats.size() ? " or " : ", ";
        list += kFormats[i].extension;
    }
    return list;
}

std::optional<ExportFormat> FormatOfPath(const std::filesystem::path& path) {
    const std::string extension = Lower(path.extension().string());
    // Without this check, a name with no extension would match the empty other_extensions of the
    // PDF row and be taken as a PDF.
    if (extension.empty()) return std::nullopt;
    for (const ExportFormatInfo& info : kFormats) {
        if (extension == info.extension || extension == info.other_extensions) return info.format;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> ExportFiles(const PreparedDocument& document,
                                               ExportFormat format,
                                               const std::filesystem::path& out) {
    // Example: "out/itr.png" for a three-page document gives out/itr-1.png, out/itr-2.png and
    // out/itr-3.png beside it. A document with no pages gives an empty list.
    if (!FormatInfo(format).file_per_page) return {out};
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < document.pages.size(); ++i) {
        std::filesystem::path file = out;
        file.replace_filename(out.stem().string() + "-" + std::to_string(i + 1) +
                              out.extension().string());
        files.push_back(std::move(file));
    }
    return files;
}

std::vector<std::filesystem::path> ExportDocument(const PreparedDocument& document,
                                                  const std::filesystem::path& out,
                                                  ExportFormat format,
                                                  const ExportProgress& progress,
                                                  const ExportSettings& settings) {
    // The list is worked out before writing, so a stopped painted export knows which files to
    // remove and a finished one can return them.
    const std::vector<std::filesystem::path> files = ExportFiles(document, format, out);
    if (UsesToolkit(format)) {
        // Checked again here because callers may pass a format directly instead of going through
        // WritableFormat.
        if (settings.painted == nullptr) ThrowNeedsPainter(out, format);
        if (settings.painted->Write(document, files, format, progress, settings)) return files;
        RemoveAll(files);
        return {};
    }
    // Stays true for the HTML, text, CSV and dot-matrix writers, which take no progress. The
    // others report whether they ran to the end.
    bool finished = true;
    switch (format) {
        case ExportFormat::kPdf:
            finished = WritePdf(document, out, progress, settings);
            break;
        case ExportFormat::kHtml:
            WriteText(out, DocumentHtml(document));
            break;
        case ExportFormat::kText:
            WriteText(out, DocumentText(document));
            break;
        case ExportFormat::kCsv:
            WriteText(out, DocumentCsv(document));
            break;
        case ExportFormat::kXlsx:
            finished = WriteXlsx(document, out, PropertiesOf(document, out), progress);
            break;
        case ExportFormat::kOds:
            finished = WriteOds(document, out, PropertiesOf(document, out), progress);
            break;
        case ExportFormat::kOdt:
            finished = WriteOdt(document, out, PropertiesOf(document, out), progress);
            break;
        case ExportFormat::kRtf: {
            const std::optional<std::string> rtf =
                RtfOf(document, PropertiesOf(document, out), progress);
            if (rtf) WriteText(out, *rtf);
            finished = rtf.has_value();
            break;
        }
        case ExportFormat::kPrn:
            WriteText(out, DotMatrixTextOf(document));
            break;
        case ExportFormat::kPng:
        case ExportFormat::kJpeg:
        case ExportFormat::kBmp:
        case ExportFormat::kTiff:
        case ExportFormat::kGif:
        case ExportFormat::kSvg:
            break;  // painted above
    }
    if (!finished) return {};
    return files;
}

std::vector<std::filesystem::path> ExportDocument(const PreparedDocument& document,
                                                  const std::filesystem::path& out,
                                                  const ExportSettings& settings) {
    // The format comes from the extension first, so a bad name throws before anything is written.
    return ExportDocument(document, out, WritableFormat(out, settings.painted), {}, settings);
}

// `settings` is taken by value so that an empty subject can be filled in without touching the
// caller's copy.
bool MailDocument(const PreparedDocument& document, MailSettings settings,
                  const std::string& attachment, const std::function<bool()>& keep_going,
                  const ExportSettings& settings_of_export) {
    // The attachment name serves as the output path, so an unnamed document takes the attachment's
    // stem as its title.
    const std::string title = ExportTitle(document, attachment);
    const std::optional<std::string> pdf = PdfOf(document, title, {}, settings_of_export);
    if (!pdf) return false;
    // The title is Windows-1252, like the document's texts, so it is converted to UTF-8 before
    // becoming the subject.
    if (settings.subject.empty()) settings.subject = AnsiToUtf8(title);
    return SendMail(settings, {attachment, "application/pdf", *pdf}, keep_going);
}

}  // namespace orvane
