/*
 * Tests FillPartAQD, which turns the items of PARTA_QD into numbered sections in three tables:
 * PART-A-QD-TRADING-n, PART-A-QD-RAW-n and PART-A-QD-FINISHED-n, each with its own columns. Every
 * item gets its own section, and nothing is written to a plain PART-A-QD section.
 */
#include <gtest/gtest.h>

#include "mapping/fill/QuantitativeDetails.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::Fill;

// Every item is a row of its own with its name and unit; items of different
// kinds are never added up, and each table keeps the columns of its kind.
TEST(QuantitativeDetails, OneRowPerItemWithItsNameAndUnit) {
    // The Other element among the trading items is skipped, and the items are numbered 1 and 2.
    // Decimal and negative quantities such as 250.5 and -5 print as filed, and the unit prints as
    // the filed code. A missing quantity prints Nil, while a missing name or unit prints blank.
    // The 9000 under Other never reaches a row.
    const auto filled = Fill(
        FillPartAQD, 4, 2009,
        "<ITRForm:PARTA_QD><ITRForm:TradingConcern>"
        "<ITRForm:QuantitDet><ITRForm:ItemName>RICE</ITRForm:ItemName>"
        "<ITRForm:UnitOfMeasure>111</ITRForm:UnitOfMeasure>"
        "<ITRForm:OpeningStock>100</ITRForm:OpeningStock><ITRForm:SaleQty>40</ITRForm:SaleQty>"
        "</ITRForm:QuantitDet>"
        "<ITRForm:Other><ITRForm:OpeningStock>9000</ITRForm:OpeningStock></ITRForm:Other>"
        "<ITRForm:QuantitDet><ITRForm:ItemName>CLOTH</ITRForm:ItemName>"
        "<ITRForm:UnitOfMeasure>113</ITRForm:UnitOfMeasure>"
        "<ITRForm:OpeningStock>250.5</ITRForm:OpeningStock><ITRForm:SaleQty>-5</ITRForm:SaleQty>"
        "</ITRForm:QuantitDet></ITRForm:TradingConcern>"
        "<ITRForm:ManfactrConcern><ITRForm:RawMaterial>"
        "<ITRForm:QuantitDet><ITRForm:ItemName>COTTON</ITRForm:ItemName>"
        "<ITRForm:PercentYld>80</ITRForm:PercentYld></ITRForm:QuantitDet>"
        "</ITRForm:RawMaterial><ITRForm:FinishrByProd>"
        "<ITRForm:QuantitDet><ITRForm:PrevyrManfact>12</ITRForm:PrevyrManfact></ITRForm:QuantitDet>"
        "</ITRForm:FinishrByProd></ITRForm:ManfactrConcern></ITRForm:PARTA_QD>");
    EXPECT_EQ(
        filled.Section("PART-A-QD-TRADING-1"),
        (std::vector<std::string>{"SrNo=1", "Item=RICE", "Unit=111", "Opening=100", "Purchase=Nil",
                                  "Sales=40", "Closing=Nil", "Shortage=Nil"}));
    EXPECT_EQ(
        filled.Section("PART-A-QD-TRADING-2"),
        (std::vector<std::string>{"SrNo=2", "Item=CLOTH", "Unit=113", "Opening=250.5",
                                  "Purchase=Nil", "Sales=-5", "Closing=Nil", "Shortage=Nil"}));
    EXPECT_TRUE(filled.Section("PART-A-QD-TRADING-3").empty());
    EXPECT_EQ(
        filled.Section("PART-A-QD-RAW-1"),
        (std::vector<std::string>{"SrNo=1", "Item=COTTON", "Unit=", "Opening=Nil", "Purchase=Nil",
                                  "Consumption=Nil", "Sales=Nil", "Closing=Nil", "Yield=Nil",
                                  "YieldPercent=80", "Shortage=Nil"}));
    EXPECT_EQ(
        filled.Section("PART-A-QD-FINISHED-1"),
        (std::vector<std::string>{"SrNo=1", "Item=", "Unit=", "Opening=Nil", "Purchase=Nil",
                                  "Manufactured=12", "Sales=Nil", "Closing=Nil", "Shortage=Nil"}));
    EXPECT_TRUE(filled.Section("PART-A-QD").empty());
}

// A table without items prints one blank row.
TEST(QuantitativeDetails, WithoutItemsEachTableGetsOneEmptyRow) {
    // The three bodies are no PARTA_QD at all, an empty PARTA_QD, and an empty TradingConcern. In
    // each, all three tables still get one row holding only SrNo=".".
    for (const char* body : {"", "<ITRForm:PARTA_QD/>",
                             "<ITRForm:PARTA_QD><ITRForm:TradingConcern/></ITRForm:PARTA_QD>"}) {
        const auto filled = Fill(FillPartAQD, 6, 2011, body);
        for (const char* section :
             {"PART-A-QD-TRADING-1", "PART-A-QD-RAW-1", "PART-A-QD-FINISHED-1"})
            EXPECT_EQ(filled.Section(section), std::vector<std::string>{"SrNo=."}) << body;
    }
}

}  // namespace
}  // namespace orvane
