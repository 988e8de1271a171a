#include "staging/StagingLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

#include "Error.h"

namespace orvane {
namespace {

constexpr std::chrono::milliseconds kPollInterval{25};

// True when the open lock file is still the one at its path: a run that
// releases its lock removes the file, and a run that was waiting on the
// removed file must try again on the file now at the path.
bool StillAtPath(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    if (fstat(descriptor, &opened) != 0 || stat(path.c_str(), &named) != 0) return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

StagingLock StagingLock::Acquire(const std::filesystem::path& staging_file,
                                 std::chrono::milliseconds wait) {
    std::filesystem::path lock_file = staging_file;
    lock_file += ".lock";
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        const int descriptor = open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) return StagingLock(std::move(lock_file), -1);
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (StillAtPath(descriptor, lock_file)) {
                return StagingLock(std::move(lock_file), descriptor);
            }
            close(descriptor);
            continue;
        }
        const int reason = errno;
        close(descriptor);
        if (reason != EWOULDBLOCK && reason != EINTR) {
            // A file system without locks: nothing to wait for.
            return StagingLock(std::move(lock_file), -1);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw Error("The staging file " + staging_file.string() +
                        " is still in use by another run of Orvane; try again when that run "
                        "has finished.");
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

StagingLock::StagingLock(StagingLock&& other) noexcept
    : lock_file_(std::move(other.lock_file_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

StagingLock& StagingLock::operator=(StagingLock&& other) noexcept {
    if (this != &other) {
        Release();
        lock_file_ = std::move(other.lock_file_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

void StagingLock::Release() noexcept {
    if (descriptor_ < 0) return;
    // Removed while still locked, so that no run can lock this file after us
    // without noticing that it is no longer at the path.
    unlink(lock_file_.c_str());
    close(descriptor_);
    descriptor_ = -1;
}

}  // namespace orvane
