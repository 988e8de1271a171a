#include "reports/render/ReportFonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "reports/pdf/FontFiles.h"
#include "xml/AnsiCodePage.h"

namespace orvane {

// fontconfig lists P052 twice (OpenType and Type 1) and names it "P052 [UKWN]"
// then; loading the OpenType files ourselves gives the plain family.
void InstallReportFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char* file : PrintedFamilyFiles("Book Antiqua"))
            QFontDatabase::addApplicationFont(QString::fromUtf8(file));
    });
}

QFont ReportFont(const FontSpec& font_spec) {
    InstallReportFonts();
    QFont font(QString::fromStdString(PrintedFamily(font_spec.family)));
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
