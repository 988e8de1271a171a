/*
 * Turns the program's arguments into CommandLineOptions and runs what they ask for. RunCommandLine
 * parses them with ParseCommandLine and answers help and version itself. It hands the window and
 * prints to toolkit formats to the caller's function through NeedsToolkit, and runs everything
 * else through RunHeadless. RunHeadless sends an --out-dir run to RunBatch; otherwise it
 * recognises the single return and prints its form and year, stages it, or prints it through an
 * ExportPresenter that may also mail it or send it to a printer. Usage mistakes surface as
 * UsageError and give exit status 2, and failures of a run give status 1.
 */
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
#include "reports/export/MailSender.h"
#include "reports/export/MailSettings.h"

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
    "  orvane form|ack [-o OUT] --mail TO [--smtp HOST[:PORT]]\n"
    "          [--from ADDRESS] [--subject TEXT] RETURN.xml\n"
    "                                 mail the printed PDF to TO\n"
    "  orvane form|ack [-o OUT] --printer QUEUE RETURN.xml\n"
    "                                 print it on a dot-matrix printer\n"
    "  orvane form|ack --out-dir DIR [--format EXT] [--jobs N] [--force]\n"
    "          RETURN.xml...\n"
    "                                 print many returns into DIR, N at once\n"
    "  orvane --help | --version      print this text, or the version\n"
    "OUT is written in the format its extension names: .pdf; images .png\n"
    ".jpg .bmp .tif .gif and drawings .svg, one file per page; .html, .txt,\n"
    ".csv; spreadsheets .xlsx and .ods (amounts as numbers); documents .odt\n"
    "and .rtf (the page layout); .prn, dot-matrix text (80 columns, 66 lines\n"
    "a page). Without -o a PDF is written next to the return, unless the\n"
    "print is only mailed or sent to a printer; --mail takes what its\n"
    "options leave out from ~/.config/orvane/mail.conf. --out-dir writes\n"
    "DIR/RETURN.pdf (DIR/RETURN-ack.pdf), or RETURN.EXT in the --format\n"
    "named (one that writes one file), replacing a file there only with\n"
    "--force; --jobs defaults to the number of cores.\n";

// Maps the first argument to a command and gives nullopt for any other name, so the caller can try
// it as a return file or report it; help and version are caught before this is called.
std::optional<Command> CommandNamed(std::string_view name) {
    if (name == "info") return Command::kInfo;
    if (name == "stage") return Command::kStage;
    if (name == "form") return Command::kForm;
    if (name == "ack") return Command::kAck;
    return std::nullopt;
}

// A return file's name ends in .xml, in any case.
bool IsReturnFileName(std::string_view arg) {
    // Anything shorter than ".xml" or starting with a dash is refused, so a lone option is never
    // taken for a return; the last four characters are lowered in a copy, so "R.XML" passes too.
    if (arg.size() < 4 || arg.starts_with("-")) return false;
    std::string extension(arg.substr(arg.size() - 4));
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".xml";
}

// The staging directory is --staging-dir when given, otherwise DefaultStagingDirectory(); the
// presenter is passed on as given, and each caller here passes a local that lives through the run.
StagingSettings SettingsFor(const CommandLineOptions& options, ReportPresenter* presenter) {
    return StagingSettings{options.staging_dir ? *options.staging_dir : DefaultStagingDirectory(),
                           presenter};
}

// Remembers the staging file of a run without showing anything.
class StagingPathPresenter : public ReportPresenter {
  public:
    // Keeps only the last report presented; if none is presented, staging_file stays empty and the
    // stage command prints an empty line.
    void Present(const StagedReport& report) override { staging_file = report.staging_file; }
    std::filesystem::path staging_file;
};

// The extensions of the formats that write one file: "pdf, html, ...".
std::string SingleFileFormats() {
    // Skips the formats that write a file per page and drops each extension's leading dot, so
    // ".pdf" is listed as "pdf"; the list appears only in the --format error message.
    std::string list;
    for (const ExportFormatInfo& info : ExportFormats()) {
        if (info.file_per_page) continue;
        if (!list.empty()) list += ", ";
        list += info.extension.substr(1);
    }
    return list;
}

// The mail settings of a run: the options given, the rest from the user's
// settings file.
MailSettings MailSettingsFor(const CommandLineOptions& options) {
    // The settings file is read first and the given options overwrite it; mail_to is dereferenced
    // unchecked, so this is called only when --mail was given, as RunHeadless does.
    MailSettings settings = ReadMailSettings(MailSettingsFile());
    settings.to = *options.mail_to;
    if (options.smtp) SetServer(settings, *options.smtp);
    if (options.from) settings.from = *options.from;
    if (options.subject) settings.subject = *options.subject;
    return settings;
}

// from_chars must consume the whole text, so "4x", " 4" and "" are refused, as is anything outside
// 1 to 64; "8" gives 8 and "0" is refused, which keeps 0 free to mean one job per core.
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

// ORVANE_VERSION is put after "orvane ", and a newline ends the line.
std::string VersionText() {
    return std::string("orvane ") + ORVANE_VERSION + "\n";
}

CommandLineOptions ParseCommandLine(std::span<const std::string> args) {
    CommandLineOptions options;
    // No arguments keep the default kWindow command with an empty file, so the window opens
    // without a return.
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
    // Only a single argument ending in .xml opens the window with that return; "R.xml other"
    // without a command is reported as an unknown command.
    if (!command && args.size() == 1 && IsReturnFileName(args[0])) {
        options.file = args[0];  // the window, with the return browsed
        return options;
    }
    if (!command) throw UsageError("unknown command '" + args[0] + "'");
    options.command = *command;

    // The options from -o to --printer are accepted only for form and ack; for info and stage they
    // fall through to the unknown-option error.
    const bool printing = options.command == Command::kForm || options.command == Command::kAck;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // value() consumes the next argument by advancing i, so the loop does not read it again as
        // a file; as the last argument, "-o" gives "-o needs a value".
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        // --help after a command wins over the arguments around it, even ones that would fail the
        // checks after the loop.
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
        } else if (arg == "--format" && printing) {
            options.format = value();
        } else if (arg == "--mail" && printing) {
            options.mail_to = value();
        } else if (arg == "--smtp" && printing) {
            options.smtp = value();
        } else if (arg == "--from" && printing) {
            options.from = value();
        } else if (arg == "--subject" && printing) {
            options.subject = value();
        } else if (arg == "--printer" && printing) {
            options.printer = value();
        } else if (arg.starts_with("-") && arg.size() > 1) {
            throw UsageError("unknown option '" + arg + "' for " + args[0]);
        } else {
            options.files.emplace_back(arg);
        }
    }
    // Every command here needs a file; options.file is the first one, which is the only one unless
    // --out-dir is given.
    if (options.files.empty()) throw UsageError(args[0] + " needs a RETURN.xml file");
    options.file = options.files.front();
    // These checks make --out-dir the only way to give several files, and keep -o, --mail,
    // --printer and the batch-only options apart.
    if (options.out_dir) {
        if (options.output) throw UsageError("-o and --out-dir cannot be given together");
        if (options.mail_to || options.printer) {
            throw UsageError("--mail and --printer take one return, not --out-dir");
        }
    } else if (options.jobs != 0 || options.force || options.format) {
        throw UsageError("--jobs, --force and --format need --out-dir");
    } else if (options.files.size() > 1) {
        throw UsageError("only one return file can be given (or use --out-dir)");
    }
    if (!options.mail_to && (options.smtp || options.from || options.subject)) {
        throw UsageError("--smtp, --from and --subject need --mail");
    }
    // The --smtp value is tried on a throwaway MailSettings only to refuse a bad host or port
    // before any return is read; the real settings are built in MailSettingsFor.
    if (options.smtp) {
        MailSettings settings;
        if (!SetServer(settings, *options.smtp)) {
            throw UsageError("--smtp needs HOST or HOST:PORT with a port from 1 to 65535");
        }
    }
    // The format is checked through a made-up name "return.EXT", and the stored value becomes the
    // format's own extension with its dot, so "xlsx" becomes ".xlsx" as the batch extension
    // expects.
    if (options.format) {
        const auto format = FormatOfPath("return." + *options.format);
        if (!format || FormatInfo(*format).file_per_page) {
            throw UsageError("--format needs a format that writes one file per return: " +
                             SingleFileFormats());
        }
        options.format = FormatInfo(*format).extension;
    }
    return options;
}

// Besides the window, only form and ack with an -o that names a toolkit format need it; a batch
// never has -o, and an -o whose extension names no format gives false.
bool NeedsToolkit(const CommandLineOptions& options) {
    if (options.command == Command::kWindow) return true;
    if (options.command != Command::kForm && options.command != Command::kAck) return false;
    if (!options.output) return false;
    const std::optional<ExportFormat> format = FormatOfPath(*options.output);
    return format && UsesToolkit(*format);
}

int RunHeadless(const CommandLineOptions& options, std::ostream& out, std::ostream& err,
                const PaintedExport* painted) {
    // A batch goes to RunBatch, which reports each return's failure itself; its progress line is
    // drawn only when err is the process's standard error and that is a terminal.
    if (options.out_dir) {
        BatchOptions batch;
        batch.acknowledgement = options.command == Command::kAck;
        batch.files = options.files;
        batch.out_dir = *options.out_dir;
        batch.jobs = options.jobs;
        batch.force = options.force;
        if (options.format) batch.extension = *options.format;
        batch.staging_dir = options.staging_dir;
        const bool terminal = &err == &std::cerr && ::isatty(STDERR_FILENO) != 0;
        return RunBatch(batch, out, err, terminal);
    }
    try {
        // An exception from recognising the return or running the command, mail checks included,
        // is printed as its message and gives status 1.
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
                // A print that is mailed or sent to a printer is written to a
                // file only when -o asks for one.
                const bool to_file = options.output || (!options.mail_to && !options.printer);
                // An empty path asks for no file; without -o the file goes to DefaultOutputPath,
                // next to the return.
                ExportPresenter presenter(
                    to_file ? options.output.value_or(DefaultOutputPath(options.file, ack))
                            : std::filesystem::path(),
                    painted);
                if (options.mail_to) {
                    const MailSettings mail = MailSettingsFor(options);
                    CheckMailSettings(mail);
                    // The mailed attachment takes the default output's file name, whatever -o
                    // names and whether or not a file is written.
                    presenter.MailTo(mail, DefaultOutputPath(options.file, ack).filename());
                }
                if (options.printer) presenter.PrintTo(*options.printer);
                const StagingSettings settings = SettingsFor(options, &presenter);
                if (ack) {
                    RunAcknowledgement(context, settings);
                } else {
                    RunForm(context, settings);
                }
                // Cut-text warnings go to err after the run, before the written path is printed on
                // out.
                for (const CutText& cut : presenter.CutTexts()) {
                    err << "warning: " << CutTextWarning(cut) << '\n';
                }
                // An empty Written() means no file was written, as for a print that is only mailed
                // or sent to a printer.
                if (!presenter.Written().empty()) out << presenter.Written().string() << '\n';
                if (options.printer) {
                    out << "Sent to the printer " << *options.printer
                        << (presenter.Printed().empty() ? "" : ": " + presenter.Printed()) << '\n';
                }
                if (options.mail_to) out << "Mailed to " << *options.mail_to << '\n';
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
        // Only UsageError gives status 2 with the usage text; other exceptions from parsing are
        // not caught here.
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
    // with_toolkit gets the parsed options and its result is the exit status; RunHeadless gets no
    // painted export here, so painted formats are written only through with_toolkit.
    if (NeedsToolkit(options)) return with_toolkit(options);
    return RunHeadless(options, std::cout, std::cerr);
}

}  // namespace orvane
