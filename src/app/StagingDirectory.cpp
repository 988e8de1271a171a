/*
 * Picks the folder for staging files. The executable's own folder is used when it is writable and
 * does not lie under /usr, /bin or /sbin. Otherwise the per-user data folder is created if needed
 * and used. DefaultStagingDirectory feeds the running program's folder and the XDG-based per-user
 * folder into that choice.
 */
#include "app/StagingDirectory.h"

#include <unistd.h>

#include <array>
#include <string_view>
#include <system_error>

#include "Error.h"
#include "UserBaseDirectory.h"
#include "staging/TIniControl.h"

namespace orvane {
namespace {

// Folders of installed programs: staging files never go there.
bool IsSystemProgramFolder(const std::filesystem::path& dir) {
    std::error_code error;
    // Resolving symbolic links means a folder that links into /usr still counts as a system
    // folder. If resolution fails, the path as given is compared instead.
    const std::filesystem::path real = std::filesystem::weakly_canonical(dir, error);
    const std::string text = (error ? dir : real).generic_string();
    constexpr std::array<std::string_view, 3> kSystemFolders = {"/usr", "/bin", "/sbin"};
    for (const std::string_view folder : kSystemFolders) {
        // Matching with a trailing "/" counts "/usr/local/bin" as a system folder but not
        // "/usrdata".
        if (text == folder || text.starts_with(std::string(folder) + "/")) return true;
    }
    return false;
}

}  // namespace

std::filesystem::path ChooseStagingDirectory(const std::filesystem::path& executable_dir,
                                             const std::filesystem::path& per_user_dir) {
    // The write check is made with access() on the process's real user, and only once the folder
    // is known not to be a system folder.
    if (!IsSystemProgramFolder(executable_dir) && ::access(executable_dir.c_str(), W_OK) == 0) {
        return executable_dir;
    }
    std::error_code error;
    std::filesystem::create_directories(per_user_dir, error);
    // create_directories does not report an error for a folder that already exists, so only a real
    // failure to create it throws.
    if (error) throw Error("Unable to create " + per_user_dir.string() + ": " + error.message());
    return per_user_dir;
}

std::filesystem::path PerUserDataDirectory() {
    return UserBaseDirectory("XDG_DATA_HOME", ".local/share") / "orvane";
}

std::filesystem::path DefaultStagingDirectory() {
    return ChooseStagingDirectory(ExecutableDirectory(), PerUserDataDirectory());
}

}  // namespace orvane
