/*
 * Tests the table-driven writer. A constexpr array of KeyRow entries maps INI keys to XML paths
 * under a base node. Each entry carries a conversion, an optional argument, and an optional form
 * or year condition. WriteRows emits the rows in table order for the current ReturnContext.
 * HasOverlappingKeys is checked at compile time through static_assert. The fixture writes kRows
 * into section "S" of a temporary ITR2.WIN file and reads that file back for comparison.
 */
#include <gtest/gtest.h>

#include "Error.h"
#include "mapping/fill/KeyTable.h"
#include "staging/StagingReader.h"
#include "support/TempDir.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

using test::CrLf;

// One row per conversion under test. Rows whose condition fails for the context are left out, and
// the last two rows exist to check that.
constexpr KeyRow kRows[] = {
    {"name", "ITRForm:Name"},
    {"pan", "ITRForm:Id/ITRForm:PAN", Conv::kSpaceLetters},
    {"income", "ITRForm:Income", Conv::kAmountOrNil},
    {"hp", "ITRForm:HP", Conv::kSignSplit},
    {"os", "ITRForm:OS", Conv::kSignSplit},
    {"male", "ITRForm:Gender", Conv::kFlag, "M"},
    {"state", "ITRForm:State", Conv::kStateLetters},
    {"nil", "ITRForm:Refund", Conv::kNilTest, "ITRForm:Payable"},
    {"trades", "ITRForm:Trade/ITRForm:TradeName", Conv::kAllJoined},
    {"only2", "ITRForm:Name", Conv::kAsIs, {}, Forms({2})},
    {"from2011", "ITRForm:Name", Conv::kAsIs, {}, FormsFrom({1, 2}, 2011)},
};
// Every key here is distinct, so the table passes the overlap check.
static_assert(!HasOverlappingKeys(kRows));

// One key may appear twice when the form sets of the two rows are disjoint.
constexpr KeyRow kSameKeyForOtherForms[] = {
    {"pi_PAN", "a", Conv::kAsIs, {}, Forms({1, 2, 3, 4})},
    {"pi_PAN", "b", Conv::kAsIs, {}, Forms({5, 6, 8})},
};
static_assert(!HasOverlappingKeys(kSameKeyForOtherForms));

// Form 2 from 2011 on satisfies both rows, so key "k" could be written twice, and the check
// reports it.
constexpr KeyRow kOverlapping[] = {
    {"k", "a", Conv::kAsIs, {}, Forms({1, 2})},
    {"k", "b", Conv::kAsIs, {}, FormsFrom({2}, 2011)},
};
static_assert(HasOverlappingKeys(kOverlapping));

// Covers each conversion: a negative and a positive amount, a zero amount, and a matching flag. It
// also includes trade names where one is blank and one has a trailing space.
constexpr std::string_view kBlock = R"(<B>
  <ITRForm:Name>RAVI</ITRForm:Name>
  <ITRForm:Id><ITRForm:PAN>AB12</ITRForm:PAN></ITRForm:Id>
  <ITRForm:Income>0</ITRForm:Income>
  <ITRForm:HP>-1500</ITRForm:HP>
  <ITRForm:OS>700</ITRForm:OS>
  <ITRForm:Gender>M</ITRForm:Gender>
  <ITRForm:State>19</ITRForm:State>
  <ITRForm:Refund>2500</ITRForm:Refund>
  <ITRForm:Payable>-2500</ITRForm:Payable>
  <ITRForm:Trade><ITRForm:TradeName>PLYWOOD</ITRForm:TradeName><ITRForm:TradeName> </ITRForm:TradeName>
    <ITRForm:Other>X</ITRForm:Other><ITRForm:TradeName>VENEERS </ITRForm:TradeName></ITRForm:Trade>
</B>)";

class KeyTableTest : public ::testing::Test {
  protected:
    // Builds a context for the given form and year and writes the table under section "S". The
    // file is read back only after ShowReport.
    std::string Written(int form_code, int year, XmlNode base) {
        ReturnContext context;
        context.FormCode = form_code;
        context.AssessmentYear = year;
        TIniControl ini = TIniControl::Create("ITR2", year, {dir_.Path(), nullptr});
        WriteRows(ini, context, "S", base, kRows);
        ini.ShowReport();
        return test::ReadFile(dir_ / "ITR2.WIN");
    }

    test::TempDir dir_;
    // document_ is declared before base_, so it is initialised first. It also keeps alive the
    // parsed tree that base_ points into.
    std::shared_ptr<ReturnDocument> document_ = ReturnDocument::Parse(kBlock);
    XmlNode base_ = document_->Document().first_child();
};

TEST_F(KeyTableTest, WritesTheRowsInTableOrderWithTheirConversions) {
    // Form 1 in 2009 fails both conditions. The values show the conversions at work. The 0 income
    // prints "Nil". The -1500 splits into hpa "-" and spaced digits in hpb. The positive 700
    // writes only osb. The blank trade name is dropped and "VENEERS " is trimmed before the values
    // are joined with ", ".
    EXPECT_EQ(Written(1, 2009, base_),
              CrLf({"[S]", "name=RAVI", "pan=A B 1 2 ", "income=Nil", "hpa=-", "hpb=1 5 0 0 ",
                    "osb=7 0 0 ", "male=1", "state=M A H A R A S H T R A ", "nil=1",
                    "trades=PLYWOOD, VENEERS"}));
}

TEST_F(KeyTableTest, ConditionsChooseTheRowsOfTheFormAndYear) {
    // Form 2 in 2011 meets both conditions, and the two rows appear together at the end in table
    // order.
    const std::string written = Written(2, 2011, base_);
    EXPECT_NE(written.find("only2=RAVI\r\nfrom2011=RAVI\r\n"), std::string::npos);
}

TEST_F(KeyTableTest, AnAbsentBaseWritesEmptyValues) {
    // A null base gives empty text keys, "Nil" for the amount and 0 for the flag. No sign keys are
    // written, and the nil test still writes 1.
    EXPECT_EQ(Written(1, 2009, XmlNode{}), CrLf({"[S]", "name=", "pan=", "income=Nil", "hpb=",
                                                 "osb=", "male=0", "state=", "nil=1", "trades="}));
}

TEST_F(KeyTableTest, TheNilTestRefusesAmountsThatAreNotWhole) {
    // A fractional Refund makes the nil test throw Error rather than write a value.
    const auto document = ReturnDocument::Parse("<B><ITRForm:Refund>10.50</ITRForm:Refund></B>");
    EXPECT_THROW(Written(1, 2009, document->Document().first_child()), Error);
}

}  // namespace
}  // namespace orvane
