/*
 * Writes the partner-firm rows of Schedule IF into the SCHEDULE-IF numbered table and, for form
 * code 3 only, the firm incomes of Schedule BPA into SCHEDULE-BP. Both tables pass
 * context.ScheduleTotals, so their amount columns are added into the same running totals once each
 * column is written.
 */
#include "mapping/fill/PartnerFirms.h"

#include "mapping/fill/NumberedTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Below ITRForm:PartnerFirmDetails.
constexpr TableColumn kFirmColumns[] = {
    {{"FirmName", "ITRForm:FirmName"}},
    {{"PAN", "ITRForm:FirmPAN"}},
    {{"Percentage", "ITRForm:ProfitSharePercent", Conv::kAmountOrNil}},
    {{"Amount", "ITRForm:ProfitShareAmt", Conv::kAmountOrNil}, 11},
    {{"Capital", "ITRForm:FirmCapBalOn31Mar", Conv::kAmountOrNil}, 12},
};

// Below ITRForm:PartnerFirmIncomes.
constexpr TableColumn kFirmIncomeColumns[] = {
    {{"PAN", "ITRForm:FirmPAN"}},
    {{"Salary", "ITRForm:FirmSalBonComRen", Conv::kAmountOrNil}, 13},
    {{"Interest", "ITRForm:IntFirmCap", Conv::kAmountOrNil}, 14},
    {{"Total", "ITRForm:TotalIncome", Conv::kAmountOrNil}, 15},
    {{"Expenses", "ITRForm:Expenses", Conv::kAmountOrNil}, 16},
    {{"NetIncome", "ITRForm:NetIncome", Conv::kAmountOrNil}, 17},
};

// Amounts are added into their totals after each column is written.
constexpr NumberedTable kFirms{
    "SCHEDULE-IF", "ITRForm:PartnerFirmDetails", kFirmColumns, {}, SlotOrder::kWriteThenAdd};
// Firm incomes match the firms by PAN and use the same write-then-add order, so their amounts
// accumulate into the same totals as the firms.
constexpr NumberedTable kFirmIncomes{
    "SCHEDULE-BP", "ITRForm:PartnerFirmIncomes", kFirmIncomeColumns, {}, SlotOrder::kWriteThenAdd};

}  // namespace

void FillScheduleIFAndBPA(TIniControl& ini, ReturnContext& context) {
    // A present schedule of firms without rows prints one empty line.
    if (const XmlNode firms = FindChild(context.FormElement(), "ITRForm:ScheduleIF")) {
        // Passing ScheduleTotals adds each written amount into the return's schedule totals.
        WriteTableOrPlaceholder(ini, firms, kFirms, &context.ScheduleTotals);
    }
    // Only form code 3 reads Schedule BPA; every other form skips it even when the element is
    // present.
    if (context.FormCode == 3) {
        const XmlNode incomes = FindChild(context.FormElement(), "ITRForm:ScheduleBPA");
        // Unlike Schedule IF, this goes through WriteNumberedTable rather than
        // WriteTableOrPlaceholder, and an absent BPA element writes nothing.
        if (incomes) WriteNumberedTable(ini, incomes, kFirmIncomes, &context.ScheduleTotals);
    }
}

}  // namespace orvane
