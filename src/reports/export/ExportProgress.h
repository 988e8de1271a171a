#pragma once

#include <functional>

namespace orvane {

// Told after each sheet of an export (sheets done, all sheets); returning
// false stops the export, and what it had written is removed.
using ExportProgress = std::function<bool(int done, int total)>;

// Tells `progress`, when there is one; false when it asks to stop.
inline bool GoOn(const ExportProgress& progress, int done, int total) {
    return !progress || progress(done, total);
}

}  // namespace orvane
