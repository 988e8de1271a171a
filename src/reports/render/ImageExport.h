#pragma once

#include "reports/export/DocumentExport.h"

namespace orvane {

// Writes the painted formats, one file per sheet: PNG, JPEG, BMP and TIFF
// images at the settings' resolution, and SVG drawings that keep their texts
// as text. Needs a QGuiApplication.
class ImageExport final : public PaintedExport {
  public:
    bool Write(const PreparedDocument& document, const std::vector<std::filesystem::path>& files,
               ExportFormat format, const ExportProgress& progress,
               const ExportSettings& settings) const override;
};

}  // namespace orvane
