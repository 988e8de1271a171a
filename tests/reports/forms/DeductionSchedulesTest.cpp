// The schedules of deductions of the printed ITR-4 (sections 10A to 10BA, the
// donations under section 80G, sections 80-IA to 80-IE and the rebate under
// section 88E), from return files to their sheets.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/engine/TextExport.h"
#include "reports/pdf/FaceMeasurer.h"
#include "staging/ReportDispatch.h"
#include "support/PrintedForms.h"
#include "support/RunOrvane.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::DatasetField;

using Return = test::YearReturn;

std::vector<Return> FullReturns() {
    return test::FullAndLongReturns("itr4");
}

// The prefixes of the keys these schedules print; the section they share
// holds Schedules VI-A, EI and AIR as well.
bool IsDeductionKey(const std::string& key) {
    for (const std::string prefix :
         {"10a_", "10aa_", "10b_", "10ba_", "80g_", "80ia_", "80ib_", "80ic_", "sttr_"}) {
        if (key.starts_with(prefix)) return true;
    }
    return false;
}

TEST(DeductionSchedules, EveryKeyOfTheSchedulesHasItsPlace) {
    for (const Return& r : FullReturns()) {
        SCOPED_TRACE(r.fixture);
        const ReportFormClass& form_class = test::FormClass("ITR4", r.year);
        const Template report = test::FormTemplate("ITR4", r.year);
        const std::set<DatasetField> read = test::FieldsRead(report);

        const test::TempDir dir;
        std::set<std::string> checked;
        for (const DatasetField& key :
             test::StagedKeys(test::ReadFile(test::Stage(dir, r.fixture)), form_class)) {
            if (key.first != "dsSchedule_10A" || !IsDeductionKey(key.second)) continue;
            // the forms of 2010-11 on have no schedule of the rebate under section 88E
            const bool not_on_form = r.year >= 2010 && key.second.starts_with("sttr_");
            EXPECT_EQ(read.contains(key), !not_on_form) << key.second;
            checked.insert(key.second);
        }
        for (const std::string key : {"10a_6", "10ba_1f", "80g_c5c", "80ic_4h", "sttr_4"})
            EXPECT_TRUE(checked.contains(key)) << key;
    }
}

// The sheets of the printed form, as the text export reads them.
std::vector<std::string> Sheets(const test::TempDir& dir, const Return& r) {
    return test::SheetTexts(test::BuildStaged(test::Stage(dir, r.fixture), "ITR4", r.year));
}

TEST(DeductionSchedules, EachYearPrintsTheSchedulesOfItsFormInOrder) {
    struct Case {
        Return r;
        std::vector<std::string> in_order;  // the titles, sheet after sheet
        std::vector<std::string> absent;
    };
    const std::vector<std::string> older = {
        "Schedule-10A - Deduction Under Section 10A",
        "Schedule-10AA (Deduction Under Section 10AA)",
        "Schedule-10B (Deduction Under Section 10B)",
        "Schedule-10BA (Deduction Under Section 10BA)",
        "Schedule-80G - Details of Donations Entitled for Deduction Under Section 80G",
        "Schedule-80-IA (Deduction Under Section 80-IA)",
        "Schedule-80-IB (Deduction Under Section 80-IB)",
        "Schedule-80-IC/IE (Deduction Under Section 80IC/IE)"};
    const std::vector<std::string> newer = {
        "Schedule-10A|Deduction under section 10A|",
        "Schedule-10AA|Deduction under section 10AA|",
        "Schedule-10B|Deduction under section 10B|",
        "Schedule-10BA|Deduction under section 10BA|",
        "Schedule-80G|Details of Donations Entitled for Deduction Under Section 80G|",
        "Schedule-80-IA|Deduction under section 80-IA|",
        "Schedule-80-IB|Deduction under section 80-IB|",
        "Schedule-80-IC or 80-IE|Deduction under section 80-IC or 80-IE|"};
    std::vector<std::string> with_rebate = older;
    with_rebate.push_back("Schedule-STTR - Rebate Under Section 88E");
    const std::vector<Case> cases = {
        {{"itr4-2008-full.xml", 2008}, with_rebate, {}},
        {{"itr4-2009-full.xml", 2009}, with_rebate, {}},
        {{"itr4-2010-full.xml", 2010}, newer, {"Rebate Under Section 88E"}},
        {{"itr4-2011-full.xml", 2011}, newer, {"Rebate Under Section 88E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.fixture);
        const test::TempDir dir;
        const std::vector<std::string> sheets = Sheets(dir, c.r);
        test::ExpectInOrder(sheets, c.in_order);
        const std::string all = test::Joined(sheets);
        for (const std::string& text : c.absent)
            EXPECT_EQ(all.find(text), std::string::npos) << text;
    }
}

// The donees whose donee must be approved, with their PAN, are group C of the
// forms of 2008-09 and 2009-10 and group D (50% subject to qualifying limit)
// of the later forms, whose group C holds the donees approved for a 100%
// deduction. The group prints five donees, each with its serial number, PAN
// and amount beside its name and its address under the name, and its total.
TEST(DeductionSchedules, DoneesWithTheirPanPrintInTheirGroup) {
    struct Case {
        Return r;
        std::string group;
        std::string next;
        std::vector<std::string> rows;  // in order
    };
    const std::string c =
        "Donations entitled for 50% deduction where donee is required to be approved";
    const std::string d = "Donations entitled for 50% deduction subject to qualifying limit";
    const std::vector<Case> cases = {
        {{"itr4-2008-full.xml", 2008},
         c,
         "Total donations (A + B + C)",
         {"SHRI GOVIND DEV TEMPLE TRUST|\ni|AAATS1234K|19800|\nTEMPLE STREET LUDHIANA PUNJAB "
          "141002|",
          "SEVA SADAN RURAL HEALTH SOCIETY|\niv|AAAAS5521N|6400|",
          "VIDYA JYOTHI SCHOOL BUILDING TRUST|\nv|AAATV6632P|11000|", "vi|Total|58900|"}},
        {{"itr4-2009-full.xml", 2009},
         c,
         "Total donations (A + B + C)",
         {"SHRI GOVIND DEV TEMPLE TRUST|\ni|AAATS1234K|5200|",
          "SEVA SADAN RURAL HEALTH SOCIETY|\niv|AAAAS5521N|3500|",
          "VIDYA JYOTHI SCHOOL BUILDING TRUST|\nv|AAATV6632P|4100|", "vi|Total|27600|"}},
        {{"itr4-2010-full.xml", 2010},
         d,
         "Total donations (A + B + C + D)",
         {"SHRI GOVIND DEV TEMPLE TRUST|\ni|AAATS1234K|13400|",
          "SEVA SADAN RURAL HEALTH SOCIETY|\niv|AAAAS5521N|9300|",
          "VIDYA JYOTHI SCHOOL BUILDING TRUST|\nv|AAATV6632P|2500|\nVIDYA VIHAR DEHRADUN "
          "UTTARANCHAL 248001|",
          "vi|Total|40100|"}},
        {{"itr4-2011-full-long.xml", 2011},
         d,
         "Total donations (A + B + C + D)",
         {"SRI LAKSHMI VENKATESWARA TEMPLE TRUST AND CHARITABLE DISPENSARY PORT "
          "BLAIR|\niv|AAAAS5521N|123456789012345|",
          "SRI LAKSHMI VENKATESWARA TEMPLE TRUST AND CHARITABLE DISPENSARY PORT "
          "BLAIR|\nv|AAATV6632P|123456789012345|",
          "vi|Total|123456789012345|"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.r.fixture);
        const test::TempDir dir;
        const std::string all = test::Joined(Sheets(dir, k.r));
        const std::size_t group = all.find(k.group);
        const std::size_t next = all.find(k.next);
        ASSERT_NE(group, std::string::npos);
        ASSERT_NE(next, std::string::npos);
        const std::string rows = all.substr(group, next - group);
        std::size_t last = 0;
        for (const std::string& row : k.rows) {
            const std::size_t at = rows.find(row);
            EXPECT_NE(at, std::string::npos) << row << "\n" << rows;
            if (at == std::string::npos) continue;
            EXPECT_GE(at, last) << row;
            last = at;
        }
    }
}

// No text of the schedules (their captions, donees and amounts) falls on
// another's glyphs, with the longest values too.
TEST(DeductionSchedules, NoTextPrintsOverAnother) {
    const FaceMeasurer measurer;
    for (const Return& r : FullReturns()) {
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const PreparedDocument document =
            test::BuildStaged(test::Stage(dir, r.fixture), "ITR4", r.year);
        for (const std::string& overlap : test::TextsPrintedOverOthers(document, measurer)) {
            const bool ours = overlap.find("Undertaking") != std::string::npos ||
                              overlap.find("Deduction") != std::string::npos ||
                              overlap.find("donee") != std::string::npos ||
                              overlap.find("123456789012345") != std::string::npos;
            if (ours) ADD_FAILURE() << overlap;
        }
    }
}

// 75-character donees and 15-digit amounts fit the boxes of the schedules: the
// print cuts none of their values.
TEST(DeductionSchedules, LongValuesFitTheirBoxes) {
    for (const Return& r : FullReturns()) {
        if (!r.fixture.ends_with("-long.xml")) continue;
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const test::RunResult run = test::RunForm(dir, r.fixture);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& field : test::CutFields(dir, "ITR4", r.year)) {
            for (const std::string key : {"10a", "10b", "80g", "80i", "sttr"})
                EXPECT_FALSE(field.starts_with(key)) << field;
        }
        const std::string all = test::Joined(test::PdfSheets(dir / "form.pdf"));
        // the totals of the schedules of deductions print whole, never in
        // exponent form
        const std::size_t first = all.find(r.year < 2010 ? "Deduction Under Section 10A"
                                                         : "Deduction under section 10AA");
        ASSERT_NE(first, std::string::npos);
        static const std::regex exponent(R"(\d\.\d+E\+?\d)");
        EXPECT_FALSE(std::regex_search(all.substr(first), exponent));
        EXPECT_NE(
            all.find("ANDAMAN AND NICOBAR ISLANDS LIEUTENANT GOVERNORS RELIEF FUND FOR CYCLONE VI"),
            std::string::npos);
    }
}

}  // namespace
}  // namespace orvane
