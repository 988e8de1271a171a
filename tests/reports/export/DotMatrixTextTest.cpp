/*
 * Renders a two-page sheet to dot-matrix text and checks where values land. Right-aligned amounts
 * end in the column of their box's right edge, and a long caption is cut short before the amount
 * beside it. A wrapping caption continues over its box's lines, and every page ends with a form
 * feed.
 */
#include <gtest/gtest.h>

#include "reports/export/DotMatrixText.h"
#include "support/SheetFixture.h"
#include "support/StagingFiles.h"

namespace orvane {
namespace {

std::vector<std::string> PageLines(const std::string& text, std::size_t page) {
    return test::SplitLines(test::Pages(text).at(page), "\r\n");
}

TEST(DotMatrixText, ValuesStandInTheirColumnsAndCaptionsGiveWay) {
    test::SheetFixture sheet;
    // Width of one printer column in the sheet's units, used to turn a box's x into a column.
    const double column = 793.7 / kPrinterColumns;
    // A caption long enough to run into the amount beside it.
    sheet.Text(40, 100, 560, 18,
               "Income chargeable under the head \x91Salaries\x92 of Se\xF1or G\xF3mez, as in the "
               "Form No.16 issued by the employer of the assessee");
    sheet.Text(600, 100, 140, 18, "1312200", HAlign::kRight, "ti_1");
    sheet.Text(600, 120, 140, 18, "-71100", HAlign::kRight, "ti_2");
    sheet
        .Text(40, 300, 200, 40,
              "A caption that wraps within its box over the lines it spans on the sheet")
        .flags = kWrap;
    sheet.document.pages.push_back(PreparedPage{793.7, 1122.5, {}, {}});
    sheet.Text(400, 1100, 100, 18, "2 of 2", HAlign::kCenter);

    const std::string text = DotMatrixTextOf(sheet.document);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
    EXPECT_TRUE(text.ends_with("\f"));

    const std::vector<std::string> first = PageLines(text, 0);
    const auto line_of = [&](double y) { return static_cast<std::size_t>(y / (1122.5 / 66)); };
    const std::string& salaries = first.at(line_of(101 + 8));
    // The amount ends where it ends in its box; the caption stops a blank
    // before it.
    const auto end = static_cast<std::size_t>(std::lround((740 - 2) / column));
    EXPECT_EQ(salaries.substr(end - 7), "1312200") << salaries;
    EXPECT_EQ(first.at(line_of(121 + 8)).substr(end - 6), "-71100");
    // The non-ASCII bytes of the caption must come out as plain ASCII, as this expected start
    // shows.
    EXPECT_TRUE(salaries.starts_with("    Income chargeable under the head 'Salaries' of Senor G"))
        << salaries;
    // A blank must stand between the cut caption and the amount.
    EXPECT_NE(salaries.find(" 1312200"), std::string::npos);
    // The wrapping caption: its words go on over the lines of its box.
    const std::string wrapped = first.at(line_of(301 + 8)) + " " + first.at(line_of(301 + 8) + 1);
    EXPECT_NE(wrapped.find("A caption that wraps"), std::string::npos) << wrapped;
    EXPECT_NE(wrapped.find("within its box"), std::string::npos) << wrapped;
    for (const std::string& line : first) {
        EXPECT_LE(line.size(), 80u);
    }

    const std::vector<std::string> second = PageLines(text, 1);
    // The second page has no lines after the one holding its last text.
    EXPECT_EQ(second.size(), line_of(1101 + 8) + 1);
    EXPECT_NE(second.back().find("2 of 2"), std::string::npos);
}

}  // namespace
}  // namespace orvane
