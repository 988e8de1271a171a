/*
 * Writes a prepared document as a PDF file: first its pictures, then a content stream and page
 * object for each sheet, then the fonts and the shared dictionaries reserved at the start.
 * SheetContent turns a sheet's objects into drawing operators in sheet units, under a matrix that
 * scales to points and flips the y axis. It tracks fill colour, stroke colour and pen width so
 * unchanged settings are not written again, and keeps strokes of one pen in one open path until
 * something else must be drawn. Text takes its codes and widths from PdfFonts, and each glyph is
 * placed where the layout puts it.
 */
#include "reports/pdf/PdfWriter.h"

#include <algorithm>
#include <cmath>

#include "reports/engine/ObjectShapes.h"
#include "reports/pdf/FaceMeasurer.h"
#include "reports/pdf/PdfFile.h"
#include "reports/pdf/PdfFonts.h"
#include "reports/pdf/PngImage.h"
#include "reports/pdf/ReportFace.h"
#include "reports/pdf/TextPlacement.h"

namespace orvane {
namespace {

// Points are 72 per inch, so this makes 96 sheet units an inch: 0.75 points per unit.
constexpr double kPointsPerUnit = 72.0 / 96.0;

bool Visible(Colour colour) {
    // The top byte is alpha. A zero alpha draws nothing, and AppendColour ignores the alpha of
    // anything drawn.
    return (colour >> 24) != 0;
}

void AppendColour(std::string& out, Colour colour) {
    for (const int shift : {16, 8, 0}) {
        // Each channel becomes a value from 0 to 1 with a trailing space: 0xFF8000 writes "1 0.502
        // 0 ".
        AppendNumber(out, static_cast<double>((colour >> shift) & 0xFF) / 255.0);
        out += ' ';
    }
}

// Draws the objects of one sheet into its content stream, in their order:
// what comes later covers what came before, as on the painter. Frames and
// lines of one pen are gathered into one path.
class SheetContent {
  public:
    SheetContent(PdfFonts& fonts, const std::vector<SizedFace>& sized,
                 const std::vector<int>& pictures)
        : fonts_(fonts), sized_(sized), pictures_(pictures) {}

    std::string Draw(const PreparedPage& page) {
        out_.clear();
        out_.reserve(page.objects.size() * 48);
        // The matrix [0.75 0 0 -0.75 0 h*0.75] flips y, because sheet coordinates grow downward:
        // with a height of 1123 units, y=0 lands at 842.25 points, the top edge. 0 J 0 j sets butt
        // caps and miter joins for strokes.
        AppendNumber(out_, kPointsPerUnit);
        out_ += " 0 0 ";
        AppendNumber(out_, -kPointsPerUnit);
        out_ += " 0 ";
        AppendNumber(out_, page.height * kPointsPerUnit);
        out_ += " cm 0 J 0 j\n";
        Forget();
        for (const PreparedObject& object : page.objects) Draw(page, object);
        // Strokes still gathered at the end of the sheet need their S.
        EndPath();
        // out_ is moved out here, which is why Draw clears it first.
        return std::move(out_);
    }

  private:
    void Draw(const PreparedPage& page, const PreparedObject& object) {
        switch (object.kind) {
            case PreparedKind::kText:
                DrawText(page.Text(object), object);
                break;
            case PreparedKind::kBox:
                // The fill comes before the frame, so the frame stays on top.
                if (Visible(object.fill))
                    FillRect({object.x, object.y, object.w, object.h}, object.fill);
                if (object.pen > 0 && Visible(object.colour)) StrokeRect(object);
                break;
            case PreparedKind::kLine:
                if (object.pen > 0 && Visible(object.colour)) {
                    UsePen(object.colour, object.pen);
                    Point(object.x, object.y);
                    out_ += "m ";
                    Point(object.x + object.w, object.y + object.h);
                    out_ += "l\n";
                }
                break;
            case PreparedKind::kCheckBox:
                DrawCheckBox(object);
                break;
            case PreparedKind::kBarcode:
                DrawBarcode(page, object);
                break;
            case PreparedKind::kPicture:
                DrawPicture(object);
                break;
        }
    }

    // The graphics state is unknown: after a restore, and at the start.
    void Forget() {
        fill_ = kNoColour;
        stroke_ = kNoColour;
        pen_ = -1;
    }

    void Number(double value) {
        AppendNumber(out_, value);
        out_ += ' ';
    }

    void Point(double x, double y) {
        Number(x);
        Number(y);
    }

    void RectOperands(const TextBox& r) {
        Point(r.x, r.y);
        Point(r.w, r.h);
        out_ += "re ";
    }

    void EndPath() {
        if (!path_open_) return;
        out_ += "S\n";
        path_open_ = false;
    }

    void UsePen(Colour colour, double width) {
        // Another stroke of the same colour and width joins the open path. Anything else paints
        // that path first, since colour and width apply to a path only when it is stroked.
        if (path_open_ && colour == stroke_ && width == pen_) return;
        EndPath();
        if (colour != stroke_) {
            AppendColour(out_, colour);
            out_ += "RG ";
            stroke_ = colour;
        }
        if (width != pen_) {
            Number(width);
            out_ += "w ";
            pen_ = width;
        }
        path_open_ = true;
    }

    void UseFill(Colour colour) {
        // Callers end any open path before this, because colour operators may not appear while a
        // path is being built.
        if (colour == fill_) return;
        AppendColour(out_, colour);
        out_ += "rg ";
        fill_ = colour;
    }

    void StrokeRect(const PreparedObject& object) {
        UsePen(object.colour, object.pen);
        RectOperands({object.x, object.y, object.w, object.h});
        out_ += '\n';
    }

    void FillRect(const TextBox& r, Colour colour) {
        EndPath();
        UseFill(colour);
        RectOperands(r);
        out_ += "f\n";
    }

    void DrawCheckBox(const PreparedObject& object) {
        if (object.Has(kFramed)) StrokeRect(object);
        if (!object.Has(kChecked)) return;
        EndPath();
        const Tick tick = TickOf(object);
        // Round caps and joins for the tick are set inside q/Q so they stay out of later strokes.
        // Forget follows because Q brings back a state the tracked values no longer describe.
        out_ += "q ";
        AppendColour(out_, object.colour);
        out_ += "RG ";
        Number(tick.pen);
        out_ += "w 1 J 1 j ";
        for (std::size_t i = 0; i < tick.points.size(); ++i) {
            Point(tick.points[i].x, tick.points[i].y);
            out_ += i == 0 ? "m " : "l ";
        }
        out_ += "S Q\n";
        Forget();
    }

    void DrawBarcode(const PreparedPage& page, const PreparedObject& object) {
        EndPath();
        UseFill(object.colour);
        // All bars form one path, filled by a single f.
        for (const SheetRect& bar : BarcodeBars(page, object))
            RectOperands({bar.x, bar.y, bar.w, bar.h});
        out_ += "f\n";
    }

    void DrawPicture(const PreparedObject& object) {
        const int image = pictures_.at(object.picture);
        if (image == 0) return;
        EndPath();
        out_ += "q ";
        // The image's unit square is scaled with a negative height and moved to the box's bottom
        // edge, so (0,1) lands on (x, y) and the image's first row prints at the top despite the
        // flipped page.
        Number(object.w);
        out_ += "0 0 ";
        Number(-object.h);
        Point(object.x, object.y + object.h);
        out_ += "cm /Im" + std::to_string(object.picture) + " Do Q\n";
        Forget();
    }

    void DrawText(std::string_view text, const PreparedObject& object) {
        if (text.empty()) return;
        if (!object.Has(kRotated)) {
            DrawUprightText(text, object);
            return;
        }
        // Laid out upright in a box as wide as its own box is high, then
        // turned a quarter to the left about the box's bottom left corner.
        EndPath();
        // Example: a box at x=10, y=20 that is 30 wide and 100 high lays its text out in a box 100
        // wide and 30 high. The matrix [0 -1 1 0 10 120] sends upright (u, v) to (10+v, 120-u), so
        // the lines run upward from the bottom left corner.
        PreparedObject upright = object;
        upright.x = 0;
        upright.y = 0;
        upright.w = object.h;
        upright.h = object.w;
        out_ += "q 0 -1 1 0 ";
        Point(object.x, object.y + object.h);
        out_ += "cm\n";
        Forget();
        DrawUprightText(text, upright);
        out_ += "Q\n";
        Forget();
    }

    void DrawUprightText(std::string_view text, const PreparedObject& object) {
        const SizedFace& font = sized_[object.font];
        const PlacedText placed = PlaceText(text, object, font);
        // The layout's clip rectangle is set inside q, and EndClip's Q removes it.
        if (placed.clipped) Clip(placed.clip);
        glyphs_.clear();
        for (std::size_t i = 0; i < placed.lines.size(); ++i) {
            const PlacedLine& line = placed.lines[i];
            // glyphs_ gathers the glyphs of lines on one baseline until ShowGlyphs prints and
            // clears them.
            AddLine(object.font, line);
            // Lines on one baseline (letter boxes) print as one run.
            if (i + 1 == placed.lines.size() || placed.lines[i + 1].baseline != line.baseline)
                ShowGlyphs(object, line.baseline);
            if (font.underline && line.width > 0) {
                const double y = line.baseline + font.underline_offset;
                UsePen(object.colour, font.underline_thickness);
                Point(line.x, y);
                out_ += "m ";
                Point(line.x + line.width, y);
                out_ += "l\n";
            }
        }
        if (placed.clipped) EndClip();
    }

    void Clip(const TextBox& r) {
        EndPath();
        out_ += "q ";
        RectOperands(r);
        out_ += "W n\n";
    }

    void EndClip() {
        out_ += "Q\n";
        Forget();
    }

    void AddLine(std::size_t font, const PlacedLine& line) {
        const SizedFace& face = sized_[font];
        double x = line.x;
        for (const char c : line.text) {
            const auto byte = static_cast<unsigned char>(c);
            // Control characters leave room but print nothing, nor does a
            // character the face lacks.
            if (byte >= ' ') {
                const std::uint16_t code = fonts_.Code(font, byte);
                if (code != 0) glyphs_.push_back({code, x});
            }
            // The layout's advance applies even to skipped characters, so later glyphs keep their
            // places.
            x += face.advance[byte];
        }
    }

    // The gathered glyphs on one baseline: each where the layout puts it,
    // the file's own advance corrected where it differs.
    void ShowGlyphs(const PreparedObject& object, double baseline) {
        if (glyphs_.empty()) return;
        EndPath();
        UseFill(object.colour);
        const SizedFace& font = sized_[object.font];
        // The text matrix flips y again so glyphs stand upright on the flipped page, and it starts
        // at the first glyph's x on the baseline.
        out_ += "BT /" + fonts_.Resource(object.font) + " " + std::to_string(font.size) +
                " Tf 1 0 0 -1 ";
        Point(glyphs_.front().x, baseline);
        out_ += "Tm [<";
        for (std::size_t i = 0; i < glyphs_.size(); ++i) {
            if (i > 0) {
                // TJ moves the next glyph by the previous width minus the number written, in
                // thousandths of the size, so the correction makes the move match the layout.
                // Example: at size 10, glyphs at 0 and 6.2 move 620; with a width of 600 the
                // correction is -20, written as ">-20<".
                const double moved = (glyphs_[i].x - glyphs_[i - 1].x) * 1000.0 / font.size;
                const double correction = fonts_.Width(object.font, glyphs_[i - 1].code) - moved;
                // Smaller corrections would print as 0, since AppendNumber keeps three decimals.
                if (std::abs(correction) >= 0.0005) {
                    out_ += '>';
                    AppendNumber(out_, correction);
                    out_ += '<';
                }
            }
            AppendHex4(out_, glyphs_[i].code);
        }
        out_ += ">]TJ ET\n";
        glyphs_.clear();
    }

    struct Glyph {
        std::uint16_t code;
        double x;
    };

    PdfFonts& fonts_;
    const std::vector<SizedFace>& sized_;
    const std::vector<int>& pictures_;
    std::string out_;
    std::vector<Glyph> glyphs_;
    bool path_open_ = false;
    Colour fill_ = kNoColour;
    Colour stroke_ = kNoColour;
    double pen_ = -1;
};

std::vector<SizedFace> SizedFaces(const PreparedDocument& document, const FaceMeasurer& faces) {
    std::vector<SizedFace> sized;
    // One entry for each document font, in order, so a font's index picks both its sized face and
    // its entry in PdfFonts.
    for (const FontSpec& font : document.fonts) sized.push_back(SizeFace(faces.Face(font), font));
    return sized;
}

// A picture as an image of the file, its transparency as a mask; 0 for a
// picture that cannot be read. Pictures are PNG files.
int AddPicture(PdfFile& file, const Picture& picture) {
    const std::optional<PngImage> image = ReadPng(*picture.bytes);
    if (!image) return 0;
    const std::string size =
        "/Width " + std::to_string(image->width) + "/Height " + std::to_string(image->height);
    std::string mask;
    // Transparency becomes a separate grey image used as the soft mask, added first so that its
    // number is known.
    if (image->alpha) {
        const int soft_mask = file.AddStream(
            "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceGray/BitsPerComponent 8",
            *image->alpha);
        mask = "/SMask " + std::to_string(soft_mask) + " 0 R";
    }
    return file.AddStream(
        "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceRGB/BitsPerComponent 8" + mask,
        image->rgb);
}

std::string MediaBox(const PreparedPage& page) {
    std::string box = "[0 0 ";
    AppendNumber(box, page.width * kPointsPerUnit);
    box += ' ';
    AppendNumber(box, page.height * kPointsPerUnit);
    return box + "]";
}

}  // namespace

std::optional<std::string> PdfFileOf(const PreparedDocument& document, const PdfDocumentInfo& info,
                                     const FaceMeasurer& faces, const PdfProgress& progress) {
    PdfFile file;
    // Catalogue, page tree and resources are reserved first, as objects 1 to 3, so pages can refer
    // to them before their bodies, which depend on later objects, are set.
    const int catalogue = file.Reserve();
    const int page_tree = file.Reserve();
    const int resources = file.Reserve();
    const int info_object = file.Add(PdfInfoDictionary(info));

    std::vector<int> pictures;
    std::string images;
    for (std::size_t i = 0; i < document.pictures.size(); ++i) {
        pictures.push_back(AddPicture(file, document.pictures[i]));
        if (pictures.back() != 0)
            images += "/Im" + std::to_string(i) + " " + std::to_string(pictures.back()) + " 0 R";
    }

    // Fonts are cut before any page is drawn, because drawing needs their codes and widths; their
    // objects are written after the pages.
    PdfFonts fonts(document, faces);
    const std::vector<SizedFace> sized = SizedFaces(document, faces);
    SheetContent content(fonts, sized, pictures);
    std::string kids;
    const int total = static_cast<int>(document.pages.size());
    for (int i = 0; i < total; ++i) {
        const PreparedPage& page = document.pages[static_cast<std::size_t>(i)];
        const int stream = file.AddStream("", content.Draw(page));
        const int sheet =
            file.Add("<</Type/Page/Parent " + std::to_string(page_tree) + " 0 R/MediaBox" +
                     MediaBox(page) + "/Resources " + std::to_string(resources) + " 0 R/Contents " +
                     std::to_string(stream) + " 0 R>>");
        kids += std::to_string(sheet) + " 0 R ";
        // The callback hears of each finished page and can stop the writing by returning false,
        // which drops the partial file.
        if (progress && !progress(i + 1, total)) return std::nullopt;
    }

    const std::string font_entries = fonts.Write(file);
    // Every page refers to this one dictionary, which names the fonts that print something and the
    // pictures that could be read.
    file.Set(resources, "<</ProcSet[/PDF/Text/ImageC]/Font<<" + font_entries + ">>" +
                            (images.empty() ? std::string() : "/XObject<<" + images + ">>") + ">>");
    file.Set(page_tree, "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(total) + ">>");
    file.Set(catalogue, "<</Type/Catalog/Pages " + std::to_string(page_tree) + " 0 R>>");
    return file.Bytes(catalogue, info_object);
}

}  // namespace orvane
