/*
 * Tests FillPartAOI, which writes the PART-A-OI section from the PARTA_OI block of the return. The
 * tests cover coding of the accounting method and the stock valuation method, Yes/No answers, the
 * choice of source element by form for the other disallowances, and the count and defaults of the
 * items. Info wraps the inner XML in the block, and Read returns a single key's value. Without the
 * block, nothing is written.
 */
#include <gtest/gtest.h>

#include "mapping/fill/OtherInformation.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::Fill;

std::string Info(std::string_view inside) {
    return "<ITRForm:PARTA_OI>" + std::string(inside) + "</ITRForm:PARTA_OI>";
}

TEST(OtherInformation, MethodOfAccountingAndYesNoAnswers) {
    struct Case {
        const char* inside;
        const char* oi1;
        const char* oi2;
        const char* oi4c;
    };
    // MERC prints 1 and CASH prints 2. Lowercase "merc" gives 0 and lowercase "y" gives "No",
    // which shows that both matches are case-sensitive. An empty block yields 0, "No", "No". oi4c
    // reads the change flag nested inside MethodOfValClgStk.
    const Case cases[] = {
        {"<ITRForm:MethodOfAcct>MERC</ITRForm:MethodOfAcct>"
         "<ITRForm:ChangeInAcctMethFlg>Y</ITRForm:ChangeInAcctMethFlg>",
         "1", "Yes", "No"},
        {"<ITRForm:MethodOfAcct>CASH</ITRForm:MethodOfAcct>"
         "<ITRForm:ChangeInAcctMethFlg>N</ITRForm:ChangeInAcctMethFlg>"
         "<ITRForm:MethodOfValClgStk><ITRForm:ChngStockValMetFlg>Y</ITRForm:ChngStockValMetFlg>"
         "</ITRForm:MethodOfValClgStk>",
         "2", "No", "Yes"},
        {"<ITRForm:MethodOfAcct>merc</ITRForm:MethodOfAcct>"
         "<ITRForm:ChangeInAcctMethFlg>y</ITRForm:ChangeInAcctMethFlg>",
         "0", "No", "No"},
        {"", "0", "No", "No"},
    };
    for (const Case& c : cases) {
        const auto filled = Fill(FillPartAOI, 4, 2009, Info(c.inside));
        EXPECT_EQ(filled.Read("PART-A-OI", "oi1"), c.oi1) << c.inside;
        EXPECT_EQ(filled.Read("PART-A-OI", "oi2"), c.oi2) << c.inside;
        EXPECT_EQ(filled.Read("PART-A-OI", "oi4c"), c.oi4c) << c.inside;
    }
}

// The valuation of closing stock prints as the code the form asks for, also
// where the return words the method.
TEST(OtherInformation, StockValuationPrintsAsTheFormsCode) {
    struct Case {
        const char* filed;
        const char* printed;
    };
    // Each worded method maps to its code 1, 2 or 3. A value already given as a code passes
    // through unchanged, as does other text such as "NA".
    for (const Case& c : {Case{"COST OR MARKET RATE WHICHEVER IS LESS", "1"}, Case{"COST", "2"},
                          Case{"MARKET RATE", "3"}, Case{"2", "2"}, Case{"NA", "NA"}}) {
        // The same value feeds raw materials (oi4a) and finished goods (oi4b), so both keys must
        // print the same code.
        const auto filled =
            Fill(FillPartAOI, 4, 2008,
                 Info(std::string("<ITRForm:MethodOfValClgStk><ITRForm:ValRawMaterial>") + c.filed +
                      "</ITRForm:ValRawMaterial><ITRForm:ValFinishedGoods>" + c.filed +
                      "</ITRForm:ValFinishedGoods></ITRForm:MethodOfValClgStk>"));
        EXPECT_EQ(filled.Read("PART-A-OI", "oi4a"), c.printed) << c.filed;
        EXPECT_EQ(filled.Read("PART-A-OI", "oi4b"), c.printed) << c.filed;
    }
}

TEST(OtherInformation, WritesEveryItemInOrderAndNothingWithoutTheBlock) {
    // Even an empty block writes all 75 items.
    const auto section = Fill(FillPartAOI, 5, 2010, Info("")).Section("PART-A-OI");
    ASSERT_EQ(section.size(), 75U);
    const std::vector<std::string> first(section.begin(), section.begin() + 8);
    // The defaults of an empty block are 0 for the method code, "No" for flags, empty for text
    // items and "Nil" for amounts.
    EXPECT_EQ(first, (std::vector<std::string>{"oi1=0", "oi2=No", "oi3=", "oi4a=", "oi4b=",
                                               "oi4c=No", "oi4d=", "oi5a=Nil"}));
    EXPECT_EQ(section.back(), "oi15=Nil");
    // A return without PARTA_OI produces no output at all, not even a header.
    EXPECT_EQ(Fill(FillPartAOI, 4, 2010, "<ITRForm:PARTA_QD/>").text, "");
}

TEST(OtherInformation, OtherDisallowancesAreSpelledByForm) {
    // Each disallowance item offers two candidate elements with distinct values, so the value
    // printed shows which element a form reads.
    const std::string inside =
        "<ITRForm:AmtDisallUs36><ITRForm:OthDisallowances>61</ITRForm:OthDisallowances>"
        "<ITRForm:AnyOthDisallowance>62</ITRForm:AnyOthDisallowance></ITRForm:AmtDisallUs36>"
        "<ITRForm:AmtDisallUs40><ITRForm:OthDisallow>81</ITRForm:OthDisallow>"
        "<ITRForm:AnyOthDisallowance>82</ITRForm:AnyOthDisallowance>"
        "<ITRForm:AmtDisallUs40PyNowAll>83</ITRForm:AmtDisallUs40PyNowAll>"
        "<ITRForm:AnyAmtOfSec40AllowPrevYr>84</ITRForm:AnyAmtOfSec40AllowPrevYr>"
        "</ITRForm:AmtDisallUs40>"
        "<ITRForm:AmtDisallUs40A><ITRForm:OthDisallow>91</ITRForm:OthDisallow>"
        "<ITRForm:AnyOthDisallowance>92</ITRForm:AnyOthDisallowance></ITRForm:AmtDisallUs40A>";
    struct Case {
        int form;
        const char* oi6o;
        const char* oi8Ag;
        const char* oi8B;
        const char* oi9e;
    };
    // Form 4 reads OthDisallowances, OthDisallow and AmtDisallUs40PyNowAll. Forms 5 and 6 read
    // AnyOthDisallowance and AnyAmtOfSec40AllowPrevYr instead.
    for (const Case& c : {Case{4, "61", "81", "83", "91"}, Case{5, "62", "82", "84", "92"},
                          Case{6, "62", "82", "84", "92"}}) {
        const auto filled = Fill(FillPartAOI, c.form, 2009, Info(inside));
        EXPECT_EQ(filled.Read("PART-A-OI", "oi6o"), c.oi6o) << c.form;
        EXPECT_EQ(filled.Read("PART-A-OI", "oi8Ag"), c.oi8Ag) << c.form;
        EXPECT_EQ(filled.Read("PART-A-OI", "oi8B"), c.oi8B) << c.form;
        EXPECT_EQ(filled.Read("PART-A-OI", "oi9e"), c.oi9e) << c.form;
    }
}

// The securities transaction tax disallowed under section 40 is printed as
// the return holds it, like every neighbouring amount.
TEST(OtherInformation, SecuritiesTransactionTaxIsNotDropped) {
    const auto filled = Fill(FillPartAOI, 4, 2008,
                             Info("<ITRForm:AmtDisallUs40><ITRForm:STTAmt>3400</ITRForm:STTAmt>"
                                  "</ITRForm:AmtDisallUs40>"));
    // STTAmt under AmtDisallUs40 is printed unchanged in oi8Ab.
    EXPECT_EQ(filled.Read("PART-A-OI", "oi8Ab"), "3400");
    // When STTAmt is absent, oi8Ab prints "Nil", the same as any other absent amount.
    EXPECT_EQ(Fill(FillPartAOI, 4, 2008, Info("")).Read("PART-A-OI", "oi8Ab"), "Nil");
}

}  // namespace
}  // namespace orvane
