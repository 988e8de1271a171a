/*
 * Writes an ITR-4 return into a TIniControl made for ITR4 and the assessment year, in one fixed
 * sequence of fillers. Balance sheet and profit and loss come first, then the other-information
 * and quantitative parts, then PART-B from kPartB with the verification and preparer. Each
 * schedule follows, then the tax-payment schedules and PART-A-GEN. kPartB maps each key of the
 * total-income (ti_) and tax (tti_) computations to a path below the form element and a
 * conversion, and a static_assert rejects it at compile time if HasOverlappingKeys holds. Unlike
 * ITR-1, only the AIR schedule depends on the year.
 */
#include "mapping/drivers/MapITR4.h"

#include "mapping/fill/AirAndExemptIncome.h"
#include "mapping/fill/BalanceSheet.h"
#include "mapping/fill/CapitalGainsAndOtherSources.h"
#include "mapping/fill/Depreciation.h"
#include "mapping/fill/KeyTable.h"
#include "mapping/fill/LossSetOff.h"
#include "mapping/fill/OtherInformation.h"
#include "mapping/fill/PartAGen.h"
#include "mapping/fill/PartnerFirms.h"
#include "mapping/fill/ProfitAndLoss.h"
#include "mapping/fill/ProfitLinkedDeductions.h"
#include "mapping/fill/QuantitativeDetails.h"
#include "mapping/fill/ScheduleBP.h"
#include "mapping/fill/ScheduleHP.h"
#include "mapping/fill/ScheduleS.h"
#include "mapping/fill/ScheduleVIA.h"
#include "mapping/fill/ScientificResearch.h"
#include "mapping/fill/SpecialRateAndClubbedIncome.h"
#include "mapping/fill/TaxPaymentSchedules.h"
#include "mapping/fill/Verification.h"

namespace orvane {
namespace {

// Short name for the conversion used by every amount row of kPartB. The account number and MICR
// code rows name no conversion, and the ECS and account-type boxes use kFlag with N, Y, SAV and
// CUR.
constexpr Conv kAmount = Conv::kAmountOrNil;

// Computation of total income (ti_), of tax with the refund particulars
// (tti_; lines 2 and 3 the rebate under section 88E and the tax after it) and
// the verification, below the form element.
// clang-format off
constexpr KeyRow kPartB[] = {
    {"ti_1", "ITRForm:PartB-TI/ITRForm:Salaries", kAmount},
    {"ti_2", "ITRForm:PartB-TI/ITRForm:IncomeFromHP", kAmount},
    {"ti_3i", "ITRForm:PartB-TI/ITRForm:ProfBusGain/ITRForm:ProfGainNoSpecBus", kAmount},
    {"ti_3ii", "ITRForm:PartB-TI/ITRForm:ProfBusGain/ITRForm:ProfGainSpecBus", kAmount},
    {"ti_3iii", "ITRForm:PartB-TI/ITRForm:ProfBusGain/ITRForm:TotProfBusGain", kAmount},
    {"ti_4ai", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:ShortTerm/ITRForm:ShortTermUs111A", kAmount},
    {"ti_4aii", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:ShortTerm/ITRForm:ShortTermOther", kAmount},
    {"ti_4aiii", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:ShortTerm/ITRForm:TotalShortTerm", kAmount},
    {"ti_4b", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:LongTerm", kAmount},
    {"ti_4c", "ITRForm:PartB-TI/ITRForm:CapGain/ITRForm:TotalCapGains", kAmount},
    {"ti_5a", "ITRForm:PartB-TI/ITRForm:IncFromOS/ITRForm:OtherSrcThanOwnRaceHorse", kAmount},
    {"ti_5b", "ITRForm:PartB-TI/ITRForm:IncFromOS/ITRForm:FromOwnRaceHorse", kAmount},
    {"ti_5c", "ITRForm:PartB-TI/ITRForm:IncFromOS/ITRForm:TotIncFromOS", kAmount},
    {"ti_6", "ITRForm:PartB-TI/ITRForm:TotalTI", kAmount},
    {"ti_7", "ITRForm:PartB-TI/ITRForm:CurrentYearLoss", kAmount},
    {"ti_8", "ITRForm:PartB-TI/ITRForm:BalanceAfterSetoffLosses", kAmount},
    {"ti_9", "ITRForm:PartB-TI/ITRForm:BroughtFwdLossesSetoff", kAmount},
    {"ti_10", "ITRForm:PartB-TI/ITRForm:GrossTotalIncome", kAmount},
    {"ti_11", "ITRForm:PartB-TI/ITRForm:DeductionsUnderScheduleVIA", kAmount},
    {"ti_12", "ITRForm:PartB-TI/ITRForm:TotalIncome", kAmount},
    {"ti_13", "ITRForm:PartB-TI/ITRForm:NetAgricultureIncomeOrOtherIncomeForRate", kAmount},
    {"ti_14", "ITRForm:PartB-TI/ITRForm:AggregateIncome", kAmount},
    {"ti_15", "ITRForm:PartB-TI/ITRForm:LossesOfCurrentYearCarriedFwd", kAmount},
    {"tti_1a", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxAtNormalRatesOnAggrInc", kAmount},
    {"tti_1b", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxAtSpecialRates", kAmount},
    {"tti_1c", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxPayableOnTotInc", kAmount},
    {"tti_2", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:RebateUs88E", kAmount},
    {"tti_3", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:BalTaxPayable", kAmount},
    {"tti_4", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:SurchargeOnTaxPayable", kAmount},
    {"tti_5", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:EducationCess", kAmount},
    {"tti_6", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:GrossTaxLiability", kAmount},
    {"tti_7a", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section89", kAmount},
    {"tti_7b", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section90", kAmount},
    {"tti_7c", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section91", kAmount},
    {"tti_7d", "ITRForm:PartB_TTI/ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:TotTaxRelief", kAmount},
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
    {"tti_13", "ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:RefundDue", kAmount},
    {"tti_14", "ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:BankAccountNumber"},
    {"tti_15a", "ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "N"},
    {"tti_15b", "ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "Y"},
    {"tti_16", "ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:MICRCode"},
    {"tti_16a", "ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "SAV"},
    {"tti_16b", "ITRForm:PartB_TTI/ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "CUR"},
};
// clang-format on
static_assert(!HasOverlappingKeys(kPartB));

}  // namespace

// Every filler receives the same ini and context, one after another in the order written below.
void MapITR4(ReturnContext& context, const StagingSettings& settings) {
    // Made from the form name ITR4, the assessment year and the settings. Every section of this
    // run is written through it before ShowReport and Finish.
    TIniControl ini = TIniControl::Create("ITR4", context.AssessmentYear, settings);
    // The balance sheet and profit and loss come first, ahead of the other-information and
    // quantitative-details parts.
    FillBalanceSheet(ini, context);
    FillProfitAndLoss(ini, context);
    FillPartAOI(ini, context);
    FillPartAQD(ini, context);
    // kPartB paths start below context.FormElement(), the return element's first child; for
    // example, ti_1 reads ITRForm:PartB-TI/ITRForm:Salaries.
    WriteRows(ini, context, "PART-B", context.FormElement(), kPartB);
    // The verification and preparer rows go into PART-B after the computation, with the same key
    // sets that MapITR1 uses for its older forms.
    WriteRows(ini, context, "PART-B", context.FormElement(), kVerification);
    WriteTaxReturnPreparer(ini, context, "PART-B", kTaxReturnPreparer);
    // The schedules follow in this order, from salaries through house property, business,
    // depreciation, capital gains and other sources to the loss set-offs and deductions. Each
    // filler reads its own part of the return through context.
    FillScheduleS(ini, context);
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
    // Then come the special-rate, clubbed-income and remaining income schedules, before exempt
    // income.
    FillScheduleSTT(ini, context);
    FillScheduleSPI(ini, context);
    FillScheduleSI(ini, context);
    FillScheduleIFAndBPA(ini, context);
    // Exempt income is filled for every year, while AIR stops after 2010, so a 2011 return gets no
    // AIR schedule.
    FillExemptIncome(ini, context);
    if (context.AssessmentYear <= 2010) FillScheduleAIR(ini, context);
    // Tax-payment schedules: IT, both TDS schedules and TCS; of the four, only TCS has no call in
    // MapITR1.
    FillScheduleIT(ini, context);
    FillScheduleTDS1(ini, context);
    FillScheduleTDS2(ini, context);
    FillScheduleTCS(ini, context);
    // PART-A-GEN is filled for every year here, unlike MapITR1, which fills it only up to 2010.
    FillPartAGen(ini, context);
    // The report is shown after all fillers have written, and Finish closes the run.
    ini.ShowReport();
    ini.Finish();
}

}  // namespace orvane
