/*
 * Tests the ITR-6 fillers for key persons, shareholders and subsidiaries by running each through
 * Fill on a body fragment and comparing the whole text written. Each list item becomes a numbered
 * section holding a serial number, a name, one joined address line and a PAN. An empty list still
 * prints one section whose serial number is a dot.
 */
#include <gtest/gtest.h>

#include "mapping/fill/CompanyParticulars.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::CrLf;
using test::Fill;

// pin defaults to empty so callers can test an address without a PIN code.
std::string KeyPerson(std::string_view name, std::string_view city, std::string_view pin = "") {
    return "<ITRForm:KeyPersons><ITRForm:PersonName>" + std::string(name) +
           "</ITRForm:PersonName><ITRForm:Designation>DIRECTOR</ITRForm:Designation>"
           "<ITRForm:AddressDetail><ITRForm:AddrDetail>7 HILL VIEW</ITRForm:AddrDetail>"
           "<ITRForm:CityOrTownOrDistrict>" +
           std::string(city) + "</ITRForm:CityOrTownOrDistrict><ITRForm:PinCode>" +
           std::string(pin) +
           "</ITRForm:PinCode></ITRForm:AddressDetail>"
           "<ITRForm:KeyPerPAN>ABCPD1234E</ITRForm:KeyPerPAN></ITRForm:KeyPersons>";
}

TEST(CompanyParticulars, KeyPersonsAreNumberedWithoutGaps) {
    // Unrelated elements between key persons do not break the numbering, so the third person gets
    // SrNo=3. The address parts are joined with single blanks. An empty city or PIN is dropped,
    // leaving no extra blank: "7 HILL VIEW".
    const auto filled = Fill(
        FillKeyPersons, 6, 2009,
        "<ITRForm:PartA_GEN2For6>" + KeyPerson("ANIL JOSHI", "MUMBAI") + "<ITRForm:AuditInfo/>" +
            KeyPerson("RITA JOSHI", "") + "<ITRForm:ShareHolderInfo/>" +
            KeyPerson("VIJAY NAIR", "THANE", "400601") + "</ITRForm:PartA_GEN2For6>");
    EXPECT_EQ(filled.text,
              CrLf({"[PART-A-KEYPERSON-1]", "SrNo=1", "Name=ANIL JOSHI", "Designation=DIRECTOR",
                    "Address=7 HILL VIEW MUMBAI", "PAN=ABCPD1234E", "[PART-A-KEYPERSON-2]",
                    "SrNo=2", "Name=RITA JOSHI", "Designation=DIRECTOR", "Address=7 HILL VIEW",
                    "PAN=ABCPD1234E", "[PART-A-KEYPERSON-3]", "SrNo=3", "Name=VIJAY NAIR",
                    "Designation=DIRECTOR", "Address=7 HILL VIEW THANE 400601", "PAN=ABCPD1234E"}));
}

TEST(CompanyParticulars, Shareholders) {
    const auto filled =
        Fill(FillShareholders, 6, 2010,
             "<ITRForm:PartA_GEN2For6><ITRForm:ShareHolderInfo>"
             "<ITRForm:ShareHolderInfoName>ANIL JOSHI</ITRForm:ShareHolderInfoName>"
             "<ITRForm:AddressDetail><ITRForm:AddrDetail>7 HILL VIEW</ITRForm:AddrDetail>"
             "<ITRForm:CityOrTownOrDistrict>MUMBAI</ITRForm:CityOrTownOrDistrict></"
             "ITRForm:AddressDetail>"
             "<ITRForm:PercentageOfShare>0</ITRForm:PercentageOfShare>"
             "<ITRForm:ShareHolderPAN>ABCPD1234E</ITRForm:ShareHolderPAN>"
             "</ITRForm:ShareHolderInfo></ITRForm:PartA_GEN2For6>");
    // A share of 0 is printed as "0", not as Nil.
    EXPECT_EQ(filled.text, CrLf({"[PART-A-SHAREHOLDER-1]", "SrNo=1", "Name=ANIL JOSHI",
                                 "Address=7 HILL VIEW MUMBAI", "Percentage=0", "PAN=ABCPD1234E"}));
}

// Every subsidiary of a holding company (nature "1" or "3") is a row with its
// whole address; another nature of company lists none.
TEST(CompanyParticulars, SubsidiariesOfAHoldingCompany) {
    // Builds a holding status of the given nature with two subsidiaries. Each subsidiary has a
    // name, a PAN and an address whose state code appears as a state name in the expected rows.
    const auto body = [](std::string_view nature) {
        std::string xml = "<ITRForm:PartA_GEN2For6><ITRForm:HoldingStatus><ITRForm:NatOfCompFlg>" +
                          std::string(nature) + "</ITRForm:NatOfCompFlg>";
        for (const char* name : {"SUB ONE", "SUB TWO"}) {
            xml += std::string(
                       "<ITRForm:SubsidiaryCompDetail><ITRForm:CompDetails><ITRForm:CompName>") +
                   name +
                   "</ITRForm:CompName><ITRForm:CompPAN>AAACS2222S</ITRForm:CompPAN>"
                   "<ITRForm:AddressDetail><ITRForm:AddrDetail>MIDC</ITRForm:AddrDetail>"
                   "<ITRForm:CityOrTownOrDistrict>PUNE</ITRForm:CityOrTownOrDistrict>"
                   "<ITRForm:StateCode>19</ITRForm:StateCode></ITRForm:AddressDetail>"
                   "</ITRForm:CompDetails></ITRForm:SubsidiaryCompDetail>";
        }
        return xml + "</ITRForm:HoldingStatus></ITRForm:PartA_GEN2For6>";
    };
    const std::string rows =
        CrLf({"[PART-A-SUBSIDIARY-1]", "SrNo=1", "Name=SUB ONE", "Address=MIDC PUNE MAHARASHTRA",
              "PAN=AAACS2222S", "[PART-A-SUBSIDIARY-2]", "SrNo=2", "Name=SUB TWO",
              "Address=MIDC PUNE MAHARASHTRA", "PAN=AAACS2222S"});
    // Another nature of company, or no holding status at all, prints the single row with a dot.
    const std::string none = CrLf({"[PART-A-SUBSIDIARY-1]", "SrNo=."});
    EXPECT_EQ(Fill(FillSubsidiaries, 6, 2011, body("1")).text, rows);
    EXPECT_EQ(Fill(FillSubsidiaries, 6, 2011, body("3")).text, rows);
    EXPECT_EQ(Fill(FillSubsidiaries, 6, 2011, body("2")).text, none);
    EXPECT_EQ(Fill(FillSubsidiaries, 6, 2011, "").text, none);
}

TEST(CompanyParticulars, EmptyListsPrintOneRowHoldingADot) {
    // The three bodies are: no company element; a company element with no key persons or
    // shareholders; and a PartA_GEN2 element holding an empty KeyPersons. Each gives the dot row
    // for both lists.
    for (const char* body :
         {"", "<ITRForm:PartA_GEN2For6><ITRForm:AuditInfo/></ITRForm:PartA_GEN2For6>",
          "<ITRForm:PartA_GEN2><ITRForm:KeyPersons/></ITRForm:PartA_GEN2>"}) {
        EXPECT_EQ(Fill(FillKeyPersons, 6, 2009, body).text,
                  CrLf({"[PART-A-KEYPERSON-1]", "SrNo=."}))
            << body;
        EXPECT_EQ(Fill(FillShareholders, 6, 2009, body).text,
                  CrLf({"[PART-A-SHAREHOLDER-1]", "SrNo=."}))
            << body;
    }
}

}  // namespace
}  // namespace orvane
