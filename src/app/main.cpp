#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowProgram.h"

// orvane: the command line. Printing to PDF, HTML, text and CSV runs here
// without the toolkit; the window and the painted exports are handed to the
// window program.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orvane::RunCommandLine(
        args, [&](const orvane::CommandLineOptions&) { return orvane::StartWindowProgram(args); });
}
