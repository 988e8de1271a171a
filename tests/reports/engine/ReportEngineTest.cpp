#include <gtest/gtest.h>

#include "Error.h"
#include "reports/engine/ReportEngine.h"
#include "reports/engine/TemplateLoader.h"
#include "support/FakeDataset.h"

namespace orvane {
namespace {

using test::FakeDataset;
using Row = FakeDataset::Row;

constexpr double kTop = 10 * kUnitsPerMillimetre;  // the default margin
constexpr double kBottom = 297 * kUnitsPerMillimetre - kTop;

// Datasets under the names of the staging sections they stand for.
class ReportEngineTest : public ::testing::Test {
  protected:
    PreparedDocument Prepare(const std::string& pages, const std::string& report_attributes = "") {
        const std::string xml =
            R"(<report name="Test" datasets="dsPartA_Gen dsSchedule_IT dsSchedule_TDS1 dsDetail" )" +
            report_attributes + ">" + pages + "</report>";
        report_ = LoadTemplate(xml, "test.xml", DirectoryResources("/nonexistent"));
        const NamedDataset datasets[] = {
            {"dsPartA_Gen", &gen_},
            {"dsSchedule_IT", &it_},
            {"dsSchedule_TDS1", &tds1_},
            {"dsDetail", &detail_},
        };
        return PrepareReport(report_, datasets, measurer_);
    }

    FakeDataset gen_ = FakeDataset::Single(
        {{"pi_Name", "ASHA RAO"}, {"IsVerification", "0"}, {"AssessmentYear", "2009-10"}});
    FakeDataset it_ =
        FakeDataset::Numbered({{{"SrNo", "1"}, {"Bank", "SBI"}}, {{"SrNo", "2"}, {"Bank", "PNB"}}});
    FakeDataset tds1_ = FakeDataset::Numbered({});
    FakeDataset detail_ = FakeDataset::Numbered({});
    ApproximateTextMeasurer measurer_;
    Template report_;
};

// The texts of a sheet in the order they were placed.
std::vector<std::string> Texts(const PreparedPage& page) {
    std::vector<std::string> texts;
    for (const PreparedObject& object : page.objects) {
        if (object.kind == PreparedKind::kText) texts.emplace_back(page.Text(object));
    }
    return texts;
}

const PreparedObject& TextObject(const PreparedPage& page, std::string_view text) {
    for (const PreparedObject& object : page.objects) {
        if (object.kind == PreparedKind::kText && page.Text(object) == text) return object;
    }
    throw std::runtime_error("no text " + std::string(text));
}

std::string Text(std::string_view content, double y = 0, std::string_view extra = "") {
    return "<text x=\"0\" y=\"" + std::to_string(y) + "\" w=\"100\" h=\"10\" " +
           std::string(extra) + "><![CDATA[" + std::string(content) + "]]></text>";
}

const std::string kItRows = R"(
    <band kind="header" height="20">)" +
                            Text("Heading") + R"(</band>
    <band kind="data" name="ItRows" dataset="dsSchedule_IT" height="10">)" +
                            Text(R"([dsSchedule_IT."Bank"])") + R"(</band>
    <band kind="footer" height="20">)" +
                            Text("Total") + "</band>";

TEST_F(ReportEngineTest, SingleBandsPrintOnceAndNumberedBandsOncePerRow) {
    const PreparedDocument doc =
        Prepare(R"(<page name="Page1">
        <band kind="data" dataset="dsPartA_Gen" rows="1" height="30">)" +
                Text(R"([dsPartA_Gen."pi_Name"])") + R"(</band>
        <band kind="data" dataset="dsPartA_Gen" height="30">)" +
                Text(R"([dsPartA_Gen."AssessmentYear"])") + "</band>" + kItRows + "</page>");
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(Texts(doc.pages[0]),
              (std::vector<std::string>{"ASHA RAO", "2009-10", "Heading", "SBI", "PNB", "Total"}));
    const PreparedPage& page = doc.pages[0];
    EXPECT_NEAR(TextObject(page, "ASHA RAO").y, kTop, 0.01);
    EXPECT_NEAR(TextObject(page, "Heading").y, kTop + 60, 0.01);
    EXPECT_NEAR(TextObject(page, "SBI").y, kTop + 80, 0.01);
    EXPECT_NEAR(TextObject(page, "PNB").y, kTop + 90, 0.01);
    EXPECT_NEAR(TextObject(page, "Total").y, kTop + 100, 0.01);
    EXPECT_NEAR(TextObject(page, "SBI").x, kTop, 0.01);  // left margin

    // A band bound to no dataset prints as often as its row limit says.
    const PreparedDocument unbound =
        Prepare(R"(<page name="Page1"><band kind="data" rows="2" height="30">)" +
                Text("Once more") + "</band></page>");
    EXPECT_EQ(Texts(unbound.pages.at(0)), (std::vector<std::string>{"Once more", "Once more"}));
}

// The assessment year is staged "2009-2010"; the forms print it 2009-10,
// wherever a reference ends in ":year": one field, a field among words, a
// grid cell's bare name, letter boxes. Other texts are left as they are.
TEST_F(ReportEngineTest, AYearReferencePrintsTheYearAsTheFormsPrintIt) {
    gen_ = FakeDataset::Single({{"AssessmentYear", "2009-2010"}, {"pi_Name", "2009-2010 A"}});
    const PreparedDocument doc =
        Prepare(R"(<page name="Page1">
        <band kind="data" dataset="dsPartA_Gen" rows="1" height="100">)" +
                Text(R"([dsPartA_Gen."AssessmentYear":year])") +
                Text(R"(Year [dsPartA_Gen."AssessmentYear":year].)", 12, R"(expr="true")") +
                Text(R"([dsPartA_Gen."pi_Name":year])", 24) +
                Text(R"([dsPartA_Gen."AssessmentYear"])", 36) + R"(
          <grid y="50" columns="100" dataset="dsPartA_Gen"><row><c value="AssessmentYear:year"/></row></grid>
          <letterboxes y="80" count="7" value='[dsPartA_Gen."AssessmentYear":year]'/>
        </band></page>)");
    const std::vector<std::string> texts = Texts(doc.pages.at(0));
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6),
              (std::vector<std::string>{"2009-10", "Year 2009-10.", "2009-2010 A", "2009-2010",
                                        "2009-10", "2009-10"}));
    EXPECT_TRUE(doc.cut_texts.empty());
}

TEST_F(ReportEngineTest, RowsEndAtTheFirstEmptyRowAndRespectTheRowLimit) {
    struct Case {
        std::vector<Row> rows;
        int limit;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {{}, 0, {}},  // no rows: neither header nor footer
        {{{{"SrNo", "1"}, {"Bank", "A"}}}, 0, {"Heading", "A", "Total"}},
        {{{{"SrNo", "1"}, {"Bank", "A"}},
          {{"SrNo", "2"}, {"Bank", "B"}},
          {{"SrNo", "3"}, {"Bank", "C"}}},
         2,
         {"Heading", "A", "B", "Total"}},
    };
    for (const Case& c : cases) {
        it_ = FakeDataset::Numbered(c.rows);
        const std::string rows = c.limit > 0 ? " rows=\"" + std::to_string(c.limit) + "\"" : "";
        const PreparedDocument doc =
            Prepare(R"(<page name="Page1">
            <band kind="header" height="20">)" +
                    Text("Heading") + R"(</band>
            <band kind="data" dataset="dsSchedule_IT" height="10")" +
                    rows + ">" + Text(R"([dsSchedule_IT."Bank"])") + R"(</band>
            <band kind="footer" height="20">)" +
                    Text("Total") + "</band></page>");
        EXPECT_EQ(Texts(doc.pages.at(0)), c.texts) << c.rows.size() << " rows";
    }
}

TEST_F(ReportEngineTest, ValuesOutsideDataBandsReadTheCurrentRow) {
    const PreparedDocument doc = Prepare(
        R"(<page name="Page1">
        <band kind="title" height="20">)" +
        Text(R"([dsSchedule_IT."Bank"])", 0) + Text(R"([dsPartA_Gen."pi_Name"])", 10) + R"(</band>
        <band kind="header" height="10">)" +
        Text(R"(H[dsSchedule_IT."Bank"])", 0, "expr=\"true\"") +
        R"(</band>
        <band kind="data" dataset="dsSchedule_IT" height="10">)" +
        Text(R"([dsSchedule_IT."Bank"])") + R"(</band>
        <band kind="footer" height="10">)" +
        Text(R"(F[dsSchedule_IT."Bank"])", 0, "expr=\"true\"") +
        R"(</band>
        <band kind="data" dataset="dsSchedule_IT" height="10">)" +
        Text(R"(again [dsSchedule_IT."Bank"])", 0, "expr=\"true\"") + "</band></page>");
    // The title runs before any row (nothing), the header sees row 1, the
    // footer the row after the last; a second band starts again at row 1.
    EXPECT_EQ(Texts(doc.pages.at(0)),
              (std::vector<std::string>{"", "ASHA RAO", "HSBI", "SBI", "PNB", "F", "again SBI",
                                        "again PNB"}));
}

TEST_F(ReportEngineTest, SubreportsPrintTheirPageInPlaceOnlyWhenTheHolderPrints) {
    const std::string pages = R"(
        <page name="Page1">
          <band kind="data" dataset="dsPartA_Gen" rows="1" height="30">)" +
                              Text("Part A") + R"(</band>
          <band kind="data" name="Holder" dataset="dsSchedule_IT" height="40">)" +
                              Text("Holder") + R"(<subreport x="5" y="20" page="Page2"/></band>
          <band kind="data" name="StaticHolder" rows="1" height="40">
            <subreport x="0" y="0" page="Page3"/></band>
          <band kind="data" dataset="dsPartA_Gen" rows="1" height="10">)" +
                              Text("After") + R"(</band>
        </page>
        <page name="Page2" continue="true">)" +
                              kItRows + R"(</page>
        <page name="Page3" continue="true">
          <band kind="header" height="20">)" +
                              Text("TDS heading") + R"(</band>
          <band kind="data" dataset="dsSchedule_TDS1" height="10">)" +
                              Text(R"([dsSchedule_TDS1."Name"])") + R"(</band>
        </page>)";

    const PreparedDocument with_rows = Prepare(pages);
    ASSERT_EQ(with_rows.pages.size(), 1u);  // the subreport pages are not printed again
    const PreparedPage& page = with_rows.pages[0];
    EXPECT_EQ(Texts(page), (std::vector<std::string>{"Part A", "Holder", "Heading", "SBI", "PNB",
                                                     "Total", "After"}));
    const double holder_top = kTop + 30;
    EXPECT_NEAR(TextObject(page, "Heading").y, holder_top + 20, 0.01);
    EXPECT_NEAR(TextObject(page, "Heading").x, kTop + 5, 0.01);
    EXPECT_NEAR(TextObject(page, "Total").y, holder_top + 20 + 40, 0.01);
    // The static holder prints its blank height although its table has no rows.
    EXPECT_NEAR(TextObject(page, "After").y, holder_top + 80 + 40, 0.01);

    it_ = FakeDataset::Numbered({});
    const PreparedDocument without_rows = Prepare(pages);
    EXPECT_EQ(Texts(without_rows.pages.at(0)), (std::vector<std::string>{"Part A", "After"}));
    EXPECT_NEAR(TextObject(without_rows.pages[0], "After").y, kTop + 30 + 40, 0.01);
}

TEST_F(ReportEngineTest, GroupHeadersPrintWhenTheGroupValueChanges) {
    detail_ = FakeDataset::Numbered({{{"SrNo", "1"}, {"GroupName", "Sales"}, {"Desc", "a"}},
                                     {{"SrNo", "2"}, {"GroupName", "Sales"}, {"Desc", "b"}},
                                     {{"SrNo", "3"}, {"GroupName", "Costs"}, {"Desc", "c"}}});
    const PreparedDocument doc = Prepare(R"(<page name="Page1">
        <band kind="header" height="10">)" +
                                         Text("Heading") + R"(</band>
        <band kind="groupheader" height="10" group-by='[dsDetail."GroupName"]'>)" +
                                         Text(R"([dsDetail."GroupName"])") + R"(</band>
        <band kind="data" dataset="dsDetail" height="10">)" +
                                         Text(R"([dsDetail."Desc"])") + R"(</band>
        <band kind="groupfooter" height="10">)" +
                                         Text("end of group") + R"(</band>
        <band kind="footer" height="10">)" +
                                         Text("Total") + "</band></page>");
    EXPECT_EQ(Texts(doc.pages.at(0)),
              (std::vector<std::string>{"Heading", "Sales", "a", "b", "end of group", "Costs", "c",
                                        "end of group", "Total"}));
}

TEST_F(ReportEngineTest, PagesContinueOnTheSheetBeforeOrOpenANewOne) {
    const PreparedDocument doc = Prepare(R"(
        <page name="Page1"><band kind="data" rows="1" height="100">)" +
                                         Text("one") + R"(</band></page>
        <page name="Page2" continue="true" margin-left="20">
          <band kind="data" rows="1" height="50">)" +
                                         Text("two") + R"(</band></page>
        <page name="Page3" paper="Letter"><band kind="data" rows="1" height="10">)" +
                                         Text("three") + "</band></page>");
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(Texts(doc.pages[0]), (std::vector<std::string>{"one", "two"}));
    EXPECT_NEAR(TextObject(doc.pages[0], "two").y, kTop + 100, 0.01);
    EXPECT_NEAR(TextObject(doc.pages[0], "two").x, 20 * kUnitsPerMillimetre, 0.01);
    EXPECT_EQ(Texts(doc.pages[1]), std::vector<std::string>{"three"});
    EXPECT_NEAR(doc.pages[1].width, 816, 0.01);  // Letter
    EXPECT_NEAR(doc.pages[0].width, 793.7, 0.01);
}

TEST_F(ReportEngineTest, BandsThatDoNotFitStartANewSheetWithFootersAndPageNumbersOnEach) {
    std::vector<Row> rows;
    for (int i = 1; i <= 25; ++i)
        rows.push_back({{"SrNo", std::to_string(i)}, {"Bank", "Bank " + std::to_string(i)}});
    it_ = FakeDataset::Numbered(rows);
    const PreparedDocument doc =
        Prepare(R"(
        <page name="Page1">
          <band kind="header" height="30" repeat="true">)" +
                Text("Heading") + R"(</band>
          <band kind="data" dataset="dsSchedule_IT" height="96">)" +
                Text(R"([dsSchedule_IT."Bank"])") + R"(</band>
          <band kind="pagefooter" height="20">)" +
                Text("Page [PAGE#] of [TOTALPAGES#]", 5, "expr=\"true\" grow=\"true\"") +
                R"(</band>
        </page>
        <page name="Page2" continue="true"><band kind="data" rows="1" height="10">)" +
                Text("Verification") + "</band></page>");
    // 1026.9 units of room per sheet above the footer: a heading and ten rows.
    ASSERT_EQ(doc.pages.size(), 3u);
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const PreparedPage& page = doc.pages[p];
        const std::string footer = "Page " + std::to_string(p + 1) + " of 3";
        const PreparedObject& footer_text = TextObject(page, footer);
        EXPECT_NEAR(footer_text.y, kBottom - 20 + 5, 0.01);
        EXPECT_NEAR(footer_text.w, footer.size() * 13 * 0.5 + 4, 0.01);  // grown to its text
        EXPECT_EQ(Texts(page).front(), "Heading");                       // repeated on every sheet
        for (const PreparedObject& object : page.objects) {
            if (object.y < footer_text.y - 5) {
                EXPECT_LE(object.y + 10, kBottom - 20 + 0.01);
            }
        }
    }
    EXPECT_EQ(Texts(doc.pages[0])[1], "Bank 1");
    EXPECT_EQ(Texts(doc.pages[1])[1], "Bank 11");
    EXPECT_EQ(Texts(doc.pages[2])[1], "Bank 21");
    EXPECT_EQ(Texts(doc.pages[2])[5], "Bank 25");
    EXPECT_EQ(Texts(doc.pages[2])[6], "Verification");  // continues on the last sheet
}

TEST_F(ReportEngineTest, NewPageHeadersAndOversizedBands) {
    const PreparedDocument doc = Prepare(R"(<page name="Page1">
        <band kind="data" rows="1" height="10">)" +
                                         Text("first") + R"(</band>
        <band kind="header" height="10" newpage="true">)" +
                                         Text("Heading") + R"(</band>
        <band kind="data" dataset="dsSchedule_IT" height="10">)" +
                                         Text(R"([dsSchedule_IT."Bank"])") +
                                         R"(</band>
        <band kind="data" rows="1" height="5000">)" +
                                         Text("huge") + R"(</band>
        <band kind="data" rows="1" height="10">)" +
                                         Text("last") + "</band></page>");
    ASSERT_EQ(doc.pages.size(), 4u);
    EXPECT_EQ(Texts(doc.pages[0]), std::vector<std::string>{"first"});
    EXPECT_EQ(Texts(doc.pages[1]), (std::vector<std::string>{"Heading", "SBI", "PNB"}));
    EXPECT_EQ(Texts(doc.pages[2]), std::vector<std::string>{"huge"});
    EXPECT_EQ(Texts(doc.pages[3]), std::vector<std::string>{"last"});
}

TEST_F(ReportEngineTest, VerificationScriptKeepsOneOfTheTwoCopies) {
    const std::string pages = R"(
        <verification after-page="Page1" value='[dsPartA_Gen."IsVerification"]'
                      in-place="InPlace" separate="Separate" hide-footers="SeparateFooter"/>
        <page name="Page1"><band kind="data" rows="1" height="10">)" +
                              Text("Part A") + R"(</band></page>
        <page name="Page2">
          <band kind="data" name="InPlace" dataset="dsPartA_Gen" rows="1" height="10">)" +
                              Text("Verification in place") + R"(</band>
          <band kind="data" rows="1" height="1020">)" +
                              Text("filler") + R"(</band>
          <band kind="pagefooter" height="10">)" +
                              Text("footer 2") + R"(</band></page>
        <page name="Page3" continue="true">
          <band kind="header" height="10">)" +
                              Text("Separate heading") + R"(</band>
          <band kind="data" name="Separate" dataset="dsPartA_Gen" rows="1" height="20">)" +
                              Text("Verification apart") + R"(</band>
          <band kind="data" rows="1" height="100">)" +
                              Text("note") + R"(</band>
          <band kind="pagefooter" name="SeparateFooter" height="10">)" +
                              Text("footer 3") + "</band></page>";
    struct Case {
        std::string value;
        std::vector<std::vector<std::string>> sheets;
    };
    const std::vector<Case> cases = {
        {"0", {{"Part A"}, {"Verification in place", "filler", "footer 2"}, {"note"}}},
        {"", {{"Part A"}, {"Verification in place", "filler", "footer 2"}, {"note"}}},
        {"1",
         {{"Part A"},
          {"filler", "footer 2"},
          {"Separate heading", "Verification apart", "note", "footer 3"}}},
    };
    for (const Case& c : cases) {
        gen_.Rows()[0]["IsVerification"] = c.value;
        const PreparedDocument doc = Prepare(pages);
        std::vector<std::vector<std::string>> sheets;
        for (const PreparedPage& page : doc.pages) sheets.push_back(Texts(page));
        EXPECT_EQ(sheets, c.sheets) << "IsVerification=" << c.value;
    }
}

TEST_F(ReportEngineTest, DetailRowsAreStyledByTheirLineCode) {
    detail_ = FakeDataset::Numbered({
        {{"SrNo", "1"}, {"LineID", "GH"}, {"Desc", "gh"}},
        {{"SrNo", "2"}, {"LineID", "SGF"}, {"Desc", "sgf"}, {"Amount", "10"}},
        {{"SrNo", "3"}, {"LineID", "GF"}, {"Desc", "gf"}, {"Amount", "20"}},
        {{"SrNo", "4"}, {"LineID", "SSGH"}, {"Desc", "ssgh"}},
        {{"SrNo", "5"}, {"LineID", "X"}, {"Desc", "x"}, {"Amount", "30"}},
    });
    const PreparedDocument doc = Prepare(R"(
        <rowstyle band="Details" code='[dsDetail."LineID"]' description="Desc" amounts="Amount"/>
        <page name="Page1"><band kind="data" name="Details" dataset="dsDetail" height="10">
          <text name="Desc" x="7" y="0" w="100" h="10" color="red">[dsDetail."Desc"]</text>
          <text name="Amount" x="200" y="0" w="100" h="10" color="red">[dsDetail."Amount"]</text>
        </band></page>)");
    const PreparedPage& page = doc.pages.at(0);
    struct Expect {
        std::string text;
        bool bold, italic, underline;
        Colour colour;
        double x;
    };
    const std::vector<Expect> descriptions = {
        {"gh", true, false, true, 0xFF0000FF, 2},   {"sgf", true, false, false, 0xFF008000, 2},
        {"gf", true, false, false, 0xFF008000, 2},  // keeps the colour it had
        {"ssgh", true, true, true, 0xFF800000, 20}, {"x", false, false, false, kBlack, 20},
    };
    for (const Expect& e : descriptions) {
        const PreparedObject& object = TextObject(page, e.text);
        const FontSpec& font = doc.fonts.at(object.font);
        EXPECT_EQ(font.bold, e.bold) << e.text;
        EXPECT_EQ(font.italic, e.italic) << e.text;
        EXPECT_EQ(font.underline, e.underline) << e.text;
        EXPECT_EQ(object.colour, e.colour) << e.text;
        EXPECT_NEAR(object.x, kTop + e.x, 0.01) << e.text;
    }
    EXPECT_EQ(TextObject(page, "10").colour, 0xFF008000u);  // SGF amounts turn green
    EXPECT_EQ(TextObject(page, "20").colour, 0xFF008000u);  // GF keeps their colour
    EXPECT_EQ(TextObject(page, "30").colour, kBlack);
}

TEST_F(ReportEngineTest, CheckBoxesLetterBoxesAndBarcodes) {
    gen_ = FakeDataset::Single({{"yes", "1"},
                                {"no", "0"},
                                {"other", "Y"},
                                {"spaced", "A B C 1 2"},
                                {"plain", "ABC12"},
                                {"pan", "ABCDE1234F"},
                                {"blank", "A B   C"}});
    const PreparedDocument doc = Prepare(R"(<page name="Page1">
        <band kind="data" dataset="dsPartA_Gen" rows="1" height="100">
          <checkbox x="0" y="0" value='[dsPartA_Gen."yes"]'/>
          <checkbox x="20" y="0" value='[dsPartA_Gen."no"]' frame="false"/>
          <checkbox x="40" y="0" value='[dsPartA_Gen."other"]'/>
          <checkbox x="60" y="0" value='[dsPartA_Gen."absent"]'/>
          <letterboxes x="0" y="20" count="5" value='[dsPartA_Gen."spaced"]'/>
          <letterboxes x="0" y="40" count="5" value='[dsPartA_Gen."plain"]' boxes="false"/>
          <letterboxes x="0" y="50" count="5" value='[dsPartA_Gen."blank"]' boxes="false"/>
          <barcode x="0" y="60" w="155" h="40.5" value='[dsPartA_Gen."pan"]'/>
        </band></page>)");
    const PreparedPage& page = doc.pages.at(0);
    std::vector<std::uint8_t> checks;
    for (const PreparedObject& object : page.objects) {
        if (object.kind == PreparedKind::kCheckBox) checks.push_back(object.flags);
    }
    EXPECT_EQ(checks, (std::vector<std::uint8_t>{kChecked | kFramed, 0, kFramed, kFramed}));
    // Letter-spaced or not, one character per box; a blank of the value stays.
    EXPECT_EQ(Texts(page), (std::vector<std::string>{"ABC12", "ABC12", "AB C"}));
    EXPECT_FLOAT_EQ(TextObject(page, "ABC12").cell, 15);
    const auto barcode =
        std::find_if(page.objects.begin(), page.objects.end(),
                     [](const PreparedObject& o) { return o.kind == PreparedKind::kBarcode; });
    ASSERT_NE(barcode, page.objects.end());
    EXPECT_EQ(page.Text(*barcode), "ABCDE1234F");
    EXPECT_FLOAT_EQ(barcode->w, 155);
}

TEST_F(ReportEngineTest, SpacedBarcodesEncodeTheValueWithoutItsInsertedBlanks) {
    struct Case {
        std::string value;
        std::string_view spaced;
        std::string encoded;
    };
    const std::vector<Case> cases = {
        {"A B C D E 1 2 3 4 F", "true", "ABCDE1234F"},  // the PAN as the box keys hold it
        {"ABCDE1234F", "true", "ABCDE1234F"},           // not letter-spaced: as it is
        {"AB 12", "true", "AB 12"},
        {"A B C D E 1 2 3 4 F", "false", "A B C D E 1 2 3 4 F"},
    };
    for (const Case& c : cases) {
        gen_ = FakeDataset::Single({{"A4", c.value}});
        const PreparedDocument doc = Prepare(R"(<page name="Page1">
            <band kind="data" dataset="dsPartA_Gen" rows="1" height="50">
              <barcode x="0" y="0" w="155" h="40.5" value='[dsPartA_Gen."A4"]' spaced=")" +
                                             std::string(c.spaced) + R"("/>
            </band></page>)");
        const PreparedPage& page = doc.pages.at(0);
        ASSERT_EQ(page.objects.size(), 1u);
        EXPECT_EQ(page.Text(page.objects[0]), c.encoded) << c.value;
    }
}

TEST_F(ReportEngineTest, GrowingTextsKeepTheirAnchor) {
    const PreparedDocument doc = Prepare(R"(<page name="Page1" margin="0">
        <band kind="data" dataset="dsPartA_Gen" rows="1" height="100">
          <text x="100" y="0" w="300" h="10" grow="true">[dsPartA_Gen."pi_Name"]</text>
          <text x="100" y="20" w="300" h="10" grow="true" align="right">[dsPartA_Gen."pi_Name"]</text>
          <text x="100" y="40" w="300" h="10" grow="true" align="center">[dsPartA_Gen."pi_Name"]</text>
        </band></page>)");
    const double width = 8 * 13 * 0.5 + 4;  // "ASHA RAO" at half the font size per character
    std::vector<std::pair<float, float>> boxes;
    for (const PreparedObject& object : doc.pages.at(0).objects)
        boxes.emplace_back(object.x, object.w);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NEAR(boxes[0].first, 100, 0.01);
    EXPECT_NEAR(boxes[1].first, 400 - width, 0.01);
    EXPECT_NEAR(boxes[2].first, 250 - width / 2, 0.01);
    for (const auto& box : boxes) EXPECT_NEAR(box.second, width, 0.01);
}

TEST_F(ReportEngineTest, TurnedTextsKeepTheirBoxAndAreMarkedForThePainter) {
    const PreparedDocument doc = Prepare(R"(<page name="Page1" margin="0">
        <band kind="data" dataset="dsPartA_Gen" rows="1" height="300">
          <text x="5" y="10" w="30" h="200" rotate="90" align="center">PERSONAL INFORMATION</text>
          <text x="40" y="10" w="100" h="20">[dsPartA_Gen."pi_Name"]</text>
        </band></page>)");
    const PreparedPage& page = doc.pages.at(0);
    const PreparedObject& turned = TextObject(page, "PERSONAL INFORMATION");
    EXPECT_TRUE(turned.Has(kRotated));
    EXPECT_TRUE(turned.Has(kWrap));
    EXPECT_FLOAT_EQ(turned.w, 30);  // the box stays as drawn on the sheet
    EXPECT_FLOAT_EQ(turned.h, 200);
    EXPECT_FALSE(TextObject(page, "ASHA RAO").Has(kRotated));
}

TEST_F(ReportEngineTest, ATemplateReadingADatasetTheFormLacksIsRefused) {
    report_ = LoadTemplate(R"(<report datasets="dsPartA_Gen dsPartB"><page name="P"/></report>)",
                           "itr2-2009-10.xml", DirectoryResources("/nonexistent"));
    const NamedDataset datasets[] = {{"dsPartA_Gen", &gen_}};
    try {
        PrepareReport(report_, datasets, measurer_);
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(
            error.what(),
            "The report template itr2-2009-10.xml reads the dataset dsPartB, which its report "
            "form does not carry");
    }
}

// A band that fills the first sheet but for `room` units (1046.9 in all).
std::string Filler(double room) {
    return "<band kind=\"data\" rows=\"1\" height=\"" + std::to_string(1046.9 - room) + "\">" +
           Text("Filler") + "</band>";
}

std::vector<std::vector<std::string>> Sheets(const PreparedDocument& doc) {
    std::vector<std::vector<std::string>> sheets;
    for (const PreparedPage& page : doc.pages) sheets.push_back(Texts(page));
    return sheets;
}

TEST_F(ReportEngineTest, HeadingsRowsAndTotalsKeepTogetherAcrossSheets) {
    using Sheets_ = std::vector<std::vector<std::string>>;
    struct Case {
        std::string_view what;
        std::vector<Row> rows;
        double room;
        Sheets_ sheets;
    };
    const std::vector<Case> cases = {
        {"all fit",
         {{{"SrNo", "1"}, {"Bank", "SBI"}}, {{"SrNo", "2"}, {"Bank", "PNB"}}},
         60,
         {{"Filler", "Heading", "SBI", "PNB", "Total"}}},
        {"the total takes the last row with it",
         {{{"SrNo", "1"}, {"Bank", "SBI"}}, {{"SrNo", "2"}, {"Bank", "PNB"}}},
         55,
         {{"Filler", "Heading", "SBI"}, {"PNB", "Total"}}},
        {"the heading does not stay alone",
         {{{"SrNo", "1"}, {"Bank", "SBI"}}, {{"SrNo", "2"}, {"Bank", "PNB"}}},
         25,
         {{"Filler"}, {"Heading", "SBI", "PNB", "Total"}}},
        {"a row keeps its address row",
         {{{"SrNo", "1"}, {"Bank", "SBI"}},
          {{"SrNo", "2"}, {"Bank", "PNB"}},
          {{"SrNo", " ."}, {"Bank", "Address of PNB"}},
          {{"SrNo", "3"}, {"Bank", "UCO"}}},
         45,
         {{"Filler", "Heading", "SBI"}, {"PNB", "Address of PNB", "UCO", "Total"}}},
    };
    for (const Case& c : cases) {
        it_ = FakeDataset::Numbered(c.rows);
        const PreparedDocument doc =
            Prepare("<page name=\"Page1\">" + Filler(c.room) + kItRows + "</page>");
        EXPECT_EQ(Sheets(doc), c.sheets) << c.what;
    }
}

// A table whose rows continue on a further sheet starts it with its column
// heads and the schedule's title, "(continued)" after it, at the top of the
// sheet without the room above the title; a title that does not repeat, and a
// table that fits, print once.
TEST_F(ReportEngineTest, AContinuedTableRepeatsItsTitleAndHeads) {
    const auto title = [](std::string_view repeat) {
        return "<band kind=\"data\" dataset=\"dsSchedule_IT\" rows=\"1\" keep-with-next=\"true\" " +
               std::string(repeat) +
               R"x(><gap h="8"/><grid columns="*" row-height="20"><c continued="(continued)">Schedule IT</c></grid></band>)x";
    };
    const std::string table = R"(<table name="ItRows" dataset="dsSchedule_IT" title="Tax paid">
        <column w="*" heading="Bank" field="Bank"/></table>)";
    it_ = FakeDataset::Numbered({{{"SrNo", "1"}, {"Bank", "SBI"}},
                                 {{"SrNo", "2"}, {"Bank", "PNB"}},
                                 {{"SrNo", "3"}, {"Bank", "UCO"}}});
    using Sheets_ = std::vector<std::vector<std::string>>;
    const PreparedDocument repeated = Prepare("<page name=\"Page1\">" + Filler(118) +
                                              title("repeat=\"true\"") + table + "</page>");
    EXPECT_EQ(Sheets(repeated),
              (Sheets_{{"Filler", "Schedule IT", "Bank", "Tax paid", "SBI", "PNB"},
                       {"Schedule IT (continued)", "Bank", "Tax paid (continued)", "UCO"}}));
    EXPECT_NEAR(TextObject(repeated.pages.at(1), "Schedule IT (continued)").y, kTop, 0.01);
    EXPECT_EQ(
        Sheets(Prepare("<page name=\"Page1\">" + Filler(118) + title("") + table + "</page>")),
        (Sheets_{{"Filler", "Schedule IT", "Bank", "Tax paid", "SBI", "PNB"},
                 {"Bank", "Tax paid (continued)", "UCO"}}));
    EXPECT_EQ(
        Sheets(Prepare("<page name=\"Page1\">" + title("repeat=\"true\"") + table + "</page>")),
        (Sheets_{{"Schedule IT", "Bank", "Tax paid", "SBI", "PNB", "UCO"}}));
}

TEST_F(ReportEngineTest, ABandKeptWithTheNextMovesWithIt) {
    const std::string title =
        "<band kind=\"data\" rows=\"1\" height=\"20\" keep-with-next=\"true\">" +
        Text("Schedule IT") + "</band>";
    const PreparedDocument moved =
        Prepare("<page name=\"Page1\">" + Filler(45) + title + kItRows + "</page>");
    EXPECT_EQ(Sheets(moved), (std::vector<std::vector<std::string>>{
                                 {"Filler"}, {"Schedule IT", "Heading", "SBI", "PNB", "Total"}}));
    const PreparedDocument kept =
        Prepare("<page name=\"Page1\">" + Filler(55) + title + kItRows + "</page>");
    EXPECT_EQ(Sheets(kept).front(),
              (std::vector<std::string>{"Filler", "Schedule IT", "Heading", "SBI"}));

    // What the first row takes with it moves the title too: the address row
    // that follows it, or the total when it is the only row.
    struct Case {
        std::string_view what;
        std::vector<Row> rows;
    };
    const std::vector<Case> cases = {
        {"an address row",
         {{{"SrNo", "1"}, {"Bank", "SBI"}},
          {{"SrNo", "."}, {"Bank", "Address of SBI"}},
          {{"SrNo", "3"}, {"Bank", "PNB"}}}},
        {"the total", {{{"SrNo", "1"}, {"Bank", "SBI"}}}},
    };
    for (const Case& c : cases) {
        it_ = FakeDataset::Numbered(c.rows);
        const PreparedDocument doc =
            Prepare("<page name=\"Page1\">" + Filler(55) + title + kItRows + "</page>");
        const auto sheets = Sheets(doc);
        ASSERT_EQ(sheets.size(), 2u) << c.what;
        EXPECT_EQ(sheets.front(), std::vector<std::string>{"Filler"}) << c.what;
        EXPECT_EQ(sheets.back().front(), "Schedule IT") << c.what;
    }
}

// A heading bound to its schedule's rows prints only when the schedule has
// rows; without rows it takes no room, and does not push what follows onto a
// new sheet either.
TEST_F(ReportEngineTest, AHeadingBoundToAnEmptyScheduleTakesNoRoom) {
    const std::string heading =
        "<band kind=\"data\" dataset=\"dsSchedule_IT\" rows=\"1\" height=\"20\" "
        "keep-with-next=\"true\">" +
        Text("Schedule IT") + "</band>";
    const std::string after =
        "<band kind=\"data\" rows=\"1\" height=\"5\">" + Text("After") + "</band>";
    it_ = FakeDataset::Numbered({});
    const PreparedDocument empty =
        Prepare("<page name=\"Page1\">" + Filler(10) + heading + kItRows + after + "</page>");
    EXPECT_EQ(Sheets(empty), (std::vector<std::vector<std::string>>{{"Filler", "After"}}));

    it_ = FakeDataset::Numbered({{{"SrNo", "1"}, {"Bank", "SBI"}}});
    const PreparedDocument one =
        Prepare("<page name=\"Page1\">" + Filler(10) + heading + kItRows + after + "</page>");
    EXPECT_EQ(Sheets(one), (std::vector<std::vector<std::string>>{
                               {"Filler"}, {"Schedule IT", "Heading", "SBI", "Total", "After"}}));
}

TEST_F(ReportEngineTest, ValuesShrinkWrapOrAreCutAndEveryCutIsReported) {
    struct Case {
        std::string name;
        std::string box;  // w, h of a 13-unit text: 6.5 units a character, 15.6 a line
        std::string printed;
        bool cut;
    };
    const std::vector<Case> cases = {
        {"ASHA RAO", R"(w="100" h="16")", "ASHA RAO", false},
        {"ASHA RAO KUMARI", R"(w="90" h="16")", "ASHA RAO KUMARI", false},  // smaller
        {"ASHA RAO KUMARI SHARMA", R"(w="90" h="40")", "ASHA RAO\nKUMARI SHARMA", false},
        // cut at the last letter that fits inside the box's padding
        {"ASHA RAO KUMARI SHARMA OF NELLORE", R"(w="90" h="16")", "ASHA RAO KUMARI SHA", true},
    };
    for (const Case& c : cases) {
        gen_ = FakeDataset::Single({{"pi_Name", c.name}});
        const PreparedDocument doc = Prepare(
            R"(<page name="Page1"><band kind="data" rows="1" height="50">
              <text x="0" y="0" )" +
            c.box + R"( wrap="false">[dsPartA_Gen."pi_Name"]</text></band></page>)");
        const PreparedPage& page = doc.pages.at(0);
        EXPECT_EQ(Texts(page), std::vector<std::string>{c.printed}) << c.name;
        if (c.cut) {
            ASSERT_EQ(doc.cut_texts.size(), 1u) << c.name;
            EXPECT_EQ(doc.cut_texts[0].sheet, 1u);
            EXPECT_EQ(doc.cut_texts[0].field, "pi_Name");
            EXPECT_EQ(doc.cut_texts[0].text, c.name);
        } else {
            EXPECT_TRUE(doc.cut_texts.empty()) << c.name;
        }
    }
}

// An amount with more digits than its letter boxes prints whole, smaller,
// across them, and is reported as squeezed.
TEST_F(ReportEngineTest, AnAmountLongerThanItsBoxesPrintsWholeWithinThem) {
    struct Case {
        std::string amount;
        bool in_cells;  // one digit a box, grown from the right end
    };
    for (const Case& c : std::vector<Case>{{"12345", true}, {"123456789012345", false}}) {
        gen_ = FakeDataset::Single({{"pi_Name", c.amount}});
        const PreparedDocument doc = Prepare(
            R"(<page name="Page1"><band kind="data" rows="1" height="20">
              <text x="100" y="0" w="140" h="17" cell="14" grow="true" align="right" wrap="false"
                    size="12">[dsPartA_Gen."pi_Name"]</text></band></page>)");
        const PreparedObject& amount = TextObject(doc.pages.at(0), c.amount);
        EXPECT_GE(amount.x, kTop + 100 - 0.01) << c.amount;  // never left of its boxes
        EXPECT_LE(amount.x + amount.w, kTop + 240 + 0.01) << c.amount;
        EXPECT_EQ(amount.cell > 0, c.in_cells) << c.amount;
        ASSERT_EQ(doc.cut_texts.size(), c.in_cells ? 0u : 1u) << c.amount;
        if (!c.in_cells) {
            EXPECT_TRUE(doc.cut_texts[0].squeezed);
            EXPECT_EQ(doc.cut_texts[0].text, c.amount);
            EXPECT_EQ(doc.cut_texts[0].field, "pi_Name");
        }
    }
}

// A value that is cut is reported where the reader finds it: the schedule or
// Part whose title printed last (or the verification's, however the form
// writes it; a word that only starts with "PART" names none), the row of a table as its Sl No
// column numbers it (an address row is its row's), and the column, item or caption it prints under,
// or the text before it in its row.
TEST_F(ReportEngineTest, ACutValueIsReportedWithItsScheduleRowAndPlace) {
    const std::string long_text = "A NAME FAR TOO LONG FOR THE NARROW BOX IT HAS TO PRINT IN";
    it_ = FakeDataset::Numbered({{{"SrNo", "1"}, {"Bank", long_text}},
                                 {{"SrNo", "."}, {"Bank", long_text}},
                                 {{"SrNo", "2"}, {"Bank", "SBI"}}});
    gen_ = FakeDataset::Single({{"pi_Name", long_text}});
    const PreparedDocument doc = Prepare(R"x(<page name="Page1">
        <band kind="data" rows="1"><bar no="Schedule-IT" no-width="100">Tax payments</bar></band>
        <table name="ItRows" dataset="dsSchedule_IT">
          <column w="60" heading="Name of Bank&#10;(2)" field="Bank"/><column w="*" field="SrNo"/>
        </table>
        <band kind="data" rows="1" dataset="dsPartA_Gen"><bar>Part-B-TI (Total Income)</bar>
          <items dataset="dsPartA_Gen"><item no="4" caption="Income"/>
            <item sub="a" caption="Salary" inner="pi_Name" h="12"/></items>
          <grid columns="100 *" row-height="34" dataset="dsPartA_Gen">
            <c caption="Name" value="pi_Name"/><c/></grid>
        </band>
        <band kind="data" rows="1" dataset="dsPartA_Gen">
          <text w="400" h="20">VERIFICATION</text>
          <text w="400" h="20">PARTICULARS OF THE PARTNERS</text>
          <grid columns="60 100 *" row-height="20" dataset="dsPartA_Gen">
            <row><c>Place</c><c value="pi_Name"/><c/></row></grid>
        </band></page>)x");
    std::vector<std::vector<std::string>> where;
    for (const CutText& cut : doc.cut_texts) where.push_back({cut.schedule, cut.row, cut.place});
    EXPECT_EQ(where, (std::vector<std::vector<std::string>>{{"Schedule IT", "1", "Name of Bank"},
                                                            {"Schedule IT", "1", "Name of Bank"},
                                                            {"Part B-TI", "", "item 4a"},
                                                            {"Part B-TI", "", "Name"},
                                                            {"Verification", "", "Place"}}));
}

// Letters of a row of letter boxes shrink to their boxes: a box narrower
// than its widest letter, or lower than a line, makes the row's letters
// smaller (the approximate measure: a letter half the size wide).
TEST_F(ReportEngineTest, LettersShrinkToTheirBoxes) {
    struct Case {
        std::string box;  // cell width, box height
        double size;      // of the letters printed
    };
    for (const Case& c : std::vector<Case>{{R"(cell="15" h="18")", 13},
                                           {R"(cell="6" h="18")", 10},
                                           {R"(cell="15" h="11")", 10},
                                           {R"(cell="4" h="18")", 9}}) {
        const PreparedDocument doc = Prepare(
            R"(<page name="Page1"><band kind="data" rows="1" height="20">
              <text x="0" y="0" w="150" )" +
            c.box + R"( wrap="false" clip="false">[dsPartA_Gen."pi_Name"]</text></band></page>)");
        const PreparedObject& letters = TextObject(doc.pages.at(0), "ASHA RAO");
        EXPECT_EQ(doc.fonts.at(letters.font).size, c.size) << c.box;
    }
}

// The ticked box that follows "(Tick)" stays in its question's cell: a long
// question makes room for it, shrinking or, as a last resort, cut, rather than
// push it over the answer boxes in the next cell.
TEST_F(ReportEngineTest, TheTickAfterAQuestionStaysInItsCell) {
    struct Case {
        std::string question;
        bool cut;
    };
    for (const Case& c : std::vector<Case>{
             {"Liable to audit?", false},
             {"Was there any change in the partners of the firm?", false},  // smaller
             {"Was there any change during the previous year in the partners or members?", true},
         }) {
        const PreparedDocument doc = Prepare(
            R"x(<page name="Page1"><band kind="data" rows="1"><grid columns="300 *" row-height="22">
              <c note="(Tick)" tick="true">)x" +
            c.question + "</c><c>Yes</c></grid></band></page>");
        const PreparedPage& page = doc.pages.at(0);
        const auto tick = std::find_if(page.objects.begin(), page.objects.end(), [](const auto& o) {
            return o.kind == PreparedKind::kCheckBox;
        });
        ASSERT_NE(tick, page.objects.end());
        EXPECT_TRUE(tick->Has(kChecked));
        EXPECT_LE(tick->x + tick->w, kTop + 300 + 0.01) << c.question;
        const PreparedObject& note = TextObject(page, "(Tick)");
        EXPECT_GT(tick->x, note.x) << c.question;
        EXPECT_GE(note.x + note.padding_x, page.objects.front().x) << c.question;
        EXPECT_EQ(doc.cut_texts.size(), c.cut ? 1u : 0u) << c.question;
    }
}

// A band of twelve rows of 50 units, each a framed text, under a side
// heading that runs down all of them; "split" as given.
std::string TwelveRows(std::string_view split = "") {
    std::string band = "<band kind=\"data\" rows=\"1\" height=\"600\" " + std::string(split) +
                       R"(><text x="0" y="0" w="20" h="600" rotate="90">SIDE</text>)";
    for (int row = 0; row < 12; ++row) {
        const std::string y = std::to_string(row * 50);
        band += R"(<box x="20" y=")" + y + R"(" w="300" h="50"/><text x="20" y=")" + y +
                R"(" w="300" h="50">Row )" + std::to_string(row + 1) + "</text>";
    }
    return band + "</band>";
}

// The rows of the sheets' texts, without the side headings.
std::vector<std::vector<std::string>> RowsOf(const PreparedDocument& doc) {
    std::vector<std::vector<std::string>> sheets = Sheets(doc);
    for (auto& texts : sheets) std::erase(texts, "SIDE");
    return sheets;
}

// A band that does not fit in the rest of a sheet less than half full is
// split between two rows, the rest at the top of the next sheet: no text is
// cut through, frames and side headings are drawn on both parts. On a sheet
// half full it moves whole, as a band that may not be split always does.
TEST_F(ReportEngineTest, ABandSplitsBetweenRowsWhereItWouldLeaveASheetHalfEmpty) {
    using Sheets_ = std::vector<std::vector<std::string>>;
    // the filler takes less than half of the sheet, the rest holds eleven
    // rows, but the part on the next sheet keeps the least part: three rows
    const PreparedDocument split = Prepare(
        "<page name=\"Page1\">" + Filler(560) + TwelveRows() + "</page>", "split-bands=\"true\"");
    ASSERT_EQ(split.pages.size(), 2u);
    EXPECT_EQ(RowsOf(split), (Sheets_{{"Filler", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5",
                                       "Row 6", "Row 7", "Row 8", "Row 9"},
                                      {"Row 10", "Row 11", "Row 12"}}));
    for (const PreparedPage& page : split.pages) {
        const std::vector<std::string> texts = Texts(page);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "SIDE"), 1);
        for (const PreparedObject& object : page.objects)
            EXPECT_LE(object.y + object.h, kBottom + 0.01);
    }
    const PreparedDocument moved = Prepare(
        "<page name=\"Page1\">" + Filler(500) + TwelveRows() + "</page>", "split-bands=\"true\"");
    EXPECT_EQ(RowsOf(moved).at(0), std::vector<std::string>{"Filler"});
    EXPECT_EQ(RowsOf(moved).at(1).size(), 12u);
    const PreparedDocument kept =
        Prepare("<page name=\"Page1\">" + Filler(560) + TwelveRows("split=\"false\"") + "</page>",
                "split-bands=\"true\"");
    EXPECT_EQ(RowsOf(kept).at(0), std::vector<std::string>{"Filler"});
    // a heading kept with the band counts as its own: the sheet was less than
    // half full where the heading starts, so the band is split under it
    const std::string heading =
        "<band kind=\"data\" rows=\"1\" height=\"40\" keep-with-next=\"true\">" + Text("Heading") +
        "</band>";
    const PreparedDocument headed =
        Prepare("<page name=\"Page1\">" + Filler(560) + heading + TwelveRows() + "</page>",
                "split-bands=\"true\"");
    EXPECT_EQ(RowsOf(headed), (Sheets_{{"Filler", "Heading", "Row 1", "Row 2", "Row 3", "Row 4",
                                        "Row 5", "Row 6", "Row 7", "Row 8", "Row 9"},
                                       {"Row 10", "Row 11", "Row 12"}}));
}

// A schedule's "(continued)" title prints only where what follows it starts a
// new sheet; below what stands before it on the same sheet it takes no room.
TEST_F(ReportEngineTest, AContinuedTitlePrintsOnlyAtTheTopOfASheet) {
    const std::string title =
        "<band kind=\"data\" rows=\"1\" height=\"20\" keep-with-next=\"true\" "
        "at-sheet-top=\"true\">" +
        Text("CG (continued)") + "</band>";
    const std::string part =
        "<band kind=\"data\" rows=\"1\" height=\"300\">" + Text("Part B") + "</band>";
    using Sheets_ = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Sheets(Prepare("<page name=\"Page1\">" + Filler(500) + title + part + "</page>")),
              (Sheets_{{"Filler", "Part B"}}));
    EXPECT_EQ(Sheets(Prepare("<page name=\"Page1\">" + Filler(200) + title + part + "</page>")),
              (Sheets_{{"Filler"}, {"CG (continued)", "Part B"}}));
}

// Bands that keep with one another (the parts of a schedule) move to a new
// sheet together where they fit on one and the sheet is half full; on a sheet
// less full they go on from there, so that it is not left half empty, and
// what is left of them keeps together in turn.
TEST_F(ReportEngineTest, TheBandsOfAScheduleKeepTogetherBelowASheetHalfFull) {
    const auto part = [](std::string_view name, bool keep) {
        return "<band kind=\"data\" rows=\"1\" height=\"300\"" +
               std::string(keep ? " keep-with-next=\"true\"" : "") + ">" + Text(name) + "</band>";
    };
    const std::string schedule =
        part("Part A", true) + part("Part B", true) + part("Part C", false);
    using Sheets_ = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Sheets(Prepare("<page name=\"Page1\">" + Filler(450) + schedule + "</page>")),
              (Sheets_{{"Filler"}, {"Part A", "Part B", "Part C"}}));
    // below a third of a sheet the first part stays; the rest keeps together
    EXPECT_EQ(Sheets(Prepare("<page name=\"Page1\">" + Filler(700) + schedule + "</page>")),
              (Sheets_{{"Filler", "Part A"}, {"Part B", "Part C"}}));
}

// A sheet that opens inside a schedule starts with the schedule's title bar,
// followed by "(continued)": where a band of it is split, and where a later
// band of it starts a new sheet. Where the sheet starts with a title anyway
// (the next schedule's, a table's own title printed again) there is none, nor
// after a band that starts a sheet of its own; a block the form titles without
// a schedule's name (the verification) ends the schedule and prints again with
// its own words.
TEST_F(ReportEngineTest, ASheetThatGoesOnWithAScheduleStartsWithItsTitle) {
    const auto title = [](std::string_view name) {
        return R"(<band kind="data" rows="1" keep-with-next="true"><gap h="8"/><bar h="20" no="Schedule-)" +
               std::string(name) + R"x(" no-width="100" note="(see notes)">Details</bar></band>)x";
    };
    const auto part = [](std::string_view name, std::string_view attributes = "") {
        return "<band kind=\"data\" rows=\"1\" height=\"300\" " + std::string(attributes) + ">" +
               Text(name) + "</band>";
    };
    const std::vector<std::string> hp = {"Schedule-HP", "Details", "(see notes)"};
    const std::vector<std::string> hp_continued = {"Schedule-HP", "Details (continued)",
                                                   "(see notes)"};
    const auto then = [](std::vector<std::string> texts, std::vector<std::string> more) {
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    };
    const std::string table =
        R"(<table name="ItRows" dataset="dsSchedule_IT" title="Tax paid" row-height="300">
        <column w="*" heading="Bank" field="Bank"/></table>)";
    const std::string rows = "<band kind=\"header\" height=\"20\" repeat=\"true\">" +
                             Text("Heading") + "</band>" +
                             kItRows.substr(kItRows.find("<band kind=\"data\""));
    using Sheets_ = std::vector<std::vector<std::string>>;
    struct Case {
        std::string_view what;
        std::string bands;
        Sheets_ sheets;
    };
    const std::vector<Case> cases = {
        {"a band split on a sheet less than half full",
         Filler(560) + title("HP") + TwelveRows() + part("Block 3"),
         {then(then({"Filler"}, hp), {"SIDE", "Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6",
                                      "Row 7", "Row 8", "Row 9"}),
          then(hp_continued, {"SIDE", "Row 10", "Row 11", "Row 12", "Block 3"})}},
        {"a later band on a new sheet",
         Filler(400) + title("HP") + part("Block 1") + part("Block 2"),
         {then(then({"Filler"}, hp), {"Block 1"}), then(hp_continued, {"Block 2"})}},
        {"column heads printed again under the schedule's title",
         Filler(60) + title("HP") + rows,
         {then(then({"Filler"}, hp), {"Heading", "SBI"}),
          then(hp_continued, {"Heading", "PNB", "Total"})}},
        {"the next schedule's title",
         Filler(400) + title("HP") + part("Block 1") + title("CG") + part("Block 1"),
         {then(then({"Filler"}, hp), {"Block 1"}),
          then({"Schedule-CG", "Details", "(see notes)"}, {"Block 1"})}},
        {"a table that prints its own title again",
         Filler(400) + title("HP") + table,
         {then(then({"Filler"}, hp), {"Bank", "Tax paid", "SBI"}),
          {"Bank", "Tax paid (continued)", "PNB"}}},
        {"a band that starts a sheet of its own",
         Filler(800) + title("HP") + part("Block 1", "newpage=\"true\""),
         {then({"Filler"}, hp), {"Block 1"}}},
        {"the verification",
         Filler(400) + title("HP") + part("Block 1") +
             "<band kind=\"data\" rows=\"1\" height=\"300\">" +
             Text("Verification", 0, "continued=\"(contd.)\"") + "</band>" + part("Block 2"),
         {then(then({"Filler"}, hp), {"Block 1"}), {"Verification", "Block 2"}}},
    };
    for (const Case& c : cases) {
        const PreparedDocument doc =
            Prepare("<page name=\"Page1\">" + c.bands + "</page>", "split-bands=\"true\"");
        EXPECT_EQ(Sheets(doc), c.sheets) << c.what;
        EXPECT_TRUE(doc.cut_texts.empty()) << c.what;
    }

    // The title's row alone prints again, at the top of the sheet, without
    // the room above it; what goes on stands right below it.
    const PreparedDocument split =
        Prepare("<page name=\"Page1\">" + Filler(560) + title("HP") + TwelveRows() + "</page>",
                "split-bands=\"true\"");
    const PreparedPage& sheet = split.pages.at(1);
    EXPECT_NEAR(TextObject(sheet, "Schedule-HP").y, kTop, 0.01);
    EXPECT_NEAR(TextObject(sheet, "Row 10").y, kTop + 20, 0.01);
    const auto boxes = std::count_if(sheet.objects.begin(), sheet.objects.end(), [](const auto& o) {
        return o.kind == PreparedKind::kBox && o.y < kTop + 20;
    });
    EXPECT_EQ(boxes, 2);  // the grey bar and the black box of the schedule's name
    EXPECT_GT(TextObject(sheet, "(see notes)").x, TextObject(sheet, "Details (continued)").x);

    // The verification's own words, where a split carries it on
    const PreparedDocument verification =
        Prepare("<page name=\"Page1\">" + Filler(560) + title("HP") +
                    "<band kind=\"data\" rows=\"1\" height=\"20\">" +
                    Text("Verification", 0, "continued=\"(contd.)\"") + "</band>" + TwelveRows() +
                    "</page>",
                "split-bands=\"true\"");
    EXPECT_EQ(RowsOf(verification).at(1).front(), "Verification (contd.)");
}

}  // namespace
}  // namespace orvane
