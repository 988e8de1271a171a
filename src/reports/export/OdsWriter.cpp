/*
 * Exports a prepared document as an OpenDocument spreadsheet with one table per page. WriteOds
 * asks SpreadsheetSheetOf for each page's grid, and Table turns that grid into rows and cells. One
 * Styles object, shared by all pages, names each distinct column width, row height and cell look
 * as Table meets them. Styles.Xml writes those styles only after every table is built, so the
 * tables must come first. The assembled content.xml, a styles.xml holding only the font faces, and
 * meta.xml then go to WriteOdfPackage.
 */
#include "reports/export/OdsWriter.h"

#include <map>
#include <tuple>

#include "reports/export/MarkupText.h"
#include "reports/export/OdfPackage.h"
#include "reports/export/SpreadsheetLayout.h"

namespace orvane {
namespace {

constexpr std::string_view kMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// The automatic styles of the content: columns and rows by their size,
// cells by their look, each made once.
class Styles {
  public:
    explicit Styles(const PreparedDocument& document) : document_(document) {}

    std::string Column(double width) { return Named(columns_, OdfLength(width), "co"); }
    std::string Row(double height) { return Named(rows_, OdfLength(height), "ro"); }

    // Cells with the same Look share one style. The name uses the count before adding, so names
    // run ce0, ce1 and so on.
    std::string Cell(const SpreadsheetCell& cell) {
        const SpreadsheetCell::Look key = cell.LookOf();
        const auto found = cells_.find(key);
        if (found != cells_.end()) return found->second;
        std::string name = "ce" + std::to_string(cells_.size());
        cells_.emplace(key, name);
        return name;
    }

    std::string Xml() const {
        std::string xml = "<office:automatic-styles>\n";
        for (const auto& [width, name] : columns_) {
            xml += "<style:style style:name=\"" + name +
                   "\" style:family=\"table-column\"><style:table-column-properties "
                   "style:column-width=\"" +
                   width + "\"/></style:style>\n";
        }
        for (const auto& [height, name] : rows_) {
            xml += "<style:style style:name=\"" + name +
                   "\" style:family=\"table-row\"><style:table-row-properties "
                   "style:row-height=\"" +
                   height + "\" style:use-optimal-row-height=\"false\"/></style:style>\n";
        }
        // Collects the distinct decimal counts among the cell looks; a look whose count is below
        // zero gets no number style. Each count gets one number style named N<count>, so every
        // cell showing 2 decimals points at "N2".
        std::map<int, bool> decimals_used;
        for (const auto& [key, name] : cells_) {
            if (std::get<3>(key) >= 0) decimals_used[std::get<3>(key)] = true;
        }
        // Amounts show as printed: all their digits, no grouping.
        for (const auto& [decimals, used] : decimals_used) {
            xml += "<number:number-style style:name=\"N" + std::to_string(decimals) +
                   "\"><number:number number:decimal-places=\"" + std::to_string(decimals) +
                   "\" number:min-integer-digits=\"1\"/></number:number-style>\n";
        }
        for (const auto& [key, name] : cells_) {
            const auto& [font, align, colour, decimals] = key;
            xml += "<style:style style:name=\"" + name + "\" style:family=\"table-cell\"";
            if (decimals >= 0)
                xml += " style:data-style-name=\"N" + std::to_string(decimals) + "\"";
            xml += "><style:table-cell-properties style:vertical-align=\"middle\"/>";
            xml += std::string("<style:paragraph-properties fo:text-align=\"") +
                   (align == HAlign::kRight    ? "end"
                    : align == HAlign::kCenter ? "center"
                                               : "start") +
                   "\"/>";
            // fonts.at throws std::out_of_range for a font index the document does not have.
            xml += OdfTextProperties(document_.fonts.at(font), colour) + "</style:style>\n";
        }
        return xml + "</office:automatic-styles>\n";
    }

  private:
    // The key is the length already written in inches, so sizes that print the same share one
    // style. The name is the count after adding, minus one, so names run co0, co1 and so on.
    static std::string Named(std::map<std::string, std::string>& names, const std::string& size,
                             const char* prefix) {
        const auto [at, added] = names.try_emplace(size, "");
        if (added) at->second = prefix + std::to_string(names.size() - 1);
        return at->second;
    }

    const PreparedDocument& document_;
    std::map<std::string, std::string> columns_, rows_;  // size -> style name
    std::map<SpreadsheetCell::Look, std::string> cells_;
};

// Writes the empty cells between and after the filled ones, as a single repeated cell when there
// is more than one: a count of 3 gives table:number-columns-repeated="3".
std::string EmptyCells(std::size_t count) {
    if (count == 0) return {};
    if (count == 1) return "<table:table-cell/>";
    return "<table:table-cell table:number-columns-repeated=\"" + std::to_string(count) + "\"/>";
}

std::string Table(const PreparedDocument& document, std::size_t page_index, Styles& styles) {
    // Table names count pages from 1, so index 0 gives "Page 1".
    const SpreadsheetSheet sheet = SpreadsheetSheetOf(document, page_index);
    std::string xml = "<table:table table:name=\"Page " + std::to_string(page_index + 1) + "\">\n";
    for (const double width : sheet.column_widths) {
        xml += "<table:table-column table:style-name=\"" + styles.Column(width) + "\"/>\n";
    }
    // A single pass over the cells covers all the rows. The cells must come ordered by row, and
    // within a row by column, so that each lands in its own row and the gaps before them are
    // counted correctly.
    auto cell = sheet.cells.begin();
    for (std::size_t row = 0; row < sheet.row_heights.size(); ++row) {
        xml += "<table:table-row table:style-name=\"" + styles.Row(sheet.row_heights[row]) + "\">";
        std::size_t column = 0;
        for (; cell != sheet.cells.end() && cell->row == row; ++cell) {
            // The gap is measured from the last filled column: a cell in column 4 that follows one
            // in column 1 is preceded by two empty cells.
            xml += EmptyCells(cell->column - column);
            xml += "<table:table-cell table:style-name=\"" + styles.Cell(*cell) + "\"";
            if (cell->amount) {
                // The amount's own text becomes the cell value, so the stored number keeps its
                // digits exactly as printed.
                xml += " office:value-type=\"float\" office:value=\"" + cell->amount->text + "\"";
            } else {
                xml += " office:value-type=\"string\"";
            }
            // Amounts also carry their text in the paragraph, as string cells do.
            xml += "><text:p>" + OdfParagraphText(cell->text) + "</text:p></table:table-cell>";
            column = cell->column + 1;
        }
        xml +=
            EmptyCells(sheet.column_widths.size() - std::min(column, sheet.column_widths.size()));
        xml += "</table:table-row>\n";
    }
    return xml + "</table:table>\n";
}

}  // namespace

bool WriteOds(const PreparedDocument& document, const std::filesystem::path& out,
              const DocumentProperties& properties, const ExportProgress& progress) {
    Styles styles(document);
    std::string tables;
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        tables += Table(document, static_cast<std::size_t>(i), styles);
        // When the progress callback says stop, the function returns before any file is written.
        if (!GoOn(progress, i + 1, total)) return false;
    }
    // With no pages, the body still holds one empty table.
    if (total == 0) tables = "<table:table table:name=\"Page 1\"/>\n";
    // styles.Xml is called here, after all the tables, because building the tables is what adds
    // the styles it writes.
    const std::string content = OdfDocumentStart("office:document-content") +
                                OdfFontFaces(document.fonts) + styles.Xml() +
                                "<office:body><office:spreadsheet>\n" + tables +
                                "</office:spreadsheet></office:body>\n"
                                "</office:document-content>\n";
    const std::string styles_part = OdfDocumentStart("office:document-styles") +
                                    OdfFontFaces(document.fonts) + "</office:document-styles>\n";
    WriteOdfPackage(out, kMimeType,
                    {{"content.xml", "text/xml", content},
                     {"styles.xml", "text/xml", styles_part},
                     OdfMeta(properties)});
    return true;
}

}  // namespace orvane
