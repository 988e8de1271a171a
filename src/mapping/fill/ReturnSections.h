#pragma once

#include <string_view>

namespace orvane {

// The codes of "Return filed under section" that mean a revised return under
// section 139(5), as the tick box of the filing status reads them (see
// Conv::kFlagOneOf): 16, and 17 which the utilities of 2011-12 write for it.
inline constexpr std::string_view kRevisedReturnCodes = "16 17";

}  // namespace orvane
