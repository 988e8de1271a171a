#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "reports/engine/PreparedDocument.h"
#include "reports/engine/ResourceStore.h"
#include "reports/engine/TemplateCache.h"
#include "reports/export/DocumentExport.h"
#include "reports/export/MailSettings.h"
#include "reports/pdf/FaceMeasurer.h"
#include "staging/ReportPresenter.h"

namespace orvane {

// Prints a staged report to a file, in the format its extension names: the
// command line's way of showing a report. The painted formats (images and
// drawings) need `painted`, which must outlive the presenter.
class ExportPresenter : public ReportPresenter {
  public:
    // Throws Error when the extension of `output` names no format, or a
    // painted one without `painted`, so that a run is refused before anything
    // is staged. An empty `output` writes no file (the report is only mailed
    // or printed, see below).
    explicit ExportPresenter(std::filesystem::path output, const PaintedExport* painted = nullptr,
                             const ResourceStore& resources = EmbeddedResources());

    // The same, laying reports out with a measurer that keeps its faces and
    // width tables from one report to the next (a batch worker's) and with
    // templates read once for the batch; both must outlive the presenter.
    ExportPresenter(std::filesystem::path output, const FaceMeasurer& fonts,
                    const TemplateCache& templates, const PaintedExport* painted = nullptr,
                    const ResourceStore& resources = EmbeddedResources());

    // Lays out the report and writes it; throws NoPrintedFormError when the
    // dispatch chose nothing, Error when the form cannot be printed.
    void Present(const StagedReport& report) override;

    // Each Present also mails the report as a PDF named `attachment`
    // ("2010-11.pdf"), the server taking it or Present throwing Error.
    void MailTo(MailSettings settings, std::string attachment);

    // Each Present also sends the report's dot-matrix text to a print queue.
    void PrintTo(std::string queue) { printer_ = std::move(queue); }

    // The file (or first page image) written by the last Present; empty
    // when it wrote none.
    const std::filesystem::path& Written() const { return written_; }

    // What the print queue said of the last job (its request id).
    const std::string& Printed() const { return printed_; }

    // The texts that the last Present printed cut at their box edge.
    const std::vector<CutText>& CutTexts() const { return cut_texts_; }

  private:
    std::filesystem::path output_;
    const ResourceStore& resources_;
    const PaintedExport* painted_ = nullptr;
    const FaceMeasurer* fonts_ = nullptr;       // none: look the faces up afresh
    const TemplateCache* templates_ = nullptr;  // none: read the template afresh
    std::optional<MailSettings> mail_;
    std::string attachment_;
    std::optional<std::string> printer_;
    std::filesystem::path written_;
    std::string printed_;
    std::vector<CutText> cut_texts_;
};

// One warning line for a text printed cut, where it printed as the reader
// finds it: `"SHREE GANESH TRADING COMPANY OF PUNE" cut to fit Schedule TDS1,
// row 3, Name and address of the Employer on page 11`; an amount printed
// across too few letter boxes is "squeezed into the boxes of" its place
// (UTF-8, without the line break).
std::string CutTextWarning(const CutText& cut);

// The PDF next to the return, named after it: RETURN.pdf, or RETURN-ack.pdf
// for the acknowledgement.
std::filesystem::path DefaultOutputPath(const std::filesystem::path& file, bool acknowledgement);

}  // namespace orvane
