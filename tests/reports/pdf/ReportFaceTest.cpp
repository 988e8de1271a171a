#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRawFont>

#include "reports/pdf/FaceMeasurer.h"
#include "reports/pdf/ReportFace.h"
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
            const FaceHeights heights = face.HeightsAt(PixelSize(font));
            EXPECT_EQ(heights.ascent, raw.ascent());
            EXPECT_EQ(heights.descent, raw.descent());
            EXPECT_EQ(heights.leading, raw.leading());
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

// What a document embeds of a face: its name, slant and underline, and the
// advances of its glyphs in design units as the toolkit draws them.
TEST(ReportFace, EmbedsUnderItsOwnNameWithTheAdvancesTheToolkitDraws) {
    struct Case {
        FontSpec font;
        const char* postscript_name;
        bool italic;
    } const cases[] = {
        {{"Book Antiqua", 13}, "P052-Roman", false},
        {{"Book Antiqua", 13, true, true}, "P052-BoldItalic", true},
        {{"Arial", 9}, "LiberationSans", false},
        {{"Times New Roman", 9, true}, "LiberationSerif-Bold", false},
        {{"Courier New", 9, false, true}, "LiberationMono-Italic", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postscript_name);
        const ReportFace face(c.font);
        EXPECT_EQ(face.PostScriptName(), c.postscript_name);
        EXPECT_EQ(face.Italic(), c.italic);
        EXPECT_EQ(face.ItalicAngle() < 0, c.italic);
        EXPECT_EQ(face.Bold(), c.font.bold);
        EXPECT_GT(face.UnderlineThickness(), 0);
        EXPECT_LT(face.UnderlinePosition(), 0);
        const QRawFont drawn(QString::fromStdString(face.File()), face.UnitsPerEm());
        for (const unsigned char character : {0x52, 0x67, 0x38, 0xE9}) {  // R g 8 é
            const quint32 glyph = face.Glyphs()[character];
            QPointF advance;
            drawn.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
            EXPECT_EQ(face.GlyphAdvance(glyph), advance.x()) << character;
            EXPECT_EQ(face.GlyphAdvance(glyph), face.DesignAdvances()[character]) << character;
        }
    }
    // A family the forms do not name prints with the system's nearest face.
    EXPECT_FALSE(ReportFace(FontSpec{"DejaVu Sans", 10}).PostScriptName().empty());
}

TEST(ReportFace, AMeasurerKeepsOneFacePerFamilyWeightAndSlant) {
    const FaceMeasurer measurer;
    const ReportFace& regular = measurer.Face({"Arial", 9});
    EXPECT_EQ(&measurer.Face({"Arial", 21}), &regular);
    EXPECT_NE(&measurer.Face({"Arial", 9, true}), &regular);
    EXPECT_NE(&measurer.Face({"Times New Roman", 9}), &regular);
    // Fractional sizes print at the nearest whole pixel.
    EXPECT_EQ(measurer.Metrics({"Arial", 10.4}).advance, measurer.Metrics({"Arial", 10}).advance);
}

}  // namespace
}  // namespace orvane
