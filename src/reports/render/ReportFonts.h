#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "reports/engine/TemplateModel.h"

namespace orvane {

// Makes the fonts that the system does not list under their plain family
// known to the toolkit; done once, before the first report font is made.
void InstallReportFonts();

// The font of a template font, its size in pixels of the painter's units.
// Needs a QGuiApplication.
QFont ReportFont(const FontSpec& font);

// Windows-1252 text as a QString.
QString FromAnsi(std::string_view text);

}  // namespace orvane
