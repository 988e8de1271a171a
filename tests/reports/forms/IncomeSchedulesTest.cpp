// The income schedules of the printed ITR-2, ITR-3 and ITR-4 (house property,
// capital gains, other sources), from return files to their sheets.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/engine/TextExport.h"
#include "staging/ReportDispatch.h"
#include "support/PrintedForms.h"
#include "support/RunOrvane.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::DatasetField;
using test::SheetOf;

struct Return {
    std::string fixture;
    std::string form;
    int year;
};

const std::vector<Return> kReturns = {
    {"itr2-2008.xml", "ITR2", 2008}, {"itr2-2009.xml", "ITR2", 2009},
    {"itr2-2010.xml", "ITR2", 2010}, {"itr2-2011.xml", "ITR2", 2011},
    {"itr3-2008.xml", "ITR3", 2008}, {"itr3-2009.xml", "ITR3", 2009},
    {"itr3-2010.xml", "ITR3", 2010}, {"itr3-2011.xml", "ITR3", 2011},
    {"itr4-2009.xml", "ITR4", 2009}, {"itr4-2011.xml", "ITR4", 2011},
};

// The full returns of every year, which fill every schedule the mapping reads
// (three houses each), and their variants with 75-character names and 15-digit
// amounts.
std::vector<Return> FullReturns() {
    std::vector<Return> full;
    for (const std::string form : {"ITR2", "ITR3", "ITR4"}) {
        for (const int year : {2008, 2009, 2010, 2011}) {
            const std::string stem = test::Lowered(form) + "-" + std::to_string(year) + "-full";
            full.push_back({stem + ".xml", form, year});
            full.push_back({stem + "-long.xml", form, year});
        }
    }
    return full;
}

// The first of several full returns of a form and year.
Return Full(const std::string& form, int year) {
    for (const Return& r : FullReturns()) {
        if (r.form == form && r.year == year) return r;
    }
    return {};
}

// The form of ITR-2 and ITR-3 has blocks for two properties, that of ITR-4 for
// three. The property after the last block has no place; its a, b and c keys
// are taken over by the totals, which print.
bool PropertyWithoutBlock(const std::string& form, const std::string& key) {
    const char blocks = form == "ITR4" ? '3' : '2';
    if (!key.starts_with("hp_") || key.size() < 5 || key[3] != blocks + 1) return false;
    return key.size() > 5 || std::string_view("abc").find(key[4]) == std::string_view::npos;
}

// The datasets that print the schedules: ITR-4 reads its capital gains and
// other sources keys from the section of the scientific research schedule.
bool IncomeScheduleKey(const DatasetField& key) {
    if (key.first == "dsSchedule_HP" || key.first == "dsSchedule_CG") return true;
    return key.first == "dsSchedule_ESR" &&
           (key.second.starts_with("cg_") || key.second.starts_with("os_"));
}

TEST(IncomeSchedules, EveryHousePropertyCapitalGainsAndOtherSourcesKeyHasItsPlace) {
    std::vector<Return> returns = kReturns;
    for (const Return& r : FullReturns()) returns.push_back(r);
    for (const Return& r : returns) {
        SCOPED_TRACE(r.fixture);
        const ReportFormClass& form_class = test::FormClass(r.form, r.year);
        const Template report = test::FormTemplate(r.form, r.year);
        const std::set<DatasetField> read = test::FieldsRead(report);

        const test::TempDir dir;
        std::set<std::string> checked;
        for (const DatasetField& key :
             test::StagedKeys(test::ReadFile(test::Stage(dir, r.fixture)), form_class)) {
            if (!IncomeScheduleKey(key) || PropertyWithoutBlock(r.form, key.second)) continue;
            checked.insert(key.second);
            EXPECT_TRUE(read.contains(key)) << key.first << " " << key.second;
        }
        // the blank blocks of absent properties are staged as well
        EXPECT_TRUE(checked.contains(r.form == "ITR4" ? "hp_3i" : "hp_2i"));
        if (r.fixture.find("-full") != std::string::npos) {
            EXPECT_TRUE(checked.contains("cg_c"));
            EXPECT_TRUE(checked.contains("os_5"));
        }
    }
}

// The sheets of the printed form, as the text export reads them.
std::vector<std::string> Sheets(const test::TempDir& dir, const Return& r) {
    return test::SheetTexts(test::BuildStaged(test::Stage(dir, r.fixture), r.form, r.year));
}

TEST(IncomeSchedules, EachYearPrintsItsSchedulesInTheFormsOrder) {
    struct Case {
        Return r;
        std::vector<std::string> in_order;  // first texts of the schedules, sheet by sheet
        std::vector<std::string> values;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {kReturns[1],
         {"Schedule-HP - Details of Income from House Property", "Schedule-CG - Capital Gains",
          "Schedule-OS (Income from Other Sources)"},
         // the third property of the return prints on the sheet of further properties
         {"14, SHIVAJI NAGAR", "PRAKASH GADGIL", "117600", "-150000", "35850", "1850000", "175500",
          "61250", "GALA 3, GANDHIBAGH MARKET", "SAI TRADERS"},
         {"Capital Gains (continued)"}},
        {kReturns[2],
         {"Schedule-HP|Details of Income from House Property|", "Schedule-CG|Capital Gains|",
          "Schedule-OS|Income from other sources|"},
         {"PLOT 44, ROAD NO 10, BANJARA HILLS", "MEGHA KAPOOR", "190750", "2400000", "86400"},
         {"Schedule-OS (Income from Other Sources)"}},
        {kReturns[3],
         {"Schedule-HP|Details of Income from House Property|", "Schedule-CG|Capital Gains|",
          "Schedule-OS|Income from other sources|"},
         {"SREEVALSAM, KOWDIAR", "THIRUVANANTHAPURAM", "260000", "88000", "72300"},
         {}},
        {kReturns[4],
         {"Schedule-HP - Details of Income from House Property", "Schedule-CG - Capital Gains",
          "Schedule-OS - Income from Other Sources"},
         {"H NO 512, SECTOR 32A", "LUDHIANA", "-60000", "20000"},
         {"Capital Gains (continued)"}},
        {kReturns[6],
         {"Schedule-HP|Details of Income from House Property|", "Schedule-CG|Capital Gains|",
          "Schedule-OS|Income from other sources|"},
         {"SHOP 7, MT CLOTH MARKET", "JAIN CLOTH HOUSE", "530000", "75600"},
         {}},
        // ITR-4: the third house, the slump sales, the gain deemed on
        // depreciable assets and the accrual table of each year
        {Full("ITR4", 2008),
         {"Schedule-HP - Details of Income from House Property", "Address of property 3",
          "Schedule-CG - Capital Gains|", "From slump sale", "Deemed short-term capital gain",
          "Total long-term capital gain", "Schedule-OS (Income from Other Sources)"},
         {"FEROZEPUR ROAD, MODEL TOWN", "SHOP 4 GROUND FLOOR GANPATI PLAZA STATION ROAD", "79200",
          "-43450", "56400", "16600", "352000", "455400", "99000", "166100"},
         {"Short-term under section 111A, taxed at 15%"}},
        {Full("ITR4", 2009),
         {"Schedule-HP - Details of Income from House Property", "Schedule-CG - Capital Gains|",
          "Schedule-OS (Income from Other Sources)"},
         {"8TH MAIN ROAD, MALLESWARAM", "93600", "-51350", "71100", "73400", "538200", "196300"},
         {}},
        {Full("ITR4", 2010),
         {"Schedule-HP|Details of Income from House Property|", "Schedule-CG|Capital Gains|",
          "Schedule-OS|Income from other sources|"},
         {"RAJPUR ROAD, DILARAM CHOWK", "115200", "-63200", "26100", "37700", "662400", "5440",
          "241600"},
         {"Schedule-OS (Income from Other Sources)"}},
        {Full("ITR4", 2011),
         {"Schedule-HP|Details of Income from House Property|", "Address of property 3",
          "Schedule-CG|Capital Gains|", "Short-term under section 111A, taxed at 15%",
          "Schedule-OS|Income from other sources|"},
         {"CHITTOOR ROAD, ERNAKULAM SOUTH", "144000", "-79000", "70000", "72900", "858000", "8000",
          "302000"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.fixture);
        const test::TempDir dir;
        const std::vector<std::string> sheets = Sheets(dir, c.r);
        test::ExpectInOrder(sheets, c.in_order);
        const std::string all = test::Joined(sheets);
        for (const std::string& value : c.values)
            EXPECT_NE(all.find(value), std::string::npos) << value;
        for (const std::string& text : c.absent)
            EXPECT_EQ(all.find(text), std::string::npos) << text;
    }
}

// The long-term gains follow the short-term. The continued title of the
// schedule prints only where they start a new sheet, at its top; where they
// follow on the sheet of the short-term gains there is none.
TEST(IncomeSchedules, LongTermGainsPrintUnderTheContinuedTitleWhereTheyStartASheet) {
    for (const Return& r : {kReturns[2], kReturns[3], Full("ITR4", 2008), Full("ITR4", 2009),
                            Full("ITR4", 2010), Full("ITR4", 2011)}) {
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const std::vector<std::string> sheets = Sheets(dir, r);
        const std::size_t short_term = SheetOf(sheets, "Total short-term capital gain");
        EXPECT_LE(short_term, SheetOf(sheets, "Total long-term capital gain"));
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
            const std::size_t at = sheets[sheet].find("Capital Gains (continued)");
            if (at == std::string::npos) continue;
            EXPECT_GT(sheet, short_term);
            EXPECT_EQ(sheets[sheet].find('\n'), sheets[sheet].find('\n', at)) << sheets[sheet];
        }
    }
}

// The let-out tick of each property, in the order the properties print.
std::vector<bool> LetOutTicks(const std::vector<std::string>& sheets) {
    std::vector<bool> ticks;
    for (const std::string& sheet : sheets) {
        for (std::size_t at = sheet.find("|Yes|"); at != std::string::npos;
             at = sheet.find("|Yes|", at + 1)) {
            if (at < 3) continue;
            const std::string box = sheet.substr(at - 3, 3);
            if (box == "[X]" || box == "[ ]") ticks.push_back(box == "[X]");
        }
    }
    return ticks;
}

TEST(IncomeSchedules, TheLetOutFlagTicksItsPropertysBox) {
    struct Case {
        Return r;
        std::vector<bool> ticks;
    };
    const std::vector<Case> cases = {
        {kReturns[0], {false, false}},       // no house property: two blank blocks
        {kReturns[1], {true, false, true}},  // the third on the sheet of further properties
        {kReturns[2], {true, true}},
        {kReturns[4], {false, false}},
        {kReturns[8], {false, false, false}},  // ITR-4: three blank blocks
        {Full("ITR4", 2010), {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.fixture);
        const test::TempDir dir;
        std::vector<std::string> sheets = Sheets(dir, c.r);
        std::erase_if(sheets, [](const std::string& sheet) {
            return sheet.find("Address of property ") == std::string::npos;
        });
        EXPECT_EQ(LetOutTicks(sheets), c.ticks);
    }
}

// The three houses of ITR-4 print in turn and the income under the head after
// them, whose values are those of the third house and of the totals.
TEST(IncomeSchedules, ItrFourPrintsItsThreeHousesAndThenTheirTotal) {
    for (const Return& r : FullReturns()) {
        if (r.form != "ITR4") continue;
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        test::ExpectInOrder(
            Sheets(dir, r),
            {"Address of property 1", "Address of property 3", "|Income from house property (3e ",
             "Total (1i + 2i + 3i + 4a + 4b)", "attach separate sheet"});
    }
    // the third house's own values, not the totals, stand in its block
    const test::TempDir dir;
    const std::string sheet = test::Joined(Sheets(dir, Full("ITR4", 2009)));
    EXPECT_NE(sheet.find("|3a|93600|"), std::string::npos);
    EXPECT_NE(sheet.find("|3c|2900|"), std::string::npos);
    EXPECT_NE(sheet.find("|3h|201500|"), std::string::npos);
    EXPECT_NE(sheet.find("|4a|3900|"), std::string::npos);
    EXPECT_NE(sheet.find("|4c|-51350|"), std::string::npos);
}

// 75-character names and addresses, the longest state and 15-digit amounts
// fit the boxes of the schedules: the print cuts none of their values.
TEST(IncomeSchedules, LongValuesFitTheirBoxes) {
    for (const Return& r : FullReturns()) {
        if (!r.fixture.ends_with("-long.xml")) continue;
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const test::RunResult run = test::RunForm(dir, r.fixture);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& field : test::CutFields(dir, r.form, r.year)) {
            for (const std::string key : {"hp_", "cg_", "os_"})
                EXPECT_FALSE(field.starts_with(key)) << field;
        }
        const std::string all = test::Joined(test::PdfSheets(dir / "form.pdf"));
        EXPECT_NE(all.find("123456789012345"), std::string::npos);
    }
}

}  // namespace
}  // namespace orvane
