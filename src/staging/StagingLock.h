#pragma once

#include <chrono>
#include <filesystem>

namespace orvane {

// Exclusive ownership of one staging file for one run, so that two runs
// writing the same file name into the same directory (two command-line runs,
// two windows, two print jobs of one process) never mix their returns: the
// second run waits until the first has finished with the file.
//
// The lock is an flock on "<staging file>.lock" beside the staging file. The
// lock file is removed when the lock is released, so a run leaves nothing
// behind but its staging file.
class StagingLock {
  public:
    // Takes the lock of the staging file, waiting at most `wait` for a run
    // that holds it. Throws Error naming the staging file when the wait runs
    // out. A directory where the lock file cannot be created (absent, not
    // writable) takes no lock: no run can write a staging file there either,
    // and the first write reports that.
    static StagingLock Acquire(const std::filesystem::path& staging_file,
                               std::chrono::milliseconds wait);

    StagingLock(StagingLock&& other) noexcept;
    StagingLock& operator=(StagingLock&& other) noexcept;
    StagingLock(const StagingLock&) = delete;
    StagingLock& operator=(const StagingLock&) = delete;
    ~StagingLock() { Release(); }

    // Gives the staging file up to the next run; a released lock stays released.
    void Release() noexcept;

    bool Held() const { return descriptor_ >= 0; }

  private:
    StagingLock(std::filesystem::path lock_file, int descriptor)
        : lock_file_(std::move(lock_file)), descriptor_(descriptor) {}

    std::filesystem::path lock_file_;
    int descriptor_ = -1;
};

// How long a run waits for another run's staging file by default.
inline constexpr std::chrono::milliseconds kStagingLockWait = std::chrono::seconds(30);

}  // namespace orvane
