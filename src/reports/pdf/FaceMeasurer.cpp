/*
 * Caches faces by family, weight and slant, and width tables by face and pixel size, so each face
 * is looked up and each table built only once per measurer.
 */
#include "reports/pdf/FaceMeasurer.h"

namespace orvane {

const ReportFace& FaceMeasurer::Face(const FontSpec& font) const {
    FaceKey key{font.family, font.bold, font.italic};
    auto face = faces_.find(key);
    // Constructs the ReportFace from the font on the first lookup of its key.
    if (face == faces_.end()) face = faces_.try_emplace(std::move(key), font).first;
    return face->second;
}

FontMetrics FaceMeasurer::Metrics(const FontSpec& font) const {
    const int pixel_size = PixelSize(font);
    auto key = std::make_pair(FaceKey{font.family, font.bold, font.italic}, pixel_size);
    const auto table = tables_.find(key);
    if (table != tables_.end()) return table->second;
    return tables_.try_emplace(std::move(key), Face(font).MetricsAt(pixel_size)).first->second;
}

}  // namespace orvane
