#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace orvane {

// The window and the painted exports (images, drawings) live in a program of
// their own, orvane-window, so that printing to PDF loads none of the
// toolkit's libraries. It is found beside the running program (a build
// folder) or where the installed layout puts it (libexec/orvane/).

// The window program, or none when it is not there.
std::optional<std::filesystem::path> FindWindowProgram();

// Runs the window program in place of this process with the same arguments
// (those after the program name); returns only when it cannot be started,
// with the exit status 1 after saying why on standard error.
int StartWindowProgram(std::span<const std::string> args);

}  // namespace orvane
