/*
 * Lists each employer of Schedule S in its own numbered section built from the SCHEDULE-S prefix.
 * A NumberedTable binds that prefix, the ITRForm:Salaries row element and the columns.
 * WriteTableOrPlaceholder walks the rows below the schedule element.
 */
#include "mapping/fill/ScheduleS.h"

#include "mapping/fill/NumberedTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// The salary columns use this conversion, so missing amounts appear as "Nil".
constexpr Conv kAmount = Conv::kAmountOrNil;

// Below ITRForm:Salaries. Note the spellings ITRForm:Salarys,
// ITRForm:PANofEmployer and ITRForm:ProfitsinLieuOfSalary.
// clang-format off
constexpr TableColumn kEmployerColumns[] = {
    {{"Name", "ITRForm:NameOfEmployer"}},
    {{"PAN", "ITRForm:PANofEmployer"}},
    {{"Address", "ITRForm:AddressDetail/ITRForm:AddrDetail"}},
    {{"City", "ITRForm:AddressDetail/ITRForm:CityOrTownOrDistrict"}},
    {{"State", "ITRForm:AddressDetail/ITRForm:StateCode", Conv::kStateName}},
    {{"Pin", "ITRForm:AddressDetail/ITRForm:PinCode"}},
    {{"Salary", "ITRForm:Salarys/ITRForm:Salary", kAmount}},
    {{"AllowancesExempt", "ITRForm:Salarys/ITRForm:AllowancesExemptUSection10", kAmount}},
    {{"Allowances", "ITRForm:Salarys/ITRForm:AllowancesNotExempt", kAmount}},
    {{"Perquisites", "ITRForm:Salarys/ITRForm:ValueOfPerquisites", kAmount}},
    {{"ProfitsInLieu", "ITRForm:Salarys/ITRForm:ProfitsinLieuOfSalary", kAmount}},
    {{"Income", "ITRForm:Salarys/ITRForm:IncomeFromSalary", kAmount}},
};
// clang-format on

constexpr NumberedTable kEmployers{"SCHEDULE-S", "ITRForm:Salaries", kEmployerColumns};

}  // namespace

void FillScheduleS(TIniControl& ini, const ReturnContext& context) {
    const XmlNode schedule = FindChild(context.FormElement(), "ITRForm:ScheduleS");
    // The schedule node is passed without a presence check, unlike the SPI and SI fills, which
    // skip an absent schedule. nullptr means no column adds into ScheduleTotals, and no column
    // here carries a slot number.
    WriteTableOrPlaceholder(ini, schedule, kEmployers, nullptr);
}

}  // namespace orvane
