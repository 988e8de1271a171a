#pragma once

#include <cstdint>
#include <string_view>

#include "xml/ReturnDocument.h"

namespace orvane {

// `total` plus the whole amount held by `element` (AddIntText); `total` when
// the element is absent or empty. An amount that is not a whole number raises
// ElementError "'<text>' is not a valid integer value" naming the element.
std::int64_t AddElementAmount(std::int64_t total, XmlNode element);

// The same for the element that GetPathValue(root, path) reads.
std::int64_t AddAmountAt(std::int64_t total, XmlNode root, std::string_view path);

}  // namespace orvane
