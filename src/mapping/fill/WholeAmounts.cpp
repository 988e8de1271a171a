/*
 * Adds whole amounts read from return elements into running 64-bit totals. A conversion failure is
 * rethrown with the offending element attached.
 */
#include "mapping/fill/WholeAmounts.h"

#include <string>

#include "Error.h"
#include "convert/Conversions.h"
#include "xml/ElementError.h"
#include "xml/Lookups.h"

namespace orvane {

std::int64_t AddElementAmount(std::int64_t total, XmlNode element) {
    if (!element) return total;
    const std::string text = ElementText(element);
    try {
        return AddIntText(total, text);
    } catch (const Error& error) {
        // The message stays the same, but the error now names the element.
        throw ElementError(error.what(), element);
    }
}

std::int64_t AddAmountAt(std::int64_t total, XmlNode root, std::string_view path) {
    return AddElementAmount(total, FindValueElement(root, path));
}

}  // namespace orvane
