// What the returns of firms (ITR-5), companies (ITR-6) and of fringe benefits
// (ITR-8) print of their own: the verification in its place or on a sheet of
// its own, the fringe-benefit parts of the years that had them, and the rows of
// partners, key persons and shareholders under the general part.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/export/DocumentExport.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::Count;
using test::Joined;
using test::PdfSheets;

struct Return {
    std::string fixture;
    std::string form;
    int year;
};

std::vector<std::string> Sheets(const test::TempDir& dir, const std::filesystem::path& staging,
                                const Return& r) {
    const auto pdf = dir / "form.pdf";
    ExportDocument(test::BuildStaged(staging, r.form, r.year), pdf);
    return PdfSheets(pdf);
}

// From 2010-11 the verification stands after the taxes paid, or on a sheet of
// its own under a bar naming the form, as IsVerification says.
TEST(FirmAndCompanyForms, TheVerificationPrintsInPlaceOrOnASheetOfItsOwn) {
    const std::vector<std::pair<Return, std::string>> returns = {
        {{"itr5-2010-full.xml", "ITR5", 2010}, "ITR-5"},
        {{"itr5-2011-full.xml", "ITR5", 2011}, "ITR-5"},
        {{"itr6-2010-full.xml", "ITR6", 2010}, "ITR-6"},
        {{"itr6-2011-full.xml", "ITR6", 2011}, "ITR-6"},
    };
    for (const auto& [r, form_name] : returns) {
        const test::TempDir dir;
        const std::filesystem::path staging = test::Stage(dir, r.fixture);
        const std::string staged = test::ReadFile(staging);
        const std::string flag = "IsVerification=0";
        ASSERT_NE(staged.find(flag), std::string::npos);
        for (const std::string choice : {"0", "1"}) {
            SCOPED_TRACE(r.fixture + " IsVerification " + choice);
            std::string edited = staged;
            edited.replace(edited.find(flag), flag.size(), "IsVerification=" + choice);
            test::WriteFile(staging, edited);
            const std::vector<std::string> sheets = Sheets(dir, staging, r);
            EXPECT_EQ(Count(Joined(sheets), "Sign here"), 1u);
            const std::size_t taxes = test::SheetOf(sheets, "Taxes Paid");
            const std::size_t verification = test::SheetOf(sheets, "Sign here");
            ASSERT_LT(verification, sheets.size());
            const bool separate = choice == "1";
            EXPECT_EQ(verification == taxes, !separate);
            EXPECT_EQ(sheets[verification].find(form_name) != std::string::npos, separate);
        }
    }
}

// Fringe benefit tax ended with the assessment year 2009-10: the forms of firms
// and companies print its part and schedules up to then and not after.
TEST(FirmAndCompanyForms, TheFringeBenefitPartsPrintUpTo2009To10) {
    const std::vector<Return> returns = {
        {"itr5-2008-full.xml", "ITR5", 2008}, {"itr5-2009-full.xml", "ITR5", 2009},
        {"itr5-2010-full.xml", "ITR5", 2010}, {"itr5-2011-full.xml", "ITR5", 2011},
        {"itr6-2008-full.xml", "ITR6", 2008}, {"itr6-2009-full.xml", "ITR6", 2009},
        {"itr6-2010-full.xml", "ITR6", 2010}, {"itr6-2011-full.xml", "ITR6", 2011},
    };
    for (const Return& r : returns) {
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const std::string all = Joined(Sheets(dir, test::Stage(dir, r.fixture), r));
        const bool fringe = r.year <= 2009;
        for (const char* title : {"Part-C", "Schedule-FBI", "Schedule-FB ", "Schedule-FBT"})
            EXPECT_EQ(all.find(title) != std::string::npos, fringe) << title;
    }
}

}  // namespace
}  // namespace orvane
