#pragma once

#include "mapping/ReturnContext.h"
#include "staging/TIniControl.h"

namespace orvane {

// Writes the tax on distributed profits of the year: every declaration of
// dividend (ITRForm:DDT, items 1 to 6, keys ddt_1 to ddt_6) in a section
// SCHEDULE-DDT-n of its own, one row holding "." when there is none; the tax
// and interest paid and the net payable (ddt_7, ddt_8) into SCHEDULE-MAT,
// when the return has an ITRForm:ScheduleDDT.
void FillScheduleDDT(TIniControl& ini, const ReturnContext& context);

// Lists the payments of tax on distributed profits in SCHEDULE-DDTP-n, with a
// continuation row for a bank branch, and adds their amounts into
// ScheduleTotals slot 22. An empty list prints one row holding ".". Throws
// the conversion error for an amount that is not a whole number.
void FillScheduleDDTP(TIniControl& ini, ReturnContext& context);

}  // namespace orvane
