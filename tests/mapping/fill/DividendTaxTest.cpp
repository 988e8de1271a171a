/*
 * Tests the dividend distribution tax fillers. FillScheduleDDT writes each DDT element as its own
 * numbered SCHEDULE-DDT-n section and writes the paid and payable keys into the shared
 * SCHEDULE-MAT section. FillScheduleDDTP writes each tax payment challan and adds the amounts into
 * a totals slot. Each test builds return XML and runs a filler through test::Fill for a form code
 * and assessment year. It then compares single sections, the whole written text, or that totals
 * slot. When there are no declarations or payments, the output is one placeholder row whose SrNo
 * is ".".
 */
#include <gtest/gtest.h>

#include "mapping/fill/DividendTax.h"
#include "mapping/fill/ScheduleMAT.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::CrLf;
using test::Fill;

// Every declaration of dividend is a row of its own (items 1 to 6); what was
// paid and what is payable stand once in SCHEDULE-MAT.
TEST(DividendTax, EveryDeclarationIsARow) {
    const auto filled = Fill(
        FillScheduleDDT, 6, 2010,
        "<ITRForm:ScheduleDDT><ITRForm:DDT>"
        "<ITRForm:DateOfDeclareDividProfDomesComp>2009-09-28</"
        "ITRForm:DateOfDeclareDividProfDomesComp>"
        "<ITRForm:RateDividPrevYrType>INTERIM</ITRForm:RateDividPrevYrType>"
        "<ITRForm:AmtAnyDividDeclarOrPaid>500000</ITRForm:AmtAnyDividDeclarOrPaid>"
        "<ITRForm:TaxPayOnDividDeclarOrPaid><ITRForm:TotDDTPayable>84983</"
        "ITRForm:TotDDTPayable>"
        "</ITRForm:TaxPayOnDividDeclarOrPaid></ITRForm:DDT>"
        "<ITRForm:DDT><ITRForm:AmtAnyDividDeclarOrPaid>1</ITRForm:AmtAnyDividDeclarOrPaid></"
        "ITRForm:DDT>"
        "<ITRForm:TaxAndInterestPaid>84983</ITRForm:TaxAndInterestPaid></ITRForm:ScheduleDDT>");
    // The first declaration shows the conversions. The year-month-day date is printed
    // day-month-year. Elements the return lacks print "Nil". TotDDTPayable lands in ddt_4d.
    EXPECT_EQ(filled.Section("SCHEDULE-DDT-1"),
              (std::vector<std::string>{"SrNo=1", "ddt_1=28-09-2009", "ddt_2a=INTERIM",
                                        "ddt_2b=Nil", "ddt_3=500000", "ddt_4a=Nil", "ddt_4b=Nil",
                                        "ddt_4c=Nil", "ddt_4d=84983", "ddt_5=Nil", "ddt_6=Nil"}));
    // The second declaration holds only an amount of 1. Its absent date prints "--" rather than
    // "Nil", while absent amounts still print "Nil". SrNo keeps counting, so this row is 2.
    EXPECT_EQ(filled.Section("SCHEDULE-DDT-2"),
              (std::vector<std::string>{"SrNo=2", "ddt_1=--", "ddt_2a=Nil", "ddt_2b=Nil", "ddt_3=1",
                                        "ddt_4a=Nil", "ddt_4b=Nil", "ddt_4c=Nil", "ddt_4d=Nil",
                                        "ddt_5=Nil", "ddt_6=Nil"}));
    // ddt_7 takes TaxAndInterestPaid, which is 84983. ddt_8 has no element in this return, so it
    // prints "Nil".
    EXPECT_EQ(filled.Section("SCHEDULE-MAT"),
              (std::vector<std::string>{"ddt_7=84983", "ddt_8=Nil"}));
}

// The three fillers of SCHEDULE-MAT share the section; each writes only its
// own. A schedule without declarations, or none, prints one empty declaration.
TEST(DividendTax, WithoutMatOnlyTheDividendKeys) {
    // Fill also accepts a lambda, so the three SCHEDULE-MAT fillers run in sequence on one INI.
    // This checks that each writes only its own keys.
    const auto filled = Fill(
        [](TIniControl& ini, const ReturnContext& context) {
            FillScheduleMAT(ini, context);
            FillScheduleMATC(ini, context);
            FillScheduleDDT(ini, context);
        },
        6, 2011, "<ITRForm:ScheduleDDT/>");
    // With an empty ScheduleDDT and no MAT or MATC data, the shared section holds only the two
    // dividend keys, and both are "Nil".
    EXPECT_EQ(filled.Section("SCHEDULE-MAT"), (std::vector<std::string>{"ddt_7=Nil", "ddt_8=Nil"}));
    // An element with no DDT children still gives one declaration row, holding only the
    // placeholder SrNo.
    EXPECT_EQ(filled.Section("SCHEDULE-DDT-1"), std::vector<std::string>{"SrNo=."});
    // With no input at all, the placeholder row is the whole output. The text shows that no ddt_7
    // or ddt_8 keys are written in that case.
    EXPECT_EQ(Fill(FillScheduleDDT, 6, 2011, "").text, CrLf({"[SCHEDULE-DDT-1]", "SrNo=."}));
}

TEST(DividendTax, PaymentsWithBranchesAndTheirTotal) {
    // Builds one TaxPayment whose bank, BSR code, date and challan number are fixed. Only the
    // amount and the branch vary, so every difference in the output comes from those two.
    const auto payment = [](std::string_view amount, std::string_view branch) {
        return "<ITRForm:TaxPayment><ITRForm:NameOfBankAndBranch><ITRForm:NameOfBank>UNION BANK"
               "</ITRForm:NameOfBank><ITRForm:NameOfBranch>" +
               std::string(branch) +
               "</ITRForm:NameOfBranch></ITRForm:NameOfBankAndBranch><ITRForm:BSRCode>0290012"
               "</ITRForm:BSRCode><ITRForm:DateDep>2009-10-05</ITRForm:DateDep>"
               "<ITRForm:SrlNoOfChaln>71</ITRForm:SrlNoOfChaln><ITRForm:Amt>" +
               std::string(amount) + "</ITRForm:Amt></ITRForm:TaxPayment>";
    };
    const auto filled = Fill(FillScheduleDDTP, 6, 2010,
                             "<ITRForm:ScheduleDDTP>" + payment("80000", "NARIMAN POINT") +
                                 payment("4983", "ANDHERI EAST") + "</ITRForm:ScheduleDDTP>");
    // Each payment with a branch takes two consecutive sections. The first is the numbered challan
    // row. The second is an unnumbered row (SrNo ".") whose Bank key holds the branch name. As a
    // result the second payment starts at section 3 but keeps SrNo 2.
    EXPECT_EQ(filled.text, CrLf({"[SCHEDULE-DDTP-1]",
                                 "SrNo=1",
                                 "Bank=UNION BANK",
                                 "BsrCode=0290012",
                                 "Date=05-10-2009",
                                 "ChallanNo=71",
                                 "Amount=80000",
                                 "[SCHEDULE-DDTP-2]",
                                 "SrNo=.",
                                 "Bank=NARIMAN POINT",
                                 "[SCHEDULE-DDTP-3]",
                                 "SrNo=2",
                                 "Bank=UNION BANK",
                                 "BsrCode=0290012",
                                 "Date=05-10-2009",
                                 "ChallanNo=71",
                                 "Amount=4983",
                                 "[SCHEDULE-DDTP-4]",
                                 "SrNo=.",
                                 "Bank=ANDHERI EAST"}));
    // The slot read here receives the sum of the amounts: 80000 + 4983 = 84983.
    EXPECT_EQ(filled.totals[22], 84983);
    // An empty payment schedule prints one placeholder row and leaves the total at 0.
    const auto empty = Fill(FillScheduleDDTP, 6, 2010, "<ITRForm:ScheduleDDTP/>");
    EXPECT_EQ(empty.text, CrLf({"[SCHEDULE-DDTP-1]", "SrNo=."}));
    EXPECT_EQ(empty.totals[22], 0);
}

}  // namespace
}  // namespace orvane
