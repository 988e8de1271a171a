/*
 * Turns return values into the strings that fill letter boxes and tick boxes. The tick tests give
 * "1" or "0" after an exact, case-folded, three-character or list match. CompactDate and SplitSign
 * spread characters out with SpaceLetters, one character per box. RefundTest and NilTest treat an
 * empty amount as "0".
 */
#include "convert/BoxConversions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "convert/Conversions.h"

namespace orvane {
namespace {

std::string_view OrZero(std::string_view amount) {
    // An empty amount is treated as "0", so "absent" and "zero" give the same tests.
    return amount.empty() ? "0" : amount;
}

}  // namespace

std::string Flag(std::string_view text, std::string_view code) {
    return text == code ? "1" : "0";
}

std::string FlagOnFirstThree(std::string_view text, std::string_view code) {
    std::string first(text.substr(0, 3));
    // substr copes with text shorter than three characters; for example, "Resident" becomes "RES"
    // and "No" stays "NO".
    std::ranges::transform(first, first.begin(), [](unsigned char c) { return std::toupper(c); });
    return Flag(first, code);
}

std::string FlagAnyCase(std::string_view text, std::string_view code) {
    std::string upper(TrimBlanks(text));
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return Flag(upper, code);
}

std::string FlagOneOf(std::string_view text, std::string_view codes) {
    for (std::size_t at = 0; at < codes.size();) {
        // A blank that is not found gives npos, which the min call turns into the end of the list.
        // For "16 17" the pieces are "16" (0 to 2) and "17" (3 to 5).
        const std::size_t end = std::min(codes.find(' ', at), codes.size());
        if (codes.substr(at, end - at) == text) return "1";
        at = end + 1;
    }
    return "0";
}

std::string CompactDate(std::string_view text) {
    if (text.empty()) return {};
    const auto slice = [&](std::size_t position, std::size_t count) {
        // Positions are 1-based, and a slice that starts past the end is empty. For example,
        // "2011-03-31" gives "31", "03" and "2011", which become "3 1 0 3 2 0 1 1 ".
        return position > text.size() ? std::string_view{} : text.substr(position - 1, count);
    };
    std::string digits;
    digits += slice(9, 2);
    digits += slice(6, 2);
    digits += slice(1, 4);
    return SpaceLetters(digits);
}

SignSplit SplitSign(std::string_view text) {
    SignSplit split;
    std::string rest(text);
    if (!text.empty() && text.front() == '-') {
        split.sign.emplace(1, '-');
        // Every "-" is removed from the digits, not only the leading one.
        std::erase(rest, '-');
    }
    split.letters = SpaceLetters(rest);
    return split;
}

std::string RefundTest(std::string_view amount) {
    // This compares strings, not numbers. "5" and "00" both sort after "0" and give "1", while
    // "-5" sorts before it because '-' comes before '0', and gives "0".
    return OrZero(amount) > std::string_view("0") ? "1" : "0";
}

std::string NilTest(std::string_view refund, std::string_view balance_payable) {
    // ParseInt64 throws for any text that is not a whole number, so a decimal amount such as "1.5"
    // gives an error rather than a test result.
    const std::int64_t sum = ParseInt64(OrZero(refund)) + ParseInt64(OrZero(balance_payable));
    return sum == 0 ? "1" : "0";
}

}  // namespace orvane
