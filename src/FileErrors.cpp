/*
 * Builds the two-line messages for files that cannot be opened or written: a first line naming the
 * path and a second giving a reason. FileFailureReason looks first at the path itself and its
 * parent folder, then uses the errno passed in. If that errno is zero, it finds one by opening the
 * file for appending. UnableToWrite uses this full check, while CannotOpen only distinguishes a
 * directory from the system's text.
 */
#include "FileErrors.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace orvane {
namespace {

// Gives the system's text for an errno value, such as "Permission denied".
std::string SystemText(int error_number) {
    return std::generic_category().message(error_number);
}

// Opens the file for appending, as a writer would, and tells the system's
// reason when that fails; a file the probe creates is removed again.
int ProbeForWriting(const std::filesystem::path& path) {
    std::error_code error;
    // Checked before opening, so that the probe removes only a file it created itself.
    const bool existed = std::filesystem::exists(path, error);
    // Cleared first so that a stale errno is not taken as the probe's reason.
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    const int probe_error = file == nullptr ? errno : 0;
    if (file != nullptr) {
        std::fclose(file);
        if (!existed) std::filesystem::remove(path, error);
    }
    return probe_error;
}

}  // namespace

std::string FileFailureReason(const std::filesystem::path& path, int error_number) {
    std::error_code error;
    // The error_code forms do not throw; a failing query counts as false and the checks fall
    // through.
    if (std::filesystem::is_directory(path, error)) return "It is a directory";
    const std::filesystem::path parent =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::exists(parent, error)) return "No such directory: " + parent.string();
    if (!std::filesystem::is_directory(parent, error))
        return parent.string() + " is not a directory";
    // The probe runs only when the caller had no number to give.
    if (error_number == 0) error_number = ProbeForWriting(path);
    if (error_number == 0) return "The system gave no reason";
    return SystemText(error_number);
}

Error UnableToWrite(const std::filesystem::path& path, int error_number) {
    return Error("Unable to write to " + path.string() + "\n" +
                 FileFailureReason(path, error_number));
}

Error CannotOpen(const std::filesystem::path& path, int error_number) {
    std::string reason;
    std::error_code error;
    // Unlike FileFailureReason, this neither checks the parent folder nor probes the file.
    if (std::filesystem::is_directory(path, error)) {
        reason = "It is a directory, not a return file";
    } else if (error_number != 0) {
        reason = SystemText(error_number);
    } else {
        reason = "The system gave no reason";
    }
    return Error("Cannot open file " + path.string() + "\n" + reason);
}

}  // namespace orvane
