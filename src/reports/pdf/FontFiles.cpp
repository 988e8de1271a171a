/*
 * Chooses the font files that template families print with: four families map through a fixed
 * table to a family name and four style files each, and any other family, or one whose file is
 * missing, is resolved through fontconfig's best match for its name, weight and slant.
 */
#include "reports/pdf/FontFiles.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// One row of the fixed table: the name a template uses, the name printed in its place, and its
// four files.
struct FamilyMapping {
    std::string_view template_family;
    const char* printed_family;
    // The files of the regular, bold, italic and bold italic faces.
    std::array<const char*, 4> files;
};

// The order of `files` is regular, bold, italic, bold italic, which is the order PrintedFontFile
// indexes by.
constexpr std::array<FamilyMapping, 4> kFamilies = {{
    {"Book Antiqua",
     "P052",
     {"/usr/share/fonts/opentype/urw-base35/P052-Roman.otf",
      "/usr/share/fonts/opentype/urw-base35/P052-Bold.otf",
      "/usr/share/fonts/opentype/urw-base35/P052-Italic.otf",
      "/usr/share/fonts/opentype/urw-base35/P052-BoldItalic.otf"}},
    {"Times New Roman",
     "Liberation Serif",
     {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf"}},
    {"Courier New",
     "Liberation Mono",
     {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationMono-BoldItalic.ttf"}},
    {"Arial",
     "Liberation Sans",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf"}},
}};

// Compares names exactly, case included; null for any family outside the table.
const FamilyMapping* MappingOf(std::string_view template_family) {
    const auto found =
        std::find_if(kFamilies.begin(), kFamilies.end(),
                     [&](const FamilyMapping& m) { return m.template_family == template_family; });
    return found != kFamilies.end() ? &*found : nullptr;
}

// The system's face nearest to a family in a weight and slant.
std::string NearestFontFile(const std::string& family, bool bold, bool italic) {
    // Asks for a scalable face; the two substitution steps fill in the configuration's and default
    // properties before matching against the current configuration.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    // The path belongs to `match`, so it is copied before the pattern is destroyed; with no match
    // or no file the result stays empty.
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

std::string PrintedFamily(std::string_view template_family) {
    const FamilyMapping* mapping = MappingOf(template_family);
    if (mapping != nullptr) return mapping->printed_family;
    // A family outside the table is printed under its own name, converted from the ANSI code page
    // to UTF-8.
    return AnsiToUtf8(template_family);
}

std::span<const char* const> PrintedFamilyFiles(std::string_view template_family) {
    const FamilyMapping* mapping = MappingOf(template_family);
    if (mapping == nullptr) return {};
    return mapping->files;
}

std::string PrintedFontFile(const FontSpec& font) {
    const std::span<const char* const> files = PrintedFamilyFiles(font.family);
    if (!files.empty()) {
        // Bold adds 1 and italic 2: a bold italic font gives 3, the fourth file.
        const auto style = static_cast<std::size_t>((font.bold ? 1 : 0) + (font.italic ? 2 : 0));
        std::error_code error;
        // The error-code overload reports an unreadable path as missing instead of throwing, so
        // the font falls through to the fontconfig match.
        if (std::filesystem::exists(files[style], error)) return files[style];
    }
    // Another family, or one whose file is not installed: the system's
    // nearest face.
    return NearestFontFile(PrintedFamily(font.family), font.bold, font.italic);
}

}  // namespace orvane
