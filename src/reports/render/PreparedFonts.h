#pragma once

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "reports/engine/TextMeasurer.h"
#include "reports/render/PagePainter.h"

namespace orvane {

// The width tables of the report fonts, measured once and kept for every
// later report of the run: a batch of returns measures each face and size
// once instead of once a return. The tables are the ones QtTextMeasurer
// gives, so a report laid out with them is the same. Safe to share between
// threads; needs a QGuiApplication.
class PreparedFonts : public TextMeasurer {
  public:
    // Installs the report fonts, so that threads that measure or paint later
    // find them in place.
    PreparedFonts();

    FontMetrics Metrics(const FontSpec& font) const override;

  private:
    // A face and the whole pixel size it is printed at: what tells the
    // fonts of two templates apart on the page.
    using Key = std::tuple<std::string, long, bool, bool, bool>;

    QtTextMeasurer measurer_;
    mutable std::mutex mutex_;
    mutable std::map<Key, FontMetrics> tables_;
};

}  // namespace orvane
