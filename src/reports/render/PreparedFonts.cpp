#include "reports/render/PreparedFonts.h"

#include <algorithm>
#include <cmath>

#include "reports/render/ReportFonts.h"

namespace orvane {

PreparedFonts::PreparedFonts() {
    InstallReportFonts();
}

FontMetrics PreparedFonts::Metrics(const FontSpec& font) const {
    const Key key{font.family, std::max(1L, std::lround(font.size)), font.bold, font.italic,
                  font.underline};
    {
        const std::lock_guard lock(mutex_);
        const auto found = tables_.find(key);
        if (found != tables_.end()) return found->second;
    }
    // Measured outside the lock: two threads asking for a new face at once
    // both measure it and get the same table.
    FontMetrics metrics = measurer_.Metrics(font);
    const std::lock_guard lock(mutex_);
    return tables_.try_emplace(key, metrics).first->second;
}

}  // namespace orvane
