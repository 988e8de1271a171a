#include "app/CommandLine.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <iostream>
#include <ostream>

#include "Error.h"
#include "app/BatchPrinter.h"
#include "app/Commands.h"
#include "app/StagingDirectory.h"
#include "mapping/Recognition.h"
#include "reports/export/DocumentExport.h"
#include "reports/export/ExportPresenter.h"

namespace orvane {
namespace {

using Command = CommandLineOptions::Command;

// Lines of at most 73 characters: the manual page indents them by 7.
constexpr std::string_view kUsage =
    "Usage:\n"
    "  orvane [RETURN.xml]            open the window (with the return)\n"
    "  orvane info RETURN.xml         print the form and assessment year\n"
    "  orvane stage [--ack] [--staging-dir DIR] RETURN.xml\n"
    "                                 write the staging file, print its path\n"
    "  orvane form [--staging-dir DIR] [-o OUT] RETURN.xml\n"
    "                                 print the return form to OUT\n"
    "  orvane ack [--staging-dir DIR] [-o OUT] RETURN.xml\n"
    "                                 print the acknowledgement (ITR-V) to OUT\n"
    "  orvane form|ack --out-dir DIR [--jobs N] [--force] RETURN.xml...\n"
    "                                 print many returns into DIR, N at once\n"
    "  orvane --help | --version      print this text, or the version\n"
    "OUT is written in the format its extension names: .pdf .png .jpg .bmp\n"
    ".tif .svg .html .txt .csv; without -o a PDF is written next to the\n"
    "return. --out-dir writes DIR/RETURN.pdf (DIR/RETURN-ack.pdf), replacing\n"
    "a file there only with --force; --jobs defaults to the number of cores.\n";

std::optional<Command> CommandNamed(std::string_view name) {
    if (name == "info") return Command::kInfo;
    if (name == "stage") return Command::kStage;
    if (name == "form") return Command::kForm;
    if (name == "ack") return Command::kAck;
    return std::nullopt;
}

// A return file's name ends in .xml, in any case.
bool IsReturnFileName(std::string_view arg) {
    if (arg.size() < 4 || arg.starts_with("-")) return false;
    std::string extension(arg.substr(arg.size() - 4));
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".xml";
}

StagingSettings SettingsFor(const CommandLineOptions& options, ReportPresenter* presenter) {
    return StagingSettings{options.staging_dir ? *options.staging_dir : DefaultStagingDirectory(),
                           presenter};
}

// Remembers the staging file of a run without showing anything.
class StagingPathPresenter : public ReportPresenter {
  public:
    void Present(const StagedReport& report) override { staging_file = report.staging_file; }
    std::filesystem::path staging_file;
};

int JobCount(const std::string& text) {
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > 64) {
        throw UsageError("--jobs needs a number from 1 to 64");
    }
    return jobs;
}

}  // namespace

std::string_view UsageText() {
    return kUsage;
}

std::string VersionText() {
    return std::string("orvane ") + ORVANE_VERSION + "\n";
}

CommandLineOptions ParseCommandLine(std::span<const std::string> args) {
    CommandLineOptions options;
    if (args.empty()) return options;
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        options.command = Command::kHelp;
        return options;
    }
    if (args[0] == "--version") {
        options.command = Command::kVersion;
        return options;
    }
    const auto command = CommandNamed(args[0]);
    if (!command && args.size() == 1 && IsReturnFileName(args[0])) {
        options.file = args[0];  // the window, with the return browsed
        return options;
    }
    if (!command) throw UsageError("unknown command '" + args[0] + "'");
    options.command = *command;

    const bool printing = options.command == Command::kForm || options.command == Command::kAck;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.command = Command::kHelp;
            return options;
        } else if (arg == "--ack" && options.command == Command::kStage) {
            options.acknowledgement = true;
        } else if (arg == "--staging-dir" && options.command != Command::kInfo) {
            options.staging_dir = value();
        } else if (arg == "-o" && printing) {
            options.output = value();
        } else if (arg == "--out-dir" && printing) {
            options.out_dir = value();
        } else if (arg == "--jobs" && printing) {
            options.jobs = JobCount(value());
        } else if (arg == "--force" && printing) {
            options.force = true;
        } else if (arg.starts_with("-") && arg.size() > 1) {
            throw UsageError("unknown option '" + arg + "' for " + args[0]);
        } else {
            options.files.emplace_back(arg);
        }
    }
    if (options.files.empty()) throw UsageError(args[0] + " needs a RETURN.xml file");
    options.file = options.files.front();
    if (options.out_dir) {
        if (options.output) throw UsageError("-o and --out-dir cannot be given together");
    } else if (options.jobs != 0 || options.force) {
        throw UsageError("--jobs and --force need --out-dir");
    } else if (options.files.size() > 1) {
        throw UsageError("only one return file can be given (or use --out-dir)");
    }
    return options;
}

bool NeedsToolkit(const CommandLineOptions& options) {
    if (options.command == Command::kWindow) return true;
    if (options.command != Command::kForm && options.command != Command::kAck) return false;
    if (!options.output) return false;
    const std::optional<ExportFormat> format = FormatOfPath(*options.output);
    return format && UsesToolkit(*format);
}

int RunHeadless(const CommandLineOptions& options, std::ostream& out, std::ostream& err,
                const PaintedExport* painted) {
    if (options.out_dir) {
        BatchOptions batch;
        batch.acknowledgement = options.command == Command::kAck;
        batch.files = options.files;
        batch.out_dir = *options.out_dir;
        batch.jobs = options.jobs;
        batch.force = options.force;
        batch.staging_dir = options.staging_dir;
        const bool terminal = &err == &std::cerr && ::isatty(STDERR_FILENO) != 0;
        return RunBatch(batch, out, err, terminal);
    }
    try {
        ReturnContext context = RecogniseReturn(options.file);
        switch (options.command) {
            case Command::kInfo:
                out << FormName(context.FormCode) << ' '
                    << AssessmentYearText(context.AssessmentYear) << '\n';
                break;
            case Command::kStage: {
                StagingPathPresenter presenter;
                const StagingSettings settings = SettingsFor(options, &presenter);
                if (options.acknowledgement) {
                    RunAcknowledgement(context, settings);
                } else {
                    RunForm(context, settings);
                }
                out << presenter.staging_file.string() << '\n';
                break;
            }
            case Command::kForm:
            case Command::kAck: {
                const bool ack = options.command == Command::kAck;
                ExportPresenter presenter(
                    options.output.value_or(DefaultOutputPath(options.file, ack)), painted);
                const StagingSettings settings = SettingsFor(options, &presenter);
                if (ack) {
                    RunAcknowledgement(context, settings);
                } else {
                    RunForm(context, settings);
                }
                for (const CutText& cut : presenter.CutTexts()) {
                    err << "warning: " << CutTextWarning(cut) << '\n';
                }
                out << presenter.Written().string() << '\n';
                break;
            }
            default:
                break;
        }
        return 0;
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return 1;
    }
}

int RunCommandLine(std::span<const std::string> args,
                   const std::function<int(const CommandLineOptions&)>& with_toolkit) {
    CommandLineOptions options;
    try {
        options = ParseCommandLine(args);
    } catch (const UsageError& error) {
        std::cerr << "orvane: " << error.what() << "\n\n" << UsageText();
        return 2;
    }
    switch (options.command) {
        case Command::kHelp:
            std::cout << UsageText();
            return 0;
        case Command::kVersion:
            std::cout << VersionText();
            return 0;
        default:
            break;
    }
    if (NeedsToolkit(options)) return with_toolkit(options);
    return RunHeadless(options, std::cout, std::cerr);
}

}  // namespace orvane
