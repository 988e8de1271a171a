/*
 * Parses a report template's XML with pugixml and builds a Template from it: pages, bands built
 * from their child constructs, and verification and row-style scripts. Loading runs in two phases.
 * First the document is read top-down, page by page; band content is handed through LoadContext's
 * read_content callback to the reader for each construct. Then subreports and scripts, which name
 * pages and bands that may come later in the file, are resolved against the finished pages, and
 * subreport cycles are rejected. Every error is thrown as an Error carrying the file and line.
 */
#include "reports/engine/TemplateLoader.h"

#include <algorithm>
#include <array>
#include <set>

#include "Error.h"
#include "reports/engine/CaptionRows.h"
#include "reports/engine/Grid.h"
#include "reports/engine/LetterBoxes.h"
#include "reports/engine/LoadContext.h"
#include "reports/engine/ObjectReaders.h"
#include "reports/engine/Section.h"
#include "reports/engine/Tables.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Given in millimetres and converted to page units with kUnitsPerMillimetre when the margins are
// read.
constexpr double kDefaultMargin = 10.0;  // millimetres

// Maps the values of a band's kind attribute to BandKind; ReadBand searches it linearly.
constexpr std::array<std::pair<std::string_view, BandKind>, 7> kBandKinds = {{
    {"title", BandKind::kTitle},
    {"header", BandKind::kHeader},
    {"data", BandKind::kData},
    {"footer", BandKind::kFooter},
    {"pagefooter", BandKind::kPageFooter},
    {"groupheader", BandKind::kGroupHeader},
    {"groupfooter", BandKind::kGroupFooter},
}};

// Reads the elements of a template, page by page and band by band, and hands
// each construct of a band to its reader; then ties subreports and scripts to
// the pages and bands they name.
class Loader {
  public:
    // context_ is given a reference to template_; it is declared after template_, so template_ is
    // constructed first, and reordering those members would hand LoadContext an unconstructed
    // Template.
    Loader(std::string_view xml, std::string_view file, const ResourceStore& resources,
           const FieldCheck& check)
        : xml_(xml), context_(template_, resources) {
        context_.field_check = check;
        source_.file = std::string(file);
        source_.lines = std::make_shared<const LineIndex>(xml);
        // LoadContext calls back into this Loader for each child construct it flows, so the Loader
        // must outlive every use of context_.
        context_.read_content = [this](Element& e, const Style& style, double width) {
            return ReadBandContent(e, style, width);
        };
    }

    // Parses, reads the whole report, and only then resolves subreports and scripts, because these
    // may name pages and bands that appear later in the file.
    Template Load() {
        pugi::xml_document document;
        // parse_ws_pcdata_single keeps a whitespace-only text that is an element's only child, so
        // such a text is not silently dropped.
        const pugi::xml_parse_result result = document.load_buffer(
            xml_.data(), xml_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        // pugixml reports a byte offset, which is turned into a line through the same index the
        // elements use.
        if (!result) FailAt(source_, source_.lines->LineOf(result.offset), result.description());
        Element root(document.document_element(), source_);
        if (root.Tag() != "report") root.Fail("the template must start with <report>");
        template_.file = source_.file;
        ReadReport(root);
        ResolveSubreports();
        ResolveScripts();
        return std::move(template_);
    }

  private:
    // --- report, pages and bands ---------------------------------------------

    void ReadReport(Element& e) {
        template_.name = Utf8ToAnsi(e.Get("name").value_or(""));
        // Read before the pages, because ReadBand uses it as the default of each data band's
        // split.
        split_bands_ = e.Flag("split-bands", false);
        template_.datasets = e.List("datasets");
        const std::string zoom = e.Get("preview-zoom").value_or("page-width");
        if (zoom == "page-width") {
            template_.preview_zoom = PreviewZoom::kPageWidth;
        } else if (zoom == "100%") {
            template_.preview_zoom = PreviewZoom::kActualSize;
        } else {
            e.Fail("preview-zoom is page-width or 100%, not '" + zoom + "'");
        }
        template_.editable = e.Flag("edit", false);
        // The report's attributes are checked before its children are read, so an unknown report
        // attribute is reported first.
        e.Done();
        context_.ForEachChild(e, [&](Element& child) {
            const std::string_view tag = child.Tag();
            if (tag == "page") {
                ReadPage(child);
            } else if (tag == "verification") {
                ReadVerification(child);
            } else if (tag == "rowstyle") {
                ReadRowStyle(child);
            } else {
                child.Fail("<report> holds <page>, <verification> and <rowstyle>, not <" +
                           std::string(tag) + ">");
            }
        });
        // A report with only scripts fails here; the scripts need a page to refer to.
        if (template_.pages.empty()) e.Fail("the template has no <page>");
    }

    void ReadPage(Element& e) {
        TemplatePage page;
        page.line = e.Line();
        page.name = e.Require("name");
        // Page names must be unique because subreports and the verification script find pages by
        // name.
        for (const TemplatePage& other : template_.pages) {
            if (other.name == page.name) e.Fail("a second page named " + page.name);
        }
        const std::string paper = e.Get("paper").value_or("A4");
        // With no paper attribute the page is A4.
        PaperSize size = kA4;
        if (paper == "Letter") {
            size = kLetter;
        } else if (paper != "A4") {
            e.Fail("paper is A4 or Letter, not '" + paper + "'");
        }
        page.width = size.width;
        page.height = size.height;
        // The margin attribute sets all four sides, and each side attribute overrides it; for
        // example, margin 15 with margin-left 20 gives 20 mm on the left and 15 mm elsewhere, each
        // multiplied by kUnitsPerMillimetre.
        const double margin = e.Number("margin", kDefaultMargin);
        page.margin_left = e.Number("margin-left", margin) * kUnitsPerMillimetre;
        page.margin_top = e.Number("margin-top", margin) * kUnitsPerMillimetre;
        page.margin_right = e.Number("margin-right", margin) * kUnitsPerMillimetre;
        page.margin_bottom = e.Number("margin-bottom", margin) * kUnitsPerMillimetre;
        page.continue_on_previous = e.Flag("continue", false);
        // A page's style starts from a default Style; bands and tables inherit from it.
        const Style style = context_.ReadStyle(e, Style{});
        e.Done();

        // The page is stored before its children are read, because PrintableWidth and AddBand find
        // it in template_.pages by index.
        template_.pages.push_back(std::move(page));
        const std::size_t page_index = template_.pages.size() - 1;
        context_.ForEachChild(e, [&](Element& child) {
            const std::string_view tag = child.Tag();
            if (tag == "band") {
                ReadBand(child, page_index, style);
            } else if (tag == "table") {
                // A table becomes its header band followed by its data band; both go through
                // AddBand, so their names are checked like any band's.
                TableBands table = ExpandTable(child, context_, style, PrintableWidth(page_index));
                AddBand(page_index, std::move(table.header), child);
                AddBand(page_index, std::move(table.data), child);
            } else {
                child.Fail("<page> holds <band> and <table>, not <" + std::string(tag) + ">");
            }
        });
        // Checked once all of the page's bands, including those from tables, are in place.
        CheckBandOrder(template_.pages[page_index]);
    }

    void ReadBand(Element& e, std::size_t page_index, const Style& page_style) {
        Band band;
        band.line = e.Line();
        const std::string kind = e.Require("kind");
        const auto found = std::find_if(kBandKinds.begin(), kBandKinds.end(),
                                        [&](const auto& entry) { return entry.first == kind; });
        if (found == kBandKinds.end()) e.Fail("there is no band kind '" + kind + "'");
        band.kind = found->second;
        // Kept optional so that, when absent, the height of the flowed content can be used.
        const auto height = e.OptionalNumber("height");
        // Page footers never read newpage or keep-with-next.
        if (band.kind != BandKind::kPageFooter) {
            band.new_page = e.Flag("newpage", false);
            band.keep_with_next = e.Flag("keep-with-next", false);
        }
        if (band.kind == BandKind::kData) {
            // The dataset is optional for a plain data band, unlike a table, which requires one.
            if (const auto dataset = e.Get("dataset")) {
                band.dataset = context_.DatasetIndex(*dataset, e);
            }
            band.row_limit = static_cast<int>(e.Number("rows", 0));
            band.at_sheet_top = e.Flag("at-sheet-top", false);
            // A band's own split overrides the report's split-bands default.
            band.split = e.Flag("split", split_bands_);
        }
        if (band.kind == BandKind::kHeader || band.kind == BandKind::kData) {
            // Here repeat defaults to false, whereas a table's header defaults to true.
            band.repeat = e.Flag("repeat", false);
        }
        if (band.kind == BandKind::kGroupHeader) {
            band.group_by = context_.Value(e.Require("group-by"), e);
        }
        const Style style = context_.ReadStyle(e, page_style);
        band.name = e.Get("name").value_or("");

        // Constructs without y flow: each starts where the one before ended.
        Placed content = context_.FlowChildren(e, style, PrintableWidth(page_index));
        band.objects = std::move(content.objects);
        // An explicit height replaces the flowed height; for example, content that is 42 high in a
        // band with height 30 still gives a band of height 30.
        band.height = height.value_or(content.height);
        // Names are checked within this band only; band names are checked across all pages in
        // AddBand.
        CheckUniqueNames(band, e);
        AddBand(page_index, std::move(band), e);
    }

    // Dispatches one child of a band: plain objects are tried first, then each expanding construct
    // by tag.
    Placed ReadBandContent(Element& e, const Style& style, double width) {
        const std::string_view tag = e.Tag();
        if (auto plain = ReadPlainObject(e, context_, style)) return std::move(*plain);
        if (tag == "captionrow") return ExpandCaptionRow(e, context_, style, width);
        if (tag == "bar") return ExpandBar(e, context_, style, width);
        if (tag == "items") return ExpandItems(e, context_, style, width);
        if (tag == "section") return ExpandSection(e, context_, style, width);
        if (tag == "grid") return ExpandGrid(e, context_, style, width);
        if (tag == "letterboxes") return ExpandLetterBoxes(e, context_, style);
        if (tag == "checkcaption") return ExpandCheckCaption(e, context_, style);
        if (tag == "gap") {
            // A gap adds height and no objects, which pushes the next construct down.
            Placed gap;
            gap.height = e.RequireNumber("h");
            return gap;
        }
        // Fail never returns, so every path either returns a Placed or throws.
        e.Fail("<band> cannot hold <" + std::string(tag) + ">");
    }

    void CheckUniqueNames(const Band& band, const Element& e) const {
        // The views point into band.objects, which is not changed while the set is in use.
        std::set<std::string_view> names;
        for (const TemplateObject& object : band.objects) {
            // Unnamed objects are skipped, so any number of them may share an empty name.
            if (object.name.empty()) continue;
            if (!names.insert(object.name).second) {
                // The error names the object's own line, not the band's.
                FailAt(e.Source(), object.line, "a second object named " + object.name);
            }
        }
    }

    // Gives each band a name unique across all pages and records where its subreport objects are,
    // for ResolveSubreports.
    void AddBand(std::size_t page_index, Band band, const Element& e) {
        TemplatePage& page = template_.pages[page_index];
        if (band.name.empty()) {
            // An unnamed band gets a name of its own that no other band has.
            band.name = page.name + "Band" + std::to_string(page.bands.size() + 1);
            while (band_names_.contains(band.name)) band.name += "'";
        } else if (band_names_.contains(band.name)) {
            e.Fail("a second band named " + band.name);
        }
        band_names_.insert(band.name);
        // Subreports are recorded by page, band and object index rather than by pointer, because
        // later push_backs on page.bands and template_.pages can move the objects.
        for (std::size_t i = 0; i < band.objects.size(); ++i) {
            if (band.objects[i].kind == ObjectKind::kSubreport) {
                // The band index is page.bands.size() before the push below, which is the index
                // the band is about to get.
                subreports_.push_back({page_index, page.bands.size(), i, &e.Source()});
            }
        }
        page.bands.push_back(std::move(band));
    }

    // The page width between the left and right margins, in page units; child constructs lay out
    // within it.
    double PrintableWidth(std::size_t page_index) const {
        const TemplatePage& page = template_.pages[page_index];
        return page.width - page.margin_left - page.margin_right;
    }

    // Headers and group headers come before their data band, group footers
    // and footers after it; each data band has at most one header and footer.
    void CheckBandOrder(const TemplatePage& page) const {
        // Title and page-footer bands may stand anywhere on the page, but at most once each. Every
        // other band must belong to a run of the form optional header, group headers, one data
        // band, no more group footers than group headers, and an optional footer. For example,
        // header, groupheader, data, groupfooter, footer is accepted, while header, header, data
        // fails at the second header.
        int titles = 0, page_footers = 0;
        const auto fail = [&](const Band& band, const std::string& message) {
            FailAt(source_, band.line, message);
        };
        std::size_t i = 0;
        const auto count = page.bands.size();
        while (i < count) {
            const Band& band = page.bands[i];
            if (band.kind == BandKind::kTitle) {
                if (++titles > 1) fail(band, "a page has one title band at most");
                ++i;
                continue;
            }
            if (band.kind == BandKind::kPageFooter) {
                if (++page_footers > 1) fail(band, "a page has one page footer at most");
                ++i;
                continue;
            }
            if (band.kind == BandKind::kFooter || band.kind == BandKind::kGroupFooter) {
                fail(band, "a footer must follow a data band");
            }
            // A header is consumed only when a run starts with one; a run may also start directly
            // at its data band.
            if (page.bands[i].kind == BandKind::kHeader) ++i;
            std::size_t group_headers = 0;
            while (i < count && page.bands[i].kind == BandKind::kGroupHeader) ++i, ++group_headers;
            if (i == count || page.bands[i].kind != BandKind::kData) {
                // When the page ends before the data band, the error points at the page's last
                // band.
                fail(page.bands[i == count ? count - 1 : i],
                     "a header must be followed by its data band");
            }
            ++i;
            std::size_t group_footers = 0;
            while (i < count && page.bands[i].kind == BandKind::kGroupFooter) {
                // Each group footer must be matched by one of the group headers of the same run.
                if (++group_footers > group_headers) {
                    fail(page.bands[i], "a group footer needs a group header");
                }
                ++i;
            }
            // At most one footer belongs to a run; a second one begins a new run and fails at the
            // footer check above.
            if (i < count && page.bands[i].kind == BandKind::kFooter) ++i;
        }
    }

    // --- scripts ---------------------------------------------------------------

    void ReadVerification(Element& e) {
        if (template_.verification) e.Fail("a template has one <verification> at most");
        VerificationScript script;
        // after-page is kept as a name with its line, because the page it names may come later in
        // the file; ResolveScripts turns it into an index.
        pending_after_page_ = {e.Require("after-page"), e.Line()};
        script.value = context_.Value(e.Require("value"), e);
        script.in_place = e.List("in-place");
        script.separate = e.List("separate");
        script.hidden_footers = e.List("hide-footers");
        // A <verification> holds nothing, as does a <rowstyle>.
        e.RequireEmpty();
        template_.verification = std::move(script);
        verification_line_ = e.Line();
    }

    void ReadRowStyle(Element& e) {
        RowStyleScript script;
        script.band = e.Require("band");
        script.line_code = context_.Value(e.Require("code"), e);
        script.description = e.Require("description");
        script.amounts = e.List("amounts");
        e.RequireEmpty();
        template_.row_styles.push_back(std::move(script));
        // Lines are kept parallel to template_.row_styles so that ResolveScripts can report the
        // element's own line.
        row_style_lines_.push_back(e.Line());
    }

    // Returns the first band with that name; AddBand keeps band names unique across pages.
    const Band* FindBand(std::string_view name) const {
        for (const TemplatePage& page : template_.pages) {
            for (const Band& band : page.bands) {
                if (band.name == name) return &band;
            }
        }
        return nullptr;
    }

    // The message names a data band or a page footer only, which are the two kinds the scripts
    // refer to.
    void RequireBands(const std::vector<std::string>& names, BandKind kind, int line) const {
        for (const std::string& name : names) {
            const Band* band = FindBand(name);
            if (band == nullptr || band->kind != kind) {
                FailAt(source_, line,
                       "no " + std::string(kind == BandKind::kData ? "data band" : "page footer") +
                           " named " + name);
            }
        }
    }

    // Returns -1 when no page has the name.
    int PageIndex(std::string_view name) const {
        for (std::size_t i = 0; i < template_.pages.size(); ++i) {
            if (template_.pages[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    void ResolveScripts() {
        if (template_.verification) {
            VerificationScript& script = *template_.verification;
            // Done here rather than in ReadVerification, because all pages are now known.
            script.after_page = PageIndex(pending_after_page_.first);
            if (script.after_page < 0) {
                FailAt(source_, verification_line_, "no page named " + pending_after_page_.first);
            }
            RequireBands(script.in_place, BandKind::kData, verification_line_);
            RequireBands(script.separate, BandKind::kData, verification_line_);
            RequireBands(script.hidden_footers, BandKind::kPageFooter, verification_line_);
        }
        for (std::size_t i = 0; i < template_.row_styles.size(); ++i) {
            const RowStyleScript& script = template_.row_styles[i];
            const int line = row_style_lines_[i];
            RequireBands({script.band}, BandKind::kData, line);
            // RequireBands has thrown already if no data band has this name, so FindBand finds one
            // here.
            const Band& band = *FindBand(script.band);
            // The description and every amount must each name a text object of that band.
            std::vector<std::string> texts = script.amounts;
            texts.push_back(script.description);
            for (const std::string& name : texts) {
                const bool found = std::any_of(
                    band.objects.begin(), band.objects.end(), [&](const TemplateObject& o) {
                        return o.kind == ObjectKind::kText && o.name == name;
                    });
                if (!found) {
                    FailAt(source_, line, "band " + script.band + " has no text named " + name);
                }
            }
        }
    }

    // --- subreports ------------------------------------------------------------

    void ResolveSubreports() {
        // Resolves each recorded subreport's target page by name before any cycle check, since
        // CheckCycle follows target_page.
        for (const PendingSubreport& pending : subreports_) {
            TemplateObject& object =
                template_.pages[pending.page].bands[pending.band].objects[pending.object];
            const int index = PageIndex(object.target_name);
            if (index < 0) {
                FailAt(*pending.source, object.line, "no page named " + object.target_name);
            }
            // A page naming itself is reported at the subreport object; longer loops are found by
            // CheckCycle.
            if (static_cast<std::size_t>(index) == pending.page) {
                FailAt(*pending.source, object.line,
                       "a page cannot print itself through a subreport");
            }
            object.target_page = index;
        }
        // Every page is a starting point, so a loop is found even among pages that no other page
        // reaches.
        for (std::size_t page = 0; page < template_.pages.size(); ++page) {
            std::vector<std::size_t> path;
            CheckCycle(page, path);
        }
    }

    // Depth-first walk over subreport targets, with the current chain in path. For example, with
    // page A printing B and B printing A, the walk from A reaches A again with path [A, B] and
    // fails at page A's line.
    void CheckCycle(std::size_t page, std::vector<std::size_t>& path) const {
        if (std::find(path.begin(), path.end(), page) != path.end()) {
            FailAt(source_, template_.pages[page].line,
                   "page " + template_.pages[page].name + " prints itself through its subreports");
        }
        path.push_back(page);
        for (const Band& band : template_.pages[page].bands) {
            for (const TemplateObject& object : band.objects) {
                if (object.kind == ObjectKind::kSubreport) {
                    CheckCycle(static_cast<std::size_t>(object.target_page), path);
                }
            }
        }
        // Popping on the way out lets a page be reached by several branches without counting as a
        // cycle.
        path.pop_back();
    }

    std::string_view xml_;
    Template template_;
    TemplateSource source_;
    LoadContext context_;
    // Holds the names of the bands of every page, so a band name is unique across the whole
    // template.
    std::set<std::string, std::less<>> band_names_;
    struct PendingSubreport {
        std::size_t page, band, object;
        const TemplateSource* source;
    };
    std::vector<PendingSubreport> subreports_;
    std::pair<std::string, int> pending_after_page_;
    // Taken from the report's split-bands attribute.
    bool split_bands_ = false;  // the default of the data bands' split
    int verification_line_ = 0;
    std::vector<int> row_style_lines_;
};

}  // namespace

Template LoadTemplate(std::string_view xml, std::string_view file, const ResourceStore& resources,
                      const FieldCheck& check) {
    // A Loader is built for each load and used only once.
    return Loader(xml, file, resources, check).Load();
}

Template LoadTemplateFile(const ResourceStore& resources, std::string_view file,
                          const FieldCheck& check) {
    const auto xml = resources.Find(file);
    // A file not found in the store fails with an Error that has no line, because there is no
    // source to point at.
    if (!xml) throw Error("There is no report template " + std::string(file));
    return LoadTemplate(*xml, file, resources, check);
}

}  // namespace orvane
