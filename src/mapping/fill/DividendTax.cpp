/*
 * Fills Schedule DDT and Schedule DDTP. Each dividend declaration becomes its own numbered
 * section, and each tax payment becomes a numbered challan row whose amounts are added into the
 * return's schedule totals. Both lists go through WriteTableOrPlaceholder, so an empty list still
 * writes one row.
 */
#include "mapping/fill/DividendTax.h"

#include "mapping/fill/KeyTable.h"
#include "mapping/fill/NumberedTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Every amount column here uses this conversion, so a blank or zero amount prints "Nil".
constexpr Conv kAmount = Conv::kAmountOrNil;

// Below ITRForm:DDT: one declaration of dividend, items 1 to 6.
// clang-format off
constexpr TableColumn kDeclarationColumns[] = {
    {{"ddt_1", "ITRForm:DateOfDeclareDividProfDomesComp", Conv::kDateByPosition}},
    {{"ddt_2a", "ITRForm:RateDividPrevYrType", kAmount}},
    {{"ddt_2b", "ITRForm:RateDividPrevYr", kAmount}},
    {{"ddt_3", "ITRForm:AmtAnyDividDeclarOrPaid", kAmount}},
    {{"ddt_4a", "ITRForm:TaxPayOnDividDeclarOrPaid/ITRForm:AddLITPayUs115_O", kAmount}},
    {{"ddt_4b", "ITRForm:TaxPayOnDividDeclarOrPaid/ITRForm:Surcharge", kAmount}},
    {{"ddt_4c", "ITRForm:TaxPayOnDividDeclarOrPaid/ITRForm:EducationCess", kAmount}},
    {{"ddt_4d", "ITRForm:TaxPayOnDividDeclarOrPaid/ITRForm:TotDDTPayable", kAmount}},
    {{"ddt_5", "ITRForm:IntPayUs115P", kAmount}},
    {{"ddt_6", "ITRForm:AddLITPlusIntrestPayable", kAmount}},
};
// clang-format on
constexpr NumberedTable kDeclarations{"SCHEDULE-DDT", "ITRForm:DDT", kDeclarationColumns};

// Below ITRForm:ScheduleDDT: items 7 and 8, once for all declarations.
constexpr KeyRow kDividendTaxPaid[] = {
    {"ddt_7", "ITRForm:TaxAndInterestPaid", kAmount},
    {"ddt_8", "ITRForm:NetDDTPayableOrRefund", kAmount},
};

// The fringe-benefit schedule builds its challan columns with 21, so the two payment schedules are
// told apart by this argument.
constexpr auto kChallanColumns = ChallanColumns(22);
constexpr NumberedTable kPayments{"SCHEDULE-DDTP", "ITRForm:TaxPayment", kChallanColumns,
                                  kChallanBranch};

}  // namespace

void FillScheduleDDT(TIniControl& ini, const ReturnContext& context) {
    const XmlNode schedule = FindChild(context.FormElement(), "ITRForm:ScheduleDDT");
    // nullptr means the declarations add nothing into ScheduleTotals; only the payments do.
    WriteTableOrPlaceholder(ini, schedule, kDeclarations, nullptr);
    // Items 7 and 8 are single values, so they are written only when the schedule exists, not once
    // per declaration.
    if (schedule) WriteRows(ini, context, "SCHEDULE-MAT", schedule, kDividendTaxPaid);
}

// The context is non-const because the payment amounts are added into its ScheduleTotals.
void FillScheduleDDTP(TIniControl& ini, ReturnContext& context) {
    const XmlNode payments = FindChild(context.FormElement(), "ITRForm:ScheduleDDTP");
    WriteTableOrPlaceholder(ini, payments, kPayments, &context.ScheduleTotals);
}

}  // namespace orvane
