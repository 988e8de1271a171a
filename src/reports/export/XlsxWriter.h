#pragma once

#include <filesystem>

#include "reports/engine/PreparedDocument.h"
#include "reports/export/DocumentProperties.h"
#include "reports/export/ExportProgress.h"

namespace orvane {

// Writes the document as a spreadsheet workbook (.xlsx): one worksheet per
// sheet, laid out like the page (see SpreadsheetSheetOf), amounts as numbers.
// Returns false when `progress` stopped it (nothing is left then); throws
// Error when the file cannot be written.
bool WriteXlsx(const PreparedDocument& document, const std::filesystem::path& out,
               const DocumentProperties& properties, const ExportProgress& progress = {});

}  // namespace orvane
