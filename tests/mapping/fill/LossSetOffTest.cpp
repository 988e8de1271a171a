/*
 * Tests the loss set-off fillers FillScheduleCYLA, FillScheduleBFLA and FillScheduleCFL, all of
 * which write into section SCHEDULE-CYLA. Their layouts change with the form code, and for CFL
 * also with the assessment year. HeadRows builds a grid where each cell's value is its head digit
 * followed by its column digit. Totals carry letter-and-digit markers. Together these make every
 * expected key show exactly which XML cell it came from. WrittenFor runs one filler on the XML for
 * a form and year and returns the written text. Forms without the schedule in their layout, and
 * returns that lack the schedule, both produce empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapping/fill/LossSetOff.h"
#include "support/FillerRun.h"

namespace orvane {
namespace {

using test::CrLf;
using test::WrittenFor;

// Every head of the return, each cell holding the head's digit and the
// column element's digit ("23": house property, business loss set off), so
// that a cell read from the wrong row or column shows.
constexpr const char* kHeads[] = {"Salary", "HP",   "BusProfInclSpecProf",
                                  "STCG",   "LTCG", "OthSrcInclRaceHorse"};

// The loop bound of 6 matches the six entries of kHeads. Heads are wrapped in the given group
// element in the same order, so digit 1 is Salary and digit 6 is OthSrcInclRaceHorse.
std::string HeadRows(std::string_view group, const std::vector<std::string>& columns) {
    std::string xml;
    for (int head = 0; head < 6; ++head) {
        std::string cells;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // For example, head index 1 (HP) with column index 2 gives "23": house property, third
            // column.
            const std::string value = std::to_string(head + 1) + std::to_string(column + 1);
            cells +=
                "<ITRForm:" + columns[column] + ">" + value + "</ITRForm:" + columns[column] + ">";
        }
        const std::string name = std::string("ITRForm:") + kHeads[head];
        xml += "<" + name + "><ITRForm:" + std::string(group) + ">" + cells +
               "</ITRForm:" + std::string(group) + "></" + name + ">";
    }
    return xml;
}

// Five grid columns plus three total rows. The totals use markers T, S and R with digits 1 to 3,
// for house property, business and other-source loss.
const std::string kCyla =
    "<ITRForm:ScheduleCYLA>" +
    HeadRows("IncCYLA", {"IncOfCurYrUnderThatHead", "HPlossCurYrSetoff", "BusLossSetoff",
                         "OthSrcLossNoRaceHorseSetoff", "IncOfCurYrAfterSetOff"}) +
    "<ITRForm:TotalCurYr><ITRForm:TotHPlossCurYr>T1</ITRForm:TotHPlossCurYr>"
    "<ITRForm:TotBusLoss>T2</ITRForm:TotBusLoss>"
    "<ITRForm:TotOthSrcLossNoRaceHorse>T3</ITRForm:TotOthSrcLossNoRaceHorse></ITRForm:TotalCurYr>"
    "<ITRForm:TotalLossSetOff><ITRForm:TotHPlossCurYrSetoff>S1</ITRForm:TotHPlossCurYrSetoff>"
    "<ITRForm:TotBusLossSetoff>S2</ITRForm:TotBusLossSetoff>"
    "<ITRForm:TotOthSrcLossNoRaceHorseSetoff>S3</ITRForm:TotOthSrcLossNoRaceHorseSetoff>"
    "</ITRForm:TotalLossSetOff>"
    "<ITRForm:LossRemAftSetOff><ITRForm:BalHPlossCurYrAftSetoff>R1</"
    "ITRForm:BalHPlossCurYrAftSetoff>"
    "<ITRForm:BalBusLossAftSetoff>R2</ITRForm:BalBusLossAftSetoff>"
    "<ITRForm:BalOthSrcLossNoRaceHorseAftSetoff>R3</ITRForm:BalOthSrcLossNoRaceHorseAftSetoff>"
    "</ITRForm:LossRemAftSetOff></ITRForm:ScheduleCYLA>";

// BFLA grid with its own five columns. The three set-off totals are B1 to B3, and the income after
// both set-offs is INC.
const std::string kBfla =
    "<ITRForm:ScheduleBFLA>" +
    HeadRows("IncBFLA",
             {"IncOfCurYrUndHeadFromCYLA", "BFlossPrevYrUndSameHeadSetoff",
              "BFUnabsorbedDeprSetoff", "BFAllUs35Cl4Setoff", "IncOfCurYrAfterSetOffBFLosses"}) +
    "<ITRForm:TotalBFLossSetOff><ITRForm:TotBFLossSetoff>B1</ITRForm:TotBFLossSetoff>"
    "<ITRForm:TotUnabsorbedDeprSetoff>B2</ITRForm:TotUnabsorbedDeprSetoff>"
    "<ITRForm:TotAllUs35cl4Setoff>B3</ITRForm:TotAllUs35cl4Setoff></ITRForm:TotalBFLossSetOff>"
    "<ITRForm:IncomeOfCurrYrAftCYLABFLA>INC</ITRForm:IncomeOfCurrYrAftCYLABFLA>"
    "</ITRForm:ScheduleBFLA>";

// Runs FillScheduleCYLA on kCyla for assessment year 2010.
std::string Cyla(int form_code) {
    return WrittenFor(kCyla, form_code, 2010, FillScheduleCYLA);
}

// Runs FillScheduleBFLA on kBfla for assessment year 2010.
std::string Bfla(int form_code) {
    return WrittenFor(kBfla, form_code, 2010, FillScheduleBFLA);
}

// The house-property row takes no house-property loss; on ITR-3 and ITR-4 the
// salary row takes no business loss. Those cells print "Nil" whatever the
// return holds.
TEST(FillScheduleCYLA, GridOfEachLayout) {
    // Form 2 has four columns, a to d, taken from XML columns 1, 2, 4 and 5. The business-loss
    // column and the total markers T2, S2 and R2 are never read. The business head (3x) has no
    // row, so row 3 holds STCG (4x). Row 0 has only b and c. In rows 6 and 7 the first and last
    // columns are written empty.
    EXPECT_EQ(Cyla(2),
              CrLf({"[SCHEDULE-CYLA]", "cyla_0b=T1", "cyla_0c=T3", "cyla_1a=11",  "cyla_1b=12",
                    "cyla_1c=14",      "cyla_1d=15", "cyla_2a=21", "cyla_2b=Nil", "cyla_2c=24",
                    "cyla_2d=25",      "cyla_3a=41", "cyla_3b=42", "cyla_3c=44",  "cyla_3d=45",
                    "cyla_4a=51",      "cyla_4b=52", "cyla_4c=54", "cyla_4d=55",  "cyla_5a=61",
                    "cyla_5b=62",      "cyla_5c=64", "cyla_5d=65", "cyla_6a=",    "cyla_6b=S1",
                    "cyla_6c=S3",      "cyla_6d=",   "cyla_7a=",   "cyla_7b=R1",  "cyla_7c=R3",
                    "cyla_7d="}));
    // Forms 3 and 4 use all five columns and all six heads. Cell 1c is forced to "Nil" instead of
    // 13, and 2b to "Nil" instead of 22. Totals move to rows 7 and 8.
    const std::string forms3and4 = CrLf(
        {"[SCHEDULE-CYLA]", "cyla_0b=T1", "cyla_0c=T2", "cyla_0d=T3", "cyla_1a=11",  "cyla_1b=12",
         "cyla_1c=Nil",     "cyla_1d=14", "cyla_1e=15", "cyla_2a=21", "cyla_2b=Nil", "cyla_2c=23",
         "cyla_2d=24",      "cyla_2e=25", "cyla_3a=31", "cyla_3b=32", "cyla_3c=33",  "cyla_3d=34",
         "cyla_3e=35",      "cyla_4a=41", "cyla_4b=42", "cyla_4c=43", "cyla_4d=44",  "cyla_4e=45",
         "cyla_5a=51",      "cyla_5b=52", "cyla_5c=53", "cyla_5d=54", "cyla_5e=55",  "cyla_6a=61",
         "cyla_6b=62",      "cyla_6c=63", "cyla_6d=64", "cyla_6e=65", "cyla_7a=",    "cyla_7b=S1",
         "cyla_7c=S2",      "cyla_7d=S3", "cyla_7e=",   "cyla_8a=",   "cyla_8b=R1",  "cyla_8c=R2",
         "cyla_8d=R3",      "cyla_8e="});
    EXPECT_EQ(Cyla(3), forms3and4);
    EXPECT_EQ(Cyla(4), forms3and4);
    // Forms 5 and 6 drop the salary row, so row 1 is house property and holds 2x values with 1b
    // "Nil". Totals sit in rows 6 and 7.
    const std::string forms5and6 = CrLf(
        {"[SCHEDULE-CYLA]", "cyla_0b=T1", "cyla_0c=T2", "cyla_0d=T3", "cyla_1a=21", "cyla_1b=Nil",
         "cyla_1c=23",      "cyla_1d=24", "cyla_1e=25", "cyla_2a=31", "cyla_2b=32", "cyla_2c=33",
         "cyla_2d=34",      "cyla_2e=35", "cyla_3a=41", "cyla_3b=42", "cyla_3c=43", "cyla_3d=44",
         "cyla_3e=45",      "cyla_4a=51", "cyla_4b=52", "cyla_4c=53", "cyla_4d=54", "cyla_4e=55",
         "cyla_5a=61",      "cyla_5b=62", "cyla_5c=63", "cyla_5d=64", "cyla_5e=65", "cyla_6a=",
         "cyla_6b=S1",      "cyla_6c=S2", "cyla_6d=S3", "cyla_6e=",   "cyla_7a=",   "cyla_7b=R1",
         "cyla_7c=R2",      "cyla_7d=R3", "cyla_7e="});
    EXPECT_EQ(Cyla(5), forms5and6);
    EXPECT_EQ(Cyla(6), forms5and6);
    // Form 8 has no CYLA layout, so the filler writes nothing even though the schedule is present.
    EXPECT_EQ(Cyla(8), "");
}

// Salary takes no brought-forward loss: on ITR-2 to ITR-4 its row prints the
// salary after the current year's set-off, read from Schedule CYLA, in the
// first and the last column (here none: "Nil"). Some totals stand in two rows
// of the printed form.
TEST(FillScheduleBFLA, GridOfEachLayout) {
    // Form 2 has three columns (a, b, c) from XML columns 1, 2 and 5, and no business row. The
    // salary cells are "Nil" because kBfla alone carries no CYLA salary. Only B1 is used, and INC
    // goes to 7c. The section header is SCHEDULE-CYLA here too.
    EXPECT_EQ(Bfla(2), CrLf({"[SCHEDULE-CYLA]", "bfla_1a=Nil", "bfla_1c=Nil", "bfla_2a=21",
                             "bfla_2b=22", "bfla_2c=25", "bfla_3a=41", "bfla_3b=42", "bfla_3c=45",
                             "bfla_4a=51", "bfla_4b=52", "bfla_4c=55", "bfla_5a=61", "bfla_5b=62",
                             "bfla_5c=65", "bfla_6a=", "bfla_6b=B1", "bfla_6c=", "bfla_7c=INC"}));
    // Form 3 keeps three columns but adds the business row (3x), which pushes the totals to row 7
    // and INC to 8c.
    EXPECT_EQ(Bfla(3),
              CrLf({"[SCHEDULE-CYLA]", "bfla_1a=Nil", "bfla_1c=Nil", "bfla_2a=21", "bfla_2b=22",
                    "bfla_2c=25",      "bfla_3a=31",  "bfla_3b=32",  "bfla_3c=35", "bfla_4a=41",
                    "bfla_4b=42",      "bfla_4c=45",  "bfla_5a=51",  "bfla_5b=52", "bfla_5c=55",
                    "bfla_6a=61",      "bfla_6b=62",  "bfla_6c=65",  "bfla_7a=",   "bfla_7b=B1",
                    "bfla_7c=",        "bfla_8c=INC"}));
    // Form 4 has five columns, with the salary values in 1a and 1e. Each total is written to row 7
    // and row 8 in turn, so a key and its row-8 twin hold the same value. B3 appears only in 7d,
    // because 8d takes INC.
    EXPECT_EQ(Bfla(4), CrLf({"[SCHEDULE-CYLA]", "bfla_1a=Nil", "bfla_1e=Nil", "bfla_2a=21",
                             "bfla_2b=22",      "bfla_2c=23",  "bfla_2d=24",  "bfla_2e=25",
                             "bfla_3a=31",      "bfla_3b=32",  "bfla_3c=33",  "bfla_3d=34",
                             "bfla_3e=35",      "bfla_4a=41",  "bfla_4b=42",  "bfla_4c=43",
                             "bfla_4d=44",      "bfla_4e=45",  "bfla_5a=51",  "bfla_5b=52",
                             "bfla_5c=53",      "bfla_5d=54",  "bfla_5e=55",  "bfla_6a=61",
                             "bfla_6b=62",      "bfla_6c=63",  "bfla_6d=64",  "bfla_6e=65",
                             "bfla_7a=",        "bfla_8a=",    "bfla_7b=B1",  "bfla_8b=B1",
                             "bfla_7c=B2",      "bfla_8c=B2",  "bfla_7d=B3",  "bfla_8d=INC"}));
    // Forms 5 and 6 have no salary row. Totals pair rows 6 and 7, and INC fills both 6e and 7e.
    const std::string forms5and6 =
        CrLf({"[SCHEDULE-CYLA]", "bfla_1a=21", "bfla_1b=22", "bfla_1c=23", "bfla_1d=24",
              "bfla_1e=25",      "bfla_2a=31", "bfla_2b=32", "bfla_2c=33", "bfla_2d=34",
              "bfla_2e=35",      "bfla_3a=41", "bfla_3b=42", "bfla_3c=43", "bfla_3d=44",
              "bfla_3e=45",      "bfla_4a=51", "bfla_4b=52", "bfla_4c=53", "bfla_4d=54",
              "bfla_4e=55",      "bfla_5a=61", "bfla_5b=62", "bfla_5c=63", "bfla_5d=64",
              "bfla_5e=65",      "bfla_6a=",   "bfla_7a=",   "bfla_6b=B1", "bfla_7b=B1",
              "bfla_6c=B2",      "bfla_7c=B2", "bfla_6d=B3", "bfla_7d=B3", "bfla_6e=INC",
              "bfla_7e=INC"});
    EXPECT_EQ(Bfla(5), forms5and6);
    EXPECT_EQ(Bfla(6), forms5and6);
    // Form 1 has no BFLA layout, so nothing is written.
    EXPECT_EQ(Bfla(1), "");
}

// The salary row carries the salary that remains after the current year's
// set-off (column e of ITR-4's Schedule CYLA, d of ITR-2's) in its first and
// last columns; a firm's or a company's form has no salary row.
TEST(FillScheduleBFLA, SalaryRowFromScheduleCyla) {
    // Runs BFLA with CYLA present as well and keeps only the header and the salary keys, which are
    // the text before row 2.
    const auto salary = [](int form_code) {
        const std::string written = WrittenFor(kCyla + kBfla, form_code, 2010, FillScheduleBFLA);
        return written.substr(0, written.find("bfla_2a"));
    };
    // Salary's after-set-off value in kCyla is 15 (head 1, column 5). It appears in the first
    // column and in the last column of the layout: c on forms 2 and 3, e on form 4.
    EXPECT_EQ(salary(2), CrLf({"[SCHEDULE-CYLA]", "bfla_1a=15", "bfla_1c=15"}));
    EXPECT_EQ(salary(3), CrLf({"[SCHEDULE-CYLA]", "bfla_1a=15", "bfla_1c=15"}));
    EXPECT_EQ(salary(4), CrLf({"[SCHEDULE-CYLA]", "bfla_1a=15", "bfla_1e=15"}));
    // Form 5 has no salary row, and row 1 there holds 2x values, so "=15" never appears.
    EXPECT_EQ(salary(5).find("=15"), std::string::npos);
}

TEST(LossSetOff, AnAbsentScheduleWritesNothing) {
    // Each of these forms has layouts for the schedules, yet an input holding only ScheduleOS
    // makes all three fillers write nothing.
    for (const int form : {2, 3, 4, 5, 6}) {
        const auto fill = [](TIniControl& ini, ReturnContext& context) {
            FillScheduleCYLA(ini, context);
            FillScheduleBFLA(ini, context);
            FillScheduleCFL(ini, context);
        };
        EXPECT_EQ(WrittenFor("<ITRForm:ScheduleOS/>", form, 2011, fill), "") << form;
    }
}

// The statement of losses carried forward: each loss in an element of its
// own, valued with the row number and the kind of loss.
std::string CarriedForwardRow(std::string_view row, std::string_view detail, int number) {
    // Each cell's value is the row number followed by the element name, for example "1HPLossCF",
    // so the key a value lands in shows its source.
    const std::string n = std::to_string(number);
    std::string cells;
    // Only the detail form of a row carries a filing date. The summary row has none, so no cfl_9a
    // is expected.
    if (detail == "CarryFwdLossDetail")
        cells += "<ITRForm:DateOfFiling>2003-10-31</ITRForm:DateOfFiling>";
    // All seven loss kinds go into every row, so the expected keys show which kinds each layout
    // drops, skips or prints as "Nil".
    for (const char* kind :
         {"HPLossCF", "BusLossOthThanSpecLossCF", "LossFrmSpecBusCF", "STCGLossCF", "LTCGLossCF",
          "OthSrcLossRaceHorseCF", "LossFrmSpecifiedBusCF"}) {
        cells += "<ITRForm:" + std::string(kind) + ">" + n + kind + "</ITRForm:" + kind + ">";
    }
    return "<ITRForm:" + std::string(row) + "><ITRForm:" + std::string(detail) + ">" + cells +
           "</ITRForm:" + std::string(detail) + "></ITRForm:" + std::string(row) + ">";
}

// Row 1 is the oldest year's detail. Row 9 is the total of the earlier years, whose row 10 is not
// in the XML.
const std::string kCfl = "<ITRForm:ScheduleCFL>" +
                         CarriedForwardRow("LossCFFromPrev8thYearFromAY", "CarryFwdLossDetail", 1) +
                         CarriedForwardRow("TotalOfBFLossesEarlierYrs", "LossSummaryDetail", 9) +
                         "</ITRForm:ScheduleCFL>";

// The columns of the statement differ by form, and for ITR-4 to ITR-6 by
// year: the loss from a specified business (section 35AD) has a column from
// 2010-11 on, none before; a column the form prints as not applicable is "Nil".
TEST(FillScheduleCFL, ColumnsOfEachLayout) {
    // row1 ends with the next key, cfl_2a, which is empty because there is no second row. Its
    // presence proves that row 1 stops there.
    struct Case {
        int form;
        int year;
        std::string row1;  // the cells of row 1 and the key after them
        std::string row9;
    };
    // Form 2 has five columns with no business kinds, and row 9 ends at "e". Form 3 prints column
    // f as "Nil". Form 4 in 2009 has no column g at all. Form 5 in 2011 and form 6 in 2010 put the
    // specified business in g and other sources in h. Form 6 in 2011 has those two swapped.
    const Case cases[] = {
        {2, 2010,
         CrLf({"cfl_1a=31-10-2003", "cfl_1b=1HPLossCF", "cfl_1c=1STCGLossCF", "cfl_1d=1LTCGLossCF",
               "cfl_1e=1OthSrcLossRaceHorseCF", "cfl_2a="}),
         CrLf({"cfl_9b=9HPLossCF", "cfl_9c=9STCGLossCF", "cfl_9d=9LTCGLossCF",
               "cfl_9e=9OthSrcLossRaceHorseCF", "cfl_10b=Nil"})},
        {3, 2010,
         CrLf({"cfl_1a=31-10-2003", "cfl_1b=1HPLossCF", "cfl_1c=1BusLossOthThanSpecLossCF",
               "cfl_1d=1STCGLossCF", "cfl_1e=1LTCGLossCF", "cfl_1f=Nil",
               "cfl_1g=1OthSrcLossRaceHorseCF", "cfl_2a="}),
         CrLf({"cfl_9b=9HPLossCF", "cfl_9c=9BusLossOthThanSpecLossCF", "cfl_9d=9STCGLossCF",
               "cfl_9e=9LTCGLossCF", "cfl_9f=Nil", "cfl_9g=9OthSrcLossRaceHorseCF",
               "cfl_10b=Nil"})},
        {4, 2009,
         CrLf({"cfl_1a=31-10-2003", "cfl_1b=1HPLossCF", "cfl_1c=1BusLossOthThanSpecLossCF",
               "cfl_1d=1LossFrmSpecBusCF", "cfl_1e=1STCGLossCF", "cfl_1f=1LTCGLossCF",
               "cfl_1h=1OthSrcLossRaceHorseCF", "cfl_2a="}),
         CrLf({"cfl_9b=9HPLossCF", "cfl_9c=9BusLossOthThanSpecLossCF", "cfl_9d=9LossFrmSpecBusCF",
               "cfl_9e=9STCGLossCF", "cfl_9f=9LTCGLossCF", "cfl_9h=9OthSrcLossRaceHorseCF",
               "cfl_10b=Nil"})},
        {5, 2011,
         CrLf({"cfl_1a=31-10-2003", "cfl_1b=1HPLossCF", "cfl_1c=1BusLossOthThanSpecLossCF",
               "cfl_1d=1LossFrmSpecBusCF", "cfl_1e=1STCGLossCF", "cfl_1f=1LTCGLossCF",
               "cfl_1g=1LossFrmSpecifiedBusCF", "cfl_1h=1OthSrcLossRaceHorseCF", "cfl_2a="}),
         CrLf({"cfl_9b=9HPLossCF", "cfl_9c=9BusLossOthThanSpecLossCF", "cfl_9d=9LossFrmSpecBusCF",
               "cfl_9e=9STCGLossCF", "cfl_9f=9LTCGLossCF", "cfl_9g=9LossFrmSpecifiedBusCF",
               "cfl_9h=9OthSrcLossRaceHorseCF", "cfl_10b=Nil"})},
        {6, 2010,
         CrLf({"cfl_1a=31-10-2003", "cfl_1b=1HPLossCF", "cfl_1c=1BusLossOthThanSpecLossCF",
               "cfl_1d=1LossFrmSpecBusCF", "cfl_1e=1STCGLossCF", "cfl_1f=1LTCGLossCF",
               "cfl_1g=1LossFrmSpecifiedBusCF", "cfl_1h=1OthSrcLossRaceHorseCF", "cfl_2a="}),
         CrLf({"cfl_9b=9HPLossCF", "cfl_9c=9BusLossOthThanSpecLossCF", "cfl_9d=9LossFrmSpecBusCF",
               "cfl_9e=9STCGLossCF", "cfl_9f=9LTCGLossCF", "cfl_9g=9LossFrmSpecifiedBusCF",
               "cfl_9h=9OthSrcLossRaceHorseCF", "cfl_10b=Nil"})},
        {6, 2011,
         CrLf({"cfl_1a=31-10-2003", "cfl_1b=1HPLossCF", "cfl_1c=1BusLossOthThanSpecLossCF",
               "cfl_1d=1LossFrmSpecBusCF", "cfl_1e=1STCGLossCF", "cfl_1f=1LTCGLossCF",
               "cfl_1g=1OthSrcLossRaceHorseCF", "cfl_1h=1LossFrmSpecifiedBusCF", "cfl_2a="}),
         CrLf({"cfl_9b=9HPLossCF", "cfl_9c=9BusLossOthThanSpecLossCF", "cfl_9d=9LossFrmSpecBusCF",
               "cfl_9e=9STCGLossCF", "cfl_9f=9LTCGLossCF", "cfl_9g=9OthSrcLossRaceHorseCF",
               "cfl_9h=9LossFrmSpecifiedBusCF", "cfl_10b=Nil"})},
    };
    for (const Case& c : cases) {
        const std::string written = WrittenFor(kCfl, c.form, c.year, FillScheduleCFL);
        // Each row is matched as a substring. On failure, the message gives the form, the year and
        // the full written text.
        EXPECT_NE(written.find(c.row1), std::string::npos) << c.form << " " << c.year << "\n"
                                                           << written;
        EXPECT_NE(written.find(c.row9), std::string::npos) << c.form << " " << c.year << "\n"
                                                           << written;
    }
}

// cfl_01 to cfl_08 name the eight assessment years before the return's, cfl_09
// its own; a form without a statement of its own gets the labels alone.
TEST(FillScheduleCFL, YearLabels) {
    // Form 8 has no statement of its own, so only the labels are written. For 2008, cfl_01 is
    // 2000-2001 (eight years back) and cfl_09 is 2008-2009.
    EXPECT_EQ(WrittenFor(kCfl, 8, 2008, FillScheduleCFL),
              CrLf({"[SCHEDULE-CYLA]", "cfl_01=2000-2001", "cfl_02=2001-2002", "cfl_03=2002-2003",
                    "cfl_04=2003-2004", "cfl_05=2004-2005", "cfl_06=2005-2006", "cfl_07=2006-2007",
                    "cfl_08=2007-2008", "cfl_09=2008-2009"}));
    // For 2011 the labels run from 2003-2004 to 2011-2012 and come before the first row's cells.
    const std::string written = WrittenFor(kCfl, 5, 2011, FillScheduleCFL);
    EXPECT_TRUE(written.starts_with(CrLf({"[SCHEDULE-CYLA]", "cfl_01=2003-2004"})));
    EXPECT_NE(written.find(CrLf({"cfl_08=2010-2011", "cfl_09=2011-2012", "cfl_1a=31-10-2003"})),
              std::string::npos);
}

}  // namespace
}  // namespace orvane
