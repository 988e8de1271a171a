#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "reports/engine/TextMeasurer.h"
#include "reports/pdf/ReportFace.h"

namespace orvane {

// Measures texts with the faces that PDF files embed and the painter draws.
// Keeps each face it looks up and each width table it works out for every
// later report measured with it: a batch of returns looks each face up once.
// Use it from one thread.
class FaceMeasurer : public TextMeasurer {
  public:
    FontMetrics Metrics(const FontSpec& font) const override;

    // The face of a template font, looked up the first time it is asked for.
    const ReportFace& Face(const FontSpec& font) const;

  private:
    using FaceKey = std::tuple<std::string, bool, bool>;  // family, bold, italic
    mutable std::map<FaceKey, ReportFace> faces_;
    mutable std::map<std::pair<FaceKey, int>, FontMetrics> tables_;
};

}  // namespace orvane
