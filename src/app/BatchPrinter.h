#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A batch of returns printed in one process: the forms or the
// acknowledgements of many returns into one output directory.
struct BatchOptions {
    bool acknowledgement = false;
    std::vector<std::filesystem::path> files;  // the returns, in the order given
    std::filesystem::path out_dir;
    std::string extension = ".pdf";  // the format of every output, by its extension
    int jobs = 0;                    // returns printed at once; 0: one per core
    bool force = false;              // replace outputs that exist
    // Where the returns' private staging directories are made; none: the
    // system's temporary directory.
    std::optional<std::filesystem::path> staging_dir;
};

// What became of one return of a batch.
struct BatchResult {
    std::filesystem::path file;
    std::filesystem::path written;  // empty when the return failed
    std::string error;              // the message of the failure
    std::vector<std::string> warnings;

    bool Failed() const { return written.empty(); }
};

// The output a return of a batch is printed to: DIR/RETURN.pdf, or
// DIR/RETURN-ack.pdf for the acknowledgement.
std::filesystem::path BatchOutputPath(const BatchOptions& options,
                                      const std::filesystem::path& file);

// Told as each return starts and as it ends (`result` set then); calls come
// one at a time, from any thread.
struct BatchEvents {
    std::function<void(const std::filesystem::path& file)> started;
    std::function<void(const BatchResult& result)> finished;
};

// Prints every return of the batch and returns what became of each, in the
// order of the files. Each return is staged in a directory of its own, so
// that nothing of one return reaches the print of another, and its output is
// written under a private name and then put in place whole: an output that
// exists is replaced only with `force`, otherwise that return fails. A return
// that fails does not stop the others.
std::vector<BatchResult> PrintBatch(const BatchOptions& options, const BatchEvents& events = {});

// Prints the batch for the command line: each output's path on `out`, a
// progress line on `err` when it is a terminal, and at the end a summary of
// the failures with their messages. Returns the exit status: 1 if any return
// failed, 0 otherwise.
int RunBatch(const BatchOptions& options, std::ostream& out, std::ostream& err, bool terminal);

}  // namespace orvane
