#include <gtest/gtest.h>

#include <QByteArray>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "reports/pdf/TrueTypeSubset.h"

namespace orvane {
namespace {

const char* const kLiberationSans =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const char* const kLiberationSerifBold =
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf";
const char* const kP052 = "/usr/share/fonts/opentype/urw-base35/P052-Roman.otf";

// What a document prints: letters, figures, the rupee abbreviation, the
// punctuation of amounts and an accented letter (a composite glyph in
// Liberation); "Rs" comes twice, as a document's text would give it.
const QString kPrinted = QString::fromUtf8(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789Rs. ,-/()&%:\xC3\xA9");

std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return value;
}
unsigned U16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) << 8 |
                                 static_cast<unsigned char>(bytes[at + 1]));
}
unsigned U16(const QByteArray& bytes, std::size_t at) {
    return U16(bytes.toStdString(), at);
}

// A face read at a pixel size equal to its units per em, so that its
// outlines and advances come in design units.
QRawFont DesignFace(const char* file) {
    const QRawFont probe(QString::fromUtf8(file), 12);
    return QRawFont(QString::fromUtf8(file), probe.unitsPerEm());
}

// A subset of a face: glyph 0 its .notdef, then one glyph per character.
struct Cut {
    QRawFont source;
    std::vector<quint32> source_glyphs;  // the source glyph of each subset glyph
    std::vector<SubsetGlyph> glyphs;
    TrueTypeFont font;
    QRawFont subset;
};

Cut CutFrom(const char* file, const QString& characters) {
    Cut cut;
    cut.source = DesignFace(file);
    const QRawFont& source = cut.source;
    const auto add = [&](quint32 glyph, char32_t character) {
        QPointF advance;
        source.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
        cut.source_glyphs.push_back(glyph);
        cut.glyphs.push_back(
            {source.pathForGlyph(glyph), static_cast<int>(std::lround(advance.x())), character});
    };
    add(0, 0);
    for (const QChar c : characters) {
        quint32 glyph = 0;
        int count = 1;
        source.glyphIndexesForChars(&c, 1, &glyph, &count);
        add(glyph, c.unicode());
    }
    SubsetFace face;
    face.postscript_name =
        (source.familyName().remove(' ') + "-" + source.styleName()).toStdString();
    face.units_per_em = static_cast<int>(source.unitsPerEm());
    face.ascent = static_cast<int>(std::lround(source.ascent()));
    face.descent = static_cast<int>(std::lround(source.descent()));
    face.line_gap = static_cast<int>(std::lround(source.leading()));
    cut.font = TrueTypeSubset(face, cut.glyphs);
    cut.subset = QRawFont(QByteArray::fromStdString(cut.font.bytes), source.unitsPerEm());
    return cut;
}

// The points of each subpath of an outline, flattened finely.
QList<QPolygonF> Flattened(const QPainterPath& path) {
    constexpr double kScale = 8;
    QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform::fromScale(kScale, kScale));
    for (QPolygonF& polygon : polygons) {
        for (QPointF& point : polygon) point /= kScale;
    }
    return polygons;
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double t =
        length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// How far any point of one outline lies from the other outline.
double FarthestFrom(const QList<QPolygonF>& from, const QList<QPolygonF>& to) {
    double farthest = 0;
    for (const QPolygonF& polygon : from) {
        for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
            const QPointF a = polygon[i], b = polygon[i + 1];
            const int steps =
                std::max(1, static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y()) / 4));
            for (int step = 0; step < steps; ++step) {
                const QPointF p = a + (b - a) * (static_cast<double>(step) / steps);
                double nearest = 1e9;
                for (const QPolygonF& other : to) {
                    for (qsizetype k = 0; k + 1 < other.size(); ++k) {
                        nearest = std::min(nearest, DistanceToSegment(p, other[k], other[k + 1]));
                    }
                }
                farthest = std::max(farthest, nearest);
            }
        }
    }
    return farthest;
}

double Deviation(const QPainterPath& a, const QPainterPath& b) {
    const QList<QPolygonF> pa = Flattened(a), pb = Flattened(b);
    return std::max(FarthestFrom(pa, pb), FarthestFrom(pb, pa));
}

// The elements of an outline, as exact coordinates.
std::vector<std::tuple<int, double, double>> Elements(const QPainterPath& path) {
    std::vector<std::tuple<int, double, double>> elements;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        elements.emplace_back(e.type, e.x, e.y);
    }
    return elements;
}

// The subset prints the same glyphs as the face it is cut from: the same
// advances, the characters mapped to their glyphs, and the same outlines:
// exactly for quadratic (TrueType) faces, within a design unit for cubic
// (CFF) ones.
TEST(TrueTypeSubset, PrintsTheGlyphsOfTheFaceItIsCutFrom) {
    const struct {
        const char* file;
        bool exact;
    } cases[] = {{kLiberationSans, true}, {kLiberationSerifBold, true}, {kP052, false}};
    for (const auto& face : cases) {
        SCOPED_TRACE(face.file);
        const Cut cut = CutFrom(face.file, kPrinted);
        ASSERT_TRUE(cut.subset.isValid());
        const std::size_t count = cut.glyphs.size();
        EXPECT_EQ(U16(cut.subset.fontTable("maxp"), 4), count);
        EXPECT_EQ(cut.subset.ascent(), std::round(cut.source.ascent()));
        EXPECT_EQ(cut.subset.descent(), std::round(cut.source.descent()));
        EXPECT_EQ(cut.subset.leading(), std::round(cut.source.leading()));

        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE("glyph " + std::to_string(i));
            const quint32 glyph = static_cast<quint32>(i);
            QPointF source_advance, subset_advance;
            cut.source.advancesForGlyphIndexes(&cut.source_glyphs[i], &source_advance, 1,
                                               QRawFont::UseDesignMetrics);
            cut.subset.advancesForGlyphIndexes(&glyph, &subset_advance, 1,
                                               QRawFont::UseDesignMetrics);
            EXPECT_EQ(subset_advance, source_advance);
            const QPainterPath source = cut.source.pathForGlyph(cut.source_glyphs[i]);
            const QPainterPath subset = cut.subset.pathForGlyph(glyph);
            if (face.exact) {
                EXPECT_EQ(Elements(subset), Elements(source));
            } else {
                EXPECT_LE(Deviation(source, subset), 1.0);
                const QRectF a = source.boundingRect(), b = subset.boundingRect();
                EXPECT_NEAR(a.left(), b.left(), 1.0);
                EXPECT_NEAR(a.top(), b.top(), 1.0);
                EXPECT_NEAR(a.right(), b.right(), 1.0);
                EXPECT_NEAR(a.bottom(), b.bottom(), 1.0);
            }
        }

        std::vector<quint32> mapped(static_cast<std::size_t>(kPrinted.size()));
        int mapped_count = static_cast<int>(mapped.size());
        ASSERT_TRUE(cut.subset.glyphIndexesForChars(kPrinted.constData(), kPrinted.size(),
                                                    mapped.data(), &mapped_count));
        for (qsizetype i = 0; i < kPrinted.size(); ++i) {
            // The first glyph given for a character is the one it maps to.
            const quint32 expected = static_cast<quint32>(kPrinted.indexOf(kPrinted[i]) + 1);
            EXPECT_EQ(mapped[static_cast<std::size_t>(i)], expected)
                << QString(kPrinted[i]).toStdString();
        }
    }
}

// The table directory: sorted by tag, each table on a four-byte boundary
// inside the file and its checksum right, and the whole file summing to the
// figure the head table's adjustment aims at. The glyph locations run from
// the start to the end of the glyph data, empty glyphs taking no room.
TEST(TrueTypeSubset, TableDirectoryAndChecksums) {
    for (const char* file : {kLiberationSans, kP052}) {
        SCOPED_TRACE(file);
        const Cut cut = CutFrom(file, kPrinted);
        const std::string& bytes = cut.font.bytes;
        ASSERT_GE(bytes.size(), 12u);
        ASSERT_EQ(bytes.size() % 4, 0u);
        EXPECT_EQ(U32(bytes, 0), 0x00010000u);
        const unsigned tables = U16(bytes, 4);
        EXPECT_EQ(tables, 11u);
        EXPECT_EQ(U16(bytes, 6), 128u);  // search range
        EXPECT_EQ(U16(bytes, 8), 3u);    // entry selector
        EXPECT_EQ(U16(bytes, 10), 48u);  // range shift

        const auto checksum = [&](std::size_t at, std::size_t length) {
            std::uint32_t sum = 0;
            std::string padded = bytes.substr(at, length);
            padded.resize((length + 3) / 4 * 4, '\0');
            for (std::size_t i = 0; i < padded.size(); i += 4) sum += U32(padded, i);
            return sum;
        };
        std::vector<std::string> tags;
        std::size_t glyf_length = 0, loca = 0, loca_length = 0;
        for (unsigned t = 0; t < tables; ++t) {
            const std::size_t record = 12 + 16 * t;
            const std::string tag = bytes.substr(record, 4);
            const std::size_t offset = U32(bytes, record + 8), length = U32(bytes, record + 12);
            SCOPED_TRACE(tag);
            tags.push_back(tag);
            EXPECT_EQ(offset % 4, 0u);
            ASSERT_LE(offset + length, bytes.size());
            std::uint32_t sum = checksum(offset, length);
            if (tag == "head") {
                sum -= U32(bytes, offset + 8);
                EXPECT_EQ(U16(bytes, offset + 50), 1u);  // long glyph locations
            }
            EXPECT_EQ(U32(bytes, record + 4), sum);
            if (tag == "glyf") glyf_length = length;
            if (tag == "loca") loca = offset, loca_length = length;
        }
        EXPECT_EQ(tags, (std::vector<std::string>{"OS/2", "cmap", "glyf", "head", "hhea", "hmtx",
                                                  "loca", "maxp", "name", "post", "prep"}));
        EXPECT_EQ(checksum(0, bytes.size()), 0xB1B0AFBAu);

        ASSERT_EQ(loca_length, 4 * (cut.glyphs.size() + 1));
        EXPECT_EQ(U32(bytes, loca), 0u);
        EXPECT_EQ(U32(bytes, loca + loca_length - 4), glyf_length);
        for (std::size_t i = 0; i < cut.glyphs.size(); ++i) {
            const std::uint32_t start = U32(bytes, loca + 4 * i),
                                end = U32(bytes, loca + 4 * i + 4);
            EXPECT_LE(start, end);
            EXPECT_EQ(start % 4, 0u);
            EXPECT_EQ(start == end, cut.glyphs[i].outline.isEmpty()) << i;
        }
    }
}

// A square of the given side, drawn as the toolkit draws a glyph: y
// downward, closed back to its start.
QPainterPath Square(double side) {
    QPainterPath path;
    path.addRect(0, -side, side, side);
    return path;
}

// The character map: the first glyph given for a character is the one it
// maps to; characters a few apart share a segment without mapping the ones
// between; characters beyond the basic plane, or none, are left out.
TEST(TrueTypeSubset, MapsEachCharacterToItsFirstGlyph) {
    const std::vector<SubsetGlyph> glyphs = {
        {QPainterPath(), 500, 0}, {Square(100), 600, U'A'},      {Square(200), 600, U'B'},
        {Square(300), 600, U'A'}, {QPainterPath(), 250, U' '},   {Square(400), 600, U'D'},
        {Square(500), 600, U'z'}, {Square(600), 600, U'\u20B9'}, {Square(700), 600, U'\U0001F600'},
        {Square(800), 600, U'E'},
    };
    const TrueTypeFont font = TrueTypeSubset(SubsetFace{}, glyphs);
    const QRawFont subset(QByteArray::fromStdString(font.bytes), 1000);
    ASSERT_TRUE(subset.isValid());
    const struct {
        char32_t character;
        quint32 glyph;
    } cases[] = {{U'A', 1}, {U'B', 2}, {U'C', 0}, {U' ', 4},      {U'D', 5},
                 {U'E', 9}, {U'z', 6}, {U'y', 0}, {U'\u20B9', 7}, {U'\U0001F600', 0}};
    for (const auto& c : cases) {
        const QString text = QString::fromUcs4(&c.character, 1);
        quint32 glyphs_found[2] = {};
        int count = 2;
        subset.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), glyphs_found,
                                    &count);
        EXPECT_EQ(glyphs_found[0], c.glyph) << static_cast<unsigned>(c.character);
    }
    EXPECT_EQ(font.x_min, 0);
    EXPECT_EQ(font.y_min, 0);
    EXPECT_EQ(font.x_max, 800);
    EXPECT_EQ(font.y_max, 800);
}

// The face's names and style as a reader of the font sees them.
TEST(TrueTypeSubset, NamesTheFaceAndItsStyle) {
    const struct {
        bool bold, italic;
        const char* style;
        int weight;
        QFont::Style slant;
    } cases[] = {{false, false, "Regular", 400, QFont::StyleNormal},
                 {true, false, "Bold", 700, QFont::StyleNormal},
                 {false, true, "Italic", 400, QFont::StyleItalic},
                 {true, true, "Bold Italic", 700, QFont::StyleItalic}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        SubsetFace face;
        face.postscript_name = "LiberationSans-Whatever";
        face.bold = c.bold;
        face.italic = c.italic;
        face.italic_angle = c.italic ? -12 : 0;
        const std::vector<SubsetGlyph> glyphs = {{QPainterPath(), 500, 0},
                                                 {Square(100), 600, U'A'}};
        const QRawFont subset(QByteArray::fromStdString(TrueTypeSubset(face, glyphs).bytes), 1000);
        ASSERT_TRUE(subset.isValid());
        EXPECT_EQ(subset.familyName(), "LiberationSans");
        EXPECT_EQ(subset.styleName(), c.style);
        EXPECT_EQ(subset.weight(), c.weight);
        EXPECT_EQ(subset.style(), c.slant);
    }
}

}  // namespace
}  // namespace orvane
