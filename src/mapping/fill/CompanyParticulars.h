#pragma once

#include "mapping/ReturnContext.h"
#include "staging/TIniControl.h"

namespace orvane {

// The particulars of a company (ITR-6) that the return lists row by row below
// ITRForm:PartA_GEN2For6. An empty list prints one row holding SrNo ".".

// The key persons: PART-A-KEYPERSON-n.
void FillKeyPersons(TIniControl& ini, const ReturnContext& context);

// The principal shareholders: PART-A-SHAREHOLDER-n.
void FillShareholders(TIniControl& ini, const ReturnContext& context);

// The subsidiaries of a holding company (nature of company "1" or "3", below
// its holding status), each with name, whole address and PAN:
// PART-A-SUBSIDIARY-n.
void FillSubsidiaries(TIniControl& ini, const ReturnContext& context);

}  // namespace orvane
