#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRawFont>

#include "reports/render/PagePainter.h"
#include "reports/render/ReportFace.h"
#include "reports/render/ReportFonts.h"

namespace orvane {
namespace {

// Every face the templates print with.
std::vector<FontSpec> Faces() {
    std::vector<FontSpec> faces;
    for (const char* family : {"Book Antiqua", "Times New Roman", "Courier New", "Arial"}) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) faces.push_back({family, 13, bold, italic});
        }
    }
    return faces;
}

// The sizes derived from one face measure as the toolkit measures a font
// looked up at that size, and the painter places glyphs as a font looked up at
// that size advances: the layout and the printed page stay as they were.
TEST(ReportFace, DerivedSizesMeasureAsFontsLookedUpAtThatSize) {
    for (const FontSpec& base : Faces()) {
        const ReportFace face(base);
        for (const double size : {1.0, 6.6, 8.0, 9.0, 10.4, 11.0, 12.0, 13.0, 16.0, 21.0, 35.0}) {
            FontSpec font = base;
            font.size = size;
            font.underline = size > 20;
            SCOPED_TRACE(font.family + " " + std::to_string(size) + (font.bold ? " bold" : "") +
                         (font.italic ? " italic" : ""));
            const QFontMetricsF looked_up(ReportFont(font));
            const FontMetrics derived = face.MetricsAt(PixelSize(font));
            EXPECT_EQ(derived.line_height, looked_up.lineSpacing());
            const QRawFont raw = QRawFont::fromFont(ReportFont(font));
            const std::array<double, 256> advances = face.GlyphAdvancesAt(PixelSize(font));
            for (int byte = ' '; byte < 256; ++byte) {
                const char c = static_cast<char>(byte);
                const QString character = FromAnsi(std::string_view(&c, 1));
                ASSERT_EQ(derived.advance[static_cast<std::size_t>(byte)],
                          looked_up.horizontalAdvance(character))
                    << byte;
                quint32 glyph = 0;
                int count = 1;
                if (!raw.glyphIndexesForChars(character.constData(), 1, &glyph, &count)) glyph = 0;
                QPointF advance;
                raw.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
                ASSERT_EQ(face.Glyphs()[static_cast<std::size_t>(byte)], glyph) << byte;
                ASSERT_EQ(advances[static_cast<std::size_t>(byte)], advance.x()) << byte;
            }
        }
    }
}

TEST(ReportFace, AMeasurerKeepsOneFacePerFamilyWeightAndSlant) {
    const QtTextMeasurer measurer;
    const ReportFace& regular = measurer.Face({"Arial", 9});
    EXPECT_EQ(&measurer.Face({"Arial", 21}), &regular);
    EXPECT_NE(&measurer.Face({"Arial", 9, true}), &regular);
    EXPECT_NE(&measurer.Face({"Times New Roman", 9}), &regular);
    // Fractional sizes print at the nearest whole pixel.
    EXPECT_EQ(measurer.Metrics({"Arial", 10.4}).advance, measurer.Metrics({"Arial", 10}).advance);
}

}  // namespace
}  // namespace orvane
