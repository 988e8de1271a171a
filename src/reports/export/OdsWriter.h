#pragma once

#include <filesystem>

#include "reports/engine/PreparedDocument.h"
#include "reports/export/DocumentProperties.h"
#include "reports/export/ExportProgress.h"

namespace orvane {

// Writes the document as an OpenDocument spreadsheet (.ods): one table per
// sheet, laid out like the page (see SpreadsheetSheetOf), amounts as
// numbers. Returns false when `progress` stopped it (nothing is written
// then); throws Error when the file cannot be written.
bool WriteOds(const PreparedDocument& document, const std::filesystem::path& out,
              const DocumentProperties& properties, const ExportProgress& progress = {});

}  // namespace orvane
