#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Error.h"
#include "reports/pdf/FontSubset.h"
#include "reports/pdf/ReportFace.h"

namespace orvane {
namespace {

// The glyphs and characters of a Windows-1252 text in a face.
struct Printed {
    std::vector<std::uint32_t> glyphs;
    std::vector<char32_t> characters;
};

Printed PrintedIn(const ReportFace& face, std::string_view text) {
    Printed printed;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        printed.glyphs.push_back(face.Glyphs()[byte]);
        printed.characters.push_back(byte);
    }
    return printed;
}

// A cut keeps the face's outline format and its glyphs: each glyph asked for
// maps to a glyph of the cut that stands for it, .notdef stays glyph 0, and
// the parts an accented letter is built of come along.
TEST(FontSubset, KeepsTheOutlineFormatAndMapsEachGlyph) {
    struct Case {
        FontSpec font;
        bool cff;
    } const cases[] = {
        {{"Arial", 10}, false},        // Liberation Sans, TrueType
        {{"Book Antiqua", 10}, true},  // P052, CFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.family);
        const ReportFace face(c.font);
        const Printed printed = PrintedIn(face, "Rs. 1,00,000 Caf\xE9");
        const FontSubset cut = face.Subsetter().Cut(printed.glyphs, printed.characters);
        EXPECT_EQ(cut.cff, c.cff);
        if (c.cff) {
            EXPECT_EQ(cut.bytes.substr(0, 2), std::string("\x01\x00", 2));  // CFF version 1.0
        } else {
            EXPECT_EQ(cut.bytes.substr(0, 4), std::string("\x00\x01\x00\x00", 4));  // TrueType
        }
        ASSERT_EQ(cut.glyphs.size(), printed.glyphs.size());
        EXPECT_EQ(cut.face_glyphs.at(0), 0u);
        for (std::size_t i = 0; i < printed.glyphs.size(); ++i) {
            ASSERT_LT(cut.glyphs[i], cut.face_glyphs.size());
            EXPECT_EQ(cut.face_glyphs[cut.glyphs[i]], printed.glyphs[i]) << i;
        }
        // Besides .notdef and the glyphs asked for, the TrueType cut holds the
        // parts of the composite é.
        std::vector<std::uint32_t> distinct = printed.glyphs;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        if (c.cff) {
            EXPECT_EQ(cut.face_glyphs.size(), distinct.size() + 1);
        } else {
            EXPECT_GT(cut.face_glyphs.size(), distinct.size() + 1);
        }
    }
}

// Cutting the same glyphs again gives the same font; other glyphs another.
TEST(FontSubset, TheSameGlyphsGiveTheSameCut) {
    const ReportFace face({"Times New Roman", 10, true});
    const Printed amounts = PrintedIn(face, "1,00,000");
    const Printed name = PrintedIn(face, "ASHA RAO");
    const FontSubset first = face.Subsetter().Cut(amounts.glyphs, amounts.characters);
    const FontSubset other = face.Subsetter().Cut(name.glyphs, name.characters);
    const FontSubset again = face.Subsetter().Cut(amounts.glyphs, amounts.characters);
    EXPECT_EQ(again.bytes, first.bytes);
    EXPECT_EQ(again.glyphs, first.glyphs);
    EXPECT_NE(other.bytes, first.bytes);
}

TEST(FontSubset, AFileThatIsNoFontIsAnError) {
    EXPECT_THROW(FontSubsetter("/nonexistent/font.ttf"), Error);
    EXPECT_THROW(FontSubsetter(ORVANE_FIXTURES_DIR "/itr1-2010.xml"), Error);
}

}  // namespace
}  // namespace orvane
