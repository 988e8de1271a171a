/*
 * Fills four tax-payment schedules: TDS on salary, TDS on other income, TCS, and tax paid. A
 * TaxSchedule constant describes each one. FillTaxSchedule picks the container element by form,
 * then the row element (firms use their own). On forms and years with the box layout, it writes
 * only the rows beyond the boxes, as overflow sections. Otherwise it writes a numbered table whose
 * amounts add into context.ScheduleTotals, plus a placeholder row before 2011 when no rows exist.
 */
#include "mapping/fill/TaxPaymentSchedules.h"

#include <span>
#include <string>

#include "convert/Conversions.h"
#include "mapping/fill/BoxRowGroups.h"
#include "mapping/fill/KeyTable.h"
#include "mapping/fill/NumberedTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Holds everything that varies between the four schedules, so one routine can fill all of them.
struct TaxSchedule {
    std::string_view section;        // "SCHEDULE-TDS1"
    char line_letter;                // LineNo of an overflow row: "R6" is the sixth payment
    std::string_view own_container;  // container of the forms below
    // The forms on which own_container is looked up instead of container.
    When own_container_forms;
    std::string_view container;         // container of the other forms
    std::string_view firm_row_element;  // row element of ITR-5 and ITR-6
    std::string_view row_element;       // row element of the other forms
    // How many rows the box layout prints in boxes. WriteOverflowRow skips rows 1 to this number
    // and numbers later rows from 1 again.
    int boxes;
    When box_layout;  // forms and years whose first rows stand in boxes
    // The columns of the numbered table. Their trailing numbers are ScheduleTotals slots (1 to 5
    // for TDS1, 6 to 8 for TDS2, 18 to 20 for TCS).
    std::span<const TableColumn> columns;
    Continuation continuation;  // the address or the bank branch under a row
    // The columns of an overflow row, written as Col1, Col2 and so on in this order.
    std::span<const BoxColumn> box_columns;
};

// These paths are relative to a single row, so each row carries its own deductor details.
constexpr std::string_view kDeductorTan = "ITRForm:EmployerOrDeductorOrCollectDetl/ITRForm:TAN";
constexpr std::string_view kDeductorUtn = "ITRForm:EmployerOrDeductorOrCollectDetl/ITRForm:UTN";
constexpr std::string_view kDeductorName =
    "ITRForm:EmployerOrDeductorOrCollectDetl/ITRForm:EmployerOrDeductorOrCollecterName";

// The deductor's (or collector's) address, printed under its name: below the
// row where a return has it there, else below the deductor's details, where
// the department's schema places it.
constexpr Continuation kDeductorAddress{kAddressParts, "Name",
                                        "ITRForm:EmployerOrDeductorOrCollectDetl"};

constexpr TableColumn kSalaryTdsColumns[] = {
    {{"TAN", kDeductorTan}},
    {{"UTN", kDeductorUtn}},
    {{"Name", kDeductorName}},
    {{"Income", "ITRForm:IncChrgSal", Conv::kAmountOrNil}, 1},
    {{"Deduction", "ITRForm:DeductUnderChapVIA", Conv::kAmountOrNil}, 2},
    {{"TaxPayable", "ITRForm:TaxPayIncluSurchEdnCes", Conv::kAmountOrNil}, 3},
    {{"TaxDeposited", "ITRForm:TotalTDSSal", Conv::kAmountOrNil}, 4},
    {{"Balance", "ITRForm:TaxPayRefund", Conv::kAmountOrNil}, 5},
};

constexpr TableColumn kOtherTdsColumns[] = {
    {{"TAN", kDeductorTan}},
    {{"UTN", kDeductorUtn}},
    {{"Name", kDeductorName}},
    {{"AmountPaid", "ITRForm:AmtPaid", Conv::kAmountOrNil}, 6},
    {{"Date", "ITRForm:DatePayCred", Conv::kDateByPosition}},
    {{"TaxDeposited", "ITRForm:TotTDSOnAmtPaid", Conv::kAmountOrNil}, 7},
    {{"Balance", "ITRForm:ClaimOutOfTotTDSOnAmtPaid", Conv::kAmountOrNil}, 8},
};

// The collector's TAN goes to the key TDS.
constexpr TableColumn kCollectionColumns[] = {
    {{"TDS", kDeductorTan}},
    {{"UTN", kDeductorUtn}},
    {{"Name", kDeductorName}},
    {{"Received", "ITRForm:AmtDebited", Conv::kAmountOrNil}, 18},
    {{"Date", "ITRForm:DatePayDeb", Conv::kDateByPosition}},
    {{"TaxDeposited", "ITRForm:TotalTCS", Conv::kAmountOrNil}, 19},
    {{"Balance", "ITRForm:AmtTCSClaimedThisYear", Conv::kAmountOrNil}, 20},
};

constexpr auto kTaxPaymentColumns = ChallanColumns(9);

// On forms 1 and 45 TDS on salary sits under ITRForm:TDSonSalaries, elsewhere under
// ITRForm:ScheduleTDS1. The row element is the same for firms and others. Three rows stand in
// boxes on forms 1 and 45 from 2011.
constexpr TaxSchedule kSalaryTds{"SCHEDULE-TDS1",          'S',
                                 "ITRForm:TDSonSalaries",  Forms({1, 45}),
                                 "ITRForm:ScheduleTDS1",   "ITRForm:TDSonSalary",
                                 "ITRForm:TDSonSalary",    3,
                                 FormsFrom({1, 45}, 2011), kSalaryTdsColumns,
                                 kDeductorAddress,         kSalaryTdsBoxes};

constexpr TaxSchedule kOtherTds{"SCHEDULE-TDS2",
                                'T',
                                "ITRForm:TDSonOthThanSals",
                                Forms({1, 45}),
                                "ITRForm:ScheduleTDS2",
                                "ITRForm:TDSonOthThanSal",
                                "ITRForm:TDSonOthThanSal",
                                4,
                                FormsFrom({1, 45}, 2011),
                                kOtherTdsColumns,
                                kDeductorAddress,
                                kOtherTdsBoxes};

// TCS uses ITRForm:ScheduleTCS on every form, and only its row element differs: ITRForm:TCSDetails
// for forms 5 and 6, ITRForm:TCS otherwise. The box layout applies only to form 45 from 2011.
constexpr TaxSchedule kCollections{"SCHEDULE-TCS",        'U',
                                   "ITRForm:ScheduleTCS", kAlways,
                                   "ITRForm:ScheduleTCS", "ITRForm:TCSDetails",
                                   "ITRForm:TCS",         3,
                                   FormsFrom({45}, 2011), kCollectionColumns,
                                   kDeductorAddress,      kCollectionBoxes};

// Tax payments keep their own container only on form 1. The continuation is the challan's bank
// branch, not an address.
constexpr TaxSchedule kTaxPayments{"SCHEDULE-IT",
                                   'R',
                                   "ITRForm:TaxPayments",
                                   Forms({1}),
                                   "ITRForm:ScheduleIT",
                                   "ITRForm:TaxPayment",
                                   "ITRForm:TaxPayment",
                                   5,
                                   FormsFrom({1, 45}, 2011),
                                   kTaxPaymentColumns,
                                   kChallanBranch,
                                   kTaxPaymentBoxes};

// For example, TDS1 row 2 goes to section "SCHEDULE-TDS1-2".
std::string RowSection(const TaxSchedule& schedule, int n) {
    return std::string(schedule.section) + "-" + std::to_string(n);
}

XmlNode Container(const TaxSchedule& schedule, const ReturnContext& context) {
    const bool own = schedule.own_container_forms.Holds(context);
    return FindChild(context.FormElement(), own ? schedule.own_container : schedule.container);
}

std::string_view RowElement(const TaxSchedule& schedule, const ReturnContext& context) {
    // For three of the four schedules both row elements are the same, so this choice only matters
    // for TCS.
    const bool firm = context.FormCode == 5 || context.FormCode == 6;
    return firm ? schedule.firm_row_element : schedule.row_element;
}

// Rows beyond the boxes of the one-page forms, numbered from 1 again.
void WriteOverflowRow(TIniControl& ini, const TaxSchedule& schedule, XmlNode row, int n) {
    // With three boxes, rows 1 to 3 write nothing here.
    if (n <= schedule.boxes) return;
    // Row 5 of TDS1 (three boxes) becomes section SCHEDULE-TDS1-2 with SrNo "2", while LineNo
    // keeps the full position as "S5".
    const std::string number = std::to_string(n - schedule.boxes);
    const std::string section = RowSection(schedule, n - schedule.boxes);
    ini.WriteValue(section, "SrNo", number);
    ini.WriteValue(section, "LineNo", schedule.line_letter + std::to_string(n));
    int column_number = 0;
    for (const BoxColumn& column : schedule.box_columns) {
        // Pre-increment, so the first key is Col1.
        const std::string key = "Col" + std::to_string(++column_number);
        WriteRow(ini, section, row, KeyRow{key, column.path, column.conv});
    }
}

// Rows beyond the boxes of the one-page forms: the boxes hold the first rows.
void WriteOverflowRows(TIniControl& ini, const TaxSchedule& schedule, XmlNode container,
                       std::string_view row_element) {
    // n counts every row, boxed ones included, so each row's position, and with it the overflow
    // numbering and LineNo, is right.
    int n = 0;
    for (const XmlNode row : ChildrenNamed(container, row_element))
        WriteOverflowRow(ini, schedule, row, ++n);
}

void FillTaxSchedule(TIniControl& ini, ReturnContext& context, const TaxSchedule& schedule) {
    const XmlNode container = Container(schedule, context);
    const std::string_view row_element = RowElement(schedule, context);
    // The box layout returns before the numbered table, so the amounts of these rows are not added
    // into ScheduleTotals here.
    if (schedule.box_layout.Holds(context)) {
        WriteOverflowRows(ini, schedule, container, row_element);
        return;
    }
    const NumberedTable table{schedule.section, row_element, schedule.columns,
                              schedule.continuation};
    // Returns the number of rows written and adds the slot-numbered amounts into the context's
    // totals as it goes.
    const int rows = WriteNumberedTable(ini, container, table, &context.ScheduleTotals);
    // Before 2011 an empty schedule still gets one blank row; from 2011 on it is left without
    // rows.
    if (context.AssessmentYear < 2011 && rows == 0) WritePlaceholderRow(ini, schedule.section);
}

}  // namespace

// The context is non-const in these four wrappers because filling the table changes
// ScheduleTotals.
void FillScheduleTDS1(TIniControl& ini, ReturnContext& context) {
    FillTaxSchedule(ini, context, kSalaryTds);
}

void FillScheduleTDS2(TIniControl& ini, ReturnContext& context) {
    FillTaxSchedule(ini, context, kOtherTds);
}

void FillScheduleTCS(TIniControl& ini, ReturnContext& context) {
    FillTaxSchedule(ini, context, kCollections);
}

void FillScheduleIT(TIniControl& ini, ReturnContext& context) {
    FillTaxSchedule(ini, context, kTaxPayments);
}

}  // namespace orvane
