#include <gtest/gtest.h>

#include <map>

#include "reports/engine/TextFit.h"

namespace orvane {
namespace {

// Every character half as wide as the size, lines 1.2 times the size.
class Fit : public ::testing::Test {
  protected:
    FittedText Run(std::string_view text, double width, double height, bool wrap) {
        return FitText(text, width, height, 10, wrap, [this](double size) -> const FontMetrics& {
            FontMetrics& metrics = cache_[size];
            metrics.advance.fill(size * 0.5);
            metrics.line_height = size * 1.2;
            return metrics;
        });
    }

    std::map<double, FontMetrics> cache_;
};

TEST_F(Fit, ValuesShrinkThenWrapThenAreCut) {
    struct Case {
        std::string_view text;
        double width, height;
        bool wrap;
        FittedText fitted;
    };
    const std::vector<Case> cases = {
        // fits as designed
        {"ABCD", 30, 12, false, {"ABCD", 10, false, false}},
        // a one-line value shrinks, down to 7
        {"ABCDEFGH", 30, 12, false, {"ABCDEFGH", 7, true, false}},
        // too long even at 7: with room for lines it wraps at the largest size that fits
        {"ABCD EFGH IJ", 30, 30, false, {"ABCD\nEFGH IJ", 8, true, false}},
        // no room for a second line: cut at the smallest size, at the last
        // character that fits
        {"ABCDEFGHIJKLMNOP", 30, 12, false, {"ABCDEFGH", 7, true, true}},
        // a wrapping text whose lines fit stays as it is (the painter breaks it)
        {"AA BB CC DD", 30, 24, true, {"AA BB CC DD", 10, false, false}},
        // a wrapping text shrinks until its lines fit the box's height
        {"AA BB CC DD EE", 30, 24, true, {"AA BB CC\nDD EE", 7, true, false}},
        // and is cut to the lines the box holds
        {"AA BB CC DD EE FF GG HH II JJ", 30, 18, true, {"AA BB CC\nDD EE FF", 7, true, true}},
    };
    for (const Case& c : cases) {
        const FittedText fitted = Run(c.text, c.width, c.height, c.wrap);
        EXPECT_EQ(fitted.text, c.fitted.text) << c.text;
        EXPECT_DOUBLE_EQ(fitted.size, c.fitted.size) << c.text;
        EXPECT_EQ(fitted.changed, c.fitted.changed) << c.text;
        EXPECT_EQ(fitted.cut, c.fitted.cut) << c.text;
    }
}

TEST(WrapLines, BreaksAtBlanksAndHyphensKeepsLineBreaksAndLongWords) {
    FontMetrics metrics;
    metrics.advance.fill(5);
    metrics.line_height = 12;
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"ONE TWO THREE", {"ONE TWO", "THREE"}},
        {"ONE\nTWO", {"ONE", "TWO"}},
        {"ONE\n\nTWO", {"ONE", "", "TWO"}},
        {"ANDAMANANDNICOBAR ISLANDS", {"ANDAMANANDNICOBAR", "ISLANDS"}},
        {"", {""}},
        {"A  B", {"A  B"}},
        {"ONE   TWO THREE", {"ONE", "TWO", "THREE"}},  // blanks that end a line go
        {"NON-COMPLIANCE OF", {"NON-", "COMPLIANCE", "OF"}},
        {"SECTOR-15 NOIDA", {"SECTOR-15", "NOIDA"}},  // not before a digit
        {"HUF/FIRM/AOP", {"HUF/FIRM/AOP"}},           // nor at a slash
    };
    for (const Case& c : cases) EXPECT_EQ(WrapLines(c.text, 40, metrics), c.lines) << c.text;
}

}  // namespace
}  // namespace orvane
