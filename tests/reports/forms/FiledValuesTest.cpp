// Every value filed in a test return prints on its form, in every form and
// year, but for the elements that the department's form of that year has no
// place for, each named below with its reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mapping/Recognition.h"
#include "support/FiledValues.h"
#include "support/PrintedForms.h"
#include "support/SheetFixture.h"
#include "support/StagingFiles.h"
#include "support/TempDir.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Elements whose values a form of some years has no place for. `element` is a
// pattern of paths below the form element, in which "*" stands for any run of
// characters; positions of repeated elements ("DDT[2]") count only where the
// pattern names one. `when`, if given as "path=value", limits the entry to
// returns that file that value there.
struct NoPlace {
    std::string_view forms;  // "ITR4 ITR5"
    int from_year;
    int to_year;
    std::string_view element;
    std::string_view reason;
    std::string_view when = {};
};

constexpr std::string_view kAllForms = "ITR1 ITR2 ITR3 ITR4 ITR4S ITR5 ITR6 ITR8";

constexpr std::string_view kTick = "a code the form shows by ticking its box";

// clang-format off
constexpr NoPlace kNoPlace[] = {
    // what the file says of itself
    {kAllForms, 2008, 2011, "CreationInfo/*", "the utility that made the file, not a part of the return"},
    {kAllForms, 2008, 2011, "Form_*/Description", "the schema's description of the form"},
    {kAllForms, 2008, 2011, "Form_*/SchemaVer", "the version of the schema"},
    {kAllForms, 2008, 2011, "Form_*/FormVer", "the version of the form's schema"},
    // codes shown by ticks
    {kAllForms, 2008, 2011, "*Gender", kTick},
    {kAllForms, 2008, 2011, "*EmployerCategory", kTick},
    {kAllForms, 2008, 2011, "*ResidentialStatus", kTick},
    {kAllForms, 2008, 2011, "*ReturnType", kTick},
    {kAllForms, 2008, 2011, "*AsseseeRepFlg", kTick},
    {kAllForms, 2008, 2011, "*BankAccountType", kTick},
    {kAllForms, 2008, 2011, "*EcsRequired", kTick},
    {kAllForms, 2008, 2011, "*ifLetOut", kTick},
    {kAllForms, 2008, 2011, "*LiableSec44AAflg", kTick},
    {kAllForms, 2008, 2011, "*LiableSec44ABflg", kTick},
    {"ITR4S", 2011, 2011, "PersonalInfo/Status", kTick},
    {"ITR1 ITR4S", 2011, 2011, "FilingStatus/ReturnFileSec", kTick},
    {"ITR5", 2008, 2011, "*PrevYrMemPartChange", kTick},
    {"ITR5 ITR6 ITR8", 2008, 2011, "PartA_GEN1/FilingStatus/NRI_PE", kTick},
    {"ITR6 ITR8", 2008, 2011, "PartA_GEN1/OrgFirmInfo/DomesticCompFlg", kTick},
    {"ITR6", 2008, 2011, "PartA_GEN2For6/NatureOfComp/*", kTick},
    {"ITR6", 2011, 2011, "PartA_GEN2For6/IntlTaxationFlg_92E", kTick},
    // methods written as the form's codes (1 cost or market rate, whichever is less; 2 cost; 3 market rate)
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_OI/MethodOfValClgStk/ValRawMaterial", "a method of valuation the form asks as its code"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_OI/MethodOfValClgStk/ValFinishedGoods", "a method of valuation the form asks as its code"},
    // what the form of the year does not ask
    {kAllForms, 2008, 2010, "*MobileNo", "the forms before 2011-12 ask for no mobile number"},
    {"ITR1", 2008, 2009, "Verification/Declaration/AssesseeVerPAN", "the verification of these years names no PAN"},
    {"ITR1", 2011, 2011, "Verification/Declaration/AssesseeVerPAN", "the verification of the SAHAJ names no PAN"},
    {"ITR8", 2008, 2011, "Verification/Declaration/AssesseeVerPAN", "the verification of the fringe benefit return names no PAN"},
    {"ITR4 ITR5 ITR6", 2008, 2008, "*/UTN", "the tables of tax deducted and collected of 2008-09 have no column for the unique transaction number"},
    {"ITR2 ITR3 ITR4", 2011, 2011, "ScheduleAIR/*", "the forms of 2011-12 have no Schedule AIR"},
    {"ITR4", 2010, 2011, "ScheduleSTTR/*", "the forms of 2010-11 and 2011-12 have no schedule of the rebate under section 88E"},
    {"ITR5 ITR6", 2010, 2011, "ScheduleSTTC/*", "the forms of 2010-11 and 2011-12 have no schedule of the rebate under section 88E"},
    {"ITR5 ITR6", 2010, 2011, "PartCAnd8B/*", "fringe benefit tax ended with 2009-10: the later forms have no part for it"},
    {"ITR2 ITR3", 2008, 2011, "PartB_TTI/ComputationOfTaxLiability/BalTaxPayable", "no rebate under section 88E, hence no tax after it, on the forms without business income"},
    {"ITR3", 2008, 2011, "PartB-TI/ProfBusGain/ProfGain*SpecBus", "the partner's form prints the total of the head alone"},
    {"ITR4", 2008, 2011, "ScheduleVIA/DeductUndChapVIA/Section80GGA", "no deduction under section 80GGA where the income includes profits of a business: the ITR-4 has no row for it"},
    {"ITR6", 2008, 2011, "ScheduleVIA/DeductUndChapVIA/Section80P", "a deduction of co-operative societies: the company form has no row for it"},
    {"ITR4", 2008, 2011, "ScheduleBPA/*", "not a schedule of the ITR-4: a partner's firms print in Schedule IF"},
    // cells and rows the form does not have
    {"ITR2 ITR3 ITR4 ITR5 ITR6", 2008, 2011, "ScheduleCYLA/HP/IncCYLA/HPlossCurYrSetoff", "a loss from house property is not set off against house property: the form has no such cell"},
    {"ITR3 ITR4", 2008, 2011, "ScheduleCYLA/Salary/IncCYLA/BusLossSetoff", "a business loss is not set off against salary: the form has no such cell"},
    {"ITR5 ITR6", 2008, 2011, "ScheduleCYLA/Salary/*", "firms and companies have no salary: their forms have no such row"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_QD/TradingConcern/QuantitDet/PrevYrConsum", "the trading concern's table has no column of consumption"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_QD/TradingConcern/QuantitDet/PrevyrManfact", "the trading concern's table has no column of goods manufactured"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_QD/TradingConcern/QuantitDet/yldFinisProd", "the trading concern's table has no column of yield"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_QD/ManfactrConcern/RawMaterial/QuantitDet/PrevyrManfact", "the raw materials' table has no column of goods manufactured"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_QD/ManfactrConcern/FinishrByProd/QuantitDet/PrevYrConsum", "the finished products' table has no column of consumption"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_QD/ManfactrConcern/FinishrByProd/QuantitDet/yldFinisProd", "the finished products' table has no column of yield"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/CreditsToPL/ExciseCustomsVAT/CustomDuty", "the duties received are union excise, service tax, VAT and any other: no row for customs duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/CreditsToPL/ExciseCustomsVAT/CounterVailDuty", "the duties received are union excise, service tax, VAT and any other: no row for countervailing duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/CreditsToPL/ExciseCustomsVAT/SplAddDuty", "the duties received are union excise, service tax, VAT and any other: no row for special additional duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/CreditsToPL/ExciseCustomsVAT/Cess", "the duties received are union excise, service tax, VAT and any other: no row for cess"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/DutyTaxPay/ExciseCustomsVAT/Cess", "the duties paid on purchases end with any other duty, tax and cess: no row for cess of its own"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/RatesTaxesPays/ExciseCustomsVAT/CustomDuty", "rates and taxes paid are excise, service tax, VAT, other and cess: no row for customs duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/RatesTaxesPays/ExciseCustomsVAT/CounterVailDuty", "rates and taxes paid are excise, service tax, VAT, other and cess: no row for countervailing duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_*/RatesTaxesPays/ExciseCustomsVAT/SplAddDuty", "rates and taxes paid are excise, service tax, VAT, other and cess: no row for special additional duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_OI/AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/CustomDuty", "the sums outstanding are excise, service tax, VAT and any other: no row for customs duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_OI/AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/CounterVailDuty", "the sums outstanding are excise, service tax, VAT and any other: no row for countervailing duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_OI/AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/SplAddDuty", "the sums outstanding are excise, service tax, VAT and any other: no row for special additional duty"},
    {"ITR4 ITR5 ITR6", 2008, 2011, "PARTA_OI/AmtExciseCustomsVATOutstanding/ExciseCustomsVAT/Cess", "the sums outstanding are excise, service tax, VAT and any other: no row for cess"},
    {"ITR5 ITR6", 2008, 2011, "PARTA_OI/AmtDisallUs36/AmtBankCashTransTax", "the sums disallowable under section 36 have no row for banking cash transaction tax, which is allowed"},
    {"ITR4S", 2011, 2011, "NatOfBus/Business[4]/*", "three businesses, as many as the schema allows, have rows on the form; the test return files five"},
    {"ITR4S", 2011, 2011, "NatOfBus/Business[5]/*", "three businesses, as many as the schema allows, have rows on the form; the test return files five"},
    {"ITR4S", 2011, 2011, "ScheduleTCS/TCS/AmtDebited", "the SUGAM's rows of tax collected have no column of the amount paid or debited"},
    {"ITR8", 2011, 2011, "AuditInfo/*", "the form asks for the auditor only of a return liable to audit under section 44AB", "ITR8FORM:LiableSec44ABflg=N"},
};
// clang-format on

// Whether `text` matches `pattern`, "*" standing for any run of characters.
bool Glob(std::string_view pattern, std::string_view text) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (std::size_t at = star; at <= text.size(); ++at)
        if (Glob(rest, text.substr(at))) return true;
    return false;
}

bool Names(std::string_view forms, std::string_view store) {
    for (std::size_t at = 0; at < forms.size();) {
        const std::size_t end = std::min(forms.find(' ', at), forms.size());
        if (forms.substr(at, end - at) == store) return true;
        at = end + 1;
    }
    return false;
}

bool Matches(const NoPlace& entry, const ReturnContext& context, const std::string& store,
             const std::string& element) {
    if (context.AssessmentYear < entry.from_year || context.AssessmentYear > entry.to_year)
        return false;
    if (!Names(entry.forms, store)) return false;
    if (!entry.when.empty()) {
        const std::size_t equals = entry.when.find('=');
        if (GetPathValue(context.FormElement(), entry.when.substr(0, equals)) !=
            entry.when.substr(equals + 1))
            return false;
    }
    const bool positions = entry.element.find('[') != std::string_view::npos;
    return Glob(entry.element, positions ? element : test::WithoutPositions(element));
}

std::string StoreName(int form_code) {
    return form_code == 45 ? "ITR4S" : "ITR" + std::to_string(form_code);
}

// Test returns made for other tests, which file one value in two places at
// once to see which one is read.
constexpr std::string_view kNotChecked[] = {
    // a deductor's address both where the schema puts it and below the row
    "itr1-2010-large-amounts.xml",
    // the acknowledgement's returns: elements of two layouts of a schedule
    "itr2-2011-ack.xml",
    "itr5-2010-ack.xml",
    "itr8-2009-ack.xml",
    "itr8-2011-ack.xml",
};

// Every test return with a printed form, but the variants with long values,
// which test what is cut, and those above.
std::vector<std::string> TestReturns() {
    std::vector<std::string> returns;
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_FIXTURES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("itr") || !name.ends_with(".xml") || name.ends_with("-long.xml"))
            continue;
        if (name.starts_with("itr4s-2010")) continue;  // no printed ITR-4S before 2011-12
        if (std::find(std::begin(kNotChecked), std::end(kNotChecked), name) !=
            std::end(kNotChecked))
            continue;
        returns.push_back(name);
    }
    std::sort(returns.begin(), returns.end());
    return returns;
}

// The values of a return but those of elements its form has no place for;
// `used` receives the entries of the table that matched.
std::vector<test::FiledValue> ValuesWithAPlace(const ReturnContext& context,
                                               std::set<std::size_t>& used) {
    const std::string store = StoreName(context.FormCode);
    std::vector<test::FiledValue> values;
    for (test::FiledValue& value : test::FiledValues(context)) {
        bool excepted = false;
        for (std::size_t i = 0; i < std::size(kNoPlace); ++i) {
            if (!Matches(kNoPlace[i], context, store, value.element)) continue;
            excepted = true;
            used.insert(i);
        }
        if (!excepted) values.push_back(std::move(value));
    }
    return values;
}

TEST(FiledValues, EveryValueFiledPrintsWhereTheFormOfItsYearHasAPlace) {
    std::set<std::size_t> used;
    const std::vector<std::string> returns = TestReturns();
    EXPECT_GE(returns.size(), 40U);
    for (const std::string& fixture : returns) {
        SCOPED_TRACE(fixture);
        const ReturnContext context = RecogniseReturn(test::Fixture(fixture));
        const std::string store = StoreName(context.FormCode);
        const test::TempDir dir;
        const PreparedDocument document =
            test::BuildStaged(test::StageFixture(fixture, dir), store, context.AssessmentYear);
        std::string report;
        for (const test::Shortfall& s :
             test::ValuesNotPrinted(ValuesWithAPlace(context, used), context, document)) {
            report +=
                "\n  " + s.value + " printed " + std::to_string(s.printed) + " times, filed in";
            for (const test::FiledValue& value : s.elements) report += "\n    " + value.element;
        }
        EXPECT_TRUE(report.empty()) << fixture << " does not print:" << report;
    }
    for (std::size_t i = 0; i < std::size(kNoPlace); ++i) {
        EXPECT_TRUE(used.contains(i))
            << "no test return files " << kNoPlace[i].element << " (" << kNoPlace[i].forms << ")";
    }
}

// The check itself: values that a staging file leaves blank are found, by
// their elements, and nothing else; a date counts in its printed form.
TEST(FiledValues, TheCheckFindsTheValuesTheSheetsLeaveOut) {
    const std::string fixture = "itr1-2009.xml";
    const ReturnContext context = RecogniseReturn(test::Fixture(fixture));
    std::set<std::size_t> used;
    const std::vector<test::FiledValue> values = ValuesWithAPlace(context, used);
    const auto missing = [&](const std::filesystem::path& staging) {
        std::set<std::string> elements;
        const PreparedDocument document = test::BuildStaged(staging, "ITR1", 2009);
        for (const test::Shortfall& s : test::ValuesNotPrinted(values, context, document))
            for (const test::FiledValue& value : s.elements) elements.insert(value.element);
        return elements;
    };
    const test::TempDir dir;
    const std::filesystem::path staging = test::StageFixture(fixture, dir);
    EXPECT_EQ(missing(staging), std::set<std::string>{});

    std::string text = test::ReadFile(staging);
    for (const std::string_view key : {"veri_date=", "trp_Name="}) {
        const std::size_t at = text.find(std::string("\n") + std::string(key)) + 1 + key.size();
        text.erase(at, text.find('\r', at) - at);
    }
    std::ofstream(staging, std::ios::binary) << text;
    EXPECT_EQ(missing(staging),
              (std::set<std::string>{"TaxReturnPreparer/NameOfTRP", "Verification/Date"}));
}

// A text the layout had to cut counts for nothing, neither for its own value
// nor for a value that a part of it shows, however the part that fits breaks
// into lines; a text that only begins like a cut value of another field still
// counts.
TEST(FiledValues, ACutTextCountsForNothing) {
    struct Case {
        std::string_view printed;  // what the sheet shows of the cut name
        std::string_view caption;  // a text before it on the sheet
        std::set<std::string> missing;
    };
    const Case cases[] = {
        {"STATE BANK OF IN", "1", {"Bank/Name", "Bank/Short", "Bank/Caption"}},
        {"STATE BANK\nOF IN", "1", {"Bank/Name", "Bank/Short", "Bank/Caption"}},
        {"STATE BANK OF INDIA", "1", {"Bank/Name", "Bank/Short", "Bank/Caption"}},
        {"STATE BANK OF IN", "STATE", {"Bank/Name", "Bank/Short"}},
    };
    ReturnContext context;
    context.FormCode = 2;
    context.AssessmentYear = 2010;
    const std::vector<test::FiledValue> values = {{"Bank/Name", "STATE BANK OF INDIA"},
                                                  {"Bank/Short", "STATE BANK"},
                                                  {"Bank/Caption", "STATE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printed));
        test::SheetFixture sheet;
        sheet.Text(40, 100, 100, 18, c.caption);
        sheet.Text(200, 100, 100, 18, c.printed, HAlign::kLeft, "bank_name");
        CutText cut;
        cut.sheet = 1;
        cut.field = "bank_name";
        cut.text = "STATE BANK OF INDIA";
        sheet.document.cut_texts.push_back(cut);
        std::set<std::string> missing;
        for (const test::Shortfall& s : test::ValuesNotPrinted(values, context, sheet.document))
            for (const test::FiledValue& value : s.elements) missing.insert(value.element);
        EXPECT_EQ(missing, c.missing);
    }
}

}  // namespace
}  // namespace orvane
