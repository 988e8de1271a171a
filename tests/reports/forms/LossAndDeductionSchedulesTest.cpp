// The loss set-off, carried forward loss, deduction, exempt income and AIR
// schedules that the printed ITR-2, ITR-3 and ITR-4 share, from full returns of
// every year to the page.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/pdf/FaceMeasurer.h"
#include "staging/ReportDispatch.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

// The datasets of the sections these schedules print: SCHEDULE-CYLA (CYLA,
// BFLA, CFL) and SCHEDULE-VIA (VI-A, EI, AIR), on ITR-4 SCHEDULE-10A, which
// also holds the keys of the section 10A family and of the profit-linked
// deductions.
const std::set<std::string> kScheduleDatasets = {"dsSchedule_CYLA", "dsSchedule_VIA",
                                                 "dsSchedule_10A"};
const std::vector<std::string> kSchedulePrefixes = {"cyla_", "bfla_", "cfl_",
                                                    "via_",  "ei_",   "air_"};

bool IsScheduleKey(const test::DatasetField& key) {
    if (!kScheduleDatasets.contains(key.first)) return false;
    for (const std::string& prefix : kSchedulePrefixes) {
        if (key.second.starts_with(prefix)) return true;
    }
    return false;
}

struct Return {
    std::string fixture;
    std::string form;  // the staging store
    int year;
    int keys;                              // how many keys of these schedules the return writes
    std::set<std::string> unprinted = {};  // written empty or repeating another key
};

const std::vector<Return> kFullReturns = {
    // ITR-2: 30 CYLA + 18 BFLA (the salary row shades its loss column) + 65 CFL
    // keys; 14 VI-A + 7 EI + 8 AIR keys, from 2011-12 15 VI-A (80CCF and the
    // total apart) and no AIR
    {"itr2-2008-full.xml", "ITR2", 2008, 113 + 29},
    {"itr2-2009-full.xml", "ITR2", 2009, 113 + 29},
    {"itr2-2010-full.xml", "ITR2", 2010, 113 + 29},
    {"itr2-2011-full.xml", "ITR2", 2011, 113 + 22},
    // ITR-3: the business head adds rows and columns: 43 + 21 + 89; VI-A has 80QQB
    {"itr3-2008-full.xml", "ITR3", 2008, 153 + 30},
    {"itr3-2009-full.xml", "ITR3", 2009, 153 + 30},
    {"itr3-2010-full.xml", "ITR3", 2010, 153 + 30},
    {"itr3-2011-full.xml", "ITR3", 2011, 153 + 23},
    // ITR-4: 43 CYLA + 35 BFLA (three loss columns of the salary row shaded) +
    // 101 CFL keys, 12 CFL keys fewer before
    // 2010-11, whose form has no column of the loss from a specified business;
    // 19 VI-A (the business deductions among them) + 7 EI + 8 AIR, from 2011-12
    // 20 VI-A and no AIR. Row viii of BFLA prints the income remaining only:
    // bfla_8a is empty, bfla_8b and bfla_8c repeat the totals of row vii.
    {"itr4-2008-full.xml", "ITR4", 2008, 167 + 34, {"bfla_8a", "bfla_8b", "bfla_8c"}},
    {"itr4-2009-full.xml", "ITR4", 2009, 167 + 34, {"bfla_8a", "bfla_8b", "bfla_8c"}},
    {"itr4-2010-full.xml", "ITR4", 2010, 179 + 34, {"bfla_8a", "bfla_8b", "bfla_8c"}},
    {"itr4-2011-full.xml", "ITR4", 2011, 179 + 27, {"bfla_8a", "bfla_8b", "bfla_8c"}},
};

TEST(LossAndDeductionSchedules, EveryKeyOfTheirSectionsHasItsPlaceOnTheForm) {
    for (const Return& r : kFullReturns) {
        SCOPED_TRACE(r.fixture);
        const ReportChoice choice = *SelectReport(r.form, r.year);
        const ReportFormClass& form_class = *FindReportFormClass(choice.report_class);
        const TemplateEntry& file = *FindTemplate(form_class, choice.component);
        const std::set<test::DatasetField> read =
            test::FieldsRead(LoadTemplateFile(EmbeddedResources(), file.file));

        const test::TempDir dir;
        int checked = 0;
        const std::string staged = test::ReadFile(test::Stage(dir, r.fixture));
        for (const test::DatasetField& key : test::StagedKeys(staged, form_class)) {
            if (!IsScheduleKey(key)) continue;
            ++checked;
            EXPECT_NE(read.contains(key), r.unprinted.contains(key.second))
                << key.first << " " << key.second;
        }
        EXPECT_EQ(checked, r.keys);
    }
}

TEST(LossAndDeductionSchedules, EachFormAndYearPrintsItsOwnItems) {
    struct Case {
        std::string fixture;
        std::vector<std::string> printed;
        std::vector<std::string> not_printed;
    };
    const std::vector<Case> cases = {
        {"itr2-2008-full.xml",
         {"Schedule-CYLA - Details of Income After Setoff Current Year Losses",
          "Schedule-BFLA - Details of Income After Setoff Brought Forward Losses of Earlier Years",
          "Schedule-CFL - Details of Losses to be Carried Forward to Future Years",
          "Schedule-VI-A (Deduction Under Chapter VI-A)",
          "Total deductions under Chapter VI-A (Total of a to m)",
          "Schedule-EI - Details of Exempt Income",
          "Schedule-AIR - Other Information (information relating to annual information return)",
          "2000-2001", "2008-2009 (Current year losses)"},
         {"80QQB", "80CCF", "5=1-2-3-4"}},
        {"itr3-2009-full.xml",
         {"Schedule-AIR - Other Information (information relating to annual information return)",
          "80QQB", "Total deductions under Chapter VI-A (Total of a to n)", "5=1-2-3-4",
          "2001-2002", "2009-2010 (Current year losses)"},
         {"80CCF", "section 35(4) set off", "Current Years Losses"}},
        {"itr2-2010-full.xml",
         {"Schedule-CYLA", "Details of Income After Setoff Current Year Losses", "Schedule-VI-A",
          "Total deductions under Chapter VI-A (Total of a to m)", "Schedule-AIR",
          "2010-2011 (Current year losses)"},
         {"Schedule-CYLA -", "80CCF"}},
        {"itr2-2011-full.xml",
         {"Schedule-CFL", "80CCF", "Total deductions under Chapter VI-A (Total of a to n)",
          "2003-2004", "2011-2012 (Current year losses)", "Schedule-EI"},
         {"Schedule-AIR", "Total of a to m)"}},
        {"itr3-2011-full.xml",
         {"80CCF", "80QQB", "Total deductions under Chapter VI-A (Total of a to o)",
          "2011-2012 (Current year losses)"},
         {"Schedule-AIR"}},
        {"itr4-2008-full.xml",
         {"Schedule-CYLA (Details of Income After Setoff Current Years Losses)",
          "section 35(4) set off", "80JJA", "Total deductions under Chapter VI-A (Total of a to r)",
          "Schedule-AIR - Other Information (information relating to annual information return)",
          "2008-2009 (Current year losses)"},
         {"80GGA", "80CCF", "schedule-cyla of ITR-4", "schedule-via of ITR-4"}},
        {"itr4-2010-full.xml",
         {"Details of Income After Setoff Current Years Losses", "Schedule-BFLA",
          "Total deductions under Chapter VI-A (Total of a to r)", "Schedule-AIR",
          "2010-2011 (Current year losses)"},
         {"Schedule-CYLA (", "80CCF"}},
        {"itr4-2011-full.xml",
         {"80CCF", "80IAB", "Total deductions under Chapter VI-A (Total of a to s)", "Schedule-EI",
          "2011-2012 (Current year losses)"},
         {"Schedule-AIR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const test::TempDir dir;
        const std::string all = test::Joined(test::PrintForm(dir, c.fixture));
        for (const std::string& text : c.printed) {
            EXPECT_NE(all.find(text), std::string::npos) << text;
        }
        for (const std::string& text : c.not_printed) {
            EXPECT_EQ(all.find(text), std::string::npos) << text;
        }
    }
}

TEST(LossAndDeductionSchedules, NoTextPrintsOverAnotherWithTheLongestValues) {
    const FaceMeasurer measurer;
    for (const Return& r : kFullReturns) {
        const std::string fixture = r.fixture.substr(0, r.fixture.size() - 4) + "-long.xml";
        SCOPED_TRACE(fixture);
        const test::TempDir dir;
        const PreparedDocument document =
            test::BuildStaged(test::Stage(dir, fixture), r.form, r.year);
        for (const std::string& overlap : test::TextsPrintedOverOthers(document, measurer))
            ADD_FAILURE() << overlap;
    }
}

}  // namespace
}  // namespace orvane
