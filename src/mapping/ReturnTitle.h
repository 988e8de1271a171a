#pragma once

#include <string>

#include "mapping/ReturnContext.h"

namespace orvane {

// The title a printed return carries in its file's properties: the form, the
// assessment year and the PAN of the assessee, "ITR-1 2009-10 ABCDE1234F"
// (without the PAN when the return has none).
std::string ReturnTitle(const ReturnContext& context);

// The same for the return's acknowledgement: "ITR-V ITR-1 2009-10 ABCDE1234F".
std::string AcknowledgementTitle(const ReturnContext& context);

}  // namespace orvane
