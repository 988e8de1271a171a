#pragma once

#include <string>

#include "reports/engine/PreparedDocument.h"

namespace orvane {

// The line printer's page: 80 columns at 10 characters an inch, 66 lines at
// 6 lines an inch.
inline constexpr int kPrinterColumns = 80;
inline constexpr int kPrinterLines = 66;

// The document as text for a dot-matrix (line) printer: each sheet scaled to
// a page of 80 columns and 66 lines, every text at the line and column of its
// place (amounts ending where their box ends), lines ended by CR LF and each
// page by a form feed. Values come first: a caption that would run into a
// value is wrapped within its box or cut. Characters outside ASCII become
// their nearest ASCII letter or sign.
std::string DotMatrixTextOf(const PreparedDocument& document);

}  // namespace orvane
