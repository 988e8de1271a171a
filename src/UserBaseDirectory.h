#pragma once

#include <filesystem>
#include <string_view>

namespace orvane {

// A base folder of the desktop for the user: the environment variable
// `variable` ("XDG_CONFIG_HOME") when it holds an absolute path, else the
// home folder ($HOME, or the user database's when that is unset or empty)
// followed by `below_home` (".config").
std::filesystem::path UserBaseDirectory(const char* variable, std::string_view below_home);

}  // namespace orvane
