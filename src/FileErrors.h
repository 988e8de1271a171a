#pragma once

#include <filesystem>
#include <string>

#include "Error.h"

namespace orvane {

// Messages of files that cannot be read or written: the system's own first
// line ("Unable to write to <path>", "Cannot open file <path>") and a second
// line with the reason, so that a practitioner knows what to mend.

// Why `path` cannot be written or read: "It is a directory", "No such
// directory: <dir>", or the system's text for `error_number` (an errno value
// taken at the failure: "Permission denied", "Read-only file system"); when
// the failure left no number, the reason found by trying the file once more.
std::string FileFailureReason(const std::filesystem::path& path, int error_number);

// "Unable to write to <path>" and the reason.
Error UnableToWrite(const std::filesystem::path& path, int error_number);

// "Cannot open file <path>" and the reason.
Error CannotOpen(const std::filesystem::path& path, int error_number);

}  // namespace orvane
