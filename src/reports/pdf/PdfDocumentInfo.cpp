#include "reports/pdf/PdfDocumentInfo.h"

#include <cstdio>
#include <string_view>

#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// A PDF text string in UTF-16BE with its byte-order mark, written in hex;
// every Windows-1252 character is one UTF-16 unit.
std::string TextString(std::string_view ansi) {
    std::string hex = "<FEFF";
    char unit[5];
    for (const char c : ansi) {
        std::snprintf(unit, sizeof unit, "%04X",
                      static_cast<unsigned>(AnsiCharacter(static_cast<unsigned char>(c))));
        hex += unit;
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
