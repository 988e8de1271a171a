#pragma once

#include <functional>
#include <optional>
#include <string>

#include "reports/engine/PreparedDocument.h"
#include "reports/pdf/PdfDocumentInfo.h"

namespace orvane {

class FaceMeasurer;

// Writes a prepared document as a PDF file of its own making, sheet by
// sheet, as the painter draws it (the same glyphs at the same places, the
// same frames, fills, ticks, bar codes and pictures). Each face is embedded
// once, cut down to the glyphs the document prints, with the characters they
// stand for, so the texts can be searched and copied.
//
// Told after each sheet (sheets done, all sheets); returning false stops it.
using PdfProgress = std::function<bool(int done, int total)>;

// The bytes of the file, or nothing when stopped. `faces` are the faces the
// layout measured with.
std::optional<std::string> PdfFileOf(const PreparedDocument& document, const PdfDocumentInfo& info,
                                     const FaceMeasurer& faces, const PdfProgress& progress = {});

}  // namespace orvane
