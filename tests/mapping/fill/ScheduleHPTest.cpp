#include <gtest/gtest.h>

#include <string>

#include "mapping/fill/ScheduleHP.h"
#include "support/FillerRun.h"

namespace orvane {
namespace {

using test::CrLf;
using test::WrittenFor;

std::string Property(std::string_view address, std::string_view income,
                     std::string_view let_out = "Y") {
    return "<ITRForm:PropertyDetails><ITRForm:AddressDetail><ITRForm:AddrDetail>" +
           std::string(address) +
           "</ITRForm:AddrDetail></ITRForm:AddressDetail><ITRForm:ifLetOut>" +
           std::string(let_out) +
           "</ITRForm:ifLetOut>"
           "<ITRForm:Rentdetails><ITRForm:IncomeOfHP>" +
           std::string(income) +
           "</ITRForm:IncomeOfHP></ITRForm:Rentdetails></ITRForm:PropertyDetails>";
}

constexpr std::string_view kTotals =
    "<ITRForm:RentOfEarlierYrSec25AandAA>700</ITRForm:RentOfEarlierYrSec25AandAA>"
    "<ITRForm:RentArearsSec25BAfter30pcDeduct>800</ITRForm:RentArearsSec25BAfter30pcDeduct>"
    "<ITRForm:TotalIncomeChargeableUnHP>900</ITRForm:TotalIncomeChargeableUnHP>";

// The keys of a blank block n.
std::string BlankBlock(int n) {
    const std::string p = "hp_" + std::to_string(n);
    return CrLf({p + "1=", p + "2=", p + "3=", p + "4=", p + "5=0", p + "5n=0",
                 p + "6=", p + "7=", p + "a=Nil", p + "b=Nil", p + "c=Nil", p + "d=Nil",
                 p + "e=Nil", p + "f=Nil", p + "g=Nil", p + "h=Nil", p + "i=Nil"});
}

// ITR-4 to ITR-6 print three property blocks, the other forms two; blocks
// the return does not fill are blank, and the totals come after the blocks.
TEST(FillScheduleHP, BlocksOfTheFormAndTotals) {
    const std::string schedule = "<ITRForm:ScheduleHP>" + Property("SHOP 4", "5000") +
                                 std::string(kTotals) + "</ITRForm:ScheduleHP>";
    for (const int form : {4, 5, 6}) {
        const std::string written = WrittenFor(schedule, form, 2010, FillScheduleHP);
        EXPECT_NE(written.find(CrLf({"hp_1i=5000", "hp_4a=700", "hp_4b=800", "hp_4c=900"}) +
                               BlankBlock(2) + BlankBlock(3)),
                  std::string::npos)
            << written;
    }
    const std::string written = WrittenFor(schedule, 3, 2010, FillScheduleHP);
    EXPECT_TRUE(written.ends_with(CrLf({"hp_1i=5000", "hp_3a=700", "hp_3b=800", "hp_3c=900"}) +
                                  BlankBlock(2)));
}

TEST(FillScheduleHP, AnAbsentScheduleGivesBlankBlocksWithoutTotals) {
    EXPECT_EQ(WrittenFor("", 4, 2009, FillScheduleHP),
              "[SCHEDULE-HP]\r\n" + BlankBlock(1) + BlankBlock(2) + BlankBlock(3));
    EXPECT_EQ(WrittenFor("", 2, 2009, FillScheduleHP),
              "[SCHEDULE-HP]\r\n" + BlankBlock(1) + BlankBlock(2));
}

// Only property elements take block numbers. A property beyond the form's
// blocks goes to a row of the sheet of further properties, numbered as the
// property, and the totals keep their own keys.
TEST(FillScheduleHP, PropertiesBeyondTheBlocksGoToRowsOfTheirOwn) {
    const std::string schedule = "<ITRForm:ScheduleHP>" + Property("FLAT 1", "100") +
                                 "<ITRForm:Remark>none</ITRForm:Remark>" +
                                 Property("FLAT 2", "200") + Property("FLAT 3", "300") +
                                 Property("FLAT 4", "400") + std::string(kTotals) +
                                 "</ITRForm:ScheduleHP>";
    const std::string written = WrittenFor(schedule, 2, 2011, FillScheduleHP);
    EXPECT_NE(written.find("hp_11=FLAT 1\r\n"), std::string::npos);
    EXPECT_NE(written.find("hp_21=FLAT 2\r\n"), std::string::npos);
    EXPECT_NE(written.find(CrLf({"hp_2i=200", "hp_3a=700", "hp_3b=800", "hp_3c=900",
                                 "[SCHEDULE-HP-1]", "SrNo=3", "hp_1=FLAT 3"})),
              std::string::npos)
        << written;
    EXPECT_TRUE(written.ends_with(
        CrLf({"[SCHEDULE-HP-2]", "SrNo=4", "hp_1=FLAT 4", "hp_2=", "hp_3=", "hp_4=", "hp_5=1",
              "hp_5n=0", "hp_6=", "hp_7=", "hp_a=Nil", "hp_b=Nil", "hp_c=Nil", "hp_d=Nil",
              "hp_e=Nil", "hp_f=Nil", "hp_g=Nil", "hp_h=Nil", "hp_i=400"})))
        << written;
    EXPECT_EQ(written.find("hp_31="), std::string::npos);
}

// Whether a property is let out ticks its Yes or its No box; a blank block
// ticks neither.
TEST(FillScheduleHP, TheLetOutAnswerTicksYesOrNo) {
    const std::string schedule = "<ITRForm:ScheduleHP>" + Property("SHOP 4", "5000", "Y") +
                                 Property("FLAT 2", "200", "N") + "</ITRForm:ScheduleHP>";
    const std::string written = WrittenFor(schedule, 4, 2010, FillScheduleHP);
    for (const char* key : {"hp_15=1", "hp_15n=0", "hp_25=0", "hp_25n=1", "hp_35=0", "hp_35n=0"})
        EXPECT_NE(written.find(std::string("\r\n") + key + "\r\n"), std::string::npos) << key;
}

}  // namespace
}  // namespace orvane
