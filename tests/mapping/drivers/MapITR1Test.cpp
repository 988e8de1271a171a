#include <gtest/gtest.h>

#include <span>

#include "Error.h"
#include "mapping/drivers/MapITR1.h"
#include "staging/StagingReader.h"
#include "support/StagingFiles.h"

namespace orvane {
namespace {

using test::ExpectStagingFile;
using test::StageFixture;

TEST(MapITR1, WholeStagingFileOfEachLayout) {
    struct Case {
        const char* fixture;
        const char* file_name;
        const char* expected;
    };
    const Case cases[] = {
        // ti_ keys, AIR with one code, continuation rows, placeholders, revised return,
        // the tax return preparer
        {"itr1-2009.xml", "ITR1.WIN", "expected/itr1-2009.WIN"},
        // id_ keys, no AIR block, empty schedules, Nil for a zero salary
        {"itr1-2010.xml", "sITR1.WIN", "expected/itr1-2010.WIN"},
        // box keys, sign split, refund test, overflow rows beyond the boxes, the
        // preparer in letter boxes
        {"itr1-2011.xml", "ITR1.WIN", "expected/itr1-2011.WIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const test::TempDir dir;
        const auto written = StageFixture(c.fixture, dir);
        EXPECT_EQ(written, dir / c.file_name);
        ExpectStagingFile(written, c.expected);
    }
}

TEST(MapITR1, Year2010LeavesTheFileOfOtherYearsAlone) {
    const test::TempDir dir;
    test::WriteFile(dir / "ITR1.WIN", "[PART-B]\r\nti_1=earlier run\r\n");
    StageFixture("itr1-2010.xml", dir);
    EXPECT_EQ(test::ReadFile(dir / "ITR1.WIN"), "[PART-B]\r\nti_1=earlier run\r\n");
}

TEST(MapITR1, AnAmountThatIsNotWholeStopsTheRunAndKeepsWhatWasWritten) {
    const test::TempDir dir;
    const std::string fixture = test::ReadFile(std::string(ORVANE_FIXTURES_DIR) + "/itr1-2011.xml");
    const std::string refund = "<ITRForm:RefundDue>2500<";
    std::string broken = fixture;
    broken.replace(broken.find(refund), refund.size(), "<ITRForm:RefundDue>2500.50<");
    test::WriteFile(dir / "broken.xml", broken);
    ReturnContext context = RecogniseReturn(dir / "broken.xml");
    try {
        RunForm(context, {dir.Path(), nullptr});
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "'2500.50' is not a valid integer value\n"
                     "ITRForm:Refund/ITRForm:RefundDue, line 81");
    }
    const std::string written = test::ReadFile(dir / "ITR1.WIN");
    EXPECT_NE(written.find("A18b=0\r\n"), std::string::npos);
    EXPECT_EQ(written.find("A18c="), std::string::npos);
}

struct StagedKey {
    const char* section;
    const char* key;
    const char* value;
};

void ExpectKeys(const std::filesystem::path& staging, std::span<const StagedKey> keys) {
    const StagingReader reader(staging);
    for (const StagedKey& k : keys) {
        EXPECT_EQ(reader.ReadStagingValue(k.section, k.key), k.value) << k.section << "/" << k.key;
    }
}

// The fixture's amounts pass 2,147,483,647, its deductors' addresses stand
// where the department's schema puts them and it lists seven tax payments.
constexpr const char* kLargeAmounts = "itr1-2010-large-amounts.xml";

TEST(MapITR1, LargeAmountsAddUpAndSchemaPlacedAddressesPrint) {
    const test::TempDir dir;
    const StagedKey keys[] = {
        {"SCHEDULE-TDS1-1", "Income", "3000000000"},
        {"SCHEDULE-TDS1-1", "TaxDeposited", "3000000000"},
        // the address below the deductor's details
        {"SCHEDULE-TDS1-2", "SrNo", "."},
        {"SCHEDULE-TDS1-2", "Name", "SHAKTI BHAWAN JABALPUR"},
        // an address below the row itself comes first
        {"SCHEDULE-TDS1-4", "Name", "OLD MILL ROAD DEWAS"},
        // no address anywhere: no continuation row; the serial number counts
        // the deductors alone
        {"SCHEDULE-TDS1-5", "SrNo", "3"},
        {"SCHEDULE-TDS1-6", "Name", "SANCHI DAIRY"},
        {"SCHEDULE-TDS1-7", "Name", "HABIBGANJ BHOPAL"},
        {"SCHEDULE-TDS1-8", "SrNo", ""},
        {"SCHEDULE-TDS2-2", "Name", "T T NAGAR BHOPAL"},
        {"SCHEDULE-TDS2-8", "Name", "NEW MARKET BHOPAL"},
        {"SCHEDULE-IT-1", "Amount", "2147483647"},
        {"SCHEDULE-IT-2", "Bank", "BRANCH 1"},
        {"SCHEDULE-IT-8", "Amount", "40000"},
        {"SCHEDULE-IT-9", "Bank", "BRANCH 7"},
        // the totals, added in 64 bits
        {"PART-A-GEN", "tds1_Tot_1", "3000270000"},
        {"PART-A-GEN", "tds1_Tot_4", "3000020000"},
        {"PART-A-GEN", "tds2_Tot_1", "3000140000"},
        {"PART-A-GEN", "tds2_Tot_2", "3000014000"},
        {"PART-A-GEN", "tds2_Tot_3", "3000014000"},
        {"PART-A-GEN", "it_Tot_1", "5147583648"},
    };
    ExpectKeys(StageFixture(kLargeAmounts, dir), keys);
}

TEST(MapITR1, RowsBeyondTheBoxesAreLabelledByTheirTable) {
    // The same return as one of 2011-12: its first rows stand in boxes.
    const test::TempDir dir;
    std::string xml = test::ReadFile(std::string(ORVANE_FIXTURES_DIR) + "/" + kLargeAmounts);
    const std::string year = "<ITRForm:AssessmentYear>2010<";
    xml.replace(xml.find(year), year.size(), "<ITRForm:AssessmentYear>2011<");
    test::WriteFile(dir / "r.xml", xml);
    ReturnContext context = RecogniseReturn(dir / "r.xml");
    RunForm(context, {dir.Path(), nullptr});
    const StagedKey keys[] = {
        {"SCHEDULE-TDS1-1", "LineNo", "S4"},
        {"SCHEDULE-TDS2-1", "LineNo", "T5"},
        {"SCHEDULE-IT-1", "LineNo", "R6"},
        {"SCHEDULE-IT-1", "Col4", "3 0 0 0 0"},
        {"SCHEDULE-IT-2", "LineNo", "R7"},
        {"SCHEDULE-IT-3", "SrNo", ""},
        // a refund of 3,000,000,000 is no nil return
        {"PART-A-GEN", "A18a", "1"},
        {"PART-A-GEN", "A18c", "0"},
        {"PART-A-GEN", "R3d", "3 0 0 0 0 0 0 0 0 0"},
    };
    ExpectKeys(dir / "ITR1.WIN", keys);
}

TEST(MapITR1, EveryFormRunStartsItsTotalsFromZero) {
    const test::TempDir dir;
    ReturnContext context = RecogniseReturn(std::string(ORVANE_FIXTURES_DIR) + "/itr1-2009.xml");
    for (int run = 0; run < 2; ++run) {
        RunForm(context, {dir.Path(), nullptr});
        const std::string written = test::ReadFile(dir / "ITR1.WIN");
        EXPECT_NE(written.find("tds1_Tot_1=3500\r\n"), std::string::npos) << "run " << run;
        EXPECT_NE(written.find("it_Tot_1=1200\r\n"), std::string::npos) << "run " << run;
    }
}

}  // namespace
}  // namespace orvane
