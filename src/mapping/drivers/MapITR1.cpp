/*
 * Writes an ITR-1 return into a TIniControl made for ITR1 and the return's assessment year, and
 * the year decides the layout. For 2011 the one-page box form goes to section PART-A-GEN: personal
 * boxes, the rows of kBoxKeys2011, three groups of repeated box rows and the preparer. For 2010
 * and earlier the numbered items go to PART-B from kPartB2010 or kPartB, followed by the
 * verification, the preparer, and the AIR and exempt-income schedules. Every year then gets the
 * TDS and tax-payment schedules, the older forms also get PART-A-GEN, and the run ends with the
 * report.
 */
#include "mapping/drivers/MapITR1.h"

#include "mapping/fill/AirAndExemptIncome.h"
#include "mapping/fill/BoxRowGroups.h"
#include "mapping/fill/KeyTable.h"
#include "mapping/fill/PartAGen.h"
#include "mapping/fill/PersonalBoxes.h"
#include "mapping/fill/ReturnSections.h"
#include "mapping/fill/TaxPaymentSchedules.h"
#include "mapping/fill/Verification.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// The one-page form of 2011-12 (SAHAJ) after its personal boxes: boxes A14 to
// D19 and the verification, section PART-A-GEN.
// clang-format off
constexpr KeyRow kBoxKeys2011[] = {
    {"A14", "ITRForm:PersonalInfo/ITRForm:Address/ITRForm:EmailAddress", Conv::kSpaceLetters},
    {"A15a", "ITRForm:PersonalInfo/ITRForm:Address/ITRForm:Phone/ITRForm:STDcode", Conv::kSpaceLetters},
    {"A15b", "ITRForm:PersonalInfo/ITRForm:Address/ITRForm:Phone/ITRForm:PhoneNo", Conv::kSpaceLetters},
    {"A16", "ITRForm:PersonalInfo/ITRForm:Address/ITRForm:MobileNo", Conv::kSpaceLetters},
    {"A17a", "ITRForm:PersonalInfo/ITRForm:EmployerCategory", Conv::kFlag, "GOV"},
    {"A17b", "ITRForm:PersonalInfo/ITRForm:EmployerCategory", Conv::kFlag, "PSU"},
    {"A17c", "ITRForm:PersonalInfo/ITRForm:EmployerCategory", Conv::kFlag, "OTH"},
    {"A18a", "ITRForm:Refund/ITRForm:RefundDue", Conv::kRefundTest},
    {"A18b", "ITRForm:TaxPaid/ITRForm:BalTaxPayable", Conv::kRefundTest},
    {"A18c", "ITRForm:Refund/ITRForm:RefundDue", Conv::kNilTest, "ITRForm:TaxPaid/ITRForm:BalTaxPayable"},
    {"A19a", "ITRForm:FilingStatus/ITRForm:ResidentialStatus", Conv::kFlagFirstThree, "RES"},
    {"A19b", "ITRForm:FilingStatus/ITRForm:ResidentialStatus", Conv::kFlagFirstThree, "NRI"},
    {"A19c", "ITRForm:FilingStatus/ITRForm:ResidentialStatus", Conv::kFlagFirstThree, "NOR"},
    {"A20a", "ITRForm:FilingStatus/ITRForm:ReturnFileSec", Conv::kFlag, "11"},
    {"A20b", "ITRForm:FilingStatus/ITRForm:ReturnFileSec", Conv::kFlag, "12"},
    {"A20c", "ITRForm:FilingStatus/ITRForm:ReturnFileSec", Conv::kFlagOneOf, kRevisedReturnCodes},
    {"A20d", "ITRForm:FilingStatus/ITRForm:ReturnFileSec", Conv::kFlag, "13"},
    {"A20e", "ITRForm:FilingStatus/ITRForm:ReturnFileSec", Conv::kFlag, "14"},
    {"A20f", "ITRForm:FilingStatus/ITRForm:ReturnFileSec", Conv::kFlag, "15"},
    {"A21a", "ITRForm:FilingStatus/ITRForm:ReceiptNo", Conv::kSpaceLetters},
    {"A21b", "ITRForm:FilingStatus/ITRForm:OrigRetFiledDate", Conv::kCompactDate},
    {"B1", "ITRForm:ITR1_IncomeDeductions/ITRForm:IncomeFromSal", Conv::kSpaceLetters},
    {"B2", "ITRForm:ITR1_IncomeDeductions/ITRForm:TotalIncomeOfHP", Conv::kSignSplit},
    {"B3", "ITRForm:ITR1_IncomeDeductions/ITRForm:IncomeOthSrc", Conv::kSignSplit},
    {"B4", "ITRForm:ITR1_IncomeDeductions/ITRForm:GrossTotIncome", Conv::kSignSplit},
    {"C1", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80C", Conv::kSpaceLetters},
    {"C2", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80CCC", Conv::kSpaceLetters},
    {"C3", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80CCD", Conv::kSpaceLetters},
    {"C4", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80CCF", Conv::kSpaceLetters},
    {"C5", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80D", Conv::kSpaceLetters},
    {"C6", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80DD", Conv::kSpaceLetters},
    {"C7", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80DDB", Conv::kSpaceLetters},
    {"C8", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80E", Conv::kSpaceLetters},
    {"C9", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80G", Conv::kSpaceLetters},
    {"C10", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GG", Conv::kSpaceLetters},
    {"C11", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GGA", Conv::kSpaceLetters},
    {"C12", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GGC", Conv::kSpaceLetters},
    {"C13", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80U", Conv::kSpaceLetters},
    {"C14", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:TotalChapVIADeductions", Conv::kSpaceLetters},
    {"C15", "ITRForm:ITR1_IncomeDeductions/ITRForm:TotalIncome", Conv::kSignSplit},
    {"D1", "ITRForm:ITR1_TaxComputation/ITRForm:TotalTaxPayable", Conv::kSpaceLetters},
    {"D2", "ITRForm:ITR1_TaxComputation/ITRForm:EducationCess", Conv::kSpaceLetters},
    {"D3", "ITRForm:ITR1_TaxComputation/ITRForm:GrossTaxLiability", Conv::kSpaceLetters},
    {"D4", "ITRForm:ITR1_TaxComputation/ITRForm:Section89", Conv::kSpaceLetters},
    {"D5", "ITRForm:ITR1_TaxComputation/ITRForm:Section90and91", Conv::kSpaceLetters},
    {"D6", "ITRForm:ITR1_TaxComputation/ITRForm:NetTaxLiability", Conv::kSpaceLetters},
    {"D7", "ITRForm:ITR1_TaxComputation/ITRForm:TotalIntrstPay", Conv::kSpaceLetters},
    {"D8", "ITRForm:ITR1_TaxComputation/ITRForm:TotTaxPlusIntrstPay", Conv::kSpaceLetters},
    {"D9", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax", Conv::kSpaceLetters},
    {"D10", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax", Conv::kSpaceLetters},
    {"D11", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS", Conv::kSpaceLetters},
    {"D12", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid", Conv::kSpaceLetters},
    {"D13", "ITRForm:TaxPaid/ITRForm:BalTaxPayable", Conv::kSpaceLetters},
    {"D14", "ITRForm:Refund/ITRForm:RefundDue", Conv::kSpaceLetters},
    {"D15", "ITRForm:Refund/ITRForm:BankAccountNumber", Conv::kSpaceLetters},
    {"D16", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:MICRCode", Conv::kSpaceLetters},
    {"D17b", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "SAV"},
    {"D17a", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "CUR"},
    {"D18a", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "N"},
    {"D18b", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "Y"},
    {"D19", "ITR1FORM:TaxExmpIntInc", Conv::kSpaceLetters},
    {"veri_signby", "ITRForm:Verification/ITRForm:Declaration/ITRForm:AssesseeVerName"},
    {"veri_father", "ITRForm:Verification/ITRForm:Declaration/ITRForm:FatherName"},
    {"veri_place", "ITRForm:Verification/ITRForm:Place"},
    {"veri_date", "ITRForm:Verification/ITRForm:Date", Conv::kCompactDate},
};
// clang-format on
static_assert(!HasOverlappingKeys(kBoxKeys2011));

// The box rows of 2011-12: TDS on salary, TDS on other income, tax payments.
constexpr BoxRowGroup kBoxRows2011[] = {
    {"S", "ITRForm:TDSonSalaries", "ITRForm:TDSonSalary", 3, kSalaryTdsBoxes},
    {"T", "ITRForm:TDSonOthThanSals", "ITRForm:TDSonOthThanSal", 4, kOtherTdsBoxes},
    {"R", "ITRForm:TaxPayments", "ITRForm:TaxPayment", 5, kTaxPaymentBoxes},
};

// SARAL-II of 2010-11: items 1 to 22, section PART-B.
// clang-format off
constexpr KeyRow kPartB2010[] = {
    {"id_1", "ITRForm:ITR1_IncomeDeductions/ITRForm:IncomeFromSal", Conv::kAmountOrNil},
    {"id_2", "ITRForm:ITR1_IncomeDeductions/ITRForm:TotalIncomeOfHP", Conv::kAmountOrNil},
    {"id_3", "ITRForm:ITR1_IncomeDeductions/ITRForm:IncomeOthSrc", Conv::kAmountOrNil},
    {"id_4", "ITRForm:ITR1_IncomeDeductions/ITRForm:GrossTotIncome", Conv::kAmountOrNil},
    {"id_5a", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80C", Conv::kAmountOrNil},
    {"id_5b", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80CCC", Conv::kAmountOrNil},
    {"id_5c", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80CCD", Conv::kAmountOrNil},
    {"id_5d", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80D", Conv::kAmountOrNil},
    {"id_5e", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80DD", Conv::kAmountOrNil},
    {"id_5f", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80DDB", Conv::kAmountOrNil},
    {"id_5g", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80E", Conv::kAmountOrNil},
    {"id_5h", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80G", Conv::kAmountOrNil},
    {"id_5i", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GG", Conv::kAmountOrNil},
    {"id_5j", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GGA", Conv::kAmountOrNil},
    {"id_5k", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GGC", Conv::kAmountOrNil},
    {"id_5l", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80U", Conv::kAmountOrNil},
    {"id_6", "ITRForm:ITR1_IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:TotalChapVIADeductions", Conv::kAmountOrNil},
    {"id_7", "ITRForm:ITR1_IncomeDeductions/ITRForm:TotalIncome", Conv::kAmountOrNil},
    {"id_8", "ITRForm:ITR1_TaxComputation/ITRForm:TotalTaxPayable", Conv::kAmountOrNil},
    {"id_9", "ITRForm:ITR1_TaxComputation/ITRForm:EducationCess", Conv::kAmountOrNil},
    {"id_10", "ITRForm:ITR1_TaxComputation/ITRForm:GrossTaxLiability", Conv::kAmountOrNil},
    {"id_11", "ITRForm:ITR1_TaxComputation/ITRForm:Section89", Conv::kAmountOrNil},
    {"id_12", "ITRForm:ITR1_TaxComputation/ITRForm:Section90and91", Conv::kAmountOrNil},
    {"id_13", "ITRForm:ITR1_TaxComputation/ITRForm:NetTaxLiability", Conv::kAmountOrNil},
    {"id_14", "ITRForm:ITR1_TaxComputation/ITRForm:TotalIntrstPay", Conv::kAmountOrNil},
    {"id_15", "ITRForm:ITR1_TaxComputation/ITRForm:TotTaxPlusIntrstPay", Conv::kAmountOrNil},
    {"id_16a", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax", Conv::kAmountOrNil},
    {"id_16b", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS", Conv::kAmountOrNil},
    {"id_16c", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax", Conv::kAmountOrNil},
    {"id_17", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid", Conv::kAmountOrNil},
    {"id_18", "ITRForm:TaxPaid/ITRForm:BalTaxPayable", Conv::kAmountOrNil},
    {"id_19", "ITRForm:Refund/ITRForm:RefundDue", Conv::kAmountOrNil},
    {"id_20", "ITRForm:Refund/ITRForm:BankAccountNumber"},
    {"id_21a", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "N"},
    {"id_21b", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "Y"},
    {"id_22a", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:MICRCode"},
    {"id_22b1", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "SAV"},
    {"id_22b2", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "CUR"},
};
// clang-format on
static_assert(!HasOverlappingKeys(kPartB2010));

// The form of 2008-09 and 2009-10: items 1 to 20, section PART-B.
// clang-format off
constexpr KeyRow kPartB[] = {
    {"ti_1", "ITRForm:IncomeDeductions/ITRForm:IncomeFromSal", Conv::kAmountOrNil},
    {"ti_2a", "ITRForm:IncomeDeductions/ITRForm:IncomeOthSrc/ITRForm:FamPension", Conv::kAmountOrNil},
    {"ti_2b", "ITRForm:IncomeDeductions/ITRForm:IncomeOthSrc/ITRForm:IndInterest", Conv::kAmountOrNil},
    {"ti_2c", "ITRForm:IncomeDeductions/ITRForm:IncomeOthSrc/ITRForm:IncomeFromOS", Conv::kAmountOrNil},
    {"ti_3", "ITRForm:IncomeDeductions/ITRForm:GrossTotIncome", Conv::kAmountOrNil},
    {"ti_4a", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80C", Conv::kAmountOrNil},
    {"ti_4b", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80CCC", Conv::kAmountOrNil},
    {"ti_4c", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80CCD", Conv::kAmountOrNil},
    {"ti_4d", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80D", Conv::kAmountOrNil},
    {"ti_4e", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80DD", Conv::kAmountOrNil},
    {"ti_4f", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80DDB", Conv::kAmountOrNil},
    {"ti_4g", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80E", Conv::kAmountOrNil},
    {"ti_4h", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80G", Conv::kAmountOrNil},
    {"ti_4i", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GG", Conv::kAmountOrNil},
    {"ti_4j", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GGA", Conv::kAmountOrNil},
    {"ti_4k", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80GGC", Conv::kAmountOrNil},
    {"ti_4l", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:Section80U", Conv::kAmountOrNil},
    {"ti_4m", "ITRForm:IncomeDeductions/ITRForm:DeductUndChapVIA/ITRForm:TotalChapVIADeductions", Conv::kAmountOrNil},
    {"ti_5", "ITRForm:IncomeDeductions/ITRForm:TotalIncome", Conv::kAmountOrNil},
    {"ti_6", "ITRForm:IncomeDeductions/ITRForm:NetAgriculturalIncome", Conv::kAmountOrNil},
    {"ti_7", "ITRForm:IncomeDeductions/ITRForm:AggregateIncome", Conv::kAmountOrNil},
    {"ti_8a", "ITRForm:TaxComputation/ITRForm:TaxOnAggregateInc", Conv::kAmountOrNil},
    {"ti_8b", "ITRForm:TaxComputation/ITRForm:RebateOnAgriInc", Conv::kAmountOrNil},
    {"ti_9a", "ITRForm:TaxComputation/ITRForm:TotalTaxPayable", Conv::kAmountOrNil},
    {"ti_9b", "ITRForm:TaxComputation/ITRForm:SurchargeOnTaxPayable", Conv::kAmountOrNil},
    {"ti_9c", "ITRForm:TaxComputation/ITRForm:EducationCess", Conv::kAmountOrNil},
    {"ti_9d", "ITRForm:TaxComputation/ITRForm:GrossTaxLiability", Conv::kAmountOrNil},
    {"ti_10", "ITRForm:TaxComputation/ITRForm:Section89", Conv::kAmountOrNil},
    {"ti_11", "ITRForm:TaxComputation/ITRForm:Section90and91", Conv::kAmountOrNil},
    {"ti_12", "ITRForm:TaxComputation/ITRForm:NetTaxLiability", Conv::kAmountOrNil},
    {"ti_13a", "ITRForm:TaxComputation/ITRForm:IntrstPay/ITRForm:IntrstPayUs234A", Conv::kAmountOrNil},
    {"ti_13b", "ITRForm:TaxComputation/ITRForm:IntrstPay/ITRForm:IntrstPayUs234B", Conv::kAmountOrNil},
    {"ti_13c", "ITRForm:TaxComputation/ITRForm:IntrstPay/ITRForm:IntrstPayUs234C", Conv::kAmountOrNil},
    {"ti_13d", "ITRForm:TaxComputation/ITRForm:IntrstPay/ITRForm:TotalIntrstPay", Conv::kAmountOrNil},
    {"ti_14", "ITRForm:TaxComputation/ITRForm:TotTaxPlusIntrstPay", Conv::kAmountOrNil},
    {"ti_15a", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax", Conv::kAmountOrNil},
    {"ti_15b", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS", Conv::kAmountOrNil},
    {"ti_15c", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax", Conv::kAmountOrNil},
    {"ti_15d", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid", Conv::kAmountOrNil},
    {"ti_16", "ITRForm:TaxPaid/ITRForm:BalTaxPayable", Conv::kAmountOrNil},
    {"ti_17", "ITRForm:Refund/ITRForm:RefundDue", Conv::kAmountOrNil},
    {"ti_18", "ITRForm:Refund/ITRForm:BankAccountNumber"},
    {"ti_19a", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "N"},
    {"ti_19b", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "Y"},
    {"ti_20", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:MICRCode"},
    {"ti_20a", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "SAV"},
    {"ti_20b", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "CUR"},
};
// clang-format on
static_assert(!HasOverlappingKeys(kPartB));

}  // namespace

// Fills every section of one ITR-1 return in a fixed order and passes the same ini and context to
// each filler. RecogniseReturn only yields the years 2008 to 2011, so the year tests below split
// those four: 2011 takes the box layout, 2010 the SARAL-II items, and 2008 and 2009 the older
// items.
void MapITR1(ReturnContext& context, const StagingSettings& settings) {
    // Every write in this run goes through ini, which is made from the form name ITR1, the
    // assessment year and the staging settings. It is shown and finished only after all fillers
    // have run.
    TIniControl ini = TIniControl::Create("ITR1", context.AssessmentYear, settings);
    // Base node for the key tables. Their paths, such as
    // ITRForm:PersonalInfo/ITRForm:Address/ITRForm:EmailAddress, are read relative to the child of
    // the return element named ITR1FORM:ITR1, found by name. The box-row groups below start
    // instead from context.FormElement(), the return element's first child.
    const XmlNode form = FindChild(context.ReturnRoot, "ITR1FORM:ITR1");
    // Local copy of the assessment year; it decides the layout in three places below.
    const int year = context.AssessmentYear;

    // Among recognised years only 2011 reaches this branch. The test is written as >=, so any
    // later year would take the box layout too.
    if (year >= 2011) {
        // Personal boxes are written first, then the box keys go into the same section; both
        // tables use form as their base node.
        WriteRows(ini, context, "PART-A-GEN", form, kPersonalBoxes);
        // kBoxKeys2011 has passed the static_assert against HasOverlappingKeys. It covers boxes
        // A14 to D19 and the four verification keys veri_signby, veri_father, veri_place and
        // veri_date, which is why this branch writes no kVerification rows. Its refund boxes A18a
        // to A18c read RefundDue and BalTaxPayable. The residential-status boxes A19a to A19c use
        // kFlagFirstThree with RES, NRI and NOR.
        WriteRows(ini, context, "PART-A-GEN", form, kBoxKeys2011);
        // The groups go in table order: S for TDS on salaries, T for TDS on other income, then R
        // for tax payments. Each group names a parent element and its repeated row element, such
        // as ITRForm:TDSonSalaries and ITRForm:TDSonSalary.
        for (const BoxRowGroup& group : kBoxRows2011) {
            // Box rows take context.FormElement() as their base rather than form, and the call
            // passes no context.
            WriteBoxRowGroup(ini, "PART-A-GEN", context.FormElement(), group);
        }
        // The preparer goes to PART-A-GEN with the box-form key set kTaxReturnPreparerBoxes; the
        // older forms use kTaxReturnPreparer in PART-B.
        WriteTaxReturnPreparer(ini, context, "PART-A-GEN", kTaxReturnPreparerBoxes);
    } else {
        // 2010 takes kPartB2010 (items 1 to 22), while 2008 and 2009 take kPartB (items 1 to 20).
        // Wrapping one operand in std::span makes the other array convert to a span as well, so
        // part_b keeps the length of the chosen table. Two bare arrays of different lengths would
        // decay to pointers and lose it.
        const auto part_b = year == 2010 ? std::span<const KeyRow>(kPartB2010) : kPartB;
        // In both tables the amount items use kAmountOrNil and the bank account number and MICR
        // code rows name no conversion. The ECS and account-type boxes use kFlag with N, Y, SAV
        // and CUR.
        WriteRows(ini, context, "PART-B", form, part_b);
        // The older tables hold no verification keys, so kVerification is written into PART-B
        // after them.
        WriteRows(ini, context, "PART-B", form, kVerification);
        // The preparer of the older forms goes to PART-B with the kTaxReturnPreparer key set.
        WriteTaxReturnPreparer(ini, context, "PART-B", kTaxReturnPreparer);
        // AIR and exempt income are filled only for 2008 to 2010. The 2011 layout calls neither
        // filler, and its D19 row reads ITR1FORM:TaxExmpIntInc.
        FillScheduleAIR(ini, context);
        FillExemptIncome(ini, context);
    }
    // The TDS and tax-payment schedules run for every year, after the layout branch. For 2011 they
    // come on top of the S, T and R box rows already written to PART-A-GEN.
    FillScheduleTDS1(ini, context);
    FillScheduleTDS2(ini, context);
    // The tax-payment schedule IT is the last of the three fillers that run for every year.
    FillScheduleIT(ini, context);
    // PART-A-GEN is filled by its filler only for 2010 and earlier; for 2011 that section was
    // already written from kPersonalBoxes and kBoxKeys2011.
    if (year <= 2010) FillPartAGen(ini, context);
    // The report is shown once every filler has written to ini, and Finish comes last.
    ini.ShowReport();
    ini.Finish();
}

}  // namespace orvane
