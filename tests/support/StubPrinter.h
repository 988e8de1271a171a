#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/RunOrvane.h"
#include "support/TempDir.h"

namespace orvane::test {

// A stub of the lp command in a folder of its own, to put first on the PATH:
// it keeps its arguments and what it was sent in that folder (read by
// `reader`, a command that copies its input: the whole job, or a queue that
// stops reading early), and answers as `answer` (shell commands) says.
class StubPrinter {
  public:
    explicit StubPrinter(const std::string& answer, const std::string& reader = "cat") {
        const std::filesystem::path lp = dir_ / "lp";
        WriteFile(lp, "#!/bin/sh\nprintf '%s\\n' \"$@\" > " +
                          ShellQuoted((dir_ / "args").string()) + "\n" + reader + " > " +
                          ShellQuoted((dir_ / "sent").string()) + "\n" + answer + "\n");
        std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
    }

    // Runs the orvane executable with the stub first on the PATH.
    RunResult Run(const std::vector<std::string>& args) const {
        return RunOrvane(args, "QT_QPA_PLATFORM=offscreen PATH=" +
                                   ShellQuoted(dir_.Path().string()) + ":/usr/bin:/bin");
    }
    std::string Args() const { return ReadFile(dir_ / "args"); }
    std::string Sent() const { return ReadFile(dir_ / "sent"); }
    const TempDir& Dir() const { return dir_; }

  private:
    TempDir dir_;
};

}  // namespace orvane::test
