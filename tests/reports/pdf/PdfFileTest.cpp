/*
 * Tests how PdfFile writes numbers and assembles objects into a file. AppendNumber is checked
 * against fixed cases and against std::to_chars fixed-point output with three decimals, trailing
 * zeros and negative zero removed. AppendInteger is checked with the largest 64-bit unsigned
 * value. The cross-reference test adds four objects, one reserved first and filled in later, then
 * parses the resulting bytes. startxref must point at the xref table, each entry's ten-digit
 * offset must land on "N 0 obj", and the stream's Length must span Flate data that inflates back
 * to the content.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "reports/pdf/PdfFile.h"

namespace orvane {
namespace {

TEST(PdfFile, NumbersHaveAtMostThreeDecimalsAndNoExponent) {
    struct Case {
        double value;
        const char* written;
    } const cases[] = {
        {0, "0"},
        {-0.0001, "0"},
        {12, "12"},
        {-3.5, "-3.5"},
        {0.75, "0.75"},
        {841.8898, "841.89"},
        {1e-3, "0.001"},
        {2.0004, "2"},
        {1234567.25, "1234567.25"},
        {0.0625, "0.062"},  // a tie rounds to the even thousandth
        {-10.1875, "-10.188"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        // The "x " prefix checks that AppendNumber appends to existing text rather than replacing
        // it.
        std::string out = "x ";
        AppendNumber(out, c.value);
        EXPECT_EQ(out, std::string("x ") + c.written) << c.value;
    }
}

// Coordinates of sheets (whole units, 64ths of a pixel, hundredths) come out
// as the general decimal conversion rounds them to three decimals.
TEST(PdfFile, NumbersReadAsTheirDecimalConversion) {
    // Worked example: 841.8898 gives "841.890", then "841.89". For -0.0001, "-0.000" is trimmed to
    // "-0", which becomes "0".
    const auto reference = [](double value) {
        char text[64];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
        std::string written(text, end);
        while (written.back() == '0') written.pop_back();
        if (written.back() == '.') written.pop_back();
        return written == "-0" ? std::string("0") : written;
    };
    // There are 80001 values of k and four scalings each, so 320004 values in all. ASSERT stops at
    // the first mismatch.
    for (int k = -40000; k <= 40000; ++k) {
        for (const double value : {k / 64.0, k / 100.0, k * 0.37, k * 1.5}) {
            std::string out;
            AppendNumber(out, value);
            ASSERT_EQ(out, reference(value)) << value;
        }
    }
    std::string whole;
    AppendInteger(whole, 18446744073709551615ULL);
    EXPECT_EQ(whole, "18446744073709551615");
}

TEST(PdfFile, TheCrossReferenceTablePointsAtEachObject) {
    PdfFile file;
    const int catalogue = file.Reserve();
    const int pages = file.Add("<</Type/Pages/Kids[]/Count 0>>");
    const std::string content(5000, 'q');
    const int stream = file.AddStream("/Extra 1", content);
    const int info = file.Add("<</Title(T)>>");
    file.Set(catalogue, "<</Type/Catalog/Pages 2 0 R>>");
    // Object numbers follow call order from 1, and Reserve takes number 1 before Set gives it a
    // body.
    EXPECT_EQ((std::vector<int>{catalogue, pages, stream, info}), (std::vector<int>{1, 2, 3, 4}));

    const std::string bytes = file.Bytes(catalogue, info);
    EXPECT_TRUE(bytes.starts_with("%PDF-1.4\n"));
    EXPECT_TRUE(bytes.ends_with("%%EOF\n"));
    // Size is one more than the highest object number, 4.
    EXPECT_NE(bytes.find("trailer\n<</Size 5/Root 1 0 R/Info 4 0 R>>"), std::string::npos);

    // The +1 skips the newline so xref is the offset of the "xref" keyword itself. The +10 below
    // skips "startxref\n".
    const std::size_t xref = bytes.rfind("\nxref\n") + 1;
    const std::size_t startxref = bytes.rfind("startxref\n");
    EXPECT_EQ(std::stoul(bytes.substr(startxref + 10)), xref);
    const std::regex entry(R"((\d{10}) 00000 n )");
    auto it = std::sregex_iterator(bytes.begin() + static_cast<long>(xref), bytes.end(), entry);
    for (int number = 1; number <= 4; ++number, ++it) {
        ASSERT_NE(it, std::sregex_iterator());
        const std::size_t offset = std::stoul((*it)[1]);
        EXPECT_EQ(bytes.compare(offset, std::to_string(number).size() + 6,
                                std::to_string(number) + " 0 obj"),
                  0)
            << number;
    }

    // The stream's length is that of its compressed data, which inflates to
    // the content.
    const std::smatch length = [&] {
        std::smatch m;
        std::regex_search(bytes, m,
                          std::regex(R"(<</Extra 1/Length (\d+)/Filter/FlateDecode>>\nstream\n)"));
        return m;
    }();
    ASSERT_FALSE(length.empty());
    const std::size_t data_at = static_cast<std::size_t>(length.position(0) + length.length(0));
    const std::string data = bytes.substr(data_at, std::stoul(length[1]));
    EXPECT_EQ(bytes.substr(data_at + data.size(), 10), "\nendstream");
    // The buffer is sized to the expected content, so zlib's uncompress fails rather than
    // succeeding if the data inflates to more bytes.
    std::string inflated(content.size(), '\0');
    uLongf size = inflated.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                         reinterpret_cast<const Bytef*>(data.data()), data.size()),
              Z_OK);
    EXPECT_EQ(inflated, content);
}

}  // namespace
}  // namespace orvane
