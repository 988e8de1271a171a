/*
 * Expands the <captionrow>, <bar> and <items> template elements into Placed objects: boxes and
 * texts whose positions count from the construct's own top edge, with the construct's height set
 * on the result. ExpandCaptionRow and ExpandBar place one row directly. ExpandItems reads the
 * column widths and derives its styles from the element, then hands each <item> and <grid> child,
 * in document order, to an ItemsLayout. The layout stacks them downwards from y 0, keeps the
 * sub-item path used for automatic references, and records the rows each item number spans. It
 * draws the number column only in Finish, once every run's extent is known, so Finish must follow
 * the last AddItem or AddGrid.
 */
#include "reports/engine/CaptionRows.h"

#include "reports/engine/Grid.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Fill of a <bar> that gives no fill=.
constexpr Colour kBarGrey = 0xFFE0E0E0;
// Default shade of the reference and amount columns of an item that has no outer value.
constexpr Colour kShadeGrey = 0xFFC0C0C0;

// The columns of an <items> block, from its left edge.
struct ItemColumns {
    double x = 0, w = 0;
    // Default widths. The amount columns are laid from the right edge leftwards: with x 0 and w
    // 500, the value column starts at 360, its reference at 330, the inner column at 212 and the
    // inner reference at 182.
    double number = 26, sub = 20, ref = 30, inner = 118, value = 140;

    // Each position is the one to its right minus a width, so changing one width moves every
    // column left of it.
    double ValueX() const { return x + w - value; }
    double RefX() const { return ValueX() - ref; }
    double InnerX() const { return RefX() - inner; }
    double InnerRefX() const { return InnerX() - ref; }
};

// The styles and colours of one <items> block, all derived in ExpandItems from the block's own
// style.
struct ItemLook {
    Style caption;  // captions: the block's style
    Style value;    // amounts: the block's font, not bold
    Style label;    // sub-item marks and references: bold, small
    Style number;   // item numbers: as the labels unless the block says otherwise
    Style note;     // italic words after a caption
    Colour shade = kShadeGrey;
    // kNoColour leaves the number column unfilled; kBlack also turns the number white in
    // PlaceNumber.
    Colour number_fill = kNoColour;
    double pen = 0.5;
};

// A run of rows that belong to one item number, for the number column.
struct NumberRun {
    int line = 0;
    std::string number;
    // top and bottom enclose every row and grid of the run; first_height is the height of its
    // first row, which is where the number itself prints.
    double top = 0, first_height = 0, bottom = 0;
};

// Stacks items and grids downwards, keeping y_ as the top of the next row; every object goes into
// placed_, which Finish returns.
class ItemsLayout {
  public:
    ItemsLayout(LoadContext& context, ItemColumns columns, ItemLook look, std::string dataset,
                bool auto_refs)
        : context_(context),
          columns_(columns),
          look_(std::move(look)),
          dataset_(std::move(dataset)),
          auto_refs_(auto_refs) {}

    void AddItem(Element& e, double row_height) {
        // An item may give its own height; otherwise the block's row-height applies.
        const double h = e.Number("h", row_height);
        const auto number = e.Get("no");
        const auto sub = e.Get("sub");
        const int level = static_cast<int>(e.Number("level", 1));
        // A level below 1 would give a negative indent and a path shorter than the number.
        if (level < 1) e.Fail("level is 1 or more");
        // "8 a Tax Payable ...": a number and the mark of its first sub-item
        // may share a row.
        if (number) {
            // A new number opens a new run and restarts the reference path at the number alone.
            StartNumber(e.Line(), *number);
            path_ = {*number};
        }
        if (sub) {
            // The path keeps the number and one mark for each level: cut back to the item's level,
            // padded with empty parts where levels were skipped, then the new mark added. With no
            // 8 and sub a at level 1, then sub i at level 2, then sub b at level 1, the paths are
            // 8a, 8ai and 8b; sub i at level 2 straight after no 8 gives 8i.
            path_.resize(std::min<std::size_t>(path_.size(), static_cast<std::size_t>(level)));
            path_.resize(static_cast<std::size_t>(level), "");
            path_.push_back(*sub);
        }
        // Called for every item, numbered or not, so the current run grows to cover it.
        ContinueNumber(h);

        const Style caption_style = context_.ReadStyle(e, look_.caption);
        const auto value = e.Get("value");
        const auto inner = e.Get("inner");
        const bool shade = e.Flag("shade", true);
        const std::string name = e.Get("name").value_or("");
        // Without ref=, refs=auto uses the path (8ai), while refs=given leaves the reference box
        // blank.
        const std::string ref = e.Get("ref").value_or(auto_refs_ ? Path() : "");
        // The inner amount borrows the item's reference only when there is no outer value. An item
        // with both shows the reference once, at the outer amount, unless it gives inner-ref=.
        const std::string inner_ref = e.Get("inner-ref").value_or(value ? std::string() : ref);
        const std::string caption = e.Get("caption").value_or("");
        const auto note = e.Get("note");

        // Captions start right of the number column and move one sub width for each level: level 2
        // with the defaults starts at x + 46.
        const double left = columns_.x + columns_.number + (level - 1) * columns_.sub;
        double caption_x = left;
        if (sub) {
            Label(e.Line(), {left, y_, columns_.sub, h}, *sub, kNoColour);
            caption_x += columns_.sub;
        }
        // Where an inner amount is shown, the caption stops before the inner reference column;
        // otherwise it runs up to the outer reference column, over the room the inner columns
        // would take.
        const double caption_end = inner ? columns_.InnerRefX() : columns_.RefX();
        placed_.Add(LoadContext::BoxObject(e.Line(), {caption_x, y_, caption_end - caption_x, h},
                                           look_.pen));
        TemplateObject text = context_.TextObject(e.Line(), caption_style,
                                                  {caption_x, y_, caption_end - caption_x, h},
                                                  LoadContext::Literal(caption));
        placed_.Add(std::move(text));
        if (note) {
            TemplateObject words = context_.TextObject(e.Line(), look_.note,
                                                       {caption_x, y_, caption_end - caption_x, h},
                                                       LoadContext::Literal(*note));
            // The note is a separate text over the same box, unwrapped and marked after = 1, set
            // up the same way as the notes in grids.
            words.wrap = false;
            words.after = 1;
            placed_.Add(std::move(words));
        }
        if (inner) {
            // The inner amount is named only when the item has no outer value, so one name= never
            // goes to two objects.
            Amount(e, {columns_.InnerRefX(), y_, columns_.ref, h}, inner_ref,
                   {columns_.InnerX(), y_, columns_.inner, h}, *inner, value ? "" : name,
                   PlaceOf(inner_ref.empty() ? ref : inner_ref, caption));
        }
        if (value) {
            Amount(e, {columns_.RefX(), y_, columns_.ref, h}, ref,
                   {columns_.ValueX(), y_, columns_.value, h}, *value, name, PlaceOf(ref, caption));
        } else if (shade) {
            placed_.Add(LoadContext::BoxObject(
                e.Line(), {columns_.RefX(), y_, columns_.ref + columns_.value, h}, look_.pen,
                look_.shade));
        }
        y_ += h;
    }

    void AddGrid(Element& e, const Style& style) {
        // The grid gets the width right of the number column and is shifted there, so the number
        // column can continue beside it.
        Placed grid = ExpandGrid(e, context_, style, columns_.w - columns_.number);
        for (TemplateObject& object : grid.objects) object.x += columns_.x + columns_.number;
        // The grid's height joins the current number run before y_ moves past it.
        ContinueNumber(grid.height);
        placed_.Append(std::move(grid), y_);
        y_ += grid.height;
    }

    Placed Finish(int line) {
        // Runs are drawn last because a run's bottom is only known once the next number starts or
        // the block ends.
        for (NumberRun& run : runs_) {
            if (run.line == 0) run.line = line;
            PlaceNumber(run);
        }
        placed_.height = y_;
        return std::move(placed_);
    }

  private:
    // Parts are joined without separators; empty parts from skipped levels add nothing.
    std::string Path() const {
        std::string path;
        for (const std::string& part : path_) path += part;
        return path;
    }

    void StartNumber(int line, const std::string& number) {
        // bottom starts at top; ContinueNumber, which AddItem calls straight after, sets
        // first_height and the real bottom.
        runs_.push_back({line, number, y_, 0, y_});
    }

    void ContinueNumber(double h) {
        // Rows before the first number still get a run without a number, so the number column is
        // boxed beside them too.
        if (runs_.empty()) {
            runs_.push_back({0, "", y_, 0, y_});
        }
        NumberRun& run = runs_.back();
        // Only the first row or grid sets first_height; later ones only extend bottom.
        if (run.first_height == 0) run.first_height = h;
        run.bottom = y_ + h;
    }

    void PlaceNumber(const NumberRun& run) {
        // One box spans the whole run, from its first row to the bottom of its last row or grid.
        const Rect column{columns_.x, run.top, columns_.number, run.bottom - run.top};
        placed_.Add(LoadContext::BoxObject(run.line, column, look_.pen, look_.number_fill));
        // A run without a number is boxed but left empty.
        if (run.number.empty()) return;
        Style style = look_.number;
        if (look_.number_fill == kBlack) style.colour = kWhite;
        TemplateObject text = context_.TextObject(
            run.line, style, {columns_.x, run.top, columns_.number, run.first_height},
            LoadContext::Literal(run.number));
        // The number is centred, without padding, within the height of the run's first row, not
        // the whole run.
        text.halign = HAlign::kCenter;
        text.padding_x = 0;
        placed_.Add(std::move(text));
    }

    // A box with a centred, unpadded, unwrapped mark in it; an empty mark leaves just the box, as
    // for an item without a reference.
    void Label(int line, Rect box, const std::string& label, Colour fill) {
        placed_.Add(LoadContext::BoxObject(line, box, look_.pen, fill));
        if (label.empty()) return;
        TemplateObject text =
            context_.TextObject(line, look_.label, box, LoadContext::Literal(label));
        text.halign = HAlign::kCenter;
        text.padding_x = 0;
        text.wrap = false;
        placed_.Add(std::move(text));
    }

    // An amount is said to print at its item's reference, or under its
    // caption where the item has none.
    static std::string PlaceOf(const std::string& ref, const std::string& caption) {
        // With ref 8a this gives "item 8a". Both forms go through Utf8ToAnsi, like the other words
        // set on objects here.
        return ref.empty() ? Utf8ToAnsi(caption) : "item " + Utf8ToAnsi(ref);
    }

    void Amount(const Element& e, Rect ref_box, const std::string& ref, Rect value_box,
                const std::string& value, const std::string& name, std::string place) {
        // The reference box comes first, then the amount's frame and its value: right-aligned,
        // unwrapped, and resolved by the context against the block's dataset.
        Label(e.Line(), ref_box, ref, kNoColour);
        placed_.Add(LoadContext::BoxObject(e.Line(), value_box, look_.pen));
        TemplateObject text = context_.TextObject(e.Line(), look_.value, value_box,
                                                  context_.Value(value, e, dataset_));
        text.halign = HAlign::kRight;
        text.wrap = false;
        text.name = name;
        text.place = std::move(place);
        placed_.Add(std::move(text));
    }

    LoadContext& context_;
    ItemColumns columns_;
    ItemLook look_;
    std::string dataset_;
    bool auto_refs_;
    // The current reference path: the item number, then one mark for each level.
    std::vector<std::string> path_;
    // One run for each item number, in the order they start, plus the leading run without a number
    // when there is one.
    std::vector<NumberRun> runs_;
    // Top of the next row, counted from the block's top.
    double y_ = 0;
    Placed placed_;
};

}  // namespace

// Places one row of height h (18 unless given): an optional number, a caption, and a value box
// box-width wide at the right end. With width 500 and the defaults, the caption fills x 30 to 390
// and the value box x 390 to 500.
Placed ExpandCaptionRow(Element& e, LoadContext& context, const Style& inherited, double width) {
    const Style style = context.ReadStyle(e, inherited);
    const double x = e.Number("x", 0);
    const double w = e.Number("w", width - x);
    const double h = e.Number("h", 18);
    const double number_width = e.Number("no-width", 30);
    const double box_width = e.Number("box-width", 110);
    const double pen = e.Number("pen", 0.5);
    const HAlign value_align = context.ReadHAlign(e, "value-align", HAlign::kRight);
    Placed placed;
    placed.height = h;
    // The outer frame is drawn unless frame= says false.
    if (e.Flag("frame", true)) placed.Add(LoadContext::BoxObject(e.Line(), {x, 0, w, h}, pen));
    if (const auto number = e.Get("no")) {
        // The number goes through context.Value, so it may be an expression or a field rather than
        // plain words; the caption is always literal.
        placed.Add(context.TextObject(e.Line(), style, {x, 0, number_width, h},
                                      context.Value(*number, e)));
    }
    if (const auto caption = e.Get("caption")) {
        placed.Add(context.TextObject(e.Line(), style,
                                      {x + number_width, 0, w - number_width - box_width, h},
                                      LoadContext::Literal(*caption)));
    }
    placed.Add(LoadContext::BoxObject(e.Line(), {x + w - box_width, 0, box_width, h}, pen));
    // The value box and its text are always placed, even when value= is absent and the text is
    // empty.
    TemplateObject value = context.TextObject(e.Line(), style, {x + w - box_width, 0, box_width, h},
                                              context.Value(e.Get("value").value_or(""), e));
    value.halign = value_align;
    value.wrap = false;
    value.name = e.Get("name").value_or("");
    placed.Add(std::move(value));
    return placed;
}

Placed ExpandBar(Element& e, LoadContext& context, const Style& inherited, double width) {
    Style style = inherited;
    style.font.bold = true;
    // Bold is set before the element's own style is read, so the element can still turn it off.
    style = context.ReadStyle(e, style);
    const double x = e.Number("x", 0);
    const double w = e.Number("w", width - x);
    const double h = e.Number("h", 18);
    const double pen = e.Number("pen", 0.5);
    const Colour fill = context.ReadColour(e, "fill", kBarGrey);
    const HAlign align = context.ReadHAlign(e, "align", HAlign::kLeft);
    const auto number = e.Get("no");
    const double number_width = e.Number("no-width", 30);
    // The title is the element's content, normalised.
    const std::string title = NormaliseContent(e.Content());

    Placed placed;
    placed.height = h;
    // The filled box spans the whole bar and is added first, under the number box and the texts.
    placed.Add(LoadContext::BoxObject(e.Line(), {x, 0, w, h}, pen, fill));
    double text_x = x;
    if (number) {
        // A number sits in a black box with white, centred text and moves the title right by
        // no-width.
        placed.Add(LoadContext::BoxObject(e.Line(), {x, 0, number_width, h}, pen, kBlack));
        Style white = style;
        white.colour = kWhite;
        TemplateObject text = context.TextObject(e.Line(), white, {x, 0, number_width, h},
                                                 LoadContext::Literal(*number));
        text.halign = HAlign::kCenter;
        placed.Add(std::move(text));
        text_x += number_width;
    }
    TemplateObject text = context.TextObject(e.Line(), style, {text_x, 0, x + w - text_x, h},
                                             LoadContext::Literal(title));
    text.halign = align;
    // The title is indented 2 units unless indent= says otherwise.
    text.indent = e.Number("indent", 2);
    text.continued = Utf8ToAnsi(e.Get("continued").value_or(""));
    placed.Add(std::move(text));
    if (const auto note = e.Get("note")) {
        // The note keeps the bar's style but is italic, not bold, and sized by note-size (11
        // unless given).
        Style italic = style;
        italic.font.bold = false;
        italic.font.italic = true;
        italic.font.size = e.Number("note-size", 11);
        TemplateObject words = context.TextObject(e.Line(), italic, {text_x, 0, x + w - text_x, h},
                                                  LoadContext::Literal(*note));
        words.wrap = false;
        words.after = 1;
        placed.Add(std::move(words));
    }
    return placed;
}

// Reads the block's columns, styles and reference mode, then lays its children out through
// ItemsLayout and returns the stacked result.
Placed ExpandItems(Element& e, LoadContext& context, const Style& inherited, double width) {
    ItemColumns columns;
    columns.x = e.Number("x", 0);
    columns.w = e.Number("w", width - columns.x);
    columns.number = e.Number("no-width", columns.number);
    columns.sub = e.Number("sub-width", columns.sub);
    columns.ref = e.Number("ref-width", columns.ref);
    columns.inner = e.Number("inner-width", columns.inner);
    columns.value = e.Number("value-width", columns.value);
    // Fails when the four amount columns, laid from the right, reach the number column. With the
    // defaults they take 318 units, so w must exceed 344.
    if (columns.InnerRefX() <= columns.x + columns.number) {
        e.Fail("the amount columns leave no room for the captions");
    }

    ItemLook look;
    // Every style starts from the block's own style. Amounts drop bold and italic; labels are
    // bold, not italic, at label-size; item numbers copy the labels but take no-size; notes are
    // italic and not bold.
    look.caption = context.ReadStyle(e, inherited);
    look.value = look.caption;
    look.value.font.bold = false;
    look.value.font.italic = false;
    look.label = look.caption;
    look.label.font.bold = true;
    look.label.font.italic = false;
    look.label.font.size = e.Number("label-size", 11);
    look.number = look.label;
    look.number.font.size = e.Number("no-size", look.label.font.size);
    look.note = look.label;
    look.note.font.bold = false;
    look.note.font.italic = true;
    look.note.font.size = e.Number("note-size", 11);
    look.shade = context.ReadColour(e, "shade", kShadeGrey);
    look.number_fill = context.ReadColour(e, "no-fill", kNoColour);
    look.pen = e.Number("pen", 0.5);

    const double row_height = e.Number("row-height", 18);
    const std::string dataset = e.Get("dataset").value_or("");
    // The dataset is looked up in the context only when the block names one.
    if (!dataset.empty()) context.DatasetIndex(dataset, e);
    const std::string refs = e.Get("refs").value_or("auto");
    // Any refs= value other than auto or given fails.
    if (refs != "auto" && refs != "given") e.Fail("refs is auto or given, not '" + refs + "'");

    ItemsLayout layout(context, columns, look, dataset, refs == "auto");
    // Children are laid out in document order; anything other than <item> or <grid> fails.
    context.ForEachChild(e, [&](Element& child) {
        if (child.Tag() == "item") {
            layout.AddItem(child, row_height);
        } else if (child.Tag() == "grid") {
            layout.AddGrid(child, look.caption);
        } else {
            child.Fail("<items> holds <item> and <grid>, not <" + std::string(child.Tag()) + ">");
        }
    });
    // The block's own line is given to a run that starts before any numbered item.
    return layout.Finish(e.Line());
}

}  // namespace orvane
