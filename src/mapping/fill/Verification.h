#pragma once

#include "mapping/fill/KeyTable.h"
#include "xml/Lookups.h"

namespace orvane {

// The verification of the longer forms, below the form element: who signs, as
// whose son or daughter, with which PAN, in what capacity (firms, companies
// and fringe-benefit returns), where and when.
// clang-format off
inline constexpr KeyRow kVerification[] = {
    {"veri_signby", "ITRForm:Verification/ITRForm:Declaration/ITRForm:AssesseeVerName"},
    {"veri_father", "ITRForm:Verification/ITRForm:Declaration/ITRForm:FatherName"},
    {"veri_PAN", "ITRForm:Verification/ITRForm:Declaration/ITRForm:AssesseeVerPAN"},
    {"veri_desig", "ITRForm:Verification/ITRForm:Declaration/ITRForm:Capacity", Conv::kAsIs, {}, Forms({5, 6, 8})},
    {"veri_place", "ITRForm:Verification/ITRForm:Place"},
    {"veri_date", "ITRForm:Verification/ITRForm:Date", Conv::kDateByPosition},
};
// clang-format on
static_assert(!HasOverlappingKeys(kVerification));

// The tax return preparer of a return of an individual or a family, below
// ITRForm:TaxReturnPreparer: who prepared it and the reimbursement due.
// clang-format off
inline constexpr KeyRow kTaxReturnPreparer[] = {
    {"trp_ID", "ITRForm:IdentificationNoOfTRP"},
    {"trp_Name", "ITRForm:NameOfTRP"},
    {"trp_Amount", "ITRForm:ReImbFrmGov", Conv::kAmountOrNil},
};

// The same in the letter boxes of the one-page forms of 2011-12.
inline constexpr KeyRow kTaxReturnPreparerBoxes[] = {
    {"trp_ID", "ITRForm:IdentificationNoOfTRP", Conv::kSpaceLetters},
    {"trp_Name", "ITRForm:NameOfTRP"},
    {"trp_Amount", "ITRForm:ReImbFrmGov", Conv::kSpaceLetters},
};
// clang-format on

// Writes the preparer's keys only for a return that names one: a return
// without a preparer leaves the block blank, not "Nil".
inline void WriteTaxReturnPreparer(TIniControl& ini, const ReturnContext& context,
                                   std::string_view section, std::span<const KeyRow> rows) {
    const XmlNode preparer = FindChild(context.FormElement(), "ITRForm:TaxReturnPreparer");
    if (preparer) WriteRows(ini, context, section, preparer, rows);
}

}  // namespace orvane
