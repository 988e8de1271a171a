#include "reports/render/ReportFonts.h"

#include <fontconfig/fontconfig.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

struct FamilyMapping {
    std::string_view template_family;
    const char* printed_family;
    // The files of the regular, bold, italic and bold italic faces.
    std::array<const char*, 4> files;
};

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

const FamilyMapping* MappingOf(std::string_view template_family) {
    const auto found =
        std::find_if(kFamilies.begin(), kFamilies.end(),
                     [&](const FamilyMapping& m) { return m.template_family == template_family; });
    return found != kFamilies.end() ? &*found : nullptr;
}

}  // namespace

// fontconfig lists P052 twice (OpenType and Type 1) and names it "P052 [UKWN]"
// then; loading the OpenType files ourselves gives the plain family.
void InstallReportFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* file : kFamilies.front().files)
            QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    });
}

QString PrintedFamily(std::string_view template_family) {
    const FamilyMapping* mapping = MappingOf(template_family);
    if (mapping != nullptr) return QString::fromLatin1(mapping->printed_family);
    return FromAnsi(template_family);
}

QString PrintedFontFile(const FontSpec& font) {
    const FamilyMapping* mapping = MappingOf(font.family);
    if (mapping != nullptr) {
        const auto style = static_cast<std::size_t>((font.bold ? 1 : 0) + (font.italic ? 2 : 0));
        QString file = QString::fromUtf8(mapping->files.at(style));
        if (QFileInfo::exists(file)) return file;
    }
    // Another family, or one whose file is not installed: the system's
    // nearest face.
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = PrintedFamily(font.family).toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = QString::fromUtf8(reinterpret_cast<const char*>(path));
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

QFont ReportFont(const FontSpec& font_spec) {
    InstallReportFonts();
    QFont font(PrintedFamily(font_spec.family));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font_spec.size))));
    font.setBold(font_spec.bold);
    font.setItalic(font_spec.italic);
    font.setUnderline(font_spec.underline);
    // Unhinted outlines: the same advances on screen, in PDF and in images.
    font.setHintingPreference(QFont::PreferNoHinting);
    // No shaping for the Latin texts of the forms: without ligatures ("fi",
    // "ffi") a printed PDF keeps its words searchable and copyable.
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferQuality | QFont::PreferNoShaping));
    font.setKerning(false);
    return font;
}

QString FromAnsi(std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const std::string utf8 = AnsiToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace orvane
