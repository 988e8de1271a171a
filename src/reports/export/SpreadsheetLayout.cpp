#include "reports/export/SpreadsheetLayout.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>
#include <utility>

#include "reports/engine/TextExport.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

constexpr double kSameEdge = 3.0;        // edges closer than this are one column edge
constexpr double kLastColumnWidth = 40;  // units
constexpr double kLastRowHeight = 18;
constexpr double kLowestRowHeight = 6;
constexpr std::size_t kMostDigits = 15;  // what a spreadsheet's number keeps exactly

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A letter-spaced value ("2 1 5 9 1 0 0", a blank after every character, as
// the box forms stage amounts) without its blanks.
std::string WithoutLetterSpacing(std::string_view text) {
    bool spaced = text.size() >= 3;
    for (std::size_t i = 0; i < text.size() && spaced; ++i)
        spaced = (text[i] == ' ') == (i % 2 == 1);
    if (!spaced) return std::string(text);
    std::string letters;
    for (std::size_t i = 0; i < text.size(); i += 2) letters += text[i];
    return letters;
}

// "-1500", "0", "23.50": no sign but a leading minus, no grouping, no
// leading zero before other digits.
std::optional<PrintedAmount> ParseAmount(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    const auto all_digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !all_digits(whole) || !all_digits(fraction)) return std::nullopt;
    if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
    if (whole.size() > 1 && whole.front() == '0') return std::nullopt;
    if (whole.size() + fraction.size() > kMostDigits) return std::nullopt;
    PrintedAmount amount;
    if (std::from_chars(text.data(), text.data() + text.size(), amount.value).ec != std::errc())
        return std::nullopt;
    amount.decimals = static_cast<int>(fraction.size());
    amount.text = std::string(text);
    return amount;
}

// Where a cell of text stands on the sheet: the box it prints in, and the
// side of the box it keeps to.
struct Anchor {
    double left = 0;
    double right = 0;
    HAlign align = HAlign::kLeft;
};

Anchor AnchorOf(const SheetTextLine::Cell& cell) {
    const PreparedObject& object = *cell.object;
    if (object.kind != PreparedKind::kText || object.Has(kRotated))
        return {cell.x, cell.x + object.w, HAlign::kLeft};
    return {object.x, object.x + object.w, object.halign};
}

// The column edges of a sheet: where the boxes of its texts start and end,
// edges closer than kSameEdge taken as one.
std::vector<double> ColumnEdges(const std::vector<Anchor>& anchors) {
    std::vector<double> edges = {0};
    for (const Anchor& anchor : anchors) {
        edges.push_back(std::max(0.0, anchor.left));
        edges.push_back(std::max(0.0, anchor.right));
    }
    std::sort(edges.begin(), edges.end());
    std::vector<double> kept;
    for (const double edge : edges) {
        if (kept.empty() || edge - kept.back() > kSameEdge) kept.push_back(edge);
    }
    return kept;
}

std::size_t NearestEdge(const std::vector<double>& edges, double x) {
    const auto after = std::lower_bound(edges.begin(), edges.end(), x);
    if (after == edges.end()) return edges.size() - 1;
    if (after != edges.begin() && x - *(after - 1) < *after - x)
        return static_cast<std::size_t>(after - edges.begin()) - 1;
    return static_cast<std::size_t>(after - edges.begin());
}

// A text right-aligned in its box stands in the column that ends where the
// box ends; others in the column that starts where their box starts.
std::size_t ColumnOf(const std::vector<double>& edges, const Anchor& anchor) {
    if (anchor.align == HAlign::kRight) {
        const std::size_t edge = NearestEdge(edges, anchor.right);
        return edge == 0 ? 0 : edge - 1;
    }
    return NearestEdge(edges, anchor.left);
}

}  // namespace

std::optional<PrintedAmount> AmountOf(const PreparedDocument& document, const PreparedPage& page,
                                      const PreparedObject& object) {
    if (object.kind != PreparedKind::kText || object.halign != HAlign::kRight ||
        object.Has(kRotated) || document.FieldOf(object).empty()) {
        return std::nullopt;
    }
    return ParseAmount(WithoutLetterSpacing(Trimmed(page.Text(object))));
}

SpreadsheetSheet SpreadsheetSheetOf(const PreparedDocument& document, std::size_t page_index) {
    const PreparedPage& page = document.pages.at(page_index);
    const std::vector<SheetTextLine> lines = SheetTextLines(page, document);

    std::vector<Anchor> anchors;
    for (const SheetTextLine& line : lines) {
        for (const SheetTextLine::Cell& cell : line.cells) anchors.push_back(AnchorOf(cell));
    }
    const std::vector<double> edges = ColumnEdges(anchors);

    SpreadsheetSheet sheet;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        sheet.column_widths.push_back(i + 1 < edges.size()
                                          ? edges[i + 1] - edges[i]
                                          : std::max(kLastColumnWidth, page.width - edges[i]));
    }
    for (std::size_t row = 0; row < lines.size(); ++row) {
        sheet.row_heights.push_back(
            row + 1 < lines.size() ? std::max(kLowestRowHeight, lines[row + 1].y - lines[row].y)
                                   : kLastRowHeight);
    }

    std::map<std::pair<std::size_t, std::size_t>, std::size_t> taken;  // (row, column) -> cell
    std::size_t next_anchor = 0;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (const SheetTextLine::Cell& text : lines[row].cells) {
            const Anchor& anchor = anchors[next_anchor++];
            std::size_t column = ColumnOf(edges, anchor);
            const PreparedObject& object = *text.object;
            std::optional<PrintedAmount> amount;
            if (object.kind == PreparedKind::kText) amount = AmountOf(document, page, object);
            auto [at, added] = taken.try_emplace({row, column}, sheet.cells.size());
            if (!added && !amount && !sheet.cells[at->second].amount) {
                // Two texts that start at one edge on one line share the cell.
                sheet.cells[at->second].text += " " + AnsiToUtf8(text.text);
                continue;
            }
            // An amount keeps a cell of its own: the text beside it moves
            // to the next free column, a further one past the last.
            while (!added) {
                if (++column == sheet.column_widths.size())
                    sheet.column_widths.push_back(kLastColumnWidth);
                std::tie(at, added) = taken.try_emplace({row, column}, sheet.cells.size());
            }
            SpreadsheetCell cell;
            cell.row = row;
            cell.column = column;
            cell.text = AnsiToUtf8(text.text);
            cell.align = anchor.align;
            cell.amount = std::move(amount);
            if (object.kind == PreparedKind::kText) {
                cell.font = object.font;
                cell.colour = object.colour;
            }
            sheet.cells.push_back(std::move(cell));
        }
    }
    std::sort(sheet.cells.begin(), sheet.cells.end(), [](const auto& a, const auto& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    return sheet;
}

}  // namespace orvane
