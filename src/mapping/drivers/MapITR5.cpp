/*
 * Fills the staging output for an ITR-5 return. MapITR5 creates the output control for the form
 * and assessment year, then runs the fills for each part and schedule in a fixed sequence, all
 * sharing that one control and the context. The sequence is: balance sheet, profit and loss, other
 * information and quantitative details; then the Part B computation from kIncomeAndTax,
 * verification and refund account; then the schedules from house property through partners and
 * fringe benefits; and finally Part A general. The fringe benefit tax block is gated on the
 * assessment year. Showing the report and finishing the control come last.
 */
#include "mapping/drivers/MapITR5.h"

#include "mapping/drivers/BusinessPartB.h"
#include "mapping/fill/AirAndExemptIncome.h"
#include "mapping/fill/BalanceSheet.h"
#include "mapping/fill/CapitalGainsAndOtherSources.h"
#include "mapping/fill/Depreciation.h"
#include "mapping/fill/FringeBenefits.h"
#include "mapping/fill/KeyTable.h"
#include "mapping/fill/LossSetOff.h"
#include "mapping/fill/OtherInformation.h"
#include "mapping/fill/PartAGen.h"
#include "mapping/fill/Partners.h"
#include "mapping/fill/ProfitAndLoss.h"
#include "mapping/fill/ProfitLinkedDeductions.h"
#include "mapping/fill/QuantitativeDetails.h"
#include "mapping/fill/ScheduleBP.h"
#include "mapping/fill/ScheduleHP.h"
#include "mapping/fill/ScheduleVIA.h"
#include "mapping/fill/ScientificResearch.h"
#include "mapping/fill/SpecialRateAndClubbedIncome.h"
#include "mapping/fill/TaxPaymentSchedules.h"

namespace orvane {
namespace {

// Short alias so that each row of kIncomeAndTax fits on one line; every income and tax row uses
// Conv::kAmountOrNil.
constexpr Conv kAmount = Conv::kAmountOrNil;

// Computation of total income (ti_) and of tax (tti_; lines 2 and 3 the
// rebate under section 88E and the tax after it), below the form element.
// clang-format off
constexpr KeyRow kIncomeAndTax[] = {
    {"ti_1", "ITRForm:PartB-TI/ITRForm:IncomeFromHP", kAmount},
    {"ti_2i", "ITRForm:PartB-TI/ITRForm:ProfBusGain/ITRForm:ProfGainNoSpecBus", kAmount},
    {"ti_2ii", "ITRForm:PartB-TI/ITRForm:ProfBusGain/ITRForm:ProfGainSpecBus", kAmount},
    {"ti_2iii", "ITRForm:PartB-TI/ITRForm:ProfBusGain/ITRForm:TotProfBusGain", kAmount},
    {"ti_3ai", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:ShortTerm/ITRForm:ShortTermUs111A", kAmount},
    {"ti_3aii", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:ShortTerm/ITRForm:ShortTermOther", kAmount},
    {"ti_3aiii", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:ShortTerm/ITRForm:TotalShortTerm", kAmount},
    {"ti_3b", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:LongTerm", kAmount},
    {"ti_3c", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:TotalCapGains", kAmount},
    {"ti_4a", "ITRForm:PartB-TI/ITRForm:IncFromOS/ITRForm:OtherSrcThanOwnRaceHorse", kAmount},
    {"ti_4b", "ITRForm:PartB-TI/ITRForm:IncFromOS/ITRForm:FromOwnRaceHorse", kAmount},
    {"ti_4c", "ITRForm:PartB-TI/ITRForm:IncFromOS/ITRForm:TotIncFromOS", kAmount},
    {"ti_5", "ITRForm:PartB-TI/ITRForm:TotalTI", kAmount},
    {"ti_6", "ITRForm:PartB-TI/ITRForm:CurrentYearLoss", kAmount},
    {"ti_7", "ITRForm:PartB-TI/ITRForm:BalanceAfterSetoffLosses", kAmount},
    {"ti_8", "ITRForm:PartB-TI/ITRForm:BroughtFwdLossesSetoff", kAmount},
    {"ti_9", "ITRForm:PartB-TI/ITRForm:GrossTotalIncome", kAmount},
    {"ti_10", "ITRForm:PartB-TI/ITRForm:DeductionsUnderScheduleVIA", kAmount},
    {"ti_11", "ITRForm:PartB-TI/ITRForm:TotalIncome", kAmount},
    {"ti_12", "ITRForm:PartB-TI/ITRForm:NetAgricultureIncomeOrOtherIncomeForRate", kAmount},
    {"ti_13", "ITRForm:PartB-TI/ITRForm:AggregateIncome", kAmount},
    {"ti_14", "ITRForm:PartB-TI/ITRForm:LossesOfCurrentYearCarriedFwd", kAmount},
    {"tti_1a", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxAtNormalRates", kAmount},
    {"tti_1b", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxAtSpecialRates", kAmount},
    {"tti_1c", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxPayableOnTotInc", kAmount},
    {"tti_2", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:RebateUs88E", kAmount},
    {"tti_3", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:BalTaxPayable", kAmount},
    {"tti_4", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:SurchargeOnTaxPayable", kAmount},
    {"tti_5", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:EducationCess", kAmount},
    {"tti_6", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:GrossTaxLiability", kAmount},
    {"tti_7a", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section90", kAmount},
    {"tti_7b", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section91", kAmount},
    {"tti_7c", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:TotTaxRelief", kAmount},
    {"tti_8", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:NetTaxLiability", kAmount},
    {"tti_9a", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:IntrstPayUs234A", kAmount},
    {"tti_9b", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:IntrstPayUs234B", kAmount},
    {"tti_9c", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:IntrstPayUs234C", kAmount},
    {"tti_9d", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:TotalIntrstPay", kAmount},
    {"tti_10", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:AggregateTaxInterestLiability", kAmount},
    {"tti_11a", "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax", kAmount},
    {"tti_11b", "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS", kAmount},
    {"tti_11c", "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TCS", kAmount},
    {"tti_11d", "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax", kAmount},
    {"tti_11e", "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid", kAmount},
    {"tti_12", "ITRForm:PartB_TTI/ITRForm:TaxPaid/ITRForm:BalTaxPayable", kAmount},
    {"tti_13", "ITRForm:PartB_TTI/ITRForm:RefundsDue", kAmount},
};
// clang-format on
static_assert(!HasOverlappingKeys(kIncomeAndTax));

}  // namespace

// Maps one ITR-5 return held in context. The context must carry the assessment year and the form
// element, and the settings are used only to create the control.
void MapITR5(ReturnContext& context, const StagingSettings& settings) {
    TIniControl ini = TIniControl::Create("ITR5", context.AssessmentYear, settings);
    FillBalanceSheet(ini, context);
    FillProfitAndLoss(ini, context);
    FillPartAOI(ini, context);
    FillPartAQD(ini, context);
    // All ti_ and tti_ keys go to PART-B, with paths below the form element. The two parents are
    // spelt ITRForm:PartB-TI and ITRForm:PartB_TTI, and each path must match the XML exactly as
    // written.
    WriteRows(ini, context, "PART-B", context.FormElement(), kIncomeAndTax);
    // Fringe benefit tax was assessed with the return up to 2009-10 only.
    if (context.AssessmentYear < 2010) WriteFringeBenefitTax(ini, context);
    // Verification and the refund account are written straight after Part B and before any
    // schedule.
    WriteVerification(ini, context);
    WriteRefundAccount(ini, context);
    // Schedules follow in this order: house property, business, depreciation, scientific research,
    // capital gains, other sources, then the loss set-off schedules CYLA, BFLA and CFL.
    FillScheduleHP(ini, context);
    FillScheduleBP(ini, context);
    FillScheduleDPM(ini, context);
    FillScheduleESR(ini, context);
    FillScheduleCG(ini, context);
    FillScheduleOS(ini, context);
    FillScheduleCYLA(ini, context);
    FillScheduleBFLA(ini, context);
    FillScheduleCFL(ini, context);
    FillSchedule10A(ini, context);
    FillSchedule80G(ini, context);
    FillSchedule80IA(ini, context);
    FillScheduleVIA(ini, context);
    FillScheduleSTT(ini, context);
    FillExemptIncome(ini, context);
    FillScheduleSI(ini, context);
    FillScheduleFBI(ini, context);
    // Tax payments, TDS on other income and collections. Unlike ITR-4S, no FillScheduleTDS1 call
    // is made for this form.
    FillScheduleIT(ini, context);
    FillScheduleTDS2(ini, context);
    FillScheduleTCS(ini, context);
    FillPartners(ini, context);
    FillScheduleFBT(ini, context);
    // Part A general is the last fill, run after the partner and fringe benefit schedules.
    FillPartAGen(ini, context);
    // Report and finish run after every fill, in that order.
    ini.ShowReport();
    ini.Finish();
}

}  // namespace orvane
