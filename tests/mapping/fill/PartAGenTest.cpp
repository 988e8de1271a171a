/*
 * Tests FillPartAGen, which writes the [PART-A-GEN] INI section from a return's XML and from the
 * schedule totals held in ReturnContext. Each test builds an InlineReturn from an XML snippet, a
 * form code and a year, and can seed ScheduleTotals first. It then runs the filler through Written
 * and either compares the whole CRLF text or looks for single whole lines in it. The expected
 * lines fix the key order and show which blocks and totals each form code prints.
 */
#include <gtest/gtest.h>

#include "mapping/fill/PartAGen.h"
#include "support/FillerRun.h"

namespace orvane {
namespace {

using test::CrLf;
using test::InlineReturn;
using test::Written;

// Runs FillPartAGen on one return and returns the text it wrote. The optional totals callback
// edits the context after the XML is loaded and before the filler runs, so a test can seed the
// ScheduleTotals the filler reads.
std::string PartAGen(std::string_view xml, int form_code, int year,
                     const std::function<void(ReturnContext&)>& totals = {}) {
    InlineReturn inline_return(xml, form_code, year);
    // An empty std::function converts to false, so tests that pass no totals skip the call;
    // calling an empty std::function would throw std::bad_function_call.
    if (totals) totals(inline_return.context);
    return Written(inline_return.context,
                   [](TIniControl& ini, ReturnContext& context) { FillPartAGen(ini, context); });
}

// These lines close the expected text in the whole-text comparisons, after the section's own keys.
constexpr std::string_view kCourtesy =
    "User=Printed with Orvane Printing Release v.3.0\r\n"
    "SoftwareBy=Printed with Orvane Printing Release v.3.0\r\nIsVerification=0\r\n";

// With no PartA_GEN blocks, form code 4 prints only the two years and its tds1, tds2, it, si, if
// and tcs totals. Index 18 of ScheduleTotals is seeded with -25 and comes out as tcs_Tot_1=-25, so
// a negative total keeps its sign.
TEST(FillPartAGen, WithoutGeneralBlocksOnlyYearsTotalsAndCourtesyAreWritten) {
    const std::string written = PartAGen("<R><ITR4FORM:ITR4/></R>", 4, 2009,
                                         [](ReturnContext& c) { c.ScheduleTotals[18] = -25; });
    // The year argument is the first year of AssessmentYear, and FinancialYear runs one year
    // earlier. Totals that nothing set print 0, not Nil or blank.
    EXPECT_EQ(written,
              CrLf({"[PART-A-GEN]", "AssessmentYear=2009-2010", "FinancialYear=2008-2009",
                    "tds1_Tot_1=0", "tds1_Tot_2=0", "tds1_Tot_3=0", "tds1_Tot_4=0", "tds1_Tot_5=0",
                    "tds2_Tot_1=0", "tds2_Tot_2=0", "tds2_Tot_3=0", "it_Tot_1=0", "si_Tot_1=0",
                    "if_Tot_1=0", "if_Tot_2=0", "tcs_Tot_1=-25", "tcs_Tot_2=0", "tcs_Tot_3=0"}) +
                  std::string(kCourtesy));
}

// A total that the return files itself prints as filed; the others are the
// sums of the rows written.
TEST(FillPartAGen, TotalsFiledByTheReturnPrintAsFiled) {
    // if_Tot_1 prints the filed 0 even though nonzero totals are seeded. if_Tot_2, which the
    // return does not file, takes the 7 seeded at index 12. bp_Tot_5 takes the filed
    // AggreNetIncome, and bp_Tot_4 prints 0.
    const std::string written = PartAGen(
        R"(<R><ITR3FORM:ITR3>
          <ITRForm:ScheduleIF><ITRForm:TotalProfitShareAmt>0</ITRForm:TotalProfitShareAmt></ITRForm:ScheduleIF>
          <ITRForm:ScheduleBPA><ITRForm:Total><ITRForm:AggreNetIncome>726000</ITRForm:AggreNetIncome></ITRForm:Total></ITRForm:ScheduleBPA>
          <ITRForm:ScheduleSI><ITRForm:TotSplRateIncTax>136200</ITRForm:TotSplRateIncTax></ITRForm:ScheduleSI>
        </ITR3FORM:ITR3></R>)",
        3, 2011, [](ReturnContext& c) {
            c.ScheduleTotals[10] = 99;
            c.ScheduleTotals[11] = 5;
            c.ScheduleTotals[12] = 7;
            c.ScheduleTotals[17] = 11;
        });
    // Each key is wrapped in "\n" and "\r" so it can match only a whole line; a bare "if_Tot_1=0"
    // would also match inside a longer value such as "if_Tot_1=07".
    for (const char* key : {"\nsi_Tot_1=136200\r", "\nif_Tot_1=0\r", "\nif_Tot_2=7\r",
                            "\nbp_Tot_5=726000\r", "\nbp_Tot_4=0\r"})
        EXPECT_NE(written.find(key), std::string::npos) << key << "\n" << written;
}

// A firm on form code 5. The state code prints as a state name, and ISO dates print
// day-month-year. Each Y/N flag and each coded choice becomes a row of 1/0 boxes. The Other
// element between the two Business entries is skipped, and the entries are numbered 1 and 2.
TEST(FillPartAGen, FirmOfAssessmentYear2011WithAuditAndNatureOfBusiness) {
    const std::string written = PartAGen(R"(<R><ITR5FORM:ITR5>
      <ITRForm:PartA_GEN1>
        <ITRForm:OrgFirmInfo>
          <ITRForm:AssesseeName><ITRForm:SurNameOrOrgName>SHAH AND SONS</ITRForm:SurNameOrOrgName></ITRForm:AssesseeName>
          <ITRForm:PAN>AAAFS1234A</ITRForm:PAN>
          <ITRForm:Address><ITRForm:CityOrTownOrDistrict>SURAT</ITRForm:CityOrTownOrDistrict>
            <ITRForm:StateCode>11</ITRForm:StateCode><ITRForm:MobileNo>9898098980</ITRForm:MobileNo></ITRForm:Address>
          <ITRForm:DateOFFormOrIncorp>1998-04-01</ITRForm:DateOFFormOrIncorp>
          <ITRForm:StatusOrCompanyType>FIRM</ITRForm:StatusOrCompanyType>
        </ITRForm:OrgFirmInfo>
        <ITRForm:FilingStatus>
          <ITRForm:DesigTaxOfficeInfo><ITRForm:DesigOfficerWardorCircle>WARD 3(1)</ITRForm:DesigOfficerWardorCircle>
            <ITRForm:AreaCode>SRT</ITRForm:AreaCode></ITRForm:DesigTaxOfficeInfo>
          <ITRForm:ReturnFileSec><ITRForm:IncomeTaxSec>12</ITRForm:IncomeTaxSec><ITRForm:FBTSec>NA</ITRForm:FBTSec></ITRForm:ReturnFileSec>
          <ITRForm:ReturnType>O</ITRForm:ReturnType>
          <ITRForm:ResidentialStatus>RES</ITRForm:ResidentialStatus>
          <ITRForm:AsseseeRepFlg>N</ITRForm:AsseseeRepFlg>
        </ITRForm:FilingStatus>
      </ITRForm:PartA_GEN1>
      <ITRForm:PartA_GEN2>
        <ITRForm:LiableSec44AAflg>Y</ITRForm:LiableSec44AAflg>
        <ITRForm:LiableSec44ABflg>Y</ITRForm:LiableSec44ABflg>
        <ITRForm:AuditInfo>
          <ITRForm:AuditorName>K MEHTA</ITRForm:AuditorName>
          <ITRForm:AuditDate>2011-09-20</ITRForm:AuditDate>
          <ITRForm:PrevYrMemPartChange>Y</ITRForm:PrevYrMemPartChange>
        </ITRForm:AuditInfo>
        <ITRForm:PrevYrMemPartChange>N</ITRForm:PrevYrMemPartChange>
        <ITRForm:NatOfBus>
          <ITRForm:Business><ITRForm:Code>0101</ITRForm:Code><ITRForm:Trade><ITRForm:TradeNameOrDescription>TEXTILES</ITRForm:TradeNameOrDescription><ITRForm:TradeNameOrDescription>YARN</ITRForm:TradeNameOrDescription></ITRForm:Trade></ITRForm:Business>
          <ITRForm:Other/>
          <ITRForm:Business><ITRForm:Code>0202</ITRForm:Code></ITRForm:Business>
        </ITRForm:NatOfBus>
      </ITRForm:PartA_GEN2>
    </ITR5FORM:ITR5></R>)",
                                         5, 2011);
    // Every key of the personal, filing-status and audit blocks is written even when the return
    // leaves it out, as blank text or 0. Form code 5 ends with tds2, it, si, tcs and fbt totals
    // and prints no tds1 or if totals.
    EXPECT_EQ(
        written,
        CrLf({"[PART-A-GEN]", "AssessmentYear=2011-2012", "FinancialYear=2010-2011",
              "pi_Name=SHAH AND SONS", "pi_oName=", "pi_PAN=AAAFS1234A", "pi_Address1=",
              "pi_Address2=", "pi_Address3=", "pi_Address4=", "pi_City=SURAT", "pi_State=GUJARAT",
              "pi_Pin=", "pi_Email=", "pi_Phone=", "pi_Mobile=9898098980", "pi_DOB=01-04-1998",
              "pi_Status=FIRM", "pi_Section1=12", "pi_Section2=NA", "fs_Ward=WARD 3(1)",
              "fs_AreaCode=SRT", "fs_AOType=", "fs_RangeCode=", "fs_AONo=", "fs_PE1=0", "fs_PE2=0",
              "fs_Section1=0", "fs_Section2=1", "fs_Section3=0", "fs_Notice1=0", "fs_Notice2=0",
              "fs_Notice3=0", "fs_Original=1", "fs_Revised=0", "fs_RStatus1=1", "fs_RStatus2=0",
              "fs_RStatus3=0", "fs_RepAssessee1=0", "fs_RepAssessee2=1",
              "fs_RepName=", "fs_RepAddress=", "fs_RepPAN=", "ai_44AA1=1", "ai_44AA2=0",
              "ai_44AB1=1", "ai_44AB2=0",
              // the auditor and the partner change are read below ITRForm:AuditInfo now
              "ai_AuditorName=K MEHTA", "ai_MembershipNo=", "ai_AuditorFirmName=", "ai_AuditorPAN=",
              "ai_AuditDate=20-09-2011", "ai_PartnerChange1=1", "ai_PartnerChange2=0",
              // every trade name filed under a code
              "nob_TradeCode1=0101", "nob_TradeName1=TEXTILES, YARN",
              "nob_Description1=TEXTILES, YARN", "nob_TradeCode2=0202", "nob_TradeName2=",
              "nob_Description2=", "tds2_Tot_1=0", "tds2_Tot_2=0", "tds2_Tot_3=0", "it_Tot_1=0",
              "si_Tot_1=0", "tcs_Tot_1=0", "tcs_Tot_2=0", "tcs_Tot_3=0", "fbt_Tot_1=0"}) +
            std::string(kCourtesy));
}

// The telephone number prints with its STD code; a gender in lower case ticks
// its box; a revised return of 2011-12 filed under section code 17 ticks
// "Revised Return - 139(5)" as one under 16 does.
TEST(FillPartAGen, PhoneGenderAndRevisedReturnOfIndividuals) {
    // One individual on form code 2. Only PersonalInfo and ReturnFileSec change from case to case,
    // and expected lists just the lines that case must contain, not the whole section.
    struct Case {
        const char* name;
        const char* personal;  // inside ITRForm:PersonalInfo
        const char* section;   // ITRForm:ReturnFileSec
        int year;
        std::vector<std::string> expected;
    };
    // An STD code and a number are joined with a hyphen, and either one alone prints without it.
    // The gender is trimmed and matched in any case, and text other than M or F ticks neither box.
    // For the year 2011, codes 16 and 17 both tick fs_Section3 and leave fs_Notice1 at 0, while 11
    // ticks fs_Section1.
    const Case cases[] = {
        {"STD code and number",
         "<ITRForm:Address><ITRForm:Phone><ITRForm:STDcode>080</ITRForm:STDcode>"
         "<ITRForm:PhoneNo>23445570</ITRForm:PhoneNo></ITRForm:Phone></ITRForm:Address>",
         "11",
         2009,
         {"pi_Phone=080-23445570"}},
        {"number alone",
         "<ITRForm:Address><ITRForm:Phone><ITRForm:PhoneNo>23445570</ITRForm:PhoneNo>"
         "</ITRForm:Phone></ITRForm:Address>",
         "11",
         2009,
         {"pi_Phone=23445570"}},
        {"STD code alone",
         "<ITRForm:Address><ITRForm:Phone><ITRForm:STDcode>080</ITRForm:STDcode>"
         "</ITRForm:Phone></ITRForm:Address>",
         "11",
         2009,
         {"pi_Phone=080"}},
        {"lower-case male",
         "<ITRForm:Gender>m</ITRForm:Gender>",
         "11",
         2010,
         {"pi_Sex1=1", "pi_Sex2=0"}},
        {"female with blanks",
         "<ITRForm:Gender> F </ITRForm:Gender>",
         "11",
         2010,
         {"pi_Sex1=0", "pi_Sex2=1"}},
        {"other gender text",
         "<ITRForm:Gender>X</ITRForm:Gender>",
         "11",
         2010,
         {"pi_Sex1=0", "pi_Sex2=0"}},
        {"revised under 16", "", "16", 2011, {"fs_Section1=0", "fs_Section3=1", "fs_Notice1=0"}},
        {"revised under 17", "", "17", 2011, {"fs_Section3=1", "fs_Notice1=0"}},
        {"before the due date", "", "11", 2011, {"fs_Section1=1", "fs_Section3=0"}},
    };
    for (const Case& c : cases) {
        const std::string written = PartAGen(
            std::string("<R><ITR2FORM:ITR2><ITRForm:PartA_GEN1><ITRForm:PersonalInfo>") +
                c.personal +
                "</ITRForm:PersonalInfo><ITRForm:FilingStatus><ITRForm:ReturnFileSec>" + c.section +
                "</ITRForm:ReturnFileSec></ITRForm:FilingStatus>"
                "</ITRForm:PartA_GEN1></ITR2FORM:ITR2></R>",
            2, c.year);
        // Each key is matched as a whole line, and the case name in the failure message shows
        // which case failed.
        for (const std::string& key : c.expected)
            EXPECT_NE(written.find("\n" + key + "\r"), std::string::npos) << c.name << ": " << key;
    }
}

// Form code 6. NatOfCompFlg 3 and 2 print the holding company's name, its address joined by
// spaces, and its PAN; 1 and 4 print none of these. The subsidiary company never appears in this
// run of keys.
TEST(FillPartAGen, CompanyParticularsOfItr6) {
    struct Case {
        const char* holding;
        std::vector<std::string> company_keys;
    };
    const Case cases[] = {
        // the holding company with its whole address; the subsidiaries are rows
        // of their own (FillSubsidiaries)
        {"3", {"hs_scom1=HOLD CO", "hs_scom2=NARIMAN POINT MUMBAI 400021", "hs_scom3=AAACH1111H"}},
        {"2", {"hs_scom1=HOLD CO", "hs_scom2=NARIMAN POINT MUMBAI 400021", "hs_scom3=AAACH1111H"}},
        {"1", {}},
        {"4", {}},
    };
    for (const Case& c : cases) {
        const std::string xml = std::string(R"(<R><ITR6FORM:ITR6><ITRForm:PartA_GEN2For6>
          <ITRForm:HoldingStatus><ITRForm:NatOfCompFlg>)") +
                                c.holding + R"(</ITRForm:NatOfCompFlg>
            <ITRForm:HoldingCompDetail><ITRForm:CompDetails><ITRForm:CompName>HOLD CO</ITRForm:CompName>
              <ITRForm:AddressDetail><ITRForm:AddrDetail>NARIMAN POINT</ITRForm:AddrDetail>
                <ITRForm:CityOrTownOrDistrict>MUMBAI</ITRForm:CityOrTownOrDistrict>
                <ITRForm:PinCode>400021</ITRForm:PinCode></ITRForm:AddressDetail>
              <ITRForm:CompPAN>AAACH1111H</ITRForm:CompPAN></ITRForm:CompDetails></ITRForm:HoldingCompDetail>
            <ITRForm:SubsidiaryCompDetail><ITRForm:CompDetails><ITRForm:CompName>SUB CO</ITRForm:CompName>
              <ITRForm:AddressDetail><ITRForm:AddrDetail>PUNE</ITRForm:AddrDetail></ITRForm:AddressDetail>
              <ITRForm:CompPAN>AAACS2222S</ITRForm:CompPAN></ITRForm:CompDetails></ITRForm:SubsidiaryCompDetail>
          </ITRForm:HoldingStatus>
          <ITRForm:BusOrganisation><ITRForm:BusOrgType>DEMERGED</ITRForm:BusOrgType><ITRForm:CompName>FIRST</ITRForm:CompName></ITRForm:BusOrganisation>
          <ITRForm:BusOrganisation><ITRForm:BusOrgType>AMALGAMATED</ITRForm:BusOrgType><ITRForm:CompName>MERGED INTO</ITRForm:CompName></ITRForm:BusOrganisation>
          <ITRForm:BusOrganisation><ITRForm:BusOrgType>DEMERGED</ITRForm:BusOrgType><ITRForm:CompName>SECOND</ITRForm:CompName></ITRForm:BusOrganisation>
          <ITRForm:BusOrganisation><ITRForm:BusOrgType>OTHER</ITRForm:BusOrgType><ITRForm:CompName>IGNORED</ITRForm:CompName></ITRForm:BusOrganisation>
          <ITRForm:NatureOfComp><ITRForm:RBICompFlg>Y</ITRForm:RBICompFlg></ITRForm:NatureOfComp>
        </ITRForm:PartA_GEN2For6></ITR6FORM:ITR6></R>)";
        const std::string written = PartAGen(xml, 6, 2009);
        // The expected lines are built as one contiguous string, so find also checks that these
        // keys sit next to each other in this order.
        std::string expected = "hs_noc=" + std::string(c.holding) + "\r\n";
        for (const std::string& key : c.company_keys) expected += key + "\r\n";
        // a later organisation of the same type overwrites the earlier one in place
        expected += "bo_4=SECOND\r\nbo_1=MERGED INTO\r\n";
        // RBICompFlg Y ticks only noc_2a; the other nature-of-company boxes print 0.
        expected += "noc_1a=0\r\nnoc_1b=0\r\nnoc_2a=1\r\nnoc_2b=0\r\n";
        EXPECT_NE(written.find(expected), std::string::npos) << c.holding << "\n" << written;
    }
}

// Form code 8 reads the 44AA and 44AB flags under the ITR8FORM prefix but reads the audit details
// under ITRForm. N ticks the second box and Y the first.
TEST(FillPartAGen, Itr8ReadsItsAuditFlagsWithItsOwnPrefix) {
    const std::string written = PartAGen(R"(<R><ITR8FORM:ITR8>
        <ITR8FORM:LiableSec44AAflg>N</ITR8FORM:LiableSec44AAflg>
        <ITR8FORM:LiableSec44ABflg>Y</ITR8FORM:LiableSec44ABflg>
        <ITRForm:AuditInfo><ITRForm:AuditorName>R IYER</ITRForm:AuditorName></ITRForm:AuditInfo>
      </ITR8FORM:ITR8></R>)",
                                         8, 2008);
    EXPECT_NE(written.find("ai_44AA1=0\r\nai_44AA2=1\r\nai_44AB1=1\r\nai_44AB2=0\r\n"
                           "ai_AuditorName=R IYER\r\n"),
              std::string::npos)
        << written;
    // fbt_Tot_1 is the last key before the courtesy block's User line on form code 8 as well.
    EXPECT_NE(written.find("fbt_Tot_1=0\r\nUser="), std::string::npos) << written;
}

}  // namespace
}  // namespace orvane
