/*
 * Tests the fringe benefit tax fillers. FillScheduleFBT writes each tax payment as numbered
 * SCHEDULE-FBT-n sections and sums the amounts into totals[21]. FillScheduleFBI writes one
 * SCHEDULE-FBI section: employee keys from ScheduleFBI first, then benefit keys from ScheduleFB.
 * Each of these two schedules is written only when present. Another test shows that a payment
 * amount is parsed before its key is written, so a failure leaves the earlier keys of the row in
 * the file.
 */
#include <gtest/gtest.h>

#include "mapping/fill/FringeBenefits.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::CrLf;
using test::Fill;

// Builds one challan with a fixed bank, BSR code, date and challan number. An empty branch
// argument yields an empty NameOfBranch element.
std::string Payment(std::string_view branch, std::string_view amount) {
    return "<ITRForm:TaxPayment><ITRForm:NameOfBankAndBranch><ITRForm:NameOfBank>STATE BANK"
           "</ITRForm:NameOfBank><ITRForm:NameOfBranch>" +
           std::string(branch) +
           "</ITRForm:NameOfBranch></ITRForm:NameOfBankAndBranch><ITRForm:BSRCode>0510308"
           "</ITRForm:BSRCode><ITRForm:DateDep>2009-03-14</ITRForm:DateDep><ITRForm:SrlNoOfChaln>"
           "00231</ITRForm:SrlNoOfChaln><ITRForm:Amt>" +
           std::string(amount) + "</ITRForm:Amt></ITRForm:TaxPayment>";
}

TEST(ScheduleFBT, PaymentsWithBranchRowsAndTheirTotal) {
    // Only the first payment has a branch. An empty branch adds no branch row, so the second and
    // third payments take sections 3 and 4 directly.
    const auto filled = Fill(FillScheduleFBT, 8, 2009,
                             "<ITRForm:ScheduleFBT>" + Payment("FORT", "4500") + Payment("", "0") +
                                 Payment("", "1250") + "</ITRForm:ScheduleFBT>");
    // An amount of 0 prints "Nil", yet it still counts as a row with SrNo 2.
    EXPECT_EQ(filled.text,
              CrLf({"[SCHEDULE-FBT-1]", "SrNo=1",           "Bank=STATE BANK",  "BsrCode=0510308",
                    "Date=14-03-2009",  "ChallanNo=00231",  "Amount=4500",      "[SCHEDULE-FBT-2]",
                    "SrNo=.",           "Bank=FORT",        "[SCHEDULE-FBT-3]", "SrNo=2",
                    "Bank=STATE BANK",  "BsrCode=0510308",  "Date=14-03-2009",  "ChallanNo=00231",
                    "Amount=Nil",       "[SCHEDULE-FBT-4]", "SrNo=3",           "Bank=STATE BANK",
                    "BsrCode=0510308",  "Date=14-03-2009",  "ChallanNo=00231",  "Amount=1250"}));
    // The total adds every amount, including the zero one: 4500 + 0 + 1250 = 5750.
    EXPECT_EQ(filled.totals[21], 5750);
}

TEST(ScheduleFBT, WithoutPaymentsOneRowHoldsADot) {
    // An input with no ScheduleFBT element still gets one placeholder row, and its total stays 0.
    const auto filled = Fill(FillScheduleFBT, 5, 2011, "<ITRForm:ScheduleIT/>");
    EXPECT_EQ(filled.text, CrLf({"[SCHEDULE-FBT-1]", "SrNo=."}));
    EXPECT_EQ(filled.totals[21], 0);
}

TEST(ScheduleFBT, AnAmountThatIsNotWholeEndsTheRunBeforeItIsWritten) {
    // Receives whatever the filler wrote before the error ended the run.
    std::string written;
    // "99.50" is not a whole number, so FillFailure returns the error text instead of a filled
    // result.
    EXPECT_EQ(
        test::FillFailure(FillScheduleFBT, 6, 2009,
                          "<ITRForm:ScheduleFBT>" + Payment("", "99.50") + "</ITRForm:ScheduleFBT>",
                          &written),
        "'99.50' is not a valid integer value");
    // The keys of the row before Amount were already written.
    EXPECT_NE(written.find("ChallanNo=00231\r\n"), std::string::npos);
    // No Amount key was begun, which shows the amount is converted before its key is written.
    EXPECT_EQ(written.find("Amount="), std::string::npos);
}

// The employee counts are written as they are; the benefit values as amounts.
TEST(ScheduleFBI, EmployeesAndBenefits) {
    // Employee details and one benefit line (hotel business under hospitality) plus the benefit
    // total, enough to check where each part lands in the single section.
    const auto filled = Fill(
        FillScheduleFBI, 6, 2008,
        "<ITRForm:ScheduleFBI><ITRForm:EmployeesInOutIndiaFlg>N</ITRForm:EmployeesInOutIndiaFlg>"
        "<ITRForm:TotEmpDetails><ITRForm:NoOfIndianEmps>0</ITRForm:NoOfIndianEmps>"
        "<ITRForm:TotNoOfEmps>0</ITRForm:TotNoOfEmps></ITRForm:TotEmpDetails></ITRForm:ScheduleFBI>"
        "<ITRForm:ScheduleFB><ITRForm:Hospitality><ITRForm:BusOfHotel><ITRForm:SchedFBAmtFBVal>"
        "<ITRForm:AmtOrValueOfExpenditure>40000</ITRForm:AmtOrValueOfExpenditure>"
        "<ITRForm:ValueOfFB>0</ITRForm:ValueOfFB></ITRForm:SchedFBAmtFBVal></ITRForm:BusOfHotel>"
        "</ITRForm:Hospitality><ITRForm:TotValueOfFB>2000</ITRForm:TotValueOfFB></"
        "ITRForm:ScheduleFB>");
    const auto section = filled.Section("SCHEDULE-FBI");
    // 5 employee keys followed by 65 benefit keys; the two counts are confirmed separately in the
    // next test.
    ASSERT_EQ(section.size(), 70U);
    // Employee counts are written as filed: "0" stays "0", and absent items are empty. Absent
    // benefit amounts print "Nil".
    EXPECT_EQ(std::vector<std::string>(section.begin(), section.begin() + 7),
              (std::vector<std::string>{"fbi_1=N", "fbi_2=", "fbi_3a=0", "fbi_3b=", "fbi_3c=0",
                                        "fb_1a=Nil", "fb_1b=Nil"}));
    // The hotel expenditure of 40000 goes to fb_4ba. Its benefit value of 0 goes to fb_4bb and
    // prints "Nil".
    EXPECT_EQ(filled.Read("SCHEDULE-FBI", "fb_4ba"), "40000");
    EXPECT_EQ(filled.Read("SCHEDULE-FBI", "fb_4bb"), "Nil");
    EXPECT_EQ(section[64], "fb_19b=Nil");
    // TotValueOfFB is the last key written.
    EXPECT_EQ(section.back(), "fb_24=2000");
}

TEST(ScheduleFBI, EachScheduleIsSkippedWhenAbsent) {
    // With only ScheduleFB present, the section holds just the 65 benefit keys and no fbi_ key.
    const auto benefits = Fill(FillScheduleFBI, 8, 2011, "<ITRForm:ScheduleFB/>");
    EXPECT_EQ(benefits.Section("SCHEDULE-FBI").size(), 65U);
    EXPECT_FALSE(benefits.Has("SCHEDULE-FBI", "fbi_1"));
    // With only ScheduleFBI present, it holds just the 5 employee keys.
    const auto employees = Fill(FillScheduleFBI, 8, 2011, "<ITRForm:ScheduleFBI/>");
    EXPECT_EQ(employees.Section("SCHEDULE-FBI").size(), 5U);
    // With neither schedule present, nothing is written, not even a section header.
    EXPECT_EQ(Fill(FillScheduleFBI, 8, 2011, "").text, "");
}

}  // namespace
}  // namespace orvane
