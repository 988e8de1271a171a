/*
 * Expands a <grid> element into placed boxes, lines and texts. ExpandGrid first reads the grid's
 * attributes, its <col> looks and its rows of <c> cells into a GridSpec and computes the column
 * widths with ColumnWidths; nothing is placed while reading. GridLayout then walks the rows. It
 * puts each cell in the next free column, keeps track of columns still covered by a rowspan from
 * above, and places the cell's frame, fill, caption, text, value, letter boxes, check boxes or
 * nested constructs. A cell's look is resolved from the cell, its row, its column and the grid, in
 * that order. Cells with element children keep their XML node and are read only when placed, since
 * their contents need the cell's size.
 */
#include "reports/engine/Grid.h"

#include <charconv>
#include <numeric>

#include "reports/engine/LetterBoxes.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

constexpr double kCaptionHeight = 15;  // the label line at the top of a cell
constexpr double kBoxGap = 2;          // between a cell's label and its letter boxes
// Side of a check box unless the cell gives box=.
constexpr double kCheckSize = 12;
// Side of the box that tick= draws.
constexpr double kTickSize = 10;

// Which cells are framed: kCells frames every cell; kValues frames only cells holding a value,
// boxes, checks or children; kRows draws a line between rows and one box round the grid; kNone
// draws no frames. A cell's own frame= overrides any of them for that cell.
enum class Ruling : std::uint8_t { kCells, kRows, kValues, kNone };

// What a column, a row or a cell says about the cells it covers; a cell's
// own word wins over its row's, the row's over its column's.
struct CellLook {
    // Each member is set only where the element gives the word, so an unset one falls through to
    // the next level.
    StyleOverride style;
    std::optional<HAlign> align;
    std::optional<VAlign> valign;
    std::optional<Colour> fill;
};

// One check box with its words: value is resolved against the dataset, caption comes from the
// element's content, and w is an optional width that otherwise comes from an equal share of the
// cell.
struct CellCheck {
    int line = 0;
    TextParts value;
    TextParts caption;
    std::optional<double> w;
};

// A cell as read, before placing. Its own text excludes a value, boxes, checks and children;
// ReadCell fails on any such pair.
struct GridCell {
    int line = 0;
    int span = 1, rowspan = 1;
    CellLook look;
    std::optional<bool> frame;
    std::optional<double> indent;  // of its text; where its boxes or check boxes start
    std::optional<double> padding;
    std::string name;
    TextParts text;         // the cell's own text (a caption, a heading)
    TextParts value;        // a value
    TextParts caption;      // a label over the value, boxes or checks
    TextParts note;         // small italic words after the caption or text
    std::string continued;  // words after the text where the band repeats on a further sheet
    int boxes = 0;
    std::optional<double> box, box_height;
    bool tick = false;  // a ticked box after the caption: "(Tick) [v]"
    std::vector<CellCheck> checks;
    pugi::xml_node children;  // <check>s and constructs placed in the cell
    // Kept with the node so its children can later be read with the right source and dataset.
    const TemplateSource* source = nullptr;
    std::string dataset;

    // What counts as a value for ruling=values.
    bool HoldsValue() const { return !value.empty() || boxes > 0 || !checks.empty() || children; }
};

struct GridRow {
    int line = 0;
    double h = 0;
    CellLook look;
    std::vector<GridCell> cells;
};

struct GridSpec {
    double x = 0, w = 0;
    // One width for each column; after ExpandGrid, columns has the same length.
    std::vector<double> widths;
    std::vector<CellLook> columns;
    std::vector<GridRow> rows;
    Style style;
    double label_size = 11;
    double pen = 0.5;
    Ruling ruling = Ruling::kCells;
    HAlign align = HAlign::kLeft;
    VAlign valign = VAlign::kCenter;
    Colour fill = kNoColour;
};

// Reads align, valign and fill only when present, so an absent one leaves the optional empty
// rather than set to its default.
CellLook ReadLook(Element& e, LoadContext& context) {
    CellLook look;
    look.style = context.ReadStyleOverride(e);
    if (e.Node().attribute("align")) look.align = context.ReadHAlign(e, "align", HAlign::kLeft);
    if (e.Node().attribute("valign")) {
        look.valign = context.ReadVAlign(e, "valign", VAlign::kCenter);
    }
    if (e.Node().attribute("fill")) look.fill = context.ReadColour(e, "fill", kNoColour);
    return look;
}

// ruling= defaults to cells; an unknown word fails.
Ruling ReadRuling(Element& e) {
    const std::string ruling = e.Get("ruling").value_or("cells");
    if (ruling == "cells") return Ruling::kCells;
    if (ruling == "rows") return Ruling::kRows;
    if (ruling == "values") return Ruling::kValues;
    if (ruling == "none") return Ruling::kNone;
    e.Fail("ruling is cells, rows, values or none, not '" + ruling + "'");
}

// value= is required; the check's words are the element's normalised content.
CellCheck ReadCheck(Element& e, LoadContext& context, std::string_view dataset) {
    CellCheck check;
    check.line = e.Line();
    check.value = context.Value(e.Require("value"), e, dataset);
    check.w = e.OptionalNumber("w");
    check.caption = LoadContext::Literal(NormaliseContent(e.Content()));
    return check;
}

GridCell ReadCell(Element& e, LoadContext& context, std::string_view dataset) {
    GridCell cell;
    cell.line = e.Line();
    // span and rowspan default to 1 and are truncated to whole numbers; anything below 1 fails.
    cell.span = static_cast<int>(e.Number("span", 1));
    cell.rowspan = static_cast<int>(e.Number("rowspan", 1));
    if (cell.span < 1 || cell.rowspan < 1) e.Fail("span and rowspan are at least 1");
    cell.look = ReadLook(e, context);
    // frame is set only when the attribute is present, so without it the grid's ruling decides.
    if (e.Node().attribute("frame")) cell.frame = e.Flag("frame", true);
    cell.indent = e.OptionalNumber("indent");
    cell.padding = e.OptionalNumber("padding");
    cell.name = e.Get("name").value_or("");
    if (const auto value = e.Get("value")) cell.value = context.Value(*value, e, dataset);
    if (const auto caption = e.Get("caption")) cell.caption = LoadContext::Literal(*caption);
    if (const auto note = e.Get("note")) cell.note = LoadContext::Literal(*note);
    cell.continued = Utf8ToAnsi(e.Get("continued").value_or(""));
    cell.boxes = static_cast<int>(e.Number("boxes", 0));
    cell.box = e.OptionalNumber("box");
    cell.box_height = e.OptionalNumber("box-h");
    // expr= decides whether the cell's content is read by context.Text with expressions or as
    // plain words.
    const bool expressions = e.Flag("expr", false);
    const auto check = e.Get("check");

    cell.tick = e.Flag("tick", false);
    bool has_children = false;
    // Only element children count; text and other nodes do not make the cell a holder.
    for (const pugi::xml_node child : e.Node().children()) {
        has_children |= child.type() == pugi::node_element;
    }
    if (has_children) {
        // Read when the cell is placed, as they need its size.
        cell.children = e.Node();
        // The source and dataset travel with the node, so PlaceChildren can read the children
        // later exactly as if they were read now.
        cell.source = &e.Source();
        cell.dataset = std::string(dataset);
    } else {
        const std::string content = NormaliseContent(e.Content());
        // With check= the content becomes the check box's words instead of the cell's text;
        // content is ignored altogether once the cell has element children.
        if (check) {
            cell.checks.push_back(
                {e.Line(), context.Value(*check, e, dataset), LoadContext::Literal(content), {}});
        } else if (!content.empty()) {
            cell.text = context.Text(content, expressions, e);
        }
    }
    // A caption may sit over a value, but the cell's own text may not.
    if (!cell.text.empty() && !cell.value.empty()) {
        e.Fail("a cell holds its own text or a value, not both (a label goes in caption=...)");
    }
    // continued= only has somewhere to go when the cell has its own text.
    if (!cell.continued.empty() && cell.text.empty()) {
        e.Fail("continued=... adds words to the cell's own text, which it has none of");
    }
    if (cell.boxes < 0) e.Fail("boxes cannot be negative");
    // A cell with boxes, check boxes or children must take its label through caption=, which is
    // placed in a strip above them.
    if ((cell.boxes > 0 || !cell.checks.empty() || has_children) && !cell.text.empty()) {
        e.Fail("a cell with boxes or check boxes takes its label as caption=...");
    }
    return cell;
}

GridRow ReadRow(Element& e, LoadContext& context, std::string_view dataset, double row_height) {
    GridRow row;
    row.line = e.Line();
    // Each row may give its own height; otherwise the grid's row-height applies.
    row.h = e.Number("h", row_height);
    row.look = ReadLook(e, context);
    context.ForEachChild(e, [&](Element& child) {
        if (child.Tag() != "c") {
            child.Fail("<row> holds <c>, not <" + std::string(child.Tag()) + ">");
        }
        row.cells.push_back(ReadCell(child, context, dataset));
    });
    return row;
}

// Lays the cells out row by row, skipping the columns that a cell of an
// earlier row still spans.
class GridLayout {
  public:
    // column_x_ holds each column's left edge plus a final right edge, and row_y_ each row's top
    // plus the grid's bottom. Widths 100 and 50 at x 10 give 10, 110, 160, and two rows of 18 give
    // 0, 18, 36.
    GridLayout(const GridSpec& grid, LoadContext& context, const Element& e)
        : grid_(grid), context_(context), e_(e) {
        column_x_.push_back(grid.x);
        for (const double w : grid.widths) column_x_.push_back(column_x_.back() + w);
        row_y_.push_back(0);
        for (const GridRow& row : grid.rows) row_y_.push_back(row_y_.back() + row.h);
    }

    Placed Run() {
        const std::size_t columns = grid_.widths.size();
        std::vector<int> busy(columns, 0);  // rows still covered from above
        for (std::size_t r = 0; r < grid_.rows.size(); ++r) {
            const GridRow& row = grid_.rows[r];
            std::vector<bool> taken(columns);
            // A column is taken for this row while a rowspan from an earlier row covers it; filled
            // starts as taken and gains every column this row's cells occupy.
            for (std::size_t c = 0; c < columns; ++c) taken[c] = busy[c] > 0;
            std::vector<bool> filled = taken;
            std::size_t column = 0;
            row_label_.clear();
            for (const GridCell& cell : row.cells) {
                while (column < columns && taken[column]) ++column;
                // Each cell goes to the first column not taken, skipping those held from above.
                // With a rowspan 3 cell in column 0 of row 0, the first cell of rows 1 and 2 lands
                // in column 1.
                const auto span = static_cast<std::size_t>(cell.span);
                if (column + span > columns)
                    FailAt(cell.line, "the row has more cells than columns");
                for (std::size_t c = column; c < column + span; ++c) {
                    if (taken[c])
                        FailAt(cell.line, "the cell runs into a cell spanning from above");
                    filled[c] = true;
                    // busy counts the further rows the cell covers: 0 for rowspan 1.
                    busy[c] = cell.rowspan - 1;
                }
                // A rowspan that reaches past the last row fails rather than reading past row_y_.
                if (r + static_cast<std::size_t>(cell.rowspan) > grid_.rows.size()) {
                    FailAt(cell.line, "the cell spans beyond the last row");
                }
                PlaceCell(cell, row, column, r);
                column += span;
            }
            // Columns no cell fills get an empty cell, so the ruling and any column or row fill
            // still apply there.
            for (std::size_t c = 0; c < columns; ++c) {
                if (!filled[c]) {
                    GridCell empty;
                    empty.line = row.line;
                    PlaceCell(empty, row, c, r);
                }
                // Only columns taken at the start of the row count down, so a rowspan set in this
                // row starts counting in the next row.
                if (taken[c]) --busy[c];
            }
            // With ruling=rows a full-width line is drawn at the top of each row but the first,
            // across any cell spanning rows; the box added after the loop closes the outer edges.
            if (grid_.ruling == Ruling::kRows && r > 0) {
                TemplateObject rule =
                    LoadContext::BoxObject(row.line, {grid_.x, row_y_[r], grid_.w, 0}, grid_.pen);
                rule.kind = ObjectKind::kLine;
                placed_.Add(std::move(rule));
            }
        }
        if (grid_.ruling == Ruling::kRows && !grid_.rows.empty()) {
            placed_.Add(
                LoadContext::BoxObject(e_.Line(), {grid_.x, 0, grid_.w, row_y_.back()}, grid_.pen));
        }
        // The grid's height is the sum of its row heights.
        placed_.height = row_y_.back();
        return std::move(placed_);
    }

  private:
    [[noreturn]] void FailAt(int line, const std::string& message) const {
        // Reports the failure against the grid's source with the cell's own line.
        orvane::FailAt(e_.Source(), line, message);
    }

    void PlaceCell(const GridCell& cell, const GridRow& row, std::size_t column, std::size_t r) {
        // The column look is that of the cell's first column, even when the cell spans more.
        const CellLook& col = grid_.columns[column];
        const auto pick = [&](const auto& cell_value, const auto& row_value, const auto& col_value,
                              auto fallback) {
            if (cell_value) return *cell_value;
            if (row_value) return *row_value;
            if (col_value) return *col_value;
            return fallback;
        };
        // The cell's style overrides the row's, which overrides the column's, which overrides the
        // grid's.
        const Style style = cell.look.style.Over(row.look.style.Over(col.style.Over(grid_.style)));
        const HAlign align = pick(cell.look.align, row.look.align, col.align, grid_.align);
        const VAlign valign = pick(cell.look.valign, row.look.valign, col.valign, grid_.valign);
        const Colour fill = pick(cell.look.fill, row.look.fill, col.fill, grid_.fill);
        const auto span = static_cast<std::size_t>(cell.span);
        const auto rows = static_cast<std::size_t>(cell.rowspan);
        // A cell in column 1 spanning 2 columns and 2 rows has width column_x_[3] - column_x_[1]
        // and height row_y_[r + 2] - row_y_[r].
        const Rect box{column_x_[column], row_y_[r], column_x_[column + span] - column_x_[column],
                       row_y_[r + rows] - row_y_[r]};

        bool frame = grid_.ruling == Ruling::kCells ||
                     (grid_.ruling == Ruling::kValues && cell.HoldsValue());
        if (cell.frame) frame = *cell.frame;
        if (frame || fill != kNoColour) {
            // A fill without a frame is drawn with pen 0.
            placed_.Add(LoadContext::BoxObject(cell.line, box, frame ? grid_.pen : 0, fill));
        }
        PlaceContent(cell, style, align, valign, box);
    }

    void PlaceContent(const GridCell& cell, const Style& style, HAlign align, VAlign valign,
                      Rect area) {
        Style label = style;
        label.font.bold = true;
        label.font.size = grid_.label_size;
        // A caption takes a strip 15 high, one unit below the cell's top and aligned to the top;
        // its note and tick share that strip, and the rest of the cell below is left for the
        // contents.
        if (!cell.caption.empty()) {
            TemplateObject caption = context_.TextObject(
                cell.line, label, {area.x, area.y + 1, area.w, kCaptionHeight}, cell.caption);
            caption.valign = VAlign::kTop;
            placed_.Add(std::move(caption));
            AddNote(cell, label, {area.x, area.y + 1, area.w, kCaptionHeight});
            AddTick(cell, {area.x, area.y, area.w, kCaptionHeight});
            area.y += kCaptionHeight;
            area.h -= kCaptionHeight;
        }
        if (!cell.text.empty()) {
            AddText(cell, style, align, valign, area, cell.text, true);
            // continued goes on the text object just added.
            placed_.objects.back().continued = cell.continued;
            // Only a text that is a single literal part becomes the row label for values placed
            // after it.
            if (cell.text.size() == 1 && cell.text.front().kind == TextPart::Kind::kLiteral)
                row_label_ = cell.text.front().text;
            // Without a caption, the note and tick follow the text instead.
            if (cell.caption.empty()) {
                AddNote(cell, style, area);
                AddTick(cell, area);
            }
        }
        // A value shown in letter boxes is placed by PlaceBoxes instead of as a single text.
        if (!cell.value.empty() && cell.boxes == 0) {
            AddText(cell, style, align, valign, area, cell.value, false);
            placed_.objects.back().name = cell.name;
            placed_.objects.back().place = PlaceOf(cell);
        }
        // Boxes, checks and children are each placed when present, all within the area left under
        // the caption.
        if (cell.boxes > 0) PlaceBoxes(cell, style, align, area);
        if (!cell.checks.empty()) PlaceChecks(cell.checks, cell, style, area);
        if (cell.children) PlaceChildren(cell, style, area);
    }

    // <check>s share the value area from left to right; other constructs
    // stand where they say, from the cell's top left corner.
    void PlaceChildren(const GridCell& cell, const Style& style, Rect area) {
        const Element holder(cell.children, *cell.source);
        std::vector<CellCheck> checks;
        // The box reclaims the caption strip, so a construct's y= counts from the cell's top edge
        // even under a caption; check boxes still use the area below the caption.
        const Rect box{area.x, cell.caption.empty() ? area.y : area.y - kCaptionHeight, area.w,
                       cell.caption.empty() ? area.h : area.h + kCaptionHeight};
        context_.ForEachChild(holder, [&](Element& child) {
            if (child.Tag() == "check") {
                checks.push_back(ReadCheck(child, context_, cell.dataset));
                return;
            }
            const double x = child.Number("x", 0);
            // y= is required and x= defaults to 0; the construct gets the width from its x to the
            // cell's right edge.
            const double y = child.RequireNumber("y");
            Placed placed = context_.read_content(child, style, box.w - x);
            // Only the cell's left edge is added here; the construct's own x= is applied when the
            // construct is read, as ExpandGrid and the caption rows read x= themselves.
            for (TemplateObject& object : placed.objects) object.x += box.x;
            placed_.Append(std::move(placed), box.y + y);
        });
        // <check>s are placed together after the other constructs, sharing the width as
        // PlaceChecks divides it.
        if (!checks.empty()) PlaceChecks(checks, cell, style, area);
    }

    void AddText(const GridCell& cell, const Style& style, HAlign align, VAlign valign, Rect area,
                 const TextParts& text, bool wrap) {
        // The indent defaults to 0 and padding is replaced only when the cell gives one; the
        // caller decides whether the text wraps.
        TemplateObject object = context_.TextObject(cell.line, style, area, text);
        object.halign = align;
        object.valign = valign;
        object.indent = cell.indent.value_or(0);
        object.wrap = wrap;
        if (cell.padding) object.padding_x = *cell.padding;
        placed_.Add(std::move(object));
    }

    // Small italic words right after the caption or text just placed.
    void AddNote(const GridCell& cell, Style style, Rect area) {
        if (cell.note.empty()) return;
        style.font.bold = false;
        style.font.italic = true;
        style.font.size = grid_.label_size;
        TemplateObject note = context_.TextObject(cell.line, style, area, cell.note);
        // The note copies the vertical alignment of the object just placed, so it lines up with a
        // top-aligned caption or with the cell's text.
        note.valign = placed_.objects.back().valign;
        note.wrap = false;
        note.after = 1;
        placed_.Add(std::move(note));
    }

    // The ticked box that the forms print after "(Tick)".
    void AddTick(const GridCell& cell, Rect strip) {
        if (!cell.tick) return;
        TemplateObject tick;
        tick.kind = ObjectKind::kCheckBox;
        tick.line = cell.line;
        tick.x = strip.x;
        // Centred vertically in the strip: in a strip 15 high it sits 2.5 below the top.
        tick.y = strip.y + (strip.h - kTickSize) / 2;
        tick.w = kTickSize;
        tick.h = kTickSize;
        // A literal "1", so the box prints ticked whatever the data.
        tick.text = LoadContext::Literal("1");
        tick.after = 1;
        placed_.Add(std::move(tick));
    }

    // A cell's value is said to print under its caption.
    // Where a value prints, as a warning names it: its caption, or the text
    // before it in its row ("Place" of the verification's "Place ... Date").
    std::string PlaceOf(const GridCell& cell) const {
        // The first part of the caption stands for it. Without a caption, the place is the last
        // literal text placed earlier in the same row, or empty, since row_label_ is cleared at
        // each row.
        return cell.caption.empty() ? row_label_ : cell.caption.front().text;
    }

    // Letter boxes stand centred in the room under the caption, apart from
    // it by a gap; where the room is short they are made lower, never
    // drawn over the caption.
    void PlaceBoxes(const GridCell& cell, const Style& style, HAlign align, Rect area) {
        const double count = cell.boxes;
        // Without box=, the width is at most 15 and shares the cell's width less 4: 10 boxes in
        // 100 units are 9.6 wide.
        const double w = cell.box.value_or(std::min(15.0, (area.w - 4) / count));
        const double gap = cell.caption.empty() ? 0 : kBoxGap;
        const double room = area.h - gap - 1;
        // Without box-h=, the height is at most 18 and the area's height less 4, but never more
        // than the room under the gap. Under a caption in a row 36 high the area is 21, giving 17,
        // which fits the room of 18.
        const double h = std::min(cell.box_height.value_or(std::min(18.0, area.h - 4)), room);
        double x = area.x + cell.indent.value_or(2);
        if (align == HAlign::kCenter) x = area.x + (area.w - count * w) / 2;
        // Left alignment starts at indent (2 unless given); centre and right ignore the indent,
        // right keeping 2 units from the edge.
        if (align == HAlign::kRight) x = area.x + area.w - 2 - count * w;
        // Centred, but never higher than the gap under the caption.
        const double y = std::max(area.y + (area.h - h) / 2, area.y + gap);
        Placed boxes = LetterBoxObjects(cell.line, context_, style, {x, y, w, h}, cell.boxes,
                                        grid_.pen, true, cell.value);
        // Only the last object from LetterBoxObjects takes the name and place.
        boxes.objects.back().name = cell.name;
        boxes.objects.back().place = PlaceOf(cell);
        // Appended at 0 because the boxes already carry grid coordinates.
        placed_.Append(std::move(boxes), 0);
    }

    void PlaceChecks(const std::vector<CellCheck>& checks, const GridCell& cell, const Style& style,
                     Rect area) {
        const double start = cell.indent.value_or(4);
        // The checks start at indent (4 unless given) and share what is left equally: 204 units
        // with two checks give 100 each, starting at area.x + 4 and area.x + 104, each drawn 96
        // wide.
        const double share = (area.w - start) / static_cast<double>(checks.size());
        double x = area.x + start;
        for (const CellCheck& check : checks) {
            const double w = check.w.value_or(share);
            placed_.Append(
                CheckCaptionObjects(check.line, context_, style, {x, area.y, w - 4, area.h},
                                    cell.box.value_or(kCheckSize), 4, check.value, check.caption),
                0);
            x += w;
        }
    }

    // The spec is held by reference; ExpandGrid runs the layout while its spec is still alive.
    const GridSpec& grid_;
    LoadContext& context_;
    const Element& e_;
    std::vector<double> column_x_;
    std::vector<double> row_y_;
    Placed placed_;
    std::string row_label_;  // the last text of the row placed so far
};

}  // namespace

// A word is a fixed width in units, "*" a share of weight 1, or "N*" a share of weight N; the
// shares divide what the fixed columns leave. "100 * 2*" in 400 units gives 100, 100 and 200.
// Without any star the fixed widths are returned as they stand, whatever their sum.
std::vector<double> ColumnWidths(std::string_view spec, double width, const Element& e) {
    std::vector<double> widths;
    std::vector<double> weights;
    double fixed = 0, total_weight = 0;
    for (const std::string_view word : Words(spec)) {
        double number = 1;
        const bool star = word.back() == '*';
        const std::string_view digits = star ? word.substr(0, word.size() - 1) : word;
        // A lone "*" has no digits and keeps the weight 1.
        if (!digits.empty()) {
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // The whole word must parse as a positive number; "0", "-5" or "3x" fails.
            if (error != std::errc{} || end != digits.data() + digits.size() || number <= 0) {
                e.Fail("'" + std::string(word) + "' is not a column width (units, * or 2*)");
            }
        }
        widths.push_back(star ? 0 : number);
        weights.push_back(star ? number : 0);
        fixed += star ? 0 : number;
        total_weight += star ? number : 0;
    }
    // An empty spec, including a grid with neither columns= nor any <col w=>, fails here.
    if (widths.empty()) e.Fail("a grid needs at least one column");
    const double rest = width - fixed;
    // Shares need room: fixed columns taking the whole width or more leave the starred columns
    // nothing.
    if (total_weight > 0 && rest <= 0) {
        e.Fail("the fixed columns take all of the " + std::to_string(width) + " units");
    }
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (weights[i] > 0) widths[i] = rest * weights[i] / total_weight;
    }
    return widths;
}

// Reads the grid and its children into a GridSpec, then lays it out; the children must come as
// <col>s first, then either <row>s or the <c>s of a single row.
Placed ExpandGrid(Element& e, LoadContext& context, const Style& inherited, double width) {
    GridSpec grid;
    grid.style = context.ReadStyle(e, inherited);
    grid.x = e.Number("x", 0);
    grid.w = e.Number("w", width - grid.x);
    grid.pen = e.Number("pen", 0.5);
    grid.label_size = e.Number("label-size", 11);
    grid.ruling = ReadRuling(e);
    grid.align = context.ReadHAlign(e, "align", HAlign::kLeft);
    grid.valign = context.ReadVAlign(e, "valign", VAlign::kCenter);
    grid.fill = context.ReadColour(e, "fill", kNoColour);
    const double row_height = e.Number("row-height", 18);
    const std::string dataset = e.Get("dataset").value_or("");
    // The dataset is looked up in the context only when the grid names one; every cell reads its
    // values against it.
    if (!dataset.empty()) context.DatasetIndex(dataset, e);
    const auto columns = e.Get("columns");

    std::string widths_from_cols;
    bool single_row = false;
    context.ForEachChild(e, [&](Element& child) {
        if (child.Tag() == "col") {
            if (!grid.rows.empty()) child.Fail("the <col>s of a grid come before its rows");
            if (const auto w = child.Get("w")) {
                if (columns)
                    child.Fail("the widths stand in columns=... or in the <col>s, not both");
                // The <col> widths are gathered into the same form as columns=..., so a <col>
                // without w= adds a look but no column.
                widths_from_cols += " " + *w;
            }
            grid.columns.push_back(ReadLook(child, context));
        } else if (child.Tag() == "row") {
            if (single_row) child.Fail("a grid holds <row>s or the <c>s of one row, not both");
            grid.rows.push_back(ReadRow(child, context, dataset, row_height));
        } else if (child.Tag() == "c") {
            // A grid of one row may hold its cells directly.
            if (!grid.rows.empty() && !single_row) {
                child.Fail("a grid holds <row>s or the <c>s of one row, not both");
            }
            // The implicit row takes the grid's line and row-height and has no look of its own.
            if (!single_row) grid.rows.push_back({e.Line(), row_height, {}, {}});
            single_row = true;
            grid.rows.back().cells.push_back(ReadCell(child, context, dataset));
        } else {
            child.Fail("<grid> holds <col>, <row> and <c>, not <" + std::string(child.Tag()) + ">");
        }
    });
    // columns= wins; otherwise the words gathered from the <col>s are used.
    grid.widths = ColumnWidths(columns.value_or(widths_from_cols), grid.w, e);
    if (grid.columns.size() > grid.widths.size()) e.Fail("more <col>s than columns");
    // Columns without a <col> get an empty look, so PlaceCell can index a look for every column.
    grid.columns.resize(grid.widths.size());
    // The layout runs at once, while grid is still alive.
    return GridLayout(grid, context, e).Run();
}

}  // namespace orvane
