/*
 * Turns a finished staging run into a laid-out printed form. BuildReport resolves the dispatch's
 * choice to a report form class and one of its templates. It loads that template from a shared
 * TemplateCache or into a local copy. It then builds one dataset per declared DatasetSpec over a
 * StagingReader of the class's staging file and hands the named datasets to PrepareReport. The
 * small helpers turn a store name and assessment year into the wording of the errors thrown when a
 * form cannot be printed.
 */
#include "reports/catalogue/ReportBuilder.h"

#include <memory>
#include <optional>
#include <vector>

#include "Error.h"
#include "mapping/Recognition.h"
#include "reports/catalogue/ReportCatalogue.h"
#include "reports/catalogue/StagingDatasets.h"
#include "reports/catalogue/StagingKeys.h"
#include "reports/engine/ReportEngine.h"
#include "reports/engine/TemplateLoader.h"

namespace orvane {
namespace {

// Picks the dataset class from the spec's kind. The single and numbered kinds copy the section or
// prefix into an owned string, and kCustom hands the reader to the spec's own factory.
std::unique_ptr<Dataset> MakeDataset(const DatasetSpec& dataset, const StagingReader& reader) {
    switch (dataset.kind) {
        case DatasetKind::kSingle:
            return std::make_unique<SectionDataset>(reader, std::string(dataset.section));
        case DatasetKind::kNumbered:
            return std::make_unique<NumberedDataset>(reader, std::string(dataset.section));
        case DatasetKind::kEmpty:
            return std::make_unique<EmptyDataset>();
        case DatasetKind::kCustom:
            return dataset.factory(reader);
    }
    // Reached only for a kind value outside the four enumerators, which then reads as an empty
    // dataset.
    return std::make_unique<EmptyDataset>();
}

std::string FormAndYear(const StagedReport& report) {
    std::string text = PrintedFormName(report.store_name);
    // A year of 0 drops the " for ..." part, so the text is the form name alone, such as "ITR-2".
    if (report.assessment_year != 0) text += " for " + AssessmentYearText(report.assessment_year);
    return text;
}

[[noreturn]] void ThrowNotAvailable(const StagedReport& report) {
    // Acknowledgements get their own sentence rather than "The printed form of the
    // acknowledgement".
    if (report.store_name.starts_with("ACK")) {
        throw Error("The acknowledgement" +
                    (report.assessment_year != 0
                         ? " for " + AssessmentYearText(report.assessment_year)
                         : std::string()) +
                    " is not available yet");
    }
    throw Error("The printed form of " + FormAndYear(report) + " is not available yet");
}

}  // namespace

std::string PrintedFormName(std::string_view store_name) {
    if (store_name.starts_with("ACK")) return "the acknowledgement";
    // "ITR4S" becomes "ITR-4S"; a bare "ITR" is too short and comes back unchanged.
    if (store_name.starts_with("ITR") && store_name.size() > 3) {
        return "ITR-" + std::string(store_name.substr(3));
    }
    return std::string(store_name);
}

FieldCheck FieldCheckOf(const ReportFormClass& form_class, const ResourceStore& resources) {
    auto keys = KnownStagingKeys(resources, form_class.staging_file);
    if (!keys) return {};
    return KnownFieldsCheck(form_class, std::move(*keys));
}

PreparedDocument BuildReport(const StagedReport& report, const TextMeasurer& measurer,
                             const ResourceStore& resources, const TemplateCache* templates) {
    // NoPrintedFormError, not Error, marks the case where the dispatch chose nothing, as distinct
    // from a chosen form that cannot be printed.
    if (!report.choice) {
        throw NoPrintedFormError("No printed form of " + PrintedFormName(report.store_name) +
                                 " for this assessment year");
    }
    const ReportFormClass* form_class = FindReportFormClass(report.choice->report_class);
    if (form_class == nullptr) ThrowNotAvailable(report);
    const TemplateEntry* template_file = FindTemplate(*form_class, report.choice->component);
    // A template listed in the catalogue but absent from the resource store counts as not
    // available, the same as an unknown class or component.
    if (template_file == nullptr || !resources.Find(template_file->file)) ThrowNotAvailable(report);
    // The keys file is read only when a template is read, not for every
    // report that a cached template prints.
    const auto check_of = [&] { return FieldCheckOf(*form_class, resources); };
    // Holds the template only when no cache is given. report_template then refers to it, so it
    // must stay in this scope until PrepareReport returns.
    std::optional<Template> own_template;
    const Template& report_template =
        templates != nullptr
            ? templates->Load(resources, template_file->file, check_of)
            : own_template.emplace(LoadTemplateFile(resources, template_file->file, check_of()));

    // The class's staging file is read from the run's directory: a run staged at dir/run.WIN whose
    // class is TFormITR1_2010 reads dir/sITR1.WIN.
    const StagingReader reader(report.staging_file.parent_path() / form_class->staging_file);
    std::vector<std::unique_ptr<Dataset>> datasets;
    std::vector<NamedDataset> named;
    // datasets owns each dataset and named keeps raw pointers to them, so both, and the reader the
    // datasets refer to, must outlive the PrepareReport call.
    for (const DatasetSpec& dataset : form_class->datasets) {
        datasets.push_back(MakeDataset(dataset, reader));
        named.push_back({dataset.name, datasets.back().get()});
    }
    const StagingReader::Hold hold(reader);  // the file is complete; no need to look for changes
    return PrepareReport(report_template, named, measurer);
}

}  // namespace orvane
