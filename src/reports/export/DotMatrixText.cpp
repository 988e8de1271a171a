#include "reports/export/DotMatrixText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "reports/engine/TextExport.h"

namespace orvane {
namespace {

// The nearest ASCII of the upper half of Windows-1252, from 0x80.
constexpr std::string_view kAscii =
    "E\?,f\".++^%S<O\?Z\?\?''\"\"*--~Ts>o\?zY"  // 0x80-0x9F
    " !cLoY|S\"Ca<--R-o+23'uP.,1o>\?\?\?\?"     // 0xA0-0xBF
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs"          // 0xC0-0xDF
    "aaaaaaaceeeeiiiidnooooo/ouuuuypy";         // 0xE0-0xFF

static_assert(kAscii.size() == 128);

char PrinterChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) return kAscii[byte - 0x80];
    if (byte < 0x20) return ' ';
    return c;
}

// One line of a text to print, where it stands on the sheet.
struct Piece {
    int line = 0;
    int last_line = 0;
    int start = 0;       // column
    int box_end = 0;     // the column after the object's box
    std::string text;    // ASCII
    bool value = false;  // a filed value or a check box, placed before the captions
    bool wraps = false;
};

class PrinterPage {
  public:
    PrinterPage() { rows_.fill(std::string(kPrinterColumns, ' ')); }

    bool Free(int line, int column) const { return taken_[Index(line, column)] == 0; }

    // Writes text from a column on, the part that fits the line.
    void Put(int line, int column, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int at = column + static_cast<int>(i);
            if (at < 0 || at >= kPrinterColumns) continue;
            rows_[static_cast<std::size_t>(line)][static_cast<std::size_t>(at)] = text[i];
            taken_[Index(line, at)] = 1;
        }
    }

    // The free columns from `column` on, up to the first taken one (less
    // one, to keep a blank before it) or the line's end.
    int Room(int line, int column) const {
        int end = column;
        while (end < kPrinterColumns && Free(line, end)) ++end;
        return end - column - (end < kPrinterColumns ? 1 : 0);
    }

    std::string Text() const {
        int last = kPrinterLines - 1;
        while (last >= 0 &&
               rows_[static_cast<std::size_t>(last)].find_first_not_of(' ') == std::string::npos)
            --last;
        std::string text;
        for (int line = 0; line <= last; ++line) {
            std::string row = rows_[static_cast<std::size_t>(line)];
            row.erase(row.find_last_not_of(' ') + 1);
            text += row + "\r\n";
        }
        return text + "\f";
    }

  private:
    static std::size_t Index(int line, int column) {
        return static_cast<std::size_t>(line) * kPrinterColumns + static_cast<std::size_t>(column);
    }

    std::array<std::string, kPrinterLines> rows_;
    std::array<std::uint8_t, std::size_t{kPrinterLines} * kPrinterColumns> taken_{};
};

std::vector<Piece> PiecesOf(const PreparedDocument& document, const PreparedPage& page) {
    const double column_width = page.width / kPrinterColumns;
    const double line_height = page.height / kPrinterLines;
    const auto line_at = [&](double y) {
        return std::clamp(static_cast<int>(std::floor(y / line_height)), 0, kPrinterLines - 1);
    };
    const auto column_at = [&](double x) {
        return static_cast<int>(std::lround(x / column_width));
    };

    std::vector<Piece> pieces;
    for (const SheetTextLine& line : SheetTextLines(page, document)) {
        for (const SheetTextLine::Cell& cell : line.cells) {
            const PreparedObject& object = *cell.object;
            Piece piece;
            for (const char c : cell.text) piece.text += PrinterChar(c);
            const std::size_t first = piece.text.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            piece.text = piece.text.substr(first, piece.text.find_last_not_of(' ') + 1 - first);
            piece.line = line_at(line.y);
            piece.last_line = std::max(piece.line, line_at(object.y + object.h - 1));
            piece.box_end = column_at(object.x + object.w);
            const auto length = static_cast<int>(piece.text.size());
            const bool text = object.kind == PreparedKind::kText;
            piece.value = !text || !document.FieldOf(object).empty();
            piece.wraps = text && object.Has(kWrap) && !object.Has(kRotated);
            const double padding = text && object.cell <= 0 ? object.padding_x : 0;
            if (!text || object.Has(kRotated) || object.halign == HAlign::kLeft) {
                piece.start = column_at(
                    text && !object.Has(kRotated) ? object.x + padding + object.indent : cell.x);
            } else if (object.halign == HAlign::kRight) {
                piece.start = column_at(object.x + object.w - padding) - length;
            } else {
                piece.start = column_at(object.x + object.w / 2) - length / 2;
            }
            // A value that would run off the line moves left to fit; a
            // caption is cut instead.
            piece.start = std::clamp(
                piece.start, 0,
                piece.value ? std::max(0, kPrinterColumns - length) : kPrinterColumns - 1);
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// A caption: as much as there is room for on its line, the rest wrapped to
// the lines below within its box, or cut.
void PlaceCaption(PrinterPage& page, const Piece& piece) {
    std::string_view rest = piece.text;
    for (int line = piece.line; line <= piece.last_line && !rest.empty(); ++line) {
        if (!page.Free(line, piece.start)) {
            if (line == piece.line) return;
            continue;
        }
        const int room =
            std::min(page.Room(line, piece.start), std::max(piece.box_end - piece.start, 1));
        if (room <= 0) return;
        std::size_t take = std::min(rest.size(), static_cast<std::size_t>(room));
        if (take < rest.size() && piece.wraps) {
            const std::size_t blank = rest.substr(0, take + 1).rfind(' ');
            if (blank != std::string_view::npos && blank > 0) take = blank;
        }
        page.Put(line, piece.start, rest.substr(0, take));
        rest.remove_prefix(take);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        if (!piece.wraps) return;
    }
}

}  // namespace

std::string DotMatrixTextOf(const PreparedDocument& document) {
    std::string text;
    for (const PreparedPage& sheet : document.pages) {
        PrinterPage page;
        const std::vector<Piece> pieces = PiecesOf(document, sheet);
        for (const Piece& piece : pieces) {
            if (piece.value) page.Put(piece.line, piece.start, piece.text);
        }
        for (const Piece& piece : pieces) {
            if (!piece.value) PlaceCaption(page, piece);
        }
        text += page.Text();
    }
    return text;
}

}  // namespace orvane
