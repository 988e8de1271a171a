#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/BatchPrinter.h"
#include "support/RunOrvane.h"
#include "support/Shell.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::Fixture;
using test::RunOrvane;
using test::ShellQuoted;

// What a PDF shows: each word with its box, the document's title, and its
// fonts; not the moment it was made.
std::string PdfContent(const fs::path& pdf) {
    const std::string quoted = ShellQuoted(pdf.string());
    return test::Shell("pdftotext -bbox " + quoted + " - 2>&1 | grep -v CreationDate") +
           test::Shell("pdffonts " + quoted + " 2>&1 | tail -n +3 | cut -c1-60");
}

// The fixtures' names, all of them: returns that print and returns that fail.
// The test returns of every form and year, good and bad; the full returns
// that fill every schedule (a sheaf of pages each) stay out to keep the run
// short, their forms being printed by the smaller returns all the same.
std::vector<std::string> EveryKindOfReturn() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ORVANE_FIXTURES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".xml" && name.find("-full") == std::string::npos)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Copies fixtures into `dir` under new names, `count` returns in all, taking
// the fixtures round in turn; returns the copies and the fixture of each.
std::vector<std::pair<fs::path, std::string>> CopyReturns(const fs::path& dir,
                                                          const std::vector<std::string>& fixtures,
                                                          int count) {
    fs::create_directories(dir);
    std::vector<std::pair<fs::path, std::string>> copies;
    for (int i = 0; i < count; ++i) {
        const std::string& fixture = fixtures[static_cast<std::size_t>(i) % fixtures.size()];
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "r%03d-", i + 1);
        const fs::path copy = dir / (prefix + fixture);
        fs::copy_file(Fixture(fixture), copy);
        copies.emplace_back(copy, fixture);
    }
    return copies;
}

// One return printed on its own: the message it fails with, or its content.
struct SinglePrint {
    int status;
    std::string message;
    std::string content;
};

SinglePrint PrintAlone(const std::string& command, const std::string& fixture) {
    const test::TempDir dir;
    const fs::path out = dir / "alone.pdf";
    const auto run = RunOrvane(
        {command, "--staging-dir", dir.Path().string(), "-o", out.string(), Fixture(fixture)});
    return {run.status, run.err, run.status == 0 ? PdfContent(out) : std::string()};
}

std::vector<std::string> Args(std::vector<std::string> args,
                              const std::vector<std::pair<fs::path, std::string>>& returns) {
    for (const auto& [file, fixture] : returns) args.push_back(file.string());
    return args;
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.insert(text.substr(start, end - start));
    return lines;
}

// Files of a directory whose names start with a dot: outputs left half-made.
std::vector<std::string> HiddenFiles(const fs::path& dir) {
    std::vector<std::string> hidden;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) hidden.push_back(name);
    }
    return hidden;
}

TEST(BatchPrinter, HundredReturnsPrintAsAloneAndTheBadOnesFailWithTheirMessages) {
    const test::TempDir dir;
    const auto returns = CopyReturns(dir / "in", EveryKindOfReturn(), 100);
    std::map<std::string, SinglePrint> alone;
    for (const std::string& fixture : EveryKindOfReturn())
        alone[fixture] = PrintAlone("form", fixture);

    fs::create_directories(dir / "staging");
    const auto run = RunOrvane(Args({"form", "--out-dir", (dir / "out").string(), "--jobs", "2",
                                     "--staging-dir", (dir / "staging").string()},
                                    returns));
    EXPECT_EQ(run.status, 1);
    const std::set<std::string> written = Lines(run.out);
    int failed = 0;
    for (const auto& [file, fixture] : returns) {
        SCOPED_TRACE(file.filename().string());
        const fs::path output = dir / "out" / (file.stem().string() + ".pdf");
        const SinglePrint& single = alone[fixture];
        if (single.status == 0) {
            EXPECT_TRUE(written.contains(output.string()));
            EXPECT_EQ(PdfContent(output), single.content);
        } else {
            ++failed;
            EXPECT_FALSE(fs::exists(output));
            // A message that names the file names the copy.
            std::string message = single.message;
            if (const auto at = message.find(fixture); at != std::string::npos)
                message.replace(at, fixture.size(), file.filename().string());
            // the lines after a message's first stand indented under it
            for (std::size_t at = 0;
                 (at = message.find('\n', at)) != std::string::npos && at + 1 < message.size();
                 at += 5) {
                message.replace(at, 1, "\n    ");
            }
            EXPECT_NE(run.err.find("  " + file.string() + ": " + message), std::string::npos)
                << run.err;
        }
    }
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 100);
    EXPECT_EQ(written.size(), static_cast<std::size_t>(100 - failed));
    EXPECT_NE(run.err.find(std::to_string(failed) + " of 100 returns failed:\n"),
              std::string::npos);
    // Every return's staging directory went with it, and no output was left half-made.
    EXPECT_TRUE(fs::is_empty(dir / "staging"));
    EXPECT_TRUE(HiddenFiles(dir / "out").empty());
}

TEST(BatchPrinter, AcknowledgementsPrintAsAlone) {
    const std::vector<std::string> fixtures = {"itr1-2009.xml", "itr1-2011.xml", "itr4s-2011.xml",
                                               "itr6-2010.xml", "itr8-2011-ack.xml"};
    const test::TempDir dir;
    const auto returns = CopyReturns(dir / "in", fixtures, 10);
    const auto run =
        RunOrvane(Args({"ack", "--out-dir", (dir / "out").string(), "--jobs", "2"}, returns));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& fixture : fixtures) {
        const SinglePrint single = PrintAlone("ack", fixture);
        ASSERT_EQ(single.status, 0) << single.message;
        for (const auto& [file, copied] : returns) {
            if (copied != fixture) continue;
            EXPECT_EQ(PdfContent(dir / "out" / (file.stem().string() + "-ack.pdf")), single.content)
                << file;
        }
    }
}

TEST(BatchPrinter, TwoBatchesIntoOneDirectoryLeaveEachOutputWhole) {
    const std::vector<std::string> fixtures = {"itr1-2008.xml", "itr1-2010.xml", "itr1-2011.xml",
                                               "itr4s-2011.xml"};
    const test::TempDir dir;
    const auto returns = CopyReturns(dir / "in", fixtures, 16);
    std::map<std::string, std::string> expected;
    for (const std::string& fixture : fixtures)
        expected[fixture] = PrintAlone("form", fixture).content;

    // Both batches at once, into the same directory, printing the same returns,
    // two jobs each, with their staging below one shared directory.
    std::filesystem::create_directories(dir / "staging");
    const auto both = [&](const std::string& options) {
        const std::string extra =
            options + " --staging-dir " + ShellQuoted((dir / "staging").string());
        std::string command;
        for (const int batch : {1, 2}) {
            const std::string n = std::to_string(batch);
            command += "(QT_QPA_PLATFORM=offscreen " + ShellQuoted(ORVANE_BINARY) +
                       " form --jobs 2 " + extra + " --out-dir " +
                       ShellQuoted((dir / "out").string());
            for (const auto& [file, fixture] : returns) command += " " + ShellQuoted(file.string());
            command += " >" + ShellQuoted((dir / ("out" + n)).string()) + " 2>" +
                       ShellQuoted((dir / ("err" + n)).string()) + "; echo $? >" +
                       ShellQuoted((dir / ("status" + n)).string()) + ") & ";
        }
        test::Shell(command + "wait");
    };
    const auto check_outputs = [&] {
        for (const auto& [file, fixture] : returns) {
            EXPECT_EQ(PdfContent(dir / "out" / (file.stem().string() + ".pdf")), expected[fixture])
                << file;
        }
        EXPECT_TRUE(HiddenFiles(dir / "out").empty());
    };

    // Without --force each output is printed by one batch; the other is told
    // that it exists.
    both("");
    const std::set<std::string> first = Lines(test::ReadFile(dir / "out1"));
    const std::set<std::string> second = Lines(test::ReadFile(dir / "out2"));
    EXPECT_EQ(first.size() + second.size(), returns.size());
    for (const std::string& output : first) EXPECT_FALSE(second.contains(output)) << output;
    for (const auto& [file, fixture] : returns) {
        const std::string output = (dir / "out" / (file.stem().string() + ".pdf")).string();
        const std::string& other_err =
            test::ReadFile(dir / (first.contains(output) ? "err2" : "err1"));
        EXPECT_NE(other_err.find(output + " already exists; give --force to replace it"),
                  std::string::npos);
    }
    check_outputs();

    // With --force both replace every output, and each stays whole.
    both("--force");
    EXPECT_EQ(test::ReadFile(dir / "status1"), "0\n") << test::ReadFile(dir / "err1");
    EXPECT_EQ(test::ReadFile(dir / "status2"), "0\n") << test::ReadFile(dir / "err2");
    check_outputs();
}

TEST(BatchPrinter, AnOutputThatExistsIsReplacedOnlyWithForce) {
    const test::TempDir dir;
    fs::create_directories(dir / "out");
    fs::create_directories(dir / "other");
    test::WriteFile(dir / "out" / "itr1-2009.pdf", "kept");
    fs::copy_file(Fixture("itr1-2010.xml"), dir / "other" / "itr1-2011.xml");
    const std::vector<std::string> files = {Fixture("itr1-2009.xml"), Fixture("itr1-2011.xml"),
                                            (dir / "other" / "itr1-2011.xml").string()};
    const std::string out = (dir / "out").string();

    std::vector<std::string> args = {"form", "--out-dir", out};
    args.insert(args.end(), files.begin(), files.end());
    const auto run = RunOrvane(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, (dir / "out" / "itr1-2011.pdf").string() + "\n");
    EXPECT_EQ(run.err, "2 of 3 returns failed:\n  " + files[0] + ": " +
                           (dir / "out" / "itr1-2009.pdf").string() +
                           " already exists; give --force to replace it\n  " + files[2] + ": " +
                           (dir / "out" / "itr1-2011.pdf").string() + " is the output of " +
                           files[1] + " already\n");
    EXPECT_EQ(test::ReadFile(dir / "out" / "itr1-2009.pdf"), "kept");

    const auto forced = RunOrvane({"form", "--force", "--out-dir", out, files[0]});
    EXPECT_EQ(forced.status, 0) << forced.err;
    // Outputs are made as any new file is: read and write for all, less the mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(fs::status(dir / "out" / "itr1-2009.pdf").permissions(),
              static_cast<fs::perms>(0666 & ~mask));
    EXPECT_EQ(PdfContent(dir / "out" / "itr1-2009.pdf"),
              PrintAlone("form", "itr1-2009.xml").content);
}

TEST(BatchPrinter, OutputsAreNamedAfterTheReturns) {
    BatchOptions options;
    options.out_dir = "/out";
    EXPECT_EQ(BatchOutputPath(options, "/in/r1.xml"), fs::path("/out/r1.pdf"));
    options.acknowledgement = true;
    EXPECT_EQ(BatchOutputPath(options, "r.2.XML"), fs::path("/out/r.2-ack.pdf"));
}

}  // namespace
}  // namespace orvane
