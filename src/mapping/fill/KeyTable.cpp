/*
 * Turns KeyRow tables into staging values. ConvertedValue reads a row's path below a base node and
 * shapes the text by the row's Conv, using arg where the conversion needs a second input. WriteRow
 * writes one key, or a pair for a sign split. WriteRows writes only the rows whose When holds for
 * the return's form code and assessment year, in table order. JoinedText builds one
 * blank-separated text, such as an address, from several parts. AllJoined serves the one
 * conversion that reads several elements rather than one.
 */
#include "mapping/fill/KeyTable.h"

#include <string>

#include "convert/BoxConversions.h"
#include "convert/Conversions.h"
#include "convert/StateName.h"
#include "mapping/fill/WholeAmounts.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// The texts of every element that `path` names below `base` (all the children
// of that name under the path's parent), those not blank joined by ", ".
std::string AllJoined(XmlNode base, std::string_view path) {
    // For "ITRForm:A/ITRForm:B" the parent is found at "ITRForm:A" and the children named
    // "ITRForm:B" are read. With no slash, npos + 1 wraps to 0, so the whole path names children
    // of base itself.
    const auto slash = path.rfind('/');
    const XmlNode parent =
        slash == std::string_view::npos ? base : FindPath(base, path.substr(0, slash));
    std::string joined;
    for (const XmlNode element : ChildrenNamed(parent, path.substr(slash + 1))) {
        const std::string text = ElementText(element);
        // The trimmed view points into text, which stays alive for the rest of the iteration.
        const std::string_view part = TrimBlanks(text);
        // Skipping blank elements keeps separators out of the result, so there is no ", ," pair
        // and no trailing comma.
        if (part.empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += part;
    }
    return joined;
}

}  // namespace

std::string ConvertedValue(XmlNode base, const KeyRow& row) {
    // Read once for every conversion. kPhone adds a second read from arg, and kAllJoined reads
    // again by itself.
    const std::string text = GetPathValue(base, row.path);
    switch (row.conv) {
        case Conv::kAsIs:
            return text;
        case Conv::kAmountOrNil:
            return AmountOrNil(text);
        case Conv::kSpaceLetters:
            return SpaceLetters(text);
        case Conv::kDateByPosition:
            return DateByPosition(text);
        case Conv::kReformatDate:
            return ReformatDate(text);
        case Conv::kStateName:
            return StateName(text);
        case Conv::kStateLetters:
            return SpaceLetters(StateName(text));
        case Conv::kCompactDate:
            return CompactDate(text);
        case Conv::kFlag:
            return Flag(text, row.arg);
        case Conv::kFlagFirstThree:
            return FlagOnFirstThree(text, row.arg);
        case Conv::kFlagAnyCase:
            return FlagAnyCase(text, row.arg);
        case Conv::kFlagOneOf:
            return FlagOneOf(text, row.arg);
        // With "080" at arg and "23445570" at the path this gives "080-23445570". A blank code
        // gives the number alone, and a blank number gives the code alone.
        case Conv::kPhone: {
            const std::string std_code = GetPathValue(base, row.arg);
            if (TrimBlanks(std_code).empty()) return text;
            return TrimBlanks(text).empty() ? std_code : std_code + "-" + text;
        }
        case Conv::kAllJoined:
            return AllJoined(base, row.path);
        case Conv::kSignSplit:
            // Only the letters are returned here; WriteRow writes the sign under its own key.
            return SplitSign(text).letters;
        case Conv::kRefundTest:
            return RefundTest(text);
        case Conv::kNilTest:
            // An amount that is not a whole number is refused with its place.
            AddAmountAt(AddAmountAt(0, base, row.path), base, row.arg);
            return NilTest(text, GetPathValue(base, row.arg));
    }
    // Reached only for a value outside the listed enumerators, which then gets the text as read.
    return text;
}

std::string JoinedText(XmlNode base, std::span<const TextPart> parts) {
    std::string joined;
    for (const TextPart& part : parts) {
        // The key is left empty because ConvertedValue never reads it.
        const std::string text = ConvertedValue(base, KeyRow{{}, part.path, part.conv});
        // Blank parts are dropped before joining. An address with no city gives "line state pin"
        // with single blanks.
        if (TrimBlanks(text).empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += text;
    }
    return joined;
}

void WriteRow(TIniControl& ini, std::string_view section, XmlNode base, const KeyRow& row) {
    if (row.conv != Conv::kSignSplit) {
        ini.WriteValue(section, row.key, ConvertedValue(base, row));
        return;
    }
    // A sign split reads the amount itself instead of going through ConvertedValue, because it
    // needs both the sign and the letters.
    const SignSplit split = SplitSign(GetPathValue(base, row.path));
    const std::string key(row.key);
    // The sign key is written only when there is a sign, so a positive amount writes just key+"b".
    if (split.sign) ini.WriteValue(section, key + "a", *split.sign);
    ini.WriteValue(section, key + "b", split.letters);
}

void WriteRows(TIniControl& ini, const ReturnContext& context, std::string_view section,
               XmlNode base, std::span<const KeyRow> rows) {
    for (const KeyRow& row : rows) {
        // A row whose form set or year range excludes the return is skipped. Such rows can share a
        // key with another row meant for other forms.
        if (row.when.Holds(context)) WriteRow(ini, section, base, row);
    }
}

}  // namespace orvane
