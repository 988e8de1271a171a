// The tables of rows of the printed ITR-4 (tax payments, TDS on salary and on
// other income, TCS, clubbed and special-rate incomes, partner firms), from
// return files to their sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/PreparedDocument.h"
#include "reports/engine/TemplateLoader.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::DatasetField;

using Return = test::YearReturn;

// The full returns fill every table with several rows (each TDS, TCS and
// tax payment row followed by its address or branch row).
std::vector<Return> FullReturns() {
    return test::FullAndLongReturns("itr4");
}

const std::set<std::string> kTableDatasets = {
    "dsSchedule_IT",  "dsSchedule_TDS1", "dsSchedule_TDS2", "dsSchedule_TCS",
    "dsSchedule_SPI", "dsSchedule_SI",   "dsSchedule_IF"};

// The totals of the tables, which the mapping writes to PART-A-GEN.
const std::vector<std::string> kTotalPrefixes = {"it_",      "tds1_tot_", "tds2_tot_",
                                                 "tcs_tot_", "si_",       "if_"};

bool IsTableKey(const DatasetField& key) {
    if (kTableDatasets.contains(key.first)) return true;
    return key.first == "dsPartA_Gen" &&
           std::any_of(kTotalPrefixes.begin(), kTotalPrefixes.end(),
                       [&](const std::string& prefix) { return key.second.starts_with(prefix); });
}

// The staging sections of a file, each with its lines (the header included).
using Sections = std::vector<std::pair<std::string, std::vector<std::string>>>;

Sections ReadSections(const std::filesystem::path& file) {
    Sections sections;
    for (const std::string& line : test::SplitLines(test::ReadFile(file), "\r\n")) {
        if (line.starts_with("[")) sections.push_back({line.substr(1, line.size() - 2), {}});
        if (!sections.empty()) sections.back().second.push_back(line);
    }
    return sections;
}

void WriteSections(const std::filesystem::path& file, const Sections& sections) {
    std::string text;
    for (const auto& [name, lines] : sections) {
        for (const std::string& line : lines) text += line + "\r\n";
    }
    test::WriteFile(file, text);
}

// Every text of the laid-out form, sheet by sheet in the order placed.
std::vector<std::string> AllTexts(const PreparedDocument& document) {
    std::vector<std::string> texts;
    for (const PreparedPage& page : document.pages) {
        for (const PreparedObject& object : page.objects) {
            if (object.kind == PreparedKind::kText) texts.emplace_back(page.Text(object));
        }
    }
    return texts;
}

std::size_t CountStarting(const std::vector<std::string>& texts, const std::string& start) {
    return static_cast<std::size_t>(std::count_if(
        texts.begin(), texts.end(), [&](const std::string& t) { return t.starts_with(start); }));
}

// The schedule labels of the tables, in the order they print.
// The schedules' labels in the order they print; a label printed again over
// its table's rows on a further sheet counts once.
std::vector<std::string> TableLabels(const std::vector<std::string>& texts) {
    static const std::set<std::string> labels = {"Schedule-SPI", "Schedule-SI",   "Schedule-IF",
                                                 "Schedule-IT",  "Schedule-TDS1", "Schedule-TDS2",
                                                 "Schedule-TCS"};
    std::vector<std::string> found;
    for (const std::string& text : texts) {
        if (labels.contains(text) && (found.empty() || found.back() != text)) found.push_back(text);
    }
    return found;
}

const std::vector<std::string> kFormOrder = {"Schedule-SPI", "Schedule-SI",   "Schedule-IF",
                                             "Schedule-IT",  "Schedule-TDS1", "Schedule-TDS2",
                                             "Schedule-TCS"};

TEST(ITR4Tables, EveryKeyOfTheTablesHasItsPlace) {
    std::vector<Return> returns = {{"itr4-2009.xml", 2009}, {"itr4-2011.xml", 2011}};
    for (const Return& r : FullReturns()) returns.push_back(r);
    for (const Return& r : returns) {
        SCOPED_TRACE(r.fixture);
        const ReportFormClass& form_class = test::FormClass("ITR4", r.year);
        const Template report = test::FormTemplate("ITR4", r.year);
        const std::set<DatasetField> read = test::FieldsRead(report);

        const test::TempDir dir;
        std::set<std::string> datasets;
        for (const DatasetField& key :
             test::StagedKeys(test::ReadFile(test::StageFixture(r.fixture, dir)), form_class)) {
            if (!IsTableKey(key)) continue;
            datasets.insert(key.first);
            // the form of 2008-09 has no column of the unique transaction number
            const bool printed = !(r.year == 2008 && key.second == "utn");
            EXPECT_EQ(read.contains(key), printed) << key.first << " " << key.second;
        }
        if (r.fixture.find("-full") != std::string::npos) {
            for (const std::string& dataset : kTableDatasets)
                EXPECT_TRUE(datasets.contains(dataset)) << dataset;
        }
    }
}

TEST(ITR4Tables, EachYearPrintsItsTitlesAndColumnsInTheFormsOrder) {
    struct Case {
        Return r;
        std::vector<std::string> titles;
        bool utn;  // the column of the unique transaction number
    };
    const std::vector<Case> cases = {
        {{"itr4-2008-full.xml", 2008},
         {"Details of TDS From Salary [as per Form No.16 issued by employer(s)]",
          "Details of TDS on Income [as per Form No.16A issued by Deductor(s)]",
          "Details of TCS on Income [as per Form No.27D issued by Collector(s)]",
          "Information Regarding Partnership Firms in Which You are Partner",
          "Enter the total of column (7) of Schedule-TCS in Sl No. 11c of Part B-TTI"},
         false},
        {{"itr4-2009-full.xml", 2009},
         {"Details of TCS on Income [as per Form No.27D issued by Collector(s)]"},
         true},
        {{"itr4-2010-full.xml", 2010},
         {"Details of Tax Deducted at Source from Salary [as per Form No.16 issued by "
          "employer(s)]",
          "Details of Tax Deducted at Source on Income [as per Form No.16A issued by "
          "Deductor(s)]",
          "Details of Tax Collected at Source [as per Form No.27D issued by Collector(s)]"},
         true},
        {{"itr4-2011-full.xml", 2011},
         {"Details of Tax Collected at Source [as per Form No.27D issued by Collector(s)]",
          "Enter the totals of Advance tax and Self Assessment tax in Sl No. 11a & 11d of Part "
          "B-TTI"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.fixture);
        const test::TempDir dir;
        const std::vector<std::string> texts =
            AllTexts(test::BuildStaged(test::StageFixture(c.r.fixture, dir), "ITR4", c.r.year));
        for (const std::string& title : c.titles) EXPECT_EQ(CountStarting(texts, title), 1u);
        EXPECT_EQ(CountStarting(texts, "Unique Transaction Number") > 0, c.utn);
        EXPECT_EQ(TableLabels(texts), kFormOrder);
        // the collector's TAN, which the mapping writes under the key TDS
        EXPECT_GE(CountStarting(texts, "Tax Collection"), 1u);
    }
}

// A table prints its heading only when its schedule has rows: on the forms of
// 2008-09 and 2009-10 the holder band around it prints in any case, and keeps
// only its blank height. A placeholder row (Sl No ".") is a row: the heading
// prints over one empty line.
TEST(ITR4Tables, ASchedulesHeadingPrintsOnlyWithItsRows) {
    struct Case {
        std::string what;
        Return r;
        std::vector<std::string> dropped;  // section prefixes removed from the staged return
        bool placeholder_tcs;              // a placeholder row in place of the TCS rows
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"no TCS rows",
         {"itr4-2008-full.xml", 2008},
         {"SCHEDULE-TCS-"},
         false,
         {"Schedule-SPI", "Schedule-SI", "Schedule-IF", "Schedule-IT", "Schedule-TDS1",
          "Schedule-TDS2"}},
        {"a placeholder row of TCS",
         {"itr4-2008-full.xml", 2008},
         {"SCHEDULE-TCS-"},
         true,
         kFormOrder},
        {"no tax payments nor TDS rows",
         {"itr4-2009-full.xml", 2009},
         {"SCHEDULE-IT-", "SCHEDULE-TDS1-", "SCHEDULE-TDS2-"},
         false,
         {"Schedule-SPI", "Schedule-SI", "Schedule-IF", "Schedule-TCS"}},
        {"no rows at all",
         {"itr4-2009-full.xml", 2009},
         {"SCHEDULE-SPI-", "SCHEDULE-SI-", "SCHEDULE-IF-", "SCHEDULE-IT-", "SCHEDULE-TDS1-",
          "SCHEDULE-TDS2-", "SCHEDULE-TCS-"},
         false,
         {}},
        {"no partner firms nor TCS rows, printed without holders",
         {"itr4-2011-full.xml", 2011},
         {"SCHEDULE-IF-", "SCHEDULE-TCS-"},
         false,
         {"Schedule-SPI", "Schedule-SI", "Schedule-IT", "Schedule-TDS1", "Schedule-TDS2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir;
        const std::filesystem::path staging = test::StageFixture(c.r.fixture, dir);
        Sections sections = ReadSections(staging);
        std::erase_if(sections, [&](const auto& section) {
            return std::any_of(c.dropped.begin(), c.dropped.end(), [&](const std::string& prefix) {
                return section.first.starts_with(prefix);
            });
        });
        if (c.placeholder_tcs)
            sections.push_back({"SCHEDULE-TCS-1", {"[SCHEDULE-TCS-1]", "SrNo=."}});
        WriteSections(staging, sections);

        const std::vector<std::string> texts =
            AllTexts(test::BuildStaged(staging, "ITR4", c.r.year));
        EXPECT_EQ(TableLabels(texts), c.labels);
        const bool tcs = c.placeholder_tcs || std::find(c.labels.begin(), c.labels.end(),
                                                        "Schedule-TCS") != c.labels.end();
        EXPECT_EQ(CountStarting(texts, "Tax Collection") > 0, tcs);
        EXPECT_EQ(CountStarting(texts, "Enter the total of column (7) of Schedule-TCS") > 0, tcs);
    }
}

// Names of 75 characters, addresses as long as the return's schema allows
// (75 characters and a city of 50) and the long amounts fit the columns of
// every table: the print cuts none of their values.
TEST(ITR4Tables, LongValuesFitTheirColumns) {
    constexpr std::size_t kLongestAddress = 75 + 1 + 50;
    for (const Return& r : FullReturns()) {
        if (!r.fixture.ends_with("-long.xml")) continue;
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const std::filesystem::path staging = test::StageFixture(r.fixture, dir);
        Sections sections = ReadSections(staging);
        std::set<std::string> values;
        for (auto& [name, lines] : sections) {
            // SCHEDULE-IT-1 for dsSchedule_IT, and so on
            const bool table = std::any_of(
                kTableDatasets.begin(), kTableDatasets.end(), [&](const std::string& dataset) {
                    return name.starts_with("SCHEDULE-" + dataset.substr(11) + "-");
                });
            for (std::string& line : lines) {
                const std::size_t equals = line.find('=');
                if (equals == std::string::npos) continue;
                if (table && line.starts_with("Name=") && line.size() - 5 > kLongestAddress)
                    line.resize(5 + kLongestAddress);
                const DatasetField key{name == "PART-A-GEN" ? "dsPartA_Gen" : "",
                                       test::Lowered(line.substr(0, equals))};
                if (table || IsTableKey(key)) values.insert(line.substr(equals + 1));
            }
        }
        WriteSections(staging, sections);
        const PreparedDocument document = test::BuildStaged(staging, "ITR4", r.year);
        for (const CutText& cut : document.cut_texts)
            EXPECT_FALSE(values.contains(cut.text)) << cut.field << ": " << cut.text;
        EXPECT_GT(values.size(), 20u);
    }
}

}  // namespace
}  // namespace orvane
