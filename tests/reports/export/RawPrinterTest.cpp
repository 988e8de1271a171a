/*
 * Runs the program with a stub in place of the lp command of CUPS. The stub records the arguments
 * and input it gets and answers with a given shell command. The tests check that printing to a
 * queue sends the dot-matrix text raw, exactly as writing it to a file with -o would. They also
 * check how the program reports a queue that refuses the job, a missing lp, and a queue that reads
 * only part of the job and still claims success. Each failure exits with status 1, writes nothing
 * to stdout and writes a "Cannot print" line plus the reason to stderr.
 */
#include <gtest/gtest.h>

#include "support/RunOrvane.h"
#include "support/StubPrinter.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::ReadFile;
using test::ShellQuoted;

using test::StubPrinter;

TEST(RawPrinter, TheDotMatrixTextGoesRawToTheQueue) {
    // The stub prints what lp says on success; the program passes that line on after its own
    // prefix.
    const StubPrinter queue("echo 'request id is EPSON-LQ-7 (1 file(s))'");
    const auto prn = queue.Dir() / "form.prn";
    // The first run writes the same text to a file, so what the queue receives can be compared
    // byte for byte.
    const auto file_run = queue.Run({"form", "--staging-dir", queue.Dir().Path().string(), "-o",
                                     prn.string(), test::Fixture("itr1-2009.xml")});
    ASSERT_EQ(file_run.status, 0) << file_run.err;
    const auto run = queue.Run({"form", "--staging-dir", queue.Dir().Path().string(), "--printer",
                                "EPSON-LQ", test::Fixture("itr1-2009.xml")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Sent to the printer EPSON-LQ: request id is EPSON-LQ-7 (1 file(s))\n");
    // Arguments are recorded one per line: the queue, the raw option, and a job title built from
    // the form and its year.
    EXPECT_EQ(queue.Args(), "-d\nEPSON-LQ\n-o\nraw\n-t\nITR-1 2009-10 AFGPN7310Q\n");
    // What the queue got is the dot-matrix text of the return, form feeds
    // and all; no file is written beside the return.
    EXPECT_EQ(queue.Sent(), ReadFile(prn));
    EXPECT_NE(queue.Sent().find('\f'), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(test::Fixture("itr1-2009.pdf")));
}

TEST(RawPrinter, AQueueThatRefusesStopsReadingOrIsMissingFails) {
    // The stub fails as lp does for an unknown queue; lp's message is passed on after the
    // program's own line.
    const StubPrinter refusing("echo 'lp: The printer or class does not exist.' >&2; exit 1");
    const auto run = refusing.Run({"ack", "--staging-dir", refusing.Dir().Path().string(),
                                   "--printer", "NOSUCH", test::Fixture("itr1-2009.xml")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "Cannot print to the printer NOSUCH\nlp: The printer or class does not exist.\n");

    const test::TempDir empty;
    const auto missing =
        test::RunOrvane({"ack", "--staging-dir", empty.Path().string(), "--printer", "EPSON-LQ",
                         test::Fixture("itr1-2009.xml")},
                        "QT_QPA_PLATFORM=offscreen PATH=" + ShellQuoted(empty.Path().string()));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err,
              "Cannot print to the printer EPSON-LQ\nThe lp command of CUPS is not installed "
              "(Debian package cups-client).\n");

    // A queue that stops reading early and says all is well did not get
    // the job: a return of many sheets is more than the pipe holds.
    const StubPrinter stopping("echo 'request id is EPSON-LQ-8 (1 file(s))'", "head -c 100");
    const auto partial =
        stopping.Run({"form", "--staging-dir", stopping.Dir().Path().string(), "--printer",
                      "EPSON-LQ", test::Fixture("itr6-2008-full.xml")});
    EXPECT_EQ(partial.status, 1);
    EXPECT_EQ(partial.out, "");
    EXPECT_EQ(partial.err,
              "Cannot print to the printer EPSON-LQ\nlp did not take the whole job.\n");
}

}  // namespace
}  // namespace orvane
