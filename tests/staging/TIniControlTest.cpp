/*
 * Tests for TIniControl, which writes a staging file for a form name and year into a staging
 * directory, hands the finished file to a presenter, and reports failures as Error messages. Each
 * WriteValue shows up in the file at once as CRLF lines, with sections kept in the order they were
 * first written. Create deletes an old file of the same name and takes a ".lock" file beside it.
 * Finish gives that lock up, and so does a run that ends without calling Finish. A run that finds
 * the lock taken waits for it, and fails if the wait runs out.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Error.h"
#include "staging/StagingReader.h"
#include "staging/TIniControl.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::CrLf;

// Keeps every report handed over, so a test can check how many were shown and what each one holds.
class RecordingPresenter : public ReportPresenter {
  public:
    void Present(const StagedReport& report) override { shown.push_back(report); }
    std::vector<StagedReport> shown;
};

// Returns the message of an Error that the action throws, or "no error" if it throws none, so a
// test can compare the expected text as a string; other exception types are not caught.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(TIniControl, WritesEachEntryAtOnce) {
    const test::TempDir dir;
    TIniControl ini = TIniControl::Create("ITR1", 2009, {dir.Path(), nullptr});
    EXPECT_FALSE(std::filesystem::exists(dir / "ITR1.WIN"));  // comes with the first write
    ini.WriteValue("PART-B", "ti_1", "Nil");
    EXPECT_EQ(test::ReadFile(dir / "ITR1.WIN"), CrLf({"[PART-B]", "ti_1=Nil"}));
    // Rewriting ti_1 replaces its line in place, and an empty value still writes "ti_2=".
    ini.WriteValue("PART-A-GEN", "AssessmentYear", "2009-2010");
    ini.WriteValue("PART-B", "ti_1", "500");
    ini.WriteValue("PART-B", "ti_2", "");
    EXPECT_EQ(test::ReadFile(dir / "ITR1.WIN"),
              CrLf({"[PART-B]", "ti_1=500", "ti_2=", "[PART-A-GEN]", "AssessmentYear=2009-2010"}));
}

TEST(TIniControl, CreateDeletesTheOldFileOfTheSameName) {
    const test::TempDir dir;
    test::WriteFile(dir / "ITR1.WIN", CrLf({"[OLD]", "k=v"}));
    test::WriteFile(dir / "sITR1.WIN", CrLf({"[OLD]", "k=v"}));
    TIniControl ini = TIniControl::Create("ITR1", 2009, {dir.Path(), nullptr});
    EXPECT_FALSE(std::filesystem::exists(dir / "ITR1.WIN"));
    EXPECT_TRUE(std::filesystem::exists(dir / "sITR1.WIN"));  // 2010's file is another name
}

// A directory at the file's path makes Create throw, and nothing inside that directory is removed.
TEST(TIniControl, AnOldFileThatCannotBeDeletedStopsTheRunBeforeAnyWrite) {
    const test::TempDir dir;
    std::filesystem::create_directory(dir / "ITR2.WIN");  // in the way, and not a file
    std::filesystem::create_directory(dir / "ITR2.WIN" / "inside");
    EXPECT_EQ(ErrorOf([&] {
                  TIniControl::Create("ITR2", 2009, {dir.Path(), nullptr});
              }),
              "Unable to write to " + (dir / "ITR2.WIN").string() + "\nIt is a directory");
    EXPECT_TRUE(std::filesystem::exists(dir / "ITR2.WIN" / "inside"));
}

TEST(TIniControl, AFailedWriteSaysSo) {
    const test::TempDir dir;
    const auto missing = dir / "no such directory";
    // Create does not look at the directory; the error only comes with the first write, and it
    // names ACK.WIN, the file this form and year stage to.
    TIniControl ini = TIniControl::Create("ACK2011", 2011, {missing, nullptr});
    EXPECT_EQ(ErrorOf([&] { ini.WriteValue("Personal", "FileNo", ""); }),
              "Unable to write to " + (missing / "ACK.WIN").string() +
                  "\nNo such directory: " + missing.string());
}

TEST(TIniControl, ShowReportClosesTheFileAndHandsOverTheChosenReport) {
    const test::TempDir dir;
    RecordingPresenter presenter;
    TIniControl ini = TIniControl::Create("ITR1", 2010, {dir.Path(), &presenter});
    ini.WriteValue("PART-B", "id_1", "Nil");
    ini.ShowReport();
    ini.Finish();
    ASSERT_EQ(presenter.shown.size(), 1u);
    const StagedReport& shown = presenter.shown.front();
    EXPECT_EQ(shown.staging_file, dir / "sITR1.WIN");
    // The choice comes from the form name and year; the staged path has an s in front of it for
    // 2010.
    EXPECT_EQ(shown.choice, (ReportChoice{"TFormITR1_2010", "frxReport1"}));
    EXPECT_EQ(StagingReader(shown.staging_file).ReadStagingValue("PART-B", "id_1"), "Nil");
}

TEST(TIniControl, ANameAndYearWithoutReportStillWritesTheFile) {
    const test::TempDir dir;
    RecordingPresenter presenter;
    TIniControl ini = TIniControl::Create("ITR4S", 2009, {dir.Path(), &presenter});
    ini.WriteValue("PART-A-GEN", "A1", "R A V I ");
    ini.ShowReport();
    ASSERT_EQ(presenter.shown.size(), 1u);
    // With no report for ITR4S of 2009, the presenter is still called, with an empty choice.
    EXPECT_FALSE(presenter.shown.front().choice);
    EXPECT_TRUE(std::filesystem::exists(dir / "ITR4s.WIN"));
}

TEST(TIniControl, ARunOwnsItsStagingFileUntilFinish) {
    using std::chrono::milliseconds;
    const test::TempDir dir;
    // A wait of 100 ms, so a run that finds the file locked fails quickly here instead of
    // blocking.
    const StagingSettings impatient{dir.Path(), nullptr, milliseconds(100)};
    const auto lock_file = dir / "ITR1.WIN.lock";
    {
        TIniControl first = TIniControl::Create("ITR1", 2009, impatient);
        first.WriteValue("PART-B", "ti_1", "100");
        // ITR1 of 2011 stages to the same ITR1.WIN, so Create times out on the lock without
        // deleting the first run's file.
        EXPECT_EQ(ErrorOf([&] { TIniControl::Create("ITR1", 2011, impatient); }),
                  "The staging file " + (dir / "ITR1.WIN").string() +
                      " is still in use by another run of Orvane; try again when that run has "
                      "finished.");
        EXPECT_EQ(test::ReadFile(dir / "ITR1.WIN"), CrLf({"[PART-B]", "ti_1=100"}));
        // Other file names of the same directory are free.
        TIniControl other_year = TIniControl::Create("ITR1", 2010, impatient);
        TIniControl acknowledgement = TIniControl::Create("ACK", 2009, impatient);
        first.ShowReport();
        first.Finish();
        EXPECT_FALSE(std::filesystem::exists(lock_file));
        // Creating this run deletes ITR1.WIN; since it never writes, no staging file is left
        // behind.
        TIniControl second = TIniControl::Create("ITR1", 2011, impatient);
        EXPECT_TRUE(std::filesystem::exists(lock_file));
    }
    // A run that stops early gives the file up all the same.
    EXPECT_FALSE(std::filesystem::exists(lock_file));
    // Nothing is left: the runs for the other year and for ACK never wrote, so their files were
    // never created, and every lock is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 0);
}

TEST(TIniControl, ASecondRunWaitsForTheFirstAndThenWritesItsOwnReturn) {
    const test::TempDir dir;
    const StagingSettings settings{dir.Path(), nullptr};
    std::atomic<bool> first_finished = false;
    std::optional<TIniControl> first = TIniControl::Create("ACK2011", 2011, settings);
    first->WriteValue("Personal", "PAN", "AFGPN7310Q");
    // ACK of 2009 also stages to ACK.WIN, so this Create blocks until the first run has finished.
    std::thread second_run([&] {
        TIniControl second = TIniControl::Create("ACK", 2009, settings);
        EXPECT_TRUE(first_finished);
        second.WriteValue("Personal", "Name", "MEENAKSHI IYER");
        second.Finish();
    });
    // Gives the second thread time to reach Create while the first run still holds the file.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    first->WriteValue("Personal", "Name", "RAVI NAIR");
    // The flag is set before Finish releases the lock, so the waiting run cannot see it still
    // false.
    first_finished = true;
    first->Finish();
    second_run.join();
    first.reset();
    // Only the second run's entry remains, because its Create deleted the file the first run
    // wrote.
    EXPECT_EQ(test::ReadFile(dir / "ACK.WIN"), CrLf({"[Personal]", "Name=MEENAKSHI IYER"}));
}

}  // namespace
}  // namespace orvane
