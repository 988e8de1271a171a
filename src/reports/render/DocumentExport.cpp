/*
 * Writes a prepared document in any of fifteen formats, chosen by enum or by the output file's
 * extension. The constant table gives each format its label and extensions and says whether each
 * page gets a file of its own; ExportFiles derives the output paths from that, and ExportDocument
 * sends the document to the writer for the format. Image and SVG output paint each page through
 * PagePainter and ask the progress callback after every page. A stop removes every path of the
 * export and yields an empty list. The PDF is built in memory, so the same bytes can also be
 * mailed as an attachment.
 */
#include "reports/render/DocumentExport.h"

#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <fstream>

#include "Error.h"
#include "FileErrors.h"
#include "reports/engine/TextExport.h"
#include "reports/export/DotMatrixText.h"
#include "reports/export/GifWriter.h"
#include "reports/export/MailSender.h"
#include "reports/export/OdsWriter.h"
#include "reports/export/OdtWriter.h"
#include "reports/export/RtfWriter.h"
#include "reports/export/XlsxWriter.h"
#include "reports/render/HtmlExport.h"
#include "reports/render/PagePainter.h"
#include "reports/render/PdfDocumentInfo.h"
#include "reports/render/PdfWriter.h"
#include "reports/render/ReportFonts.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// The order here sets the order of the extension list in the error message of ExportDocument, and
// FormatOfPath returns the first entry that matches. The fifth field is true exactly for the
// formats that ExportFiles splits into one file per page.
constexpr std::array<ExportFormatInfo, 15> kFormats = {{
    {ExportFormat::kPdf, "PDF file", ".pdf", "", false, true},
    {ExportFormat::kPng, "PNG images", ".png", "", true, true},
    {ExportFormat::kJpeg, "JPEG images", ".jpg", ".jpeg", true, true},
    {ExportFormat::kBmp, "BMP images", ".bmp", "", true, true},
    {ExportFormat::kTiff, "TIFF images", ".tif", ".tiff", true, true},
    {ExportFormat::kGif, "GIF images", ".gif", "", true, true},
    {ExportFormat::kSvg, "SVG drawings", ".svg", "", true, true},
    {ExportFormat::kHtml, "HTML page", ".html", ".htm", false, true},
    {ExportFormat::kText, "Plain text", ".txt", "", false, false},
    {ExportFormat::kCsv, "CSV file", ".csv", "", false, false},
    {ExportFormat::kXlsx, "XLSX spreadsheet", ".xlsx", "", false, false},
    {ExportFormat::kOds, "OpenDocument spreadsheet", ".ods", "", false, false},
    {ExportFormat::kOdt, "OpenDocument text", ".odt", "", false, false},
    {ExportFormat::kRtf, "RTF document", ".rtf", "", false, false},
    {ExportFormat::kPrn, "Dot-matrix text", ".prn", "", false, false},
}};

// Each byte goes through unsigned char so that bytes above 127 never reach std::tolower as
// negative values; ".JPEG" becomes ".jpeg".
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The painting toolkit keeps no reliable system error number, so the reason
// is found by trying the file once more.
[[noreturn]] void ThrowUnableToWrite(const std::filesystem::path& path) {
    throw UnableToWrite(path, 0);
}

// An unnamed document takes the output file's name without its extension, so "out/sales-2.svg"
// gives the title "sales-2".
std::string DocumentTitle(const PreparedDocument& document, const std::filesystem::path& out) {
    return document.name.empty() ? out.stem().string() : document.name;
}

// Errors go into the error_code and are not thrown, so a path that was never written, or cannot be
// removed, does not stop removal of the rest.
void RemoveAll(const std::vector<std::filesystem::path>& files) {
    std::error_code error;
    for (const auto& file : files) std::filesystem::remove(file, error);
}

// Binary mode keeps the bytes exactly as given, and trunc replaces any older content. A failed
// open leaves the stream failed, so the single check after the write catches it too.
void WriteText(const std::filesystem::path& out, const std::string& text) {
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) ThrowUnableToWrite(out);
}

// The PDF file of a document named `title`, with the publisher's properties;
// none when stopped.
std::optional<std::string> PdfOf(const PreparedDocument& document, const std::string& title,
                                 const ExportProgress& progress, const ExportSettings& settings) {
    // A measurer is made here for when the settings give none. It must outlive PdfFileOf, because
    // faces may refer to it.
    const QtTextMeasurer own_faces;
    const QtTextMeasurer& faces = settings.fonts != nullptr ? *settings.fonts : own_faces;
    return PdfFileOf(document,
                     PdfDocumentInfo{title, std::string(kPdfAuthor), std::string(kPdfSubject),
                                     std::string(kPdfCreator), std::time(nullptr)},
                     faces, progress);
}

bool WritePdf(const PreparedDocument& document, const std::filesystem::path& out,
              const ExportProgress& progress, const ExportSettings& settings) {
    const std::optional<std::string> file =
        PdfOf(document, DocumentTitle(document, out), progress, settings);
    // A stop leaves nothing on disk, because the file is written only after the whole PDF exists
    // in memory.
    if (!file) return false;
    WriteText(out, *file);
    return true;
}

DocumentProperties PropertiesOf(const PreparedDocument& document,
                                const std::filesystem::path& out) {
    return {DocumentTitle(document, out), std::string(kPdfAuthor), std::string(kPdfSubject)};
}

// Any format not listed, PNG included, falls through to "PNG"; GIF never gets here because it has
// a writer of its own.
const char* ImageFormatName(ExportFormat format) {
    switch (format) {
        case ExportFormat::kJpeg:
            return "JPG";
        case ExportFormat::kBmp:
            return "BMP";
        case ExportFormat::kTiff:
            return "TIFF";
        default:
            return "PNG";
    }
}

bool WriteImages(const PreparedDocument& document, const std::vector<std::filesystem::path>& files,
                 ExportFormat format, const ExportProgress& progress,
                 const ExportSettings& settings) {
    PagePainter pages(document, PagePainter::Texts::kGlyphRuns, settings.fonts);
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        const PreparedPage& page = document.pages[static_cast<std::size_t>(i)];
        // Page sizes are in units of 1/96 inch. At 300 dpi the scale is 3.125, so an A4 width of
        // 793.7 becomes 2480 pixels.
        const double scale = settings.image_dpi / 96.0;
        QImage image(static_cast<int>(std::lround(page.width * scale)),
                     static_cast<int>(std::lround(page.height * scale)), QImage::Format_RGB32);
        // An inch is 0.0254 metre, so 300 dpi is stored as 11811 dots per metre.
        const int dots_per_metre = static_cast<int>(std::lround(settings.image_dpi / 0.0254));
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        // A new QImage holds uninitialised pixels, so without this fill any area the page leaves
        // unpainted would hold garbage.
        image.fill(Qt::white);
        {
            // The painter is scoped so that it ends before the pixels are saved or read.
            QPainter painter(&image);
            UseUnits(painter, settings.image_dpi);
            pages.Paint(static_cast<std::size_t>(i), painter);
        }
        const auto& file = files[static_cast<std::size_t>(i)];
        if (format == ExportFormat::kGif) {
            // The toolkit writes no GIF files.
            WriteGif(file, PixelRows{image.width(), image.height(),
                                     reinterpret_cast<const std::uint32_t*>(image.constBits()),
                                     static_cast<std::size_t>(image.bytesPerLine()) / 4});
        } else {
            // -1 leaves the writer's default quality for every format except JPEG.
            const int quality = format == ExportFormat::kJpeg ? settings.jpeg_quality : -1;
            if (!image.save(ToQString(file), ImageFormatName(format), quality))
                ThrowUnableToWrite(file);
        }
        // Progress receives the pages done and the total, such as 1 of 3 after the first page. A
        // stop even after the last page still removes all the files.
        if (!GoOn(progress, i + 1, total)) {
            RemoveAll(files);
            return false;
        }
    }
    return true;
}

bool WriteSvgs(const PreparedDocument& document, const std::vector<std::filesystem::path>& files,
               const ExportProgress& progress, const ExportSettings& settings) {
    PagePainter pages(document, PagePainter::Texts::kOneByOne, settings.fonts);
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        const PreparedPage& page = document.pages[static_cast<std::size_t>(i)];
        const auto& file = files[static_cast<std::size_t>(i)];
        QSvgGenerator generator;
        generator.setFileName(ToQString(file));
        // The pixel size is rounded up while the view box keeps the exact size: a width of 793.7
        // gives a size of 794 and a view box 793.7 wide.
        generator.setSize(QSize(static_cast<int>(std::ceil(page.width)),
                                static_cast<int>(std::ceil(page.height))));
        generator.setViewBox(QRectF(0, 0, page.width, page.height));
        generator.setResolution(96);
        // The title is converted from ANSI text, and each page's own file name supplies the title
        // when the document has no name.
        generator.setTitle(FromAnsi(DocumentTitle(document, file)));
        QPainter painter;
        if (!painter.begin(&generator)) ThrowUnableToWrite(file);
        pages.Paint(static_cast<std::size_t>(i), painter);
        // Ending the painter finishes the SVG file before the progress check may delete it.
        painter.end();
        if (!GoOn(progress, i + 1, total)) {
            RemoveAll(files);
            return false;
        }
    }
    return true;
}

}  // namespace

std::span<const ExportFormatInfo> ExportFormats() {
    return kFormats;
}

// The search result is dereferenced unchecked, so the format must be one listed in kFormats.
const ExportFormatInfo& FormatInfo(ExportFormat format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [&](const ExportFormatInfo& info) { return info.format == format; });
}

// Only the main extensions are listed, joined as ".pdf, .png, … , .rtf or .prn".
std::string FormatExtensions() {
    std::string list;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (i > 0) list += i + 1 == kFormats.size() ? " or " : ", ";
        list += kFormats[i].extension;
    }
    return list;
}

// Matching ignores case, so "Report.JPEG" gives JPEG through its other extension; a name with no
// extension gives nothing.
std::optional<ExportFormat> FormatOfPath(const std::filesystem::path& path) {
    const std::string extension = Lower(path.extension().string());
    if (extension.empty()) return std::nullopt;
    for (const ExportFormatInfo& info : kFormats) {
        if (extension == info.extension || extension == info.other_extensions) return info.format;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> ExportFiles(const PreparedDocument& document,
                                               ExportFormat format,
                                               const std::filesystem::path& out) {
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

// The paths are computed before writing, so the caller learns every file made. HTML, text, CSV and
// dot-matrix output take no progress and finish unless they throw; the PDF goes to out, which is
// also the one path listed for it.
std::vector<std::filesystem::path> ExportDocument(const PreparedDocument& document,
                                                  const std::filesystem::path& out,
                                                  ExportFormat format,
                                                  const ExportProgress& progress,
                                                  const ExportSettings& settings) {
    const std::vector<std::filesystem::path> files = ExportFiles(document, format, out);
    bool finished = true;
    switch (format) {
        case ExportFormat::kPdf:
            finished = WritePdf(document, out, progress, settings);
            break;
        case ExportFormat::kPng:
        case ExportFormat::kJpeg:
        case ExportFormat::kBmp:
        case ExportFormat::kTiff:
        case ExportFormat::kGif:
            finished = WriteImages(document, files, format, progress, settings);
            break;
        case ExportFormat::kSvg:
            finished = WriteSvgs(document, files, progress, settings);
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
    }
    // An empty list tells the caller that the export was stopped and that its files were removed
    // or never written.
    if (!finished) return {};
    return files;
}

// This form takes the format from the extension and runs without progress. It throws with the list
// of accepted extensions when the name matches no format.
std::vector<std::filesystem::path> ExportDocument(const PreparedDocument& document,
                                                  const std::filesystem::path& out,
                                                  const ExportSettings& settings) {
    const auto format = FormatOfPath(out);
    if (!format) {
        throw Error("Cannot write " + out.filename().string() + ": name it " + FormatExtensions());
    }
    return ExportDocument(document, out, *format, {}, settings);
}

// The PDF is built in memory and never written to disk. The attachment name serves as the file
// name in the mail and, through its stem, as the title of an unnamed document. The settings are
// taken by value, so filling in an empty subject leaves the caller's copy unchanged. The result is
// false when no PDF comes back; otherwise it is whatever SendMail returns.
bool MailDocument(const PreparedDocument& document, MailSettings settings,
                  const std::string& attachment, const std::function<bool()>& keep_going,
                  const ExportSettings& settings_of_export) {
    const std::string title = DocumentTitle(document, attachment);
    const std::optional<std::string> pdf = PdfOf(document, title, {}, settings_of_export);
    if (!pdf) return false;
    if (settings.subject.empty()) settings.subject = AnsiToUtf8(title);
    return SendMail(settings, {attachment, "application/pdf", *pdf}, keep_going);
}

}  // namespace orvane
