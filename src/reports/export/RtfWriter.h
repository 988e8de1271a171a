#pragma once

#include <optional>
#include <string>

#include "reports/engine/PreparedDocument.h"
#include "reports/export/DocumentProperties.h"
#include "reports/export/ExportProgress.h"

namespace orvane {

// The document as a Rich Text Format file (.rtf) with the layout of the
// sheets: each sheet a page (a section of its paper size), each text in a
// frame at its place with its font and size, boxes, rules, ticks, bar codes
// and pictures as shapes where the sheet has them. None when `progress`
// stopped it.
std::optional<std::string> RtfOf(const PreparedDocument& document,
                                 const DocumentProperties& properties,
                                 const ExportProgress& progress = {});

}  // namespace orvane
