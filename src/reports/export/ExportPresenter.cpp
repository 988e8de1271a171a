/*
 * Runs the command line's output of a staged report. The constructor checks the output path before
 * any staging. Present lays the report out once and hands that one PreparedDocument to the file
 * export, the raw print queue and the mail. The print queue and the mail are used only when
 * PrintTo or MailTo was called before Present. The free functions word a cut-text warning and name
 * the default PDF beside a return.
 */
#include "reports/export/ExportPresenter.h"

#include "Error.h"
#include "reports/catalogue/ReportBuilder.h"
#include "reports/export/DocumentExport.h"
#include "reports/export/DotMatrixText.h"
#include "reports/export/RawPrinter.h"
#include "xml/AnsiCodePage.h"

namespace orvane {

ExportPresenter::ExportPresenter(std::filesystem::path output, const PaintedExport* painted,
                                 const ResourceStore& resources)
    : output_(std::move(output)), resources_(resources), painted_(painted) {
    if (output_.empty()) return;
    std::error_code error;
    // Passing error keeps is_directory from throwing. A path such as "out/" has no filename and is
    // refused too, with "out/return.pdf" suggested.
    if (!output_.has_filename() || std::filesystem::is_directory(output_, error)) {
        throw Error("Cannot write " + output_.string() +
                    "\nIt is a directory: name the file to write in it, such as " +
                    (output_ / "return.pdf").lexically_normal().string());
    }
    // Called only so that it throws for an unusable format; its result is not kept.
    WritableFormat(output_, painted_);
}

ExportPresenter::ExportPresenter(std::filesystem::path output, const FaceMeasurer& fonts,
                                 const TemplateCache& templates, const PaintedExport* painted,
                                 const ResourceStore& resources)
    : ExportPresenter(std::move(output), painted, resources) {
    fonts_ = &fonts;
    templates_ = &templates;
}

void ExportPresenter::Present(const StagedReport& report) {
    // One set of faces for the layout and the painting.
    const FaceMeasurer own_fonts;
    // own_fonts is built on each call but used only when no shared measurer was given.
    const FaceMeasurer& fonts = fonts_ != nullptr ? *fonts_ : own_fonts;
    PreparedDocument document = BuildReport(report, fonts, resources_, templates_);
    if (!DocumentTitle().empty()) document.name = DocumentTitle();
    ExportSettings settings;
    settings.fonts = &fonts;
    settings.painted = painted_;
    // Copied before any output, so CutTexts holds this report's cuts even when the export, print
    // or mail then throws.
    cut_texts_ = document.cut_texts;
    if (!output_.empty()) {
        const std::vector<std::filesystem::path> files =
            ExportDocument(document, output_, settings);
        // Of several files (page images) the first is kept; an empty list falls back to the path
        // asked for.
        written_ = files.empty() ? output_ : files.front();
    }
    if (printer_) printed_ = PrintRaw(*printer_, document.name, DotMatrixTextOf(document));
    if (mail_) MailDocument(document, *mail_, attachment_, {}, settings);
}

void ExportPresenter::MailTo(MailSettings settings, std::string attachment) {
    mail_ = std::move(settings);
    attachment_ = std::move(attachment);
}

std::string CutTextWarning(const CutText& cut) {
    std::string where;
    const auto add = [&](const std::string& piece) {
        if (piece.empty()) return;
        if (!where.empty()) where += ", ";
        where += AnsiToUtf8(piece);
    };
    add(cut.schedule);
    if (!cut.row.empty()) add("row " + cut.row);
    // A place, when given, stands in for the field. Example: "Schedule TDS1", row "3", no place
    // and field "Name" give "Schedule TDS1, row 3, Name".
    add(cut.place.empty() ? cut.field : cut.place);
    if (where.empty()) where = "its box";
    return "\"" + AnsiToUtf8(cut.text) + "\" " +
           (cut.squeezed ? "squeezed into the boxes of " : "cut to fit ") + where + " on page " +
           std::to_string(cut.sheet);
}

std::filesystem::path DefaultOutputPath(const std::filesystem::path& file, bool acknowledgement) {
    std::filesystem::path output = file;
    // The directory is kept and only the last extension dropped: "/r/RETURN.xml" gives
    // "/r/RETURN-ack.pdf" for the acknowledgement.
    output.replace_filename(file.stem().string() + (acknowledgement ? "-ack.pdf" : ".pdf"));
    return output;
}

}  // namespace orvane
