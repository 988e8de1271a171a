#include "mapping/fill/ProfitLinkedDeductions.h"

#include <cstdint>
#include <span>
#include <string>

#include "convert/Conversions.h"
#include "mapping/fill/KeyTable.h"
#include "mapping/fill/WholeAmounts.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

constexpr std::string_view kSection = "SCHEDULE-10A";
constexpr Conv kAmount = Conv::kAmountOrNil;

// A group of undertakings: its element below the schedule, the stem of its
// keys, how many undertakings the printed form has room for, and the key of
// its total.
struct UndertakingGroup {
    std::string_view element;
    std::string_view stem;
    int room;
    std::string_view total_key;
};

// clang-format off
constexpr UndertakingGroup kSchedule10AGroups[] = {
    {"ITRForm:DeductSTP", "10a_1", 5, "10a_1f"},   // software technology parks
    {"ITRForm:DeductEHTP", "10a_2", 3, "10a_2d"},  // electronic hardware technology parks
    {"ITRForm:DeductFTZ", "10a_3", 3, "10a_3d"},   // free trade zones
    {"ITRForm:DeductEPZ", "10a_4", 3, "10a_4d"},   // export processing zones
    {"ITRForm:DeductSEZ", "10a_5", 3, "10a_5d"},   // special economic zones
};
// clang-format on
constexpr UndertakingGroup kSchedule10AAGroups[] = {{"ITRForm:DeductSEZ", "10aa_1", 3, "10aa_1d"}};
constexpr UndertakingGroup kSchedule10BGroups[] = {{"ITRForm:DeductEOU", "10b_1", 5, "10b_1f"}};
constexpr UndertakingGroup kSchedule10BAGroups[] = {
    {"ITRForm:DeductHandWoodArt", "10ba_1", 5, "10ba_1f"}};

struct UndertakingSchedule {
    std::string_view element;
    std::span<const UndertakingGroup> groups;
};

constexpr UndertakingSchedule kUndertakingSchedules[] = {
    {"ITRForm:Schedule10A", kSchedule10AGroups},
    {"ITRForm:Schedule10AA", kSchedule10AAGroups},
    {"ITRForm:Schedule10B", kSchedule10BGroups},
    {"ITRForm:Schedule10BA", kSchedule10BAGroups},
};

// A group of donees under section 80G: its element, the stem of its keys
// (also its total key) and the element of its total. The group whose donees
// must be approved with a 100% deduction is group C of the forms of 2010-11
// and 2011-12; its keys come after those of the three groups of the earlier
// forms.
struct DoneeGroup {
    std::string_view element;
    std::string_view key;
    std::string_view total;
};

constexpr DoneeGroup kDoneeGroups[] = {
    {"ITRForm:Don100Percent", "80G_A", "ITRForm:TotDon100Percent"},
    {"ITRForm:Don50PercentNoApprReqd", "80G_B", "ITRForm:TotDon50PercentNoApprReqd"},
    {"ITRForm:Don50PercentApprReqd", "80G_C", "ITRForm:TotDon50PercentApprReqd"},
    {"ITRForm:Don100PercentApprReqd", "80G_D", "ITRForm:TotDon100PercentApprReqd"},
};

// A donee of any group, as the schemas name it with or without its PAN.
constexpr std::string_view kDonee = "ITRForm:DoneeDetail";
constexpr std::string_view kDoneeWithPan = "ITRForm:DoneeWithPan";

// clang-format off
constexpr KeyRow kSchedule80IA[] = {
    {"80IA_a", "ITRForm:DeductProfUs80_IA_4_i", kAmount},
    {"80IA_b", "ITRForm:DeductProfUs80_IA_4_ii", kAmount},
    {"80IA_c", "ITRForm:DeductProfUs80_IA_4_iii", kAmount},
    {"80IA_d", "ITRForm:DeductProfUs80_IA_4_iv", kAmount},
    {"80IA_e", "ITRForm:DeductProfUs80_IA_4_v", kAmount},
    {"80IA_f", "ITRForm:TotSchedule80_IA", kAmount},
};
// clang-format on

// clang-format off
constexpr KeyRow kSchedule80IB[] = {
    {"80IB_a", "ITRForm:DeductSSIUs80_IB_3", kAmount},
    {"80IB_b", "ITRForm:DeductJKLocUs80_IB_4", kAmount},
    {"80IB_c", "ITRForm:DeductBackStatesUs80_IB_4", kAmount},
    {"80IB_d", "ITRForm:DeductBackDisttUs80_IB_5", kAmount},
    {"80IB_e", "ITRForm:DeductMultiplexUs80_IB_7A", kAmount},
    {"80IB_f", "ITRForm:DeductConvCentUs80_IB_7B", kAmount},
    {"80IB_g", "ITRForm:DeductScientificResUs80_IB_8A", kAmount},
    {"80IB_h", "ITRForm:DeductMinOilUs80_IB_9", kAmount},
    {"80IB_i", "ITRForm:DeductHousUs80_IB_10", kAmount},
    {"80IB_j", "ITRForm:DeductColdChainUs80_IB_11", kAmount},
    {"80IB_k", "ITRForm:DeductFruitVegUs80_IB_11A", kAmount},
    {"80IB_l", "ITRForm:DeductFoodGrainUs80_IB_11A", kAmount},
    {"80IB_m", "ITRForm:DeductRurHospUs80_IB_11B", kAmount},
    {"80IB_n", "ITRForm:TotSchedule80_IB", kAmount},
};
// clang-format on

// clang-format off
constexpr KeyRow kSchedule80IC[] = {
    {"80IC_1", "ITRForm:DeductInSikkim", kAmount},
    {"80IC_2", "ITRForm:DeductInHimachalP", kAmount},
    {"80IC_3", "ITRForm:DeductInUttaranchal", kAmount},
    {"80IC_4a", "ITRForm:DeductInNorthEast/ITRForm:Assam", kAmount},
    {"80IC_4b", "ITRForm:DeductInNorthEast/ITRForm:ArunachalPradesh", kAmount},
    {"80IC_4c", "ITRForm:DeductInNorthEast/ITRForm:Manipur", kAmount},
    {"80IC_4d", "ITRForm:DeductInNorthEast/ITRForm:Mizoram", kAmount},
    {"80IC_4e", "ITRForm:DeductInNorthEast/ITRForm:Meghalaya", kAmount},
    {"80IC_4f", "ITRForm:DeductInNorthEast/ITRForm:Nagaland", kAmount},
    {"80IC_4g", "ITRForm:DeductInNorthEast/ITRForm:Tripura", kAmount},
    {"80IC_4h", "ITRForm:DeductInNorthEast/ITRForm:TotDeductInNorthEast", kAmount},
    {"80IC_5", "ITRForm:TotSchedule80_IC", kAmount},
};
// clang-format on

// clang-format off
// The company schema (firms and companies) names the incomes of 1i and 1ii
// after the clauses of section 88E.
constexpr When kIndividual = Forms({4});
constexpr When kFirmOrCompany = Forms({5, 6});
constexpr KeyRow kScheduleSTT[] = {
    {"sttr_1i", "ITRForm:IncChrgSTT/ITRForm:STTNonSpecBus", kAmount, {}, kIndividual},
    {"sttr_1i", "ITRForm:IncChrgSTT/ITRForm:STTNonSpecBusUsA34", kAmount, {}, kFirmOrCompany},
    {"sttr_1ii", "ITRForm:IncChrgSTT/ITRForm:STTSpecBus", kAmount, {}, kIndividual},
    {"sttr_1ii", "ITRForm:IncChrgSTT/ITRForm:STTSpecBusUsB38", kAmount, {}, kFirmOrCompany},
    {"sttr_1iii", "ITRForm:IncChrgSTT/ITRForm:TotChrgAmtSTT", kAmount},
    {"sttr_2", "ITRForm:TaxPaySTTAvgRate", kAmount},
    {"sttr_3", "ITRForm:STTPaid", kAmount},
    {"sttr_4", "ITRForm:RebateUs88E", kAmount},
};
// clang-format on
static_assert(!HasOverlappingKeys(kScheduleSTT));

// The total a group or schedule files (`total`, when the return has it), else
// the sum of the amounts written for it.
std::string FiledTotalOr(XmlNode total, std::int64_t sum) {
    return total ? AmountOrNil(ElementText(total)) : WholeOrNil(sum);
}

// Writes the undertakings of one group, as many as the form has room for, and
// the group's total as filed (the sum of those written for a return that files
// none); adds the group's total into `schedule_total`. A group without its
// container writes nothing.
void WriteUndertakings(TIniControl& ini, const ReturnContext& context, XmlNode schedule,
                       const UndertakingGroup& group, std::int64_t& schedule_total) {
    const XmlNode detail = FindChild(FindChild(schedule, group.element), "ITRForm:DedUs10Detail");
    const XmlNode container =
        context.FormCode == 4 ? FindChild(detail, "ITRForm:Undertaking") : detail;
    if (!container) return;
    std::int64_t sum = 0;
    int count = 0;
    for (const XmlNode undertaking : ChildrenNamed(container, "ITRForm:DedFromUndertaking")) {
        if (count == group.room) break;
        const std::string amount = ElementText(undertaking);
        const char letter = static_cast<char>('A' + count++);
        ini.WriteValue(kSection, std::string(group.stem) + letter, AmountOrNil(amount));
        sum = AddElementAmount(sum, undertaking);
    }
    const XmlNode filed = FindChild(detail, "ITRForm:TotalDedUs10Sub");
    schedule_total = filed ? AddElementAmount(schedule_total, filed) : schedule_total + sum;
    ini.WriteValue(kSection, group.total_key, FiledTotalOr(filed, sum));
}

// Numbers the donees of a group from 1: per donee its name (a), the amount
// (b), its PAN as filed (c) and its address (d), then the group's total.
void WriteDonees(TIniControl& ini, XmlNode group_element, const DoneeGroup& group) {
    int n = 0;
    for (const XmlNode child : group_element.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string name = NodeName(child);
        if (name != kDonee && name != kDoneeWithPan) continue;
        const std::string stem = std::string(group.key) + std::to_string(++n);
        const bool with_pan = name == kDoneeWithPan;
        ini.WriteValue(
            kSection, stem + "a",
            GetNodeValue(child, with_pan ? "ITRForm:DoneeWithPanName" : "ITRForm:DoneeName"));
        ini.WriteValue(kSection, stem + "b",
                       AmountOrNil(GetNodeValue(child, "ITRForm:DonationAmt")));
        ini.WriteValue(kSection, stem + "c", GetNodeValue(child, "ITRForm:DoneePAN"));
        ini.WriteValue(kSection, stem + "d", JoinedText(child, kAddressParts));
    }
    if (const XmlNode total = FindChild(group_element, group.total))
        ini.WriteValue(kSection, group.key, AmountOrNil(ElementText(total)));
}

}  // namespace

void FillSchedule10A(TIniControl& ini, const ReturnContext& context) {
    for (const UndertakingSchedule& entry : kUndertakingSchedules) {
        const XmlNode schedule = FindChild(context.FormElement(), entry.element);
        if (!schedule) continue;
        std::int64_t schedule_total = 0;
        for (const UndertakingGroup& group : entry.groups) {
            WriteUndertakings(ini, context, schedule, group, schedule_total);
        }
        // The schedule's total as filed; the sum of its groups' totals for a
        // return that files none.
        if (entry.element == "ITRForm:Schedule10A") {
            ini.WriteValue(
                kSection, "10a_6",
                FiledTotalOr(FindChild(schedule, "ITRForm:TotalDedUs10A"), schedule_total));
        }
    }
}

void FillSchedule80G(TIniControl& ini, const ReturnContext& context) {
    const XmlNode schedule = FindChild(context.FormElement(), "ITRForm:Schedule80G");
    if (!schedule) return;
    for (const DoneeGroup& group : kDoneeGroups) {
        if (const XmlNode element = FindChild(schedule, group.element)) {
            WriteDonees(ini, element, group);
        }
    }
    if (const XmlNode total = FindChild(schedule, "ITRForm:TotalDonationsUs80G"))
        ini.WriteValue(kSection, "80G_Total", AmountOrNil(ElementText(total)));
}

void FillSchedule80IA(TIniControl& ini, const ReturnContext& context) {
    const XmlNode form = context.FormElement();
    if (const XmlNode ia = FindChild(form, "ITRForm:Schedule80_IA")) {
        WriteRows(ini, context, kSection, ia, kSchedule80IA);
    }
    if (const XmlNode ib = FindChild(form, "ITRForm:Schedule80_IB")) {
        WriteRows(ini, context, kSection, ib, kSchedule80IB);
    }
    if (const XmlNode ic = FindChild(form, "ITRForm:Schedule80_IC")) {
        WriteRows(ini, context, kSection, ic, kSchedule80IC);
    }
}

void FillScheduleSTT(TIniControl& ini, const ReturnContext& context) {
    const bool firm = context.FormCode == 5 || context.FormCode == 6;
    const XmlNode schedule =
        FindChild(context.FormElement(), firm ? "ITRForm:ScheduleSTTC" : "ITRForm:ScheduleSTTR");
    if (schedule) WriteRows(ini, context, kSection, schedule, kScheduleSTT);
}

}  // namespace orvane
