/*
 * Tests PlaceText, which lays a string out inside a PreparedObject's box for a SizedFace and
 * returns placed lines (text, x, baseline, width) plus whether and where the text is clipped.
 * EvenFace gives uniform metrics so each expected position can be worked out by hand. TextIn
 * builds the box with its alignment and flags, and Texts pulls out the line strings for
 * comparison. The cases cover alignment, line breaking, whole-unit line steps, cutting one-line
 * values and letter-box cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/pdf/TextPlacement.h"

namespace orvane {
namespace {

// Every character 5 units wide; lines 8 + 2 high with a gap of 1.
SizedFace EvenFace() {
    SizedFace face;
    face.size = 10;
    face.advance.fill(5);
    face.ascent = 8;
    face.descent = 2;
    face.leading = 1;
    return face;
}

// Flags default to wrapping and clipping; cases pass kWrap, kClip or 0 alone to switch one or both
// off.
PreparedObject TextIn(double x, double y, double w, double h, HAlign halign = HAlign::kLeft,
                      VAlign valign = VAlign::kTop, std::uint8_t flags = kWrap | kClip) {
    PreparedObject object;
    object.x = static_cast<float>(x);
    object.y = static_cast<float>(y);
    object.w = static_cast<float>(w);
    object.h = static_cast<float>(h);
    object.halign = halign;
    object.valign = valign;
    object.flags = flags;
    return object;
}

std::vector<std::string> Texts(const PlacedText& placed) {
    std::vector<std::string> texts;
    for (const PlacedLine& line : placed.lines) texts.emplace_back(line.text);
    return texts;
}

// The inner box of TextIn(100, 50, 104, 40) is 100 wide (2 units of padding
// each side) and 38 high (1 unit above and below).
TEST(PlaceText, ALineThatFitsIsAlignedInItsBox) {
    struct Case {
        HAlign halign;
        VAlign valign;
        double x, baseline;
    } const cases[] = {
        {HAlign::kLeft, VAlign::kTop, 102, 59},
        {HAlign::kCenter, VAlign::kTop, 102 + (100 - 30) / 2.0, 59},
        {HAlign::kRight, VAlign::kTop, 202 - 30, 59},
        {HAlign::kLeft, VAlign::kCenter, 102, 51 + 19 + 3},
        {HAlign::kLeft, VAlign::kBottom, 102, 89 - 2},
    };
    // "Rs. 10" is 6 characters of 5, so 30 wide. The top baseline is 50 + 1 + 8 = 59. Centred, the
    // 10-high line sits (38 - 10) / 2 = 14 below the inner top 51, so its baseline is 51 + 14 + 8
    // = 73. At the bottom, the baseline is the inner bottom 89 less the descent of 2.
    for (const Case& c : cases) {
        const PlacedText placed =
            PlaceText("Rs. 10", TextIn(100, 50, 104, 40, c.halign, c.valign), EvenFace());
        ASSERT_EQ(placed.lines.size(), 1u);
        EXPECT_EQ(placed.lines[0].text, "Rs. 10");
        EXPECT_DOUBLE_EQ(placed.lines[0].x, c.x);
        EXPECT_DOUBLE_EQ(placed.lines[0].baseline, c.baseline);
        EXPECT_DOUBLE_EQ(placed.lines[0].width, 30);
        EXPECT_FALSE(placed.clipped);
    }
}

TEST(PlaceText, WideTextsBreakAtBlanksAndAfterHyphensBetweenLetters) {
    struct Case {
        std::string text;
        double box_width;  // inner width
        std::vector<std::string> lines;
    } const cases[] = {
        {"alpha beta gamma", 50, {"alpha beta", "gamma"}},
        {"alpha  beta", 30, {"alpha", "beta"}},     // blanks that end a line go
        {"  alpha beta", 50, {"  alpha", "beta"}},  // blanks that lead stay
        {"non-compliance with", 50, {"non-", "compliance", "with"}},
        {"u/s DD/MM/YYYY", 40, {"u/s", "DD/MM/YYYY"}},      // slashes hold together
        {"ITR-1 e-filing", 20, {"ITR-1", "e-", "filing"}},  // no break before a digit
        {"first\nsecond line", 200, {"first", "second line"}},
        {"verylongword x", 20, {"verylongword", "x"}},  // a word wider than the box keeps its line
        {"", 20, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Adding 4 to the box width makes the inner width equal box_width: "alpha beta" is 10
        // characters, 50 wide, and just fits in 50.
        const PlacedText placed = PlaceText(c.text, TextIn(0, 0, c.box_width + 4, 200), EvenFace());
        EXPECT_EQ(Texts(placed), c.lines);
    }
}

TEST(PlaceText, LinesStandOnWholeUnitsAndTheBlockIsAlignedAsAWhole) {
    SizedFace face = EvenFace();
    // A line is now 10.5 high; the next top, 10.5 + 0.4 = 10.9, rounds up to 11. The inner box is
    // 15 wide, so "one" (15) fits but "one two" (35) does not.
    face.ascent = 8.3;
    face.descent = 2.2;
    face.leading = 0.4;
    // Tops at 0, 11 (10.5 + 0.4 rounded up) and 22; the block 32.5 high.
    const PlacedText top = PlaceText("one two six", TextIn(0, 0, 19, 62), face);
    ASSERT_EQ(Texts(top), (std::vector<std::string>{"one", "two", "six"}));
    EXPECT_DOUBLE_EQ(top.lines[0].baseline, 1 + 8.3);
    EXPECT_DOUBLE_EQ(top.lines[1].baseline, 1 + 11 + 8.3);
    EXPECT_DOUBLE_EQ(top.lines[2].baseline, 1 + 22 + 8.3);

    const PlacedText bottom =
        PlaceText("one two six", TextIn(0, 0, 19, 62, HAlign::kRight, VAlign::kBottom), face);
    // Bottom alignment moves the whole block by the inner height 60 less 32.5, not each line on
    // its own. Right alignment puts "six" (15 wide) against the inner right edge 17.
    EXPECT_DOUBLE_EQ(bottom.lines[0].baseline, 1 + (60 - 32.5) + 8.3);
    EXPECT_DOUBLE_EQ(bottom.lines[2].x, 17 - 15);

    // A clipped text lays out no line below its box; an unclipped one prints
    // every line.
    EXPECT_EQ(PlaceText("one two six", TextIn(0, 0, 19, 20), face).lines.size(), 2u);
    // With h 20 the inner box is 18 high: the third line, starting at 22, is dropped, while the
    // second, starting at 11, is kept.
    EXPECT_EQ(
        PlaceText("one two six", TextIn(0, 0, 19, 20, HAlign::kLeft, VAlign::kTop, kWrap), face)
            .lines.size(),
        3u);
}

TEST(PlaceText, AOneLineValueWiderThanItsBoxIsCutAtTheBox) {
    // Without kWrap the nine figures stay on one line, 45 wide, ending at the inner right edge 10
    // + 24 - 2 = 32. The clip rectangle is the whole box, not the padded inner one.
    const PlacedText cut = PlaceText(
        "123456789", TextIn(10, 10, 24, 20, HAlign::kRight, VAlign::kTop, kClip), EvenFace());
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.clipped);
    EXPECT_DOUBLE_EQ(cut.clip.x, 10);
    EXPECT_DOUBLE_EQ(cut.clip.w, 24);
    EXPECT_DOUBLE_EQ(cut.lines[0].x, 32 - 45);  // right-aligned, running out to the left

    const PlacedText whole =
        PlaceText("123456789", TextIn(10, 10, 24, 20, HAlign::kRight, VAlign::kTop, 0), EvenFace());
    EXPECT_FALSE(whole.clipped);
}

TEST(PlaceText, LetterBoxesCentreOneCharacterInEachCell) {
    SizedFace face = EvenFace();
    // Cells are 15 wide from x 100 with no padding applied: A (5) is centred at 100 + 5, and the
    // 9-wide W at 115 + 3.
    face.advance['W'] = 9;
    PreparedObject boxes = TextIn(100, 0, 60, 20);
    boxes.cell = 15;
    const PlacedText placed = PlaceText("AW1", boxes, face);
    ASSERT_EQ(Texts(placed), (std::vector<std::string>{"A", "W", "1"}));
    EXPECT_DOUBLE_EQ(placed.lines[0].x, 100 + 5);
    EXPECT_DOUBLE_EQ(placed.lines[1].x, 115 + 3);
    EXPECT_DOUBLE_EQ(placed.lines[2].x, 130 + 5);
    EXPECT_EQ(placed.lines[0].baseline, placed.lines[2].baseline);
}

}  // namespace
}  // namespace orvane
