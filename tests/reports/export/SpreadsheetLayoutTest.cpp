#include <gtest/gtest.h>

#include "reports/export/SpreadsheetLayout.h"
#include "support/SheetFixture.h"

namespace orvane {
namespace {

TEST(SpreadsheetLayout, AnAmountIsAPlainNumberBoundToAFieldAndAlignedRight) {
    struct Case {
        std::string text;
        HAlign align;
        std::string field;
        std::optional<double> amount;
        int decimals;
    };
    const Case cases[] = {
        {"1312200", HAlign::kRight, "ti_1", 1312200, 0},
        {"-71100", HAlign::kRight, "ti_2", -71100, 0},
        {"  23.50 ", HAlign::kRight, "Rate", 23.5, 2},
        {"0", HAlign::kRight, "ti_4", 0, 0},
        {"2 1 5 9 1 0 0", HAlign::kRight, "B1b", 2159100, 0},
        {"999999999999999", HAlign::kRight, "ti_1", 999999999999999.0, 0},
        // Codes stand left or centred, or keep digits a number would lose.
        {"462016", HAlign::kLeft, "pi_Pin", std::nullopt, 0},
        {"4 6 2 0 1 6", HAlign::kLeft, "A13", std::nullopt, 0},
        {"21 59 100", HAlign::kRight, "B1b", std::nullopt, 0},
        {"0510070", HAlign::kCenter, "BsrCode", std::nullopt, 0},
        {"0510070", HAlign::kRight, "BsrCode", std::nullopt, 0},
        {"1234567890123456", HAlign::kRight, "ti_1", std::nullopt, 0},
        // Not numbers as the forms print amounts.
        {"Nil", HAlign::kRight, "ti_3", std::nullopt, 0},
        {"1,500", HAlign::kRight, "ti_1", std::nullopt, 0},
        {"15.", HAlign::kRight, "ti_1", std::nullopt, 0},
        {"-", HAlign::kRight, "ti_1", std::nullopt, 0},
        {"30-05-1970", HAlign::kRight, "veri_date", std::nullopt, 0},
        // A caption of digits is the form's own text.
        {"16", HAlign::kRight, "", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        test::SheetFixture sheet;
        const PreparedObject& object = sheet.Text(500, 100, 100, 18, c.text, c.align, c.field);
        const auto amount = AmountOf(sheet.document, sheet.document.pages[0], object);
        ASSERT_EQ(amount.has_value(), c.amount.has_value()) << c.text;
        if (!amount) continue;
        EXPECT_EQ(amount->value, *c.amount) << c.text;
        EXPECT_EQ(amount->decimals, c.decimals) << c.text;
    }
}

TEST(SpreadsheetLayout, RowsAreLinesAndColumnsTheEdgesOfTheBoxes) {
    test::SheetFixture sheet;
    // Two items of a form: number, caption, reference box and amount box.
    for (int item = 0; item < 2; ++item) {
        const double y = 100 + 20 * item;
        sheet.Text(38, y, 26, 18, item == 0 ? "1" : "2", HAlign::kCenter);
        sheet.Text(64, y, 300, 18, item == 0 ? "Salaries" : "Income from house property");
        sheet.Text(570, y, 30, 18, item == 0 ? "1" : "2", HAlign::kCenter);
        sheet.Text(600, y, 140, 18, item == 0 ? "1312200" : "-71100", HAlign::kRight,
                   item == 0 ? "ti_1" : "ti_2");
    }
    // A caption that starts where the reference boxes do and runs on.
    sheet.Text(570, 160, 170, 18, "Total");

    const SpreadsheetSheet laid = SpreadsheetSheetOf(sheet.document, 0);
    ASSERT_EQ(laid.row_heights.size(), 3u);
    EXPECT_NEAR(laid.row_heights[0], 20, 0.01);
    ASSERT_EQ(laid.cells.size(), 9u);
    const auto cell = [&](std::size_t i) { return laid.cells.at(i); };
    // Each of the four texts of a line in a column of its own, the same
    // column on both lines; the amounts as numbers.
    for (std::size_t line = 0; line < 2; ++line) {
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(cell(line * 4 + i).row, line);
            EXPECT_EQ(cell(line * 4 + i).column, cell(i).column);
            if (i > 0) {
                EXPECT_GT(cell(line * 4 + i).column, cell(line * 4 + i - 1).column);
            }
        }
    }
    EXPECT_EQ(cell(3).amount->value, 1312200);
    EXPECT_EQ(cell(3).align, HAlign::kRight);
    EXPECT_EQ(cell(7).text, "-71100");
    EXPECT_FALSE(cell(2).amount);
    EXPECT_EQ(cell(8).column, cell(2).column);
    EXPECT_EQ(cell(8).row, 2u);
    // The amount column is as wide as the amount box.
    EXPECT_NEAR(laid.column_widths.at(cell(3).column), 140, 0.01);
}

TEST(SpreadsheetLayout, AnAmountKeepsItsCellWhenAnotherTextStartsThere) {
    test::SheetFixture sheet;
    sheet.Text(600, 100, 140, 18, "5000", HAlign::kRight, "ti_1");
    sheet.Text(598, 100, 142, 18, "note", HAlign::kRight);
    const SpreadsheetSheet laid = SpreadsheetSheetOf(sheet.document, 0);
    ASSERT_EQ(laid.cells.size(), 2u);
    EXPECT_NE(laid.cells[0].column, laid.cells[1].column);
    const auto amount = std::find_if(laid.cells.begin(), laid.cells.end(),
                                     [](const SpreadsheetCell& c) { return c.amount.has_value(); });
    ASSERT_NE(amount, laid.cells.end());
    EXPECT_EQ(amount->text, "5000");
}

// Texts that would share the last column with an amount take further
// columns past it: no text of the sheet is left out.
TEST(SpreadsheetLayout, EveryTextKeepsACellThoughTheLastColumnIsTaken) {
    test::SheetFixture sheet;
    sheet.Text(600, 100, 140, 18, "5000", HAlign::kRight, "ti_1");
    sheet.Text(600, 100, 140, 18, "6000", HAlign::kRight, "ti_2");
    sheet.Text(600, 100, 140, 18, "note", HAlign::kRight);
    const SpreadsheetSheet laid = SpreadsheetSheetOf(sheet.document, 0);
    std::vector<std::string> texts;
    for (const SpreadsheetCell& cell : laid.cells) {
        texts.push_back(cell.text);
        EXPECT_LT(cell.column, laid.column_widths.size()) << cell.text;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"5000", "6000", "note"}));
}

}  // namespace
}  // namespace orvane
