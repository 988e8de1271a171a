#pragma once

// Helpers for the tests of the printed forms: running the program on a test
// return, reading its PDF back, and comparing the keys a return stages with
// the fields its template reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reports/catalogue/ReportBuilder.h"
#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/engine/TextExport.h"
#include "reports/pdf/FaceMeasurer.h"
#include "staging/ReportDispatch.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane::test {

// The sheets of a PDF as pdftotext lays them out, one string per sheet.
inline std::vector<std::string> PdfSheets(const std::filesystem::path& pdf) {
    return Pages(Shell("pdftotext -layout " + ShellQuoted(pdf.string()) + " -"));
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

// Runs the form command on a test return, writing dir/form.pdf.
inline RunResult RunForm(const TempDir& dir, const std::string& fixture) {
    return RunOrvane({"form", "--staging-dir", dir.Path().string(), "-o",
                      (dir / "form.pdf").string(), Fixture(fixture)});
}

// Runs the form command on a test return and reads the PDF it writes.
inline std::vector<std::string> PrintForm(const TempDir& dir, const std::string& fixture) {
    const RunResult run = RunForm(dir, fixture);
    EXPECT_EQ(run.status, 0) << run.err;
    return PdfSheets(dir / "form.pdf");
}

// A test return of a form whose class and template follow from its year.
struct YearReturn {
    std::string fixture;
    int year;
};

// The full returns of a form ("itr4") of every year, which fill every schedule
// the mapping reads, each followed by its variant with 75-character names and
// 15-digit amounts.
inline std::vector<YearReturn> FullAndLongReturns(const std::string& form) {
    std::vector<YearReturn> returns;
    for (const int year : {2008, 2009, 2010, 2011}) {
        const std::string stem = form + "-" + std::to_string(year) + "-full";
        returns.push_back({stem + ".xml", year});
        returns.push_back({stem + "-long.xml", year});
    }
    return returns;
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
    const FaceMeasurer measurer;
    ReportChoice choice = *SelectReport(form, year);
    return BuildReport(StagedReport{std::move(form), year, staging_file, std::move(choice)},
                       measurer);
}

// The report form class that prints the form of a form code and year.
inline const ReportFormClass& FormClass(const std::string& form, int year) {
    return *FindReportFormClass(SelectReport(form, year)->report_class);
}

// The entry of the template that prints the form of a form code and year.
inline const TemplateEntry& TemplateEntryOf(const std::string& form, int year) {
    return *FindTemplate(FormClass(form, year), SelectReport(form, year)->component);
}

// The file of the template that prints the form of a form code and year.
inline std::string_view TemplateFileOf(const std::string& form, int year) {
    return TemplateEntryOf(form, year).file;
}

// The template that prints the form of a form code and year.
inline Template FormTemplate(const std::string& form, int year) {
    return LoadTemplateFile(EmbeddedResources(), TemplateFileOf(form, year));
}

// The sheets of a laid-out form as the text export reads them: a line of the
// sheet per line, its cells each followed by "|".
inline std::vector<std::string> SheetTexts(const PreparedDocument& document) {
    std::vector<std::string> sheets;
    for (const PreparedPage& page : document.pages) {
        std::string text;
        for (const SheetTextLine& line : SheetTextLines(page, document)) {
            for (const SheetTextLine::Cell& cell : line.cells) text += cell.text + "|";
            text += "\n";
        }
        sheets.push_back(text);
    }
    return sheets;
}

// The first sheet that prints a text; a failure when none does.
inline std::size_t SheetOf(const std::vector<std::string>& sheets, const std::string& text) {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].find(text) != std::string::npos) return i;
    }
    ADD_FAILURE() << "no sheet prints " << text;
    return sheets.size();
}

// Each text prints on the sheet of the one before it or on a later one.
inline void ExpectInOrder(const std::vector<std::string>& sheets,
                          const std::vector<std::string>& texts) {
    std::size_t last = 0;
    for (const std::string& text : texts) {
        const std::size_t sheet = SheetOf(sheets, text);
        EXPECT_GE(sheet, last) << text;
        last = sheet;
    }
}

// The captions whose check box is ticked, and those whose box is clear, as the
// text export shows them: a check box cell right before its caption. Where
// several boxes share a caption ("Yes", "No"), the first one printed counts.
inline std::map<std::string, bool> CheckBoxes(const PreparedDocument& document) {
    std::map<std::string, bool> boxes;
    for (const PreparedPage& page : document.pages) {
        for (const SheetTextLine& line : SheetTextLines(page, document)) {
            for (std::size_t i = 0; i + 1 < line.cells.size(); ++i) {
                const std::string& cell = line.cells[i].text;
                if (cell == "[X]" || cell == "[ ]")
                    boxes.emplace(line.cells[i + 1].text, cell == "[X]");
            }
        }
    }
    return boxes;
}

inline std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The fields of a return's values that its printed form cuts or squeezes,
// lower-cased, each once: of the return of that form code and year that
// RunForm printed last with the staging folder `dir`.
inline std::set<std::string> CutFields(const TempDir& dir, const std::string& form, int year) {
    std::set<std::string> fields;
    for (const CutText& cut : BuildStaged(dir / StagingFileName(form, year), form, year).cut_texts)
        fields.insert(Lowered(cut.field));
    return fields;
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

// Whether a lower-cased key is one of those named; a name ending in "*"
// stands for every key that begins with the rest.
inline bool NamedAmong(const std::string& key, const std::set<std::string>& names) {
    if (names.contains(key)) return true;
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return name.ends_with('*') && key.starts_with(name.substr(0, name.size() - 1));
    });
}

// Stages a test return and checks that its template reads every key written,
// except those named (lower-cased, see NamedAmong), alone or after their
// dataset ("dsschedule_fbt.*"). Returns the number of keys checked.
inline int ExpectEveryKeyHasItsPlace(const std::string& fixture, const std::string& form, int year,
                                     const std::set<std::string>& unprinted) {
    const ReportFormClass& form_class = FormClass(form, year);
    const Template report = FormTemplate(form, year);
    EXPECT_EQ(report.pages.size(), static_cast<std::size_t>(TemplateEntryOf(form, year).pages));
    const std::set<DatasetField> read = FieldsRead(report);

    const TempDir dir;
    int checked = 0;
    for (const DatasetField& key : StagedKeys(ReadFile(Stage(dir, fixture)), form_class)) {
        if (NamedAmong(key.second, unprinted) ||
            NamedAmong(Lowered(key.first) + "." + key.second, unprinted))
            continue;
        ++checked;
        EXPECT_TRUE(read.contains(key)) << key.first << " " << key.second;
    }
    return checked;
}

// Where the glyphs of a text fall on its sheet, as the painter places them: a
// rectangle around its lines, after alignment; empty for turned texts.
struct Ink {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    bool Overlaps(const Ink& other, double slack) const {
        return left + slack < other.right && other.left + slack < right &&
               top + slack < other.bottom && other.top + slack < bottom;
    }
};

// The lines a text breaks into in a box of the given width: at line breaks,
// and, when it wraps, between words.
inline std::vector<std::string> InkLines(std::string_view text, const FontMetrics& metrics,
                                         double width, bool wrap) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : SplitLines(std::string(text), "\n")) {
        if (!wrap) {
            lines.push_back(paragraph);
            continue;
        }
        std::string line;
        std::size_t start = 0;
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            if (end == std::string::npos) end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && metrics.Width(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = end + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

inline Ink InkOf(const PreparedPage& page, const PreparedObject& object, const FontMetrics& metrics,
                 double size) {
    const std::string_view text = page.Text(object);
    if (object.kind != PreparedKind::kText || object.Has(kRotated)) return {};
    if (text.find_first_not_of(' ') == std::string_view::npos) return {};
    const double glyphs = size * 0.8;  // a line's ink, without its leading
    if (object.cell > 0) {
        const double top = object.y + (object.h - glyphs) / 2;
        return {object.x, top, object.x + object.cell * static_cast<double>(text.size()),
                top + glyphs};
    }
    const double box_left = object.x + object.padding_x + object.indent;
    const double box_width = object.w - 2 * object.padding_x - object.indent;
    const double box_top = object.y + object.padding_y;
    const double box_height = object.h - 2 * object.padding_y;
    double width = 0;
    const std::vector<std::string> lines = InkLines(text, metrics, box_width, object.Has(kWrap));
    for (const std::string& line : lines) {
        const auto last = line.find_last_not_of(' ');
        width = std::max(width,
                         metrics.Width(line.substr(0, last == std::string::npos ? 0 : last + 1)));
    }
    const double height = static_cast<double>(lines.size() - 1) * metrics.line_height + glyphs;
    double left = box_left;
    if (object.halign == HAlign::kRight) left = box_left + box_width - width;
    if (object.halign == HAlign::kCenter) left = box_left + (box_width - width) / 2;
    double top = box_top + (metrics.line_height - glyphs) / 2;
    if (object.valign == VAlign::kCenter) top = box_top + (box_height - height) / 2;
    if (object.valign == VAlign::kBottom) top = box_top + box_height - height;
    Ink ink{left, top, left + width, top + height};
    if (object.Has(kClip)) {
        ink.left = std::max(ink.left, static_cast<double>(object.x));
        ink.right = std::min(ink.right, static_cast<double>(object.x + object.w));
    }
    return ink;
}

// Texts of a sheet whose glyphs fall on each other's, as "sheet N: "A" over "B"".
inline std::vector<std::string> TextsPrintedOverOthers(const PreparedDocument& document,
                                                       const TextMeasurer& measurer) {
    std::vector<FontMetrics> metrics;
    for (const FontSpec& font : document.fonts) metrics.push_back(measurer.Metrics(font));
    std::vector<std::string> found;
    for (std::size_t sheet = 0; sheet < document.pages.size(); ++sheet) {
        const PreparedPage& page = document.pages[sheet];
        std::vector<std::pair<Ink, std::string_view>> inks;
        for (const PreparedObject& object : page.objects) {
            const Ink ink =
                InkOf(page, object, metrics.at(object.font), document.fonts.at(object.font).size);
            if (!ink.Empty()) inks.emplace_back(ink, page.Text(object));
        }
        for (std::size_t i = 0; i < inks.size(); ++i) {
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                if (!inks[i].first.Overlaps(inks[j].first, 0.5)) continue;
                found.push_back("sheet " + std::to_string(sheet + 1) + ": \"" +
                                std::string(inks[i].second) + "\" over \"" +
                                std::string(inks[j].second) + "\"");
            }
        }
    }
    return found;
}

// How full each sheet is: the height its objects take above the page footer,
// from the highest to the lowest, against the height between the margins.
inline std::vector<double> SheetFills(const PreparedDocument& document) {
    constexpr double kMargin = 37.8;     // 10 mm
    constexpr double kFooterZone = 110;  // the page footer and the bottom margin
    std::vector<double> fills;
    for (const PreparedPage& page : document.pages) {
        double top = page.height, bottom = 0;
        for (const PreparedObject& object : page.objects) {
            if (object.y > page.height - kFooterZone) continue;
            top = std::min(top, static_cast<double>(std::min(object.y, object.y + object.h)));
            bottom = std::max(bottom, static_cast<double>(std::max(object.y, object.y + object.h)));
        }
        fills.push_back(bottom > top ? (bottom - top) / (page.height - 2 * kMargin) : 0);
    }
    return fills;
}

// The schedule or Part that a text names by starting with its name
// ("Schedule-HP", "SCH TDS1", "PART A-BS", "Part-B-TTI"), as "HP", "TDS1",
// "A-BS", "B-TTI"; empty for any other text.
inline std::string ScheduleNamed(std::string_view text) {
    static const std::regex kName(
        R"(^ *(?:Schedule|SCHEDULE|Sch|SCH|Part|PART)[ -]([A-Z0-9][A-Za-z0-9&/]*(?:-[A-Z0-9][A-Za-z0-9&/]*)*))");
    std::match_results<std::string_view::const_iterator> name;
    if (!std::regex_search(text.begin(), text.end(), name, kName)) return {};
    return name[1].str();
}

// The opening comment of a template file, as it stands in the templates folder.
inline std::string OpeningComment(std::string_view template_file) {
    const std::string text(EmbeddedResources().Find(template_file).value_or(""));
    const std::size_t start = text.find("<!--");
    const std::size_t end = text.find("-->", start);
    return start == std::string::npos || end == std::string::npos ? std::string()
                                                                  : text.substr(start, end - start);
}

// The sheets, but the first and the last, that are less than half full
// ("sheet 7 (35 %)"): a form does not leave a sheet half empty between two
// others. Only where the department's form has it so may one be, and then
// the template's opening comment says so, "less than half full", naming the
// schedule the sheet holds (the first schedule or Part whose title the sheet
// prints, read line by line from the top).
inline std::vector<std::string> SheetsLessThanHalfFull(const PreparedDocument& document,
                                                       std::string_view template_file) {
    const std::vector<double> fills = SheetFills(document);
    std::vector<std::string> found;
    for (std::size_t sheet = 1; sheet + 1 < fills.size(); ++sheet) {
        if (fills[sheet] >= 0.5) continue;
        std::string title;
        for (const SheetTextLine& line : SheetTextLines(document.pages[sheet], document)) {
            for (const SheetTextLine::Cell& cell : line.cells)
                if (title.empty()) title = ScheduleNamed(cell.text);
        }
        const std::string comment = OpeningComment(template_file);
        const bool named = comment.find("less than half full") != std::string::npos &&
                           !title.empty() && comment.find(title) != std::string::npos;
        if (!named) {
            found.push_back("sheet " + std::to_string(sheet + 1) + " (" +
                            std::to_string(static_cast<int>(fills[sheet] * 100)) + " %)");
        }
    }
    return found;
}

// The sheets, but the first, that do not begin with a title ("sheet 12
// begins with "2", "Address of property 2""): a reader leafing through the
// return sees at the top of every sheet the title of the schedule or Part it
// holds, its own or, where the sheet goes on with the one before, that one's
// followed by "(continued)", or the title of a block the form prints outside
// the schedules (`own_titles`, words that such a title holds: "Verification").
// A continued title names the schedule or Part whose title printed last.
inline std::vector<std::string> SheetsBeginningWithoutTheirTitle(
    const PreparedDocument& document, const std::vector<std::string>& own_titles) {
    std::vector<std::string> found;
    std::string last;  // the schedule or Part whose title printed last
    for (std::size_t sheet = 0; sheet < document.pages.size(); ++sheet) {
        const PreparedPage& page = document.pages[sheet];
        // the texts of the sheet's top row: those that start where the highest does
        float top = page.height;
        for (const PreparedObject& object : page.objects) {
            if (object.kind == PreparedKind::kText && !page.Text(object).empty())
                top = std::min(top, object.y);
        }
        std::vector<std::string_view> row;
        for (const PreparedObject& object : page.objects) {
            if (object.kind == PreparedKind::kText && !page.Text(object).empty() &&
                object.y <= top + 1)
                row.push_back(page.Text(object));
        }
        if (sheet > 0) {
            std::string named, joined;
            bool continued = false;
            for (const std::string_view text : row) {
                if (named.empty()) named = ScheduleNamed(text);
                continued = continued || text.find("(continued)") != std::string_view::npos;
                joined += "\"" + std::string(text) + "\", ";
            }
            const bool own = std::any_of(row.begin(), row.end(), [&](std::string_view text) {
                return std::any_of(own_titles.begin(), own_titles.end(),
                                   [&](const std::string& title) {
                                       return text.find(title) != std::string_view::npos;
                                   });
            });
            const std::string where = "sheet " + std::to_string(sheet + 1);
            if (named.empty() && !continued && !own) {
                found.push_back(where + " begins with " + joined);
            } else if (continued && !named.empty() && named != last) {
                found.push_back(where + " continues " + named + " after " + last);
            }
        }
        for (const PreparedObject& object : page.objects) {
            if (object.kind != PreparedKind::kText) continue;
            if (std::string named = ScheduleNamed(page.Text(object)); !named.empty())
                last = std::move(named);
        }
    }
    return found;
}

}  // namespace orvane::test
