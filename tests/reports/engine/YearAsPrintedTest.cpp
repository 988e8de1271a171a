/*
 * Checks that a span written as four digits, a hyphen and four digits prints as the first year, a
 * hyphen and the end year's last two digits. Any other shape, the empty string included, passes
 * through unchanged.
 */
#include <gtest/gtest.h>

#include "reports/engine/YearAsPrinted.h"

namespace orvane {
namespace {

TEST(YearAsPrinted, ASpanOfYearsKeepsTheLastTwoDigitsOfItsEnd) {
    const std::pair<std::string, std::string> cases[] = {
        {"2009-2010", "2009-10"},
        {"2011-2012", "2011-12"},
        {"1999-2000", "1999-00"},
        // Anything else prints as it stands.
        {"2009-10", "2009-10"},
        {"", ""},
        {"2009-201", "2009-201"},
        {"2009/2010", "2009/2010"},
        {"2009-20A0", "2009-20A0"},
        {"20092010", "20092010"},
        {"2009-20100", "2009-20100"},
    };
    for (const auto& [years, printed] : cases) EXPECT_EQ(YearAsPrinted(years), printed) << years;
}

}  // namespace
}  // namespace orvane
