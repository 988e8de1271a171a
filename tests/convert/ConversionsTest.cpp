/*
 * Pins the text helpers behind the printed forms. AddIntText adds a strict decimal integer to a
 * 64-bit total. FloatOrNil, WholeOrNil and AmountOrNil print "Nil" for zero or blank. ReformatDate
 * and DateByPosition cut dates into day-month-year. SpaceLetters and IfElseStr cover boxed letters
 * and a plain choice.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Error.h"
#include "convert/Conversions.h"

namespace orvane {
namespace {

// Leading blanks and one sign are allowed; the sum wraps, so kMax plus 1 gives the minimum.
TEST(AddIntText, AddsDecimalIntegers) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t total;
        const char* text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {5, "", 5},
        {5, "-3", 2},
        {5, "+3", 8},
        {0, "  42", 42},
        // a company's amounts pass the 32-bit range
        {0, "2147483648", 2147483648},
        {2147483647, "3000000000", 5147483647},
        {0, "-2147483649", -2147483649},
        {0, "999999999999999999", 999999999999999999},
        {0, "-999999999999999999", -999999999999999999},
        {0, "000000000000000001", 1},
        {kMax, "1", std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(AddIntText(c.total, c.text), c.expected) << c.text;
}

// At most eighteen digits pass: "1000000000000000000" and "0000000000000000001" are refused even
// though they fit, and so are commas, decimals, exponents and trailing blanks.
TEST(AddIntText, RefusesWhatIsNotAnInteger) {
    for (const char* text : {"1,000", "12.50", "12 ", "3,000,000,000", "-", "abc", " ", "+-1",
                             "1e9", "99999999999999999999", "1000000000000000000",
                             "0000000000000000001", "-1000000000000000000"}) {
        try {
            AddIntText(0, text);
            ADD_FAILURE() << "'" << text << "' was accepted";
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(FloatOrNil, GeneralFormat) {
    // Exponent form with a capital E starts below 1e-5 and at 1e15; 0.1 + 0.2 prints as 0.3, so
    // few enough significant digits are kept to hide the binary error.
    const std::pair<double, const char*> cases[] = {
        {0.0, "Nil"},         {2.5, "2.5"},
        {100.0, "100"},       {-3.25, "-3.25"},
        {0.00001, "0.00001"}, {0.000001, "1E-6"},
        {1e15, "1E15"},       {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"},   {1234567.125, "1234567.125"},
        {-1.5e-7, "-1.5E-7"},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(FloatOrNil(x), expected) << x;
}

// Totals of sixteen digits and more print in digits, never in exponent form.
TEST(WholeOrNil, DigitsForEveryWholeAmount) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Nil"},
        {2500, "2500"},
        {-1500, "-1500"},
        {1000000000000000, "1000000000000000"},
        {2098765413209876, "2098765413209876"},
        {-999999999999999999, "-999999999999999999"},
    };
    for (const auto& [amount, expected] : cases) EXPECT_EQ(WholeOrNil(amount), expected) << amount;
}

// The text comes back as given unless it trims to nothing or to "0"; "00" and "0.00" stay.
TEST(AmountOrNil, NilForBlankOrZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Nil"},    {"   ", "Nil"},   {" 0 ", "Nil"}, {"0", "Nil"},
        {" 12", " 12"}, {"0.00", "0.00"}, {"00", "00"},   {"-1500", "-1500"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AmountOrNil(text), expected) << "'" << text << "'";
}

TEST(Dates, RearrangedByPosition) {
    struct Case {
        const char* text;
        const char* reformat;
        const char* by_position;
    };
    // DateByPosition joins characters 8-9, a dash, 5-6, a dash and 0-3, empty when missing: "2009"
    // gives "" + "-" + "" + "-" + "2009". ReformatDate gives "" for empty or dashes-only text.
    const Case cases[] = {
        {"2011-03-31", "31-03-2011", "31-03-2011"},
        {"2010-07-31", "31-07-2010", "31-07-2010"},
        {"", "", "--"},
        {"-", "", "---"},
        {"--", "", "----"},
        {" ", "-- ", "-- "},
        {"2009", "--2009", "--2009"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReformatDate(c.text), c.reformat) << "'" << c.text << "'";
        EXPECT_EQ(DateByPosition(c.text), c.by_position) << "'" << c.text << "'";
    }
}

TEST(SpaceLetters, EveryCharacterFollowedByABlank) {
    EXPECT_EQ(SpaceLetters("AB"), "A B ");
    EXPECT_EQ(SpaceLetters(""), "");
    // Ten characters give twenty.
    EXPECT_EQ(SpaceLetters("ABCDE1234F").size(), 20u);
}

TEST(IfElseStr, ChoosesByTheCondition) {
    EXPECT_EQ(IfElseStr(true, "a", "b"), "a");
    EXPECT_EQ(IfElseStr(false, "a", "b"), "b");
}

}  // namespace
}  // namespace orvane
