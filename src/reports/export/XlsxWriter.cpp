/*
 * Writes a prepared document as an .xlsx workbook through the dynamically loaded spreadsheet
 * library, one worksheet per page. WriteXlsx first checks that the output file can be opened,
 * switches the thread's numeric locale to C, opens the workbook, and hands each page to AddSheet.
 * AddSheet lays the page out with SpreadsheetSheetOf and writes sizes and cells. Formats is shared
 * by every sheet, so each distinct cell look gets one format per workbook. After each sheet the
 * progress callback may stop the export, and then the file is removed.
 */
#include "reports/export/XlsxWriter.h"

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "FileErrors.h"
#include "reports/export/SpreadsheetLayout.h"
#include "reports/export/XlsxLibrary.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// 72 points per inch over 96 units per inch.
constexpr double kPointsPerUnit = 0.75;
constexpr std::uint8_t kPaperA4 = 9;
constexpr std::uint8_t kPaperLetter = 1;

// The library writes the numbers of the workbook (column widths, row
// heights, amounts) in the locale of the thread: this thread writes them in
// the C locale while it exists, whatever locale the window runs in.
class CNumbers {
  public:
    // Works on the calling thread only: uselocale leaves other threads with the process locale.
    CNumbers() {
        // The thread's other categories stay as the process has them.
        const locale_t base = duplocale(LC_GLOBAL_LOCALE);
        // If duplicating fails, c_ stays null, the thread keeps its locale and the destructor does
        // nothing.
        if (base == static_cast<locale_t>(nullptr)) return;
        // On success newlocale takes over `base`, so `base` is freed only on failure, and c_ is
        // what the destructor frees.
        c_ = newlocale(LC_NUMERIC_MASK, "C", base);
        if (c_ == static_cast<locale_t>(nullptr)) {
            freelocale(base);
            return;
        }
        before_ = uselocale(c_);
    }
    // Restores the thread's earlier locale before freeing c_, since a locale still in use by the
    // thread must not be freed.
    ~CNumbers() {
        if (c_ == static_cast<locale_t>(nullptr)) return;
        uselocale(before_);
        freelocale(c_);
    }
    // A copy would restore and free the same locale twice.
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

  private:
    locale_t c_ = static_cast<locale_t>(nullptr);
    locale_t before_ = static_cast<locale_t>(nullptr);
};

// Lets a unique_ptr close the workbook, which also writes it out, on every path, including when
// AddSheet throws.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { Xlsx().workbook_close(workbook); }
};

// The cell formats of a workbook, made once for each look.
class Formats {
  public:
    Formats(lxw_workbook* workbook, const PreparedDocument& document)
        : workbook_(workbook), document_(document) {}

    // Cells of the same font, alignment, colour and decimals reuse one format; the map lives as
    // long as the Formats object, so across all sheets.
    lxw_format* Of(const SpreadsheetCell& cell) {
        const SpreadsheetCell::Look key = cell.LookOf();
        const auto found = formats_.find(key);
        if (found != formats_.end()) return found->second;
        lxw_format* format = Xlsx().workbook_add_format(workbook_);
        const FontSpec& font = document_.fonts.at(cell.font);
        Xlsx().format_set_font_name(format, font.family.c_str());
        // Rounds to the nearest half point: a size of 13 units gives 9.75, doubled 19.5, rounded
        // 20, halved 10 points.
        Xlsx().format_set_font_size(format, std::round(font.size * kPointsPerUnit * 2) / 2);
        if (font.bold) Xlsx().format_set_bold(format);
        if (font.italic) Xlsx().format_set_italic(format);
        if (font.underline) Xlsx().format_set_underline(format, LXW_UNDERLINE_SINGLE);
        // Only the low 24 bits are passed as the colour; when they are all zero the format keeps
        // the library's default font colour.
        if ((cell.colour & 0xFFFFFFu) != 0)
            Xlsx().format_set_font_color(format, cell.colour & 0xFFFFFFu);
        Xlsx().format_set_align(format, cell.align == HAlign::kRight    ? LXW_ALIGN_RIGHT
                                        : cell.align == HAlign::kCenter ? LXW_ALIGN_CENTER
                                                                        : LXW_ALIGN_LEFT);
        // The library takes horizontal and vertical alignment through the same call, so the second
        // call adds to the first.
        Xlsx().format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        // Amounts show as printed: all their digits, no grouping; other
        // texts stay texts when edited.
        const int decimals = std::get<3>(key);
        // Decimals -1 (texts) give "@", 0 gives "0", 2 gives "0.00".
        const std::string number_format = decimals < 0    ? "@"
                                          : decimals == 0 ? "0"
                                                          : "0." + std::string(decimals, '0');
        Xlsx().format_set_num_format(format, number_format.c_str());
        formats_.emplace(key, format);
        return format;
    }

  private:
    lxw_workbook* workbook_;
    const PreparedDocument& document_;
    std::map<SpreadsheetCell::Look, lxw_format*> formats_;
};

// Pages are numbered from one in sheet names: index 2 becomes "Page 3".
void AddSheet(lxw_workbook* workbook, Formats& formats, const PreparedDocument& document,
              std::size_t page_index) {
    const std::string name = "Page " + std::to_string(page_index + 1);
    lxw_worksheet* worksheet = Xlsx().workbook_add_worksheet(workbook, name.c_str());
    const PreparedPage& page = document.pages[page_index];
    // A page under 1100 units tall gets the Letter paper code, any taller one A4.
    Xlsx().worksheet_set_paper(worksheet, page.height < 1100 ? kPaperLetter : kPaperA4);
    // Prints each worksheet scaled to one page wide and one page tall.
    Xlsx().worksheet_fit_to_pages(worksheet, 1, 1);
    Xlsx().worksheet_set_margins(worksheet, 0.4, 0.4, 0.4, 0.4);

    const SpreadsheetSheet sheet = SpreadsheetSheetOf(document, page_index);
    for (std::size_t column = 0; column < sheet.column_widths.size(); ++column) {
        // Widths and heights are in 1/96-inch units, written as whole pixels after rounding; a
        // width that rounds to 0 is raised to 1.
        const auto pixels = static_cast<std::uint32_t>(std::lround(sheet.column_widths[column]));
        const auto at = static_cast<lxw_col_t>(column);
        Xlsx().worksheet_set_column_pixels(worksheet, at, at, std::max(1u, pixels), nullptr);
    }
    for (std::size_t row = 0; row < sheet.row_heights.size(); ++row) {
        const auto pixels = static_cast<std::uint32_t>(std::lround(sheet.row_heights[row]));
        Xlsx().worksheet_set_row_pixels(worksheet, static_cast<lxw_row_t>(row), pixels, nullptr);
    }
    // Amounts go in as numbers so that they can be added up; the rest as strings, whose "@" format
    // keeps them text.
    for (const SpreadsheetCell& cell : sheet.cells) {
        const auto row = static_cast<lxw_row_t>(cell.row);
        const auto column = static_cast<lxw_col_t>(cell.column);
        if (cell.amount) {
            Xlsx().worksheet_write_number(worksheet, row, column, cell.amount->value,
                                          formats.Of(cell));
        } else {
            Xlsx().worksheet_write_string(worksheet, row, column, cell.text.c_str(),
                                          formats.Of(cell));
        }
    }
}

}  // namespace

// Throws UnableToWrite when the file cannot be created or the library fails to write it.
bool WriteXlsx(const PreparedDocument& document, const std::filesystem::path& out,
               const DocumentProperties& properties, const ExportProgress& progress) {
    // The library says why it cannot write a file on standard error, in
    // words of its own: the file is tried first, so that the reason goes in
    // the message of the export.
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // The errno of the failed open gives the reason in the message.
    if (fd < 0) throw UnableToWrite(out, errno);
    ::close(fd);
    // Lives until the function returns, so it also covers workbook_close, where the numbers are
    // actually written.
    const CNumbers numbers;
    std::unique_ptr<lxw_workbook, WorkbookCloser> workbook(Xlsx().workbook_new(out.c_str()));
    if (!workbook) throw UnableToWrite(out, errno);
    // Zeroed so that any property not set below stays empty.
    lxw_doc_properties info{};
    // Held in a local so its buffer outlives the set_properties call.
    std::string title = AnsiToUtf8(properties.title);
    info.title = title.data();
    info.author = const_cast<char*>(properties.author.c_str());
    info.subject = const_cast<char*>(properties.subject.c_str());
    Xlsx().workbook_set_properties(workbook.get(), &info);

    Formats formats(workbook.get(), document);
    const int total = static_cast<int>(document.pages.size());
    bool finished = true;
    // Stops after the first sheet following which the progress callback returns false.
    for (int i = 0; i < total && finished; ++i) {
        AddSheet(workbook.get(), formats, document, static_cast<std::size_t>(i));
        finished = GoOn(progress, i + 1, total);
    }
    // A document without pages still gets one empty sheet named "Page 1".
    if (total == 0) Xlsx().workbook_add_worksheet(workbook.get(), "Page 1");
    // Released first so that the closer does not close the workbook a second time.
    const lxw_error closed = Xlsx().workbook_close(workbook.release());
    // A stopped export leaves no file, whatever the close returned; a failed removal is ignored.
    if (!finished) {
        std::error_code error;
        std::filesystem::remove(out, error);
        return false;
    }
    // No system error is known here, so 0 is passed as the error number.
    if (closed != LXW_NO_ERROR) throw UnableToWrite(out, 0);
    return true;
}

}  // namespace orvane
