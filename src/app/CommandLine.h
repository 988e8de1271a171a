#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class PaintedExport;

// What the command line asks for.
struct CommandLineOptions {
    enum class Command { kWindow, kHelp, kVersion, kInfo, kStage, kForm, kAck };
    Command command = Command::kWindow;
    bool acknowledgement = false;                      // stage --ack
    std::optional<std::filesystem::path> staging_dir;  // --staging-dir DIR
    std::optional<std::filesystem::path> output;       // -o OUT
    std::filesystem::path file;                        // RETURN.xml (for the window, may be empty)
    // Batch printing: form|ack --out-dir DIR [--jobs N] [--force] FILE...
    std::optional<std::filesystem::path> out_dir;
    int jobs = 0;  // 0: one per core
    bool force = false;
    std::optional<std::string> format;         // --format EXT: the outputs' extension (".xlsx")
    std::vector<std::filesystem::path> files;  // every return given, in order
    // Mailing the printed PDF: --mail TO [--smtp HOST[:PORT]] [--from ADDRESS]
    // [--subject TEXT]; what is not given comes from the mail settings file.
    std::optional<std::string> mail_to;
    std::optional<std::string> smtp;
    std::optional<std::string> from;
    std::optional<std::string> subject;
    std::optional<std::string> printer;  // --printer QUEUE: the dot-matrix text sent raw
};

// The usage text printed by --help and after a usage error.
std::string_view UsageText();

// The line printed by --version: "orvane 3.0".
std::string VersionText();

// Reads the arguments after the program name; throws UsageError on a mistake.
CommandLineOptions ParseCommandLine(std::span<const std::string> args);

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether a command needs the toolkit: the window, and printing to a painted
// format (images, drawings).
bool NeedsToolkit(const CommandLineOptions& options);

// Runs a headless command and returns the exit status: 0 on success, 1 when
// the return is refused or the run fails (the message goes to `err`). The
// painted formats are written with `painted`.
int RunHeadless(const CommandLineOptions& options, std::ostream& out, std::ostream& err,
                const PaintedExport* painted = nullptr);

// Runs the program's command line (the arguments after the program name) and
// returns the exit status: a usage error (2), --help and --version, the
// headless commands, and the commands that need the toolkit through
// `with_toolkit`.
int RunCommandLine(std::span<const std::string> args,
                   const std::function<int(const CommandLineOptions&)>& with_toolkit);

}  // namespace orvane
