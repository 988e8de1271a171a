#pragma once

#include <span>
#include <string>
#include <string_view>

#include "reports/engine/TemplateModel.h"

namespace orvane {

// The families the templates name, printed with free fonts of the same
// metrics installed from Debian packages, so that a page looks the same on
// every machine: Book Antiqua with P052 (fonts-urw-base35), Times New Roman,
// Courier New and Arial with Liberation Serif, Mono and Sans
// (fonts-liberation2). Other families are asked for by their own name.

// The family a template family prints with (UTF-8).
std::string PrintedFamily(std::string_view template_family);

// The files of the regular, bold, italic and bold italic faces of a family
// the templates name; none for another family.
std::span<const char* const> PrintedFamilyFiles(std::string_view template_family);

// The file of the face a template font prints with (family, weight and
// slant): the installed file for the families above, else the system's
// nearest face; empty when the system has none.
std::string PrintedFontFile(const FontSpec& font);

}  // namespace orvane
