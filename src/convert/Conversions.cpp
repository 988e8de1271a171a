/*
 * Integer parsing, summing and the text forms used for printed amounts and dates. ParseInt64
 * accepts up to 18 digits with an optional sign and throws otherwise. AddIntText adds onto a
 * running total. FloatOrNil, WholeOrNil and AmountOrNil print zero or empty values as "Nil". The
 * date helpers rearrange yyyy-mm-dd by character positions.
 */
#include "convert/Conversions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Error.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw Error("'" + AnsiToUtf8(text) + "' is not a valid integer value");
}

// Characters `count` from the 1-based `position`; nothing beyond the end.
std::string_view Slice(std::string_view text, std::size_t position, std::size_t count) {
    if (position > text.size()) return {};
    return text.substr(position - 1, count);
}

// `digits` is the digit string of a number in scientific form, with the decimal point after the
// first digit, and `exponent` is its power of ten. For example, "125" with exponent -2 gives
// "0.0125", with exponent 1 gives "12.5", and with exponent 4 gives "12500".
std::string FixedFromDigits(const std::string& digits, int exponent) {
    std::string out;
    if (exponent < 0) {
        out = "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integer_digits) {
        out = digits;
        out.append(integer_digits - digits.size(), '0');
    } else {
        out = digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
    }
    return out;
}

}  // namespace

std::int64_t ParseInt64(std::string_view text) {
    // Eighteen digits always fit: the sum of a table's rows is taken in 64 bits.
    constexpr std::size_t kMostDigits = 18;
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view digits = text.substr(pos);
    // Empty text and a lone sign both throw, as does a 19-digit value even when it would fit in 64
    // bits.
    if (digits.empty() || digits.size() > kMostDigits) ThrowNotInteger(text);
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') ThrowNotInteger(text);
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::int64_t AddIntText(std::int64_t total, std::string_view text) {
    if (text.empty()) return total;
    const auto sum =
        static_cast<std::uint64_t>(total) + static_cast<std::uint64_t>(ParseInt64(text));
    return static_cast<std::int64_t>(sum);
}

std::string FloatOrNil(double x) {
    // Negative zero also compares equal to 0.0 and prints "Nil".
    if (x == 0.0) return "Nil";
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";

    // 15 significant digits, rounded, as d.dddddddddddddde+XX.
    char buffer[64];
    // "%.14e" gives 15 significant digits. For example, 1234.5 becomes "1.23450000000000e+03",
    // which yields the digits "12345" with exponent 3 after the trailing zeros are trimmed, and
    // finally "1234.5".
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    const std::string_view text(buffer);
    const auto e_at = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e_at)) {
        if (c != '.') digits += c;
    }
    // atoi reads the signed exponent after the "e", so "+03" gives 3 and "-06" gives -6.
    const int exponent = std::atoi(buffer + e_at + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = x < 0 ? "-" : "";
    // For example, 1e15 prints as "1E15" and 0.000001 as "1E-6", while 0.00001, whose exponent is
    // -5, prints in fixed form as "0.00001".
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else {
        out += FixedFromDigits(digits, exponent);
    }
    return out;
}

std::string WholeOrNil(std::int64_t amount) {
    return amount == 0 ? "Nil" : std::to_string(amount);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

std::string AmountOrNil(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    // Blanks are trimmed only for the test: a non-zero amount is returned exactly as given,
    // surrounding blanks included.
    if (trimmed.empty() || trimmed == "0") return "Nil";
    return std::string(text);
}

std::string IfElseStr(bool condition, std::string_view a, std::string_view b) {
    return std::string(condition ? a : b);
}

std::string DateByPosition(std::string_view text) {
    std::string out;
    out += Slice(text, 9, 2);
    out += '-';
    out += Slice(text, 6, 2);
    out += '-';
    out += Slice(text, 1, 4);
    return out;
}

std::string ReformatDate(std::string_view text) {
    // "-" and "--" are treated as an empty date rather than being sliced into stray hyphens.
    if (text.empty() || text == "-" || text == "--") return {};
    return DateByPosition(text);
}

// Every character is followed by a blank, including the last one, and empty text stays empty.
std::string SpaceLetters(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        out += c;
        out += ' ';
    }
    return out;
}

}  // namespace orvane
