/*
 * Checks where staging files go: ChooseStagingDirectory picks the program's folder for a writable
 * build tree and the per-user folder for installed or read-only locations, creating that folder on
 * demand and throwing when it cannot. PerUserDataDirectory follows XDG_DATA_HOME when it is
 * absolute, otherwise HOME/.local/share.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "app/StagingDirectory.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

TEST(StagingDirectory, NextToTheExecutableOnlyInAFolderTheUserCanWrite) {
    const test::TempDir dir;
    const fs::path build = dir / "build";
    const fs::path per_user = dir / "home/.local/share/orvane";
    fs::create_directories(build);
    // A build tree: the staging files go next to the executable.
    EXPECT_EQ(ChooseStagingDirectory(build, per_user), build);
    // The per-user folder is made only when it is chosen.
    EXPECT_FALSE(fs::exists(per_user));
    // An installed program: the per-user folder, made when missing, even
    // when the user (root) could write to the program's folder.
    for (const fs::path installed : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        // The first pass creates per_user and later passes find it already there.
        EXPECT_EQ(ChooseStagingDirectory(installed, per_user), per_user) << installed;
        EXPECT_TRUE(fs::is_directory(per_user));
    }
}

TEST(StagingDirectory, AReadOnlyFolderSendsTheFilesToThePerUserFolder) {
    // Root ignores the permission bits, so the read-only case cannot happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
    const test::TempDir dir;
    const fs::path unpacked = dir / "orvane/bin";
    fs::create_directories(unpacked);
    fs::permissions(unpacked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ChooseStagingDirectory(unpacked, dir / "per-user"), dir / "per-user");
    // Owner permissions come back so TempDir can delete the tree.
    fs::permissions(unpacked, fs::perms::owner_all);
}

TEST(StagingDirectory, ThePerUserFolderFollowsTheDesktopsDataFolder) {
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const std::string saved = data_home != nullptr ? data_home : "";
    const std::pair<const char*, fs::path> cases[] = {
        {nullptr, fs::path(home) / ".local/share/orvane"},
        {"/srv/data", "/srv/data/orvane"},
        {"relative/data", fs::path(home) / ".local/share/orvane"},  // not a base folder
    };
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require absolute paths.
    for (const auto& [value, expected] : cases) {
        if (value != nullptr) {
            ::setenv("XDG_DATA_HOME", value, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(PerUserDataDirectory(), expected) << (value != nullptr ? value : "unset");
    }
    // Restores the caller's environment so later tests see it unchanged.
    if (data_home != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

TEST(StagingDirectory, APerUserFolderThatCannotBeMadeIsAnError) {
    const test::TempDir dir;
    test::WriteFile(dir / "file", "");
    // The parent path is a regular file, so the folder cannot be created.
    EXPECT_THROW(ChooseStagingDirectory("/usr/bin", dir / "file/orvane"), std::exception);
}

}  // namespace
}  // namespace orvane
