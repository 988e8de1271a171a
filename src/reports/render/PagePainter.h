#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "reports/engine/PreparedDocument.h"
#include "reports/pdf/FaceMeasurer.h"
#include "reports/pdf/TextPlacement.h"

namespace orvane {

// Draws the prepared sheets of one document on any QPainter: the preview,
// the printer, images and SVG all go through here (PDF files have a writer
// of their own that places everything alike). Fonts and pictures are made
// once per document. The painter's coordinates must be units of 1/96 inch
// from the sheet's top left corner (see UseUnits).
//
// Texts and frames are gathered by font and colour, and by pen, and drawn in
// a few calls: what they draw does not cover anything, so only fills,
// pictures and bar codes, which do, make the gathered ones be drawn first.
// Texts cut at their box or turned are drawn at once.
class PagePainter {
  public:
    // Without glyph runs every text is drawn as text on its own, as outputs
    // that keep texts as such (SVG) need; glyph runs would become outlines.
    enum class Texts { kGlyphRuns, kOneByOne };

    // Takes the faces from `fonts` when given (a batch worker's, which
    // keeps them from one document to the next), else looks them up itself.
    explicit PagePainter(const PreparedDocument& document, Texts texts = Texts::kGlyphRuns,
                         const FaceMeasurer* fonts = nullptr);

    void Paint(std::size_t page_index, QPainter& painter);

  private:
    struct TextBatch {
        std::uint16_t font;
        Colour colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    struct StrokeBatch {
        Colour colour;
        float width;
        QList<QRectF> rects;
        QList<QLineF> lines;
    };

    void DrawText(const PreparedPage& page, const PreparedObject& object, QPainter& painter);
    void DrawPlacedText(std::string_view text, const PreparedObject& object, QPainter& painter);
    void AddGlyphs(const PreparedObject& object, const PlacedLine& line, TextBatch& batch) const;
    TextBatch& Batch(const PreparedObject& object);
    void DrawGlyphs(const TextBatch& batch, QPainter& painter) const;
    void DrawUnderline(const PreparedObject& object, const PlacedLine& line, bool at_once,
                       QPainter& painter);
    void DrawBox(const PreparedObject& object, QPainter& painter);
    void DrawCheckBox(const PreparedObject& object, QPainter& painter);
    void DrawBarcode(const PreparedPage& page, const PreparedObject& object, QPainter& painter);
    void DrawPicture(const PreparedObject& object, QPainter& painter);
    StrokeBatch& Strokes(Colour colour, float width);
    void Flush(QPainter& painter);

    const PreparedDocument& document_;
    Texts texts_mode_;
    FaceMeasurer own_fonts_;    // the faces when none are given
    std::vector<QFont> fonts_;  // for texts drawn one by one
    std::vector<SizedFace> faces_;
    std::vector<QRawFont> raws_;  // of each font, for texts drawn as glyph runs
    std::vector<QImage> pictures_;
    std::vector<TextBatch> texts_;
    std::vector<StrokeBatch> strokes_;
    bool turned_ = false;  // drawing a turned text: it goes straight to the painter
};

// Draws one sheet of a document (see PagePainter).
void PaintPage(const PreparedDocument& document, std::size_t page_index, QPainter& painter);

// Scales a painter of a device with `dots_per_inch` to units of 1/96 inch.
void UseUnits(QPainter& painter, double dots_per_inch);

}  // namespace orvane
