#pragma once

#include <string>

namespace orvane {

// A span of years as the forms print an assessment year: "2009-2010" prints
// as "2009-10". Any other text stays as it is.
std::string YearAsPrinted(std::string years);

}  // namespace orvane
