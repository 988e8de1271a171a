/*
 * Tests the fillers for Schedules 10A, 10AA, 10B and 10BA, and for 80G, 80-IA/80-IC and STT, all
 * of which write into the SCHEDULE-10A section. Group builds one Schedule 10A group in either XML
 * layout. Fill runs a filler on a form code, a year and an XML body, and Section returns that
 * section's key=value lines in order. The tests cover slot limits, totals as filed versus summed,
 * Nil for zero or missing amounts, layouts and element names that depend on the form, and a run
 * that stops on a non-integer amount.
 */
#include <gtest/gtest.h>

#include "mapping/fill/ProfitLinkedDeductions.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::Fill;

// A group of Schedule 10A with the given amounts, in the layout of ITR-4
// (with ITRForm:Undertaking) or of ITR-5 and ITR-6 (without).
std::string Group(std::string_view element, std::initializer_list<const char*> amounts,
                  bool undertaking) {
    // Each amount becomes one DedFromUndertaking element, so an empty list gives an empty
    // DedUs10Detail.
    std::string entries;
    for (const char* amount : amounts) {
        entries +=
            "<ITRForm:DedFromUndertaking>" + std::string(amount) + "</ITRForm:DedFromUndertaking>";
    }
    // Wrapping the entries in Undertaking gives the nested layout that form code 4 reads.
    if (undertaking) entries = "<ITRForm:Undertaking>" + entries + "</ITRForm:Undertaking>";
    return "<" + std::string(element) + "><ITRForm:DedUs10Detail>" + entries +
           "</ITRForm:DedUs10Detail></" + std::string(element) + ">";
}

// The entries up to the room of the form; the totals as filed, or the sums
// of what was written where the return files none.
TEST(Schedule10A, EntriesUpToTheRoomOfTheFormAndTotalsAsFiled) {
    // Four entries, but the EHTP group has only three slots (2A to 2C), so 40 is never written.
    const std::string ehtp = Group("ITRForm:DeductEHTP", {"10", "20", "30", "40"}, false);
    // Puts a group total of 100 inside DedUs10Detail, just before its closing tag. It differs from
    // the written sum 10+20+30=60, so the test can tell a filed total from a computed one.
    const std::string ehtp_total =
        std::string(ehtp).insert(ehtp.find("</ITRForm:DedUs10Detail>"),
                                 "<ITRForm:TotalDedUs10Sub>100</ITRForm:TotalDedUs10Sub>");
    // Six entries against five slots (1A to 1E), so 600 is dropped. The 0 prints as Nil, and
    // 10a_1f is 100+200+0+400+500=1200.
    const std::string stp =
        Group("ITRForm:DeductSTP", {"100", "200", "0", "400", "500", "600"}, false);
    // 999999 differs from every sum the groups can make, so the test can see that a filed schedule
    // total prints as filed.
    const std::string filed = "<ITRForm:TotalDedUs10A>999999</ITRForm:TotalDedUs10A>";
    const std::vector<std::string> entries = {"10a_1A=100", "10a_1B=200", "10a_1C=Nil",
                                              "10a_1D=400", "10a_1E=500", "10a_1f=1200",
                                              "10a_2A=10",  "10a_2B=20",  "10a_2C=30"};
    const auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = entries;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    EXPECT_EQ(Fill(FillSchedule10A, 5, 2009,
                   "<ITRForm:Schedule10A>" + stp + ehtp_total + filed + "</ITRForm:Schedule10A>")
                  .Section("SCHEDULE-10A"),
              with({"10a_2d=100", "10a_6=999999"}));
    // no totals filed: what was written adds up, group by group
    EXPECT_EQ(Fill(FillSchedule10A, 5, 2009,
                   "<ITRForm:Schedule10A>" + stp + ehtp + "</ITRForm:Schedule10A>")
                  .Section("SCHEDULE-10A"),
              with({"10a_2d=60", "10a_6=1260"}));
    // a group's filed total goes into the schedule's sum
    EXPECT_EQ(Fill(FillSchedule10A, 5, 2009,
                   "<ITRForm:Schedule10A>" + stp + ehtp_total + "</ITRForm:Schedule10A>")
                  .Section("SCHEDULE-10A"),
              with({"10a_2d=100", "10a_6=1300"}));
}

// Totals beyond fifteen digits print whole, never in exponent form.
TEST(Schedule10A, TotalsOfSixteenDigitsPrintInDigits) {
    // 999999999999999 + 1098765413209877 = 2098765413209876. With one group, 10a_6 repeats the
    // group total 10a_1f.
    const std::string body =
        "<ITRForm:Schedule10A>" +
        Group("ITRForm:DeductSTP", {"999999999999999", "1098765413209877"}, false) +
        "</ITRForm:Schedule10A>";
    EXPECT_EQ(Fill(FillSchedule10A, 6, 2011, body).Section("SCHEDULE-10A"),
              (std::vector<std::string>{"10a_1A=999999999999999", "10a_1B=1098765413209877",
                                        "10a_1f=2098765413209876", "10a_6=2098765413209876"}));
}

// ITR-4 keeps the undertakings one level deeper.
TEST(Schedule10A, ContainerDependsOnTheForm) {
    // The same 10B group in two layouts. Form code 4 writes nothing at all for the direct layout,
    // not even a total, and form code 6 reads the direct layout.
    const std::string direct = "<ITRForm:Schedule10B>" +
                               Group("ITRForm:DeductEOU", {"700"}, false) +
                               "</ITRForm:Schedule10B>";
    const std::string nested = "<ITRForm:Schedule10B>" + Group("ITRForm:DeductEOU", {"700"}, true) +
                               "</ITRForm:Schedule10B>";
    EXPECT_EQ(Fill(FillSchedule10A, 4, 2009, direct).text, "");
    EXPECT_EQ(Fill(FillSchedule10A, 4, 2009, nested).Section("SCHEDULE-10A"),
              (std::vector<std::string>{"10b_1A=700", "10b_1f=700"}));
    EXPECT_EQ(Fill(FillSchedule10A, 6, 2009, direct).Section("SCHEDULE-10A"),
              (std::vector<std::string>{"10b_1A=700", "10b_1f=700"}));
}

TEST(Schedule10A, EmptyGroupsAndSchedules) {
    // A group with an empty container: its total alone.
    EXPECT_EQ(Fill(FillSchedule10A, 5, 2010,
                   "<ITRForm:Schedule10AA>" + Group("ITRForm:DeductSEZ", {}, false) +
                       "</ITRForm:Schedule10AA>")
                  .Section("SCHEDULE-10A"),
              std::vector<std::string>{"10aa_1d=Nil"});
    // Schedule 10A without groups: its total alone.
    EXPECT_EQ(Fill(FillSchedule10A, 5, 2010, "<ITRForm:Schedule10A/>").Section("SCHEDULE-10A"),
              std::vector<std::string>{"10a_6=Nil"});
    // Schedules in table order, whatever the order of the return.
    EXPECT_EQ(Fill(FillSchedule10A, 6, 2010,
                   "<ITRForm:Schedule10BA>" + Group("ITRForm:DeductHandWoodArt", {"5"}, false) +
                       "</ITRForm:Schedule10BA><ITRForm:Schedule10A/>")
                  .Section("SCHEDULE-10A"),
              (std::vector<std::string>{"10a_6=Nil", "10ba_1A=5", "10ba_1f=5"}));
}

// FillFailure returns the error message and stores the text written before the failure in written.
TEST(Schedule10A, AnAmountThatIsNotWholeEndsTheRun) {
    std::string written;
    const std::string message = test::FillFailure(
        FillSchedule10A, 5, 2009,
        "<ITRForm:Schedule10A>" + Group("ITRForm:DeductSTP", {"100", "20.5"}, false) +
            "</ITRForm:Schedule10A>",
        &written);
    EXPECT_EQ(message, "'20.5' is not a valid integer value");
    // The entry 20.5 is written as filed before summing fails on it, so 10a_1B is present and the
    // group total 10a_1f is not.
    EXPECT_NE(written.find("10a_1B=20.5\r\n"), std::string::npos);
    EXPECT_EQ(written.find("10a_1f"), std::string::npos);
}

// Seven donees are all written, with no slot limit like that of Schedule 10A.
TEST(Schedule80G, DoneesAreNumberedWithoutLimit) {
    std::string donees;
    for (int i = 1; i <= 7; ++i) {
        donees += "<ITRForm:DoneeDetail><ITRForm:DoneeName>TRUST " + std::to_string(i) +
                  "</ITRForm:DoneeName><ITRForm:DonationAmt>" + std::to_string(i * 1000) +
                  "</ITRForm:DonationAmt></ITRForm:DoneeDetail>";
    }
    const auto filled = Fill(FillSchedule80G, 4, 2009,
                             "<ITRForm:Schedule80G><ITRForm:Don100Percent>" + donees +
                                 "<ITRForm:TotDon100Percent>28000</ITRForm:TotDon100Percent>"
                                 "</ITRForm:Don100Percent></ITRForm:Schedule80G>");
    const auto section = filled.Section("SCHEDULE-10A");
    // 29 lines are seven donees times four keys (a to d) plus the group total. Donee 7's keys
    // start at index 24, so its amount is at 25 and the total at 28.
    ASSERT_EQ(section.size(), 29U);
    EXPECT_EQ(section[0], "80G_A1a=TRUST 1");
    EXPECT_EQ(section[25], "80G_A7b=7000");
    EXPECT_EQ(section[28], "80G_A=28000");
}

// Every donee with its name, amount, PAN as filed (blank when the return has
// none) and address; the group totals and the total of all donations, read by
// their names whatever other elements a group holds.
TEST(Schedule80G, DoneesWithAddressAndPanAndTheTotals) {
    // Don50PercentApprReqd fills group C, Don100Percent fills group A, and Don100PercentApprReqd
    // fills group D. A filed total of 0 prints Nil. Group D files no total and gets no 80G_D line.
    // The XML comment beside the totals is skipped, TotEligibleDon50PercentApprReqd is not
    // printed, and the address joins street, city, state name and pin with spaces.
    const auto filled = Fill(
        FillSchedule80G, 6, 2010,
        "<ITRForm:Schedule80G>"
        "<ITRForm:Don50PercentApprReqd>"
        "<ITRForm:DoneeWithPan><ITRForm:DoneeWithPanName>CITY HOSPITAL SOCIETY"
        "</ITRForm:DoneeWithPanName><ITRForm:DoneePAN>AAATC1234D</ITRForm:DoneePAN>"
        "<ITRForm:AddressDetail><ITRForm:AddrDetail>4 MALL ROAD</ITRForm:AddrDetail>"
        "<ITRForm:CityOrTownOrDistrict>SHIMLA</ITRForm:CityOrTownOrDistrict>"
        "<ITRForm:StateCode>13</ITRForm:StateCode><ITRForm:PinCode>171001</ITRForm:PinCode>"
        "</ITRForm:AddressDetail>"
        "<ITRForm:DonationAmt>15000</ITRForm:DonationAmt></ITRForm:DoneeWithPan>"
        "<!-- a comment is not the total -->"
        "<ITRForm:TotDon50PercentApprReqd>15000</ITRForm:TotDon50PercentApprReqd>"
        "<ITRForm:TotEligibleDon50PercentApprReqd>7500</ITRForm:TotEligibleDon50PercentApprReqd>"
        "</ITRForm:Don50PercentApprReqd>"
        "<ITRForm:Don100Percent><ITRForm:TotDon100Percent>0</ITRForm:TotDon100Percent>"
        "</ITRForm:Don100Percent>"
        "<ITRForm:Don100PercentApprReqd><ITRForm:DoneeWithPan><ITRForm:DoneeWithPanName>"
        "SCHOOL TRUST</ITRForm:DoneeWithPanName><ITRForm:DonationAmt>600</ITRForm:DonationAmt>"
        "</ITRForm:DoneeWithPan></ITRForm:Don100PercentApprReqd>"
        "<ITRForm:TotalDonationsUs80G>15600</ITRForm:TotalDonationsUs80G>"
        "</ITRForm:Schedule80G>");
    EXPECT_EQ(
        filled.Section("SCHEDULE-10A"),
        (std::vector<std::string>{
            "80G_A=Nil", "80G_C1a=CITY HOSPITAL SOCIETY", "80G_C1b=15000", "80G_C1c=AAATC1234D",
            "80G_C1d=4 MALL ROAD SHIMLA HIMACHAL PRADESH 171001", "80G_C=15000",
            "80G_D1a=SCHOOL TRUST", "80G_D1b=600", "80G_D1c=", "80G_D1d=", "80G_Total=15600"}));
    // With no Schedule80G, the 80G filler writes nothing.
    EXPECT_EQ(Fill(FillSchedule80G, 6, 2010, "<ITRForm:Schedule80IA/>").text, "");
}

TEST(Schedule80IA, EachScheduleIsSkippedWhenAbsent) {
    // An empty Schedule80_IA still prints its keys as Nil. The Sikkim and Tripura amounts land in
    // 80IC_1 and 80IC_4g, and 80IC_5 prints Nil although amounts are filed, so that total is not
    // summed here.
    const auto filled =
        Fill(FillSchedule80IA, 5, 2009,
             "<ITRForm:Schedule80_IC><ITRForm:DeductInSikkim>4100</ITRForm:DeductInSikkim>"
             "<ITRForm:DeductInNorthEast><ITRForm:Tripura>900</ITRForm:Tripura></"
             "ITRForm:DeductInNorthEast>"
             "</ITRForm:Schedule80_IC><ITRForm:Schedule80_IA/>");
    const auto section = filled.Section("SCHEDULE-10A");
    ASSERT_EQ(section.size(), 18U);
    EXPECT_EQ(section[0], "80IA_a=Nil");
    EXPECT_EQ(section[6], "80IC_1=4100");
    EXPECT_EQ(section[15], "80IC_4g=900");
    EXPECT_EQ(section[17], "80IC_5=Nil");
}

// Individuals file Schedule STTR, firms and companies Schedule STTC, whose
// company schema names the incomes of 1i and 1ii after the clauses of section
// 88E; the other form's names are not read.
TEST(ScheduleSTT, ScheduleAndElementsByForm) {
    // Builds the STT body with the two incomes under the given element names, 2000 and 700, and an
    // STT paid of 25.
    const auto stt = [](const char* non_speculative, const char* speculative) {
        return std::string("<ITRForm:IncChrgSTT><ITRForm:") + non_speculative +
               ">2000</ITRForm:" + non_speculative + "><ITRForm:" + speculative +
               ">700</ITRForm:" + speculative +
               "></ITRForm:IncChrgSTT>"
               "<ITRForm:STTPaid>25</ITRForm:STTPaid>";
    };
    const std::string individual =
        "<ITRForm:ScheduleSTTR>" + stt("STTNonSpecBus", "STTSpecBus") + "</ITRForm:ScheduleSTTR>";
    const std::string corporate = "<ITRForm:ScheduleSTTC>" +
                                  stt("STTNonSpecBusUsA34", "STTSpecBusUsB38") +
                                  "</ITRForm:ScheduleSTTC>";
    const std::string corporate_with_individual_names =
        "<ITRForm:ScheduleSTTC>" + stt("STTNonSpecBus", "STTSpecBus") + "</ITRForm:ScheduleSTTC>";
    // Both schedules print under the same sttr keys, and every value the body does not file prints
    // Nil.
    const std::vector<std::string> expected = {"sttr_1i=2000", "sttr_1ii=700", "sttr_1iii=Nil",
                                               "sttr_2=Nil",   "sttr_3=25",    "sttr_4=Nil"};
    EXPECT_EQ(Fill(FillScheduleSTT, 4, 2009, individual).Section("SCHEDULE-10A"), expected);
    EXPECT_EQ(Fill(FillScheduleSTT, 5, 2009, corporate).Section("SCHEDULE-10A"), expected);
    EXPECT_EQ(Fill(FillScheduleSTT, 6, 2009, corporate).Section("SCHEDULE-10A"), expected);
    // ScheduleSTTC on form code 6 ignores the individual element names, so 1i stays Nil.
    EXPECT_EQ(Fill(FillScheduleSTT, 6, 2009, corporate_with_individual_names)
                  .Section("SCHEDULE-10A")
                  .front(),
              "sttr_1i=Nil");
    // Forms 6 and 4 each write nothing when the return holds only the other form's schedule.
    EXPECT_EQ(Fill(FillScheduleSTT, 6, 2009, individual).text, "");
    EXPECT_EQ(Fill(FillScheduleSTT, 4, 2009, corporate).text, "");
}

}  // namespace
}  // namespace orvane
