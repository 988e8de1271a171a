/*
 * Locates the orvane-window program and replaces the current process with it. The running
 * executable is read from /proc/self/exe. The candidates are that executable's folder and then the
 * ORVANE_WINDOW_PROGRAM path relative to it, and the first executable non-directory among them is
 * chosen. StartWindowProgram passes the current arguments on through execv.
 */
#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

namespace orvane {
namespace {

constexpr const char* kName = "orvane-window";

std::filesystem::path RunningProgram() {
    std::error_code error;
    // On failure, read_symlink gives an empty path, whose parent is empty too, so
    // FindWindowProgram reports that no program was found.
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

bool IsProgram(const std::filesystem::path& path) {
    // Directories are excluded because access with X_OK also succeeds for a directory that can be
    // searched.
    return ::access(path.c_str(), X_OK) == 0 && !std::filesystem::is_directory(path);
}

}  // namespace

std::optional<std::filesystem::path> FindWindowProgram() {
    const std::filesystem::path folder = RunningProgram().parent_path();
    if (folder.empty()) return std::nullopt;
    // ORVANE_WINDOW_PROGRAM: the installed program, relative to the folder
    // the command is installed in.
    for (const std::filesystem::path& candidate :
         {folder / kName, (folder / ORVANE_WINDOW_PROGRAM).lexically_normal()}) {
        if (IsProgram(candidate)) return candidate;
    }
    return std::nullopt;
}

int StartWindowProgram(std::span<const std::string> args) {
    const std::optional<std::filesystem::path> program = FindWindowProgram();
    if (!program) {
        std::cerr << "orvane: " << kName
                  << " is missing beside this program; it opens the window and paints images "
                     "and drawings. Reinstall orvane.\n";
        return 1;
    }
    std::vector<std::string> words{program->string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings held by `words`, which must stay alive until execv. The list
    // ends with the null pointer that execv requires.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Output still waiting in std::cout's buffer is written out here, because execv replaces the
    // process without flushing it.
    std::cout.flush();
    ::execv(program->c_str(), argv.data());
    // execv returns only when it fails, leaving errno set to the reason.
    std::cerr << "orvane: cannot start " << program->string() << ": " << std::strerror(errno)
              << '\n';
    return 1;
}

}  // namespace orvane
