// The schedules that the business returns share: the balance sheet and the
// profit and loss account of firms and companies, other information,
// quantitative details and the computation of income from business or
// profession.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reports/catalogue/ReportBuilder.h"
#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "staging/ReportDispatch.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

const std::set<std::string> kSharedDatasets = {"dsPartA_OI", "dsPartA_QD_Trading", "dsPartA_QD_Raw",
                                               "dsPartA_QD_Finished", "dsSchedule_BP"};
// Of firms and companies also the accounts, where their amounts are largest.
const std::set<std::string> kAccountsToo = {
    "dsPartA_BS",     "dsPartA_PNL",         "dsPartA_OI",   "dsPartA_QD_Trading",
    "dsPartA_QD_Raw", "dsPartA_QD_Finished", "dsSchedule_BP"};

struct FullReturn {
    std::string fixture;
    std::string form;
    int year;
    const std::set<std::string>& datasets;
};

const std::vector<FullReturn> kFullReturns = {
    {"itr4-2008-full-long.xml", "ITR4", 2008, kSharedDatasets},
    {"itr4-2009-full-long.xml", "ITR4", 2009, kSharedDatasets},
    {"itr4-2010-full-long.xml", "ITR4", 2010, kSharedDatasets},
    {"itr4-2011-full-long.xml", "ITR4", 2011, kSharedDatasets},
    {"itr5-2008-full-long.xml", "ITR5", 2008, kAccountsToo},
    {"itr5-2009-full-long.xml", "ITR5", 2009, kAccountsToo},
    {"itr5-2010-full-long.xml", "ITR5", 2010, kAccountsToo},
    {"itr5-2011-full-long.xml", "ITR5", 2011, kAccountsToo},
    {"itr6-2008-full-long.xml", "ITR6", 2008, kAccountsToo},
    {"itr6-2009-full-long.xml", "ITR6", 2009, kAccountsToo},
    {"itr6-2010-full-long.xml", "ITR6", 2010, kAccountsToo},
    {"itr6-2011-full-long.xml", "ITR6", 2011, kAccountsToo},
};

// Every key the mapping writes to these schedules has its place on the form of
// its year, and the longest values (15-digit amounts, long method texts) print
// whole there.
TEST(BusinessSchedules, EveryKeyPrintsWholeOnTheFormOfItsYear) {
    for (const FullReturn& full : kFullReturns) {
        SCOPED_TRACE(full.fixture);
        const ReportFormClass& form_class = test::FormClass(full.form, full.year);
        const Template report = test::FormTemplate(full.form, full.year);
        const std::set<test::DatasetField> read = test::FieldsRead(report);

        const test::TempDir dir;
        const auto staging = test::Stage(dir, full.fixture);
        std::set<std::string> datasets_seen;
        std::set<std::string> keys;
        int checked = 0;
        for (const test::DatasetField& key :
             test::StagedKeys(test::ReadFile(staging), form_class)) {
            if (!full.datasets.contains(key.first)) continue;
            datasets_seen.insert(key.first);
            keys.insert(key.second);
            ++checked;
            EXPECT_TRUE(read.contains(key)) << key.first << " " << key.second;
        }
        EXPECT_EQ(datasets_seen, full.datasets);
        EXPECT_GE(checked, 150);

        const PreparedDocument document = test::BuildStaged(staging, full.form, full.year);
        for (const CutText& cut : document.cut_texts) {
            EXPECT_FALSE(keys.contains(test::Lowered(cut.field)))
                << cut.text << " cut to fit " << cut.field << " on sheet " << cut.sheet;
        }
    }
}

}  // namespace
}  // namespace orvane
