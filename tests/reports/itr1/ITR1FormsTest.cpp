// The printed ITR-1 forms of 2008-09 to 2010-11, from return files to PDF.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mapping/Courtesy.h"
#include "reports/catalogue/ReportBuilder.h"
#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/engine/TextExport.h"
#include "reports/export/DocumentExport.h"
#include "reports/pdf/FaceMeasurer.h"
#include "staging/ReportDispatch.h"
#include "support/PrintedForms.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::CheckBoxes;
using test::Count;
using test::Joined;
using test::PdfSheets;
using test::PrintForm;
using test::Shell;
using test::Stage;

struct PrintedReturn {
    std::string fixture;
    std::size_t sheets;
    std::string footer;  // with %d for the sheet number
    std::vector<std::string> texts;
};

std::string Footer(const std::string& format, std::size_t sheet) {
    char text[64];
    std::snprintf(text, sizeof text, format.c_str(), static_cast<int>(sheet));
    return text;
}

TEST(ITR1Forms, EachYearPrintsItsReturnOnItsForm) {
    const std::vector<PrintedReturn> returns = {
        {"itr1-2008.xml",
         3,
         "%d of 3",
         {"INDIAN INCOME TAX RETURN", "2008-09", "MEENAKSHI", "GANGA APARTMENTS", "TAMILNADU",
          "WARD 5(3) CHENNAI", "96000", "184500", "280500", "205500", "2627", "2680",
          "3 0 1 1 2 2 3 3 4 4 5",  // the bank account in its letter boxes
          // TDS on interest: a deductor, its address on the row below, and the totals
          "CHEI01122B", "7700112", "INDIAN BANK", "31-03-2008", "LUZ BRANCH CHENNAI", "CHEP04455K",
          "1845", "835", "INDIAN OVERSEAS BANK", "21-07-2008", "00118", "4200", "2008-09.", "Nil"}},
        {"itr1-2009.xml",
         3,
         "%d of 3",
         {"2009-10", "RAVI", "LAKSHMI NIVAS", "ERNAKULAM SOUTH", "190231009, --",
          "ravi.nair@example.in", "12400", "15900", "14900", "0 1 2 3 4 5 6 7 8 9 0 1",
          // TDS on salary with the first employer's address, tax payment and branch
          "CHNK01234E", "KERALA STATE TEXTILE", "MARINE DRIVE KOCHI", "0001234",
          "COCHIN PORT TRUST", "-300", "STATE BANK OF TRAVANCORE", "0070046", "14-03-2009",
          "BROADWAY", "500", "GOPALAN NAIR", "Nil"}},
        {"itr1-2010.xml",
         3,
         "Page: %d",
         {"SARAL-II", "(ITR-1)", "2010-11", "FARIDA", "BANO", "SHAIKH", "MADHYA PRADESH", "-30000",
          "214000", "184000", "20000", "15000", "35000", "149000", "BCDPS2468K", "2010-11.",
          "31-07-2010", "Nil"}},
    };
    for (const PrintedReturn& printed : returns) {
        SCOPED_TRACE(printed.fixture);
        const test::TempDir dir;
        const std::vector<std::string> sheets = PrintForm(dir, printed.fixture);
        ASSERT_EQ(sheets.size(), printed.sheets);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(Count(sheets[i], Footer(printed.footer, i + 1)), 1u) << sheets[i];
            EXPECT_NE(sheets[i].find(kCourtesyLine), std::string::npos) << i + 1;
        }
        const std::string all = Joined(sheets);
        for (const std::string& text : printed.texts)
            EXPECT_NE(all.find(text), std::string::npos) << text;
        EXPECT_EQ(Count(all, "Sign here"), 1u);
        // words stay searchable: no ligature glyphs such as "fi" in the PDF's text
        EXPECT_NE(all.find("Seal and Signature of receiving official"), std::string::npos);
        EXPECT_EQ(all.find("\xEF\xAC"), std::string::npos);
        // the first sheet holds the general part and the income, nothing of the tables
        EXPECT_NE(sheets[0].find("Gross Total Income"), std::string::npos);
        EXPECT_EQ(sheets[0].find("Details of"), std::string::npos);
    }
}

PreparedDocument BuildStaged(const std::filesystem::path& staging_file, int year) {
    return test::BuildStaged(staging_file, "ITR1", year);
}

TEST(ITR1Forms, FlagsTickTheirBoxes) {
    struct Case {
        std::string fixture;
        int year;
        std::vector<std::string> ticked, clear;
    };
    const std::vector<Case> cases = {
        {"itr1-2008.xml",
         2008,
         {"PSU", "Female", "Original", "Resident but Not Ordinarily Resident", "Savings"},
         {"Govt", "Male", "Revised", "Resident", "Non-Resident", "Current", "cheque, or"}},
        {"itr1-2009.xml",
         2009,
         {"Govt", "Male", "Revised", "Resident", "Current", "cheque, or"},
         {"PSU", "Others", "Female", "Original", "Non-Resident", "Savings"}},
        // a gender filed in lower case ("f") ticks its box
        {"itr1-2010.xml",
         2010,
         {"Original", "Non-Resident", "Individual", "Female"},
         {"Govt", "Male", "Revised", "Resident", "Savings", "Current", "cheque, or"}},
        // a revised return filed under section code 17
        {"itr1-2011.xml",
         2011,
         {"Revised Return - 139(5)", "MALE"},
         {"Before due date - 139(1)", "After due date - 139(4)", "142(1)", "FEMALE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const test::TempDir dir;
        const std::map<std::string, bool> boxes =
            CheckBoxes(BuildStaged(Stage(dir, c.fixture), c.year));
        for (const std::string& caption : c.ticked) {
            ASSERT_TRUE(boxes.contains(caption)) << caption;
            EXPECT_TRUE(boxes.at(caption)) << caption;
        }
        for (const std::string& caption : c.clear) {
            ASSERT_TRUE(boxes.contains(caption)) << caption;
            EXPECT_FALSE(boxes.at(caption)) << caption;
        }
    }
}

TEST(ITR1Forms, TheVerificationOf2010PrintsInPlaceOrOnASheetOfItsOwn) {
    const test::TempDir dir;
    const std::filesystem::path staging = Stage(dir, "itr1-2010.xml");
    const std::string staged = test::ReadFile(staging);
    const std::string flag = "IsVerification=0";
    ASSERT_NE(staged.find(flag), std::string::npos);
    for (const char* choice : {"0", "1"}) {
        SCOPED_TRACE(std::string("IsVerification ") + choice);
        std::string edited = staged;
        edited.replace(edited.find(flag), flag.size(), std::string("IsVerification=") + choice);
        test::WriteFile(staging, edited);
        const auto pdf = dir / "itr1.pdf";
        ExportDocument(BuildStaged(staging, 2010), pdf);
        const std::vector<std::string> sheets = PdfSheets(pdf);
        ASSERT_EQ(sheets.size(), 3u);
        EXPECT_EQ(Count(Joined(sheets), "Sign here"), 1u);
        EXPECT_EQ(Count(Joined(sheets), "Counter Signature of TRP"), 1u);
        const std::string& last = sheets.back();
        EXPECT_NE(last.find("Sign here"), std::string::npos);
        EXPECT_NE(last.find("Page: 3"), std::string::npos);
        EXPECT_NE(last.find(kCourtesyLine), std::string::npos);
        // the sheet of its own names the return it belongs to
        const bool separate = std::string(choice) == "1";
        EXPECT_EQ(last.find("SARAL-II (ITR-1)") != std::string::npos, separate) << last;
        // in its place the verification keeps the other information with it
        const std::string& other = separate ? sheets[1] : last;
        EXPECT_NE(other.find("Tax-exempt interest income"), std::string::npos);
    }
}

// Every key that the mapping writes for a return is read by some object of
// its template, except the audit flags (never on ITR-1) and, on the form of
// 2008-09 and 2009-10, the courtesy key SoftwareBy and IsVerification.
TEST(ITR1Forms, EveryKeyTheMappingWritesHasItsPlaceOnTheForm) {
    struct Case {
        std::string fixture;
        int year;
        std::set<std::string> unprinted;
    };
    const std::set<std::string> audit = {"ai_44aa1", "ai_44aa2", "ai_44ab1", "ai_44ab2"};
    // the courtesy line prints once, in the page footers (SoftwareBy), not again as User
    std::set<std::string> newer = audit;
    newer.insert("user");
    // the department's form of 2009-10 has no status row and no PAN in the verification
    std::set<std::string> older = newer;
    older.insert({"isverification", "pi_status1", "pi_status2", "veri_pan"});
    const std::vector<Case> cases = {
        {"itr1-2008.xml", 2008, older},
        {"itr1-2009.xml", 2009, older},
        {"itr1-2010.xml", 2010, newer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_GT(test::ExpectEveryKeyHasItsPlace(c.fixture, "ITR1", c.year, c.unprinted), 80);
    }
}

// No text prints over another and no sheet is left less than half full
// between two others, on the usual returns and on those with the longest
// values; the supplementary sheets of the forms of 2011-12 stand on their own
// as the department's do, as their templates say. Every sheet of the drawn
// forms begins with a title: of a block of the form, or of what it goes on
// with, followed by "(continued)".
TEST(ITR1Forms, EverySheetIsLaidOutCleanly) {
    struct Case {
        std::string fixture, form;
        int year;
    };
    const std::vector<Case> returns = {
        {"itr1-2008.xml", "ITR1", 2008},      {"itr1-2009.xml", "ITR1", 2009},
        {"itr1-2010.xml", "ITR1", 2010},      {"itr1-2008-long.xml", "ITR1", 2008},
        {"itr1-2009-long.xml", "ITR1", 2009}, {"itr1-2010-long.xml", "ITR1", 2010},
        {"itr1-2011-long.xml", "ITR1", 2011}, {"itr4s-2011-long.xml", "ITR4S", 2011},
    };
    const FaceMeasurer measurer;
    for (const Case& c : returns) {
        SCOPED_TRACE(c.fixture);
        const test::TempDir dir;
        const PreparedDocument document = test::BuildStaged(Stage(dir, c.fixture), c.form, c.year);
        if (c.year < 2011) {
            for (const std::string& overlap : test::TextsPrintedOverOthers(document, measurer))
                ADD_FAILURE() << overlap;
            for (const std::string& sheet : test::SheetsBeginningWithoutTheirTitle(
                     document, {"Income & Deductions", "Tax Computation", "Taxes Paid", "Refund",
                                "Verification", "Details of", "Other Information"}))
                ADD_FAILURE() << sheet;
        }
        for (const std::string& sheet :
             test::SheetsLessThanHalfFull(document, test::TemplateFileOf(c.form, c.year)))
            ADD_FAILURE() << sheet << " is less than half full";
    }
}

// Returns with 75-character names and addresses, the longest state and
// 15-digit amounts: names shrink, wrap or are cut with a warning naming where
// they print (the Part and the item or caption) and the sheet; amounts print
// whole, on the forms of 2011-12 squeezed into their boxes with a warning; the
// print succeeds.
TEST(ITR1Forms, LongValuesFitTheirBoxesOrAreCutWithAWarning) {
    struct Case {
        std::string fixture;
        std::string first_name;          // where the first name prints
        std::string squeezed;            // a warning of an amount squeezed into its boxes
        std::vector<std::string> whole;  // texts that print in full
    };
    const std::string amounts =
        "\"123456789012345\" squeezed into the boxes of Part B, B1 on page 1";
    const std::vector<Case> cases = {
        {"itr1-2008-long.xml",
         "Part A-GEN, First name",
         "",
         {"123456789012345", "-98765432109876"}},
        {"itr1-2009-long.xml",
         "Part A-GEN, First name",
         "",
         {"123456789012345", "-98765432109876"}},
        {"itr1-2010-long.xml",
         "Part A-GEN, First name",
         "",
         {"123456789012345", "-98765432109876"}},
        {"itr1-2011-long.xml", "Part A, A1", amounts, {}},
        {"itr4s-2011-long.xml", "Part A, A1", amounts, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const test::TempDir dir;
        const auto pdf = dir / "long.pdf";
        const test::RunResult run = test::RunOrvane({"form", "--staging-dir", dir.Path().string(),
                                                     "-o", pdf.string(), test::Fixture(c.fixture)});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("\" cut to fit " + c.first_name + " on page 1\n"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find(amounts) != std::string::npos, !c.squeezed.empty()) << run.err;
        for (const std::string& line : test::SplitLines(run.err, "\n")) {
            if (line.empty()) continue;
            EXPECT_TRUE(line.starts_with("warning: \"")) << line;
        }
        const std::string all = Joined(PdfSheets(pdf));
        for (const std::string& text : c.whole)
            EXPECT_NE(all.find(text), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace orvane
