#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/PreparedDocument.h"
#include "reports/export/ExportProgress.h"
#include "reports/export/MailSettings.h"

namespace orvane {

// The values are kept in the user's settings (the last format used): new
// formats go at the end.
enum class ExportFormat : std::uint8_t {
    kPdf,
    kPng,
    kJpeg,
    kBmp,
    kTiff,
    kSvg,
    kHtml,
    kText,
    kCsv,
    kXlsx,
    kOds,
    kOdt,
    kRtf,
    kGif,
    kPrn,
};

struct ExportFormatInfo {
    ExportFormat format;
    std::string_view name;              // "PDF file", for menus
    std::string_view extension;         // ".pdf"
    std::string_view other_extensions;  // ".jpeg", ".tiff", ".htm"
    bool file_per_page;                 // name-1.png, name-2.png, ...
    // Needs the toolkit, which paints it (see PaintedExport): only the
    // window's side of the program writes it.
    bool toolkit;
};

// The formats a document can be written in, in menu order.
std::span<const ExportFormatInfo> ExportFormats();
const ExportFormatInfo& FormatInfo(ExportFormat format);

// The format an output file names by its extension (in any letter case).
std::optional<ExportFormat> FormatOfPath(const std::filesystem::path& path);

// The extensions of the formats, as a message lists them: ".pdf, .png, ...
// or .prn".
std::string FormatExtensions();

// The files an export to `out` writes: `out` itself, or one file per sheet
// named after it for images and SVG (out-1.png, out-2.png, ...).
std::vector<std::filesystem::path> ExportFiles(const PreparedDocument& document,
                                               ExportFormat format,
                                               const std::filesystem::path& out);

class FaceMeasurer;
class PaintedExport;

// How the exports write a document.
struct ExportSettings {
    double image_dpi = 150;  // PNG, JPEG, BMP and TIFF
    int jpeg_quality = 90;
    // The faces to write with, kept from the layout (and from one document
    // to the next in a batch); none: the export looks them up itself.
    const FaceMeasurer* fonts = nullptr;
    // The writer of the painted formats; none: they cannot be written.
    const PaintedExport* painted = nullptr;
};

// Writes the formats painted with the toolkit (images and drawings), one file
// per sheet; the window's side of the program provides it.
class PaintedExport {
  public:
    virtual ~PaintedExport() = default;

    // Writes the sheets into `files` and returns false when `progress`
    // stops it (what was written is removed by the caller); throws Error
    // when a file cannot be written.
    virtual bool Write(const PreparedDocument& document,
                       const std::vector<std::filesystem::path>& files, ExportFormat format,
                       const ExportProgress& progress, const ExportSettings& settings) const = 0;
};

// Whether the format needs the toolkit (see ExportFormatInfo::toolkit).
bool UsesToolkit(ExportFormat format);

// The format that the extension of `out` names, to be written with
// `painted`; throws Error when it names none, or a painted one and there is
// no painter.
ExportFormat WritableFormat(const std::filesystem::path& out, const PaintedExport* painted);

// The title an export gives a document: its name, else the output's stem.
std::string ExportTitle(const PreparedDocument& document, const std::filesystem::path& out);

// Writes the document in `format`, replacing files of the same names, and
// returns the files written (none when stopped). Throws Error when a file
// cannot be written, or when the format is painted and `settings` has no
// painter.
std::vector<std::filesystem::path> ExportDocument(const PreparedDocument& document,
                                                  const std::filesystem::path& out,
                                                  ExportFormat format,
                                                  const ExportProgress& progress = {},
                                                  const ExportSettings& settings = {});

// The same, in the format that the extension of `out` names (see
// WritableFormat).
std::vector<std::filesystem::path> ExportDocument(const PreparedDocument& document,
                                                  const std::filesystem::path& out,
                                                  const ExportSettings& settings = {});

// Mails the document as a PDF attachment named `attachment` ("2010-11.pdf"),
// with the settings' subject, or the document's name when it has none. True
// when the server took it, false when `keep_going` stopped it; throws Error
// when it could not be sent.
bool MailDocument(const PreparedDocument& document, MailSettings settings,
                  const std::string& attachment, const std::function<bool()>& keep_going = {},
                  const ExportSettings& settings_of_export = {});

// The PDF document properties the publisher sets.
inline constexpr std::string_view kPdfAuthor = "Orvane Printing";
inline constexpr std::string_view kPdfSubject = "Indian income-tax return";
inline constexpr std::string_view kPdfCreator = "Orvane Printing Release v.3.0";

}  // namespace orvane
