/*
 * Writes each repeating row element as a numbered staging section that holds a serial SrNo and the
 * row's columns, and adds slotted columns into ScheduleTotals as it goes. A row whose continuation
 * text is not empty is followed by an extra section with SrNo "." that carries the text, so
 * section numbers and serial numbers drift apart. WriteTableOrPlaceholder falls back to one
 * placeholder section when no row was written.
 */
#include "mapping/fill/NumberedTable.h"

#include <string>

#include "convert/Conversions.h"
#include "mapping/fill/WholeAmounts.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

std::string RowSection(std::string_view section, int n) {
    // For example, section "SCHEDULE-IT" and n 3 give "SCHEDULE-IT-3".
    return std::string(section) + "-" + std::to_string(n);
}

void AddIntoSlot(ScheduleTotals* totals, const TableColumn& column, XmlNode row) {
    // Slot 0 marks a column without a total, and a null totals lets a table without slots pass
    // nullptr.
    if (column.slot == 0 || totals == nullptr) return;
    std::int64_t& total = (*totals)[column.slot];
    total = AddAmountAt(total, row, column.row.path);
}

// The node below which a row's continuation texts are read.
XmlNode ContinuationBase(const Continuation& continuation, XmlNode row) {
    if (continuation.else_below.empty()) return row;
    // Only reached when else_below is set, and parts must not be empty. The first segment of the
    // first part's path decides; with no '/', find returns npos and substr keeps the whole path.
    const std::string_view path = continuation.parts.front().path;
    if (FindChild(row, path.substr(0, path.find('/')))) return row;
    return FindChild(row, continuation.else_below);
}

}  // namespace

int WriteNumberedTable(TIniControl& ini, XmlNode parent, const NumberedTable& table,
                       ScheduleTotals* totals) {
    int n = 0;
    int serial = 0;  // data rows only: a continuation row keeps its "." and takes no number
    for (const XmlNode row : ChildrenNamed(parent, table.row_element)) {
        // n counts every section. With two rows of which only the first has a continuation,
        // sections -1, -2 and -3 get SrNo 1, "." and 2, and 3 is returned.
        const std::string section = RowSection(table.section, ++n);
        ini.WriteValue(section, "SrNo", std::to_string(++serial));
        for (const TableColumn& column : table.columns) {
            if (table.slot_order == SlotOrder::kAddThenWrite) AddIntoSlot(totals, column, row);
            WriteRow(ini, section, row, column.row);
            if (table.slot_order == SlotOrder::kWriteThenAdd) AddIntoSlot(totals, column, row);
        }
        const std::string continuation =
            table.continuation.parts.empty()
                ? std::string()
                : JoinedText(ContinuationBase(table.continuation, row), table.continuation.parts);
        if (continuation.empty()) continue;
        const std::string next = RowSection(table.section, ++n);
        ini.WriteValue(next, "SrNo", ".");
        ini.WriteValue(next, table.continuation.key, continuation);
    }
    return n;
}

void WritePlaceholderRow(TIniControl& ini, std::string_view section) {
    ini.WriteValue(RowSection(section, 1), "SrNo", ".");
}

void WriteTableOrPlaceholder(TIniControl& ini, XmlNode parent, const NumberedTable& table,
                             ScheduleTotals* totals) {
    if (WriteNumberedTable(ini, parent, table, totals) == 0)
        WritePlaceholderRow(ini, table.section);
}

}  // namespace orvane
