#include <gtest/gtest.h>
#include <unistd.h>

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
    EXPECT_FALSE(fs::exists(per_user));
    // An installed program: the per-user folder, made when missing, even
    // when the user (root) could write to the program's folder.
    for (const fs::path installed : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        EXPECT_EQ(ChooseStagingDirectory(installed, per_user), per_user) << installed;
        EXPECT_TRUE(fs::is_directory(per_user));
    }
}

TEST(StagingDirectory, AReadOnlyFolderSendsTheFilesToThePerUserFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
    const test::TempDir dir;
    const fs::path unpacked = dir / "orvane/bin";
    fs::create_directories(unpacked);
    fs::permissions(unpacked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ChooseStagingDirectory(unpacked, dir / "per-user"), dir / "per-user");
    fs::permissions(unpacked, fs::perms::owner_all);
}

TEST(StagingDirectory, APerUserFolderThatCannotBeMadeIsAnError) {
    const test::TempDir dir;
    test::WriteFile(dir / "file", "");
    EXPECT_THROW(ChooseStagingDirectory("/usr/bin", dir / "file/orvane"), std::exception);
}

}  // namespace
}  // namespace orvane
