/*
 * Checks how the template loader expands a grid into objects. It covers weighted column widths,
 * spanning cells, per-row heights, ruling, captions over values, letter boxes, check boxes,
 * inherited looks, and the error messages for malformed grids. Each test wraps the grid in a
 * one-page, one-band report and reads the frames (boxes drawn with a pen) or the text objects it
 * yields. Failing templates are turned into their error message so that each case can be matched
 * by substring.
 */
#include <gtest/gtest.h>

#include "Error.h"
#include "reports/engine/TemplateLoader.h"

namespace orvane {
namespace {

// No grid here reads a file, so the resources point at a directory that does not exist.
const DirectoryResources kNoFiles{"/nonexistent"};

// The objects that a band expands `content` into; the grids are 700 units wide.
std::vector<TemplateObject> Expand(std::string_view content) {
    // The order of the datasets matters: dsPartA_Gen is listed first and so has index 0, which the
    // caption test checks for a grid's bare value names.
    const std::string xml = R"(<report datasets="dsPartA_Gen dsPartB"><page name="P" margin="0">
<band kind="data" rows="1" dataset="dsPartB">)" +
                            std::string(content) + "</band></page></report>";
    Template t = LoadTemplate(xml, "test.xml", kNoFiles);
    return t.pages[0].bands[0].objects;
}

// Returns the message of an Error thrown while loading, or "(loaded)" when loading succeeds, which
// matches no expected message. Any other exception propagates and fails the test.
std::string ExpandError(std::string_view content) {
    try {
        Expand(content);
    } catch (const Error& error) {
        return error.what();
    }
    return "(loaded)";
}

// The defaulted == and the operator<< below let gtest compare vectors of rectangles and print them
// when they differ.
struct Rect {
    double x, y, w, h;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

// Keeps only boxes with a pen width above zero, so shading boxes without a frame do not count.
// Frames stay in the order they were emitted, which the expected lists rely on.
std::vector<Rect> Frames(const std::vector<TemplateObject>& objects) {
    std::vector<Rect> frames;
    for (const TemplateObject& o : objects) {
        if (o.kind == ObjectKind::kBox && o.pen > 0) frames.push_back({o.x, o.y, o.w, o.h});
    }
    return frames;
}

const TemplateObject& TextOf(const std::vector<TemplateObject>& objects, std::string_view what) {
    for (const TemplateObject& o : objects) {
        if (o.kind != ObjectKind::kText || o.text.empty()) continue;
        const TextPart& part = o.text.front();
        if (part.text == what) return o;
    }
    throw std::runtime_error("no text " + std::string(what));
}

TEST(Grid, ColumnWidthsShareTheRestByWeight) {
    struct Case {
        std::string columns;
        std::vector<double> widths;
    };
    // Fixed widths are taken first, and the rest is shared by weight. For "26 * 2*", 674 is split
    // 1:2 into 224.67 and 449.33; for "0.5* *", 700 is split 0.5:1 into 233.33 and 466.67.
    const std::vector<Case> cases = {
        {"100 *", {100, 600}},
        {"26 * 2*", {26, 224.666667, 449.333333}},
        {"* * * *", {175, 175, 175, 175}},
        {"300 400", {300, 400}},
        {"0.5* *", {233.333333, 466.666667}},
    };
    for (const Case& c : cases) {
        std::string cells;
        // One empty cell per column gives exactly one frame per column.
        for (std::size_t i = 0; i < c.widths.size(); ++i) cells += "<c/>";
        const auto objects =
            Expand("<grid w=\"700\" columns=\"" + c.columns + "\">" + cells + "</grid>");
        const std::vector<Rect> frames = Frames(objects);
        ASSERT_EQ(frames.size(), c.widths.size()) << c.columns;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The 1e-5 tolerance covers the widths whose thirds do not end.
            EXPECT_NEAR(frames[i].w, c.widths[i], 1e-5) << c.columns << " column " << i;
        }
    }
}

TEST(Grid, CellsSpanColumnsAndRowsAndRowsKeepTheirOwnHeights) {
    // Rows default to 20; the second row is 30, so c, spanning two rows, is 50 tall, and the third
    // row starts at 50.
    const auto objects = Expand(R"(<grid w="700" columns="100 100 100 *" row-height="20">
      <row><c>a</c><c span="2">b</c><c rowspan="2">c</c></row>
      <row h="30"><c>d</c><c>e</c><c>f</c></row>
      <row><c span="4">g</c></row>
    </grid>)");
    EXPECT_EQ(Frames(objects), (std::vector<Rect>{
                                   {0, 0, 100, 20},    // a
                                   {100, 0, 200, 20},  // b over two columns
                                   {300, 0, 400, 50},  // c down two rows
                                   {0, 20, 100, 30},   // d, e, f skip the column c covers
                                   {100, 20, 100, 30},
                                   {200, 20, 100, 30},
                                   {0, 50, 700, 20},  // g across the grid
                               }));
    // f lands in the third column, at 200, because c still occupies the fourth.
    EXPECT_DOUBLE_EQ(TextOf(objects, "f").x, 200);
}

TEST(Grid, RulingDecidesWhichFramesPrint) {
    struct Case {
        std::string ruling;
        std::vector<Rect> frames;
    };
    const std::vector<Case> cases = {
        {"cells", {{0, 0, 200, 18}, {200, 0, 500, 18}}},
        {"rows", {{0, 0, 700, 18}}},
        {"values", {{200, 0, 500, 18}}},
        {"none", {}},
    };
    for (const Case& c : cases) {
        const auto objects = Expand("<grid w=\"700\" columns=\"200 *\" ruling=\"" + c.ruling +
                                    R"("><c>Caption</c><c value="id_1"/></grid>)");
        EXPECT_EQ(Frames(objects), c.frames) << c.ruling;
    }
}

TEST(Grid, ACaptionStandsOverItsValueAndBareNamesReadTheGridsDataset) {
    const auto objects =
        Expand(R"(<grid w="700" columns="300 *" row-height="38" dataset="dsPartA_Gen">
      <c caption="First name" value="pi_FirstName"/>
      <c caption="PAN" boxes="10" box="19" indent="10" value="pi_PAN"/>
    </grid>)");
    const TemplateObject& caption = TextOf(objects, "First name");
    // The caption stays at the cell's top, and its value sits between y 15 and the 38-unit row's
    // bottom.
    EXPECT_LE(caption.y, 2);
    const auto value = std::find_if(objects.begin(), objects.end(), [](const TemplateObject& o) {
        return o.kind == ObjectKind::kText && !o.text.empty() && o.text[0].text == "pi_FirstName";
    });
    ASSERT_NE(value, objects.end());
    EXPECT_EQ(value->text[0].kind, TextPart::Kind::kField);
    EXPECT_EQ(value->text[0].dataset, 0);  // dsPartA_Gen, not the band's dsPartB
    EXPECT_GE(value->y, 15);               // below the caption's line
    EXPECT_LE(value->y + value->h, 38.0 + 1e-9);

    // The PAN boxes: ten of 19 units, starting 10 units into the cell.
    int boxes = 0;
    for (const TemplateObject& o : objects) {
        if (o.kind == ObjectKind::kBox && std::abs(o.w - 19) < 1e-9) {
            // The boxes follow one another without gaps: box k starts at 300 + 10 + 19k.
            EXPECT_DOUBLE_EQ(o.x, 300 + 10 + 19 * boxes);
            ++boxes;
        }
    }
    EXPECT_EQ(boxes, 10);
}

// Letter boxes keep clear of their caption: where the row is short they are
// made lower, never drawn over it.
TEST(Grid, LetterBoxesStandApartFromTheirCaption) {
    // With box-h 16, a 28-unit row leaves room only from 17 to 27, so the boxes must be at most 10
    // tall there. The 38-unit row fits them at full height.
    for (const double row : {38.0, 32.0, 28.0}) {
        const auto objects = Expand(R"(<grid w="700" columns="300 *" row-height=")" +
                                    std::to_string(row) + R"(" dataset="dsPartA_Gen">
          <c caption="PAN" boxes="10" box="19" box-h="16" value="pi_PAN"/><c/></grid>)");
        int boxes = 0;
        for (const TemplateObject& o : objects) {
            if (o.kind != ObjectKind::kBox || std::abs(o.w - 19) > 1e-9) continue;
            ++boxes;
            EXPECT_GE(o.y, 15 + 2 - 1e-9) << row;  // the caption's line and a gap
            EXPECT_LE(o.y + o.h, row - 1 + 1e-9) << row;
            EXPECT_LE(o.h, 16 + 1e-9) << row;
        }
        EXPECT_EQ(boxes, 10) << row;
    }
}

// The third column sets no alignment, so c stays left. Its cell fill shows as a grey box at the
// column's x of 200.
TEST(Grid, LooksPassFromColumnToRowToCell) {
    const auto objects = Expand(R"(<grid w="700" columns="100 100 *">
      <col align="center" size="11"/><col align="right"/><col/>
      <row bold="true"><c>a</c><c align="left">b</c><c fill="#C0C0C0">c</c></row>
    </grid>)");
    EXPECT_EQ(TextOf(objects, "a").halign, HAlign::kCenter);
    EXPECT_EQ(TextOf(objects, "b").halign, HAlign::kLeft);  // the cell wins over its column
    EXPECT_EQ(TextOf(objects, "c").halign, HAlign::kLeft);
    const bool shaded = std::any_of(objects.begin(), objects.end(), [](const TemplateObject& o) {
        return o.kind == ObjectKind::kBox && o.fill == 0xFFC0C0C0 && o.x == 200;
    });
    EXPECT_TRUE(shaded);
}

TEST(Grid, CellsHoldCheckBoxesAndPlacedObjects) {
    const auto objects =
        Expand(R"(<grid w="700" columns="200 *" row-height="30" dataset="dsPartA_Gen">
      <c caption="Sex" tick="true">
        <check value="pi_Sex1" w="110">Male</check>
        <check value="pi_Sex2">Female</check>
      </c>
      <c><text x="5" y="4" w="50" h="15">Placed</text></c>
    </grid>)");
    // Three check boxes: the tick="true" box and one for each <check>.
    int checks = 0;
    for (const TemplateObject& o : objects) checks += o.kind == ObjectKind::kCheckBox ? 1 : 0;
    EXPECT_EQ(checks, 3);  // the ticked box after the caption, Male and Female
    EXPECT_LT(TextOf(objects, "Male").x, TextOf(objects, "Female").x);
    // A placed object inside a cell is offset from the cell's origin: 200 + 5 across, 0 + 4 down.
    EXPECT_DOUBLE_EQ(TextOf(objects, "Placed").x, 205);
    EXPECT_DOUBLE_EQ(TextOf(objects, "Placed").y, 4);
}

TEST(Grid, MistakesAreRefusedWithTheirLine) {
    struct Case {
        std::string_view grid;
        std::string_view message;
    };
    const std::vector<Case> cases = {
        {"<grid columns=\"100 abc\"><c/></grid>", "'abc' is not a column width"},
        {"<grid columns=\"400 400 *\"><c/></grid>", "the fixed columns take all of the"},
        {"<grid columns=\"\"><c/></grid>", "a grid needs at least one column"},
        {"<grid columns=\"*\"><row/>\n<c/></grid>",
         "line 3: a grid holds <row>s or the <c>s of one row, not both"},
        {"<grid columns=\"*\">\n<c value=\"x\">text</c></grid>",
         "line 3: a cell holds its own text or a value, not both"},
        {"<grid columns=\"*\">\n<c boxes=\"3\">PAN</c></grid>",
         "line 3: a cell with boxes or check boxes takes its label as caption=..."},
        {"<grid columns=\"*\">\n<c span=\"0\"/></grid>", "line 3: span and rowspan are at least 1"},
        {"<grid columns=\"* *\"><col/><col/>\n<col/><c/></grid>", "more <col>s than columns"},
        {"<grid columns=\"*\" ruling=\"dotted\"><c/></grid>",
         "ruling is cells, rows, values or none, not 'dotted'"},
        {"<grid columns=\"*\"><c/>\n<box w=\"1\" h=\"1\"/></grid>",
         "line 3: <grid> holds <col>, <row> and <c>, not <box>"},
    };
    for (const Case& c : cases) {
        const std::string error = ExpandError(c.grid);
        // Messages are matched as substrings, so each case names only the part of the message it
        // needs.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.grid << "\n gave: " << error;
    }
}

}  // namespace
}  // namespace orvane
