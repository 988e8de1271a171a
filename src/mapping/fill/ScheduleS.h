#pragma once

#include "mapping/ReturnContext.h"
#include "staging/TIniControl.h"

namespace orvane {

// Schedule S of ITR-2, ITR-3 and ITR-4: one numbered section SCHEDULE-S-n per
// employer (ITRForm:Salaries of ITRForm:ScheduleS), its name, PAN and address
// and the salary items, so that the form prints every employer's block. Without
// an employer, one empty row, and the form prints the schedule blank.
void FillScheduleS(TIniControl& ini, const ReturnContext& context);

}  // namespace orvane
