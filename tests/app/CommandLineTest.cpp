/*
 * Exercises the command line two ways: ParseCommandLine is called directly on argument vectors,
 * and the built binary is run through RunOrvane to observe exit status, standard output and error,
 * and the files it leaves. The parser tests cover commands, single-return and batch options, mail,
 * printer and format options, and the argument sets that must throw UsageError. The process tests
 * check messages and statuses, which libraries load per command (through the dynamic linker's
 * LD_DEBUG trace), the staging file name chosen per form and year, PDF titles, and concurrent runs
 * sharing one staging directory, where each run must print only its own return.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"

namespace orvane {
namespace {

using Command = CommandLineOptions::Command;
using test::Fixture;
using test::RunOrvane;

// Optional paths are compared through value_or(""), so an empty string in the table means the
// option was not given. No arguments, or one bare .xml file in any letter case, selects the window
// command with that file, and --help after a command still yields kHelp.
TEST(CommandLine, ParsesCommandsAndOptions) {
    struct Case {
        std::vector<std::string> args;
        Command command;
        bool ack;
        std::string staging_dir;
        std::string output;
        std::string file;
    };
    // The ack command parses with acknowledgement false while "stage --ack" sets it, so the field
    // records the --ack option, not the command chosen.
    const Case cases[] = {
        {{}, Command::kWindow, false, "", "", ""},
        {{"--help"}, Command::kHelp, false, "", "", ""},
        {{"info", "r.xml"}, Command::kInfo, false, "", "", "r.xml"},
        {{"stage", "--ack", "--staging-dir", "/tmp/s", "r.xml"},
         Command::kStage,
         true,
         "/tmp/s",
         "",
         "r.xml"},
        {{"form", "r.xml", "-o", "out.pdf"}, Command::kForm, false, "", "out.pdf", "r.xml"},
        {{"ack", "--staging-dir", "d", "-o", "a.png", "r.xml"},
         Command::kAck,
         false,
         "d",
         "a.png",
         "r.xml"},
        {{"form", "--help"}, Command::kHelp, false, "", "", ""},
        {{"returns/2010-11.xml"}, Command::kWindow, false, "", "", "returns/2010-11.xml"},
        {{"R.XML"}, Command::kWindow, false, "", "", "R.XML"},
    };
    for (const Case& c : cases) {
        const CommandLineOptions options = ParseCommandLine(c.args);
        EXPECT_EQ(options.command, c.command);
        EXPECT_EQ(options.acknowledgement, c.ack);
        EXPECT_EQ(options.staging_dir.value_or("").string(), c.staging_dir);
        EXPECT_EQ(options.output.value_or("").string(), c.output);
        EXPECT_EQ(options.file.string(), c.file);
    }
}

// Batch mode is chosen by --out-dir. Options may stand between the files, files keep their order,
// and jobs stays 0 when --jobs is not given.
TEST(CommandLine, ParsesBatchPrinting) {
    struct Case {
        std::vector<std::string> args;
        Command command;
        std::string out_dir;
        int jobs;
        bool force;
        std::vector<std::filesystem::path> files;
    };
    const Case cases[] = {
        {{"form", "--out-dir", "out", "a.xml", "b.xml", "c.xml"},
         Command::kForm,
         "out",
         0,
         false,
         {"a.xml", "b.xml", "c.xml"}},
        {{"ack", "a.xml", "--jobs", "3", "--force", "--out-dir", "o", "b.xml"},
         Command::kAck,
         "o",
         3,
         true,
         {"a.xml", "b.xml"}},
        {{"form", "--out-dir", "o", "--staging-dir", "s", "a.xml"},
         Command::kForm,
         "o",
         0,
         false,
         {"a.xml"}},
    };
    for (const Case& c : cases) {
        const CommandLineOptions options = ParseCommandLine(c.args);
        EXPECT_EQ(options.command, c.command);
        EXPECT_EQ(options.out_dir.value_or("").string(), c.out_dir);
        EXPECT_EQ(options.jobs, c.jobs);
        EXPECT_EQ(options.force, c.force);
        EXPECT_EQ(options.files, c.files);
    }
}

// Each vector must make ParseCommandLine throw UsageError. The cases include unknown commands and
// options, a missing or extra file, a bare file that is not .xml or starts with a dash, --ack
// outside stage, and batch options (--jobs, --force) without --out-dir. They also cover a job
// count of 0 or in words, --out-dir with stage or with no files, mail or printer in a batch, mail
// details without --mail, a port of 0 or in words, and --format without --out-dir or naming a
// format that is not one file per return.
TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    const std::vector<std::vector<std::string>> cases = {
        {"print", "r.xml"},
        {"info"},
        {"info", "a.xml", "b.xml"},
        {"form", "-o"},
        {"info", "--ack", "r.xml"},
        {"stage", "-o", "x.pdf", "r.xml"},
        {"form", "--verbose", "r.xml"},
        {"r.xml", "s.xml"},
        {"r.txt"},
        {"-x.xml"},
        {"form", "a.xml", "b.xml"},
        {"form", "--out-dir", "o", "-o", "x.pdf", "a.xml"},
        {"form", "--jobs", "2", "a.xml"},
        {"form", "--force", "a.xml"},
        {"form", "--out-dir", "o", "--jobs", "0", "a.xml"},
        {"form", "--out-dir", "o", "--jobs", "two", "a.xml"},
        {"form", "--out-dir", "o"},
        {"stage", "--out-dir", "o", "a.xml"},
        {"info", "--force", "a.xml"},
        // Mail and the dot-matrix printer take one return; their options need them.
        {"form", "--out-dir", "o", "--mail", "c@example.in", "a.xml"},
        {"ack", "--out-dir", "o", "--printer", "LQ", "a.xml"},
        {"form", "--smtp", "mail.example.in", "a.xml"},
        {"form", "--from", "o@example.in", "a.xml"},
        {"form", "--subject", "Return", "a.xml"},
        {"form", "--mail", "c@example.in", "--smtp", "mail.example.in:0", "a.xml"},
        {"form", "--mail", "c@example.in", "--smtp", "mail.example.in:smtp", "a.xml"},
        {"stage", "--mail", "c@example.in", "a.xml"},
        {"info", "--printer", "LQ", "a.xml"},
        // --format names a format of one file a return, and needs --out-dir.
        {"form", "--format", "xlsx", "a.xml"},
        {"form", "--out-dir", "o", "--format", "png", "a.xml"},
        {"form", "--out-dir", "o", "--format", "xls", "a.xml"},
    };
    for (const auto& args : cases) {
        EXPECT_THROW(ParseCommandLine(args), UsageError) << args[0] << " " << args[1];
    }
}

// A missing output directory is reported, not created, for every writer, with status 1 and nothing
// on standard output. A GIF is written one file per page, so its message names out-1.gif instead
// of the path given.
TEST(CommandLine, EveryFormatSaysWhenItsFileCannotBeWritten) {
    const test::TempDir dir;
    const auto missing = dir / "no";
    for (const std::string extension : {".xlsx", ".ods", ".odt", ".rtf", ".prn", ".gif"}) {
        const auto out = missing / ("out" + extension);
        const auto result = test::RunOrvane({"ack", "--staging-dir", dir.Path().string(), "-o",
                                             out.string(), test::Fixture("itr1-2009.xml")});
        EXPECT_EQ(result.status, 1) << extension;
        const auto written = extension == ".gif" ? missing / "out-1.gif" : out;
        EXPECT_EQ(result.err, "Unable to write to " + written.string() +
                                  "\nNo such directory: " + missing.string() + "\n")
            << extension;
        EXPECT_EQ(result.out, "") << extension;
    }
}

// Mail settings are stored as given, including a bracketed IPv6 host with a port, and --mail
// leaves output unset. --printer keeps -o, and --format is stored lower-cased with a leading dot,
// so "ODS" becomes ".ods".
TEST(CommandLine, ParsesMailPrinterAndFormat) {
    const CommandLineOptions mail = ParseCommandLine(
        std::vector<std::string>{"ack", "r.xml", "--mail", "c@example.in", "--smtp", "[::1]:2525",
                                 "--from", "o@example.in", "--subject", "ITR-V"});
    EXPECT_EQ(mail.mail_to, "c@example.in");
    EXPECT_EQ(mail.smtp, "[::1]:2525");
    EXPECT_EQ(mail.from, "o@example.in");
    EXPECT_EQ(mail.subject, "ITR-V");
    EXPECT_FALSE(mail.output);
    const CommandLineOptions printer = ParseCommandLine(
        std::vector<std::string>{"form", "--printer", "LQ", "-o", "r.prn", "r.xml"});
    EXPECT_EQ(printer.printer, "LQ");
    EXPECT_EQ(printer.output, "r.prn");
    const CommandLineOptions batch = ParseCommandLine(
        std::vector<std::string>{"form", "--out-dir", "o", "--format", "ODS", "r.xml"});
    EXPECT_EQ(batch.format, ".ods");
}

// With --format xlsx each return gets <stem>.xlsx in the output directory and its path on standard
// output; the "PK" prefix is the zip signature that every xlsx file starts with. The second run
// finds the file present and, without --force, fails with status 1.
TEST(CommandLine, BatchWritesTheFormatNamed) {
    const test::TempDir dir;
    const auto run =
        test::RunOrvane({"form", "--out-dir", (dir / "out").string(), "--format", "xlsx",
                         test::Fixture("itr1-2009.xml"), test::Fixture("itr2-2011-full.xml")});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"itr1-2009.xlsx", "itr2-2011-full.xlsx"}) {
        const auto file = dir / "out" / name;
        EXPECT_NE(run.out.find(file.string() + "\n"), std::string::npos) << run.out;
        EXPECT_EQ(test::ReadFile(file).substr(0, 2), "PK") << name;
    }
    const auto again = test::RunOrvane({"form", "--out-dir", (dir / "out").string(), "--format",
                                        "xlsx", test::Fixture("itr1-2009.xml")});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("already exists; give --force to replace it"), std::string::npos);
}

// Status 0 means success, 1 a return that cannot be read or printed, and 2 a usage error; output
// and error are matched only by their start.
TEST(CommandLine, ExitStatusAndMessages) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;  // expected start of standard output
        std::string err;  // expected start of standard error
    };
    const Case cases[] = {
        {{"info", Fixture("itr1-2009-minimal.xml")}, 0, "ITR-1 2009-10\n", ""},
        {{"info", Fixture("itr4s-2011-minimal.xml")}, 0, "ITR-4S 2011-12\n", ""},
        {{"info", Fixture("unknown-form.xml")}, 1, "", "ITR No. Missing ?\n"},
        {{"info", Fixture("year-2012.xml")},
         1,
         "",
         "Assessment Year Valid only [2008,2009,2010,2011]\n"},
        {{"info", Fixture("not-well-formed.xml")},
         1,
         "",
         "not-well-formed.xml is not well-formed XML"},
        {{"info", Fixture("absent.xml")}, 1, "", "Cannot open file"},
        {{"--help"}, 0, "Usage:", ""},
        {{"--version"}, 0, "orvane " ORVANE_VERSION "\n", ""},
        {{"info"}, 2, "", "orvane: info needs a RETURN.xml file"},
        {{"frobnicate"}, 2, "", "orvane: unknown command"},
    };
    for (const Case& c : cases) {
        const auto result = RunOrvane(c.args);
        EXPECT_EQ(result.status, c.status) << c.args[0] << " " << result.err;
        EXPECT_TRUE(result.out.starts_with(c.out)) << result.out;
        EXPECT_TRUE(result.err.starts_with(c.err)) << result.err;
    }
}

// Both environments must give status 1 and the same message: one removes every display variable,
// the other points the xcb platform at a display number with an authority file that does not
// exist, so the display is named but cannot be reached.
TEST(CommandLine, TheWindowWithoutADisplaySaysWhatPrintsWithoutOne) {
    const std::string no_display = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    const std::string unreachable_display =
        "env -u WAYLAND_DISPLAY DISPLAY=:97 XAUTHORITY=/nonexistent QT_QPA_PLATFORM=xcb";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {no_display, {}},
        {no_display, {Fixture("itr1-2009.xml")}},
        {unreachable_display, {}},
    };
    for (const auto& [environment, args] : cases) {
        const auto result = RunOrvane(args, environment);
        EXPECT_EQ(result.status, 1) << environment;
        EXPECT_EQ(result.err,
                  "orvane: the window needs a desktop session, and there is no display to show "
                  "it on.\nReturns print without one: 'orvane form RETURN.xml' writes the return "
                  "form and\n'orvane ack RETURN.xml' its acknowledgement (see 'orvane --help').\n")
            << environment;
        EXPECT_EQ(result.out, "");
    }
}

// The libraries a run of the program loads, as the dynamic linker reports
// them (on standard error, with the run's own messages).
std::string LoadedLibraries(const std::vector<std::string>& args) {
    // LD_DEBUG=libs makes the glibc dynamic linker log each library search to standard error, and
    // the offscreen platform keeps commands that do load the toolkit from needing a display.
    return RunOrvane(args, "QT_QPA_PLATFORM=offscreen LD_DEBUG=libs").err;
}

// Printing to PDF, and the commands that only read or stage a return, load
// none of the window's, print dialog's or drawing's libraries, nor the
// toolkit at all; images are painted by the window program, which loads it.
TEST(CommandLine, HeadlessCommandsLoadNoToolkitLibrary) {
    const test::TempDir dir;
    const std::string staging = dir.Path().string();
    const std::string itr1 = Fixture("itr1-2010.xml");
    const std::vector<std::string> headless[] = {
        {"--help"},
        {"--version"},
        {"info", itr1},
        {"stage", "--staging-dir", staging, itr1},
        {"form", "--staging-dir", staging, "-o", (dir / "form.pdf").string(), itr1},
        {"ack", "--staging-dir", staging, "-o", (dir / "ack.pdf").string(), itr1},
        {"form", "--staging-dir", staging, "--out-dir", (dir / "batch").string(), itr1},
    };
    for (const std::vector<std::string>& args : headless) {
        const std::string loaded = LoadedLibraries(args);
        // The label appends the fourth argument to commands longer than four words, so "form -o"
        // and "form --out-dir" are told apart in failures, while stage stays plain.
        const std::string command = args[0] + (args.size() > 4 ? " " + args[3] : "");
        // The libstdc++ search line proves the linker trace was captured, so the absence checks
        // below cannot pass on an empty error stream.
        EXPECT_NE(loaded.find("find library=libstdc++"), std::string::npos) << command;
        // Nor the mail and spreadsheet libraries, which load many others.
        for (const char* library : {"libQt6Widgets", "libQt6PrintSupport", "libQt6Svg", "libQt6Gui",
                                    "libQt6Core", "libcurl", "libxlsxwriter"}) {
            EXPECT_EQ(loaded.find(library), std::string::npos) << command << " loads " << library;
        }
    }
    // The outputs must exist, so the commands really printed, not just exited before loading
    // anything.
    EXPECT_TRUE(std::filesystem::exists(dir / "form.pdf"));
    EXPECT_TRUE(std::filesystem::exists(dir / "ack.pdf"));
    EXPECT_TRUE(std::filesystem::exists(dir / "batch" / "itr1-2010.pdf"));

    // An image output does load the GUI library, and a single PNG page is written with a -1
    // suffix.
    const std::string painted = LoadedLibraries(
        {"form", "--staging-dir", staging, "-o", (dir / "form.png").string(), itr1});
    EXPECT_NE(painted.find("libQt6Gui"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "form-1.png"));

    // A workbook loads the spreadsheet library when it is written.
    const std::string workbook = LoadedLibraries(
        {"form", "--staging-dir", staging, "-o", (dir / "form.xlsx").string(), itr1});
    // A workbook loads the spreadsheet library only, still without the GUI library.
    EXPECT_NE(workbook.find("libxlsxwriter"), std::string::npos);
    EXPECT_EQ(workbook.find("libQt6Gui"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir / "form.xlsx"));
}

// The staging file name follows the form and year: ITR-1 of 2010 stages to sITR1.WIN, of 2009 to
// ITR1.WIN, and --ack to ACK.WIN whatever the form. The printed path must equal the staging
// directory joined with that name.
TEST(CommandLine, StageWritesTheStagingFileAndPrintsItsPath) {
    const test::TempDir dir;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"stage", "--staging-dir", dir.Path().string(), Fixture("itr1-2010.xml")}, "sITR1.WIN"},
        {{"stage", "--staging-dir", dir.Path().string(), Fixture("itr1-2009.xml")}, "ITR1.WIN"},
        {{"stage", "--ack", "--staging-dir", dir.Path().string(), Fixture("itr1-2011.xml")},
         "ACK.WIN"},
        {{"stage", "--staging-dir", dir.Path().string(), Fixture("itr2-2009.xml")}, "ITR2.WIN"},
        {{"stage", "--staging-dir", dir.Path().string(), Fixture("itr3-2011.xml")}, "ITR3.WIN"},
    };
    for (const auto& [args, file] : cases) {
        const auto result = RunOrvane(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, (dir / file).string() + "\n");
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    }
}

// The staging directory is not created on demand; its absence is named in the second line of the
// message.
TEST(CommandLine, AStagingDirectoryThatCannotBeWrittenFails) {
    const test::TempDir dir;
    const auto missing = dir / "missing";
    const auto result =
        RunOrvane({"stage", "--staging-dir", missing.string(), Fixture("itr1-2009.xml")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Unable to write to " + (missing / "ITR1.WIN").string() +
                              "\nNo such directory: " + missing.string() + "\n");
}

// A fixture with one text replaced, written into `dir` as `name`.
std::string Altered(const test::TempDir& dir, const char* name, const char* fixture,
                    const std::string& from, const std::string& to) {
    // The first occurrence of from is replaced; if from is absent, find returns npos and
    // std::string::replace throws std::out_of_range, stopping the test.
    std::string xml = test::ReadFile(Fixture(fixture));
    xml.replace(xml.find(from), from.size(), to);
    const auto file = dir / name;
    test::WriteFile(file, xml);
    return file.string();
}

TEST(CommandLine, MessagesSayWhatAndWhere) {
    const test::TempDir dir;
    const std::string staging = dir.Path().string();
    const std::string taken_dir = (dir / "taken").string();
    // A directory named ITR1.WIN takes the staging file's path, so opening the file for writing
    // fails with "It is a directory".
    std::filesystem::create_directories(dir / "taken" / "ITR1.WIN");
    const std::string huge = (dir / "huge.xml").string();
    test::WriteFile(huge, "<r/>");
    // The file is extended with zero bytes to 200 MiB, over the 64 MB limit, and must be refused
    // by its size, the message giving 200.0 MB.
    std::filesystem::resize_file(huge, std::uintmax_t{200} * 1024 * 1024);
    const std::string absent = (dir / "absent.xml").string();
    // The trailing slash makes -o name a directory, and the message then suggests a file name
    // inside it.
    const std::string out_dir = (dir / "out").string() + "/";
    std::filesystem::create_directories(out_dir);
    const std::string no_dir = (dir / "no" / "out.pdf").string();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    };
    // Read errors name the element path and its line in the return, whether they occur while
    // recognising the form, while mapping, or while staging the acknowledgement.
    const Case cases[] = {
        {"form name",
         {"info", Fixture("unknown-form.xml")},
         "ITR No. Missing ?\nThe return gives the form name 'ITR-7'\n"},
        {"no form name",
         {"info", Altered(dir, "altered-1.xml", "itr1-2009.xml", "<ITRForm:FormName>ITR-1<",
                          "<ITRForm:FormName><")},
         "ITR No. Missing ?\nThe return has no ITRForm:FormName below its form element\n"},
        {"year",
         {"info", Fixture("year-2012.xml")},
         "Assessment Year Valid only [2008,2009,2010,2011]\n"
         "The return gives the assessment year '2012'\n"},
        {"container read as text while recognising",
         {"info", Altered(dir, "altered-2.xml", "itr1-2009.xml", "<ITRForm:FormName>ITR-1<",
                          "<ITRForm:FormName><ITRForm:Code>1</ITRForm:Code><")},
         "Element does not contain a single text node\nITRForm:Form_ITR1/ITRForm:FormName, line "
         "14\n"},
        {"container read as text while mapping",
         {"stage", "--staging-dir", staging,
          Altered(dir, "altered-3.xml", "itr1-2011.xml", "<ITRForm:RefundDue>2500<",
                  "<ITRForm:RefundDue><ITRForm:Amount>2500</ITRForm:Amount><")},
         "Element does not contain a single text node\nITRForm:Refund/ITRForm:RefundDue, line "
         "81\n"},
        {"amount that is not whole",
         {"stage", "--staging-dir", staging,
          Altered(dir, "altered-4.xml", "itr1-2009.xml", "<ITRForm:Amt>1200<",
                  "<ITRForm:Amt>1.5<")},
         "'1.5' is not a valid integer value\n"
         "ITRForm:TaxPayments/ITRForm:TaxPayment/ITRForm:Amt, line 152\n"},
        {"acknowledgement",
         {"stage", "--ack", "--staging-dir", staging,
          Altered(dir, "altered-5.xml", "itr1-2009.xml", "<ITRForm:PAN>",
                  "<ITRForm:PAN><ITRForm:X/>")},
         "Element does not contain a single text node\nITRForm:PersonalInfo/ITRForm:PAN, line "
         "25\n"},
        {"missing return",
         {"info", absent},
         "Cannot open file " + absent + "\nNo such file or directory\n"},
        {"directory as return",
         {"info", staging},
         "Cannot open file " + staging + "\nIt is a directory, not a return file\n"},
        {"oversized return",
         {"info", huge},
         "Cannot open file " + huge +
             "\nThe file is too large for a return (200.0 MB): returns larger than 64 MB are "
             "refused\n"},
        {"staging file taken by a directory",
         {"stage", "--staging-dir", taken_dir, Fixture("itr1-2009.xml")},
         "Unable to write to " + taken_dir + "/ITR1.WIN\nIt is a directory\n"},
        {"output into a directory",
         {"form", "--staging-dir", staging, "-o", out_dir, Fixture("itr1-2009.xml")},
         "Cannot write " + out_dir + "\nIt is a directory: name the file to write in it, such as " +
             out_dir + "return.pdf\n"},
        {"output into a missing directory",
         {"form", "--staging-dir", staging, "-o", no_dir, Fixture("itr1-2009.xml")},
         "Unable to write to " + no_dir + "\nNo such directory: " + (dir / "no").string() + "\n"},
    };
    for (const Case& c : cases) {
        const auto result = RunOrvane(c.args);
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
    }
}

// Business returns ITR-4, 5, 6 and 8 of 2011 stage to files named by the form number alone.
TEST(CommandLine, StageWritesTheStagingFilesOfTheBusinessReturns) {
    const test::TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"itr4-2011.xml", "ITR4.WIN"},
        {"itr5-2011.xml", "ITR5.WIN"},
        {"itr6-2011.xml", "ITR6.WIN"},
        {"itr8-2011.xml", "ITR8.WIN"},
    };
    for (const auto& [fixture, file] : cases) {
        const auto result =
            RunOrvane({"stage", "--staging-dir", dir.Path().string(), Fixture(fixture)});
        EXPECT_EQ(result.status, 0) << fixture << " " << result.err;
        EXPECT_EQ(result.out, (dir / file).string() + "\n");
        EXPECT_TRUE(std::filesystem::exists(dir / file)) << file;
    }
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// An extension outside the listed set, and a form and year with no printed layout, both fail with
// status 1 and leave no out.pdf.
TEST(CommandLine, FormAndAckRefuseWhatTheyCannotPrint) {
    const test::TempDir dir;
    const std::string staging = dir.Path().string();
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"form", "--staging-dir", staging, "-o", (dir / "out.xls").string(),
          test::Fixture("itr1-2009.xml")},
         "Cannot write out.xls: name it .pdf, .png, .jpg, .bmp, .tif, .gif, .svg, .html, .txt, "
         ".csv, .xlsx, .ods, .odt, .rtf or .prn\n"},
        {{"form", "--staging-dir", staging, "-o", (dir / "out.pdf").string(),
          test::Fixture("itr4s-2010.xml")},
         "No printed form of ITR-4S for this assessment year\n"},
    };
    for (const Case& c : cases) {
        const auto result = test::RunOrvane(c.args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(dir / "out.pdf"));
    }
    // The ITR-4S return was staged all the same.
    EXPECT_TRUE(std::filesystem::exists(dir / "ITR4s.WIN"));
}

// The printed PDF names the return in its title and carries its creation date.
TEST(CommandLine, PrintedPdfsNameTheReturnYearAndPan) {
    // pdfinfo must show a Title of form, year and PAN, with "ITR-V" before an acknowledgement's,
    // plus a CreationDate.
    const test::TempDir dir;
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"form", "itr1-2008.xml"}, "ITR-1 2008-09 AJKPI4521M"},
        {{"form", "itr1-2009.xml"}, "ITR-1 2009-10 AFGPN7310Q"},
        {{"form", "itr1-2010.xml"}, "ITR-1 2010-11 BCDPS2468K"},
        {{"form", "itr4s-2011.xml"}, "ITR-4S 2011-12 AHWPA6655N"},
        {{"ack", "itr6-2010.xml"}, "ITR-V ITR-6 2010-11 AAGCS7788J"},
    };
    for (const auto& [args, title] : cases) {
        // Every case writes the same out.pdf, so replacing a single -o output needs no --force,
        // unlike a batch output.
        const auto out = dir / "out.pdf";
        const auto result = test::RunOrvane(
            {args[0], "--staging-dir", dir.Path().string(), "-o", out.string(), Fixture(args[1])});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string info = test::Shell("pdfinfo " + test::ShellQuoted(out.string()));
        EXPECT_NE(info.find("Title:           " + title + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("CreationDate:"), std::string::npos) << info;
    }
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// Runs `pairs` pairs of orvane commands at the same time, one shell per pair,
// the two runs of a pair started together. Run i of side s writes
// <dir>/<s><i>.<ext> and its exit status to <dir>/<s><i>.status.
void RunPairsAtOnce(const test::TempDir& dir, int pairs, const std::string& side_a,
                    const std::string& side_b, const std::string& extension) {
    // The loop runs from 1 to pairs and waits after each pair, so the two runs of a pair overlap
    // and the pairs run one after another.
    std::string script = "cd " + test::ShellQuoted(dir.Path().string()) + " && for i in $(seq " +
                         std::to_string(pairs) + "); do ";
    for (const auto& [side, command] : {std::pair{"a", side_a}, std::pair{"b", side_b}}) {
        const std::string name = std::string(side) + "$i";
        // Output goes to <side><i>.<extension> in the directory, errors to .err, and the exit
        // status, written by echo, to .status.
        script += "(QT_QPA_PLATFORM=offscreen " + command + " -o " + name + "." + extension +
                  " >/dev/null 2>" + name + ".err; echo $? >" + name + ".status) & ";
    }
    script += "wait; done";
    // The shell's status only shows that the script ran; each run's own status is read back from
    // its .status file.
    ASSERT_EQ(std::system(("sh -c " + test::ShellQuoted(script)).c_str()), 0);
}

// For each of the form and ack commands, 20 pairs of runs print two different taxpayers' returns
// through one staging directory at the same time.
TEST(CommandLine, RunsSharingAStagingDirectoryEachPrintTheirOwnReturn) {
    struct Taxpayer {
        std::string fixture, pan, name;
    };
    const Taxpayer meenakshi{"itr1-2008.xml", "AJKPI4521M", "MEENAKSHI"};
    const Taxpayer ravi{"itr1-2009.xml", "AFGPN7310Q", "RAVI"};
    const std::string staging_file[] = {"ITR1.WIN", "ACK.WIN"};
    const std::string command[] = {"form", "ack"};
    constexpr int kPairs = 20;
    for (int c = 0; c < 2; ++c) {
        const test::TempDir dir;
        const auto run = [&](const Taxpayer& taxpayer) {
            return test::ShellQuoted(ORVANE_BINARY) + " " + command[c] + " --staging-dir " +
                   test::ShellQuoted(dir.Path().string()) + " " +
                   test::ShellQuoted(Fixture(taxpayer.fixture));
        };
        RunPairsAtOnce(dir, kPairs, run(meenakshi), run(ravi), "txt");
        for (int i = 1; i <= kPairs; ++i) {
            // Each side's text must hold its own PAN and name and neither of the other taxpayer's,
            // so no run may print a staging file the other run wrote.
            for (const auto& [side, own, other] :
                 {std::tuple{"a", meenakshi, ravi}, std::tuple{"b", ravi, meenakshi}}) {
                const std::string name = side + std::to_string(i);
                SCOPED_TRACE(command[c] + " " + name + ": " +
                             test::ReadFile(dir / (name + ".err")));
                EXPECT_EQ(test::ReadFile(dir / (name + ".status")), "0\n");
                const std::string printed = test::ReadFile(dir / (name + ".txt"));
                EXPECT_NE(printed.find(own.pan), std::string::npos);
                EXPECT_NE(printed.find(own.name), std::string::npos);
                EXPECT_EQ(printed.find(other.pan), std::string::npos);
                EXPECT_EQ(printed.find(other.name), std::string::npos);
            }
        }
        // The staging file left behind is one whole return, and nothing else is.
        const std::string staged = test::ReadFile(dir / staging_file[c]);
        // Comparing the two "not found" results with != requires exactly one of the PANs in the
        // staging file: not both mixed together and not neither.
        EXPECT_NE(staged.find(meenakshi.pan) == std::string::npos,
                  staged.find(ravi.pan) == std::string::npos);
        // A lock file beside the staging file, named with a .lock suffix, must be gone once all
        // the runs have finished.
        EXPECT_FALSE(std::filesystem::exists(dir / (staging_file[c] + ".lock")));
    }
}

}  // namespace
}  // namespace orvane
