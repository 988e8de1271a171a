/*
 * Tests FillScheduleBP by filling one business-income schedule under several form codes and years,
 * then reading the SCHEDULE-BP section through test::Fill. The checks cover the entry count and
 * the keys at fixed positions. They also cover which exempt-income total each form prints, and the
 * rule that the element read depends only on the form code. A schedule under the wrong element
 * name produces no text at all.
 */
#include <gtest/gtest.h>

#include "mapping/fill/ScheduleBP.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::Fill;

// The schedule element is named CorpScheduleBP, so tests that need the ITR4 spelling rename both
// the opening and the closing tag. TotExempIncPL (11) and TotExempInc (12) carry different values,
// so the number that reaches bp_5d shows which one was read.
constexpr std::string_view kCorporate =
    "<ITRForm:CorpScheduleBP><ITRForm:BusinessIncOthThanSpec>"
    "<ITRForm:ProfBfrTaxPL>845000</ITRForm:ProfBfrTaxPL>"
    "<ITRForm:NetPLFromSpecBus>-12000</ITRForm:NetPLFromSpecBus>"
    "<ITRForm:NetProfLossSpecifiedBus>30000</ITRForm:NetProfLossSpecifiedBus>"
    "<ITRForm:IncCredPL><ITRForm:TotExempIncPL>11</ITRForm:TotExempIncPL>"
    "<ITRForm:TotExempInc>12</ITRForm:TotExempInc></ITRForm:IncCredPL>"
    "</ITRForm:BusinessIncOthThanSpec>"
    "<ITRForm:IncChrgUnHdProftGain>833000</ITRForm:IncChrgUnHdProftGain>"
    "</ITRForm:CorpScheduleBP>";

// The line of the specified business (section 35AD) is on the forms of firms
// and companies from 2011-12 on.
TEST(ScheduleBP, SpecifiedBusinessLineOnTheFirmAndCompanyFormsOf2011) {
    struct Case {
        int form;
        int year;
        std::size_t entries;
    };
    // Forms 5 and 6 print 65 entries from 2011 and 64 in 2010. The extra entry is bp_2b=30000 at
    // index 2. Without it, index 2 holds bp_3=Nil. bp_c stays the last entry in both cases.
    for (const Case& c :
         {Case{6, 2011, 65}, Case{6, 2010, 64}, Case{5, 2011, 65}, Case{5, 2010, 64}}) {
        const auto section =
            Fill(FillScheduleBP, c.form, c.year, kCorporate).Section("SCHEDULE-BP");
        ASSERT_EQ(section.size(), c.entries) << c.form << " " << c.year;
        EXPECT_EQ(section[0], "bp_1=845000");
        EXPECT_EQ(section[1], "bp_2=-12000");
        EXPECT_EQ(section[2], c.entries == 65 ? "bp_2b=30000" : "bp_3=Nil");
        EXPECT_EQ(section.back(), "bp_c=833000");
    }
}

TEST(ScheduleBP, ExemptIncomeTotalIsSpelledByForm) {
    EXPECT_EQ(Fill(FillScheduleBP, 5, 2009, kCorporate).Read("SCHEDULE-BP", "bp_5d"), "12");
    std::string itr4(kCorporate);
    // Fourteen is the length of both "CorpScheduleBP" and "ITR4ScheduleBP". find hits the opening
    // tag and rfind hits the closing one, so one replace each renames the whole element.
    itr4.replace(itr4.find("CorpScheduleBP"), 14, "ITR4ScheduleBP");
    itr4.replace(itr4.rfind("CorpScheduleBP"), 14, "ITR4ScheduleBP");
    EXPECT_EQ(Fill(FillScheduleBP, 4, 2009, itr4).Read("SCHEDULE-BP", "bp_5d"), "11");
}

// The schedule's element name depends only on the form code.
TEST(ScheduleBP, TheOtherFormsScheduleIsNotRead) {
    std::string itr4(kCorporate);
    itr4.replace(itr4.find("CorpScheduleBP"), 14, "ITR4ScheduleBP");
    itr4.replace(itr4.rfind("CorpScheduleBP"), 14, "ITR4ScheduleBP");
    // A mismatch between the form code and the element name writes nothing, not even the section
    // header. Form 3 has no element of its own here, so it also writes nothing.
    EXPECT_EQ(Fill(FillScheduleBP, 5, 2009, itr4).text, "");
    EXPECT_EQ(Fill(FillScheduleBP, 4, 2009, kCorporate).text, "");
    EXPECT_EQ(Fill(FillScheduleBP, 3, 2009, kCorporate).text, "");
}

}  // namespace
}  // namespace orvane
