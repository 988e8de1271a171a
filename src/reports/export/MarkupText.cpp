/*
 * Turns values of the report model into the text forms that the markup exports write: XML-escaped
 * strings, decimals that ignore the locale, "#RRGGBB" colours, Base64, and picture types read from
 * their first bytes. Windows-1252 text is escaped by first going through AnsiToUtf8. Both picture
 * lookups search one shared table of magic prefixes, in order.
 */
#include "reports/export/MarkupText.h"

#include <charconv>
#include <cstdio>

#include "xml/AnsiCodePage.h"

namespace orvane {

std::string XmlEscaped(std::string_view ansi) {
    return Utf8XmlEscaped(AnsiToUtf8(ansi));
}

// Works byte by byte. Every byte of a multi-byte UTF-8 sequence is 0x80 or above, so none can
// match the four escaped characters, and each passes through unchanged.
std::string Utf8XmlEscaped(std::string_view utf8) {
    std::string escaped;
    for (const char c : utf8) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Decimal(double value) {
    // Written the same whatever the user's locale says of decimal points.
    char text[64];
    // Fixed format with two decimals always gives a point and two digits, so the trimming below
    // stops at the point at the latest: 12.50 becomes "12.5", and 40.00 becomes "40".
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    std::string number(text, end);
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
    // A small negative value such as -0.001 gives "-0.00", which is trimmed to "-0" and then
    // written as "0".
    if (number == "-0") number = "0";
    return number;
}

std::string HexColour(Colour colour) {
    char text[8];
    // Only the low 24 bits are kept, so any top byte of the colour is dropped.
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // This is exactly the output length: every started group of three bytes gives four characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        text += kDigits[(n >> 18) & 63];
        text += kDigits[(n >> 12) & 63];
        text += kDigits[(n >> 6) & 63];
        text += kDigits[n & 63];
    }
    // One or two bytes may be left over. One byte gives two digits and "==", two bytes give three
    // digits and "=". For "M" (0x4D), n is 0x4D0000, which gives digits 19 and 16, so the result
    // is "TQ==".
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        text += kDigits[(n >> 18) & 63];
        text += kDigits[(n >> 12) & 63];
        text += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

namespace {

struct PictureType {
    std::string_view magic;
    std::string_view media_type;
    std::string_view extension;
};

constexpr PictureType kPictureTypes[] = {
    {"\x89PNG", "image/png", ".png"},
    {"\xFF\xD8", "image/jpeg", ".jpg"},
    {"GIF8", "image/gif", ".gif"},
    {"BM", "image/bmp", ".bmp"},
};

// Returns the first table entry whose magic the bytes start with. It returns nullptr when none
// matches, which includes bytes shorter than every magic.
const PictureType* TypeOf(std::string_view bytes) {
    for (const PictureType& type : kPictureTypes) {
        if (bytes.starts_with(type.magic)) return &type;
    }
    return nullptr;
}

}  // namespace

// A family starting with "Courier" is monospace, exactly "Arial" or one starting with "Helvetica"
// is sans, and any other family is serif.
FaceKind FaceKindOf(std::string_view family) {
    if (family.starts_with("Courier")) return FaceKind::kMonospace;
    if (family == "Arial" || family.starts_with("Helvetica")) return FaceKind::kSans;
    return FaceKind::kSerif;
}

std::string_view PictureMediaType(std::string_view bytes) {
    const PictureType* type = TypeOf(bytes);
    return type != nullptr ? type->media_type : "application/octet-stream";
}

std::string_view PictureExtension(std::string_view bytes) {
    const PictureType* type = TypeOf(bytes);
    return type != nullptr ? type->extension : "";
}

}  // namespace orvane
