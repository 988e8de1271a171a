/*
 * Shortens a year span to its printed form only when it is four digits, a hyphen and four digits;
 * any other text comes back unchanged.
 */
#include "reports/engine/YearAsPrinted.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace orvane {
namespace {

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string YearAsPrinted(std::string years) {
    const std::string_view text = years;
    if (text.size() != 9 || text[4] != '-' || !AllDigits(text.substr(0, 4)) ||
        !AllDigits(text.substr(5))) {
        return years;
    }
    // Drops the first two digits of the second year.
    years.erase(5, 2);
    return years;
}

}  // namespace orvane
