/*
 * Fills section SCHEDULE-MAT from two separate schedules of the return: the book-profit
 * computation under ITRForm:ScheduleMAT and the credit under ITRForm:ScheduleMATC. Each fill
 * function returns early without writing when its schedule element is missing. Their keys (mat_
 * and matc_) share one section without clashing. FillScheduleMAT writes the two yes/no answers
 * itself and then the table. FillScheduleMATC writes its table and then three assessment-year
 * labels taken from the context.
 */
#include "mapping/fill/ScheduleMAT.h"

#include <string>

#include "mapping/fill/KeyTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Both FillScheduleMAT and FillScheduleMATC write into this one section.
constexpr std::string_view kSection = "SCHEDULE-MAT";
// Every amount row of both tables uses this conversion, so a missing amount prints as "Nil".
constexpr Conv kAmount = Conv::kAmountOrNil;

// Below ITRForm:ScheduleMAT, after the two answers about the accounts.
// clang-format off
constexpr KeyRow kBookProfit[] = {
    {"mat_3", "ITRForm:ProfBeforeTaxPLAcnt", kAmount},
    {"mat_4a", "ITRForm:Additions/ITRForm:ITPaidNoFBT", kAmount},
    {"mat_4b", "ITRForm:Additions/ITRForm:ResvrNo33AC", kAmount},
    {"mat_4c", "ITRForm:Additions/ITRForm:ProvUncertainLiab", kAmount},
    {"mat_4d", "ITRForm:Additions/ITRForm:ProvLossOfSubsComp", kAmount},
    {"mat_4e", "ITRForm:Additions/ITRForm:DividendPaidOrProposed", kAmount},
    {"mat_4f", "ITRForm:Additions/ITRForm:ExpendExempIncUs10s", kAmount},
    {"mat_4g", "ITRForm:Additions/ITRForm:DepreciatAttribToRevalAsset", kAmount},
    {"mat_4h", "ITRForm:Additions/ITRForm:Others", kAmount},
    {"mat_4i", "ITRForm:Additions/ITRForm:TotAdditions", kAmount},
    {"mat_5a", "ITRForm:Deducts/ITRForm:AmtWithdrawFromResvrIfCredPL", kAmount},
    {"mat_5b", "ITRForm:Deducts/ITRForm:IncExempIncUs10s", kAmount},
    {"mat_5c", "ITRForm:Deducts/ITRForm:AmtWithdrawFromResvrIfCredPLNoAttrib", kAmount},
    {"mat_5d", "ITRForm:Deducts/ITRForm:UnAbsorbedDepreciat", kAmount},
    {"mat_5e", "ITRForm:Deducts/ITRForm:ProSickIndustryOrExcedAccumLos", kAmount},
    {"mat_5f", "ITRForm:Deducts/ITRForm:Others", kAmount},
    {"mat_5g", "ITRForm:Deducts/ITRForm:TotDeducts", kAmount},
    {"mat_6", "ITRForm:BookProfUs115JB", kAmount},
    {"mat_7", "ITRForm:TaxPayableUs115JB", kAmount},
};
// clang-format on
static_assert(!HasOverlappingKeys(kBookProfit));

// Below ITRForm:ScheduleMATC.
// clang-format off
constexpr KeyRow kCredit[] = {
    {"matc_1", "ITRForm:TaxUs115JBPrevAssYr", kAmount},
    {"matc_2", "ITRForm:TaxOthProvPrevAssYr", kAmount},
    {"matc_3", "ITRForm:AmtMATLiabAllAssYrAvailSubseqYr", kAmount},
    {"matc_4", "ITRForm:TaxUs115JBCurrAssYr", kAmount},
    {"matc_5", "ITRForm:TaxOthProvCurrAssYr", kAmount},
    {"matc_6", "ITRForm:AmtOfTaxCredWithMATLiab", kAmount},
    {"matc_7", "ITRForm:AmtTaxCredUs115JAA", kAmount},
    {"matc_8", "ITRForm:BalMATCredAvlAllPrevAssYr", kAmount},
    {"matc_9", "ITRForm:BalMATCredAvlCurrAssYr", kAmount},
};
// clang-format on
static_assert(!HasOverlappingKeys(kCredit));

// The two answers about the accounts as the form asks them, Y or N; the
// return codes them 1 (yes) and 2 (no). Any other answer is written as it is.
std::string AnswerLetter(std::string_view code) {
    // The comparison is exact text: " 1" or "01" would not match and would pass through unchanged.
    if (code == "1") return "Y";
    if (code == "2") return "N";
    return std::string(code);
}

// Both years are written in full, with no padding or shortening; for example, YearLabel(2009,
// 2010) gives "2009-2010".
std::string YearLabel(int first, int second) {
    return std::to_string(first) + "-" + std::to_string(second);
}

}  // namespace

void FillScheduleMAT(TIniControl& ini, const ReturnContext& context) {
    const XmlNode schedule = FindChild(context.FormElement(), "ITRForm:ScheduleMAT");
    // Without the schedule element, not even mat_1 and mat_2 are written, so the whole book-profit
    // part stays blank.
    if (!schedule) return;
    // The two answers are written outside the table because they need AnswerLetter rather than a
    // Conv value. Each is written whenever the schedule exists, even if its own element is
    // missing.
    ini.WriteValue(kSection, "mat_1",
                   AnswerLetter(GetPathValue(schedule, "ITRForm:PLAcntPrepSchedVICompAct")));
    ini.WriteValue(kSection, "mat_2",
                   AnswerLetter(GetPathValue(schedule, "ITRForm:PLAcntPrepAsperAGM")));
    // mat_3 onward come from the table, after the answers; the keys do not overlap, so the order
    // matters only for how the section reads.
    WriteRows(ini, context, kSection, schedule, kBookProfit);
}

void FillScheduleMATC(TIniControl& ini, const ReturnContext& context) {
    const XmlNode schedule = FindChild(context.FormElement(), "ITRForm:ScheduleMATC");
    if (!schedule) return;
    WriteRows(ini, context, kSection, schedule, kCredit);
    // Each label pairs consecutive years. With AssessmentYear 2011, matc_ay1 becomes "2009-2010"
    // and matc_ay2 "2010-2011", and matc_ay3 joins 2011 to AssessmentYearEnd, which comes from the
    // context rather than being computed here.
    const int year = context.AssessmentYear;
    ini.WriteValue(kSection, "matc_ay1", YearLabel(year - 2, year - 1));
    ini.WriteValue(kSection, "matc_ay2", YearLabel(year - 1, year));
    ini.WriteValue(kSection, "matc_ay3", YearLabel(year, context.AssessmentYearEnd));
}

}  // namespace orvane
