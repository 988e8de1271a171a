// The depreciation schedules of the printed ITR-4 (plant and machinery, other
// assets, the summaries of depreciation and deemed capital gains) and its
// deductions for scientific research, from return files to their sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/engine/TextExport.h"
#include "staging/ReportDispatch.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::DatasetField;
using test::SheetOf;

struct Return {
    std::string fixture;
    int year;
    std::string plant_title;    // the first schedule of the first sheet
    std::string summary_title;  // the first schedule of the second
};

const std::vector<Return> kReturns = {
    {"itr4-2008-full", 2008, "Schedule-DPM - Depreciation on Plant and Machinery",
     "Schedule-DEP - Summary of Depreciation on Assets"},
    {"itr4-2009-full", 2009, "Schedule-DPM - Depreciation on Plant and Machinery",
     "Schedule-DEP - Summary of Depreciation on Assets"},
    {"itr4-2010-full", 2010, "Schedule-DPM|Depreciation on Plant and Machinery|",
     "Schedule-DEP|Summary of Depreciation on Assets|"},
    {"itr4-2011-full", 2011, "Schedule-DPM|Depreciation on Plant and Machinery|",
     "Schedule-DEP|Summary of Depreciation on Assets|"},
};

bool IsDepreciationKey(const DatasetField& key) {
    return key.first == "dsSchedule_DPM" ||
           (key.first == "dsSchedule_ESR" && key.second.starts_with("esr_"));
}

TEST(DepreciationSchedules, EveryDepreciationAndScientificResearchKeyHasItsPlace) {
    for (const Return& r : kReturns) {
        SCOPED_TRACE(r.fixture);
        const ReportFormClass& form_class = test::FormClass("ITR4", r.year);
        const Template report = test::FormTemplate("ITR4", r.year);
        const std::set<DatasetField> read = test::FieldsRead(report);

        const test::TempDir dir;
        int checked = 0;
        for (const DatasetField& key :
             test::StagedKeys(test::ReadFile(test::Stage(dir, r.fixture + ".xml")), form_class)) {
            if (!IsDepreciationKey(key)) continue;
            ++checked;
            EXPECT_TRUE(read.contains(key)) << key.first << " " << key.second;
        }
        // 105 plant and machinery, 90 other assets, 16 + 16 summary lines, 21 research
        EXPECT_EQ(checked, 248);
    }
}

// The long-values returns fill every amount of these schedules with fifteen
// digits: each prints whole, the schedules in the form's order, on the sheets
// they flow over from the plant and machinery to the research table.
TEST(DepreciationSchedules, FifteenDigitAmountsPrintWholeInTheFormsOrder) {
    const std::string amount = "|123456789012345|";
    for (const Return& r : kReturns) {
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const PreparedDocument document =
            test::BuildStaged(test::Stage(dir, r.fixture + "-long.xml"), "ITR4", r.year);
        for (const CutText& cut : document.cut_texts) {
            const std::string field = test::Lowered(cut.field);
            for (const char* prefix : {"dpm_", "doa_", "dep_", "dcg_", "esr_"})
                EXPECT_FALSE(field.starts_with(prefix)) << field << " cut on sheet " << cut.sheet;
        }
        const std::vector<std::string> sheets = test::SheetTexts(document);
        const std::vector<std::size_t> order = {
            SheetOf(sheets, r.plant_title), SheetOf(sheets, "Depreciation on Other Assets"),
            SheetOf(sheets, r.summary_title),
            SheetOf(sheets, "Deemed Capital Gain on Sale of Depreciable Assets"),
            SheetOf(sheets, "Deduction Under Section 35")};
        ASSERT_LT(order.back(), sheets.size());
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        EXPECT_LE(order.back() - order.front(), 2U);  // over three sheets at most
        std::string schedules;
        for (std::size_t sheet = order.front(); sheet <= order.back(); ++sheet)
            schedules += sheets[sheet];
        schedules = schedules.substr(schedules.find(r.plant_title));
        schedules = schedules.substr(0, schedules.find("Schedule-CG"));
        EXPECT_EQ(test::Count(schedules, amount), 105U + 90U + 16U + 16U + 21U);
    }
}

}  // namespace
}  // namespace orvane
