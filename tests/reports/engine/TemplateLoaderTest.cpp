/*
 * Checks that LoadTemplate and LoadTemplateFile turn report template XML into a Template. The
 * result holds pages sized in units, bands, objects, a shared font table, dataset indices,
 * pictures and subreport page indices. Each test parses inline XML through the Load and LoadError
 * helpers, which fix the file name test.xml and default to a store with no files, then inspects
 * the result or matches the error text. Helper elements such as captionrow, letterboxes,
 * checkcaption and table expand into plain boxes and texts. Every error must carry the file name
 * and the line of the offending element.
 */
#include <gtest/gtest.h>

#include "Error.h"
#include "reports/engine/TemplateLoader.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

// Resource store rooted at a directory that is not expected to exist, so any picture or template
// lookup through it fails; the default for templates that name no files.
const DirectoryResources kNoFiles{"/nonexistent"};

// Every expected error message below starts with "test.xml", the name passed here.
Template Load(std::string_view xml, const ResourceStore& resources = kNoFiles) {
    return LoadTemplate(xml, "test.xml", resources);
}

// The start of a PNG file, as a picture's bytes.
const std::string kPngBytes = "\x89PNG\r\n\x1a\n PNG bytes";

// Returns the Error text, or "(loaded)" when loading succeeds, so a test that expects a message
// fails with a readable difference instead of crashing. Only Error is caught; any other exception
// escapes the test.
std::string LoadError(std::string_view xml, const ResourceStore& resources = kNoFiles) {
    try {
        Load(xml, resources);
    } catch (const Error& error) {
        return error.what();
    }
    return "(loaded)";
}

// Covers one page with a single margin and one with paper and margin-top, checking sizes, band
// binding, object attributes and the font each text resolves to.
TEST(TemplateLoader, ReadsPagesBandsAndObjectsInUnits) {
    const Template t = Load(R"(<?xml version="1.0"?>
<report name="ITR 1" datasets="dsPartA_Gen dsSchedule_IT" preview-zoom="100%">
  <page name="Page1" margin="10" font="Times New Roman" size="11">
    <band kind="data" name="MasterData1" dataset="dsPartA_Gen" rows="1" height="40" bold="true">
      <text name="Memo1" x="1" y="2" w="100" h="15" align="right" valign="center">Name</text>
      <box x="0" y="0" w="718.11" h="40" pen="0.1" fill="white"/>
      <line x="50" y="0" h="40"/>
    </band>
  </page>
  <page name="Page2" paper="Letter" margin-top="5.29" continue="true">
    <band kind="data" name="MasterData2" dataset="dsSchedule_IT" height="18"/>
  </page>
</report>)");
    EXPECT_EQ(t.name, "ITR 1");
    EXPECT_EQ(t.datasets, (std::vector<std::string>{"dsPartA_Gen", "dsSchedule_IT"}));
    // The attribute value "100%" is expected to map to the kActualSize enumerator.
    EXPECT_EQ(t.preview_zoom, PreviewZoom::kActualSize);
    ASSERT_EQ(t.pages.size(), 2u);

    const TemplatePage& a4 = t.pages[0];
    EXPECT_NEAR(a4.width, 793.7, 0.01);
    EXPECT_NEAR(a4.height, 1122.52, 0.01);
    EXPECT_NEAR(a4.margin_left, 37.795, 0.001);
    // margin="10" is read as millimetres on every side: 10 mm gives 37.795 units, and A4 793.7
    // minus two such margins leaves 718.11, the width of the box drawn across the band.
    EXPECT_NEAR(a4.width - a4.margin_left - a4.margin_right, 718.11, 0.01);
    EXPECT_FALSE(a4.continue_on_previous);
    const Band& band = a4.bands.at(0);
    EXPECT_EQ(band.kind, BandKind::kData);
    // A band's dataset is its position in the report's datasets list, so dsPartA_Gen, listed
    // first, is 0.
    EXPECT_EQ(band.dataset, 0);
    EXPECT_EQ(band.row_limit, 1);
    ASSERT_EQ(band.objects.size(), 3u);
    const TemplateObject& text = band.objects[0];
    EXPECT_EQ(text.name, "Memo1");
    EXPECT_EQ(text.halign, HAlign::kRight);
    EXPECT_EQ(text.valign, VAlign::kCenter);
    // The text sets no font of its own, so it takes the page's family and size plus the band's
    // bold="true"; the object stores an index into t.fonts.
    EXPECT_EQ(t.fonts.at(static_cast<std::size_t>(text.font)),
              (FontSpec{"Times New Roman", 11, true, false, false}));
    EXPECT_EQ(band.objects[1].fill, kWhite);
    EXPECT_DOUBLE_EQ(band.objects[1].pen, 0.1);
    // A line with only h given keeps that height; its width is not checked here.
    EXPECT_DOUBLE_EQ(band.objects[2].h, 40);

    const TemplatePage& letter = t.pages[1];
    EXPECT_NEAR(letter.width, 816, 0.01);
    EXPECT_NEAR(letter.height, 1056, 0.01);
    // Only the top margin is set here, converted with the same millimetre factor.
    EXPECT_NEAR(letter.margin_top, 5.29 * kUnitsPerMillimetre, 0.001);
    EXPECT_TRUE(letter.continue_on_previous);
    // Page1's objects resolve to a single font entry, and Page2 adds none.
    EXPECT_EQ(t.fonts.size(), 1u);  // Page2 has no objects of its own
}

// Content without expr is bound only when the whole trimmed text is one field reference; otherwise
// it prints as written, brackets included. With expr="true", page markers and fields are also read
// out of mixed text.
TEST(TemplateLoader, TextsPrintLiterallyUnlessBoundOrEvaluated) {
    using Kind = TextPart::Kind;
    // content is the CDATA text, expr the attribute value, parts the expected pieces. A field part
    // carries its dataset index (0 here), a literal -1.
    struct Case {
        std::string content;
        bool expr;
        TextParts parts;
    };
    // The cases show that leading and trailing blanks around a bound field are dropped, and that
    // each line of multi-line text loses its indentation and trailing blanks. UTF-8 input is
    // converted to single bytes, with a character that has no single byte becoming '?'. Empty
    // content yields no parts at all.
    const std::vector<Case> cases = {
        {R"([dsPartA_Gen."pi_FirstName"])", false, {{Kind::kField, "pi_FirstName", 0}}},
        {R"(  [dsPartA_Gen."pi_FirstName"]  )", false, {{Kind::kField, "pi_FirstName", 0}}},
        {"[as per Form No.16 issued by employer(s)]",
         false,
         {{Kind::kLiteral, "[as per Form No.16 issued by employer(s)]", -1}}},
        {"[PAGE#] of [TOTALPAGES#]", false, {{Kind::kLiteral, "[PAGE#] of [TOTALPAGES#]", -1}}},
        {"[PAGE#] of [TOTALPAGES#]",
         true,
         {{Kind::kPage, "", -1}, {Kind::kLiteral, " of ", -1}, {Kind::kTotalPages, "", -1}}},
        {R"(Balance Sheet as on [dsPartA_Gen."AsOn"])",
         true,
         {{Kind::kLiteral, "Balance Sheet as on ", -1}, {Kind::kField, "AsOn", 0}}},
        {"Line one\n      Line two  ", false, {{Kind::kLiteral, "Line one\nLine two", -1}}},
        {"Rs. \xE2\x82\xB9 caf\xC3\xA9", false, {{Kind::kLiteral, "Rs. ? caf\xE9", -1}}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        // The content goes inside CDATA so brackets, quotes and newlines reach the loader
        // unescaped.
        const std::string xml =
            R"(<report datasets="dsPartA_Gen"><page name="P"><band kind="title" height="9">
            <text x="0" y="0" w="9" h="9" expr=")" +
            std::string(c.expr ? "true" : "false") + "\"><![CDATA[" + c.content +
            "]]></text></band></page></report>";
        EXPECT_EQ(Load(xml).pages[0].bands[0].objects[0].text, c.parts) << c.content;
    }
}

// Checks the helper elements by the plain boxes and texts they expand into.
TEST(TemplateLoader, HelpersExpandIntoPlainObjects) {
    const Template t = Load(R"(<report datasets="dsPartA_Gen dsSchedule_IT">
  <page name="Page1" margin="10">
    <band kind="data" name="MasterData1" dataset="dsPartA_Gen" rows="1" height="100">
      <captionrow y="0" no="1" caption="Gross total income" value='[dsPartA_Gen."ti_1"]' name="Gti"/>
      <letterboxes x="10" y="20" count="10" box="14" value='[dsPartA_Gen."A4"]'
                   font="Courier New" size="12" bold="true"/>
      <checkcaption x="10" y="50" value='[dsPartA_Gen."fs_Resident"]' caption="Resident"/>
    </band>
    <table name="MasterData2" dataset="dsSchedule_IT" title="Schedule-IT" row-height="16">
      <column w="30" heading="Sl." field="SrNo" align="center"/>
      <column w="200" heading="Name of Bank" field="Name"/>
    </table>
  </page>
</report>)");
    // The captionrow gives 5 objects, the letterboxes 10 boxes plus 1 text, and the checkcaption
    // 2, all in one band in document order: 18.
    const std::vector<TemplateObject>& objects = t.pages[0].bands[0].objects;
    // caption row: frame, number, caption, value box, value
    ASSERT_EQ(objects.size(), 5u + 11u + 2u);
    EXPECT_EQ(objects[0].kind, ObjectKind::kBox);
    // The caption row frame spans the printable width, 718.11 units for A4 with 10 mm margins.
    EXPECT_NEAR(objects[0].w, 718.11, 0.01);
    EXPECT_EQ(objects[1].text.at(0).text, "1");
    EXPECT_EQ(objects[2].text.at(0).text, "Gross total income");
    EXPECT_EQ(objects[3].kind, ObjectKind::kBox);
    // The value box ends at the right edge: 718.11 - 110 puts its left side 110 units in.
    EXPECT_NEAR(objects[3].x, 718.11 - 110, 0.01);
    EXPECT_EQ(objects[4].name, "Gti");
    EXPECT_EQ(objects[4].halign, HAlign::kRight);
    EXPECT_EQ(objects[4].text.at(0).kind, TextPart::Kind::kField);
    // letter boxes: ten boxes, then one text with a cell per box
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(objects[5 + i].kind, ObjectKind::kBox);
        // Box i starts at x + box * i: 10, 24, 38 and so on.
        EXPECT_DOUBLE_EQ(objects[5 + i].x, 10 + 14 * i);
    }
    const TemplateObject& letters = objects[15];
    // The single text spans all ten boxes, 10 * 14 = 140 wide, and prints one character per
    // 14-unit cell.
    EXPECT_DOUBLE_EQ(letters.cell, 14);
    EXPECT_DOUBLE_EQ(letters.w, 140);
    EXPECT_EQ(t.fonts.at(static_cast<std::size_t>(letters.font)),
              (FontSpec{"Courier New", 12, true, false, false}));
    // check box and caption
    EXPECT_EQ(objects[16].kind, ObjectKind::kCheckBox);
    // The check box's text holds the bare field name taken from the value reference.
    EXPECT_EQ(objects[16].text.at(0).text, "fs_Resident");
    EXPECT_EQ(objects[17].text.at(0).text, "Resident");
    // The caption starts to the right of the check box at x 10, as the expected 10 + 12 + 4 writes
    // it.
    EXPECT_DOUBLE_EQ(objects[17].x, 10 + 12 + 4);

    // table: a repeating header band and a data band bound to the dataset
    ASSERT_EQ(t.pages[0].bands.size(), 3u);
    // The table adds two bands after MasterData1: a header named with the "Header" suffix that
    // repeats, then the data band.
    const Band& header = t.pages[0].bands[1];
    const Band& data = t.pages[0].bands[2];
    EXPECT_EQ(header.kind, BandKind::kHeader);
    EXPECT_EQ(header.name, "MasterData2Header");
    EXPECT_TRUE(header.repeat);
    EXPECT_DOUBLE_EQ(header.height, 50);
    EXPECT_EQ(data.kind, BandKind::kData);
    EXPECT_EQ(data.name, "MasterData2");
    // dsSchedule_IT is second in the datasets list, hence index 1.
    EXPECT_EQ(data.dataset, 1);
    EXPECT_DOUBLE_EQ(data.height, 16);
    // Each column gives a box and a text, so two columns give 4 objects; the second column's box
    // starts at 30, the first column's width.
    ASSERT_EQ(data.objects.size(), 4u);
    EXPECT_EQ(data.objects[1].text, (TextParts{{TextPart::Kind::kField, "SrNo", 1}}));
    EXPECT_EQ(data.objects[1].halign, HAlign::kCenter);
    EXPECT_DOUBLE_EQ(data.objects[3].x, 30);
}

// Checks that heading-size and heading-bold apply to the headings and the title, while data cells
// keep the page size.
TEST(TemplateLoader, TableHeadingsTakeTheirOwnSize) {
    const Template t = Load(R"xml(<report datasets="dsSchedule_TDS1">
  <page name="Page1" size="13">
    <table name="MasterData1" dataset="dsSchedule_TDS1" title="Details of TDS From Salary"
           heading-bold="true" heading-size="11">
      <column w="30" heading="Sl No&#10;(1)" field="SrNo"/>
    </table>
  </page>
</report>)xml");
    const Band& header = t.pages[0].bands.at(0);
    const Band& data = t.pages[0].bands.at(1);
    const auto font_of = [&](const TemplateObject& object) {
        return t.fonts.at(static_cast<std::size_t>(object.font));
    };
    // heading box, heading, title box, title
    ASSERT_EQ(header.objects.size(), 4u);
    EXPECT_EQ(header.objects[1].text.at(0).text, "Sl No\n(1)");
    // With no font family on the page, the expected family is Book Antiqua; the &#10; entity in
    // the heading comes through as a newline.
    EXPECT_EQ(font_of(header.objects[1]), (FontSpec{"Book Antiqua", 11, true, false, false}));
    EXPECT_EQ(font_of(header.objects[3]), (FontSpec{"Book Antiqua", 11, true, false, false}));
    // Data cells take the page's size 13 and are not bold.
    EXPECT_EQ(font_of(data.objects.at(1)), (FontSpec{"Book Antiqua", 13, false, false, false}));
    EXPECT_EQ(LoadError(R"(<report datasets="dsSchedule_IT"><page name="P">
      <table name="T" dataset="dsSchedule_IT" heading-size="0"><column w="9"/></table>
      </page></report>)"),
              "test.xml, line 2: a font size must be greater than 0");
}

// Checks that page names resolve to page indices, that verification and row style settings are
// read, and that pictures are loaded through the given store.
TEST(TemplateLoader, ResolvesSubreportsScriptsAndPictures) {
    const test::TempDir dir;
    std::filesystem::create_directories(dir / "artwork");
    // The pictures live in a real temporary directory, so this test passes its own store instead
    // of kNoFiles.
    test::WriteFile(dir / "artwork/emblem.png", kPngBytes);
    test::WriteFile(dir / "artwork/emblem.jpg", "\xFF\xD8\xFF\xE0 JPEG bytes");
    const DirectoryResources resources(dir.Path());
    const Template t = Load(R"(<report datasets="dsPartA_Gen dsDetail">
  <verification after-page="Page1" value='[dsPartA_Gen."IsVerification"]'
                in-place="MasterData1" separate="MasterData3" hide-footers="PageFooter3"/>
  <rowstyle band="MasterData4" code='[dsDetail."LineID"]' description="Desc" amounts="A1 A2"/>
  <page name="Page1">
    <band kind="data" name="MasterData1" height="50">
      <picture x="0" y="0" w="112" h="164" src="artwork/emblem.png"/>
      <subreport x="0" y="10" page="Page3"/>
      <subreport x="0" y="30" page="Page2"/>
    </band>
  </page>
  <page name="Page2"><band kind="data" name="MasterData2" height="5"/></page>
  <page name="Page3" continue="true">
    <band kind="data" name="MasterData3" height="5"/>
    <band kind="data" name="MasterData4" dataset="dsDetail" height="5">
      <text name="Desc" x="0" y="0" w="9" h="5">x</text>
      <text name="A1" x="0" y="0" w="9" h="5">x</text>
      <text name="A2" x="0" y="0" w="9" h="5">x</text>
    </band>
    <band kind="pagefooter" name="PageFooter3" height="5"/>
  </page>
</report>)",
                            resources);
    const std::vector<TemplateObject>& objects = t.pages[0].bands[0].objects;
    // picture is an index into t.pictures, whose bytes are the file's contents.
    EXPECT_EQ(objects[0].picture, 0);
    EXPECT_EQ(*t.pictures.at(0).bytes, kPngBytes);
    // Subreports refer to pages by position: Page3 is 2 and Page2 is 1, whatever order the
    // subreports come in.
    EXPECT_EQ(objects[1].target_page, 2);
    EXPECT_EQ(objects[2].target_page, 1);
    ASSERT_TRUE(t.verification.has_value());
    // after-page names Page1, which is stored as index 0.
    EXPECT_EQ(t.verification->after_page, 0);
    EXPECT_EQ(t.verification->hidden_footers, std::vector<std::string>{"PageFooter3"});
    ASSERT_EQ(t.row_styles.size(), 1u);
    // Space-separated object names in amounts become one entry each.
    EXPECT_EQ(t.row_styles[0].amounts, (std::vector<std::string>{"A1", "A2"}));
    // Sheets print PNG pictures only: another is refused where the template names it.
    EXPECT_EQ(LoadError(R"(<report><page name="P"><band kind="data" height="1">
      <picture x="0" y="0" w="1" h="1" src="artwork/emblem.jpg"/></band></page></report>)",
                        resources),
              "test.xml, line 2: the picture artwork/emblem.jpg is not a PNG file");
}

// Each case is matched as a substring, so a message may leave out its file and line prefix, or
// give only the prefix.
TEST(TemplateLoader, ErrorsNameTheFileAndTheLine) {
    struct Case {
        std::string_view xml;
        std::string_view message;
    };
    const std::vector<Case> cases = {
        {"<report>\n<page name=\"P\">\n</report>", "test.xml, line 3: "},
        {"<form/>", "test.xml, line 1: the template must start with <report>"},
        {"<report/>", "test.xml, line 1: the template has no <page>"},
        {"<report>\n<page name=\"P\" colour=\"red\"/></report>",
         "test.xml, line 2: <page> does not take the attribute 'colour'"},
        {"<report><page name=\"P\">\n<band height=\"1\"/></page></report>",
         "test.xml, line 2: <band> needs the attribute 'kind'"},
        {"<report><page name=\"P\">\n<band kind=\"detail\" height=\"1\"/></page></report>",
         "line 2: there is no band kind 'detail'"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n\n<text x=\"1mm\" y=\"0\" "
         "w=\"1\" "
         "h=\"1\"/></band></page></report>",
         "line 3: '1mm' is not a number for x"},
        {"<report><page name=\"P\"><band kind=\"data\" "
         "height=\"1\">\n<memo/></band></page></report>",
         "line 2: <band> cannot hold <memo>"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<text x=\"0\" y=\"0\" "
         "w=\"1\" "
         "h=\"1\">[dsPartB.\"x\"]</text></band></page></report>",
         "line 2: the dataset dsPartB is not among the datasets of <report datasets=...>"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<text x=\"0\" y=\"0\" "
         "w=\"1\" "
         "h=\"1\" expr=\"true\">[Date]</text></band></page></report>",
         "line 2: cannot read [Date]"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<subreport x=\"0\" y=\"0\" "
         "page=\"P9\"/></band></page></report>",
         "line 2: no page named P9"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\"><subreport x=\"0\" y=\"0\" "
         "page=\"Q\"/></band></page>\n<page name=\"Q\"><band kind=\"data\" height=\"1\"><subreport "
         "x=\"0\" y=\"0\" page=\"P\"/></band></page></report>",
         "prints itself through its subreports"},
        {"<report><page name=\"P\">\n<band kind=\"header\" height=\"1\"/>\n<band kind=\"title\" "
         "height=\"1\"/></page></report>",
         "line 3: a header must be followed by its data band"},
        {"<report><page name=\"P\">\n<band kind=\"footer\" height=\"1\"/></page></report>",
         "line 2: a footer must follow a data band"},
        {"<report><page name=\"P\"><band kind=\"data\" name=\"B\" height=\"1\"/>\n<band "
         "kind=\"data\" "
         "name=\"B\" height=\"1\"/></page></report>",
         "line 2: a second band named B"},
        {"<report>\n<verification after-page=\"P\" value=\"1\" in-place=\"Nope\"/><page "
         "name=\"P\"/>"
         "</report>",
         "line 2: no data band named Nope"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<picture x=\"0\" y=\"0\" "
         "w=\"1\" "
         "h=\"1\" src=\"artwork/none.png\"/></band></page></report>",
         "line 2: there is no picture artwork/none.png"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<box x=\"0\" y=\"0\" w=\"1\" "
         "h=\"1\" fill=\"pink\"/></band></page></report>",
         "line 2: 'pink' is not a colour"},
        {"<report><page name=\"P\" paper=\"A3\"/></report>", "paper is A4 or Letter, not 'A3'"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<barcode x=\"0\" y=\"0\" "
         "w=\"1\" h=\"1\" value=\"A\" spaced=\"blanks\"/></band></page></report>",
         "line 2: 'blanks' is not true or false for spaced"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<text x=\"0\" y=\"0\" "
         "w=\"1\" h=\"1\" rotate=\"270\">A</text></band></page></report>",
         "line 2: rotate is 0 or 90 (a quarter turn to the left), not '270'"},
        {"<report><page name=\"P\"><band kind=\"data\" height=\"1\">\n<text x=\"0\" y=\"0\" "
         "w=\"1\" h=\"1\" rotate=\"90\" cell=\"15\">A</text></band></page></report>",
         "line 2: a turned text cannot grow or print in cells"},
        // A table column's width is one word; a blank one once read past the widths.
        {"<report datasets=\"dsSchedule_IT\"><page name=\"P\"><table name=\"T\" "
         "dataset=\"dsSchedule_IT\"><column w=\"9\"/>\n<column w=\" \"/></table></page></report>",
         "line 2: ' ' is not a column width (units, * or 2*)"},
        {"<report datasets=\"dsSchedule_IT\"><page name=\"P\"><table name=\"T\" "
         "dataset=\"dsSchedule_IT\">\n<column w=\"9 *\"/><column w=\"9\"/></table></page></report>",
         "line 2: '9 *' is not a column width (units, * or 2*)"},
    };
    // On failure the template is loaded a second time, only to print the message it actually gave.
    for (const Case& c : cases) {
        EXPECT_NE(LoadError(c.xml).find(c.message), std::string::npos)
            << c.xml << "\n gave: " << LoadError(c.xml);
    }
}

// Checks that the FieldCheck callback sees every field reference in document order, from grid
// cells, check cells and expressions alike, and that its first message stops the load at that
// element's line.
TEST(TemplateLoader, EveryFieldPassesTheCheckOrTheLoadStopsAtItsLine) {
    std::vector<std::string> asked;
    const FieldCheck check = [&](std::string_view dataset,
                                 std::string_view field) -> std::optional<std::string> {
        // Records dataset.field for each call, so the order of checks can be compared afterwards.
        asked.push_back(std::string(dataset) + "." + std::string(field));
        // A non-empty result is the error text; nullopt accepts the field.
        if (field == "pi_Frstname") return "dsPartA_Gen reads 'pi_Frstname'";
        return std::nullopt;
    };
    const std::string xml = R"(<report datasets="dsPartA_Gen"><page name="P">
<band kind="data" dataset="dsPartA_Gen" rows="1">
  <grid columns="* *" dataset="dsPartA_Gen"><c caption="PAN" value="pi_PAN"/><c check="fs_Revised">Revised</c></grid>
  <text w="100" h="10" expr="true">I, [dsPartA_Gen."veri_signby"]</text>
  <text w="100" h="10">[dsPartA_Gen."pi_Frstname"]</text>
</band></page></report>)";
    try {
        LoadTemplate(xml, "itr.xml", kNoFiles, check);
        FAIL() << "loaded";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "itr.xml, line 5: dsPartA_Gen reads 'pi_Frstname'");
    }
    // The grid's value and check attributes name bare fields, checked against the grid's own
    // dataset.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"dsPartA_Gen.pi_PAN", "dsPartA_Gen.fs_Revised",
                                        "dsPartA_Gen.veri_signby", "dsPartA_Gen.pi_Frstname"}));
}

// LoadTemplateFile looks the name up in the store; a file that is absent gives a message with no
// line prefix.
TEST(TemplateLoader, MissingTemplateFileIsAClearError) {
    try {
        LoadTemplateFile(kNoFiles, "itr2-2009-10.xml");
        FAIL();
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "There is no report template itr2-2009-10.xml");
    }
}

}  // namespace
}  // namespace orvane
