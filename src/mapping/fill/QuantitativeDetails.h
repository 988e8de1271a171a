#pragma once

#include "mapping/ReturnContext.h"
#include "staging/TIniControl.h"

namespace orvane {

// Writes the quantitative details of a business return (Part A-QD), one row
// per item, each with its name and unit, in three tables of numbered sections:
// the goods of a trading concern (PART-A-QD-TRADING-n), the raw materials
// (PART-A-QD-RAW-n) and the finished products and by-products
// (PART-A-QD-FINISHED-n) of a manufacturing concern. Items of different kinds
// are never added up; quantities are written as filed, "Nil" for none. A
// table without items gets one empty row, and the form prints it blank.
void FillPartAQD(TIniControl& ini, const ReturnContext& context);

}  // namespace orvane
