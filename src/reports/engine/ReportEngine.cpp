#include "reports/engine/ReportEngine.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "Error.h"
#include "reports/engine/TextFit.h"
#include "reports/engine/YearAsPrinted.h"

namespace orvane {
namespace {

constexpr double kTolerance = 0.01;  // units; absorbs rounding when bands fill a sheet exactly
constexpr double kNoteGap = 6;       // units between a caption and the note after it
constexpr double kLetterMargin = 1;  // units a letter box keeps free around its letter
// The least part of a band split between two sheets that stands on either
// sheet, so that neither a heading nor a total row stands alone.
constexpr double kLeastPart = 120;

// A numbered row whose number reads "." continues the row above it (a
// deductor's address, a bank's branch); the two stay on one sheet.
constexpr std::string_view kRowNumberField = "SrNo";
constexpr std::string_view kContinuationNumber = ".";
constexpr Colour kBlue = 0xFF0000FF;
constexpr Colour kGreen = 0xFF008000;
constexpr Colour kMaroon = 0xFF800000;

// How the detail rows are styled by their line code (group and sub-group
// headings and footers): the description's font style, colour and left edge
// from the band's left, and the colour of the amounts.
struct LineCodeStyle {
    std::string_view code;
    bool bold, italic, underline;
    std::optional<Colour> colour;  // none: keeps the colour it has
    double x;
    std::optional<Colour> amounts;  // none: keep their colour
};

constexpr std::array<LineCodeStyle, 6> kLineCodeStyles = {{
    {"GH", true, false, true, kBlue, 2, kBlack},
    {"GF", true, false, false, std::nullopt, 2, std::nullopt},
    {"SGH", true, false, true, kGreen, 2, kBlack},
    {"SGF", true, false, false, kGreen, 2, kGreen},
    {"SSGH", true, true, true, kMaroon, 20, kBlack},
    {"SSGF", true, false, false, kGreen, 20, kBlack},
}};
constexpr LineCodeStyle kOtherLineStyle{"", false, false, false, kBlack, 20, kBlack};

const LineCodeStyle& StyleOfLineCode(std::string_view code) {
    for (const LineCodeStyle& style : kLineCodeStyles) {
        if (style.code == code) return style;
    }
    return kOtherLineStyle;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The title of the verification, as warnings name it.
constexpr std::string_view kVerification = "Verification";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
}

// The schedule or Part a title names, as a reader would cite it: "Schedule-CG -
// Capital Gains" and "SCH CG" give "Schedule CG", "Part-A-GEN (General)" gives
// "Part A-GEN"; none for any other text. The name stands after the word and a
// blank or hyphen, starts with a capital or a digit and runs on over hyphens
// between its pieces.
std::optional<std::string> HeadingOf(std::string_view text) {
    struct Word {
        std::string_view word;
        std::string_view as;
    };
    // The longer words first: "Sch" also starts "Schedule".
    static constexpr std::array<Word, 6> kWords = {{{"Schedule", "Schedule"},
                                                    {"SCHEDULE", "Schedule"},
                                                    {"Sch", "Schedule"},
                                                    {"SCH", "Schedule"},
                                                    {"Part", "Part"},
                                                    {"PART", "Part"}}};
    const auto starts_name = [](std::string_view at) {
        return !at.empty() && ((at.front() >= 'A' && at.front() <= 'Z') ||
                               (at.front() >= '0' && at.front() <= '9'));
    };
    text = TrimBlanks(text);
    const auto word = std::find_if(kWords.begin(), kWords.end(),
                                   [&](const Word& w) { return text.starts_with(w.word); });
    if (word == kWords.end()) return std::nullopt;
    std::string_view rest = text.substr(word->word.size());
    // a blank or a hyphen parts the word from the name: "PARTNERS" names no Part
    if (rest.empty() || (rest.front() != ' ' && rest.front() != '-')) return std::nullopt;
    rest.remove_prefix(1);
    if (!starts_name(rest)) return std::nullopt;
    std::size_t end = 0;
    do {
        if (end > 0) ++end;  // the hyphen between two pieces
        while (end < rest.size() && IsNameCharacter(rest[end])) ++end;
    } while (end + 1 < rest.size() && rest[end] == '-' && starts_name(rest.substr(end + 1)));
    return std::string(word->as) + " " + std::string(rest.substr(0, end));
}

// A letter-spaced value ("A B C": a blank after every character) prints one
// character per letter box, so the inserted blanks go. A value that is not
// letter-spaced stays as it is.
void DropLetterSpacing(std::string& text, std::size_t from) {
    const std::size_t length = text.size() - from;
    if (length < 2) return;
    for (std::size_t i = from + 1; i < text.size(); i += 2) {
        if (text[i] != ' ') return;
    }
    std::size_t out = from;
    for (std::size_t i = from; i < text.size(); i += 2) text[out++] = text[i];
    text.resize(out);
}

// The same for the text an object has just appended to its sheet's pool.
void DropLetterSpacing(PreparedPage& page, PreparedObject& prepared) {
    DropLetterSpacing(page.text, prepared.text_offset);
    prepared.text_length = static_cast<std::uint32_t>(page.text.size() - prepared.text_offset);
}

// The data band of a page with the bands that belong to it.
struct DataRun {
    const Band* header = nullptr;
    std::vector<const Band*> group_headers;  // outermost first
    const Band* data = nullptr;
    std::vector<const Band*> group_footers;  // innermost first
    const Band* footer = nullptr;
};

// The styling state of one detail band; it carries over from row to row.
struct RowStyleState {
    const Band* band = nullptr;
    const RowStyleScript* script = nullptr;
    const TemplateObject* description = nullptr;
    std::vector<const TemplateObject*> amounts;
    bool bold = false, italic = false, underline = false;
    Colour colour = kBlack;
    double x = 0;
    Colour amount_colour = kBlack;
};

// A text that names the total page count, finished once the count is known.
struct DeferredText {
    std::size_t page;
    std::size_t object;
    std::vector<std::string> pieces;  // the total goes between every two pieces
    bool grow;
};

class Layout {
  public:
    Layout(const Template& report, std::span<const NamedDataset> datasets,
           const TextMeasurer& measurer)
        : template_(report), measurer_(measurer) {
        BindDatasets(datasets);
        IndexBands();
        doc_.name = report.name;
        doc_.fonts = report.fonts;
        doc_.pictures = report.pictures;
        doc_.preview_zoom = report.preview_zoom;
        doc_.editable = report.editable;
    }

    PreparedDocument Run() {
        for (std::size_t p = 0; p < template_.pages.size(); ++p) {
            if (through_subreport_[p]) continue;
            const TemplatePage& page = template_.pages[p];
            current_page_ = p;
            if (!sheet_open_ || !page.continue_on_previous) {
                NewSheet(p);
                EndSchedule();  // a page that starts a sheet of its own starts afresh
            }
            RunBands(p, page.margin_left);
            if (template_.verification &&
                template_.verification->after_page == static_cast<int>(p)) {
                RunVerification(*template_.verification);
            }
        }
        CloseSheet();
        FinishTotals();
        return std::move(doc_);
    }

  private:
    // --- set-up ------------------------------------------------------------------

    void BindDatasets(std::span<const NamedDataset> datasets) {
        for (const std::string& name : template_.datasets) {
            const auto found = std::find_if(datasets.begin(), datasets.end(),
                                            [&](const NamedDataset& d) { return d.name == name; });
            if (found == datasets.end() || found->dataset == nullptr) {
                throw Error("The report template " + template_.file + " reads the dataset " + name +
                            ", which its report form does not carry");
            }
            datasets_.push_back(found->dataset);
        }
    }

    void IndexBands() {
        through_subreport_.assign(template_.pages.size(), false);
        for (const TemplatePage& page : template_.pages) {
            for (const Band& band : page.bands) {
                bands_by_name_[band.name] = &band;
                if (band.kind == BandKind::kPageFooter) page_footers_[&page] = &band;
                for (const TemplateObject& object : band.objects) {
                    if (object.kind == ObjectKind::kSubreport) {
                        through_subreport_[static_cast<std::size_t>(object.target_page)] = true;
                    }
                }
            }
        }
        for (const RowStyleScript& script : template_.row_styles) {
            RowStyleState state;
            state.band = bands_by_name_.at(script.band);
            state.script = &script;
            for (const TemplateObject& object : state.band->objects) {
                if (object.name == script.description) state.description = &object;
                if (std::find(script.amounts.begin(), script.amounts.end(), object.name) !=
                    script.amounts.end()) {
                    state.amounts.push_back(&object);
                }
            }
            const FontSpec& font =
                template_.fonts[static_cast<std::size_t>(state.description->font)];
            state.bold = font.bold;
            state.italic = font.italic;
            state.underline = font.underline;
            state.colour = state.description->colour;
            state.x = state.description->x;
            state.amount_colour = state.amounts.empty() ? kBlack : state.amounts.front()->colour;
            row_styles_.push_back(std::move(state));
        }
    }

    // --- pages and bands -----------------------------------------------------------

    void RunBands(std::size_t page_index, double x) {
        const std::vector<Band>& bands = template_.pages[page_index].bands;
        std::size_t i = 0;
        while (i < bands.size()) {
            const Band& band = bands[i];
            if (band.kind == BandKind::kTitle) {
                EndSchedule();
                KeepWithNext(page_index, i, band.height);
                PrintBand(band, x);
                ++i;
                continue;
            }
            if (band.kind == BandKind::kPageFooter) {
                ++i;
                continue;
            }
            const DataRun run = RunAt(bands, i);
            // A schedule's "(continued)" title prints only where the schedule
            // goes on at the top of a new sheet.
            if (run.data->at_sheet_top && SheetHasContent()) {
                const double needed = run.data->height + NextBandHeight(page_index, i, false);
                if (cursor_ + needed <= bottom_ + kTolerance) continue;
                NewSheet(current_page_);
            }
            // A run without rows prints nothing, so it moves nothing either.
            if (!dropped_.contains(run.data) && HasRow(run)) {
                KeepWithNext(page_index, i - 1,
                             (run.header ? run.header->height : 0) + run.data->height);
            }
            RunData(run, x);
        }
    }

    // A band that keeps with the next (a heading, a part of a schedule) moves
    // to a new sheet with it when the two do not fit beside each other in
    // what is left. The bands kept together (a whole schedule) move to a new
    // sheet together where they fit on one and the sheet is half full already;
    // on a sheet less full they go on from there.
    void KeepWithNext(std::size_t page_index, std::size_t band_index, double own_height) {
        const Band& band = *LastBandOfRun(page_index, band_index);
        if (!band.keep_with_next || !SheetHasContent()) return;
        const double sheet = bottom_ - sheet_top_;
        const double kept = own_height + NextBandHeight(page_index, band_index + 1, true);
        if (cursor_ + kept <= bottom_ + kTolerance) return;
        if (kept <= sheet && HalfFull()) {
            NewSheet(current_page_);
            return;
        }
        // A band that splits keeps its last part with what follows anyway.
        if (Splits(band)) return;
        const double needed = own_height + NextBandHeight(page_index, band_index + 1, false);
        if (cursor_ + needed > bottom_ + kTolerance && needed <= sheet) NewSheet(current_page_);
    }

    // Whether the sheet is at least half full, of the height between its
    // margins (its page footer counts as empty): a band that does not fit in
    // the rest moves to the next sheet rather than be split.
    bool HalfFull() const { return cursor_ - sheet_top_ >= half_; }

    // The data band of the run that ends at `band_index` (its footer or
    // group footers stand after it), or the band itself.
    const Band* LastBandOfRun(std::size_t page_index, std::size_t band_index) const {
        const std::vector<Band>& bands = template_.pages[page_index].bands;
        std::size_t i = band_index;
        while (i > 0 &&
               (bands[i].kind == BandKind::kFooter || bands[i].kind == BandKind::kGroupFooter)) {
            --i;
        }
        return &bands[i];
    }

    // The height of what prints first after a band: the next band of its
    // page (a header with its first row), or the first band of the page that
    // continues on the same sheet; with `kept`, that of all the bands that
    // keep with one another from there (a schedule in parts).
    double NextBandHeight(std::size_t page_index, std::size_t from, bool kept) const {
        double height = 0;
        for (std::size_t p = page_index; p < template_.pages.size(); ++p) {
            const TemplatePage& page = template_.pages[p];
            if (p != page_index && (through_subreport_[p] || !page.continue_on_previous)) return 0;
            std::size_t i = p == page_index ? from : 0;
            while (i < page.bands.size()) {
                const Band& band = page.bands[i];
                if (band.kind == BandKind::kPageFooter) {
                    ++i;
                    continue;
                }
                if (band.kind == BandKind::kTitle)
                    return height + (band.new_page ? 0 : band.height);
                const DataRun run = RunAt(page.bands, i);
                if (dropped_.contains(run.data)) continue;
                // it starts a sheet of its own anyway
                if ((run.header != nullptr ? run.header : run.data)->new_page) return height;
                const bool single = run.header == nullptr && run.footer == nullptr && HasRow(run) &&
                                    IsSingleBlock(*run.data);
                if (!kept || !single || run.data->at_sheet_top) return height + FirstRowHeight(run);
                height += run.data->height;
                if (!run.data->keep_with_next) return height;
            }
        }
        return height;
    }

    // Whether a data band prints once: bound to one section, or to none.
    bool IsSingleBlock(const Band& data) const {
        if (data.dataset < 0 || data.row_limit == 1) return true;
        return datasets_[static_cast<std::size_t>(data.dataset)]->IsSingleRow();
    }

    void RunData(const DataRun& run, double x) {
        const Band& data = *run.data;
        if (dropped_.contains(&data)) return;
        Dataset* dataset =
            data.dataset >= 0 ? datasets_[static_cast<std::size_t>(data.dataset)] : nullptr;
        int limit = data.row_limit;
        if (dataset == nullptr) limit = std::max(limit, 1);
        if (dataset != nullptr && dataset->IsSingleRow()) limit = 1;
        RowStyleState* style = StyleOf(data);
        const std::size_t repeat_depth = repeat_headers_.size();
        std::vector<std::string> group_values(run.group_headers.size());

        int printed = 0;
        std::string number;  // of the row printing, as its Sl No column says
        if (dataset != nullptr) dataset->First();
        while (dataset != nullptr ? !dataset->Eof() : printed < limit) {
            // A header does not stay behind alone at the foot of a sheet, a
            // row keeps its continuation rows, and the footers take the last
            // row with them.
            const double keep = KeepTogetherHeight(run, dataset, printed, limit);
            const bool splits = printed == 0 && run.header == nullptr && Splits(data);
            if (SheetHasContent() && cursor_ + keep > bottom_ + kTolerance &&
                keep <= bottom_ - sheet_top_ && !splits) {
                NewSheet(current_page_);
            }
            if (printed == 0 && run.header != nullptr) {
                // A schedule's title printed right before the table repeats
                // with its column heads.
                const std::optional<std::pair<const Band*, double>> title = last_title_;
                PrintBand(*run.header, x);
                if (run.header->repeat) {
                    if (title) repeat_headers_.push_back(*title);
                    repeat_headers_.push_back({run.header, x});
                }
            }
            PrintGroupBands(run, x, group_values, printed == 0);
            if (style != nullptr) ApplyRowStyle(*style);
            active_style_ = style;
            const std::string outer_row = row_;
            if (dataset != nullptr && limit != 1)
                row_ = number = RowNumber(*dataset, printed, number);
            PrintBand(data, x);
            row_ = outer_row;
            active_style_ = nullptr;
            ++printed;
            if (dataset != nullptr) dataset->Next();
            if (limit > 0 && printed >= limit) break;
        }
        if (printed == 0) return;
        for (const Band* group_footer : run.group_footers) PrintBand(*group_footer, x);
        repeat_headers_.resize(repeat_depth);
        if (run.footer != nullptr) PrintBand(*run.footer, x);
    }

    // The number of a table's row as its Sl No column prints it; a row that
    // continues the one above it ("." ) keeps that one's number.
    std::string RowNumber(const Dataset& dataset, int printed, const std::string& before) const {
        const std::string number(TrimBlanks(dataset.Value(kRowNumberField)));
        if (number == kContinuationNumber) return before;
        return number.empty() ? std::to_string(printed + 1) : number;
    }

    // The bands that print together from `i` on: a header, the group headers,
    // the data band, the group footers and a footer; `i` moves past them.
    static DataRun RunAt(const std::vector<Band>& bands, std::size_t& i) {
        const auto kind_at = [&](std::size_t at) {
            return at < bands.size() ? bands[at].kind : BandKind::kTitle;
        };
        DataRun run;
        if (kind_at(i) == BandKind::kHeader) run.header = &bands[i++];
        while (kind_at(i) == BandKind::kGroupHeader) run.group_headers.push_back(&bands[i++]);
        if (i < bands.size()) run.data = &bands[i++];
        while (kind_at(i) == BandKind::kGroupFooter) run.group_footers.push_back(&bands[i++]);
        if (kind_at(i) == BandKind::kFooter) run.footer = &bands[i++];
        return run;
    }

    // Whether a run prints its data band at all: a band bound to a numbered
    // dataset without rows prints nothing (nor its header and footer).
    bool HasRow(const DataRun& run) const {
        const Band& data = *run.data;
        if (data.dataset < 0) return true;
        Dataset* dataset = datasets_[static_cast<std::size_t>(data.dataset)];
        if (dataset->IsSingleRow()) return true;
        dataset->First();  // the run starts from its first row anyway
        return !dataset->Eof();
    }

    // What a run prints before a sheet may break in it: the header with the
    // first row, the continuation rows that stay with it and, when it is the
    // only row, the footers; nothing when the run has no row.
    double FirstRowHeight(const DataRun& run) const {
        if (run.data == nullptr) return run.header != nullptr ? run.header->height : 0;
        if (!HasRow(run)) return 0;  // leaves a numbered dataset on its first row
        const Band& data = *run.data;
        if (run.header == nullptr && Splits(data) && !HalfFull()) return kLeastPart;
        Dataset* dataset =
            data.dataset >= 0 ? datasets_[static_cast<std::size_t>(data.dataset)] : nullptr;
        int limit = data.row_limit;
        if (dataset == nullptr) limit = std::max(limit, 1);
        if (dataset != nullptr && dataset->IsSingleRow()) limit = 1;
        return KeepTogetherHeight(run, dataset, 0, limit);
    }

    // The height that must fit on the sheet before the current row prints:
    // the header before the first row; the row with the continuation rows
    // after it; and, when they are the last rows, the footers.
    double KeepTogetherHeight(const DataRun& run, const Dataset* dataset, int printed,
                              int limit) const {
        const Band& data = *run.data;
        double height = data.height;
        if (printed == 0 && run.header != nullptr) height += run.header->height;
        bool last = false;
        if (dataset == nullptr || dataset->IsSingleRow()) {
            last = printed + 1 >= std::max(limit, 1);
        } else if (limit > 0 && printed + 1 >= limit) {
            last = true;
        } else {
            int ahead = 1;
            while (true) {
                const std::optional<std::string> number =
                    dataset->ValueAhead(ahead, kRowNumberField);
                if (!number) {
                    last = true;
                    break;
                }
                if (TrimBlanks(*number) != kContinuationNumber) break;
                height += data.height;
                ++ahead;
            }
        }
        if (last) {
            for (const Band* group_footer : run.group_footers) height += group_footer->height;
            if (run.footer != nullptr) height += run.footer->height;
        }
        return height;
    }

    // Group headers print for the first row and whenever the group value
    // differs from the row before; the footers of the groups that end print
    // first. A change in an outer group starts the inner groups again.
    void PrintGroupBands(const DataRun& run, double x, std::vector<std::string>& values,
                         bool first) {
        const std::size_t count = run.group_headers.size();
        std::size_t changed = count;
        for (std::size_t level = 0; level < count; ++level) {
            std::string value = EvaluateToString(run.group_headers[level]->group_by);
            if ((first || value != values[level]) && changed == count) changed = level;
            values[level] = std::move(value);
        }
        if (changed == count) return;
        if (!first) {
            for (std::size_t level = count; level-- > changed;) {
                const std::size_t footer = count - 1 - level;
                if (footer < run.group_footers.size()) PrintBand(*run.group_footers[footer], x);
            }
        }
        for (std::size_t level = changed; level < count; ++level)
            PrintBand(*run.group_headers[level], x);
    }

    // Whether anything stands on the sheet below a schedule's title printed
    // again at its top.
    bool SheetHasContent() const { return cursor_ > sheet_start_ + kTolerance; }

    void PrintBand(const Band& band, double x, bool may_break = true) {
        if (may_break && band.new_page && SheetHasContent()) NewSheet(current_page_);
        // A band that starts a sheet of its own begins something new.
        if (band.new_page && !reprinting_) EndSchedule();
        ContinueSchedule(band);
        if (!follows_kept_) kept_top_ = cursor_;
        follows_kept_ = band.keep_with_next;
        const bool too_tall = cursor_ + band.height > bottom_ + kTolerance;
        // On a sheet half full already a band that fits a sheet of its own
        // moves there whole; on a sheet less full it is split. The bands kept
        // with it (its heading) count as its own.
        bool split = may_break && too_tall && Splits(band) && bottom_ - cursor_ >= kLeastPart &&
                     (kept_top_ - sheet_top_ < half_ || band.height > bottom_ - sheet_top_);
        if (may_break && too_tall && SheetHasContent() && !split) {
            NewSheet(current_page_);
            ContinueSchedule(band);
            // what does not fit below the schedule's title printed again is split
            split = Splits(band) && cursor_ + band.height > bottom_ + kTolerance;
        }
        if (!reprinting_) {
            last_title_.reset();
            if (band.kind == BandKind::kData && band.repeat) last_title_.emplace(&band, x);
        }
        if (split) {
            PrintSplit(band, x);
            return;
        }
        const std::size_t sheet = doc_.pages.size();
        // A title printed again at the top of a further sheet starts there,
        // without the room that parts it elsewhere from what stands above it.
        const double top =
            reprinting_ && !SheetHasContent() ? cursor_ - LeadingRoom(band) : cursor_;
        Emit(band, x, top);
        double end = top + band.height;
        cursor_ = end;
        for (const TemplateObject& object : band.objects) {
            if (object.kind != ObjectKind::kSubreport) continue;
            // On the holder's sheet a subreport starts at its own place; after
            // an earlier subreport broke onto a new sheet it follows on.
            if (doc_.pages.size() == sheet) cursor_ = top + object.y;
            RunBands(static_cast<std::size_t>(object.target_page), x + object.x);
            end = doc_.pages.size() == sheet ? std::max(end, cursor_) : cursor_;
        }
        cursor_ = end;
    }

    // The empty room at the top of a band, above its first object.
    static double LeadingRoom(const Band& band) {
        double room = band.height;
        for (const TemplateObject& object : band.objects)
            room = std::min(room, std::min(object.y, object.y + object.h));
        return std::max(room, 0.0);
    }

    // Whether a band may be split between two sheets: a data band that says
    // so, tall enough to leave a fair part on either sheet, without subreports.
    static bool Splits(const Band& band) {
        return band.kind == BandKind::kData && band.split && band.height >= 2 * kLeastPart &&
               std::none_of(band.objects.begin(), band.objects.end(), [](const TemplateObject& o) {
                   return o.kind == ObjectKind::kSubreport;
               });
    }

    // Prints a band in parts: on each sheet as much of it as fits, cut
    // between two rows of its items, the rest at the top of the next sheet.
    void PrintSplit(const Band& band, double x) {
        double from = 0;
        while (true) {
            double to = band.height;
            if (cursor_ + (to - from) > bottom_ + kTolerance) {
                to = SplitPoint(band, from, from + bottom_ - cursor_);
                if (to <= from && SheetHasContent()) {
                    NewSheet(current_page_);
                    ContinueSchedule(band, from);
                    continue;
                }
                if (to <= from)
                    to = band.height;  // no cut fits a whole sheet: the rest prints whole
            }
            Emit(band, x, cursor_ - from, from, to);
            cursor_ += to - from;
            if (to >= band.height) return;
            from = to;
            NewSheet(current_page_);
            ContinueSchedule(band, from);
        }
    }

    // The lowest cut through a band, from `from` down to `limit`, that runs
    // between its texts and boxes of values, leaving at least the least part
    // on either side; `from` where there is none. Frames, rules and turned side
    // headings may be cut.
    static double SplitPoint(const Band& band, double from, double limit) {
        const double low = from + kLeastPart;
        const double high = std::min(limit, band.height - kLeastPart);
        double best = from;
        for (const TemplateObject& candidate : band.objects) {
            for (const double cut : {candidate.y, candidate.y + candidate.h}) {
                if (cut < low - kTolerance || cut > high + kTolerance || cut <= best) continue;
                const bool clear = std::none_of(
                    band.objects.begin(), band.objects.end(), [&](const TemplateObject& o) {
                        const bool whole = (o.kind == ObjectKind::kText && !o.rotated) ||
                                           o.kind == ObjectKind::kCheckBox ||
                                           o.kind == ObjectKind::kBarcode ||
                                           o.kind == ObjectKind::kPicture;
                        return whole && o.y < cut - kTolerance && o.y + o.h > cut + kTolerance;
                    });
                if (clear) best = cut;
            }
        }
        return best;
    }

    void NewSheet(std::size_t owner) {
        CloseSheet();
        const TemplatePage& page = template_.pages[owner];
        const std::size_t expected = doc_.pages.empty() ? 64 : doc_.pages.back().objects.size();
        doc_.pages.emplace_back();
        doc_.pages.back().width = page.width;
        doc_.pages.back().height = page.height;
        doc_.pages.back().objects.reserve(expected);
        sheet_open_ = true;
        sheet_owner_ = owner;
        sheet_top_ = sheet_start_ = cursor_ = kept_top_ = page.margin_top;
        // a sheet that opens while a schedule prints goes on with it
        title_pending_ = title_.has_value();
        const Band* footer = VisibleFooter(owner);
        bottom_ = page.height - page.margin_bottom - (footer != nullptr ? footer->height : 0);
        half_ = (page.height - page.margin_top - page.margin_bottom) / 2;
        if (!reprinting_) {
            reprinting_ = true;
            for (const auto& [header, x] : repeat_headers_) PrintBand(*header, x, false);
            reprinting_ = false;
        }
    }

    void CloseSheet() {
        if (!sheet_open_) return;
        sheet_open_ = false;
        const Band* footer = VisibleFooter(sheet_owner_);
        if (footer == nullptr) return;
        const TemplatePage& page = template_.pages[sheet_owner_];
        Emit(*footer, page.margin_left, page.height - page.margin_bottom - footer->height);
    }

    const Band* VisibleFooter(std::size_t page_index) const {
        const auto found = page_footers_.find(&template_.pages[page_index]);
        if (found == page_footers_.end() || hidden_footers_.contains(found->second)) return nullptr;
        return found->second;
    }

    // --- scripts ---------------------------------------------------------------------

    void RunVerification(const VerificationScript& script) {
        const bool separate = TrimBlanks(EvaluateToString(script.value)) == "1";
        for (const std::string& name : separate ? script.in_place : script.separate) {
            dropped_.insert(bands_by_name_.at(name));
        }
        if (separate) return;
        for (const std::string& name : script.hidden_footers) {
            hidden_footers_.insert(bands_by_name_.at(name));
        }
    }

    RowStyleState* StyleOf(const Band& band) {
        for (RowStyleState& state : row_styles_) {
            if (state.band == &band) return &state;
        }
        return nullptr;
    }

    void ApplyRowStyle(RowStyleState& state) {
        const std::string code = EvaluateToString(state.script->line_code);
        const LineCodeStyle& style = StyleOfLineCode(TrimBlanks(code));
        state.bold = style.bold;
        state.italic = style.italic;
        state.underline = style.underline;
        if (style.colour) state.colour = *style.colour;
        state.x = style.x;
        if (style.amounts) state.amount_colour = *style.amounts;
    }

    // --- objects ---------------------------------------------------------------------

    // Emits the objects of a band whose top stands at `top`; of a band split
    // between sheets, the part from `from` to `to` (band units), the frames,
    // rules and side headings that run across a cut drawn up to it.
    void Emit(const Band& band, double left, double top, double from = 0,
              double to = std::numeric_limits<double>::infinity()) {
        PreparedPage& page = doc_.pages.back();
        emitted_.assign(band.objects.size(), -1);
        for (std::size_t index = 0; index < band.objects.size(); ++index) {
            const TemplateObject& object = band.objects[index];
            if (object.kind == ObjectKind::kSubreport) continue;
            double y = object.y, h = object.h;
            if (!InPart(y, h, from, to)) continue;
            if (h > 0 && (y < from || y + h > to)) {
                const double cut_top = std::max(y, from);
                h = std::min(y + h, to) - cut_top;
                y = cut_top;
                if (object.rotated && TurnedLength(object) > h) continue;  // no room in this part
            }
            emitted_[index] = static_cast<int>(page.objects.size());
            PreparedObject prepared;
            prepared.x = static_cast<float>(left + object.x);
            prepared.y = static_cast<float>(top + y);
            prepared.w = static_cast<float>(object.w);
            prepared.h = static_cast<float>(h);
            prepared.colour = object.colour;
            prepared.pen = static_cast<float>(object.pen);
            switch (object.kind) {
                case ObjectKind::kText: {
                    if (object.after > 0 && static_cast<std::size_t>(object.after) <= index) {
                        PlaceAfter(prepared,
                                   emitted_[index - static_cast<std::size_t>(object.after)], page);
                    }
                    const bool names_schedule = NoteHeading(object);
                    EmitText(object, left, prepared, page, TickRoom(band, index));
                    if (!reprinting_ && OpensSchedule(band, object, names_schedule))
                        NoteTitle(band, left, object);
                    continue;
                }
                case ObjectKind::kBox:
                    prepared.kind = PreparedKind::kBox;
                    prepared.fill = object.fill;
                    break;
                case ObjectKind::kLine:
                    prepared.kind = PreparedKind::kLine;
                    break;
                case ObjectKind::kCheckBox: {
                    prepared.kind = PreparedKind::kCheckBox;
                    if (object.after > 0 && static_cast<std::size_t>(object.after) <= index) {
                        const float width = prepared.w;
                        PlaceAfter(prepared,
                                   emitted_[index - static_cast<std::size_t>(object.after)], page);
                        prepared.x += prepared.padding_x;
                        prepared.w = width;
                    }
                    const bool ticked = TrimBlanks(EvaluateToString(object.text)) == "1";
                    prepared.flags = static_cast<std::uint8_t>((ticked ? kChecked : 0) |
                                                               (object.frame ? kFramed : 0));
                    break;
                }
                case ObjectKind::kBarcode:
                    prepared.kind = PreparedKind::kBarcode;
                    AppendText(object.text, page, prepared);
                    if (object.spaced) DropLetterSpacing(page, prepared);
                    break;
                case ObjectKind::kPicture:
                    prepared.kind = PreparedKind::kPicture;
                    prepared.picture = static_cast<std::uint16_t>(object.picture);
                    break;
                case ObjectKind::kSubreport:
                    break;
            }
            page.objects.push_back(prepared);
        }
    }

    void EmitText(const TemplateObject& object, double left, PreparedObject& prepared,
                  PreparedPage& page, double tick_room) {
        prepared.kind = PreparedKind::kText;
        prepared.font = static_cast<std::uint16_t>(object.font);
        prepared.halign = object.halign;
        prepared.valign = object.valign;
        prepared.flags =
            static_cast<std::uint8_t>((object.wrap ? kWrap : 0) | (object.clip ? kClip : 0) |
                                      (object.rotated ? kRotated : 0));
        prepared.indent = static_cast<float>(object.indent);
        prepared.padding_x = static_cast<float>(object.padding_x);
        prepared.padding_y = static_cast<float>(object.padding_y);
        prepared.cell = static_cast<float>(object.cell);
        if (active_style_ != nullptr) StyleText(object, left, prepared);

        const bool deferred = AppendText(object.text, page, prepared);
        if (const std::string_view words = ContinuedWords(object); !words.empty()) {
            page.text += ' ';
            page.text += words;
            prepared.text_length =
                static_cast<std::uint32_t>(page.text.size() - prepared.text_offset);
        }
        if (object.text.size() == 1 && object.text.front().kind == TextPart::Kind::kField) {
            prepared.field = FieldNumber(object.text.front().text);
        }
        if (object.cell > 0) DropLetterSpacing(page, prepared);
        if (object.grow_to_width && OverflowsItsBoxes(prepared, page)) {
            // An amount with more digits than the form has boxes prints whole,
            // smaller, across the boxes: never over the caption beside them,
            // and reported.
            ReportCut(object, page.Text(prepared), true);
            prepared.cell = 0;
            prepared.padding_x = 0;
            Fit(object, prepared, page);
        } else if (object.grow_to_width) {
            Grow(prepared, page.Text(prepared));
        } else if (!deferred && !object.rotated) {
            prepared.w = std::max(0.0f, prepared.w - static_cast<float>(tick_room));
            Fit(object, prepared, page);
        }
        page.objects.push_back(prepared);
        if (deferred) {
            deferred_.push_back({doc_.pages.size() - 1, page.objects.size() - 1,
                                 Pieces(object.text), object.grow_to_width});
        }
    }

    // A schedule's or Part's title ("Schedule-TDS1", "Part-B-TI", "SCH TDS1
    // DETAILS OF ...", "PART A-BS - Balance Sheet as on [AsOn]") names where
    // the values after it print; so does the verification's title, however
    // the form writes it. Says whether the text names a schedule or Part.
    bool NoteHeading(const TemplateObject& object) {
        if (std::optional<std::string> heading = HeadingOfText(object)) {
            heading_ = std::move(*heading);
            return true;
        }
        if (object.text.size() == 1 && object.text.front().kind == TextPart::Kind::kLiteral &&
            EqualsIgnoringCase(TrimBlanks(object.text.front().text), kVerification)) {
            heading_ = std::string(kVerification);
        }
        return false;
    }

    // The schedule or Part whose title a text is, from the words it starts with.
    static std::optional<std::string> HeadingOfText(const TemplateObject& object) {
        if (object.kind != ObjectKind::kText || object.text.empty() ||
            object.text.front().kind != TextPart::Kind::kLiteral) {
            return std::nullopt;
        }
        return HeadingOf(object.text.front().text);
    }

    // --- a schedule's title on its further sheets ----------------------------------

    // Whether a text is a title: it names a schedule or Part, or it has words
    // to print after it where it prints again on a further sheet (the title
    // of a table, of the verification, of a block the form prints on its own).
    static bool IsTitle(const TemplateObject& object) {
        return object.kind == ObjectKind::kText &&
               (!object.continued.empty() || HeadingOfText(object).has_value());
    }

    // Whether a title opens what the bands after it print, up to the next
    // such title: the title of a schedule or Part, or a title with continued
    // words of a band that does not repeat. A table's own title that names no
    // schedule (key persons, subsidiaries) heads its rows alone, which repeat
    // it themselves; what follows them goes on under the title before.
    static bool OpensSchedule(const Band& band, const TemplateObject& object, bool names_schedule) {
        if (band.at_sheet_top) return false;
        return names_schedule ||
               (!object.continued.empty() && band.kind == BandKind::kData && !band.repeat);
    }

    // Takes a title as the one of what prints from here on: the row of its
    // band that it stands in, with the bar, boxes and captions beside it.
    void NoteTitle(const Band& band, double left, const TemplateObject& title) {
        ScheduleTitle noted{&band, left, title.y, title.y + title.h, nullptr};
        const TemplateObject* last_text = nullptr;
        for (const TemplateObject& object : band.objects) {
            if (object.kind != ObjectKind::kText || object.y < noted.top - kTolerance ||
                object.y + object.h > noted.bottom + kTolerance) {
                continue;
            }
            if (!object.continued.empty()) noted.words_after = &object;
            if (object.after == 0 && !object.rotated) last_text = &object;
        }
        // the words follow the title's caption, after the schedule's name in its box
        if (noted.words_after == nullptr) noted.words_after = last_text;
        title_ = noted;
    }

    // What a title printed again says after its text: its own continued
    // words, or "(continued)" after the caption of a schedule's title.
    std::string_view ContinuedWords(const TemplateObject& object) const {
        if (!reprinting_) return {};
        if (!object.continued.empty()) return object.continued;
        if (&object == continued_caption_) return kContinuedWords;
        return {};
    }

    // The bands after this print nothing of the schedule before.
    void EndSchedule() {
        title_.reset();
        title_pending_ = false;
    }

    // On a sheet that opened while a schedule printed, the first band that
    // prints anything there (or the part of a split band from `from`) goes
    // on with the schedule: its title prints again at the top of the sheet,
    // followed by "(continued)", unless the band starts with a title itself
    // (the title of a table printed again with its column heads, or the title
    // of the next schedule).
    void ContinueSchedule(const Band& band, double from = 0) {
        if (!title_pending_ || !PrintsFrom(band, from)) return;
        title_pending_ = false;
        if (StartsWithTitle(band, from)) return;
        const ScheduleTitle& title = *title_;
        const bool reprinting = reprinting_;
        reprinting_ = true;
        continued_caption_ = title.words_after;
        Emit(*title.band, title.x, cursor_ - title.top, title.top, title.bottom);
        continued_caption_ = nullptr;
        reprinting_ = reprinting;
        cursor_ += title.bottom - title.top;
        sheet_start_ = cursor_;
    }

    // Whether a band prints an object of its own from `from` down (a band
    // that only holds subreports leaves that to their bands).
    static bool PrintsFrom(const Band& band, double from) {
        return std::any_of(band.objects.begin(), band.objects.end(), [&](const TemplateObject& o) {
            return o.kind != ObjectKind::kSubreport && InPart(o.y, o.h, from, band.height);
        });
    }

    // Whether a title stands at the top of a band, or of its part from
    // `from`: nothing of the band prints above it.
    static bool StartsWithTitle(const Band& band, double from) {
        const auto above = [&](const TemplateObject& o, double y) {
            return o.kind != ObjectKind::kSubreport && InPart(o.y, o.h, from, band.height) &&
                   std::min(o.y, o.y + o.h) < y - kTolerance &&
                   std::max(o.y, o.y + o.h) <= y + kTolerance;
        };
        return std::any_of(band.objects.begin(), band.objects.end(), [&](const TemplateObject& t) {
            return IsTitle(t) && t.y >= from - kTolerance &&
                   std::none_of(band.objects.begin(), band.objects.end(),
                                [&](const TemplateObject& o) { return above(o, t.y); });
        });
    }

    // Whether an object from y, h units high, stands in the part of its band
    // from `from` to `to`: a rule along a cut stands in both parts.
    static bool InPart(double y, double h, double from, double to) {
        const double top = std::min(y, y + h), bottom = std::max(y, y + h);
        if (bottom - top <= kTolerance) return top >= from - kTolerance && top <= to + kTolerance;
        return bottom > from + kTolerance && top < to - kTolerance;
    }

    // How long a turned side heading runs along its box.
    double TurnedLength(const TemplateObject& object) {
        const FontSpec& font = template_.fonts[static_cast<std::size_t>(object.font)];
        return MetricsOf(font).Width(EvaluateToString(object.text)) + 2 * object.padding_x +
               object.indent;
    }

    // The room that a ticked box placed after a text's last line takes, with
    // the "(Tick)" before it: the box cannot shrink, so the text's box gives
    // up that room and the text fits into the rest, rather than push them
    // over the next cell. Words after a text without a box shrink or are cut
    // in their own room.
    double TickRoom(const Band& band, std::size_t index) {
        double room = 0;
        for (std::size_t next = index + 1;
             next < band.objects.size() && band.objects[next].after == 1; ++next) {
            const TemplateObject& follower = band.objects[next];
            if (follower.kind == ObjectKind::kCheckBox) return room + kNoteGap + follower.w;
            if (follower.kind != ObjectKind::kText) break;
            const FontSpec& font = template_.fonts[static_cast<std::size_t>(follower.font)];
            room += kNoteGap + MetricsOf(font).Width(EvaluateToString(follower.text));
        }
        return 0;
    }

    // A note starts right after the text of the object before it, or at its
    // box's edge where that text is cut there.
    void PlaceAfter(PreparedObject& prepared, int before, const PreparedPage& page) {
        if (before < 0) return;
        const PreparedObject& caption = page.objects[static_cast<std::size_t>(before)];
        const std::string_view text = page.Text(caption);
        const std::size_t last_line = text.rfind('\n');
        const std::string_view line =
            last_line == std::string_view::npos ? text : text.substr(last_line + 1);
        const float end =
            std::min(caption.x + caption.padding_x + caption.indent +
                         static_cast<float>(MetricsOf(doc_.fonts[caption.font]).Width(line)),
                     caption.x + caption.w);
        const float right = prepared.x + prepared.w;
        prepared.x = end + static_cast<float>(kNoteGap) - prepared.padding_x;
        prepared.w = std::max(0.0f, right - prepared.x);
    }

    // Values never print over their neighbours: a text too large for its
    // box shrinks, wraps or, as a last resort, is cut at the box edge and
    // reported; letter boxes keep one character each and drop the rest, and
    // their letters shrink to their boxes.
    void Fit(const TemplateObject& object, PreparedObject& prepared, PreparedPage& page) {
        const std::string_view text = page.Text(prepared);
        if (text.empty()) return;
        if (prepared.cell > 0) {
            FitLetters(prepared, text);
            const std::size_t boxes = BoxCount(prepared);
            if (text.size() <= boxes) return;
            ReportCut(object, text);
            prepared.text_length = static_cast<std::uint32_t>(boxes);
            return;
        }
        const FontSpec font = doc_.fonts[prepared.font];
        const double width = prepared.w - 2 * prepared.padding_x - prepared.indent;
        const double height = prepared.h - 2 * prepared.padding_y;
        const FittedText fitted = FitText(text, width, height, font.size, prepared.Has(kWrap),
                                          [&](double size) -> const FontMetrics& {
                                              FontSpec sized = font;
                                              sized.size = size;
                                              return MetricsOf(sized);
                                          });
        if (!fitted.changed) return;
        if (fitted.cut) ReportCut(object, text);
        FontSpec sized = font;
        sized.size = fitted.size;
        prepared.font = FontIndex(sized);
        prepared.flags = static_cast<std::uint8_t>((prepared.flags & ~kWrap) | kClip);
        page.text.resize(prepared.text_offset);
        page.text += fitted.text;
        prepared.text_length = static_cast<std::uint32_t>(fitted.text.size());
    }

    // A letter wider than its box, or a line taller than the box, makes the
    // row's letters smaller, down to about 70 % of their size, so that no
    // letter stands over a box line.
    void FitLetters(PreparedObject& prepared, std::string_view text) {
        const FontSpec font = doc_.fonts[prepared.font];
        const auto fits = [&](double size) {
            FontSpec sized = font;
            sized.size = size;
            const FontMetrics& metrics = MetricsOf(sized);
            const bool narrow = std::all_of(text.begin(), text.end(), [&](char c) {
                return metrics.advance[static_cast<unsigned char>(c)] <=
                       prepared.cell - kLetterMargin + kTolerance;
            });
            return narrow && size <= prepared.h - kLetterMargin + kTolerance;
        };
        double size = font.size;
        const double smallest = SmallestFittingSize(font.size);
        while (size - 1 >= smallest && !fits(size)) size -= 1;
        if (size == font.size) return;
        FontSpec sized = font;
        sized.size = size;
        prepared.font = FontIndex(sized);
    }

    void ReportCut(const TemplateObject& object, std::string_view text, bool squeezed = false) {
        CutText cut;
        cut.sheet = doc_.pages.size();
        cut.text = std::string(text);
        cut.schedule = heading_;
        cut.row = row_;
        cut.place = object.place;
        cut.squeezed = squeezed;
        for (const TextPart& part : object.text) {
            if (part.kind == TextPart::Kind::kField) {
                cut.field = part.text;
                break;
            }
        }
        doc_.cut_texts.push_back(std::move(cut));
    }

    const FontMetrics& MetricsOf(const FontSpec& font) {
        const auto key = std::make_tuple(font.family, font.size, font.bold, font.italic);
        auto found = metrics_.find(key);
        if (found == metrics_.end()) found = metrics_.emplace(key, measurer_.Metrics(font)).first;
        return found->second;
    }

    void StyleText(const TemplateObject& object, double left, PreparedObject& prepared) {
        const RowStyleState& style = *active_style_;
        if (&object == style.description) {
            FontSpec font = doc_.fonts[prepared.font];
            font.bold = style.bold;
            font.italic = style.italic;
            font.underline = style.underline;
            prepared.font = FontIndex(font);
            prepared.colour = style.colour;
            prepared.x = static_cast<float>(left + style.x);
        } else if (std::find(style.amounts.begin(), style.amounts.end(), &object) !=
                   style.amounts.end()) {
            prepared.colour = style.amount_colour;
        }
    }

    std::uint16_t FontIndex(const FontSpec& font) {
        const auto found = std::find(doc_.fonts.begin(), doc_.fonts.end(), font);
        if (found == doc_.fonts.end()) {
            doc_.fonts.push_back(font);
            return static_cast<std::uint16_t>(doc_.fonts.size() - 1);
        }
        return static_cast<std::uint16_t>(found - doc_.fonts.begin());
    }

    // 1 + the index of a staging key in the document's fields.
    std::uint16_t FieldNumber(const std::string& key) {
        const auto [found, added] = field_numbers_.try_emplace(key, 0);
        if (added && doc_.fields.size() < 0xFFFF) {
            doc_.fields.push_back(key);
            found->second = static_cast<std::uint16_t>(doc_.fields.size());
        }
        return found->second;
    }

    // How many letter boxes a text printed in cells has.
    static std::size_t BoxCount(const PreparedObject& prepared) {
        return static_cast<std::size_t>((prepared.w + kTolerance) / prepared.cell);
    }

    // A row of letter boxes that grows from its right end would reach past
    // the boxes the form prints.
    static bool OverflowsItsBoxes(const PreparedObject& prepared, const PreparedPage& page) {
        return prepared.cell > 0 && page.Text(prepared).size() > BoxCount(prepared);
    }

    // The object takes the width of its text (its widest line), keeping its
    // left edge, right edge or centre as its alignment says.
    void Grow(PreparedObject& prepared, std::string_view text) {
        double width = 0;
        if (prepared.cell > 0) {
            width = prepared.cell * static_cast<double>(text.size());
        } else {
            const FontMetrics& metrics = MetricsOf(doc_.fonts[prepared.font]);
            std::size_t start = 0;
            while (start <= text.size()) {
                const std::size_t end = std::min(text.find('\n', start), text.size());
                width = std::max(width, metrics.Width(text.substr(start, end - start)));
                start = end + 1;
            }
            width += 2 * prepared.padding_x + prepared.indent;
        }
        const double old_width = prepared.w;
        if (prepared.halign == HAlign::kRight) prepared.x += static_cast<float>(old_width - width);
        if (prepared.halign == HAlign::kCenter)
            prepared.x += static_cast<float>((old_width - width) / 2);
        prepared.w = static_cast<float>(width);
    }

    // --- texts -----------------------------------------------------------------------

    // Appends the text to the sheet's pool; true when it names the total page
    // count, which is filled in at the end.
    bool AppendText(const TextParts& parts, PreparedPage& page, PreparedObject& prepared) {
        prepared.text_offset = static_cast<std::uint32_t>(page.text.size());
        bool deferred = false;
        for (const TextPart& part : parts) {
            switch (part.kind) {
                case TextPart::Kind::kLiteral:
                    page.text += part.text;
                    break;
                case TextPart::Kind::kField:
                    page.text += FieldValue(part);
                    break;
                case TextPart::Kind::kPage:
                    page.text += std::to_string(doc_.pages.size());
                    break;
                case TextPart::Kind::kTotalPages:
                    deferred = true;
                    break;
            }
        }
        prepared.text_length = static_cast<std::uint32_t>(page.text.size() - prepared.text_offset);
        return deferred;
    }

    std::string FieldValue(const TextPart& field) {
        std::string value = datasets_[static_cast<std::size_t>(field.dataset)]->Value(field.text);
        return field.as_year ? YearAsPrinted(std::move(value)) : value;
    }

    std::string EvaluateToString(const TextParts& parts) {
        std::string text;
        for (const TextPart& part : parts) {
            if (part.kind == TextPart::Kind::kLiteral) text += part.text;
            if (part.kind == TextPart::Kind::kField) text += FieldValue(part);
            if (part.kind == TextPart::Kind::kPage) text += std::to_string(doc_.pages.size());
        }
        return text;
    }

    std::vector<std::string> Pieces(const TextParts& parts) {
        std::vector<std::string> pieces(1);
        for (const TextPart& part : parts) {
            if (part.kind == TextPart::Kind::kTotalPages) {
                pieces.emplace_back();
            } else {
                pieces.back() += EvaluateToString({part});
            }
        }
        return pieces;
    }

    void FinishTotals() {
        const std::string total = std::to_string(doc_.pages.size());
        for (const DeferredText& deferred : deferred_) {
            PreparedPage& page = doc_.pages[deferred.page];
            PreparedObject& prepared = page.objects[deferred.object];
            std::string text = deferred.pieces.front();
            for (std::size_t i = 1; i < deferred.pieces.size(); ++i)
                text += total + deferred.pieces[i];
            prepared.text_offset = static_cast<std::uint32_t>(page.text.size());
            prepared.text_length = static_cast<std::uint32_t>(text.size());
            page.text += text;
            if (deferred.grow) Grow(prepared, page.Text(prepared));
        }
    }

    const Template& template_;
    const TextMeasurer& measurer_;
    PreparedDocument doc_;
    std::vector<Dataset*> datasets_;

    std::unordered_map<std::string, std::uint16_t> field_numbers_;  // see FieldNumber
    std::unordered_map<std::string, const Band*> bands_by_name_;
    std::unordered_map<const TemplatePage*, const Band*> page_footers_;
    std::vector<bool> through_subreport_;
    std::unordered_set<const Band*> dropped_;
    std::unordered_set<const Band*> hidden_footers_;
    std::vector<RowStyleState> row_styles_;
    const RowStyleState* active_style_ = nullptr;

    bool sheet_open_ = false;
    std::size_t sheet_owner_ = 0;
    std::size_t current_page_ = 0;
    double sheet_top_ = 0, cursor_ = 0, bottom_ = 0;
    double half_ = 0;  // half the height between the margins of the sheet
    // where the bands kept with the one printing started on the sheet
    double kept_top_ = 0;
    bool follows_kept_ = false;  // the band printed last keeps with the next
    std::vector<std::pair<const Band*, double>> repeat_headers_;
    std::string heading_;  // the schedule or Part whose title printed last: "Schedule TDS1"
    // The title of the schedule or Part printing: the row of its band that
    // holds it (band units) and the text its continued words follow.
    struct ScheduleTitle {
        const Band* band = nullptr;
        double x = 0;
        double top = 0, bottom = 0;
        const TemplateObject* words_after = nullptr;
    };
    std::optional<ScheduleTitle> title_;
    bool title_pending_ = false;  // a sheet opened inside the schedule, its title yet to print
    const TemplateObject* continued_caption_ = nullptr;  // while the title prints again
    double sheet_start_ = 0;  // below the schedule's title printed again at the sheet's top
    std::string row_;         // the number of the table row printing, empty outside tables
    // The band just printed when it is a title that repeats with the table after it.
    std::optional<std::pair<const Band*, double>> last_title_;
    bool reprinting_ = false;
    std::vector<DeferredText> deferred_;
    std::vector<int> emitted_;  // band object -> its prepared object on the sheet, while emitting
    std::map<std::tuple<std::string, double, bool, bool>, FontMetrics> metrics_;
};

}  // namespace

PreparedDocument PrepareReport(const Template& report, std::span<const NamedDataset> datasets,
                               const TextMeasurer& measurer) {
    return Layout(report, datasets, measurer).Run();
}

}  // namespace orvane
