#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "reports/engine/PreparedDocument.h"

namespace orvane {

// An amount as a text prints it: its value and the digits after its point.
struct PrintedAmount {
    double value = 0;
    int decimals = 0;
    std::string text;  // the number as printed, without blanks: "-1500", "23.50"
};

// The amount a text object prints, if it prints one: a value bound to a
// staging key, aligned right as the forms align amounts, whose text is a
// plain number ("-1500", "23.50"), letter-spaced or not. Codes and numbers of the forms (PIN, BSR
// code, bank account, date, serial number) stand left or centred and stay
// texts, as do "Nil", numbers with leading zeros and numbers longer than 15
// digits, which a spreadsheet would not keep as printed.
std::optional<PrintedAmount> AmountOf(const PreparedDocument& document, const PreparedPage& page,
                                      const PreparedObject& object);

// One cell of a sheet laid out like a printed sheet.
struct SpreadsheetCell {
    std::size_t row = 0;
    std::size_t column = 0;
    std::string text;                     // UTF-8, as printed
    std::optional<PrintedAmount> amount;  // for amounts: the number to store
    HAlign align = HAlign::kLeft;
    std::uint16_t font = 0;  // index into the document's fonts
    Colour colour = kBlack;

    // What makes the cell look as it does, a style or format of its own:
    // font, alignment, colour and, for amounts, the decimals shown (-1 for texts).
    using Look = std::tuple<std::uint16_t, HAlign, Colour, int>;
    Look LookOf() const { return {font, align, colour, amount ? amount->decimals : -1}; }
};

// A printed sheet as rows and columns: one row per line of text on the
// sheet, and columns where the texts of the sheet start (left-aligned), end
// (right-aligned) or centre, so that the sheet reads like the page and the
// amounts of one column of the form fall into one column of the sheet.
struct SpreadsheetSheet {
    std::vector<double> column_widths;   // units of 1/96 inch
    std::vector<double> row_heights;     // units of 1/96 inch
    std::vector<SpreadsheetCell> cells;  // by row, then column
};

SpreadsheetSheet SpreadsheetSheetOf(const PreparedDocument& document, std::size_t page_index);

}  // namespace orvane
