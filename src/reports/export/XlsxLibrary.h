#pragma once

#include <xlsxwriter.h>

namespace orvane {

// The functions of the spreadsheet library that writing a workbook calls,
// loaded when the first workbook is written (see SharedLibrary).
struct XlsxLibrary {
    decltype(&::workbook_new) workbook_new;
    decltype(&::workbook_close) workbook_close;
    decltype(&::workbook_set_properties) workbook_set_properties;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::format_set_font_name) format_set_font_name;
    decltype(&::format_set_font_size) format_set_font_size;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_italic) format_set_italic;
    decltype(&::format_set_underline) format_set_underline;
    decltype(&::format_set_font_color) format_set_font_color;
    decltype(&::format_set_align) format_set_align;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_set_paper) worksheet_set_paper;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
    decltype(&::worksheet_set_margins) worksheet_set_margins;
    decltype(&::worksheet_set_column_pixels) worksheet_set_column_pixels;
    decltype(&::worksheet_set_row_pixels) worksheet_set_row_pixels;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
};

// The spreadsheet library, loaded on the first call; throws Error when it is
// not installed.
const XlsxLibrary& Xlsx();

}  // namespace orvane
