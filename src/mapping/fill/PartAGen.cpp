/*
 * Fills the "PART-A-GEN" staging section, the general part of a return. FillPartAGen writes the
 * years, then identity and filing status from the first general block, audit and company
 * particulars from the second, nature of business for forms 4 to 6, the schedule totals and three
 * fixed keys. Which element holds each block depends on context.FormCode. Most keys come from
 * KeyRow tables whose When conditions let one table serve every form, with a key repeated across
 * disjoint form sets. Totals are read from context.ScheduleTotals as they stand when this runs, so
 * a slot holds only what earlier fillers added into it.
 */
#include "mapping/fill/PartAGen.h"

#include <array>
#include <string>

#include "convert/Conversions.h"
#include "mapping/Courtesy.h"
#include "mapping/fill/KeyTable.h"
#include "mapping/fill/ReturnSections.h"
#include "mapping/fill/WholeAmounts.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

constexpr std::string_view kSection = "PART-A-GEN";

// Forms 1 to 4 read identity below ITRForm:PersonalInfo; kFirms agrees with IsFirm on 5, 6 and 8,
// which read ITRForm:OrgFirmInfo.
constexpr When kIndividuals = Forms({1, 2, 3, 4});
constexpr When kFirms = Forms({5, 6, 8});
// Form 1 is left out, so an ITR-1 return writes none of the representative keys.
constexpr When kRepresented = Forms({2, 3, 4, 5, 6, 8});

// Identity and address, read below ITRForm:PersonalInfo (forms 1-4) or
// ITRForm:OrgFirmInfo (forms 5, 6, 8).
constexpr KeyRow kIdentity[] = {
    {"pi_FirstName", "ITRForm:AssesseeName/ITRForm:FirstName", Conv::kAsIs, {}, kIndividuals},
    {"pi_MiddleName", "ITRForm:AssesseeName/ITRForm:MiddleName", Conv::kAsIs, {}, kIndividuals},
    {"pi_LastName", "ITRForm:AssesseeName/ITRForm:SurNameOrOrgName", Conv::kAsIs, {}, kIndividuals},
    {"pi_PAN", "ITRForm:PAN", Conv::kAsIs, {}, kIndividuals},
    {"pi_Name", "ITRForm:AssesseeName/ITRForm:SurNameOrOrgName", Conv::kAsIs, {}, kFirms},
    {"pi_oName", "ITRForm:AssesseeName/ITRForm:OrgOldName", Conv::kAsIs, {}, kFirms},
    {"pi_PAN", "ITRForm:PAN", Conv::kAsIs, {}, kFirms},
    {"pi_Address1", "ITRForm:Address/ITRForm:ResidenceNo"},
    {"pi_Address2", "ITRForm:Address/ITRForm:ResidenceName"},
    {"pi_Address3", "ITRForm:Address/ITRForm:RoadOrStreet"},
    {"pi_Address4", "ITRForm:Address/ITRForm:LocalityOrArea"},
    {"pi_City", "ITRForm:Address/ITRForm:CityOrTownOrDistrict"},
    {"pi_State", "ITRForm:Address/ITRForm:StateCode", Conv::kStateName},
    {"pi_Pin", "ITRForm:Address/ITRForm:PinCode"},
    {"pi_Email", "ITRForm:Address/ITRForm:EmailAddress"},
    {"pi_Phone", "ITRForm:Address/ITRForm:Phone/ITRForm:PhoneNo", Conv::kPhone,
     "ITRForm:Address/ITRForm:Phone/ITRForm:STDcode"},
    {"pi_Mobile", "ITRForm:Address/ITRForm:MobileNo", Conv::kAsIs, {}, When{.from_year = 2011}},
    {"pi_DOB", "ITRForm:DOB", Conv::kDateByPosition, {}, kIndividuals},
    {"pi_DOB", "ITRForm:DateOFFormOrIncorp", Conv::kDateByPosition, {}, kFirms},
    {"pi_Status", "ITRForm:StatusOrCompanyType", Conv::kAsIs, {}, kFirms},
    {"pi_Domestic", "ITRForm:DomesticCompFlg", Conv::kFlag, "Y", Forms({6, 8})},
    {"pi_Category1", "ITRForm:EmployerCategory", Conv::kFlag, "GOV", kIndividuals},
    {"pi_Category2", "ITRForm:EmployerCategory", Conv::kFlag, "PSU", kIndividuals},
    {"pi_Category3", "ITRForm:EmployerCategory", Conv::kFlag, "OTH", kIndividuals},
    {"pi_Sex1", "ITRForm:Gender", Conv::kFlagAnyCase, "M", kIndividuals},
    {"pi_Sex2", "ITRForm:Gender", Conv::kFlagAnyCase, "F", kIndividuals},
    {"pi_Status1", "ITRForm:Status", Conv::kFlag, "I", kIndividuals},
    {"pi_Status2", "ITRForm:Status", Conv::kFlag, "H", kIndividuals},
};
// pi_PAN and pi_DOB each appear twice in kIdentity, once for kIndividuals and once for kFirms, two
// sets with no form in common.
static_assert(!HasOverlappingKeys(kIdentity));

// Filing status up to the return type, read below ITRForm:FilingStatus.
// clang-format off
constexpr KeyRow kFilingStatus[] = {
    {"pi_Section1", "ITRForm:ReturnFileSec/ITRForm:FBTSec", Conv::kAsIs, {}, Forms({8})},
    {"pi_Section1", "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec", Conv::kAsIs, {}, Forms({5, 6})},
    {"pi_Section2", "ITRForm:ReturnFileSec/ITRForm:FBTSec", Conv::kAsIs, {}, Forms({5, 6})},
    {"fs_Ward", "ITRForm:DesigOfficerWardorCircle", Conv::kAsIs, {}, kIndividuals},
    {"fs_Ward", "ITRForm:DesigTaxOfficeInfo/ITRForm:DesigOfficerWardorCircle", Conv::kAsIs, {}, kFirms},
    {"fs_AreaCode", "ITRForm:DesigTaxOfficeInfo/ITRForm:AreaCode", Conv::kAsIs, {}, kFirms},
    {"fs_AOType", "ITRForm:DesigTaxOfficeInfo/ITRForm:AOType", Conv::kAsIs, {}, kFirms},
    {"fs_RangeCode", "ITRForm:DesigTaxOfficeInfo/ITRForm:RangeCode", Conv::kAsIs, {}, kFirms},
    {"fs_AONo", "ITRForm:DesigTaxOfficeInfo/ITRForm:AONo", Conv::kAsIs, {}, kFirms},
    {"fs_PE1", "ITRForm:NRI_PE", Conv::kFlag, "Y", kFirms},
    {"fs_PE2", "ITRForm:NRI_PE", Conv::kFlag, "N", kFirms},
    {"fs_Section", "ITRForm:ReturnFileSec", Conv::kAsIs, {}, kIndividuals},
    {"fs_Section1", "ITRForm:ReturnFileSec", Conv::kFlag, "11", FormsFrom({1, 2, 3, 4}, 2011)},
    {"fs_Section2", "ITRForm:ReturnFileSec", Conv::kFlag, "12", FormsFrom({1, 2, 3, 4}, 2011)},
    {"fs_Section3", "ITRForm:ReturnFileSec", Conv::kFlagOneOf, kRevisedReturnCodes, FormsFrom({1, 2, 3, 4}, 2011)},
    {"fs_Notice1", "ITRForm:ReturnFileSec", Conv::kFlag, "13", FormsFrom({1, 2, 3, 4}, 2011)},
    {"fs_Notice2", "ITRForm:ReturnFileSec", Conv::kFlag, "14", FormsFrom({1, 2, 3, 4}, 2011)},
    {"fs_Notice3", "ITRForm:ReturnFileSec", Conv::kFlag, "15", FormsFrom({1, 2, 3, 4}, 2011)},
    {"fs_Section1", "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec", Conv::kFlag, "11", FormsFrom({5, 6}, 2011)},
    {"fs_Section2", "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec", Conv::kFlag, "12", FormsFrom({5, 6}, 2011)},
    {"fs_Section3", "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec", Conv::kFlagOneOf, kRevisedReturnCodes, FormsFrom({5, 6}, 2011)},
    {"fs_Notice1", "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec", Conv::kFlag, "13", FormsFrom({5, 6}, 2011)},
    {"fs_Notice2", "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec", Conv::kFlag, "14", FormsFrom({5, 6}, 2011)},
    {"fs_Notice3", "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec", Conv::kFlag, "15", FormsFrom({5, 6}, 2011)},
    {"fs_Original", "ITRForm:ReturnType", Conv::kFlag, "O"},
    {"fs_Revised", "ITRForm:ReturnType", Conv::kFlag, "R"},
};
// clang-format on
static_assert(!HasOverlappingKeys(kFilingStatus));

// Filing status after the receipt of the original return, below ITRForm:FilingStatus.
constexpr KeyRow kResidenceAndRepresentative[] = {
    {"fs_RStatus1", "ITRForm:ResidentialStatus", Conv::kFlagFirstThree, "RES"},
    {"fs_RStatus2", "ITRForm:ResidentialStatus", Conv::kFlagFirstThree, "NRI"},
    {"fs_RStatus3", "ITRForm:ResidentialStatus", Conv::kFlagFirstThree, "NOR"},
    {"fs_RepAssessee1", "ITRForm:AsseseeRepFlg", Conv::kFlag, "Y", kRepresented},
    {"fs_RepAssessee2", "ITRForm:AsseseeRepFlg", Conv::kFlag, "N", kRepresented},
    {"fs_RepName", "ITRForm:AssesseeRep/ITRForm:RepName", Conv::kAsIs, {}, kRepresented},
    {"fs_RepAddress", "ITRForm:AssesseeRep/ITRForm:RepAddress", Conv::kAsIs, {}, kRepresented},
    {"fs_RepPAN", "ITRForm:AssesseeRep/ITRForm:RepPAN", Conv::kAsIs, {}, kRepresented},
};
// The residential status keys carry no form condition, unlike the representative keys, which are
// limited to kRepresented.
static_assert(!HasOverlappingKeys(kResidenceAndRepresentative));

// Forms 1 to 6 here and Forms({8}) below never meet, so for each of these forms one prefix of each
// audit flag is read.
constexpr When kNotForm8 = Forms({1, 2, 3, 4, 5, 6});

// Audit flags, below the audit base (ITRForm:AuditInfo for ITR-4, G2 otherwise);
// ITR-8 spells the two liability flags with its own prefix.
constexpr KeyRow kAuditFlags[] = {
    {"ai_44AA1", "ITRForm:LiableSec44AAflg", Conv::kFlag, "Y", kNotForm8},
    {"ai_44AA1", "ITR8FORM:LiableSec44AAflg", Conv::kFlag, "Y", Forms({8})},
    {"ai_44AA2", "ITRForm:LiableSec44AAflg", Conv::kFlag, "N", kNotForm8},
    {"ai_44AA2", "ITR8FORM:LiableSec44AAflg", Conv::kFlag, "N", Forms({8})},
    {"ai_92e1", "ITRForm:IntlTaxationFlg_92E", Conv::kFlag, "Y", FormsFrom({6}, 2011)},
    {"ai_92e2", "ITRForm:IntlTaxationFlg_92E", Conv::kFlag, "N", FormsFrom({6}, 2011)},
    {"ai_44AB1", "ITRForm:LiableSec44ABflg", Conv::kFlag, "Y", kNotForm8},
    {"ai_44AB1", "ITR8FORM:LiableSec44ABflg", Conv::kFlag, "Y", Forms({8})},
    {"ai_44AB2", "ITRForm:LiableSec44ABflg", Conv::kFlag, "N", kNotForm8},
    {"ai_44AB2", "ITR8FORM:LiableSec44ABflg", Conv::kFlag, "N", Forms({8})},
};
static_assert(!HasOverlappingKeys(kAuditFlags));

// The auditor, written only when the return is liable to audit under section 44AB.
constexpr KeyRow kAuditor[] = {
    {"ai_AuditorName", "ITRForm:AuditorName"},
    {"ai_MembershipNo", "ITRForm:AuditorMemNo"},
    {"ai_AuditorFirmName", "ITRForm:AudFrmName"},
    {"ai_AuditorPAN", "ITRForm:AudFrmPAN"},
    {"ai_AuditDate", "ITRForm:AuditDate", Conv::kDateByPosition},
};

// Form 5 only. WriteSecondBlock reads these from the same node as the auditor, which for a liable
// firm is ITRForm:AuditInfo rather than the block itself.
constexpr KeyRow kPartnerChange[] = {
    {"ai_PartnerChange1", "ITRForm:PrevYrMemPartChange", Conv::kFlag, "Y", Forms({5})},
    {"ai_PartnerChange2", "ITRForm:PrevYrMemPartChange", Conv::kFlag, "N", Forms({5})},
};

// Relative to the second block; its value is written as hs_noc whatever it is, even when empty.
constexpr std::string_view kHoldingFlag = "ITRForm:HoldingStatus/ITRForm:NatOfCompFlg";

// The holding company of a subsidiary (holding flag "2" or "3"), below its
// details: name, whole address and PAN.
constexpr std::string_view kHoldingCompany =
    "ITRForm:HoldingStatus/ITRForm:HoldingCompDetail/ITRForm:CompDetails";

// Written row by row with WriteRow and no context, from WriteCompanyParticulars, which runs for
// form 6 alone.
constexpr KeyRow kNatureOfCompany[] = {
    {"noc_1a", "ITRForm:NatureOfComp/ITRForm:PubSectCompUs2_36AFlg", Conv::kFlag, "Y"},
    {"noc_1b", "ITRForm:NatureOfComp/ITRForm:PubSectCompUs2_36AFlg", Conv::kFlag, "N"},
    {"noc_2a", "ITRForm:NatureOfComp/ITRForm:RBICompFlg", Conv::kFlag, "Y"},
    {"noc_2b", "ITRForm:NatureOfComp/ITRForm:RBICompFlg", Conv::kFlag, "N"},
    {"noc_3a", "ITRForm:NatureOfComp/ITRForm:CompLes40PercSharGovRBIFlg", Conv::kFlag, "Y"},
    {"noc_3b", "ITRForm:NatureOfComp/ITRForm:CompLes40PercSharGovRBIFlg", Conv::kFlag, "N"},
    {"noc_4a", "ITRForm:NatureOfComp/ITRForm:BankCompUs5Flg", Conv::kFlag, "Y"},
    {"noc_4b", "ITRForm:NatureOfComp/ITRForm:BankCompUs5Flg", Conv::kFlag, "N"},
    {"noc_5a", "ITRForm:NatureOfComp/ITRForm:SchedBankOfRBIActFlg", Conv::kFlag, "Y"},
    {"noc_5b", "ITRForm:NatureOfComp/ITRForm:SchedBankOfRBIActFlg", Conv::kFlag, "N"},
    {"noc_6a", "ITRForm:NatureOfComp/ITRForm:CompWithIRDARegisterFlg", Conv::kFlag, "Y"},
    {"noc_6b", "ITRForm:NatureOfComp/ITRForm:CompWithIRDARegisterFlg", Conv::kFlag, "N"},
    {"noc_7a", "ITRForm:NatureOfComp/ITRForm:NonBankFIICompFlg", Conv::kFlag, "Y"},
    {"noc_7b", "ITRForm:NatureOfComp/ITRForm:NonBankFIICompFlg", Conv::kFlag, "N"},
};

// Where the business organisation types of ITR-6 are written.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kBusinessOrganisations = {{
    {"AMALGAMATED", "bo_1"},
    {"AMALGAMATING", "bo_2"},
    {"RESULTING", "bo_3"},
    {"DEMERGED", "bo_4"},
}};

// The ScheduleTotals slots and the keys that receive them; a total that the
// return files itself (`filed`, below the form element) prints as filed
// instead of the sum of its rows.
struct TotalKey {
    std::string_view key;
    // Index into context.ScheduleTotals, matching the slot of the TableColumn that adds into it.
    int slot;
    // Forms for which the key is written at all; for any other form the key is left out.
    When when;
    // Path below the form element; when it is empty, the slot sum is always used.
    std::string_view filed = {};
};

// clang-format off
constexpr TotalKey kTotals[] = {
    {"tds1_Tot_1", 1, Forms({1, 2, 3, 4})},
    {"tds1_Tot_2", 2, Forms({1, 2, 3, 4})},
    {"tds1_Tot_3", 3, Forms({1, 2, 3, 4})},
    {"tds1_Tot_4", 4, Forms({1, 2, 3, 4})},
    {"tds1_Tot_5", 5, Forms({1, 2, 3, 4})},
    {"tds2_Tot_1", 6, Forms({1, 2, 3, 4, 5, 6})},
    {"tds2_Tot_2", 7, Forms({1, 2, 3, 4, 5, 6})},
    {"tds2_Tot_3", 8, Forms({1, 2, 3, 4, 5, 6})},
    {"it_Tot_1", 9, Forms({1, 2, 3, 4, 5, 6})},
    {"si_Tot_1", 10, Forms({2, 3, 4, 5, 6}), "ITRForm:ScheduleSI/ITRForm:TotSplRateIncTax"},
    {"if_Tot_1", 11, Forms({3, 4}), "ITRForm:ScheduleIF/ITRForm:TotalProfitShareAmt"},
    {"if_Tot_2", 12, Forms({3, 4}), "ITRForm:ScheduleIF/ITRForm:TotalFirmCapBalOn31Mar"},
    {"bp_Tot_1", 13, Forms({3}), "ITRForm:ScheduleBPA/ITRForm:Total/ITRForm:AggreFirmSalBonComRen"},
    {"bp_Tot_2", 14, Forms({3}), "ITRForm:ScheduleBPA/ITRForm:Total/ITRForm:AggreIntFirmCap"},
    {"bp_Tot_3", 15, Forms({3}), "ITRForm:ScheduleBPA/ITRForm:Total/ITRForm:AggreTotalIncome"},
    {"bp_Tot_4", 16, Forms({3}), "ITRForm:ScheduleBPA/ITRForm:Total/ITRForm:AggreExpensesTotal"},
    {"bp_Tot_5", 17, Forms({3}), "ITRForm:ScheduleBPA/ITRForm:Total/ITRForm:AggreNetIncome"},
    {"tcs_Tot_1", 18, Forms({4, 5, 6})},
    {"tcs_Tot_2", 19, Forms({4, 5, 6})},
    {"tcs_Tot_3", 20, Forms({4, 5, 6})},
    {"fbt_Tot_1", 21, Forms({5, 6, 8})},
    {"ddtp_Tot_1", 22, Forms({6})},
};
// clang-format on

bool IsFirm(int form_code) {
    // Form 8 counts as a firm here, so it reads OrgFirmInfo and, when liable to audit,
    // ITRForm:AuditInfo.
    return form_code == 5 || form_code == 6 || form_code == 8;
}

// The first general block (identity and filing status).
XmlNode FirstGeneralBlock(const ReturnContext& context) {
    // Form 1 has no PartA_GEN1; its general data sits in ITR1FORM:ITR1 under the return root,
    // which also serves as its second block.
    if (context.FormCode == 1) return FindChild(context.ReturnRoot, "ITR1FORM:ITR1");
    return FindChild(context.FormElement(), "ITRForm:PartA_GEN1");
}

// The second general block (audit, company particulars, nature of business).
XmlNode SecondGeneralBlock(const ReturnContext& context) {
    // Forms 6 and 8 have their own second block: form 6 a separate element below the form element,
    // form 8 the ITR8FORM:ITR8 element under the return root. The remaining forms use PartA_GEN2.
    switch (context.FormCode) {
        case 1:
            return FindChild(context.ReturnRoot, "ITR1FORM:ITR1");
        case 6:
            return FindChild(context.FormElement(), "ITRForm:PartA_GEN2For6");
        case 8:
            return FindChild(context.ReturnRoot, "ITR8FORM:ITR8");
        default:
            return FindChild(context.FormElement(), "ITRForm:PartA_GEN2");
    }
}

// The assessment year ("2009-2010", which the forms print as 2009-10), and
// the financial year of the accounts.
void WriteYears(TIniControl& ini, const ReturnContext& context) {
    const int year = context.AssessmentYear;
    // AssessmentYear joins the two fields with "-" as they stand, with no reformatting of
    // AssessmentYearEnd.
    ini.WriteValue(kSection, "AssessmentYear",
                   std::to_string(year) + "-" + std::to_string(context.AssessmentYearEnd));
    // Only forms 4 to 6 print a financial year, taken as the year before the assessment year: 2009
    // gives "2008-2009".
    if (Forms({4, 5, 6}).Holds(context)) {
        ini.WriteValue(kSection, "FinancialYear",
                       std::to_string(year - 1) + "-" + std::to_string(year));
    }
}

void WriteFirstBlock(TIniControl& ini, const ReturnContext& context, XmlNode g1) {
    const XmlNode identity =
        FindChild(g1, IsFirm(context.FormCode) ? "ITRForm:OrgFirmInfo" : "ITRForm:PersonalInfo");
    const XmlNode filing_status = FindChild(g1, "ITRForm:FilingStatus");
    WriteRows(ini, context, kSection, identity, kIdentity);
    WriteRows(ini, context, kSection, filing_status, kFilingStatus);
    // Only a revised return writes the original receipt, as the number, a comma and the converted
    // filing date; receipt "123" gives "123, " followed by what DateByPosition returns.
    if (GetNodeValue(filing_status, "ITRForm:ReturnType") == "R") {
        ini.WriteValue(kSection, "fs_OriginalReceipt",
                       GetNodeValue(filing_status, "ITRForm:ReceiptNo") + ", " +
                           DateByPosition(GetNodeValue(filing_status, "ITRForm:OrigRetFiledDate")));
    }
    WriteRows(ini, context, kSection, filing_status, kResidenceAndRepresentative);
}

void WriteBusinessOrganisations(TIniControl& ini, XmlNode g2) {
    // Each organisation writes the key of its type. One whose BusOrgType matches no entry of
    // kBusinessOrganisations writes nothing, and several of one type all write the same key.
    for (const XmlNode organisation : ChildrenNamed(g2, "ITRForm:BusOrganisation")) {
        const std::string type = GetNodeValue(organisation, "ITRForm:BusOrgType");
        const std::string name = GetNodeValue(organisation, "ITRForm:CompName");
        for (const auto& [organisation_type, key] : kBusinessOrganisations) {
            if (type == organisation_type) ini.WriteValue(kSection, key, name);
        }
    }
}

void WriteCompanyParticulars(TIniControl& ini, XmlNode g2) {
    const std::string holding = GetPathValue(g2, kHoldingFlag);
    ini.WriteValue(kSection, "hs_noc", holding);
    // Holding flag values "2" and "3" alone bring in the holding company's name, its address
    // joined from kAddressParts, and its PAN; any other value writes hs_noc alone.
    if (holding == "2" || holding == "3") {
        const XmlNode company = FindPath(g2, kHoldingCompany);
        ini.WriteValue(kSection, "hs_scom1", GetNodeValue(company, "ITRForm:CompName"));
        ini.WriteValue(kSection, "hs_scom2", JoinedText(company, kAddressParts));
        ini.WriteValue(kSection, "hs_scom3", GetNodeValue(company, "ITRForm:CompPAN"));
    }
    WriteBusinessOrganisations(ini, g2);
    // WriteRow takes no context, so these rows are written without any form condition.
    for (const KeyRow& row : kNatureOfCompany) WriteRow(ini, kSection, g2, row);
}

void WriteSecondBlock(TIniControl& ini, const ReturnContext& context, XmlNode g2) {
    const int form = context.FormCode;
    // Form 4 keeps its audit flags below ITRForm:AuditInfo; every other form reads them straight
    // below the second block.
    XmlNode audit = form == 4 ? FindChild(g2, "ITRForm:AuditInfo") : g2;
    WriteRows(ini, context, kSection, audit, kAuditFlags);
    // Form 8 spells the liability flag with its own prefix, matching kAuditFlags.
    const std::string_view liable =
        form == 8 ? "ITR8FORM:LiableSec44ABflg" : "ITRForm:LiableSec44ABflg";
    if (GetNodeValue(audit, liable) == "Y") {
        // A liable firm (5, 6 or 8) has its auditor below ITRForm:AuditInfo. Reassigning audit
        // also moves the partner-change rows below to that node. Form 4 is already there, and
        // forms 1 to 3 stay on the block.
        if (IsFirm(form)) audit = FindChild(g2, "ITRForm:AuditInfo");
        for (const KeyRow& row : kAuditor) WriteRow(ini, kSection, audit, row);
    }
    WriteRows(ini, context, kSection, audit, kPartnerChange);
    // Company particulars, including the nature of company and business organisations, are written
    // only for form 6.
    if (form == 6) WriteCompanyParticulars(ini, g2);
}

void WriteTotals(TIniControl& ini, const ReturnContext& context) {
    for (const TotalKey& total : kTotals) {
        // A key whose When does not hold is skipped entirely, not written as 0.
        if (!total.when.Holds(context)) continue;
        // The filed total is looked up below the form element; when there is no path or the lookup
        // yields no node, the slot sum is used. For form 3, bp_Tot_1 prints ScheduleBPA's filed
        // aggregate when present, else ScheduleTotals[13].
        const XmlNode filed =
            total.filed.empty() ? XmlNode{} : FindValueElement(context.FormElement(), total.filed);
        // AddElementAmount started from 0 gives the filed element's amount alone.
        const std::int64_t amount =
            filed ? AddElementAmount(0, filed) : context.ScheduleTotals[total.slot];
        ini.WriteValue(kSection, total.key, std::to_string(amount));
    }
}

}  // namespace

void FillPartAGen(TIniControl& ini, const ReturnContext& context) {
    // Years are written even when neither general block is found.
    WriteYears(ini, context);
    // A missing block skips its whole part, leaving those keys unwritten.
    if (const XmlNode g1 = FirstGeneralBlock(context)) WriteFirstBlock(ini, context, g1);
    if (const XmlNode g2 = SecondGeneralBlock(context)) WriteSecondBlock(ini, context, g2);
    // FillNatureOfBusiness is defined outside the anonymous namespace, so other code can call it
    // as well.
    if (Forms({4, 5, 6}).Holds(context)) FillNatureOfBusiness(ini, context);
    // Totals come after every block; they depend only on context and the filed elements, not on
    // keys written above.
    WriteTotals(ini, context);
    ini.WriteValue(kSection, "User", kCourtesyLine);
    ini.WriteValue(kSection, "SoftwareBy", kCourtesyLine);
    // The three trailing keys are constant: both courtesy keys hold kCourtesyLine, and
    // IsVerification is always "0".
    ini.WriteValue(kSection, "IsVerification", "0");
}

void FillNatureOfBusiness(TIniControl& ini, const ReturnContext& context) {
    // Picks the second block the way SecondGeneralBlock does for forms 4 to 6, reading below the
    // form element rather than the return root.
    const XmlNode g2 =
        FindChild(context.FormElement(),
                  context.FormCode == 6 ? "ITRForm:PartA_GEN2For6" : "ITRForm:PartA_GEN2");
    const XmlNode nature = FindChild(g2, "ITRForm:NatOfBus");
    // Every trade name filed under a code (up to three), in the name and in the
    // description.
    const KeyRow trade_names{{},
                             context.FormCode == 4 ? "ITRForm:Trade/ITRForm:TradeName"
                                                   : "ITRForm:Trade/ITRForm:TradeNameOrDescription",
                             Conv::kAllJoined};
    // k numbers the businesses from 1 in document order, so the keys run nob_TradeCode1,
    // nob_TradeCode2 and so on.
    int k = 0;
    for (const XmlNode business : ChildrenNamed(nature, "ITRForm:Business")) {
        const std::string number = std::to_string(++k);
        // Form 4 reads TradeName and other forms TradeNameOrDescription; ConvertedValue with
        // kAllJoined gives the joined trade names.
        const std::string name = ConvertedValue(business, trade_names);
        ini.WriteValue(kSection, "nob_TradeCode" + number, GetNodeValue(business, "ITRForm:Code"));
        ini.WriteValue(kSection, "nob_TradeName" + number, name);
        // The same joined text fills both the name key and the description key.
        ini.WriteValue(kSection, "nob_Description" + number, name);
    }
}

}  // namespace orvane
