/*
 * Checks how the template loader lays out the items, bar and section elements of a band. Each test
 * wraps a fragment in a one-page report with a single data band, loads it, and compares the
 * positions, sizes, fills and colours of the resulting objects with values worked out from the
 * column widths. Texts are looked up by their first text part, so each test uses words that occur
 * once among its objects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/engine/TemplateLoader.h"

namespace orvane {
namespace {

// No template here includes a file, so the resources can point at a directory that does not exist.
const DirectoryResources kNoFiles{"/nonexistent"};

// The objects that a band expands `content` into; the blocks are 700 units wide.
std::vector<TemplateObject> Expand(std::string_view content) {
    // With margin="0" the expected coordinates need no margin added, and the band is bound to
    // dsPartB, the dataset the items read.
    const std::string xml = R"(<report datasets="dsPartB"><page name="P" margin="0">
<band kind="data" rows="1" dataset="dsPartB">)" +
                            std::string(content) + "</band></page></report>";
    // Only the first page's first band is returned, so the content must expand inside that band.
    return LoadTemplate(xml, "test.xml", kNoFiles).pages[0].bands[0].objects;
}

// An object without text parts, such as a box, yields an empty string and so never matches a word
// a test asks for.
std::string Word(const TemplateObject& o) {
    return o.text.empty() ? "" : o.text.front().text;
}

// Returns the first text object whose first part equals `what`; a missing text throws with its
// word rather than dereferencing the end iterator.
const TemplateObject& TextOf(const std::vector<TemplateObject>& objects, std::string_view what) {
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const TemplateObject& o) {
        return o.kind == ObjectKind::kText && Word(o) == what;
    });
    if (found == objects.end()) throw std::runtime_error("no text " + std::string(what));
    return *found;
}

// Columns from the right: outer amount 140, its reference 30, inner amount
// 118, its reference 30; the number column is 26 wide, a sub-item mark 20.
TEST(Items, AmountsStandInTheirColumnsWithTheItemsReferences) {
    const auto objects = Expand(R"(<items w="700" dataset="dsPartB" row-height="20">
      <item no="16" caption="Taxes Paid"/>
      <item sub="a" caption="Advance Tax" inner="id_16a"/>
      <item sub="i" level="2" caption="Deemed" inner="id_16ai"/>
      <item sub="b" caption="TDS" inner="id_16b"/>
      <item no="17" caption="Total Taxes Paid" value="id_17"/>
      <item no="18" caption="Given" ref="X" value="id_18"/>
    </items>)");
    struct Case {
        std::string_view field;
        double x, y;
        std::string_view ref;
    };
    // Inner amounts stand at 700 - 140 - 30 - 118 = 412 with their reference at 382; outer amounts
    // at 560 with their reference at 530. Each item takes one 20-unit row, and heading 16 takes
    // the row at y 0.
    const std::vector<Case> cases = {
        {"id_16a", 700 - 140 - 30 - 118, 20, "16a"},
        {"id_16ai", 700 - 140 - 30 - 118, 40, "16ai"},  // level 2 below a
        {"id_16b", 700 - 140 - 30 - 118, 60, "16b"},
        {"id_17", 700 - 140, 80, "17"},
        {"id_18", 700 - 140, 100, "X"},
    };
    for (const Case& c : cases) {
        const TemplateObject& amount = TextOf(objects, c.field);
        EXPECT_EQ(amount.text.front().kind, TextPart::Kind::kField) << c.field;
        EXPECT_DOUBLE_EQ(amount.x, c.x) << c.field;
        EXPECT_DOUBLE_EQ(amount.y, c.y) << c.field;
        EXPECT_EQ(amount.halign, HAlign::kRight) << c.field;
        const TemplateObject& ref = TextOf(objects, c.ref);
        EXPECT_DOUBLE_EQ(ref.y, c.y) << c.ref;
        EXPECT_DOUBLE_EQ(ref.x, c.x - 30) << c.ref;
    }
    // The number column is 26 wide and each sub-item mark 20, so level 2 puts the caption at 66
    // and its mark "i" at 46.
    EXPECT_DOUBLE_EQ(TextOf(objects, "Deemed").x, 26 + 20 + 20);  // two levels of marks
    EXPECT_DOUBLE_EQ(TextOf(objects, "i").x, 26 + 20);
}

TEST(Items, TheNumberColumnSpansItsSubItemsAndUnusedAmountsAreShaded) {
    const auto objects = Expand(R"(<items w="700" dataset="dsPartB" row-height="20">
      <item no="5" caption="Deductions"/>
      <item sub="a" caption="80C" inner="id_5a"/>
      <grid columns="*"><c>a table inside item 5</c></grid>
      <item no="6" caption="Total" value="id_6" shade="false"/>
      <item no="7" caption="Heading only" shade="false"/>
    </items>)");
    std::vector<double> number_heights;
    int shaded = 0;
    for (const TemplateObject& o : objects) {
        if (o.kind != ObjectKind::kBox) continue;
        // Number-column boxes are recognised by x 0 and width 26, shaded ones by the grey fill
        // 0xFFC0C0C0.
        if (o.x == 0 && o.w == 26) number_heights.push_back(o.h);
        if (o.fill == 0xFFC0C0C0) ++shaded;
    }
    EXPECT_EQ(number_heights, (std::vector<double>{58, 20, 20}));  // 20 + 20 + the grid's 18
    EXPECT_EQ(shaded, 2);  // the outer column of 5 and 5a; 6 and 7 say shade="false"
    EXPECT_DOUBLE_EQ(TextOf(objects, "5").h, 20);  // the number stands by its first row
    EXPECT_DOUBLE_EQ(TextOf(objects, "a table inside item 5").x, 26);

    // Without shade="false", an item with no amount shades exactly one box.
    const auto plain = Expand(R"(<items w="700"><item no="1" caption="No amount"/></items>)");
    EXPECT_EQ(std::count_if(plain.begin(), plain.end(),
                            [](const TemplateObject& o) { return o.fill == 0xFFC0C0C0; }),
              1);
}

TEST(Bar, CarriesItsNumberAndNote) {
    const auto objects =
        Expand(R"x(<bar w="700" no="26" note="(see instructions)">Other Information</bar>)x");
    // The bar's title starts at 30, after its number, and its grey box spans the full 700 units.
    const TemplateObject& number = TextOf(objects, "26");
    EXPECT_EQ(number.colour, kWhite);
    EXPECT_DOUBLE_EQ(TextOf(objects, "Other Information").x, 30);
    EXPECT_EQ(TextOf(objects, "(see instructions)").after, 1);  // right after the title
    const bool grey = std::any_of(objects.begin(), objects.end(), [](const TemplateObject& o) {
        return o.kind == ObjectKind::kBox && o.fill == 0xFFE0E0E0 && o.w == 700;
    });
    EXPECT_TRUE(grey);
}

TEST(Items, ANumberAndItsFirstSubItemShareARow) {
    const auto objects = Expand(R"(<items w="700" dataset="dsPartB" row-height="20">
      <item no="8" sub="a" caption="Tax Payable on Aggregate Income" value="ti_8a"/>
      <item sub="b" caption="Rebate" value="ti_8b"/>
    </items>)");
    // Number 8, mark "a" and reference "8a" all sit on row 0; only "b" moves down to row 20.
    EXPECT_DOUBLE_EQ(TextOf(objects, "8").y, 0);
    EXPECT_DOUBLE_EQ(TextOf(objects, "a").y, 0);
    EXPECT_DOUBLE_EQ(TextOf(objects, "8a").y, 0);
    EXPECT_DOUBLE_EQ(TextOf(objects, "8b").y, 20);
}

TEST(Section, ItsHeadingTurnsInAColumnAsTallAsItsContent) {
    const auto objects = Expand(R"(<section w="700" label="TAXES PAID" label-width="30">
      <bar>Taxes Paid</bar>
      <grid columns="*" row-height="40"><c>Row</c></grid>
    </section>)");
    // The rotated heading is 30 wide, the label-width, and 58 tall: the bar's 18 plus the grid's
    // 40-unit row. Everything else shifts right by 30, leaving the bar box 670 wide.
    const TemplateObject& heading = TextOf(objects, "TAXES PAID");
    EXPECT_TRUE(heading.rotated);
    EXPECT_DOUBLE_EQ(heading.x, 0);
    EXPECT_DOUBLE_EQ(heading.w, 30);
    EXPECT_DOUBLE_EQ(heading.h, 18 + 40);
    EXPECT_DOUBLE_EQ(TextOf(objects, "Taxes Paid").x, 30);
    EXPECT_DOUBLE_EQ(TextOf(objects, "Row").y, 18);
    const bool full_width_bar =
        std::any_of(objects.begin(), objects.end(), [](const TemplateObject& o) {
            return o.kind == ObjectKind::kBox && o.x == 30 && o.w == 670;
        });
    EXPECT_TRUE(full_width_bar);
}

}  // namespace
}  // namespace orvane
