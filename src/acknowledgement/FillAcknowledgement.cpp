/*
 * Writes the staging file for the acknowledgement slip of a recognised return. FillAcknowledgement
 * opens a TIniControl store chosen by assessment year and finds the form's first general block.
 * From that block it writes Personal keys and TI amount keys in one of two layouts: the boxed form
 * for 2011 and the table layout otherwise. ReadAmounts gathers the amounts once into 23 slots,
 * using a per-form table of element paths. Either layout writer then spreads those slots over its
 * own keys. The Other keys follow, and then ShowReport and Finish, which run in that order on
 * every path.
 */
#include "acknowledgement/FillAcknowledgement.h"

#include <array>
#include <span>
#include <string>

#include "convert/BoxConversions.h"
#include "convert/Conversions.h"
#include "mapping/Courtesy.h"
#include "mapping/Recognition.h"
#include "mapping/fill/KeyTable.h"
#include "mapping/fill/ReturnSections.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// These section names match the sections that dsMainGetValue reads the slip's fields from.
constexpr std::string_view kPersonal = "Personal";
constexpr std::string_view kTI = "TI";

// Form codes select rows by form; 45 is the code for ITR-4S. kFirms holds the same codes that
// IsFirm tests.
constexpr When kIndividuals = Forms({1, 2, 3, 4, 45});
constexpr When kFirms = Forms({5, 6, 8});

// Table layout (before 2011-12): address and PAN below the identity block...
constexpr KeyRow kAddressAndPan[] = {
    {"Add1", "ITRForm:Address/ITRForm:ResidenceNo"},
    {"Add2", "ITRForm:Address/ITRForm:ResidenceName"},
    {"Add3", "ITRForm:Address/ITRForm:RoadOrStreet"},
    {"Add4", "ITRForm:Address/ITRForm:LocalityOrArea"},
    {"Pan", "ITRForm:PAN"},
    {"City", "ITRForm:Address/ITRForm:CityOrTownOrDistrict"},
    {"State", "ITRForm:Address/ITRForm:StateCode", Conv::kStateName},
};

// ...and the assessing officer below the filing status.
// clang-format off
constexpr KeyRow kWard[] = {
    {"Ward", "ITRForm:DesigOfficerWardorCircle", Conv::kAsIs, {}, Forms({1, 2, 3, 4})},
    {"Ward", "ITRForm:DesigTaxOfficeInfo/ITRForm:DesigOfficerWardorCircle", Conv::kAsIs, {}, kFirms},
};
// clang-format on
static_assert(!HasOverlappingKeys(kWard));

// The boxed form of 2011-12, below the identity block.
constexpr KeyRow kNames2011[] = {
    {"A1", "ITRForm:AssesseeName/ITRForm:FirstName"},
    {"A2", "ITRForm:AssesseeName/ITRForm:MiddleName"},
    {"A3", "ITRForm:AssesseeName/ITRForm:SurNameOrOrgName"},
};

// The PAN goes to the letter boxes (A4) and, as it stands, to the bar code (Pan).
constexpr KeyRow kIdentity2011[] = {
    {"A4", "ITRForm:PAN", Conv::kSpaceLetters},
    {"Pan", "ITRForm:PAN"},
    {"A5a", "ITRForm:Gender", Conv::kFlagAnyCase, "M"},
    {"A5b", "ITRForm:Gender", Conv::kFlagAnyCase, "F"},
    {"A6", "ITRForm:DOB", Conv::kCompactDate, {}, kIndividuals},
    {"A6", "ITRForm:DateOFFormOrIncorp", Conv::kCompactDate, {}, kFirms},
};
// A6 appears twice, but the two rows cover disjoint form sets: individuals take the birth date and
// firms the incorporation date.
static_assert(!HasOverlappingKeys(kIdentity2011));

// Firm forms keep the assessing officer one level deeper, under DesigTaxOfficeInfo. Unlike the
// table layout's kWard, this table also covers ITR-4S.
constexpr KeyRow kWard2011[] = {
    {"A7", "ITRForm:DesigOfficerWardorCircle", Conv::kAsIs, {}, kIndividuals},
    {"A7", "ITRForm:DesigTaxOfficeInfo/ITRForm:DesigOfficerWardorCircle", Conv::kAsIs, {}, kFirms},
};
static_assert(!HasOverlappingKeys(kWard2011));

// The pin code is spaced into letter boxes like the PAN; the tick boxes A14a to A14f come from the
// section codes instead.
constexpr KeyRow kAddress2011[] = {
    {"A8", "ITRForm:Address/ITRForm:ResidenceNo"},
    {"A9", "ITRForm:Address/ITRForm:RoadOrStreet"},
    {"A10", "ITRForm:Address/ITRForm:LocalityOrArea"},
    {"A11", "ITRForm:Address/ITRForm:CityOrTownOrDistrict"},
    {"A12", "ITRForm:Address/ITRForm:StateCode", Conv::kStateName},
    {"A13", "ITRForm:Address/ITRForm:PinCode", Conv::kSpaceLetters},
};

// The tick boxes of the form filed (2011-12), in their order on the page.
// clang-format off
constexpr std::array<std::pair<std::string_view, int>, 7> kFormBoxes = {{
    {"Form1", 1}, {"Form2", 2}, {"Form3", 3}, {"Form4", 4}, {"Form4s", 45}, {"Form5", 5}, {"Form6", 6},
}};
// clang-format on

// The return-section codes of the tick boxes A14a to A14f.
constexpr std::array<std::string_view, 6> kSectionCodes = {"11", "12", "13",
                                                           "14", "15", kRevisedReturnCodes};

// Where each of the amounts Q1 to Q14 comes from, below the form element (for
// ITR-1 below ITR1FORM:ITR1). A value without source keeps its starting text;
// an `empty` one is the empty text.
struct AmountSource {
    // A path relative to the base that ReadAmounts picks; an empty path means there is no source.
    std::string_view path;
    // When set, the slot is cleared rather than read.
    bool empty = false;
};
using AmountSources = std::array<AmountSource, 14>;
// kEmpty blanks a slot. kNoSource leaves the starting value that ReadAmounts filled in.
constexpr AmountSource kEmpty{{}, true};
constexpr AmountSource kNoSource{};

// Before 2010, ITR-1 used unprefixed IncomeDeductions and TaxComputation elements, with interest
// one level deeper under IntrstPay. Q4 and Q10 are blank.
constexpr AmountSources kItr1Before2010 = {{
    {"ITRForm:IncomeDeductions/ITRForm:GrossTotIncome"},
    {"ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:TotalChapVIADeductions"},
    {"ITRForm:IncomeDeductions/ITRForm:TotalIncome"},
    kEmpty,
    {"ITRForm:TaxComputation/ITRForm:NetTaxLiability"},
    {"ITRForm:TaxComputation/ITRForm:IntrstPay/ITRForm:TotalIntrstPay"},
    {"ITRForm:TaxComputation/ITRForm:TotTaxPlusIntrstPay"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS"},
    kEmpty,
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid"},
    {"ITRForm:TaxPaid/ITRForm:BalTaxPayable"},
    {"ITRForm:Refund/ITRForm:RefundDue"},
}};

// From 2010, ITR-1 uses the ITR1_-prefixed elements and reads TotalIntrstPay directly.
constexpr AmountSources kItr1 = {{
    {"ITRForm:ITR1_IncomeDeductions/ITRForm:GrossTotIncome"},
    {"ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:TotalChapVIADeductions"},
    {"ITRForm:ITR1_IncomeDeductions/ITRForm:TotalIncome"},
    kEmpty,
    {"ITRForm:ITR1_TaxComputation/ITRForm:NetTaxLiability"},
    {"ITRForm:ITR1_TaxComputation/ITRForm:TotalIntrstPay"},
    {"ITRForm:ITR1_TaxComputation/ITRForm:TotTaxPlusIntrstPay"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS"},
    kEmpty,
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid"},
    {"ITRForm:TaxPaid/ITRForm:BalTaxPayable"},
    {"ITRForm:Refund/ITRForm:RefundDue"},
}};

// ITR-4S differs from ITR-1 in its ITR4S_ prefix and in reading TCS into Q10.
constexpr AmountSources kItr4s = {{
    {"ITRForm:ITR4S_IncomeDeductions/ITRForm:GrossTotIncome"},
    {"ITRForm:ITR4S_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:TotalChapVIADeductions"},
    {"ITRForm:ITR4S_IncomeDeductions/ITRForm:TotalIncome"},
    kEmpty,
    {"ITRForm:ITR4S_TaxComputation/ITRForm:NetTaxLiability"},
    {"ITRForm:ITR4S_TaxComputation/ITRForm:TotalIntrstPay"},
    {"ITRForm:ITR4S_TaxComputation/ITRForm:TotTaxPlusIntrstPay"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TCS"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax"},
    {"ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid"},
    {"ITRForm:TaxPaid/ITRForm:BalTaxPayable"},
    {"ITRForm:Refund/ITRForm:RefundDue"},
}};

// ITR-2 to ITR-6: Part B-TI and Part B-TTI. The individuals' forms (ITR-2,
// ITR-3) have no TCS line; the firms and companies' refund element differs.
constexpr AmountSource kTiGross{"ITRForm:PartB-TI/ITRForm:GrossTotalIncome"};
constexpr AmountSource kTiDeductions{"ITRForm:PartB-TI/ITRForm:DeductionsUnderScheduleVIA"};
constexpr AmountSource kTiTotal{"ITRForm:PartB-TI/ITRForm:TotalIncome"};
constexpr AmountSource kTiLoss{"ITRForm:PartB-TI/ITRForm:LossesOfCurrentYearCarriedFwd"};
constexpr AmountSource kTtiNetTax{
    "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:NetTaxLiability"};
constexpr AmountSource kTtiInterest{
    "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:TotalIntrstPay"};
constexpr AmountSource kTtiAggregate{
    "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:AggregateTaxInterestLiability"};
constexpr AmountSource kTtiAdvance{
    "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax"};
constexpr AmountSource kTtiTds{"ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS"};
constexpr AmountSource kTtiTcs{"ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TCS"};
constexpr AmountSource kTtiSelfAssessment{
    "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax"};
constexpr AmountSource kTtiTotalPaid{
    "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid"};
constexpr AmountSource kTtiPayable{"ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:BalTaxPayable"};
constexpr AmountSource kTtiRefund{"ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:RefundDue"};
// Firms and companies read RefundsDue directly under PartB_TTI instead of under Refund.
constexpr AmountSource kTtiRefunds{"ITRForm:PartB_TTI/ITRForm:RefundsDue"};

// Q10 is blank because these forms have no TCS line.
constexpr AmountSources kItr2And3 = {{kTiGross, kTiDeductions, kTiTotal, kTiLoss, kTtiNetTax,
                                      kTtiInterest, kTtiAggregate, kTtiAdvance, kTtiTds, kEmpty,
                                      kTtiSelfAssessment, kTtiTotalPaid, kTtiPayable, kTtiRefund}};
// Same as ITR-2 and ITR-3 except that Q10 reads TCS.
constexpr AmountSources kItr4 = {{kTiGross, kTiDeductions, kTiTotal, kTiLoss, kTtiNetTax,
                                  kTtiInterest, kTtiAggregate, kTtiAdvance, kTtiTds, kTtiTcs,
                                  kTtiSelfAssessment, kTtiTotalPaid, kTtiPayable, kTtiRefund}};
// Same as ITR-4 except that Q14 reads RefundsDue.
constexpr AmountSources kItr5And6 = {{kTiGross, kTiDeductions, kTiTotal, kTiLoss, kTtiNetTax,
                                      kTtiInterest, kTtiAggregate, kTtiAdvance, kTtiTds, kTtiTcs,
                                      kTtiSelfAssessment, kTtiTotalPaid, kTtiPayable, kTtiRefunds}};
// Used for ITR-8 and any unknown code: all of Q1 to Q14 keep their starting value. ITR-8 still
// gets its fringe benefits in Q15 to Q23.
constexpr AmountSources kNoAmounts = {{kNoSource, kNoSource, kNoSource, kNoSource, kNoSource,
                                       kNoSource, kNoSource, kNoSource, kNoSource, kNoSource,
                                       kNoSource, kNoSource, kNoSource, kNoSource}};

// The fringe-benefit amounts Q15 to Q23 of ITR-5, ITR-6 and ITR-8.
constexpr std::array<std::string_view, 9> kFringeBenefits = {
    "ITRForm:PartCAnd8B/ITRForm:ValueOfFBT/ITRForm:TotValueOfFBT",
    "ITRForm:PartCAnd8B/ITRForm:TotFBTLiability",
    "ITRForm:PartCAnd8B/ITRForm:FBTInterestPayable/ITRForm:TotFBTInterestPayable",
    "ITRForm:PartCAnd8B/ITRForm:AggreFBTLiability",
    "ITRForm:PartCAnd8B/ITRForm:FBTTaxesPaid/ITRForm:AdvanceFBT",
    "ITRForm:PartCAnd8B/ITRForm:FBTTaxesPaid/ITRForm:SelfAssessmentFBT",
    "ITRForm:PartCAnd8B/ITRForm:FBTTaxesPaid/ITRForm:TotalTaxesPaid",
    "ITRForm:PartCAnd8B/ITRForm:BalFBTLiability",
    "ITRForm:PartCAnd8B/ITRForm:RefundFBT",
};

// The TI keys of the table layout, one per amount Q1 to Q23.
constexpr std::array<std::string_view, 23> kTableKeys = {
    "1", "2", "3",  "3a", "4",  "5",  "6",   "7a",  "7b",  "7c", "7d", "7e",
    "8", "9", "10", "11", "12", "13", "14a", "14b", "14c", "15", "16",
};

// The TI keys of 2011-12: which amount each box shows, and whether it is split
// over a sign box.
struct BoxAmount {
    // The key prefix; a signed box writes key + "a" and key + "b" instead of key.
    std::string_view key;
    // Counts from 1 and is turned into a slot index by subtracting 1.
    int amount;  // 1 for Q1
    bool signed_amount = false;
};
// The box order differs from the amount order: B9 shows Q11, B10 shows Q9 and B11 shows Q10. Only
// Q1 to Q14 are used, so fringe benefits never reach the boxed form.
constexpr BoxAmount kBoxAmounts[] = {
    {"B1", 1, true}, {"B2", 2},   {"B3", 3, true}, {"B4", 4, true}, {"B5", 5},
    {"B6", 6},       {"B7", 7},   {"B8", 8},       {"B9", 11},      {"B10", 9},
    {"B11", 10},     {"B12", 12}, {"B13", 13},     {"B14", 14},
};

using Amounts = std::array<std::string, 23>;

// 2011 gives ACK2011, 2010 gives ACK2010, and every other year shares ACK.
std::string_view StoreName(int assessment_year) {
    if (assessment_year == 2011) return "ACK2011";
    return assessment_year == 2010 ? "ACK2010" : "ACK";
}

bool IsFirm(int form_code) {
    return form_code == 5 || form_code == 6 || form_code == 8;
}

// ITR-1 and ITR-4S are found under the return root by their own element; the other forms are found
// under PartA_GEN1 of the form element. The result can be empty, which FillAcknowledgement checks.
XmlNode FirstGeneralBlock(const ReturnContext& context) {
    if (context.FormCode == 1) return FindChild(context.ReturnRoot, "ITR1FORM:ITR1");
    if (context.FormCode == 45) return FindChild(context.ReturnRoot, "ITR4SFORM:ITR4S");
    return FindChild(context.FormElement(), "ITRForm:PartA_GEN1");
}

// ITR-1 before 2010 takes the older paths. ITR-8 and unknown codes take kNoAmounts.
const AmountSources& SourcesOf(const ReturnContext& context) {
    switch (context.FormCode) {
        case 1:
            return context.AssessmentYear < 2010 ? kItr1Before2010 : kItr1;
        case 2:
        case 3:
            return kItr2And3;
        case 4:
            return kItr4;
        case 45:
            return kItr4s;
        case 5:
        case 6:
            return kItr5And6;
        default:
            return kNoAmounts;
    }
}

Amounts ReadAmounts(const ReturnContext& context) {
    Amounts amounts;
    // Slots without a source keep this starting value: FloatOrNil(0) before 2011, or the text "0"
    // from 2011.
    amounts.fill(context.AssessmentYear < 2011 ? FloatOrNil(0) : "0");
    // ITR-1 amounts are read below ITR1FORM:ITR1, as the AmountSource comment says; other forms
    // are read below the form element.
    const XmlNode base = context.FormCode == 1 ? FindChild(context.ReturnRoot, "ITR1FORM:ITR1")
                                               : context.FormElement();
    const AmountSources& sources = SourcesOf(context);
    for (std::size_t q = 0; q < sources.size(); ++q) {
        if (sources[q].empty) {
            amounts[q].clear();
        } else if (!sources[q].path.empty()) {
            amounts[q] = GetPathValue(base, sources[q].path);
        }
    }
    // Only firm forms fill Q15 to Q23. Slots 14 + 0 to 14 + 8 are indexes 14 to 22, the last nine
    // of the 23.
    if (IsFirm(context.FormCode)) {
        for (std::size_t i = 0; i < kFringeBenefits.size(); ++i) {
            amounts[14 + i] = GetPathValue(base, kFringeBenefits[i]);
        }
    }
    return amounts;
}

// Firms print the organisation name alone. For individuals, the three parts are joined by single
// spaces, so a missing middle name leaves two spaces.
std::string Name(const ReturnContext& context, XmlNode identity) {
    const XmlNode name = FindChild(identity, "ITRForm:AssesseeName");
    const std::string surname = GetNodeValue(name, "ITRForm:SurNameOrOrgName");
    if (IsFirm(context.FormCode)) return surname;
    return GetNodeValue(name, "ITRForm:FirstName") + " " +
           GetNodeValue(name, "ITRForm:MiddleName") + " " + surname;
}

// FormNo holds the numeric code, such as 45, which dsMainGetValue prints as 4S. ITR-4S writes no
// FormType. Any ReturnType other than "O", including a missing one, gives "Revised". StatusCode is
// "01" only for ITR-1 and empty otherwise.
void WritePersonalTable(TIniControl& ini, const ReturnContext& context, XmlNode identity,
                        XmlNode filing_status) {
    ini.WriteValue(kPersonal, "FormNo", std::to_string(context.FormCode));
    ini.WriteValue(kPersonal, "AsstYear", AssessmentYearText(context.AssessmentYear));
    WriteRows(ini, context, kPersonal, identity, kAddressAndPan);
    WriteRows(ini, context, kPersonal, filing_status, kWard);
    if (context.FormCode != 45) {
        const bool original = GetNodeValue(filing_status, "ITRForm:ReturnType") == "O";
        ini.WriteValue(kPersonal, "FormType", original ? "Original" : "Revised");
    }
    ini.WriteValue(kPersonal, "StatusCode", context.FormCode == 1 ? "01" : "");
}

// The element whose return-section code the tick boxes A14a to A14f show.
// ITR-8 keeps its code in the fringe-benefit section element.
std::string_view ReturnSectionPath(int form_code) {
    // ITR-8 takes its code from the fringe-benefit section element, and ITR-5 and ITR-6 from the
    // income-tax one.
    if (form_code == 5 || form_code == 6) return "ITRForm:ReturnFileSec/ITRForm:IncomeTaxSec";
    if (form_code == 8) return "ITRForm:ReturnFileSec/ITRForm:FBTSec";
    return "ITRForm:ReturnFileSec";
}

void WritePersonal2011(TIniControl& ini, const ReturnContext& context, XmlNode identity,
                       XmlNode filing_status) {
    WriteRows(ini, context, kPersonal, identity, kNames2011);
    for (const auto& [key, form_code] : kFormBoxes) {
        // Exactly one box is ticked when the code is among the seven; code 45, for example, sets
        // Form4s to "1" and the rest to "0".
        ini.WriteValue(kPersonal, key, context.FormCode == form_code ? "1" : "0");
    }
    WriteRows(ini, context, kPersonal, identity, kIdentity2011);
    WriteRows(ini, context, kPersonal, filing_status, kWard2011);
    WriteRows(ini, context, kPersonal, identity, kAddress2011);
    const std::string section = GetPathValue(filing_status, ReturnSectionPath(context.FormCode));
    char letter = 'a';
    // letter runs from 'a' to 'f' over the six codes, writing A14a to A14f. The last box compares
    // against kRevisedReturnCodes.
    for (const std::string_view code : kSectionCodes) {
        ini.WriteValue(kPersonal, std::string("A14") + letter++, FlagOneOf(section, code));
    }
}

// All 23 slots are written, in order, to the table keys; Q4, for example, goes to key "3a".
void WriteAmountsTable(TIniControl& ini, const Amounts& amounts) {
    for (std::size_t q = 0; q < amounts.size(); ++q) {
        ini.WriteValue(kTI, kTableKeys[q], AmountOrNil(amounts[q]));
    }
}

void WriteAmounts2011(TIniControl& ini, const Amounts& amounts) {
    for (const BoxAmount& box : kBoxAmounts) {
        // Q11, for example, is index 10.
        const std::string& amount = amounts[static_cast<std::size_t>(box.amount - 1)];
        const std::string key(box.key);
        if (!box.signed_amount) {
            ini.WriteValue(kTI, key, SpaceLetters(amount));
            continue;
        }
        const SignSplit split = SplitSign(amount);
        // The "a" key is written only when SplitSign yields a sign; otherwise it is left
        // unwritten.
        if (split.sign) ini.WriteValue(kTI, key + "a", *split.sign);
        ini.WriteValue(kTI, key + "b", split.letters);
    }
}

}  // namespace

void FillAcknowledgement(ReturnContext& context, const StagingSettings& settings) {
    TIniControl ini =
        TIniControl::Create(StoreName(context.AssessmentYear), context.AssessmentYear, settings);
    const XmlNode g1 = FirstGeneralBlock(context);
    // Written before the block check, so this key exists even when no general block is found.
    ini.WriteValue(kPersonal, "FileNo", "");
    if (g1) {
        const XmlNode identity = FindChild(
            g1, IsFirm(context.FormCode) ? "ITRForm:OrgFirmInfo" : "ITRForm:PersonalInfo");
        const XmlNode filing_status = FindChild(g1, "ITRForm:FilingStatus");
        // Only 2011 uses the boxed form; any later year falls back to the table layout and the ACK
        // store.
        const bool boxed = context.AssessmentYear == 2011;
        ini.WriteValue(kPersonal, "User", kCourtesyLine);
        ini.WriteValue(kPersonal, "Name", Name(context, identity));
        if (boxed) {
            WritePersonal2011(ini, context, identity, filing_status);
        } else {
            WritePersonalTable(ini, context, identity, filing_status);
        }
        // Read after the Personal keys; the amounts do not depend on them.
        const Amounts amounts = ReadAmounts(context);
        if (boxed) {
            WriteAmounts2011(ini, amounts);
        } else {
            WriteAmountsTable(ini, amounts);
        }
        // "N" tells dsMainGetValue to print no file number. The receipt lines Last1 and Last2 are
        // left blank.
        ini.WriteValue("Other", "FileNo", "N");
        ini.WriteValue("Other", "Last1", "");
        ini.WriteValue("Other", "Last2", "");
    }
    // Runs even when no general block was found, in which case only the empty Personal FileNo was
    // written.
    ini.ShowReport();
    ini.Finish();
}

}  // namespace orvane
