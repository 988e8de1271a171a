/*
 * Loads the spreadsheet library once per process and fills a table of its function pointers, which
 * the workbook writer then calls through Xlsx() rather than linking the library directly.
 */
#include "reports/export/XlsxLibrary.h"

#include "reports/export/SharedLibrary.h"

namespace orvane {
namespace {

// Resolves each function of XlsxLibrary by its exported name from the shared object named below;
// the second argument to SharedLibrary is the message used when loading fails.
XlsxLibrary Load() {
    const SharedLibrary library("libxlsxwriter.so.4", "No spreadsheet was written");
    // Value-initialised, so each pointer starts null until Resolve fills it.
    XlsxLibrary xlsx{};
    library.Resolve("workbook_new", xlsx.workbook_new);
    library.Resolve("workbook_close", xlsx.workbook_close);
    library.Resolve("workbook_set_properties", xlsx.workbook_set_properties);
    library.Resolve("workbook_add_format", xlsx.workbook_add_format);
    library.Resolve("workbook_add_worksheet", xlsx.workbook_add_worksheet);
    library.Resolve("format_set_font_name", xlsx.format_set_font_name);
    library.Resolve("format_set_font_size", xlsx.format_set_font_size);
    library.Resolve("format_set_bold", xlsx.format_set_bold);
    library.Resolve("format_set_italic", xlsx.format_set_italic);
    library.Resolve("format_set_underline", xlsx.format_set_underline);
    library.Resolve("format_set_font_color", xlsx.format_set_font_color);
    library.Resolve("format_set_align", xlsx.format_set_align);
    library.Resolve("format_set_num_format", xlsx.format_set_num_format);
    library.Resolve("worksheet_set_paper", xlsx.worksheet_set_paper);
    library.Resolve("worksheet_fit_to_pages", xlsx.worksheet_fit_to_pages);
    library.Resolve("worksheet_set_margins", xlsx.worksheet_set_margins);
    library.Resolve("worksheet_set_column_pixels", xlsx.worksheet_set_column_pixels);
    library.Resolve("worksheet_set_row_pixels", xlsx.worksheet_set_row_pixels);
    library.Resolve("worksheet_write_number", xlsx.worksheet_write_number);
    library.Resolve("worksheet_write_string", xlsx.worksheet_write_string);
    return xlsx;
}

}  // namespace

// Every caller shares the one table, built on the first call that loads without throwing.
const XlsxLibrary& Xlsx() {
    // A load that fails throws out of the initialisation, and the next
    // workbook tries again.
    static const XlsxLibrary xlsx = Load();
    return xlsx;
}

}  // namespace orvane
