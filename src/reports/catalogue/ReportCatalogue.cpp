/*
 * Holds the fixed catalogue of report form classes as compile-time tables. Each dataset spec ties
 * a template dataset name to a staging section or numbered-row prefix; it is defined once and
 * shared by the per-class lists. Each class pairs its staging file with one such list and with its
 * templates keyed by component name. Every span points into constexpr arrays with static storage,
 * so the pointers the lookups return stay valid for the whole program. A static_assert checks that
 * no class lists a dataset name twice, and both lookups are linear searches by exact,
 * case-sensitive name.
 */
#include "reports/catalogue/ReportCatalogue.h"

#include <algorithm>
#include <array>

#include "reports/catalogue/AcknowledgementDataset.h"

namespace orvane {
namespace {

using enum DatasetKind;

// --- datasets and the staging sections they read ------------------------------------

constexpr DatasetSpec kPartAGen{"dsPartA_Gen", kSingle, "PART-A-GEN"};
// kSingle specs read the keys of one section; the section string is the full section name.
constexpr DatasetSpec kPartB{"dsPartB", kSingle, "PART-B"};
constexpr DatasetSpec kPartABS{"dsPartA_BS", kSingle, "PART-A-BS"};
constexpr DatasetSpec kPartAPNL{"dsPartA_PNL", kSingle, "PART-A-PNL"};
constexpr DatasetSpec kPartAOI{"dsPartA_OI", kSingle, "PART-A-OI"};
// kNumbered specs hold a prefix ending in a hyphen, so row 1 of this dataset is the section
// PART-A-QD-TRADING-1 and row 2 is PART-A-QD-TRADING-2.
constexpr DatasetSpec kPartAQDTrading{"dsPartA_QD_Trading", kNumbered, "PART-A-QD-TRADING-"};
constexpr DatasetSpec kPartAQDRaw{"dsPartA_QD_Raw", kNumbered, "PART-A-QD-RAW-"};
constexpr DatasetSpec kPartAQDFinished{"dsPartA_QD_Finished", kNumbered, "PART-A-QD-FINISHED-"};
// Schedule HP appears twice: once as this single section and once as kScheduleHP1's numbered rows
// SCHEDULE-HP-1, SCHEDULE-HP-2, ... Their names differ, so a class can list both.
constexpr DatasetSpec kScheduleHP{"dsSchedule_HP", kSingle, "SCHEDULE-HP"};
constexpr DatasetSpec kScheduleCG{"dsSchedule_CG", kSingle, "SCHEDULE-CG"};
constexpr DatasetSpec kScheduleCYLA{"dsSchedule_CYLA", kSingle, "SCHEDULE-CYLA"};
constexpr DatasetSpec kScheduleVIA{"dsSchedule_VIA", kSingle, "SCHEDULE-VIA"};
constexpr DatasetSpec kScheduleBP{"dsSchedule_BP", kSingle, "SCHEDULE-BP"};
// Shares the name dsSchedule_BP with kScheduleBP but reads numbered rows. A class lists one or the
// other, since the uniqueness check below rejects both together.
constexpr DatasetSpec kScheduleBPRows{"dsSchedule_BP", kNumbered, "SCHEDULE-BP-"};
constexpr DatasetSpec kScheduleDPM{"dsSchedule_DPM", kSingle, "SCHEDULE-DPM"};
constexpr DatasetSpec kScheduleESR{"dsSchedule_ESR", kSingle, "SCHEDULE-ESR"};
constexpr DatasetSpec kSchedule10A{"dsSchedule_10A", kSingle, "SCHEDULE-10A"};
constexpr DatasetSpec kScheduleFBI{"dsSchedule_FBI", kSingle, "SCHEDULE-FBI"};
constexpr DatasetSpec kScheduleMAT{"dsSchedule_MAT", kSingle, "SCHEDULE-MAT"};
constexpr DatasetSpec kScheduleIT{"dsSchedule_IT", kNumbered, "SCHEDULE-IT-"};
constexpr DatasetSpec kScheduleTDS1{"dsSchedule_TDS1", kNumbered, "SCHEDULE-TDS1-"};
constexpr DatasetSpec kScheduleTDS2{"dsSchedule_TDS2", kNumbered, "SCHEDULE-TDS2-"};
constexpr DatasetSpec kScheduleTCS{"dsSchedule_TCS", kNumbered, "SCHEDULE-TCS-"};
constexpr DatasetSpec kScheduleS{"dsSchedule_S", kNumbered, "SCHEDULE-S-"};
constexpr DatasetSpec kScheduleHP1{"dsSchedule_HP1", kNumbered, "SCHEDULE-HP-"};
constexpr DatasetSpec kScheduleSPI{"dsSchedule_SPI", kNumbered, "SCHEDULE-SPI-"};
constexpr DatasetSpec kScheduleSI{"dsSchedule_SI", kNumbered, "SCHEDULE-SI-"};
constexpr DatasetSpec kScheduleIF{"dsSchedule_IF", kNumbered, "SCHEDULE-IF-"};
constexpr DatasetSpec kDetail{"dsDetail", kNumbered, "DETAIL-"};
// The prefix does not follow the dataset name: the rows are PNLDTL-1, PNLDTL-2, ...
constexpr DatasetSpec kSchedulePNL1{"dsSchedule_PNL1", kNumbered, "PNLDTL-"};
constexpr DatasetSpec kPartAPartners{"dsPartA_Partners", kNumbered, "PART-A-PARTNERS-"};
constexpr DatasetSpec kPartAKeyPerson{"dsPartA_KeyPerson", kNumbered, "PART-A-KEYPERSON-"};
constexpr DatasetSpec kPartAShareHolder{"dsPartA_ShareHolder", kNumbered, "PART-A-SHAREHOLDER-"};
constexpr DatasetSpec kPartASubsidiary{"dsPartA_Subsidiary", kNumbered, "PART-A-SUBSIDIARY-"};
constexpr DatasetSpec kScheduleDDT{"dsSchedule_DDT", kNumbered, "SCHEDULE-DDT-"};
constexpr DatasetSpec kScheduleDDTP{"dsSchedule_DDTP", kNumbered, "SCHEDULE-DDTP-"};
constexpr DatasetSpec kScheduleFBT{"dsSchedule_FBT", kNumbered, "SCHEDULE-FBT-"};
// TFormITR1 declares these two without handlers; no band of its template reads them.
constexpr DatasetSpec kScheduleSPIEmpty{"dsSchedule_SPI", kEmpty, ""};
constexpr DatasetSpec kScheduleSIEmpty{"dsSchedule_SI", kEmpty, ""};
// A custom spec leaves section empty. MakeDataset passes the reader to MakeAcknowledgementDataset
// instead, and the field check skips custom datasets.
constexpr DatasetSpec kMain{"dsMain", kCustom, "", MakeAcknowledgementDataset};

// --- the datasets of each report form class ----------------------------------------

constexpr DatasetSpec kITR1[] = {kPartAGen,   kPartB,        kScheduleSPIEmpty, kScheduleSIEmpty,
                                 kScheduleIT, kScheduleTDS1, kScheduleTDS2,     kScheduleS};
// Compared with kITR1, this list drops the two empty SPI and SI datasets and Schedule S.
constexpr DatasetSpec kITR1_2010[] = {kPartAGen, kPartB, kScheduleIT, kScheduleTDS1, kScheduleTDS2};
// Drops PART-B as well; TFormITR1_2011 uses this list with the 2011-12 template.
constexpr DatasetSpec kITR1_2011[] = {kPartAGen, kScheduleIT, kScheduleTDS1, kScheduleTDS2};
constexpr DatasetSpec kITR2[] = {kPartAGen,     kPartB,        kScheduleHP,   kScheduleCG,
                                 kScheduleCYLA, kScheduleVIA,  kScheduleSPI,  kScheduleSI,
                                 kScheduleIT,   kScheduleTDS1, kScheduleTDS2, kScheduleHP1,
                                 kScheduleS};
// kITR2 plus dsDetail. TFormITR2_2011 reuses this list, so a change here affects both the 2010-11
// and the 2011-12 class.
constexpr DatasetSpec kITR2_2010[] = {kPartAGen,     kPartB,        kScheduleHP,   kScheduleCG,
                                      kScheduleCYLA, kScheduleVIA,  kScheduleSPI,  kScheduleSI,
                                      kScheduleIT,   kScheduleTDS1, kScheduleTDS2, kScheduleHP1,
                                      kDetail,       kScheduleS};
// Adds Schedule IF and the numbered Schedule BP rows to the ITR-2 set.
constexpr DatasetSpec kITR3[] = {kPartAGen,     kPartB,          kScheduleHP,   kScheduleCG,
                                 kScheduleCYLA, kScheduleVIA,    kScheduleSPI,  kScheduleSI,
                                 kScheduleIT,   kScheduleTDS1,   kScheduleTDS2, kScheduleHP1,
                                 kScheduleIF,   kScheduleBPRows, kScheduleS};
// Shared by TFormITR3_2010 and TFormITR3_2011, so edits reach both classes.
constexpr DatasetSpec kITR3_2010[] = {kPartAGen,     kPartB,          kScheduleHP,   kScheduleCG,
                                      kScheduleCYLA, kScheduleVIA,    kScheduleSPI,  kScheduleSI,
                                      kScheduleIT,   kScheduleTDS1,   kScheduleTDS2, kScheduleHP1,
                                      kScheduleIF,   kScheduleBPRows, kDetail,       kScheduleS};
// Uses the single-section Schedule BP, unlike the ITR-3 lists, which read numbered BP rows.
constexpr DatasetSpec kITR4[] = {
    kPartAGen,        kPartABS,      kPartAPNL,    kPartAOI,     kPartAQDTrading, kPartAQDRaw,
    kPartAQDFinished, kPartB,        kScheduleHP,  kScheduleBP,  kScheduleDPM,    kScheduleESR,
    kScheduleCYLA,    kSchedule10A,  kScheduleSPI, kScheduleSI,  kScheduleIF,     kScheduleIT,
    kScheduleTDS1,    kScheduleTDS2, kScheduleTCS, kScheduleHP1, kScheduleS};
// Adds dsDetail and dsSchedule_PNL1 to kITR4; it also serves TFormITR4_2011.
constexpr DatasetSpec kITR4_2010[] = {
    kPartAGen,    kPartABS,         kPartAPNL,     kPartAOI,      kPartAQDTrading,
    kPartAQDRaw,  kPartAQDFinished, kPartB,        kScheduleHP,   kScheduleBP,
    kScheduleDPM, kScheduleESR,     kScheduleCYLA, kSchedule10A,  kScheduleSPI,
    kScheduleSI,  kScheduleIF,      kScheduleIT,   kScheduleTDS1, kScheduleTDS2,
    kScheduleTCS, kScheduleHP1,     kDetail,       kSchedulePNL1, kScheduleS};
// Five datasets only: the general part, Schedule IT, both TDS schedules and TCS.
constexpr DatasetSpec kITR4s_2011[] = {kPartAGen, kScheduleIT, kScheduleTDS1, kScheduleTDS2,
                                       kScheduleTCS};
// Lists the partners rows and Schedules FBT and FBI; of the TDS schedules it has only TDS2.
constexpr DatasetSpec kITR5[] = {
    kPartAGen,        kPartABS,      kPartAPNL,      kPartAOI,    kPartAQDTrading, kPartAQDRaw,
    kPartAQDFinished, kPartB,        kScheduleHP,    kScheduleBP, kScheduleDPM,    kScheduleESR,
    kScheduleCYLA,    kSchedule10A,  kPartAPartners, kScheduleSI, kScheduleFBT,    kScheduleIT,
    kScheduleFBI,     kScheduleTDS2, kScheduleTCS,   kScheduleHP1};
// kITR5 plus dsSchedule_PNL1, shared by the 2010-11 and 2011-12 classes.
constexpr DatasetSpec kITR5_2010[] = {
    kPartAGen,        kPartABS,      kPartAPNL,      kPartAOI,     kPartAQDTrading, kPartAQDRaw,
    kPartAQDFinished, kPartB,        kScheduleHP,    kScheduleBP,  kScheduleDPM,    kScheduleESR,
    kScheduleCYLA,    kSchedule10A,  kPartAPartners, kScheduleSI,  kScheduleFBT,    kScheduleIT,
    kScheduleFBI,     kScheduleTDS2, kScheduleTCS,   kScheduleHP1, kSchedulePNL1};
// Adds the key-person, shareholder and subsidiary rows, Schedule MAT and both DDT schedules.
constexpr DatasetSpec kITR6[] = {kPartAGen,       kPartABS,         kPartAPNL,         kPartAOI,
                                 kPartAQDTrading, kPartAQDRaw,      kPartAQDFinished,  kPartB,
                                 kScheduleHP,     kScheduleBP,      kScheduleDPM,      kScheduleESR,
                                 kScheduleCYLA,   kSchedule10A,     kScheduleSI,       kScheduleFBT,
                                 kScheduleIT,     kScheduleFBI,     kScheduleTDS2,     kScheduleTCS,
                                 kScheduleHP1,    kPartAKeyPerson,  kPartAShareHolder, kScheduleMAT,
                                 kScheduleDDTP,   kPartASubsidiary, kScheduleDDT};
// kITR6 with dsSchedule_PNL1 inserted; shared by TFormITR6_2010 and TFormITR6_2011.
constexpr DatasetSpec kITR6_2010[] = {
    kPartAGen,       kPartABS,        kPartAPNL,         kPartAOI,
    kPartAQDTrading, kPartAQDRaw,     kPartAQDFinished,  kPartB,
    kScheduleHP,     kScheduleBP,     kScheduleDPM,      kScheduleESR,
    kScheduleCYLA,   kSchedule10A,    kScheduleSI,       kScheduleFBT,
    kScheduleIT,     kScheduleFBI,    kScheduleTDS2,     kScheduleTCS,
    kScheduleHP1,    kPartAKeyPerson, kPartAShareHolder, kScheduleMAT,
    kScheduleDDTP,   kSchedulePNL1,   kPartASubsidiary,  kScheduleDDT};
// ITR-8 reads only the general part, PART-B and the FBT and FBI schedules.
constexpr DatasetSpec kITR8[] = {kPartAGen, kPartB, kScheduleFBT, kScheduleFBI};
// The acknowledgement has a single custom dataset, whose values come from its factory.
constexpr DatasetSpec kAcknowledgement[] = {kMain};

// --- templates by component: file in the templates folder, template pages -----------

constexpr TemplateEntry kITR1Templates[] = {{"frxReport1", "itr1-2008-09.xml", 7}};
constexpr TemplateEntry kITR1_2010Templates[] = {{"frxReport1", "itr1-2010-11.xml", 7}};
constexpr TemplateEntry kITR1_2011Templates[] = {{"frxReport1", "itr1-2011-12.xml", 5}};
constexpr TemplateEntry kITR2Templates[] = {{"frxReport2", "itr2-2008-09.xml", 14}};
// Component names are looked up per class, so frxReport1 here and frxReport2 in kITR2Templates
// never clash.
constexpr TemplateEntry kITR2_2010Templates[] = {{"frxReport1", "itr2-2010-11.xml", 18}};
constexpr TemplateEntry kITR2_2011Templates[] = {{"frxReport1", "itr2-2011-12.xml", 18}};
constexpr TemplateEntry kITR3Templates[] = {{"frxReport3", "itr3-2008-09.xml", 16}};
constexpr TemplateEntry kITR3_2010Templates[] = {{"frxReport1", "itr3-2010-11.xml", 20}};
constexpr TemplateEntry kITR3_2011Templates[] = {{"frxReport1", "itr3-2011-12.xml", 20}};
// Two templates in one class: the component chosen by the dispatch selects the 2008-09 or the
// 2009-10 file.
constexpr TemplateEntry kITR4Templates[] = {{"frxReport", "itr4-2008-09.xml", 30},
                                            {"frxReport_2009_2010", "itr4-2009-10.xml", 30}};
constexpr TemplateEntry kITR4_2010Templates[] = {{"frxReport1", "itr4-2010-11.xml", 34}};
constexpr TemplateEntry kITR4_2011Templates[] = {{"frxReport1", "itr4-2011-12.xml", 34}};
constexpr TemplateEntry kITR4s_2011Templates[] = {{"frxReport1", "itr4s-2011-12.xml", 7}};
constexpr TemplateEntry kITR5Templates[] = {{"frxReport", "itr5-2008-09.xml", 30},
                                            {"frxReport_2009_2010", "itr5-2009-10.xml", 30}};
constexpr TemplateEntry kITR5_2010Templates[] = {{"frxReport1", "itr5-2010-11.xml", 31}};
constexpr TemplateEntry kITR5_2011Templates[] = {{"frxReport1", "itr5-2011-12.xml", 31}};
constexpr TemplateEntry kITR6Templates[] = {{"frxReport", "itr6-2008-09.xml", 35},
                                            {"frxReport_2009_2010", "itr6-2009-10.xml", 35}};
constexpr TemplateEntry kITR6_2010Templates[] = {{"frxReport1", "itr6-2010-11.xml", 34}};
constexpr TemplateEntry kITR6_2011Templates[] = {{"frxReport1", "itr6-2011-12.xml", 34}};
constexpr TemplateEntry kITR8Templates[] = {{"frxReport8", "itr8.xml", 5}};
// Three acknowledgement layouts, one per component, each printing on one template page.
constexpr TemplateEntry kAcknowledgementTemplates[] = {{"frxReport1", "ack-2008-09.xml", 1},
                                                       {"frxReport2", "ack-2010-11.xml", 1},
                                                       {"frxReport2011", "ack-2011-12.xml", 1}};

// --- the report form classes ------------------------------------------------------

constexpr std::array<ReportFormClass, 21> kReportFormClasses = {{
    {"TFormITR1", "ITR1.WIN", kITR1, kITR1Templates},
    {"TFormITR1_2010", "sITR1.WIN", kITR1_2010, kITR1_2010Templates},
    {"TFormITR1_2011", "ITR1.WIN", kITR1_2011, kITR1_2011Templates},
    {"TFormITR2", "ITR2.WIN", kITR2, kITR2Templates},
    {"TFormITR2_2010", "ITR2.WIN", kITR2_2010, kITR2_2010Templates},
    {"TFormITR2_2011", "ITR2.WIN", kITR2_2010, kITR2_2011Templates},
    {"TFormITR3", "ITR3.WIN", kITR3, kITR3Templates},
    {"TFormITR3_2010", "ITR3.WIN", kITR3_2010, kITR3_2010Templates},
    {"TFormITR3_2011", "ITR3.WIN", kITR3_2010, kITR3_2011Templates},
    {"TFormITR4", "ITR4.WIN", kITR4, kITR4Templates},
    {"TFormITR4_2010", "ITR4.WIN", kITR4_2010, kITR4_2010Templates},
    {"TFormITR4_2011", "ITR4.WIN", kITR4_2010, kITR4_2011Templates},
    {"TFormITR4s_2011", "ITR4s.WIN", kITR4s_2011, kITR4s_2011Templates},
    {"TFormITR5", "ITR5.WIN", kITR5, kITR5Templates},
    {"TFormITR5_2010", "ITR5.WIN", kITR5_2010, kITR5_2010Templates},
    {"TFormITR5_2011", "ITR5.WIN", kITR5_2010, kITR5_2011Templates},
    {"TFormITR6", "ITR6.WIN", kITR6, kITR6Templates},
    {"TFormITR6_2010", "ITR6.WIN", kITR6_2010, kITR6_2010Templates},
    {"TFormITR6_2011", "ITR6.WIN", kITR6_2010, kITR6_2011Templates},
    {"TFormITR8", "ITR8.WIN", kITR8, kITR8Templates},
    {"TFormNewAcknowledgement", "ACK.WIN", kAcknowledgement, kAcknowledgementTemplates},
}};

// A dataset name appears once per class.
constexpr bool DatasetNamesAreUnique() {
    // Compares every pair of names within each class. The quadratic walk runs at compile time,
    // through the static_assert below.
    for (const ReportFormClass& form_class : kReportFormClasses) {
        const auto& datasets = form_class.datasets;
        for (std::size_t i = 0; i < datasets.size(); ++i) {
            for (std::size_t j = i + 1; j < datasets.size(); ++j) {
                if (datasets[i].name == datasets[j].name) return false;
            }
        }
    }
    return true;
}
// A class that listed a name twice, such as kScheduleBP together with kScheduleBPRows, fails to
// compile. The field check finds a dataset by the first spec with its name, so a second spec would
// never be checked.
static_assert(DatasetNamesAreUnique());

}  // namespace

// The span covers the static array, so callers may keep it and its elements.
std::span<const ReportFormClass> ReportFormClasses() {
    return kReportFormClasses;
}

// Linear search by exact, case-sensitive class name; BuildReport reports a null result as a form
// not available yet.
const ReportFormClass* FindReportFormClass(std::string_view class_name) {
    const auto found =
        std::find_if(kReportFormClasses.begin(), kReportFormClasses.end(),
                     [&](const ReportFormClass& c) { return c.class_name == class_name; });
    // The pointer refers into the static table and needs no freeing.
    return found == kReportFormClasses.end() ? nullptr : &*found;
}

// Returns the first template with that component; BuildReport also reads a null result as not
// available.
const TemplateEntry* FindTemplate(const ReportFormClass& form_class, std::string_view component) {
    const auto found =
        std::find_if(form_class.templates.begin(), form_class.templates.end(),
                     [&](const TemplateEntry& t) { return t.component == component; });
    return found == form_class.templates.end() ? nullptr : &*found;
}

}  // namespace orvane
