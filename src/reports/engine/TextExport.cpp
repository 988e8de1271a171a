/*
 * Turns the prepared sheets of a document into plain text and CSV. SheetTextLines gathers the
 * lines of each text object and each check box as positioned items. It sorts them top to bottom,
 * merges items at about the same height into one line and orders each line's cells left to right.
 * DocumentText and DocumentCsv both rebuild these lines page by page and differ only in how they
 * lay out a line. Positions come from the font size alone, not measured glyph widths, so columns
 * are approximate.
 */
#include "reports/engine/TextExport.h"

#include <algorithm>
#include <cmath>

#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// A cell at x = 60 lands in column 10, and one at x = 62 rounds to column 10 as well.
constexpr double kColumnWidth = 6.0;  // units per character column of the text export

// One printed line placed on the sheet: y is the middle of the line and size is its font size (a
// check box's height). object points back into the page, so the page must outlive the lines built
// from it.
struct Item {
    double y;
    double x;
    double size;
    std::string text;
    const PreparedObject* object;
};

void AddTextItems(const PreparedPage& page, const PreparedObject& object, double size,
                  std::vector<Item>& items) {
    const std::string_view text = page.Text(object);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Runs one step past the last newline, so a trailing newline or an empty text still yields an
    // empty line. Blank lines are kept here so that the lines after them keep their places.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const double line_height = size * 1.15;
    if (object.Has(kRotated)) {
        // A turned text reads upwards: each of its lines stands beside the one
        // before, so a reader meets them left to right at the box's middle.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find_first_not_of(' ') == std::string_view::npos) continue;
            // Because the lines are turned, padding_y is the margin across them here, and line i
            // stands one line height further right than the line before it.
            const double x = object.x + object.padding_y + line_height * static_cast<double>(i);
            items.push_back({object.y + object.h / 2, x, size, std::string(lines[i]), &object});
        }
        return;
    }
    const double block = line_height * static_cast<double>(lines.size());
    double top = object.y + object.padding_y;
    // Example: size 13 gives a line height of 14.95, so two lines are 29.9 high; centred in a box
    // at y = 100, h = 40, they start at 105.05, and the first line's middle is 112.525.
    if (object.valign == VAlign::kCenter) top = object.y + (object.h - block) / 2;
    if (object.valign == VAlign::kBottom) top = object.y + object.h - object.padding_y - block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_not_of(' ') == std::string_view::npos) continue;
        // The width is guessed as half the font size per character, so right and centred placement
        // is only approximate.
        const double width = static_cast<double>(lines[i].size()) * size * 0.5;
        double x = object.x + object.padding_x + object.indent;
        if (object.halign == HAlign::kRight) x = object.x + object.w - object.padding_x - width;
        if (object.halign == HAlign::kCenter) x = object.x + (object.w - width) / 2;
        items.push_back({top + line_height * (static_cast<double>(i) + 0.5), x, size,
                         std::string(lines[i]), &object});
    }
}

std::string CsvField(std::string_view text) {
    // Quotes a field that holds the separator, a quote or a newline, or that has a blank at either
    // end, and doubles inner quotes: a"b becomes "a""b".
    const bool quote = text.find_first_of(";\"\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') field += '"';
    }
    return field + "\"";
}

}  // namespace

std::vector<SheetTextLine> SheetTextLines(const PreparedPage& page,
                                          const PreparedDocument& document) {
    std::vector<Item> items;
    for (const PreparedObject& object : page.objects) {
        if (object.kind == PreparedKind::kText) {
            AddTextItems(page, object, document.fonts[object.font].size, items);
        } else if (object.kind == PreparedKind::kCheckBox) {
            // A check box counts as one item at its middle height, with its box height standing in
            // for a font size.
            items.push_back({object.y + object.h / 2, object.x, object.h,
                             object.Has(kChecked) ? "[X]" : "[ ]", &object});
        }
    }
    // The stable sort keeps items at equal height in page order, and so keeps the lines of one
    // text in their order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.y < b.y; });

    std::vector<SheetTextLine> lines;
    for (Item& item : items) {
        // An item joins the current line when its middle lies within max(3, 0.45 × size) below the
        // line's first item, which fixes the line's y. At size 13 the limit is 5.85, so an item at
        // 112.5 joins a line at 108, while one at 114 starts a new line.
        if (lines.empty() || item.y - lines.back().y > std::max(3.0, item.size * 0.45)) {
            lines.push_back({item.y, {}});
        }
        lines.back().cells.push_back({item.x, std::move(item.text), item.object});
    }
    for (SheetTextLine& line : lines) {
        std::stable_sort(line.cells.begin(), line.cells.end(),
                         [](const auto& a, const auto& b) { return a.x < b.x; });
    }
    return lines;
}

std::string DocumentText(const PreparedDocument& document) {
    std::string text;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        if (p > 0) text += '\f';
        for (const SheetTextLine& line : SheetTextLines(document.pages[p], document)) {
            std::string row;
            for (const SheetTextLine::Cell& cell : line.cells) {
                const auto column =
                    static_cast<std::size_t>(std::max(0.0, std::round(cell.x / kColumnWidth)));
                // Cells always keep one blank between them and then pad out to their column; a
                // cell whose column is already passed just follows the blank. Example: "Name" then
                // a cell at x = 60 gives "Name" and six blanks, so the text starts at column 10.
                if (!row.empty()) row += ' ';
                if (row.size() < column) row.resize(column, ' ');
                row += cell.text;
            }
            // The cells are Windows-1252 and are converted per row, so the column padding counts
            // one byte per character.
            text += AnsiToUtf8(row);
            text += '\n';
        }
    }
    return text;
}

std::string DocumentCsv(const PreparedDocument& document) {
    std::string csv;
    for (const PreparedPage& page : document.pages) {
        for (const SheetTextLine& line : SheetTextLines(page, document)) {
            std::string record;
            for (std::size_t i = 0; i < line.cells.size(); ++i) {
                if (i > 0) record += ';';
                record += CsvField(line.cells[i].text);
            }
            csv += AnsiToUtf8(record);
            // Records end in CR LF, and pages follow one another with no separator between them.
            csv += "\r\n";
        }
    }
    return csv;
}

}  // namespace orvane
