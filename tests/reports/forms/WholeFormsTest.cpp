// The printed ITR-2 to ITR-6 and ITR-8 of every year as a whole: every staged
// key in its place, the schedules in the order of the paper form, clean
// sheets, and the tables printed only when they have rows.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "mapping/Courtesy.h"
#include "reports/export/DocumentExport.h"
#include "support/PrintedForms.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::Count;
using test::Joined;

struct Return {
    std::string fixture;
    std::string form;  // "ITR2" ... "ITR8"
    int year;
};

// The returns that fill every schedule, several rows in every table.
const std::vector<Return> kFullReturns = {
    {"itr2-2008-full.xml", "ITR2", 2008}, {"itr2-2009-full.xml", "ITR2", 2009},
    {"itr2-2010-full.xml", "ITR2", 2010}, {"itr2-2011-full.xml", "ITR2", 2011},
    {"itr3-2008-full.xml", "ITR3", 2008}, {"itr3-2009-full.xml", "ITR3", 2009},
    {"itr3-2010-full.xml", "ITR3", 2010}, {"itr3-2011-full.xml", "ITR3", 2011},
    {"itr4-2008-full.xml", "ITR4", 2008}, {"itr4-2009-full.xml", "ITR4", 2009},
    {"itr4-2010-full.xml", "ITR4", 2010}, {"itr4-2011-full.xml", "ITR4", 2011},
    {"itr5-2008-full.xml", "ITR5", 2008}, {"itr5-2009-full.xml", "ITR5", 2009},
    {"itr5-2010-full.xml", "ITR5", 2010}, {"itr5-2011-full.xml", "ITR5", 2011},
    {"itr6-2008-full.xml", "ITR6", 2008}, {"itr6-2009-full.xml", "ITR6", 2009},
    {"itr6-2010-full.xml", "ITR6", 2010}, {"itr6-2011-full.xml", "ITR6", 2011},
    {"itr8-2008-full.xml", "ITR8", 2008}, {"itr8-2009-full.xml", "ITR8", 2009},
};

std::string LongValues(const std::string& fixture) {
    return fixture.substr(0, fixture.size() - 4) + "-long.xml";
}

// The keys of an ITR-4 that its form of that year has no place for: the
// rebate under section 88E after 2009-10, the transaction numbers of the TDS
// and TCS tables before 2009-10, the original/revised row and its section of
// 2011-12, and the brought-forward totals that row viii of Schedule BFLA
// repeats.
std::set<std::string> NotOnTheBusinessForm(int year, std::set<std::string> names) {
    names.insert({"bfla_8a", "bfla_8b", "bfla_8c"});
    if (year >= 2010) names.insert("sttr_*");
    if (year == 2008) names.insert("utn");
    if (year == 2011) names.insert({"fs_original", "fs_revised", "fs_section"});
    return names;
}

// The keys of an ITR-5 or ITR-6 that its form of that year has no place for:
// the brought-forward totals that rows vi and vii of Schedule BFLA repeat, the
// status of not ordinarily resident, which only individuals have, the
// transaction numbers of the TDS and TCS tables before 2009-10, from 2010-11,
// when the forms had neither, the rebate under section 88E and the fringe
// benefit tax payments, of which the mapping still writes an empty row and its
// total, and the section of a return of fringe benefits (on the ITR-5 of
// 2010-11 the form still asks it).
std::set<std::string> NotOnTheFirmsForm(const std::string& form, int year,
                                        std::set<std::string> names) {
    names.insert({"bfla_6e", "bfla_7a", "bfla_7b", "bfla_7c", "bfla_7d", "fs_rstatus3"});
    if (year == 2008) names.insert("utn");
    if (year >= 2010) names.insert({"sttr_*", "dsschedule_fbt.*", "fbt_tot_1"});
    if (year == 2011 || (year == 2010 && form == "ITR6")) names.insert("pi_section2");
    return names;
}

// Every key that the mapping writes for a return is read by some object of
// its template. Nothing prints the courtesy key User (the page footers print
// SoftwareBy), nor IsVerification on the forms of 2008-09 and 2009-10, which
// have no verification sheet of their own, nor a serial number over the
// employers' blocks of Schedule S, the subsidiaries' blocks of the holding
// status or the declarations of Schedule DDT. The ITR-8, drawn once for every year,
// chooses no verification and prints no PAN of the one who verifies.
TEST(WholeForms, EveryKeyTheMappingWritesHasItsPlaceOnTheForm) {
    const std::set<std::string> newer = {"user", "dsschedule_s.srno", "dsparta_subsidiary.srno",
                                         "dsschedule_ddt.srno"};
    const std::set<std::string> older = {"user", "isverification", "dsschedule_s.srno",
                                         "dsparta_subsidiary.srno", "dsschedule_ddt.srno"};
    struct Case {
        std::string fixture;
        std::string form;
        int year;
        std::set<std::string> unprinted;
    };
    std::vector<Case> cases = {
        {"itr2-2008.xml", "ITR2", 2008, older}, {"itr2-2009.xml", "ITR2", 2009, older},
        {"itr2-2010.xml", "ITR2", 2010, newer}, {"itr2-2011.xml", "ITR2", 2011, newer},
        {"itr3-2008.xml", "ITR3", 2008, older}, {"itr3-2009.xml", "ITR3", 2009, older},
        {"itr3-2010.xml", "ITR3", 2010, newer}, {"itr3-2011.xml", "ITR3", 2011, newer},
    };
    cases.push_back({"itr4-2009.xml", "ITR4", 2009, NotOnTheBusinessForm(2009, older)});
    cases.push_back({"itr4-2011.xml", "ITR4", 2011, NotOnTheBusinessForm(2011, newer)});
    cases.push_back({"itr5-2009.xml", "ITR5", 2009, NotOnTheFirmsForm("ITR5", 2009, older)});
    cases.push_back({"itr5-2011.xml", "ITR5", 2011, NotOnTheFirmsForm("ITR5", 2011, newer)});
    cases.push_back({"itr6-2010.xml", "ITR6", 2010, NotOnTheFirmsForm("ITR6", 2010, newer)});
    std::set<std::string> fringe_benefits = older;
    fringe_benefits.insert("veri_pan");
    cases.push_back({"itr8-2011.xml", "ITR8", 2011, fringe_benefits});
    for (const Return& r : kFullReturns) {
        const std::set<std::string>& names = r.year <= 2009 || r.form == "ITR8" ? older : newer;
        if (r.form == "ITR4") {
            cases.push_back({r.fixture, r.form, r.year, NotOnTheBusinessForm(r.year, names)});
        } else if (r.form == "ITR5" || r.form == "ITR6") {
            cases.push_back({r.fixture, r.form, r.year, NotOnTheFirmsForm(r.form, r.year, names)});
        } else if (r.form == "ITR8") {
            cases.push_back({r.fixture, r.form, r.year, fringe_benefits});
        } else {
            cases.push_back({r.fixture, r.form, r.year, names});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_GT(test::ExpectEveryKeyHasItsPlace(c.fixture, c.form, c.year, c.unprinted),
                  c.form == "ITR8" ? 40 : 150);
    }
}

std::string Footer(int year, std::size_t sheet, std::size_t sheets) {
    char text[64];
    if (year <= 2009) {
        std::snprintf(text, sizeof text, "%d of %d", static_cast<int>(sheet),
                      static_cast<int>(sheets));
    } else {
        std::snprintf(text, sizeof text, "Page: %d", static_cast<int>(sheet));
    }
    return text;
}

// The parts and schedules of ITR-4 in the order its form of the year prints
// them.
std::vector<std::string> BusinessScheduleOrder(int year) {
    const bool older = year <= 2009;
    std::vector<std::string> order = {"Part-A-GEN",    older ? "A-BS" : "Part-A-BS",
                                      "Part-A-P&L",    "Part-A-OI",
                                      "Part-A-QD",     "Part-B-TI",
                                      "Part-B-TTI",    "Taxes Paid",
                                      "Verification",  "Schedule-S",
                                      "Schedule-HP",   "Schedule-BP",
                                      "Schedule-DPM",  "Schedule-DOA",
                                      "Schedule-DEP",  "Schedule-DCG",
                                      "Schedule-ESR",  "Schedule-CG",
                                      "Schedule-OS",   "Schedule-CYLA",
                                      "Schedule-BFLA", "Schedule-CFL"};
    order.push_back("Schedule-10A");
    order.insert(order.end(), {"Schedule-10AA", "Schedule-10B", "Schedule-10BA", "Schedule-80G",
                               "Schedule-80-IA", "Schedule-80-IB"});
    order.push_back(older ? "Schedule-80-IC/IE" : "Schedule-80-IC");
    order.push_back("Schedule-VI-A");
    if (year <= 2009) order.push_back("Schedule-STTR");
    order.insert(order.end(), {"Schedule-SPI", "Schedule-SI"});
    if (older) {
        order.insert(order.end(), {"Schedule-EI", "Schedule-AIR", "Schedule-IF"});
    } else {
        order.insert(order.end(), {"Schedule-IF", "Schedule-EI"});
        if (year == 2010) order.push_back("Schedule-AIR");
    }
    order.insert(order.end(), {"Schedule-IT", "Schedule-TDS1", "Schedule-TDS2", "Schedule-TCS"});
    return order;
}

// The parts and schedules of the returns of firms (ITR-5) and companies (ITR-6)
// in the order their forms of the year print them: up to 2009-10 with the
// fringe benefits, the tables of rows printed through holders after them.
std::vector<std::string> FirmOrCompanyScheduleOrder(const std::string& form, int year) {
    const bool older = year <= 2009;
    const bool company = form == "ITR6";
    std::vector<std::string> order = {"Part-A-GEN"};
    if (company)
        order.insert(order.end(), {"Holding Status", "Key Persons", "Shareholders"});
    else
        order.push_back("Particulars of persons who were partners/members");
    order.insert(order.end(), {older ? "A-BS" : "Part-A-BS", "Part-A-P&L", "Part-A-OI", "Part-A-QD",
                               "Part-B-TI", "Part-B-TTI", "Taxes Paid"});
    if (older) order.push_back("Part-C");
    order.insert(order.end(),
                 {"Verification", "Schedule-BA", "Schedule-HP", "Schedule-BP", "Schedule-DPM",
                  "Schedule-DOA", "Schedule-DEP", "Schedule-DCG", "Schedule-ESR", "Schedule-CG",
                  "Schedule-OS", "Schedule-CYLA", "Schedule-BFLA", "Schedule-CFL"});
    order.push_back("Schedule-10A");
    order.insert(order.end(), {"Schedule-10AA", "Schedule-10B", "Schedule-10BA", "Schedule-80G",
                               "Schedule-80-IA", "Schedule-80-IB"});
    order.push_back(older ? "Schedule-80-IC/IE" : "Schedule-80-IC");
    order.push_back("Schedule-VI-A");
    if (older) {
        order.insert(order.end(), {"Schedule-STTC", "Schedule-EI"});
        if (company)
            order.insert(order.end(),
                         {"Schedule-MAT", "Schedule-SI", "Schedule-MATC", "Schedule-DDT"});
        else
            order.push_back("Schedule-SI");
        order.insert(order.end(), {"Schedule-FBI", "Schedule-FB", "Schedule-IT", "Schedule-TDS2",
                                   "Schedule-TCS", "Schedule-FBT"});
        if (company) order.push_back("Schedule-DDTP");
    } else if (company) {
        order.insert(order.end(),
                     {"Schedule-SI", "Schedule-EI", "Schedule-MAT", "Schedule-MATC", "Schedule-DDT",
                      "Schedule-IT", "Schedule-TDS", "Schedule-TCS", "Schedule-DDTP"});
    } else {
        order.insert(order.end(),
                     {"Schedule-EI", "Schedule-SI", "Schedule-IT", "Schedule-TDS", "Schedule-TCS"});
    }
    return order;
}

// The schedule names in the order the form prints them; each must stand on
// the sheet of the one before or a later one.
std::vector<std::string> ScheduleOrder(const Return& r) {
    if (r.form == "ITR4") return BusinessScheduleOrder(r.year);
    if (r.form == "ITR5" || r.form == "ITR6") return FirmOrCompanyScheduleOrder(r.form, r.year);
    if (r.form == "ITR8")
        return {"Part-A-GEN",   "Part-B",      "Verification",
                "Schedule-FBI", "Schedule-FB", "Schedule-FBT"};
    std::vector<std::string> order = {"Part-A-GEN", "Part-B-TI", "Part-B-TTI", "Taxes Paid",
                                      "Verification"};
    const bool itr3 = r.form == "ITR3";
    order.insert(order.end(), {"Schedule-S", "Schedule-HP"});
    if (itr3) order.insert(order.end(), {"Schedule-IF", "Schedule-BP"});
    order.insert(order.end(),
                 {"Schedule-CG", "Schedule-OS", "Schedule-CYLA", "Schedule-BFLA", "Schedule-CFL",
                  "Schedule-VI-A", "Schedule-SPI", "Schedule-SI", "Schedule-EI"});
    if (r.year <= 2010) order.push_back("Schedule-AIR");
    order.insert(order.end(), {"Schedule-IT", "Schedule-TDS1", "Schedule-TDS2"});
    return order;
}

// The first sheet, from the one given on, on which a name stands as a word of
// its own, as a title does.
std::size_t SheetOfTitle(const std::vector<std::string>& sheets, const std::string& title,
                         std::size_t from) {
    for (std::size_t i = from; i < sheets.size(); ++i) {
        for (std::size_t at = sheets[i].find(title); at != std::string::npos;
             at = sheets[i].find(title, at + 1)) {
            const std::size_t end = at + title.size();
            const bool starts = at == 0 || sheets[i][at - 1] == ' ' || sheets[i][at - 1] == '\n';
            const bool ends =
                end == sheets[i].size() || sheets[i][end] == ' ' || sheets[i][end] == '\n';
            if (starts && ends) return i;
        }
    }
    return sheets.size();
}

// Each return prints as its paper form: every sheet with its page footer and
// the courtesy line, the schedules in the form's order, the verification once.
TEST(WholeForms, EachReturnPrintsItsSchedulesInTheOrderOfTheForm) {
    for (const Return& r : kFullReturns) {
        SCOPED_TRACE(r.fixture);
        const test::TempDir dir;
        const std::vector<std::string> sheets = test::PrintForm(dir, r.fixture);
        ASSERT_GT(sheets.size(), r.form == "ITR8" ? 3u : 8u);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            EXPECT_EQ(Count(sheets[i], Footer(r.year, i + 1, sheets.size())), 1u) << sheets[i];
            EXPECT_NE(sheets[i].find(kCourtesyLine), std::string::npos) << i + 1;
        }
        std::size_t previous = 0;
        for (const std::string& title : ScheduleOrder(r)) {
            const std::size_t sheet = SheetOfTitle(sheets, title, previous);
            ASSERT_LT(sheet, sheets.size()) << title << " after sheet " << previous + 1;
            previous = sheet;
        }
        EXPECT_EQ(Count(Joined(sheets), "Sign here"), 1u);
        EXPECT_EQ(Joined(sheets).find("not drawn yet"), std::string::npos);
    }
}

// No text prints over another and no sheet is left less than half full between
// two others, with the usual values and with the longest: the schedules flow on
// from sheet to sheet as on the department's forms, and every sheet begins with
// the title of what it holds, a schedule's followed by "(continued)" where the
// sheet goes on with it.
TEST(WholeForms, EverySheetIsLaidOutCleanly) {
    const FaceMeasurer measurer;
    for (const Return& r : kFullReturns) {
        for (const std::string& fixture : {r.fixture, LongValues(r.fixture)}) {
            SCOPED_TRACE(fixture);
            const test::TempDir dir;
            const PreparedDocument document =
                test::BuildStaged(test::Stage(dir, fixture), r.form, r.year);
            for (const std::string& overlap : test::TextsPrintedOverOthers(document, measurer))
                ADD_FAILURE() << overlap;
            for (const std::string& sheet :
                 test::SheetsLessThanHalfFull(document, test::TemplateFileOf(r.form, r.year)))
                ADD_FAILURE() << sheet << " is less than half full";
            for (const std::string& sheet : test::SheetsBeginningWithoutTheirTitle(
                     document, {"Verification", "Key Persons", "Shareholders"}))
                ADD_FAILURE() << sheet;
        }
    }
}

// A return without rows of a table prints nothing of that table, not even its
// headings: where the table stands in a holder that always prints, the holder
// keeps only its blank height.
TEST(WholeForms, ATableWithoutRowsPrintsNothingOfIt) {
    struct Case {
        Return r;
        std::string section;  // the numbered sections taken out
        std::string title;    // of the table, said nowhere else on the form
    };
    const std::vector<Case> cases = {
        {{"itr2-2009-full.xml", "ITR2", 2009}, "SCHEDULE-TDS1-", "Details of TDS From Salary"},
        {{"itr2-2010-full.xml", "ITR2", 2010},
         "SCHEDULE-TDS2-",
         "Details of Tax Deducted at Source on Income"},
        {{"itr3-2011-full.xml", "ITR3", 2011},
         "SCHEDULE-IF-",
         "Information regarding partnership in which you are partner"},
        {{"itr3-2008-full.xml", "ITR3", 2008}, "SCHEDULE-SPI-", "Income of Specified Persons"},
        {{"itr5-2008-full.xml", "ITR5", 2008}, "SCHEDULE-TCS-", "Details of TCS on Income"},
        {{"itr6-2011-full.xml", "ITR6", 2011},
         "SCHEDULE-TCS-",
         "Details of Tax Collected at Source"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.fixture + " without " + c.section);
        const test::TempDir dir;
        const std::filesystem::path staging = test::Stage(dir, c.r.fixture);
        const auto pdf = dir / "form.pdf";
        ExportDocument(test::BuildStaged(staging, c.r.form, c.r.year), pdf);
        EXPECT_NE(Joined(test::PdfSheets(pdf)).find(c.title), std::string::npos);

        std::string kept;
        bool dropping = false;
        for (const std::string& line : test::SplitLines(test::ReadFile(staging), "\r\n")) {
            if (line.starts_with("[")) dropping = line.starts_with("[" + c.section);
            if (!dropping) kept += line + "\r\n";
        }
        test::WriteFile(staging, kept);
        ExportDocument(test::BuildStaged(staging, c.r.form, c.r.year), pdf);
        EXPECT_EQ(Joined(test::PdfSheets(pdf)).find(c.title), std::string::npos);
    }
}

}  // namespace
}  // namespace orvane
