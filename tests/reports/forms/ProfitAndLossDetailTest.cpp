// The detailed profit and loss account that the ITR-4, ITR-5 and ITR-6 forms of
// 2010-11 and 2011-12 print after their schedules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/catalogue/ReportBuilder.h"
#include "support/PrintedForms.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

// How many texts of the document read exactly so, on all its sheets.
std::size_t Printed(const PreparedDocument& document, const std::string& text) {
    std::size_t count = 0;
    for (const PreparedPage& page : document.pages) {
        for (const PreparedObject& object : page.objects) {
            if (object.kind == PreparedKind::kText && page.Text(object) == text) ++count;
        }
    }
    return count;
}

struct DetailRow {
    std::string group, description, amount;
};

// A staging file with the general part and the given rows of the detailed
// profit and loss account (PNLDTL-1, PNLDTL-2...).
std::string StagingWithDetail(const std::vector<DetailRow>& rows) {
    std::vector<std::string> lines = {"[PART-A-GEN]", "AssessmentYear=2010-2011",
                                      "FinancialYear=2009-2010", "IsVerification=0"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        lines.insert(
            lines.end(),
            {"[PNLDTL-" + number + "]", "SrNo=" + number, "GroupName=" + rows[i].group,
             "Description=" + rows[i].description, "Amount1=" + rows[i].amount, "Amount2=Nil"});
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The detailed account prints its title once, over its rows only, and the
// heading of a group before the first row of each run of rows of that group.
TEST(BusinessForms, TheDetailedAccountHeadsEachGroupOfRowsOnce) {
    struct Case {
        std::string name;
        std::string form;
        int year;
        std::vector<DetailRow> rows;
        std::string title;
        std::size_t titles;
        std::vector<std::pair<std::string, std::size_t>> headings;
    };
    const std::string title2010 = "Schedule-PNL (In Detail)";
    const std::string title2011 = "Schedule-P&L\n(In Detail)";
    const std::vector<DetailRow> two_groups = {
        {"Direct expenses", "Carriage inward", "12500"},
        {"Direct expenses", "Loading charges", "4300"},
        {"Indirect expenses", "Printing and stationery", "2210"},
        {"Indirect expenses", "Postage", "940"},
    };
    const std::vector<Case> cases = {
        {"two groups of 2010-11",
         "ITR4",
         2010,
         two_groups,
         title2010,
         1,
         {{"Direct expenses", 1}, {"Indirect expenses", 1}}},
        {"two groups of 2011-12",
         "ITR4",
         2011,
         two_groups,
         title2011,
         1,
         {{"Direct expenses", 1}, {"Indirect expenses", 1}}},
        {"a group that comes back after another",
         "ITR4",
         2010,
         {{"Direct expenses", "Carriage inward", "12500"},
          {"Indirect expenses", "Postage", "940"},
          {"Direct expenses", "Loading charges", "4300"}},
         title2010,
         1,
         {{"Direct expenses", 2}, {"Indirect expenses", 1}}},
        {"no rows", "ITR4", 2011, {}, title2011, 0, {}},
        {"a firm's two groups of 2010-11",
         "ITR5",
         2010,
         two_groups,
         title2010,
         1,
         {{"Direct expenses", 1}, {"Indirect expenses", 1}}},
        {"a company's two groups of 2011-12",
         "ITR6",
         2011,
         two_groups,
         title2011,
         1,
         {{"Direct expenses", 1}, {"Indirect expenses", 1}}},
        {"a company without rows", "ITR6", 2010, {}, title2010, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir dir;
        const auto staging = dir / (c.form + ".WIN");
        test::WriteFile(staging, StagingWithDetail(c.rows));
        const PreparedDocument document = test::BuildStaged(staging, c.form, c.year);
        EXPECT_EQ(Printed(document, c.title), c.titles);
        for (const auto& [heading, count] : c.headings)
            EXPECT_EQ(Printed(document, heading), count) << heading;
        for (const DetailRow& row : c.rows) {
            EXPECT_EQ(Printed(document, row.description), 1u) << row.description;
            EXPECT_GE(Printed(document, row.amount), 1u) << row.amount;
        }
    }
}

}  // namespace
}  // namespace orvane
