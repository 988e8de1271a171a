/*
 * Tests the tax-payment fillers for TCS, TDS1, TDS2 and the advance/self-assessment payments. Each
 * filler reads rows from an inline return, writes numbered staging sections and adds amounts into
 * ReturnContext::ScheduleTotals. The checks cover which element each form reads, which rows a form
 * writes and where a deductor's or collector's address goes. They also cover the placeholder rows
 * before 2011 and the "SrNo=." continuation sections that carry text too long for a row.
 */
#include <gtest/gtest.h>

#include "mapping/fill/TaxPaymentSchedules.h"
#include "support/FillerRun.h"

namespace orvane {
namespace {

using test::CrLf;
using test::InlineReturn;
using test::Written;

// Builds one collection row whose AmtDebited and TotalTCS both hold the given amount, so Received
// and TaxDeposited print the same value.
std::string Collection(std::string_view element, std::string_view tan, std::string_view amount) {
    return "<ITRForm:" + std::string(element) +
           "><ITRForm:EmployerOrDeductorOrCollectDetl><ITRForm:TAN>" + std::string(tan) +
           "</ITRForm:TAN></ITRForm:EmployerOrDeductorOrCollectDetl><ITRForm:AmtDebited>" +
           std::string(amount) + "</ITRForm:AmtDebited><ITRForm:TotalTCS>" + std::string(amount) +
           "</ITRForm:TotalTCS></ITRForm:" + std::string(element) + ">";
}

// Wraps the rows in ScheduleTCS under two outer elements and runs FillScheduleTCS. It then appends
// the total left in ScheduleTotals slot 18, so one string comparison checks both the staging text
// and the running total.
std::string Tcs(int form_code, int year, const std::string& rows) {
    InlineReturn r("<R><F><ITRForm:ScheduleTCS>" + rows + "</ITRForm:ScheduleTCS></F></R>",
                   form_code, year);
    std::string written =
        Written(r.context, [](TIniControl& ini, ReturnContext& c) { FillScheduleTCS(ini, c); });
    return written + "slot18=" + std::to_string(r.context.ScheduleTotals[18]);
}

// Form 5 lists only TCSDetails rows and form 4 lists only TCS rows. The total in slot 18 counts
// only the row that was written: 100 for form 5 and 50 for form 4. A row with no date prints
// Date=--.
TEST(TaxPaymentSchedules, FirmsListCollectionsAsTcsDetails) {
    const std::string rows =
        Collection("TCSDetails", "AAAA11111A", "100") + Collection("TCS", "BBBB22222B", "50");
    EXPECT_EQ(Tcs(5, 2009, rows),
              CrLf({"[SCHEDULE-TCS-1]", "SrNo=1", "TDS=AAAA11111A", "UTN=", "Name=", "Received=100",
                    "Date=--", "TaxDeposited=100", "Balance=Nil"}) +
                  "slot18=100");
    EXPECT_EQ(Tcs(4, 2009, rows),
              CrLf({"[SCHEDULE-TCS-1]", "SrNo=1", "TDS=BBBB22222B", "UTN=", "Name=", "Received=50",
                    "Date=--", "TaxDeposited=50", "Balance=Nil"}) +
                  "slot18=50");
}

TEST(TaxPaymentSchedules, Itr4sOf2011WritesOnlyTheRowsBeyondItsBoxes) {
    std::string rows;
    for (const char* tan : {"T1", "T2", "T3", "T4"}) rows += Collection("TCS", tan, "10");
    // With four rows, only the fourth is written, as line U4. Each character of a column value is
    // followed by a space, so "10" prints "1 0 ". Slot 18 stays 0 for this form even when a row is
    // written.
    EXPECT_EQ(Tcs(45, 2011, rows), CrLf({"[SCHEDULE-TCS-1]", "SrNo=1", "LineNo=U4", "Col1=T 4 ",
                                         "Col2=", "Col3=1 0 ", "Col4="}) +
                                       "slot18=0");
    // A single row is not written at all under form code 45 in 2011, so only the total, still 0,
    // remains.
    EXPECT_EQ(Tcs(45, 2011, Collection("TCS", "T1", "10")), "slot18=0");
}

TEST(TaxPaymentSchedules, DeductorAddressBelowTheRowOrBelowTheDeductor) {
    const std::string in_row =
        "<ITRForm:AddressDetail><ITRForm:AddrDetail>ROW ROAD</ITRForm:AddrDetail>"
        "<ITRForm:CityOrTownOrDistrict>PUNE</ITRForm:CityOrTownOrDistrict></ITRForm:AddressDetail>";
    const std::string in_deductor =
        "<ITRForm:AddressDetail><ITRForm:AddrDetail>MG ROAD</ITRForm:AddrDetail>"
        "<ITRForm:CityOrTownOrDistrict>NASIK</ITRForm:CityOrTownOrDistrict>"
        "<ITRForm:StateCode>19</ITRForm:StateCode><ITRForm:PinCode>422001</ITRForm:PinCode>"
        "</ITRForm:AddressDetail>";
    struct Case {
        const char* name;
        std::string row_address;
        std::string deductor_address;
        std::string continuation;  // the staging text of the second section
    };
    // The deductor's address includes the state, printed by name, and the pin code. The row's own
    // address gives only street and city. When both exist, the row's address wins. An empty
    // AddressDetail under the row suppresses the continuation even though the deductor has an
    // address.
    const Case cases[] = {
        {"below the deductor, as the schema has it, with its state and pin code", "", in_deductor,
         CrLf({"[SCHEDULE-TDS2-2]", "SrNo=.", "Name=MG ROAD NASIK MAHARASHTRA 422001"})},
        {"below the row", in_row, "", CrLf({"[SCHEDULE-TDS2-2]", "SrNo=.", "Name=ROW ROAD PUNE"})},
        {"below both: the row's", in_row, in_deductor,
         CrLf({"[SCHEDULE-TDS2-2]", "SrNo=.", "Name=ROW ROAD PUNE"})},
        {"an empty one below the row", "<ITRForm:AddressDetail/>", in_deductor, ""},
        {"none", "", "", ""},
    };
    for (const Case& c : cases) {
        const std::string rows =
            "<ITRForm:ScheduleTDS2><ITRForm:TDSonOthThanSal><ITRForm:"
            "EmployerOrDeductorOrCollectDetl>"
            "<ITRForm:TAN>AAAA11111A</ITRForm:TAN>" +
            c.deductor_address + "</ITRForm:EmployerOrDeductorOrCollectDetl>" + c.row_address +
            "</ITRForm:TDSonOthThanSal></ITRForm:ScheduleTDS2>";
        const std::string written = test::WrittenFor(
            rows, 2, 2009, [](TIniControl& ini, ReturnContext& r) { FillScheduleTDS2(ini, r); });
        // The deductor row is the same in every case. Amounts that are not filed print Nil, and
        // the missing date prints "--". Only the continuation section differs.
        const std::string first_row =
            CrLf({"[SCHEDULE-TDS2-1]", "SrNo=1", "TAN=AAAA11111A",
                  "UTN=", "Name=", "AmountPaid=Nil", "Date=--", "TaxDeposited=Nil", "Balance=Nil"});
        EXPECT_EQ(written, first_row + c.continuation) << c.name;
    }
    // A collector's address, read the same way.
    const std::string collection = "<ITRForm:TCS><ITRForm:EmployerOrDeductorOrCollectDetl>" +
                                   in_deductor +
                                   "</ITRForm:EmployerOrDeductorOrCollectDetl></ITRForm:TCS>";
    // A collector's address under a TCS row gets the same treatment, in section SCHEDULE-TCS-2.
    EXPECT_NE(
        Tcs(4, 2009, collection)
            .find(CrLf({"[SCHEDULE-TCS-2]", "SrNo=.", "Name=MG ROAD NASIK MAHARASHTRA 422001"})),
        std::string::npos);
}

TEST(TaxPaymentSchedules, EmptyTablesGetAPlaceholderRowBefore2011Only) {
    for (const int year : {2008, 2009, 2010, 2011}) {
        // The return has no schedules at all. Before 2011, each of the three fillers still writes
        // one section holding only SrNo=., while from 2011 they write nothing.
        InlineReturn r("<R><ITR2FORM:ITR2/></R>", 2, year);
        const std::string written = Written(r.context, [](TIniControl& ini, ReturnContext& c) {
            FillScheduleTDS1(ini, c);
            FillScheduleTDS2(ini, c);
            FillScheduleIT(ini, c);
        });
        const std::string expected = year < 2011
                                         ? CrLf({"[SCHEDULE-TDS1-1]", "SrNo=.", "[SCHEDULE-TDS2-1]",
                                                 "SrNo=.", "[SCHEDULE-IT-1]", "SrNo=."})
                                         : "";
        EXPECT_EQ(written, expected) << year;
    }
}

// The first payment's branch is blank spaces, so it adds no continuation. The Other element is
// skipped and does not take a serial number. The second payment has only a branch, so its Bank is
// empty and "FORT" goes to an SrNo=. continuation section. The TDS2 row's date 2009-01-31 prints
// as 31-01-2009, and its address city goes to its own continuation.
TEST(TaxPaymentSchedules, ContinuationRowsOfTheLongerForms) {
    InlineReturn r(R"(<R><ITR2FORM:ITR2><ITRForm:ScheduleIT>
        <ITRForm:TaxPayment><ITRForm:NameOfBankAndBranch><ITRForm:NameOfBank>SBI</ITRForm:NameOfBank>
          <ITRForm:NameOfBranch>   </ITRForm:NameOfBranch></ITRForm:NameOfBankAndBranch>
          <ITRForm:Amt>700</ITRForm:Amt></ITRForm:TaxPayment>
        <ITRForm:Other/>
        <ITRForm:TaxPayment><ITRForm:NameOfBankAndBranch><ITRForm:NameOfBranch>FORT</ITRForm:NameOfBranch>
          </ITRForm:NameOfBankAndBranch><ITRForm:Amt>-200</ITRForm:Amt></ITRForm:TaxPayment>
      </ITRForm:ScheduleIT>
      <ITRForm:ScheduleTDS2><ITRForm:TDSonOthThanSal>
        <ITRForm:AddressDetail><ITRForm:CityOrTownOrDistrict>NASIK</ITRForm:CityOrTownOrDistrict></ITRForm:AddressDetail>
        <ITRForm:AmtPaid>5000</ITRForm:AmtPaid><ITRForm:DatePayCred>2009-01-31</ITRForm:DatePayCred>
      </ITRForm:TDSonOthThanSal></ITRForm:ScheduleTDS2></ITR2FORM:ITR2></R>)",
                   2, 2009);
    EXPECT_EQ(Written(r.context,
                      [](TIniControl& ini, ReturnContext& c) {
                          FillScheduleIT(ini, c);
                          FillScheduleTDS2(ini, c);
                      }),
              CrLf({"[SCHEDULE-IT-1]",
                    "SrNo=1",
                    "Bank=SBI",
                    "BsrCode=",
                    "Date=--",
                    "ChallanNo=",
                    "Amount=700",
                    "[SCHEDULE-IT-2]",
                    "SrNo=2",
                    "Bank=",
                    "BsrCode=",
                    "Date=--",
                    "ChallanNo=",
                    "Amount=-200",
                    "[SCHEDULE-IT-3]",
                    "SrNo=.",
                    "Bank=FORT",
                    "[SCHEDULE-TDS2-1]",
                    "SrNo=1",
                    "TAN=",
                    "UTN=",
                    "Name=",
                    "AmountPaid=5000",
                    "Date=31-01-2009",
                    "TaxDeposited=Nil",
                    "Balance=Nil",
                    "[SCHEDULE-TDS2-2]",
                    "SrNo=.",
                    "Name=NASIK"}));
    // Slot 9 sums the payment amounts, negative ones included: 700 + (-200) = 500. Slot 6 takes
    // the TDS2 amount paid, 5000.
    EXPECT_EQ(r.context.ScheduleTotals[9], 500);
    EXPECT_EQ(r.context.ScheduleTotals[6], 5000);
}

}  // namespace
}  // namespace orvane
