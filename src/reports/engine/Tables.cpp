/*
 * Expands a <table> element into two bands: a header band with an optional title row and one
 * framed heading per column, and a data band with one framed, field-bound cell per column. Each
 * <column> child is read into a TableColumn first. All widths are then resolved together from one
 * space-joined list, and the columns are laid out left to right by accumulating x. The title row,
 * when present, is added last so it can span exactly the total width that the columns took.
 */
#include "reports/engine/Tables.h"

#include "reports/engine/Grid.h"

namespace orvane {
namespace {

// One <column> as read, kept until all widths are known; width stays the raw word that
// ColumnWidths resolves later.
struct TableColumn {
    int line = 0;
    std::string width;
    TextParts heading;
    HAlign heading_align = HAlign::kCenter;
    TextParts value;
    HAlign align = HAlign::kLeft;
    std::string name;
};

// Reads one <column>; its cell text comes from either a field of the table's dataset or a value
// expression, and it may hold nothing.
TableColumn ReadColumn(Element& c, LoadContext& context, std::string_view dataset) {
    if (c.Tag() != "column") c.Fail("<table> holds <column>, not <" + std::string(c.Tag()) + ">");
    TableColumn column;
    column.line = c.Line();
    column.width = c.Require("w");
    // The columns' widths are read together as one list of words: a width of
    // no word or of two would shift every width after it onto another column.
    if (Words(column.width).size() != 1) {
        c.Fail("'" + column.width + "' is not a column width (units, * or 2*)");
    }
    // The heading is taken as literal text, so it is not read as an expression; with no heading
    // attribute it is empty.
    column.heading = LoadContext::Literal(c.Get("heading").value_or(""));
    column.heading_align = context.ReadHAlign(c, "heading-align", HAlign::kCenter);
    const auto field = c.Get("field");
    const auto value = c.Get("value");
    if (field && value) c.Fail("a column takes field or value, not both");
    // With neither field nor value given, the cell gets the value of an empty expression.
    column.value = field ? context.Field(dataset, *field, c) : context.Value(value.value_or(""), c);
    column.align = context.ReadHAlign(c, "align", HAlign::kLeft);
    column.name = c.Get("name").value_or("");
    c.RequireEmpty();
    return column;
}

// A column's values are said to print under the first line of its heading,
// without the column's number.
std::string PlaceOfHeading(const TextParts& heading) {
    // An empty heading gives an empty place.
    if (heading.empty()) return {};
    const std::string& text = heading.front().text;
    // Only the text before the first line break is kept; for example, "Tax paid\n12" gives "Tax
    // paid". A heading without a break is kept whole, since find returns npos.
    return text.substr(0, text.find('\n'));
}

}  // namespace

// Reads the table's attributes, then its columns, and builds both bands in one left-to-right pass;
// both bands carry the table element's line.
TableBands ExpandTable(Element& e, LoadContext& context, const Style& page_style, double width) {
    const Style style = context.ReadStyle(e, page_style);
    TableBands bands;
    Band& header = bands.header;
    Band& data = bands.data;
    header.kind = BandKind::kHeader;
    header.line = e.Line();
    data.kind = BandKind::kData;
    data.line = e.Line();
    data.name = e.Require("name");
    const std::string dataset = e.Require("dataset");
    data.dataset = context.DatasetIndex(dataset, e);
    // A rows value of 0, the default, sets no limit of its own.
    data.row_limit = static_cast<int>(e.Number("rows", 0));
    // With no header-name, the header is named after the data band; for example, "Taxes" gives
    // "TaxesHeader".
    header.name = e.Get("header-name").value_or(data.name + "Header");
    // Unlike a plain <band>, a table's header repeats by default.
    header.repeat = e.Flag("repeat", true);
    header.new_page = e.Flag("newpage", false);
    const double x = e.Number("x", 0);
    const double pen = e.Number("pen", 0.5);
    const double title_height = e.Number("title-height", 20);
    const double heading_height = e.Number("header-height", 30);
    data.height = e.Number("row-height", 18);
    Style heading_style = style;
    heading_style.font.bold = e.Flag("heading-bold", false);
    heading_style.font.size = e.Number("heading-size", style.font.size);
    // Checked here because heading-size may be given explicitly as 0 or less.
    if (heading_style.font.size <= 0) e.Fail("a font size must be greater than 0");
    const auto title = e.Get("title");

    std::vector<TableColumn> columns;
    context.ForEachChild(e,
                         [&](Element& c) { columns.push_back(ReadColumn(c, context, dataset)); });
    if (columns.empty()) e.Fail("a <table> needs at least one <column>");
    std::string spec;
    // The widths are joined into one list such as "40 * 2* ", which is why ReadColumn insists on
    // exactly one word per column.
    for (const TableColumn& column : columns) spec += column.width + " ";
    // Widths are resolved over the width left of x, and are indexed by column position below.
    const std::vector<double> widths = ColumnWidths(spec, width - x, e);

    double column_x = x;
    // The headings sit below the title row only when there is a title; otherwise they start at the
    // top of the header band.
    const double heading_y = title ? title_height : 0;
    // For example, title-height 20 and header-height 30 make a 50-high header band; without a
    // title it is 30.
    header.height = heading_y + heading_height;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& column = columns[i];
        const double w = widths[i];
        header.objects.push_back(
            LoadContext::BoxObject(column.line, {column_x, heading_y, w, heading_height}, pen));
        TemplateObject heading = context.TextObject(
            column.line, heading_style, {column_x, heading_y, w, heading_height}, column.heading);
        heading.halign = column.heading_align;
        header.objects.push_back(std::move(heading));
        // Data cells start at y 0 in the data band and are as tall as a row.
        data.objects.push_back(
            LoadContext::BoxObject(column.line, {column_x, 0, w, data.height}, pen));
        TemplateObject cell =
            context.TextObject(column.line, style, {column_x, 0, w, data.height}, column.value);
        cell.halign = column.align;
        cell.name = column.name;
        cell.place = PlaceOfHeading(column.heading);
        data.objects.push_back(std::move(cell));
        column_x += w;
    }
    // The title is added after the loop so that column_x - x is the total width of all columns;
    // for example, widths 40, 60 and 90 from x 0 give a 190-wide title.
    if (title) {
        header.objects.push_back(
            LoadContext::BoxObject(e.Line(), {x, 0, column_x - x, title_height}, pen));
        TemplateObject text =
            context.TextObject(e.Line(), heading_style, {x, 0, column_x - x, title_height},
                               LoadContext::Literal(*title));
        text.halign = HAlign::kCenter;
        // The title carries the continued text from kContinuedWords.
        text.continued = std::string(kContinuedWords);
        header.objects.push_back(std::move(text));
    }
    return bands;
}

}  // namespace orvane
