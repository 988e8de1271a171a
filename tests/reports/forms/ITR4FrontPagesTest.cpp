// The front sheets of the printed ITR-4 of every year: the title, the general
// part with the audit information, the computation of income and tax, taxes
// paid and refund, the verification and Schedule S.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reports/engine/TextExport.h"
#include "reports/export/DocumentExport.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::Count;
using test::Joined;
using test::PdfSheets;
using test::PrintForm;
using test::Stage;

// The first sheet that holds the text, or an empty text when none does.
std::string SheetWith(const std::vector<std::string>& sheets, const std::string& text) {
    const auto found = std::find_if(sheets.begin(), sheets.end(), [&](const std::string& sheet) {
        return sheet.find(text) != std::string::npos;
    });
    return found == sheets.end() ? std::string() : *found;
}

struct FrontSheets {
    std::string fixture;
    std::vector<std::string> general, computation, taxes;
};

TEST(ITR4FrontPages, EachReturnPrintsItsGeneralPartAuditComputationAndTaxesPaid) {
    const std::vector<FrontSheets> returns = {
        {"itr4-2008-full.xml",
         {"ITR-4", "(For individuals and HUFs having income from a proprietory business or",
          "2 0 0 8 - 0 9", "GURPREET", "WARD 3(2) LUDHIANA", "Audit Information",
          "PRAMOD KUMAR GUPTA", "071622", "GUPTA RAJAN AND ASSOCIATES CHARTERED ACCOUNTANTS",
          "A A B F G 5 2 5 2 E", "10-09-2008", "For Office Use Only"},
         {"Part-B-TI - Computation of Total Income", "479600", "1903000",
          "Part-B-TTI - Computation of Tax Liability On Total Income", "Rebate under section 88E"},
         {"5598", "357622", "9998", "50091410120", "1 4 1 0 0 8 0 8 6", "LUDHIANA",
          "SUTLEJ CYCLES LIMITED", "Schedule-S - Details of Income from Salary"}},
        {"itr4-2009-full.xml",
         {"2 0 0 9 - 1 0", "LALITHA", "WARD 4(1) BANGALORE", "10-09-2009"},
         {"535400", "2217600"},
         {"4792", "388673", "9992", "BENGALURU", "NANDI HILLS INSTITUTE OF SCIENCE"}},
        {"itr4-2010-full.xml",
         {"ITR-4", "2010-11", "HARISH", "WARD 1(1) DEHRADUN", "Audit Information", "10-09-2010"},
         {"Part-B-TI", "Computation of Total Income", "636300", "2706700", "Part-B-TTI"},
         {"4571", "466646", "10971", "DEHRADUN", "HIMALAYAN GAS EXPLORATION CORPORATION LIMITED",
          "Counter Signature of TRP", "Schedule-S", "Details of Income from Salary"}},
        {"itr4-2011-full.xml",
         {"[For Individuals and HUFs having income from a proprietory business or", "2011-12",
          "PRIYA", "ITO INTERNATIONAL TAXATION KOCHI", "682114381331071, 31-07-2011", "10-09-2011"},
         {"815100", "3433100"},
         {"7618", "564303", "15618", "6 8 2 0 0 1 0 5 2", "KOCHI",
          "VEMBANAD SHIPBUILDERS LIMITED"}},
    };
    for (const FrontSheets& printed : returns) {
        SCOPED_TRACE(printed.fixture);
        const test::TempDir dir;
        const std::vector<std::string> sheets = PrintForm(dir, printed.fixture);
        ASSERT_GE(sheets.size(), 10u);
        // Part B flows on from Part A-QD: the computation of the total income,
        // of the tax on it, then the taxes paid, whose refund and preparer's
        // items are numbered after the tax collected at source
        const std::string all = Joined(sheets);
        const std::size_t computation = all.find("Part-B-TI");
        const std::size_t taxes = all.find("Total Taxes Paid (11a + 11b + 11c + 11d)");
        ASSERT_NE(computation, std::string::npos);
        ASSERT_NE(taxes, std::string::npos);
        const std::vector<std::pair<std::string, const std::vector<std::string>*>> expected = {
            {sheets[0], &printed.general},
            {all.substr(computation, taxes - computation), &printed.computation},
            {all.substr(computation), &printed.taxes}};
        for (const auto& [text_of, texts] : expected) {
            for (const std::string& text : *texts)
                EXPECT_NE(text_of.find(text), std::string::npos) << text;
        }
        EXPECT_LT(computation, all.find("Aggregate liability (8 + 9d)"));
        EXPECT_LT(taxes, all.find("Refund (If 11e is greater than 10)"));
        EXPECT_EQ(Count(Joined(sheets), "Sign here"), 1u);
        EXPECT_EQ(Count(Joined(sheets), "Audit Information"), 1u);
    }
}

// The check boxes of the line that asks the question, each with the caption
// after it, as the text export shows them.
std::vector<std::pair<std::string, bool>> TicksOfLine(const PreparedDocument& document,
                                                      const std::string& question) {
    for (const PreparedPage& page : document.pages) {
        for (const SheetTextLine& line : SheetTextLines(page, document)) {
            const bool asks = std::any_of(line.cells.begin(), line.cells.end(), [&](const auto& c) {
                return c.text.find(question) != std::string::npos;
            });
            if (!asks) continue;
            std::vector<std::pair<std::string, bool>> ticks;
            for (std::size_t i = 0; i + 1 < line.cells.size(); ++i) {
                const std::string& cell = line.cells[i].text;
                const std::string& next = line.cells[i + 1].text;
                if ((cell == "[X]" || cell == "[ ]") && next != "[X]" && next != "[ ]")
                    ticks.emplace_back(next, cell == "[X]");
            }
            return ticks;
        }
    }
    return {};
}

TEST(ITR4FrontPages, TheAuditFlagsAndTheRefundTickTheirBoxes) {
    using Ticks = std::vector<std::pair<std::string, bool>>;
    struct Case {
        std::string fixture;
        int year;
        Ticks accounts, audit, refund, account_type;
    };
    const std::vector<Case> cases = {
        {"itr4-2009.xml",
         2009,
         {{"Yes", true}, {"No", false}},
         {{"Yes", true}, {"No", false}},
         {{"cheque, or", false}, {"deposited directly into your bank account?", false}},
         {{"Savings", true}, {"Current", false}}},
        {"itr4-2011.xml",
         2011,
         {{"Yes", false}, {"No", true}},
         {{"Yes", false}, {"No", true}},
         {{"cheque, or", false}, {"deposited directly into your bank account?", false}},
         {{"Savings", false}, {"Current", false}}},
        {"itr4-2010-full.xml",
         2010,
         {{"Yes", true}, {"No", false}},
         {{"Yes", true}, {"No", false}},
         {{"cheque, or", false}, {"deposited directly into your bank account?", true}},
         {{"Savings", true}, {"Current", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const test::TempDir dir;
        const PreparedDocument document = test::BuildStaged(Stage(dir, c.fixture), "ITR4", c.year);
        EXPECT_EQ(TicksOfLine(document, "section 44AA?"), c.accounts);
        EXPECT_EQ(TicksOfLine(document, "section 44AB?"), c.audit);
        EXPECT_EQ(TicksOfLine(document, "Do you want your refund by"), c.refund);
        EXPECT_EQ(TicksOfLine(document, "Type of Account"), c.account_type);
    }
}

// Every key of the general part, of Part B and of the employers of Schedule S
// that the mapping writes for a full return is read by the template of its
// year. Left to other parts of the
// form: the nature of business, the totals of the tables of rows, the financial
// year and the courtesy line of the page footers (SoftwareBy), which is not
// printed again as User. The forms of 2008-09 and 2009-10 print the
// verification in place only, and from 2011-12 the form no longer asks for
// original or revised nor for the section code.
TEST(ITR4FrontPages, EveryKeyOfTheFrontSheetsHasItsPlace) {
    struct Case {
        std::string fixture;
        int year;
        std::set<std::string> unprinted;
    };
    const std::vector<Case> cases = {
        {"itr4-2008-full.xml", 2008, {"user", "isverification"}},
        {"itr4-2009-full.xml", 2009, {"user", "isverification"}},
        {"itr4-2010-full.xml", 2010, {"user"}},
        {"itr4-2011-full.xml", 2011, {"user", "fs_original", "fs_revised", "fs_section"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const ReportFormClass& form_class = test::FormClass("ITR4", c.year);
        const Template report = test::FormTemplate("ITR4", c.year);
        const std::set<test::DatasetField> read = test::FieldsRead(report);
        const test::TempDir dir;
        int checked = 0;
        for (const auto& [dataset, key] :
             test::StagedKeys(test::ReadFile(Stage(dir, c.fixture)), form_class)) {
            if (dataset != "dsPartA_Gen" && dataset != "dsPartB" && dataset != "dsSchedule_S")
                continue;
            // the employers' blocks of Schedule S carry no serial number
            if (key.starts_with("nob_") || key.find("_tot_") != std::string::npos ||
                key == "financialyear" || key == "softwareby" ||
                (dataset == "dsSchedule_S" && key == "srno"))
                continue;
            const bool printed = read.contains({dataset, key});
            EXPECT_EQ(printed, !c.unprinted.contains(key)) << dataset << " " << key;
            ++checked;
        }
        EXPECT_GT(checked, 110);
    }
}

// Sets IsVerification in a staging file.
void ChooseVerification(const std::filesystem::path& staging, const std::string& choice) {
    std::string staged = test::ReadFile(staging);
    const std::size_t at = staged.find("IsVerification=");
    ASSERT_NE(at, std::string::npos);
    staged.replace(at, staged.find_first_of("\r\n", at) - at, "IsVerification=" + choice);
    test::WriteFile(staging, staged);
}

// From 2010-11 the verification and Schedule S stand in their place after taxes
// paid, or each on a sheet of its own under a bar naming the form, the PAN and
// the year, as IsVerification says; the preparer's items follow the refund.
TEST(ITR4FrontPages, TheVerificationAndScheduleSPrintInPlaceOrOnSheetsOfTheirOwn) {
    for (const auto& [fixture, year] : std::vector<std::pair<std::string, int>>{
             {"itr4-2010-full.xml", 2010}, {"itr4-2011-full.xml", 2011}}) {
        const test::TempDir dir;
        const std::filesystem::path staging = Stage(dir, fixture);
        for (const std::string choice : {"0", "1"}) {
            SCOPED_TRACE(fixture + " IsVerification " + choice);
            ChooseVerification(staging, choice);
            const auto pdf = dir / "form.pdf";
            ExportDocument(test::BuildStaged(staging, "ITR4", year), pdf);
            const std::vector<std::string> sheets = PdfSheets(pdf);
            const std::string all = Joined(sheets);
            EXPECT_EQ(Count(all, "Sign here"), 1u);
            // in place, the employers go on to the next sheet under the title again
            const std::size_t continued = Count(all, "Details of Income from Salary (continued)");
            EXPECT_EQ(Count(all, "Details of Income from Salary") - continued, 1u);
            EXPECT_EQ(continued, choice == "0" ? 1u : 0u);
            const std::string taxes = SheetWith(sheets, "Taxes Paid");
            const std::string verification = SheetWith(sheets, "Sign here");
            const std::string salary = SheetWith(sheets, "Details of Income from Salary");
            const bool separate = choice == "1";
            // in place they follow the taxes paid, on its sheet or the next
            if (separate) {
                EXPECT_NE(verification, taxes);
                EXPECT_NE(salary, taxes);
            } else {
                EXPECT_LT(all.find("Taxes Paid"), all.find("Sign here"));
                EXPECT_LT(all.find("Sign here"), all.find("Details of Income from Salary"));
            }
            // the sheets of their own name the return they belong to
            EXPECT_EQ(verification.find("ITR-4") != std::string::npos, separate);
            EXPECT_EQ(salary.find("ITR-4") != std::string::npos, separate);
            EXPECT_NE(verification.find("17 If the return has been prepared by a Tax Return"),
                      std::string::npos);
        }
    }
}

// On the full returns and on those with the longest values, no text of the front
// sheets prints over another, with the verification and Schedule S in place and
// on sheets of their own.
TEST(ITR4FrontPages, NoTextOfTheFrontSheetsPrintsOverAnother) {
    const FaceMeasurer measurer;
    const std::vector<std::string> front = {"INDIAN INCOME TAX RETURN",
                                            "Computation of Total Income", "Taxes Paid",
                                            "Sign here", "Details of Income from Salary"};
    for (const int year : {2008, 2009, 2010, 2011}) {
        for (const char* variant : {"-full.xml", "-full-long.xml"}) {
            const std::string fixture = "itr4-" + std::to_string(year) + variant;
            const test::TempDir dir;
            const std::filesystem::path staging = Stage(dir, fixture);
            for (const std::string choice : {"0", "1"}) {
                SCOPED_TRACE(fixture + " IsVerification " + choice);
                ChooseVerification(staging, choice);
                PreparedDocument document = test::BuildStaged(staging, "ITR4", year);
                // only the front sheets: those that hold one of their texts
                std::vector<PreparedPage> kept;
                for (PreparedPage& page : document.pages) {
                    std::string text;
                    for (const SheetTextLine& line : SheetTextLines(page, document))
                        for (const SheetTextLine::Cell& cell : line.cells) text += cell.text + " ";
                    if (std::any_of(front.begin(), front.end(), [&](const std::string& t) {
                            return text.find(t) != std::string::npos;
                        }))
                        kept.push_back(std::move(page));
                }
                EXPECT_GE(kept.size(), 3u);
                document.pages = std::move(kept);
                for (const std::string& overlap : test::TextsPrintedOverOthers(document, measurer))
                    ADD_FAILURE() << overlap;
            }
        }
    }
}

}  // namespace
}  // namespace orvane
