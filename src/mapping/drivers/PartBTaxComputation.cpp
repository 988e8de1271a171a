/*
 * Writes the Part B tax computation, refund details, verification and tax return preparer blocks
 * of a return into the PART-B section. WritePartBTaxComputation works on a control its caller has
 * already created, and leaves showing the report and finishing to that caller. The tti_ rows are
 * read below ITRForm:PartB_TTI, found under the context's form element; the verification rows are
 * read from the form element itself.
 */
#include "mapping/drivers/PartBTaxComputation.h"

#include "mapping/fill/KeyTable.h"
#include "mapping/fill/Verification.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Below ITRForm:PartB_TTI.
// clang-format off
constexpr KeyRow kTaxComputation[] = {
    {"tti_1a", "ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxAtNormalRatesOnAggrInc", Conv::kAmountOrNil},
    {"tti_1b", "ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxAtSpecialRates", Conv::kAmountOrNil},
    {"tti_1c", "ITRForm:ComputationOfTaxLiability/ITRForm:TaxPayableOnTI/ITRForm:TaxPayableOnTotInc", Conv::kAmountOrNil},
    {"tti_2", "ITRForm:ComputationOfTaxLiability/ITRForm:SurchargeOnTaxPayable", Conv::kAmountOrNil},
    {"tti_3", "ITRForm:ComputationOfTaxLiability/ITRForm:EducationCess", Conv::kAmountOrNil},
    {"tti_4", "ITRForm:ComputationOfTaxLiability/ITRForm:GrossTaxLiability", Conv::kAmountOrNil},
    {"tti_5a", "ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section89", Conv::kAmountOrNil},
    {"tti_5b", "ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section90", Conv::kAmountOrNil},
    {"tti_5c", "ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:Section91", Conv::kAmountOrNil},
    {"tti_5d", "ITRForm:ComputationOfTaxLiability/ITRForm:TaxRelief/ITRForm:TotTaxRelief", Conv::kAmountOrNil},
    {"tti_6", "ITRForm:ComputationOfTaxLiability/ITRForm:NetTaxLiability", Conv::kAmountOrNil},
    {"tti_7a", "ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:IntrstPayUs234A", Conv::kAmountOrNil},
    {"tti_7b", "ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:IntrstPayUs234B", Conv::kAmountOrNil},
    {"tti_7c", "ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:IntrstPayUs234C", Conv::kAmountOrNil},
    {"tti_7d", "ITRForm:ComputationOfTaxLiability/ITRForm:IntrstPay/ITRForm:TotalIntrstPay", Conv::kAmountOrNil},
    {"tti_8", "ITRForm:ComputationOfTaxLiability/ITRForm:AggregateTaxInterestLiability", Conv::kAmountOrNil},
    {"tti_9a", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:AdvanceTax", Conv::kAmountOrNil},
    {"tti_9b", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TDS", Conv::kAmountOrNil},
    {"tti_9c", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:SelfAssessmentTax", Conv::kAmountOrNil},
    {"tti_9d", "ITRForm:TaxPaid/ITRForm:TaxesPaid/ITRForm:TotalTaxesPaid", Conv::kAmountOrNil},
    {"tti_10", "ITRForm:TaxPaid/ITRForm:BalTaxPayable", Conv::kAmountOrNil},
    {"tti_11", "ITRForm:Refund/ITRForm:RefundDue", Conv::kAmountOrNil},
    {"tti_12", "ITRForm:Refund/ITRForm:BankAccountNumber", Conv::kAmountOrNil, {}, Forms({2})},
    {"tti_12", "ITRForm:Refund/ITRForm:BankAccountNumber", Conv::kAsIs, {}, Forms({3})},
    {"tti_13a", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "N"},
    {"tti_13b", "ITRForm:Refund/ITRForm:EcsRequired", Conv::kFlag, "Y"},
    {"tti_14", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:MICRCode"},
    {"tti_14a", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "SAV"},
    {"tti_14b", "ITRForm:Refund/ITRForm:DepositToBankAccount/ITRForm:BankAccountType", Conv::kFlag, "CUR"},
};
// clang-format on
static_assert(!HasOverlappingKeys(kTaxComputation));

}  // namespace

// Requires an output control already created for the current form; the context is only read. Only
// the tti_12 rows depend on the form code, and every other row applies to each form that calls
// this.
void WritePartBTaxComputation(TIniControl& ini, const ReturnContext& context) {
    const XmlNode form = context.FormElement();
    // tti_12 appears twice in the table: form 2 converts the bank account number with
    // kAmountOrNil, and form 3 keeps it as is. The two form sets are disjoint, so the static check
    // passes and other forms write no tti_12. tti_13a/b and tti_14a/b each test EcsRequired or
    // BankAccountType against one value, and tti_14 uses the row's default conversion.
    WriteRows(ini, context, "PART-B", FindChild(form, "ITRForm:PartB_TTI"), kTaxComputation);
    // Verification paths start at the form element rather than below PartB_TTI, so they get the
    // form node.
    WriteRows(ini, context, "PART-B", form, kVerification);
    // Preparer rows come from kTaxReturnPreparer and also land in PART-B. This call takes no XML
    // node.
    WriteTaxReturnPreparer(ini, context, "PART-B", kTaxReturnPreparer);
}

}  // namespace orvane
