/*
 * Exports a prepared document as an OpenDocument text document. Each page is one empty paragraph,
 * and the drawn frames, shapes and pictures are anchored to it by page number. For each page
 * WriteOdt runs DrawSheet with a PageWriter, which is called back for each text, rectangle, line,
 * tick and picture and appends page-anchored draw elements to one shared string. A single Styles
 * object names each distinct frame, paragraph, shape and paper as the writers ask for them; its
 * Xml and MasterXml are called only after all pages, for content.xml and styles.xml. Pictures are
 * stored in the package under the index-based paths from PicturePath, the same paths the image
 * references use.
 */
#include "reports/export/OdtWriter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "reports/export/MarkupText.h"
#include "reports/export/OdfPackage.h"
#include "reports/export/SheetDrawing.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

constexpr std::string_view kMimeType = "application/vnd.oasis.opendocument.text";

// Every drawn object stands on its page, in front of the (empty) text, at
// the place given from the page's top left corner.
constexpr std::string_view kOnThePage =
    " style:wrap=\"run-through\" style:run-through=\"foreground\""
    " style:vertical-pos=\"from-top\" style:vertical-rel=\"page\""
    " style:horizontal-pos=\"from-left\" style:horizontal-rel=\"page\"";

// The path of a picture inside the package.
std::string PicturePath(std::size_t picture, const std::string& bytes) {
    // Combines the index with the extension read from the bytes: picture 3 holding PNG bytes
    // becomes "Pictures/3.png", and unknown bytes get no extension.
    return "Pictures/" + std::to_string(picture) + std::string(PictureExtension(bytes));
}

std::string Place(double x, double y, double w, double h) {
    // Negative widths and heights are written as zero; x and y are written as given.
    return " svg:x=\"" + OdfLength(x) + "\" svg:y=\"" + OdfLength(y) + "\" svg:width=\"" +
           OdfLength(std::max(0.0, w)) + "\" svg:height=\"" + OdfLength(std::max(0.0, h)) + "\"";
}

// The automatic styles of the content, each look made once.
class Styles {
  public:
    explicit Styles(const PreparedDocument& document) : document_(document) {}

    // Frames of texts: their padding and vertical alignment, and whether
    // they are turned (shapes that keep their size).
    std::string Frame(const PreparedObject& object) {
        // The left padding includes the indent while the right padding does not, and top and
        // bottom both use padding_y.
        const auto key = std::make_tuple(object.padding_x + object.indent, object.padding_x,
                                         object.padding_y, object.valign, object.Has(kRotated));
        return Named(frames_, key, "fr");
    }

    // Paragraphs of texts: font, colour and alignment.
    std::string Paragraph(const PreparedObject& object, HAlign align) {
        // object.font is an index into document.fonts, which Xml reads with at().
        const auto key = std::make_tuple(object.font, object.colour, align);
        return Named(paragraphs_, key, "P");
    }

    // Shapes: pen and fill.
    std::string Shape(Colour stroke, double pen, Colour fill) {
        // Equal stroke, pen and fill share one style, whether the element is a rectangle, line,
        // tick or picture frame.
        return Named(shapes_, std::make_tuple(stroke, pen, fill), "gr");
    }

    std::string Xml() const {
        std::string xml = "<office:automatic-styles>\n";
        for (const auto& [key, name] : frames_) {
            const auto& [left, right, vertical, valign, turned] = key;
            // Frames are transparent and borderless, so only their text shows. Turned frames do
            // not grow to fit their text, so they keep the box they were given.
            xml +=
                "<style:style style:name=\"" + name +
                "\" style:family=\"graphic\"><style:graphic-properties" + std::string(kOnThePage) +
                " fo:border=\"none\" draw:stroke=\"none\" draw:fill=\"none\""
                " style:background-transparency=\"100%\""
                " fo:padding-left=\"" +
                OdfLength(left) + "\" fo:padding-right=\"" + OdfLength(right) +
                "\" fo:padding-top=\"" + OdfLength(vertical) + "\" fo:padding-bottom=\"" +
                OdfLength(vertical) + "\" draw:textarea-vertical-align=\"" +
                (valign == VAlign::kBottom   ? "bottom"
                 : valign == VAlign::kCenter ? "middle"
                                             : "top") +
                "\"" +
                (turned ? " draw:auto-grow-width=\"false\" draw:auto-grow-height=\"false\"" : "") +
                "/></style:style>\n";
        }
        for (const auto& [key, name] : paragraphs_) {
            const auto& [font, colour, align] = key;
            xml += "<style:style style:name=\"" + name +
                   "\" style:family=\"paragraph\"><style:paragraph-properties fo:margin=\"0in\""
                   " fo:line-height=\"115%\" fo:text-align=\"" +
                   (align == HAlign::kRight    ? "end"
                    : align == HAlign::kCenter ? "center"
                                               : "start") +
                   "\"/>";
            xml += OdfTextProperties(document_.fonts.at(font), colour) + "</style:style>\n";
        }
        for (const auto& [key, name] : shapes_) {
            const auto& [stroke, pen, fill] = key;
            xml += "<style:style style:name=\"" + name +
                   "\" style:family=\"graphic\"><style:graphic-properties" +
                   std::string(kOnThePage);
            // A stroke is written only with a positive pen and a nonzero top byte in its colour,
            // and a fill likewise needs a nonzero top byte. HexColour then drops that byte from
            // the written colour.
            if (pen > 0 && (stroke >> 24) != 0) {
                xml += " draw:stroke=\"solid\" svg:stroke-width=\"" + OdfLength(pen) +
                       "\" svg:stroke-color=\"" + HexColour(stroke) + "\"";
            } else {
                xml += " draw:stroke=\"none\"";
            }
            if ((fill >> 24) != 0) {
                xml += " draw:fill=\"solid\" draw:fill-color=\"" + HexColour(fill) + "\"";
            } else {
                xml += " draw:fill=\"none\"";
            }
            xml += " draw:shadow=\"hidden\"/></style:style>\n";
        }
        // The paragraphs that carry the pages: one per sheet, each opening
        // a page of its paper.
        for (const auto& [paper, name] : papers_) {
            // The "Sheet" style switches to the paper's master page, which starts a new page. The
            // "Next" style only breaks the page and stays on the master page already in use.
            // WriteOdt picks "Next" when a page has the same paper as the page before it.
            xml += "<style:style style:name=\"Sheet" + name +
                   "\" style:family=\"paragraph\" style:master-page-name=\"" + name +
                   "\"><style:paragraph-properties fo:margin=\"0in\"/></style:style>\n";
            xml += "<style:style style:name=\"Next" + name +
                   "\" style:family=\"paragraph\"><style:paragraph-properties fo:margin=\"0in\""
                   " fo:break-before=\"page\"/></style:style>\n";
        }
        return xml + "</office:automatic-styles>\n";
    }

    // The master page of a paper size ("A4", "Letter" or "W x H").
    std::string Paper(const PreparedPage& page) {
        const auto key = std::make_pair(page.width, page.height);
        const auto [at, added] = papers_.try_emplace(key, "");
        // Names count once the paper is added, so the first paper is "Paper1". Pages with equal
        // width and height share one name.
        if (added) at->second = "Paper" + std::to_string(papers_.size());
        return at->second;
    }

    // The page layouts and master pages of the papers, for styles.xml.
    std::string MasterXml() const {
        std::string layouts = "<office:automatic-styles>\n";
        std::string masters = "<office:master-styles>\n";
        for (const auto& [size, name] : papers_) {
            // Every layout is portrait with zero margins, so the page coordinates of the drawn
            // objects start at the paper's edge.
            layouts += "<style:page-layout style:name=\"Layout" + name +
                       "\"><style:page-layout-properties fo:page-width=\"" + OdfLength(size.first) +
                       "\" fo:page-height=\"" + OdfLength(size.second) +
                       "\" style:print-orientation=\"portrait\" fo:margin=\"0in\"/>"
                       "</style:page-layout>\n";
            masters += "<style:master-page style:name=\"" + name +
                       "\" style:page-layout-name=\"Layout" + name + "\"/>\n";
        }
        return layouts + "</office:automatic-styles>\n" + masters + "</office:master-styles>\n";
    }

  private:
    template <typename Key>
    static std::string Named(std::map<Key, std::string>& names, const Key& key,
                             const char* prefix) {
        const auto [at, added] = names.try_emplace(key, "");
        // Names count from 1, so the first frame style is "fr1", the first paragraph style "P1"
        // and the first shape style "gr1".
        if (added) at->second = prefix + std::to_string(names.size());
        return at->second;
    }

    const PreparedDocument& document_;
    std::map<std::tuple<float, float, float, VAlign, bool>, std::string> frames_;
    std::map<std::tuple<std::uint16_t, Colour, HAlign>, std::string> paragraphs_;
    std::map<std::tuple<Colour, double, Colour>, std::string> shapes_;
    std::map<std::pair<double, double>, std::string> papers_;
};

// Writes the drawn objects of one sheet, anchored to its page.
class PageWriter : public SheetShapes {
  public:
    // The anchor text is built once from the page's 1-based number and added to every element this
    // writer appends.
    PageWriter(const PreparedDocument& document, const PreparedPage& page, Styles& styles,
               std::size_t page_number, std::string& xml)
        : document_(document),
          page_(page),
          styles_(styles),
          anchor_(" text:anchor-type=\"page\" text:anchor-page-number=\"" +
                  std::to_string(page_number) + "\""),
          xml_(xml) {}

    void Text(const PreparedObject& object) override {
        const std::string_view text = page_.Text(object);
        // Texts that are empty or made only of blanks are skipped, since find_first_not_of gives
        // npos for both.
        if (text.find_first_not_of(' ') == std::string_view::npos) return;
        // The frame's width is the text box's height and its height is the box's width. The
        // rotation is given in radians, and the translation puts the pivot at (x, y + h).
        if (object.Has(kRotated)) {
            // Laid out in a box as wide as the text's box is high, turned a
            // quarter to the left about its bottom left corner.
            xml_ += "<draw:rect draw:style-name=\"" + styles_.Frame(object) + "\"" + anchor_ +
                    ZIndex() + " svg:width=\"" + OdfLength(object.h) + "\" svg:height=\"" +
                    OdfLength(object.w) +
                    "\" draw:transform=\"rotate (1.5707963267949) translate (" +
                    OdfLength(object.x) + " " + OdfLength(object.y + object.h) + ")\">" +
                    Paragraph(object, object.halign, text) + "</draw:rect>\n";
            return;
        }
        // A cell of zero or less means ordinary text, written in one frame across the box's width.
        if (object.cell <= 0) {
            Frame(object, object.halign, object.x, object.w, text);
            return;
        }
        // Letter boxes: one character centred in each box.
        for (const LetterCell& cell : LetterCells(page_, object)) {
            // Each letter gets a frame one cell wide at the x that LetterCells gives, and all of
            // them share the text's frame and paragraph styles.
            Frame(object, HAlign::kCenter, cell.x, object.cell, cell.letter);
        }
    }

    void Rect(const SheetRect& box, Colour stroke, double pen, Colour fill) override {
        xml_ += "<draw:rect draw:style-name=\"" + styles_.Shape(stroke, pen, fill) + "\"" +
                anchor_ + ZIndex() + Place(box.x, box.y, box.w, box.h) + "/>\n";
    }

    void Line(const SheetPoint& from, const SheetPoint& to, Colour colour, double pen) override {
        // Lines use a shape style with no fill.
        xml_ += "<draw:line draw:style-name=\"" + styles_.Shape(colour, pen, kNoColour) + "\"" +
                anchor_ + ZIndex() + " svg:x1=\"" + OdfLength(from.x) + "\" svg:y1=\"" +
                OdfLength(from.y) + "\" svg:x2=\"" + OdfLength(to.x) + "\" svg:y2=\"" +
                OdfLength(to.y) + "\"/>\n";
    }

    void Tick(const orvane::Tick& tick, const SheetRect& box, Colour colour) override {
        // The points of a polyline are given in a view box of its own.
        constexpr double kScale = 1000;
        std::string points;
        for (const SheetPoint& point : tick.points) {
            if (!points.empty()) points += ' ';
            // Each point is made relative to the box and scaled to the range 0 to 1000, then
            // rounded to a whole number: in a box at x 10 with width 20, a point at x 15 becomes
            // 250.
            points += std::to_string(std::lround((point.x - box.x) / box.w * kScale)) + "," +
                      std::to_string(std::lround((point.y - box.y) / box.h * kScale));
        }
        xml_ += "<draw:polyline draw:style-name=\"" + styles_.Shape(colour, tick.pen, kNoColour) +
                "\"" + anchor_ + ZIndex() + Place(box.x, box.y, box.w, box.h) +
                " svg:viewBox=\"0 0 1000 1000\" draw:points=\"" + points + "\"/>\n";
    }

    void Picture(const PreparedObject& object) override {
        // The image is referenced by the same path under which WriteOdt stores the picture.
        // pictures.at throws std::out_of_range for an index outside the document's pictures.
        xml_ += "<draw:frame draw:style-name=\"" + styles_.Shape(kNoColour, 0, kNoColour) + "\"" +
                anchor_ + ZIndex() + Place(object.x, object.y, object.w, object.h) +
                "><draw:image xlink:href=\"" +
                PicturePath(object.picture, *document_.pictures.at(object.picture).bytes) +
                "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/>"
                "</draw:frame>\n";
    }

  private:
    // Each element gets the next z-index, so later objects stand in front of earlier ones. A new
    // PageWriter is made for each page, so the count starts again at 0.
    std::string ZIndex() { return " draw:z-index=\"" + std::to_string(z_++) + "\""; }

    void Frame(const PreparedObject& object, HAlign align, double x, double w,
               std::string_view text) {
        xml_ += "<draw:frame draw:style-name=\"" + styles_.Frame(object) + "\"" + anchor_ +
                ZIndex() + Place(x, object.y, w, object.h) + "><draw:text-box>" +
                Paragraph(object, align, text) + "</draw:text-box></draw:frame>\n";
    }

    // A text as one paragraph, its lines broken where the text breaks them.
    std::string Paragraph(const PreparedObject& object, HAlign align, std::string_view text) {
        std::string xml = "<text:p text:style-name=\"" + styles_.Paragraph(object, align) + "\">";
        std::size_t start = 0;
        // The <= test means a text ending in a newline gets a line break followed by an empty
        // piece. "a\nb" becomes "a", a line break, then "b". Each piece is converted from
        // Windows-1252 to UTF-8 and keeps its runs of blanks.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (start > 0) xml += "<text:line-break/>";
            xml += OdfParagraphText(AnsiToUtf8(text.substr(start, end - start)));
            start = end + 1;
        }
        return xml + "</text:p>";
    }

    const PreparedDocument& document_;
    const PreparedPage& page_;
    Styles& styles_;
    std::string anchor_;
    std::string& xml_;
    int z_ = 0;
};

}  // namespace

bool WriteOdt(const PreparedDocument& document, const std::filesystem::path& out,
              const DocumentProperties& properties, const ExportProgress& progress) {
    // One Styles object serves all pages, so equal looks share styles across the whole document.
    Styles styles(document);
    std::string drawn, sheets;
    const int total = static_cast<int>(document.pages.size());
    std::string paper;
    for (int i = 0; i < total; ++i) {
        const PreparedPage& page = document.pages[static_cast<std::size_t>(i)];
        // The draw objects of all pages go into `drawn`, ahead of every page paragraph. Their
        // page-number anchor, not their position in the XML, decides which page they appear on.
        PageWriter writer(document, page, styles, static_cast<std::size_t>(i) + 1, drawn);
        DrawSheet(page, writer);
        const std::string this_paper = styles.Paper(page);
        // The first page always takes "Sheet", because `paper` starts empty and Paper never
        // returns an empty name.
        sheets += "<text:p text:style-name=\"" +
                  std::string(this_paper == paper ? "Next" : "Sheet") + this_paper + "\"/>\n";
        paper = this_paper;
        // When the progress callback says stop, the function returns before any file is written.
        if (!GoOn(progress, i + 1, total)) return false;
    }
    // With no pages, the body still holds one paragraph.
    if (total == 0) sheets = "<text:p/>\n";

    // Xml is called here, after every page has been drawn, because the writers register the styles
    // while drawing.
    const std::string content = OdfDocumentStart("office:document-content") +
                                OdfFontFaces(document.fonts) + styles.Xml() +
                                "<office:body><office:text>\n" + drawn + sheets +
                                "</office:text></office:body>\n</office:document-content>\n";
    const std::string styles_part = OdfDocumentStart("office:document-styles") +
                                    OdfFontFaces(document.fonts) + styles.MasterXml() +
                                    "</office:document-styles>\n";
    std::vector<OdfEntry> entries = {{"content.xml", "text/xml", content},
                                     {"styles.xml", "text/xml", styles_part},
                                     OdfMeta(properties)};
    // Pictures are added after meta.xml, in index order. Each goes under the path its image
    // references use, with a media type read from its first bytes.
    for (std::size_t i = 0; i < document.pictures.size(); ++i) {
        const std::string& bytes = *document.pictures[i].bytes;
        entries.push_back({PicturePath(i, bytes), std::string(PictureMediaType(bytes)), bytes});
    }
    WriteOdfPackage(out, kMimeType, entries);
    return true;
}

}  // namespace orvane
