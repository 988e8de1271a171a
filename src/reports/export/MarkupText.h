#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/engine/TemplateModel.h"

namespace orvane {

// The pieces of text that the markup files of the exports share (HTML,
// OpenDocument, RTF, mail).

// A Windows-1252 text as UTF-8 with & < > " escaped for XML and HTML.
std::string XmlEscaped(std::string_view ansi);

// The same for a text in UTF-8.
std::string Utf8XmlEscaped(std::string_view utf8);

// A number with at most two decimals and no trailing zeros: "12.5", "40".
std::string Decimal(double value);

// "#RRGGBB" of a colour.
std::string HexColour(Colour colour);

// The bytes in Base64, without line breaks.
std::string Base64(std::string_view bytes);

// The media type and usual extension of a picture file by its first bytes:
// PNG, JPEG, GIF or BMP ("application/octet-stream" and "" otherwise).
std::string_view PictureMediaType(std::string_view bytes);
std::string_view PictureExtension(std::string_view bytes);

// The kind of face a font family of the forms is, for documents that name a
// family and let the reader's system find it or a face like it.
enum class FaceKind : std::uint8_t { kSerif, kSans, kMonospace };
FaceKind FaceKindOf(std::string_view family);

}  // namespace orvane
