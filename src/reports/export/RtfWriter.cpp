/*
 * Turns a prepared document into one RTF string, with a section for each sheet. RtfOf gathers the
 * distinct font families, then runs a SheetWriter over each page. DrawSheet calls that writer back
 * for every object. Texts go straight into the body as frame paragraphs placed on the page, while
 * boxes, lines, ticks, bars and pictures are gathered as shapes and closed into one final
 * paragraph. Colours are numbered in one Colours table shared by all pages, so the colour table
 * and font table are put in front of the body only after every page is done.
 */
#include "reports/export/RtfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "reports/engine/TemplateLoader.h"
#include "reports/export/MarkupText.h"
#include "reports/export/SheetDrawing.h"

namespace orvane {
namespace {

constexpr double kTwipsPerUnit = 15;   // 1/96 inch
constexpr double kEmusPerUnit = 9525;  // shapes measure in English metric units
constexpr double kLineHeight = 1.15;   // of a text's size, as the painter spaces lines
constexpr double kInset = 1;           // between a text's frame and its box

// 96 units, one inch, make 1440 twips.
long Twips(double units) {
    return std::lround(units * kTwipsPerUnit);
}

// Used only for line widths: a pen of 1 unit is 9525 EMUs.
long Emus(double units) {
    return std::lround(units * kEmusPerUnit);
}

// A Windows-1252 text as RTF: control characters escaped, the upper half of
// the code page as \'hh, line breaks as \line.
std::string RtfText(std::string_view ansi) {
    std::string rtf;
    for (const char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += c;
        } else if (c == '\n') {
            rtf += "\\line ";
        } else if (c == '\t') {
            rtf += "\\tab ";
        } else if (byte >= 0x80 || byte < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            rtf += hex;
        } else {
            rtf += c;
        }
    }
    return rtf;
}

// A UTF-8 text as RTF: characters outside ASCII as \uN with "?" for readers
// that know no Unicode.
std::string RtfUnicode(std::string_view utf8) {
    std::string rtf;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            rtf += RtfText(utf8.substr(i, 1));
            ++i;
            continue;
        }
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        long code = byte & (0x3F >> (length - 1));
        // A sequence cut short at the end of the text uses only the bytes that are there.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            code = (code << 6) |
                   (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        rtf += "\\u" + std::to_string(code > 0x7FFF ? code - 0x10000 : code) + "?";
        i += static_cast<std::size_t>(length);
    }
    return rtf;
}

// The colour table: black first, every other colour once.
class Colours {
  public:
    // Entry 0 of the table is the empty default before the first semicolon, so a colour's index is
    // its place in colours_ plus one. Black is \cf1, and a first other colour such as 0xFF0000 is
    // pushed to place 1 and gets \cf2. The top byte is masked off, so colours that differ only
    // there share an entry.
    int Index(Colour colour) {
        const Colour rgb = colour & 0xFFFFFFu;
        const auto found = std::find(colours_.begin(), colours_.end(), rgb);
        if (found != colours_.end()) return static_cast<int>(found - colours_.begin()) + 1;
        colours_.push_back(rgb);
        return static_cast<int>(colours_.size());
    }

    // Each entry writes the red, green and blue bytes of 0xRRGGBB as decimal numbers.
    std::string Table() const {
        std::string table = "{\\colortbl;";
        for (const Colour rgb : colours_) {
            table += "\\red" + std::to_string((rgb >> 16) & 0xFF) + "\\green" +
                     std::to_string((rgb >> 8) & 0xFF) + "\\blue" + std::to_string(rgb & 0xFF) +
                     ";";
        }
        return table + "}\n";
    }

  private:
    std::vector<Colour> colours_ = {0};
};

// Shapes measure colours as 0xBBGGRR.
long ShapeColour(Colour colour) {
    // For example, 0x112233 becomes 0x332211.
    return static_cast<long>(((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF));
}

// One shape property, written as a name group and a value group.
std::string Property(std::string_view name, const std::string& value) {
    return "{\\sp{\\sn " + std::string(name) + "}{\\sv " + value + "}}";
}

// Texts are frames, paragraphs of their own; every drawn object is a shape
// in the one plain paragraph that closes the page.
class SheetWriter : public SheetShapes {
  public:
    SheetWriter(const PreparedDocument& document, const PreparedPage& page,
                const std::vector<std::string>& families, Colours& colours, std::string& rtf)
        : document_(document), page_(page), families_(families), colours_(colours), rtf_(rtf) {}

    void Write() {
        DrawSheet(page_, *this);
        // Frames were already written to the body while DrawSheet ran. The collected shapes follow
        // in one paragraph set in 1-point type (\fs2).
        rtf_ += "\\pard\\plain\\f0\\fs2 " + shapes_ + "\\par\n";
    }

    void Text(const PreparedObject& object) override { WriteText(page_, object); }

    void Rect(const SheetRect& box, Colour stroke, double pen, Colour fill) override {
        shapes_ += Shape(1, box, stroke, pen, fill);
    }

    void Line(const SheetPoint& from, const SheetPoint& to, Colour colour, double pen) override {
        shapes_ += LineShape(from, to, colour, pen);
    }

    // A tick is drawn as two strokes through its three points, each a line shape. The box goes
    // unused.
    void Tick(const orvane::Tick& tick, const SheetRect&, Colour colour) override {
        Line(tick.points[0], tick.points[1], colour, tick.pen);
        Line(tick.points[1], tick.points[2], colour, tick.pen);
    }

    void Picture(const PreparedObject& object) override { shapes_ += PictureShape(object); }

  private:
    // A frame inside a text's box by the width of a rule, so that readers
    // that fill frames white keep the box's own rules in sight.
    std::string Frame(double x, double y, double w, double h) const {
        return "\\pard\\plain\\phpg\\pvpg\\posx" + std::to_string(Twips(x + kInset)) + "\\posy" +
               std::to_string(Twips(y + kInset)) + "\\absw" +
               std::to_string(std::max(1L, Twips(w - 2 * kInset))) + "\\absh-" +
               std::to_string(std::max(1L, Twips(h - 2 * kInset))) +
               "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0";
    }

    // \fs counts half points, and a unit is three quarters of a point, so a size of 16 becomes
    // \fs24 (12 pt). The family's place in families_ is its number in the font table, because both
    // come from the same list.
    std::string Font(const PreparedObject& object) {
        const FontSpec& font = document_.fonts.at(object.font);
        const auto family = std::find(families_.begin(), families_.end(), font.family);
        std::string rtf = "\\f" + std::to_string(family - families_.begin()) + "\\fs" +
                          std::to_string(std::lround(font.size * 1.5));
        if (font.bold) rtf += "\\b";
        if (font.italic) rtf += "\\i";
        if (font.underline) rtf += "\\ul";
        // Text whose low 24 bits are zero (black) gets no \cf and uses the default colour.
        if ((object.colour & 0xFFFFFFu) != 0)
            rtf += "\\cf" + std::to_string(colours_.Index(object.colour));
        return rtf;
    }

    static const char* Alignment(HAlign align) {
        return align == HAlign::kRight ? "\\qr" : align == HAlign::kCenter ? "\\qc" : "\\ql";
    }

    // The room above the first line that places the lines as the text's
    // vertical alignment in its box says.
    std::string SpaceBefore(const PreparedObject& object, std::string_view text) const {
        // The block counts one line per line break plus one. Two lines at size 16 are 2 × 16 ×
        // 1.15 = 36.8 units high.
        const double lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
        const double block = lines * document_.fonts.at(object.font).size * kLineHeight;
        double before = object.padding_y;
        // Centred in a box 50 high, this leaves (50 − 36.8) / 2 = 6.6 units. Less the inset, that
        // is 5.6 units, or \sb84. A block taller than its box gets zero space, not negative space.
        if (object.valign == VAlign::kCenter) before = (object.h - block) / 2;
        if (object.valign == VAlign::kBottom) before = object.h - object.padding_y - block;
        return "\\sb" + std::to_string(std::max(0L, Twips(before - kInset)));
    }

    void WriteText(const PreparedPage& page, const PreparedObject& object) {
        const std::string_view text = page.Text(object);
        // Empty and all-space texts write no frame.
        if (text.find_first_not_of(' ') == std::string_view::npos) return;
        // A text with a cell width is split up by LetterCells, and its spaces leave their cells
        // empty.
        if (object.cell > 0) {
            // Letter boxes: one character centred in each box.
            for (const LetterCell& cell : LetterCells(page, object)) {
                rtf_ += Frame(cell.x, object.y, object.cell, object.h) + "\\qc" +
                        SpaceBefore(object, cell.letter) + Font(object) + " " +
                        RtfText(cell.letter) + "\\par\n";
            }
            return;
        }
        if (object.Has(kRotated)) {
            // The frame's text reads from the bottom of the box to its top.
            rtf_ += Frame(object.x, object.y, object.w, object.h) + "\\frmtxbtlr" +
                    Alignment(object.halign) + "\\li" +
                    std::to_string(Twips(std::max(0.0, object.padding_x - kInset))) + Font(object) +
                    " " + RtfText(text) + "\\par\n";
            return;
        }
        // The left indent holds the padding and the indent, and the right indent the padding, each
        // less the frame's inset. \sl with a minus sign fixes the line spacing at exactly size ×
        // 1.15, the same height SpaceBefore counts on.
        rtf_ += Frame(object.x, object.y, object.w, object.h) + Alignment(object.halign) + "\\li" +
                std::to_string(Twips(std::max(0.0, object.padding_x + object.indent - kInset))) +
                "\\ri" + std::to_string(Twips(std::max(0.0, object.padding_x - kInset))) +
                SpaceBefore(object, text) + "\\sl-" +
                std::to_string(Twips(document_.fonts.at(object.font).size * kLineHeight)) +
                "\\slmult0" + Font(object) + " " + RtfText(text) + "\\par\n";
    }

    std::string ShapeStart(const SheetRect& box) {
        // z numbers the shapes in drawing order within one page, so later shapes lie above earlier
        // ones. Each SheetWriter starts again at 0, and \shplid gives each shape on the page its
        // own id.
        const int z = z_++;
        return "{\\shp{\\*\\shpinst\\shpleft" + std::to_string(Twips(box.x)) + "\\shptop" +
               std::to_string(Twips(box.y)) + "\\shpright" + std::to_string(Twips(box.x + box.w)) +
               "\\shpbottom" + std::to_string(Twips(box.y + box.h)) +
               "\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0"
               "\\shpz" +
               std::to_string(z) + "\\shplid" + std::to_string(1025 + z);
    }

    std::string Stroke(Colour colour, double pen) const {
        // A pen of zero or less, or a colour whose top byte is zero, draws no outline.
        if (pen <= 0 || (colour >> 24) == 0) return Property("fLine", "0");
        return Property("lineColor", std::to_string(ShapeColour(colour))) +
               Property("lineWidth", std::to_string(Emus(pen)));
    }

    std::string Shape(int type, const SheetRect& box, Colour stroke, double pen, Colour fill) {
        std::string rtf =
            ShapeStart(box) + Property("shapeType", std::to_string(type)) + Stroke(stroke, pen);
        // Only a fill whose top byte is nonzero paints the shape; otherwise the shape is left
        // hollow.
        if ((fill >> 24) != 0) {
            rtf +=
                Property("fFilled", "1") + Property("fillColor", std::to_string(ShapeColour(fill)));
        } else {
            rtf += Property("fFilled", "0");
        }
        return rtf + "}}";
    }

    std::string LineShape(const SheetPoint& from, const SheetPoint& to, Colour colour, double pen) {
        const SheetRect box{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                            std::abs(to.y - from.y)};
        // Shape type 20 is a straight line across its box. From (10, 50) to (60, 20), the box is
        // at 10, 20 and is 50 × 30, and y falls while x grows, so the line is flipped to run from
        // bottom left to top right. Level and upright lines need no flip.
        std::string rtf = ShapeStart(box) + Property("shapeType", "20") + Stroke(colour, pen);
        // A line runs from the top left corner of its box to the bottom right
        // one unless flipped.
        if ((to.x < from.x) != (to.y < from.y) && box.w > 0 && box.h > 0)
            rtf += Property("fFlipH", "1");
        return rtf + "}}";
    }

    std::string PictureShape(const PreparedObject& object) {
        const std::string& bytes = *document_.pictures.at(object.picture).bytes;
        const std::string_view type = PictureMediaType(bytes);
        // Pictures of any other type give an empty string and are left off the page.
        if (type != "image/png" && type != "image/jpeg") return {};
        // The picture bytes go into the \pict group as lowercase hex, two digits per byte.
        std::string hex;
        hex.reserve(bytes.size() * 2);
        static constexpr char kDigits[] = "0123456789abcdef";
        for (const char c : bytes) {
            hex += kDigits[(static_cast<unsigned char>(c) >> 4) & 15];
            hex += kDigits[static_cast<unsigned char>(c) & 15];
        }
        const std::string picture =
            std::string("{\\pict") + (type == "image/png" ? "\\pngblip" : "\\jpegblip") + "\\picw" +
            std::to_string(std::lround(object.w)) + "\\pich" +
            std::to_string(std::lround(object.h)) + "\\picwgoal" + std::to_string(Twips(object.w)) +
            "\\pichgoal" + std::to_string(Twips(object.h)) + "\n" + hex + "}";
        // Shape type 75 is a picture frame with no outline, holding the \pict group as its pib
        // property.
        return ShapeStart({object.x, object.y, object.w, object.h}) + Property("shapeType", "75") +
               Property("fLine", "0") + Property("pib", picture) + "}}";
    }

    const PreparedDocument& document_;
    const PreparedPage& page_;
    const std::vector<std::string>& families_;
    Colours& colours_;
    std::string& rtf_;
    // The drawn shapes of this page, kept until Write closes the page with them.
    std::string shapes_;
    int z_ = 0;
};

// Each family is numbered by its place in the list, with an RTF family class from FaceKindOf and
// the ANSI character set.
std::string FontTable(const std::vector<std::string>& families) {
    std::string table = "{\\fonttbl";
    for (std::size_t i = 0; i < families.size(); ++i) {
        const FaceKind kind = FaceKindOf(families[i]);
        table += "{\\f" + std::to_string(i) +
                 (kind == FaceKind::kMonospace ? "\\fmodern\\fprq1"
                  : kind == FaceKind::kSans    ? "\\fswiss\\fprq2"
                                               : "\\froman\\fprq2") +
                 "\\fcharset0 " + RtfText(families[i]) + ";}";
    }
    return table + "}\n";
}

// Every sheet sets its own page size with zero margins, so frame and shape positions measured from
// the page corner match the sheet.
std::string Section(const PreparedPage& page) {
    const std::string width = std::to_string(Twips(page.width));
    const std::string height = std::to_string(Twips(page.height));
    return "\\sectd\\sbkpage\\pgwsxn" + width + "\\pghsxn" + height +
           "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0\n";
}

}  // namespace

std::optional<std::string> RtfOf(const PreparedDocument& document,
                                 const DocumentProperties& properties,
                                 const ExportProgress& progress) {
    // Families in order of first use, each listed once, so Font finds the family of every document
    // font here.
    std::vector<std::string> families;
    for (const FontSpec& font : document.fonts) {
        if (std::find(families.begin(), families.end(), font.family) == families.end())
            families.push_back(font.family);
    }
    // A document without fonts still needs an \f0 for the shape paragraphs.
    if (families.empty()) families.emplace_back("Times New Roman");
    Colours colours;
    std::string body;
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        const PreparedPage& page = document.pages[static_cast<std::size_t>(i)];
        // \sect closes the previous section before the next sheet's section opens.
        if (i > 0) body += "\\sect";
        body += Section(page);
        SheetWriter(document, page, families, colours, body).Write();
        // Progress is checked after each page, and stopping discards everything written so far.
        if (!GoOn(progress, i + 1, total)) return std::nullopt;
    }
    // the paper of the first sheet, A4 for a document without sheets
    const PaperSize paper = document.pages.empty() ? kA4
                                                   : PaperSize{document.pages.front().width,
                                                               document.pages.front().height};
    // The header is put together after the pages because the colour table grows while they are
    // written. The title is taken as Windows-1252 text, and the author and subject as UTF-8.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\n" + FontTable(families) + colours.Table() +
           "{\\info{\\title " + RtfText(properties.title) + "}{\\author " +
           RtfUnicode(properties.author) + "}{\\subject " + RtfUnicode(properties.subject) +
           "}}\n\\paperw" + std::to_string(Twips(paper.width)) + "\\paperh" +
           std::to_string(Twips(paper.height)) + "\\margl0\\margr0\\margt0\\margb0\n" + body +
           "}\n";
}

}  // namespace orvane
