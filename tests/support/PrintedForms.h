#pragma once

// Helpers for the tests of the printed forms: running the program on a test
// return, reading its PDF back, and comparing the keys a return stages with
// the fields its template reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reports/catalogue/ReportBuilder.h"
#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/render/PagePainter.h"
#include "staging/ReportDispatch.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane::test {

// The sheets of a PDF as pdftotext lays them out, one string per sheet.
inline std::vector<std::string> PdfSheets(const std::filesystem::path& pdf) {
    const std::string text = Shell("pdftotext -layout " + ShellQuoted(pdf.string()) + " -");
    std::vector<std::string> sheets;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        sheets.push_back(text.substr(start, end - start));
    return sheets;
}

inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

inline std::string Joined(const std::vector<std::string>& sheets) {
    std::string all;
    for (const std::string& sheet : sheets) all += sheet;
    return all;
}

// Runs the form command on a test return and reads the PDF it writes.
inline std::vector<std::string> PrintForm(const TempDir& dir, const std::string& fixture) {
    const auto pdf = dir / "form.pdf";
    const RunResult run = RunOrvane(
        {"form", "--staging-dir", dir.Path().string(), "-o", pdf.string(), Fixture(fixture)});
    EXPECT_EQ(run.status, 0) << run.err;
    return PdfSheets(pdf);
}

// Writes the staging file of a test return with the stage command.
inline std::filesystem::path Stage(const TempDir& dir, const std::string& fixture) {
    const RunResult run =
        RunOrvane({"stage", "--staging-dir", dir.Path().string(), Fixture(fixture)});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string path = run.out;
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    return path;
}

// Lays a staging file out as the form of that form code and year.
inline PreparedDocument BuildStaged(const std::filesystem::path& staging_file, std::string form,
                                    int year) {
    const QtTextMeasurer measurer;
    ReportChoice choice = *SelectReport(form, year);
    return BuildReport(StagedReport{std::move(form), year, staging_file, std::move(choice)},
                       measurer);
}

inline std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

using DatasetField = std::pair<std::string, std::string>;  // dataset, lower-cased field

// Every value the template reads: its dataset and lower-cased field.
inline std::set<DatasetField> FieldsRead(const Template& report) {
    std::set<DatasetField> read;
    const auto note = [&](const TextParts& parts) {
        for (const TextPart& part : parts) {
            if (part.kind != TextPart::Kind::kField) continue;
            read.insert(
                {report.datasets.at(static_cast<std::size_t>(part.dataset)), Lowered(part.text)});
        }
    };
    for (const TemplatePage& page : report.pages) {
        for (const Band& band : page.bands) {
            for (const TemplateObject& object : band.objects) note(object.text);
        }
    }
    if (report.verification) note(report.verification->value);
    return read;
}

// The keys a staging file holds, each with the dataset of the form class that
// reads its section (lower-cased; rows of a numbered section once per row).
inline std::vector<DatasetField> StagedKeys(const std::string& staged,
                                            const ReportFormClass& form_class) {
    std::vector<DatasetField> keys;
    std::string dataset;
    for (const std::string& line : SplitLines(staged, "\r\n")) {
        if (line.starts_with("[")) {
            const std::string section = line.substr(1, line.size() - 2);
            dataset.clear();
            for (const DatasetSpec& d : form_class.datasets) {
                const bool numbered =
                    d.kind == DatasetKind::kNumbered && section.starts_with(d.section);
                if (numbered || (d.kind == DatasetKind::kSingle && section == d.section))
                    dataset = std::string(d.name);
            }
            EXPECT_FALSE(dataset.empty()) << "no dataset reads " << section;
            continue;
        }
        if (line.empty() || dataset.empty()) continue;
        keys.emplace_back(dataset, Lowered(line.substr(0, line.find('='))));
    }
    return keys;
}

// Stages a test return and checks that its template reads every key written,
// except those named (lower-cased). Returns the number of keys checked.
inline int ExpectEveryKeyHasItsPlace(const std::string& fixture, const std::string& form, int year,
                                     const std::set<std::string>& unprinted) {
    const ReportChoice choice = *SelectReport(form, year);
    const ReportFormClass& form_class = *FindReportFormClass(choice.report_class);
    const TemplateSpec& template_file = *FindTemplate(form_class, choice.component);
    const Template report = LoadTemplateFile(EmbeddedResources(), template_file.file);
    EXPECT_EQ(report.pages.size(), static_cast<std::size_t>(template_file.pages));
    const std::set<DatasetField> read = FieldsRead(report);

    const TempDir dir;
    int checked = 0;
    for (const DatasetField& key : StagedKeys(ReadFile(Stage(dir, fixture)), form_class)) {
        if (unprinted.contains(key.second)) continue;
        ++checked;
        EXPECT_TRUE(read.contains(key)) << key.first << " " << key.second;
    }
    return checked;
}

}  // namespace orvane::test
