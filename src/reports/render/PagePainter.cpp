/*
 * Draws prepared sheets with a QPainter, queuing strokes and glyphs so that many objects go out in
 * few painter calls. The constructor builds sizing data for each document font, plus either a
 * QFont or a sized QRawFont depending on the mode, and decodes each picture once. Paint walks a
 * sheet's objects in order. Lines, frames, underlines and unclipped upright glyph texts are queued
 * in strokes_ and texts_. Fills, bar codes and pictures first call Flush, so everything queued
 * before them is drawn beneath them. An object's font index selects from faces_ and from whichever
 * of fonts_ or raws_ the mode fills.
 */
#include "reports/render/PagePainter.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "reports/engine/ObjectShapes.h"
#include "reports/render/ReportFonts.h"

namespace orvane {
namespace {

// fromRgba reads the colour as alpha in the top byte, followed by red, green and blue.
QColor ToQColor(Colour colour) {
    return QColor::fromRgba(colour);
}

QRectF Box(const PreparedObject& object) {
    return QRectF(object.x, object.y, object.w, object.h);
}

// Only a zero alpha byte counts as invisible: 0x80FF0000 is drawn, 0x00FF0000 is not.
bool Visible(Colour colour) {
    return (colour >> 24) != 0;
}

}  // namespace

PagePainter::PagePainter(const PreparedDocument& document, Texts texts, const FaceMeasurer* fonts)
    : document_(document), texts_mode_(texts) {
    // own_fonts_ is a member constructed before this body runs, so it can stand in when no
    // measurer is given.
    const FaceMeasurer& faces = fonts != nullptr ? *fonts : own_fonts_;
    // Each face's file is read once, whatever its sizes.
    std::map<std::string, QRawFont> files;
    for (const FontSpec& font : document.fonts) {
        const ReportFace& face = faces.Face(font);
        // faces_ gets one entry per document font in document order, so object.font indexes it
        // directly.
        faces_.push_back(SizeFace(face, font));
        if (texts == Texts::kOneByOne) {
            // In one-by-one mode raws_ stays empty and only fonts_ is filled.
            fonts_.push_back(ReportFont(font));
            continue;
        }
        // Raw fonts are cached by file path. The first font of a file opens it, and later fonts of
        // the same file copy that QRawFont and only change its pixel size.
        auto file = files.find(face.File());
        if (file == files.end()) {
            file = files
                       .try_emplace(face.File(), QString::fromStdString(face.File()),
                                    PixelSize(font), QFont::PreferNoHinting)
                       .first;
        }
        QRawFont sized = file->second;
        sized.setPixelSize(PixelSize(font));
        raws_.push_back(std::move(sized));
    }
    // A picture that fails to decode stays a null image that DrawPicture skips, so pictures_ keeps
    // the same indexes as document.pictures.
    for (const Picture& picture : document.pictures) {
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(picture.bytes->data()),
                           static_cast<int>(picture.bytes->size()));
        pictures_.push_back(std::move(image));
    }
}

void PagePainter::Paint(std::size_t page_index, QPainter& painter) {
    const PreparedPage& page = document_.pages.at(page_index);
    // save and restore keep these render hints and the brush from leaking into the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setBrush(Qt::NoBrush);
    for (const PreparedObject& object : page.objects) {
        switch (object.kind) {
            case PreparedKind::kText:
                DrawText(page, object, painter);
                break;
            case PreparedKind::kBox:
                DrawBox(object, painter);
                break;
            case PreparedKind::kLine:
                // Lines with no pen or an invisible colour are dropped. Others are queued by
                // colour and width, running from (x, y) to (x+w, y+h).
                if (object.pen > 0 && Visible(object.colour)) {
                    Strokes(object.colour, object.pen)
                        .lines.append(
                            QLineF(object.x, object.y, object.x + object.w, object.y + object.h));
                }
                break;
            case PreparedKind::kCheckBox:
                DrawCheckBox(object, painter);
                break;
            case PreparedKind::kBarcode:
                DrawBarcode(page, object, painter);
                break;
            case PreparedKind::kPicture:
                DrawPicture(object, painter);
                break;
        }
    }
    // Drawing whatever is still queued before restore means no batch carries over to the next
    // sheet.
    Flush(painter);
    painter.restore();
}

void PagePainter::DrawText(const PreparedPage& page, const PreparedObject& object,
                           QPainter& painter) {
    const std::string_view text = page.Text(object);
    if (text.empty()) return;
    if (!object.Has(kRotated)) {
        DrawPlacedText(text, object, painter);
        return;
    }
    // A turned text is laid out upright in a box as wide as its own box is
    // high, then turned a quarter to the left about the box's bottom left
    // corner.
    PreparedObject upright = object;
    upright.x = 0;
    upright.y = 0;
    upright.w = object.h;
    upright.h = object.w;
    painter.save();
    // After translating to the bottom left corner, rotating by -90 makes the upright x axis run up
    // the sheet, so the upright box's top edge lies along the object's left side.
    painter.translate(object.x, object.y + object.h);
    painter.rotate(-90);
    // turned_ forces the text to be drawn now, under the rotation; a queued text would be flushed
    // later without it.
    turned_ = true;
    DrawPlacedText(text, upright, painter);
    turned_ = false;
    painter.restore();
}

// Texts are gathered by font and colour and drawn with the frames; a text
// that is cut at its box or turned is drawn at once, under its clip or turn.
void PagePainter::DrawPlacedText(std::string_view text, const PreparedObject& object,
                                 QPainter& painter) {
    const PlacedText placed = PlaceText(text, object, faces_[object.font]);
    // Clipped or turned texts cannot join a shared batch, because that batch is drawn later
    // without their clip rectangle or rotation.
    const bool at_once = placed.clipped || turned_ || texts_mode_ == Texts::kOneByOne;
    if (at_once) {
        painter.save();
        painter.setPen(ToQColor(object.colour));
        if (placed.clipped) {
            painter.setClipRect(QRectF(placed.clip.x, placed.clip.y, placed.clip.w, placed.clip.h),
                                Qt::IntersectClip);
        }
    }
    // In this mode at_once is always true, so the save above is matched by the restore below.
    if (texts_mode_ == Texts::kOneByOne) {
        // As texts, for outputs that keep them; the font underlines them.
        painter.setFont(fonts_[object.font]);
        for (const PlacedLine& line : placed.lines)
            painter.drawText(QPointF(line.x, line.baseline), FromAnsi(line.text));
        painter.restore();
        return;
    }
    // A text drawn at once collects its glyphs into this local batch and draws it before restore.
    // Otherwise its glyphs join the shared batch for the same font and colour.
    TextBatch own{object.font, object.colour, {}, {}};
    TextBatch& batch = at_once ? own : Batch(object);
    for (const PlacedLine& line : placed.lines) {
        AddGlyphs(object, line, batch);
        DrawUnderline(object, line, at_once, painter);
    }
    if (at_once) {
        DrawGlyphs(own, painter);
        painter.restore();
    }
}

// A batch shares one raw font and colour, and its glyphs carry absolute positions, so the run is
// drawn at origin (0, 0).
void PagePainter::DrawGlyphs(const TextBatch& batch, QPainter& painter) const {
    if (batch.glyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(raws_[batch.font]);
    run.setGlyphIndexes(batch.glyphs);
    run.setPositions(batch.positions);
    painter.setPen(ToQColor(batch.colour));
    painter.drawGlyphRun(QPointF(0, 0), run);
}

PagePainter::TextBatch& PagePainter::Batch(const PreparedObject& object) {
    // A linear search makes one batch per font and colour pair. The returned reference stays valid
    // only until the next push into texts_.
    const auto batch = std::find_if(texts_.begin(), texts_.end(), [&](const TextBatch& b) {
        return b.font == object.font && b.colour == object.colour;
    });
    if (batch != texts_.end()) return *batch;
    texts_.push_back(TextBatch{object.font, object.colour, {}, {}});
    return texts_.back();
}

void PagePainter::AddGlyphs(const PreparedObject& object, const PlacedLine& line,
                            TextBatch& batch) const {
    const SizedFace& font = faces_[object.font];
    qreal x = line.x;
    // Every byte advances x by its entry in the advance table, so blanks still move later glyphs:
    // 'A' at x 10 with advance 7 puts the next character at 17.
    for (const char c : line.text) {
        const auto byte = static_cast<unsigned char>(c);
        // Blanks and control characters leave room but draw nothing, nor
        // does a character the font lacks.
        if (byte > ' ' && font.glyph[byte] != 0) {
            batch.glyphs.append(font.glyph[byte]);
            batch.positions.append(QPointF(x, line.baseline));
        }
        x += font.advance[byte];
    }
}

void PagePainter::DrawUnderline(const PreparedObject& object, const PlacedLine& line, bool at_once,
                                QPainter& painter) {
    const SizedFace& font = faces_[object.font];
    // Nothing is drawn for a font without underline or for a line of zero width.
    if (!font.underline || line.width <= 0) return;
    const qreal y = line.baseline + font.underline_offset;
    const QLineF underline(line.x, y, line.x + line.width, y);
    // A queued underline uses the underline thickness as its pen width, so it batches with frames
    // and lines of the same colour and width.
    if (!at_once) {
        Strokes(object.colour, static_cast<float>(font.underline_thickness))
            .lines.append(underline);
        return;
    }
    painter.setPen(
        QPen(ToQColor(object.colour), font.underline_thickness, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(underline);
}

PagePainter::StrokeBatch& PagePainter::Strokes(Colour colour, float width) {
    for (StrokeBatch& batch : strokes_) {
        // Widths are compared exactly as floats, so 0.5 and 0.50001 make separate batches.
        if (batch.colour == colour && batch.width == width) return batch;
    }
    strokes_.push_back(StrokeBatch{colour, width, {}, {}});
    return strokes_.back();
}

void PagePainter::DrawBox(const PreparedObject& object, QPainter& painter) {
    if (Visible(object.fill)) {
        // A fill covers what came before it, so queued strokes and texts are drawn first. The
        // box's own frame is queued afterwards and so lands on top of the fill.
        Flush(painter);
        painter.fillRect(Box(object), ToQColor(object.fill));
    }
    if (object.pen > 0 && Visible(object.colour))
        Strokes(object.colour, object.pen).rects.append(Box(object));
}

void PagePainter::DrawCheckBox(const PreparedObject& object, QPainter& painter) {
    // The frame joins the queued strokes, while the tick below is drawn at once with round caps
    // and joins under its own pen.
    if (object.Has(kFramed)) Strokes(object.colour, object.pen).rects.append(Box(object));
    if (!object.Has(kChecked)) return;
    const Tick tick = TickOf(object);
    QPainterPath path;
    path.moveTo(tick.points[0].x, tick.points[0].y);
    for (std::size_t i = 1; i < tick.points.size(); ++i)
        path.lineTo(tick.points[i].x, tick.points[i].y);
    painter.save();
    painter.setPen(
        QPen(ToQColor(object.colour), tick.pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

void PagePainter::DrawBarcode(const PreparedPage& page, const PreparedObject& object,
                              QPainter& painter) {
    // Bars are opaque filled rectangles, so the queue is drawn first to keep earlier objects
    // beneath them.
    Flush(painter);
    const QColor colour = ToQColor(object.colour);
    for (const SheetRect& bar : BarcodeBars(page, object))
        painter.fillRect(QRectF(bar.x, bar.y, bar.w, bar.h), colour);
}

void PagePainter::DrawPicture(const PreparedObject& object, QPainter& painter) {
    Flush(painter);
    // at() throws std::out_of_range for a picture index beyond the document's pictures.
    const QImage& image = pictures_.at(object.picture);
    if (!image.isNull()) painter.drawImage(Box(object), image);
}

// Draws what was gathered: frames and lines by pen, then texts by font and
// colour.
void PagePainter::Flush(QPainter& painter) {
    for (const StrokeBatch& batch : strokes_) {
        painter.setPen(
            QPen(ToQColor(batch.colour), batch.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        if (!batch.rects.isEmpty())
            painter.drawRects(batch.rects.constData(), static_cast<int>(batch.rects.size()));
        if (!batch.lines.isEmpty())
            painter.drawLines(batch.lines.constData(), static_cast<int>(batch.lines.size()));
    }
    // Clearing after drawing draws each queued item exactly once. Texts go after strokes, so they
    // sit above the frames and underlines queued alongside them.
    strokes_.clear();
    for (const TextBatch& batch : texts_) DrawGlyphs(batch, painter);
    texts_.clear();
}

// Fonts and pictures are built anew on every call, which is why PageView and the exports here each
// keep one PagePainter for all their sheets.
void PaintPage(const PreparedDocument& document, std::size_t page_index, QPainter& painter) {
    PagePainter(document).Paint(page_index, painter);
}

// At 300 dpi the factor is 3.125, so one sheet unit spans 3.125 device dots.
void UseUnits(QPainter& painter, double dots_per_inch) {
    painter.scale(dots_per_inch / 96.0, dots_per_inch / 96.0);
}

}  // namespace orvane
