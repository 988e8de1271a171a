/*
 * Resolves a per-user base folder: the variable's absolute path if set, else the home folder
 * joined with a relative part.
 */
#include "UserBaseDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace orvane {

std::filesystem::path UserBaseDirectory(const char* variable, std::string_view below_home) {
    const char* base = std::getenv(variable);
    if (base != nullptr && base[0] == '/') return base;
    const char* home = std::getenv("HOME");
    std::filesystem::path folder;
    if (home != nullptr && home[0] != '\0') {
        folder = home;
    } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) {
        folder = user->pw_dir;
    }
    // If neither HOME nor the user database gives a folder, the result is below_home alone, which
    // is a relative path.
    return folder / below_home;
}

}  // namespace orvane
