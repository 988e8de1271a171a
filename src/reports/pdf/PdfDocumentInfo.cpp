#include "reports/pdf/PdfDocumentInfo.h"

#include <cstdio>
#include <string_view>

#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// A PDF text string in UTF-16BE with its byte-order mark, written in hex.
std::string TextString(std::string_view ansi) {
    const std::string utf8 = AnsiToUtf8(ansi);
    std::u32string code_points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = length == 1   ? c
                        : length == 2 ? (c & 0x1F)
                        : length == 3 ? (c & 0x0F)
                                      : (c & 0x07);
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            code = (code << 6) |
                   (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        code_points.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    std::string hex = "<FEFF";
    char unit[5];
    const auto add = [&](unsigned value) {
        std::snprintf(unit, sizeof unit, "%04X", value & 0xFFFF);
        hex += unit;
    };
    for (const char32_t code : code_points) {
        if (code < 0x10000) {
            add(static_cast<unsigned>(code));
        } else {
            const unsigned rest = static_cast<unsigned>(code) - 0x10000;
            add(0xD800 + (rest >> 10));
            add(0xDC00 + (rest & 0x3FF));
        }
    }
    return hex + ">";
}

// A PDF date in universal time: D:20091215103000Z.
std::string PdfDate(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "(D:%Y%m%d%H%M%SZ)", &utc);
    return text;
}

}  // namespace

std::string PdfInfoDictionary(const PdfDocumentInfo& info) {
    return "<<\n/Title " + TextString(info.title) + "\n/Author " + TextString(info.author) +
           "\n/Subject " + TextString(info.subject) + "\n/Creator " + TextString(info.creator) +
           "\n/Producer " + TextString(info.creator) +
           (info.created != 0 ? "\n/CreationDate " + PdfDate(info.created) : std::string()) +
           "\n>>";
}

}  // namespace orvane
