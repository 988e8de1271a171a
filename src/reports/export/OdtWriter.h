#pragma once

#include <filesystem>

#include "reports/engine/PreparedDocument.h"
#include "reports/export/DocumentProperties.h"
#include "reports/export/ExportProgress.h"

namespace orvane {

// Writes the document as an OpenDocument text (.odt) with the layout of the
// sheets: each sheet a page of its paper size, each text in a frame at its
// place with its font and size, boxes, rules, check boxes, bar codes and
// pictures where the sheet has them. Returns false when `progress` stopped
// it (nothing is written then); throws Error when the file cannot be written.
bool WriteOdt(const PreparedDocument& document, const std::filesystem::path& out,
              const DocumentProperties& properties, const ExportProgress& progress = {});

}  // namespace orvane
