#pragma once

#include "mapping/ReturnContext.h"
#include "staging/TIniControl.h"

namespace orvane {

// Schedule HP into section SCHEDULE-HP: sixteen keys hp_<n>1 to hp_<n>i per
// property, blank blocks up to the form's number of property blocks (three on
// ITR-4 to ITR-6, two on the other forms), and the totals hp_<blocks + 1>a to
// c. A property beyond the blocks goes to a row SCHEDULE-HP-<k> of the sheet
// of further properties (SrNo its number, keys hp_1 to hp_i).
void FillScheduleHP(TIniControl& ini, const ReturnContext& context);

}  // namespace orvane
