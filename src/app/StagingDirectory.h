#pragma once

#include <filesystem>

namespace orvane {

// Where the staging files of a run go when no --staging-dir is given: next to
// the executable when it runs from a folder the user can write to (a build
// tree, an unpacked tarball), otherwise the per-user data folder
// (~/.local/share/orvane). An installed program (below /usr) always uses the
// per-user folder, even for root.
std::filesystem::path DefaultStagingDirectory();

// The program's per-user data folder, as the desktop's base directories name
// it: $XDG_DATA_HOME/orvane when that is an absolute path, else
// ~/.local/share/orvane.
std::filesystem::path PerUserDataDirectory();

// The choice itself: `executable_dir`, or `per_user_dir` (created) when the
// former is not writable or a system program folder.
std::filesystem::path ChooseStagingDirectory(const std::filesystem::path& executable_dir,
                                             const std::filesystem::path& per_user_dir);

}  // namespace orvane
