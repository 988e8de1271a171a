#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Sends bytes to a print queue as they are, for a printer that takes plain
// text (a dot-matrix printer): `lp -d QUEUE -o raw -t TITLE`, the bytes on
// its standard input. Returns what lp said (its request id). Throws Error
// when lp is missing or refuses the job, with lp's own words.
std::string PrintRaw(std::string_view queue, std::string_view title, std::string_view bytes);

}  // namespace orvane
