// The front sheets of the printed ITR-2 and ITR-3 of every year: the title, the
// general part, the computation of income and tax, taxes paid and refund, the
// verification and Schedule S.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "reports/engine/TextExport.h"
#include "reports/export/DocumentExport.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::CheckBoxes;
using test::Count;
using test::Joined;
using test::Lowered;
using test::PdfSheets;
using test::PrintForm;
using test::Stage;

// Holds the texts one fixture must show on each of its first three printed sheets; each text only
// has to occur somewhere in that sheet's text, in any order.
struct FrontSheets {
    std::string fixture;
    std::vector<std::string> first, second, third;  // texts of the first three sheets
};

// Prints each fixture and checks that every expected text appears on the sheet of its own index.
// It also checks a few fixed markers that tie the tax computation to the second sheet and taxes
// paid to the third, and that "Sign here" occurs exactly once across all sheets, so the
// verification is neither lost nor printed twice.
TEST(ITR2And3FrontPages, EachReturnPrintsItsGeneralPartComputationAndTaxesPaidInTheirPlaces) {
    // The 2008 and 2009 returns expect the year and PAN spaced a character apart ("2 0 0 8 - 0
    // 9"), while 2010-11 on expects the year unspaced ("2010-11") and keeps the spaced PAN;
    // amounts are matched as bare digits.
    const std::vector<FrontSheets> returns = {
        {"itr2-2008.xml",
         {"ITR-2", "2 0 0 8 - 0 9", "A A E H A 3 3 2 1 K", "WARD 3(4) KANPUR",
          "Whether this return is being filed by a representative assessee?"},
         {"Part-B-TI - Computation of Total Income", "212000",
          "Part-B-TTI - Computation of Tax Liability On Total Income", "6200", "6386"},
         {"21200", "10452233871", "RAJENDRA PRASAD AGARWAL", "25-07-2008",
          "Schedule-S - Details of Income from Salary"}},
        {"itr2-2009.xml",
         {"2 0 0 9 - 1 0", "KAVITA", "WARD 2(1) NAGPUR"},
         {"906000", "1178600", "1128600", "179640", "186229"},
         {"30012345678", "KAVITA RAMESH DESHPANDE", "VIDARBHA TEXTILE MILLS LTD", "846000"}},
        {"itr2-2010.xml",
         {"2010-11", "A F C P Q 4 4 1 0 M", "FARHAN", "ITO INTERNATIONAL TAXATION HYDERABAD",
          "IQBAL QURESHI", "12-2-823, MEHDIPATNAM, HYDERABAD", "A A D P Q 1 1 8 8 H"},
         {"Part-B-TI", "Computation of Total Income", "917150", "133715", "140026"},
         {"50100012345678", "5 0 0 2 4 0 0 0 2", "holding permanent account number AADPQ1188H",
          "Counter Signature of TRP", "Schedule-S", "Details of Income from Salary"}},
        {"itr2-2011.xml",
         {"2011-12", "ARJUN", "9447012345", "WARD 1(2) TVM", "Before due date -139(1)",
          "230450981120711, 12-07-2011"},
         {"690000", "850300", "685300", "37130", "38244"},
         {"42804", "ARJUN MENON", "21-11-2011", "DIRECTORATE OF TECHNICAL EDUCATION"}},
        {"itr3-2008.xml",
         {"ITR-3", "2 0 0 8 - 0 9", "HARPREET", "WARD 2(2) LUDHIANA"},
         {"Profits and gains from business or profession", "300000", "1030"},
         {"0651000100234567", "HARPREET KAUR GILL", "PUNJAB AGRO INDUSTRIES CORPORATION LTD"}},
        {"itr3-2009.xml",
         {"VIKRAM", "WARD 5(2) JAIPUR"},
         {"264000", "435600", "42000", "108910", "114797"},
         {"VIKRAM SINGH RATHORE", "JAIPUR STONE EXPORTS PVT LTD", "264000"}},
        {"itr3-2010.xml",
         {"ITR-3", "2010-11", "A A F H R 7 7 4 3 B", "WARD 1(1) INDORE"},
         {"96000", "25000", "5400", "5562"},
         {"53012233445", "RAMNIWAS MAHESHWARI", "27-07-2010"}},
        {"itr3-2011.xml",
         {"2011-12", "MEENAKSHI", "9840012345", "WARD I(3) CHENNAI", "OR In response to notice"},
         {"154000", "22400", "23072"},
         {"603010045512", "MEENAKSHI SUNDARAM", "30-09-2011"}},
    };
    for (const FrontSheets& printed : returns) {
        SCOPED_TRACE(printed.fixture);
        const test::TempDir dir;
        const std::vector<std::string> sheets = PrintForm(dir, printed.fixture);
        // Guards the indexing of sheets[0] to sheets[2] below. A failing ASSERT returns from the
        // whole test, so the fixtures after this one go unchecked.
        ASSERT_GE(sheets.size(), 3u);
        EXPECT_NE(sheets[0].find("INDIAN INCOME TAX RETURN"), std::string::npos);
        EXPECT_NE(sheets[0].find("Part-A-GEN (General)"), std::string::npos);
        // The pointers avoid copying the vectors; entry i is checked against sheets[i], so the
        // order here must follow the sheet order.
        const std::vector<const std::vector<std::string>*> expected = {
            &printed.first, &printed.second, &printed.third};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            for (const std::string& text : *expected[i])
                EXPECT_NE(sheets[i].find(text), std::string::npos)
                    << "sheet " << i + 1 << ": " << text;
        }
        // the tax computation stays with the total income, taxes paid open the third sheet
        EXPECT_NE(sheets[1].find("Aggregate liability (6 + 7d)"), std::string::npos);
        EXPECT_NE(sheets[2].find("Total Taxes Paid (9a + 9b + 9c)"), std::string::npos);
        EXPECT_EQ(Count(Joined(sheets), "Sign here"), 1u);
    }
}

// Reads tick states straight from the built document, with no PDF export. Captions listed as
// ticked must map to true and those listed as clear to false.
TEST(ITR2And3FrontPages, FlagsTickTheirBoxes) {
    struct Case {
        std::string fixture, form;
        int year;
        std::vector<std::string> ticked, clear;
    };
    // Each case lists the ticked and the clear captions of the same groups. For example, itr2-2011
    // ticks "Revised Return- 139(5)" and expects every other filing section of that year clear.
    const std::vector<Case> cases = {
        {"itr2-2008.xml",
         "ITR2",
         2008,
         {"HUF", "Original", "Resident", "deposited directly into your bank account?", "Savings"},
         {"Individual", "Revised", "Non-Resident", "Yes", "No", "cheque, or", "Current"}},
        {"itr2-2010.xml",
         "ITR2",
         2010,
         {"Individual", "Male", "Others", "Non-Resident", "Yes", "cheque, or", "Savings"},
         {"HUF", "Female", "Govt", "Resident", "No", "Current"}},
        {"itr2-2011.xml",
         "ITR2",
         2011,
         {"Revised Return- 139(5)", "Revised", "Resident", "No", "Current"},
         {"Before due date -139(1)", "After due date -139(4)", "142(1)", "148", "153A/153C",
          "Original", "Yes", "Savings", "cheque, or"}},
        {"itr3-2011.xml",
         "ITR3",
         2011,
         {"After due date -139(4)", "Original", "Resident but Not Ordinarily Resident", "Female",
          "No"},
         {"Before due date -139(1)", "Revised Return- 139(5)", "Revised", "Male", "Yes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const test::TempDir dir;
        const std::map<std::string, bool> boxes =
            CheckBoxes(test::BuildStaged(Stage(dir, c.fixture), c.form, c.year));
        for (const std::string& caption : c.ticked) {
            // at() throws std::out_of_range on a missing caption; the ASSERT turns that into a
            // readable failure that names the caption and stops the test.
            ASSERT_TRUE(boxes.contains(caption)) << caption;
            EXPECT_TRUE(boxes.at(caption)) << caption;
        }
        for (const std::string& caption : c.clear) {
            ASSERT_TRUE(boxes.contains(caption)) << caption;
            EXPECT_FALSE(boxes.at(caption)) << caption;
        }
    }
}

// From 2010-11 the verification and Schedule S stand in their place on the third
// sheet, or each on a sheet of its own under a bar naming the form, the PAN and
// the year, as IsVerification says.
TEST(ITR2And3FrontPages, TheVerificationAndScheduleSPrintInPlaceOrOnSheetsOfTheirOwn) {
    struct Case {
        std::string fixture, form;
        int year;
        std::string heading;
    };
    const std::vector<Case> cases = {
        {"itr2-2010.xml", "ITR2", 2010, "ITR-2"},
        {"itr3-2011.xml", "ITR3", 2011, "ITR-3"},
    };
    for (const Case& c : cases) {
        const test::TempDir dir;
        const std::filesystem::path staging = Stage(dir, c.fixture);
        const std::string staged = test::ReadFile(staging);
        const std::string flag = "IsVerification=0";
        // The staged file must contain the flag exactly as written. Otherwise find returns npos,
        // and replace at that position would throw instead of failing here.
        ASSERT_NE(staged.find(flag), std::string::npos);
        // Each choice edits a fresh copy of the staged text. Editing in place would remove
        // "IsVerification=0" after the first pass, so the second find would miss.
        for (const char* choice : {"0", "1"}) {
            SCOPED_TRACE(c.fixture + " IsVerification " + choice);
            std::string edited = staged;
            edited.replace(edited.find(flag), flag.size(), std::string("IsVerification=") + choice);
            test::WriteFile(staging, edited);
            const auto pdf = dir / "form.pdf";
            ExportDocument(test::BuildStaged(staging, c.form, c.year), pdf);
            const std::vector<std::string> sheets = PdfSheets(pdf);
            // The layout with sheets of their own puts the verification on the fourth sheet and
            // Schedule S on the fifth, so five sheets are the least either choice may leave for
            // the indexing below.
            ASSERT_GE(sheets.size(), 5u);
            const std::string all = Joined(sheets);
            EXPECT_EQ(Count(all, "Sign here"), 1u);
            EXPECT_EQ(Count(all, "Details of Income from Salary"), 1u);
            const bool separate = std::string(choice) == "1";
            // With the flag at 0, both the verification and the salary schedule are read from
            // sheets[2]. With 1, they are read from sheets[3] and sheets[4], which the page
            // numbers 4 and 5 below confirm.
            const std::string& verification = sheets[separate ? 3 : 2];
            const std::string& salary = sheets[separate ? 4 : 2];
            EXPECT_NE(verification.find("Sign here"), std::string::npos);
            EXPECT_NE(salary.find("Details of Income from Salary"), std::string::npos);
            // the sheets of their own name the return they belong to
            EXPECT_EQ(verification.find(c.heading) != std::string::npos, separate);
            EXPECT_EQ(salary.find(c.heading) != std::string::npos, separate);
            if (separate) {
                EXPECT_NE(verification.find("Page: 4"), std::string::npos);
                EXPECT_NE(salary.find("Page: 5"), std::string::npos);
            }
        }
    }
}

// On the full returns and on those with the longest values, no text of the front
// sheets prints over another, with the verification and Schedule S in place and
// on sheets of their own.
TEST(ITR2And3FrontPages, NoTextOfTheFrontSheetsPrintsOverAnother) {
    struct Case {
        std::string form;
        int year;
    };
    // Built once and shared by every case, variant and choice below.
    const FaceMeasurer measurer;
    for (const Case& c : std::vector<Case>{{"ITR2", 2008},
                                           {"ITR2", 2009},
                                           {"ITR2", 2010},
                                           {"ITR2", 2011},
                                           {"ITR3", 2008},
                                           {"ITR3", 2009},
                                           {"ITR3", 2010},
                                           {"ITR3", 2011}}) {
        for (const char* variant : {"-full.xml", "-full-long.xml"}) {
            // For example, ITR2, 2010 and "-full-long.xml" give "itr2-2010-full-long.xml"; the
            // long variants stress the widths of the front-sheet fields.
            const std::string fixture = Lowered(c.form) + "-" + std::to_string(c.year) + variant;
            const test::TempDir dir;
            const std::filesystem::path staging = Stage(dir, fixture);
            const std::string staged = test::ReadFile(staging);
            // The staged text is read once per fixture; every choice rebuilds its edit from that
            // original, for the reason given in the verification test above.
            for (const char* choice : {"0", "1"}) {
                SCOPED_TRACE(fixture + " IsVerification " + choice);
                std::string edited = staged;
                const std::string flag = "IsVerification=0";
                edited.replace(edited.find(flag), flag.size(),
                               std::string("IsVerification=") + choice);
                test::WriteFile(staging, edited);
                PreparedDocument document = test::BuildStaged(staging, c.form, c.year);
                // the general part, the computation, taxes paid with the verification
                // in its place; from 2010-11 the sheets of their own after them
                const bool separate = c.year >= 2010 && std::string(choice) == "1";
                // Trimming keeps overlaps on the later schedules from counting against the front
                // sheets. The min stops resize from padding a shorter document with empty pages.
                document.pages.resize(
                    std::min<std::size_t>(document.pages.size(), separate ? 5 : 3));
                // Each overlap is added as its own non-fatal failure, so one run reports every
                // overlapping text of the document rather than only the first.
                for (const std::string& overlap : test::TextsPrintedOverOthers(document, measurer))
                    ADD_FAILURE() << overlap;
            }
        }
    }
}

}  // namespace
}  // namespace orvane
