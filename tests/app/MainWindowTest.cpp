/*
 * Drives the main window through its click handlers and through Qt drag-and-drop events. The
 * fixture replaces the file dialog and the message box with lambdas, so each test sets the next
 * chosen file in next_file_ and reads back every message and every folder the dialog opened in.
 * Reports go to RecordingPresenter, which keeps each staged report and can be told to refuse one.
 * Fixture members are built in declaration order, so QSettings already points at a temporary
 * folder when the window reads its recent list and last folder. A second window built on the same
 * settings shows what outlives the first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include "app/MainWindow.h"
#include "support/RunOrvane.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::Fixture;

// Records each report before the optional refusal, so a refused report still lands in shown.
class RecordingPresenter : public ReportPresenter {
  public:
    void Present(const StagedReport& report) override {
        shown.push_back(report);
        if (refuse) throw NoPrintedFormError("No printed form of ITR-4S for this assessment year");
    }
    std::vector<StagedReport> shown;
    // When true, Present throws NoPrintedFormError after recording, which lets a test check that
    // the window turns it into a warning.
    bool refuse = false;
};

// One message the window asked to show; kind carries the QMessageBox icon value, compared with
// QMessageBox::Warning or Critical.
struct Message {
    int kind;
    QString text;
};

// Keeps the window's settings (recent returns, last folder) in a folder of
// the test's own instead of the user's.
class SettingsFolder {
  public:
    SettingsFolder() {
        // QSettings::setPath is process-wide, so it must run before window_ is built and reads its
        // stored settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(dir_.Path().string()));
    }

  private:
    test::TempDir dir_;
};

class MainWindowTest : public ::testing::Test {
  protected:
    // By the time this initializer runs, settings_ has redirected QSettings and dir_ exists; the
    // window gets dir_ as the folder where the tests later find its .WIN files.
    MainWindowTest() : window_(&presenter_, dir_.Path()) { Attach(window_); }

    // The test answers the file dialog and collects the messages.
    void Attach(TFormOrvane& window) {
        // Records the folder the dialog would open in and answers with next_file_; std::nullopt
        // plays a cancelled dialog.
        window.SetFileChooser([this](QWidget*, const QString& folder) {
            dialog_folders_.push_back(folder);
            return next_file_;
        });
        window.SetMessageShower([this](QWidget*, int kind, const QString& text) {
            messages_.push_back({kind, text});
        });
    }

    // The answer must be set before the click, because btnOpenClick asks the chooser during the
    // call.
    void Browse(std::optional<QString> file) {
        next_file_ = std::move(file);
        window_.btnOpenClick();
    }

    // A copy of a fixture that the test may delete.
    QString CopyOf(const std::string& fixture) {
        // std::filesystem::copy_file fails when the target exists, so each fixture name can be
        // copied only once per test.
        const auto copy = dir_ / fixture;
        std::filesystem::copy_file(Fixture(fixture), copy);
        return QString::fromStdString(copy.string());
    }

    // Drags the URLs onto the window and drops them; true when the window
    // accepted the drag.
    bool Drop(const QList<QUrl>& urls) {
        // The mime data lives on the stack; sendEvent delivers synchronously, so it outlives both
        // events.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&window_, &enter);
        // A rejected drag-enter sends no drop, just as Qt ends a drag the widget refuses.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window_, &drop);
        return true;
    }

    // Must stay the first member so the settings redirect comes before window_.
    SettingsFolder settings_;
    test::TempDir dir_;
    RecordingPresenter presenter_;
    TFormOrvane window_;
    // Empty by default, so a Browse with no answer acts as a cancel.
    std::optional<QString> next_file_;
    std::vector<QString> dialog_folders_;
    std::vector<Message> messages_;
};

TEST_F(MainWindowTest, BrowseShowsThePathInCapitalsAndKeepsTheReturn) {
    const QString file = CopyOf("itr1-2009.xml");
    Browse(file);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(window_.PathText(), file.toUpper());
    ASSERT_TRUE(window_.Return());
    EXPECT_EQ(window_.Return()->FormCode, 1);
    EXPECT_EQ(window_.Return()->AssessmentYear, 2009);
}

TEST_F(MainWindowTest, AFailedBrowseWarnsAndKeepsTheEarlierReturn) {
    const QString good = CopyOf("itr1-2009.xml");
    Browse(good);
    // Each fixture pairs with the start of its warning; startsWith is used because the XML message
    // goes on with the parser's detail.
    const std::pair<std::string, QString> cases[] = {
        {"unknown-form.xml", "ITR No. Missing ?\nThe return gives the form name 'ITR-7'"},
        {"year-2012.xml",
         "Assessment Year Valid only [2008,2009,2010,2011]\n"
         "The return gives the assessment year '2012'"},
        {"not-well-formed.xml", "not-well-formed.xml is not well-formed XML: "},
    };
    for (const auto& [fixture, message] : cases) {
        messages_.clear();
        Browse(QString::fromStdString(Fixture(fixture)));
        ASSERT_EQ(messages_.size(), 1u) << fixture;
        EXPECT_EQ(messages_[0].kind, QMessageBox::Warning);
        EXPECT_TRUE(messages_[0].text.startsWith(message)) << messages_[0].text.toStdString();
        // After every failure the window still shows the good path and keeps the year-2009 return.
        EXPECT_EQ(window_.PathText(), good.toUpper());
        EXPECT_EQ(window_.Return()->AssessmentYear, 2009);
    }
    messages_.clear();
    Browse(std::nullopt);  // cancel
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(window_.PathText(), good.toUpper());
}

TEST_F(MainWindowTest, FormAndAcknowledgementNeedTheFileStillThere) {
    // These two clicks come with no return loaded, and the two after the removal come with a
    // missing file, so four warnings are expected and the presenter is never reached.
    window_.btnFormClick();
    window_.btnAckClick();
    const QString file = CopyOf("itr1-2009.xml");
    Browse(file);
    std::filesystem::remove(file.toStdString());
    window_.btnFormClick();
    window_.btnAckClick();
    ASSERT_EQ(messages_.size(), 4u);
    for (const Message& message : messages_) {
        EXPECT_EQ(message.kind, QMessageBox::Warning);
        EXPECT_EQ(message.text, "File not found !");
    }
    EXPECT_TRUE(presenter_.shown.empty());
}

TEST_F(MainWindowTest, FormAndAcknowledgementShowTheirReports) {
    Browse(CopyOf("itr1-2010.xml"));
    window_.btnFormClick();
    // A second Form click reuses sITR1.WIN; the it_Tot_1=0 check shows the totals restart on every
    // run instead of adding up across both clicks.
    window_.btnFormClick();
    window_.btnAckClick();
    EXPECT_TRUE(messages_.empty());
    ASSERT_EQ(presenter_.shown.size(), 3u);
    EXPECT_EQ(presenter_.shown[0].choice, (ReportChoice{"TFormITR1_2010", "frxReport1"}));
    EXPECT_EQ(presenter_.shown[1].staging_file, dir_ / "sITR1.WIN");
    EXPECT_EQ(presenter_.shown[2].choice, (ReportChoice{"TFormNewAcknowledgement", "frxReport2"}));
    // totals start from 0 in every run
    EXPECT_NE(test::ReadFile(dir_ / "sITR1.WIN").find("it_Tot_1=0\r\n"), std::string::npos);
}

TEST_F(MainWindowTest, AnErrorInsideADriverIsShownAndTheWindowGoesOn) {
    std::string broken = test::ReadFile(Fixture("itr1-2011.xml"));
    const std::string refund = "<ITRForm:RefundDue>2500<";
    // The trailing "<" in the search text makes the whole amount match; if the text were absent,
    // find would give npos and replace would throw.
    broken.replace(broken.find(refund), refund.size(), "<ITRForm:RefundDue>2500.50<");
    test::WriteFile(dir_ / "broken.xml", broken);
    Browse(QString::fromStdString((dir_ / "broken.xml").string()));
    window_.btnFormClick();
    ASSERT_EQ(messages_.size(), 1u);
    // A failure inside a driver is Critical, unlike the Warning for a bad file, and its text names
    // the value and its element path and line.
    EXPECT_EQ(messages_[0].kind, QMessageBox::Critical);
    // both lines: what is wrong and where
    EXPECT_EQ(messages_[0].text,
              "'2500.50' is not a valid integer value\nITRForm:Refund/ITRForm:RefundDue, line 81");
    EXPECT_TRUE(presenter_.shown.empty());
    EXPECT_TRUE(std::filesystem::exists(dir_ / "ITR1.WIN"));  // keeps what was written
    window_.btnAckClick();                                    // the window still works
    EXPECT_EQ(presenter_.shown.size(), 1u);
}

TEST_F(MainWindowTest, AReturnWithoutPrintedFormIsAWarning) {
    // The staging file is still written before the presenter refuses, and the refusal comes back
    // as a Warning with the presenter's own text.
    presenter_.refuse = true;
    Browse(CopyOf("itr4s-2010.xml"));
    window_.btnFormClick();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].kind, QMessageBox::Warning);
    EXPECT_EQ(messages_[0].text, "No printed form of ITR-4S for this assessment year");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "ITR4s.WIN"));
}

TEST_F(MainWindowTest, AReturnDroppedOntoTheWindowIsBrowsed) {
    EXPECT_TRUE(window_.acceptDrops());
    const QString file = CopyOf("itr1-2010.xml");
    const QString other = CopyOf("itr1-2009.xml");
    // Two files at once, or something that is not a local file, are refused.
    EXPECT_FALSE(Drop({QUrl::fromLocalFile(file), QUrl::fromLocalFile(other)}));
    EXPECT_FALSE(Drop({QUrl("https://orvane.example/return.xml")}));
    // An empty URL list is refused as well; after three refused drags no return is loaded.
    EXPECT_FALSE(Drop({}));
    EXPECT_FALSE(window_.Return());

    ASSERT_TRUE(Drop({QUrl::fromLocalFile(file)}));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(window_.PathText(), file.toUpper());
    ASSERT_TRUE(window_.Return());
    EXPECT_EQ(window_.Return()->AssessmentYear, 2010);
    window_.btnFormClick();
    ASSERT_EQ(presenter_.shown.size(), 1u);
    EXPECT_EQ(presenter_.shown[0].choice, (ReportChoice{"TFormITR1_2010", "frxReport1"}));

    // A dropped file that is no return is refused with its message, as Browse does.
    ASSERT_TRUE(Drop({QUrl::fromLocalFile(QString::fromStdString(Fixture("year-2012.xml")))}));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text,
              "Assessment Year Valid only [2008,2009,2010,2011]\n"
              "The return gives the assessment year '2012'");
    EXPECT_EQ(window_.PathText(), file.toUpper());
}

TEST_F(MainWindowTest, RecentReturnsKeepTheLastEightLatestFirst) {
    std::vector<QString> files;
    for (int i = 1; i <= 10; ++i) {
        std::filesystem::copy_file(Fixture("itr1-2009.xml"),
                                   dir_ / ("r" + std::to_string(i) + ".xml"));
        files.push_back(
            QString::fromStdString((dir_ / ("r" + std::to_string(i) + ".xml")).string()));
    }
    for (const QString& file : files) Browse(file);
    // Ten browses overflow the eight-entry list: files[0] and files[1] fall off, and files[5]
    // moves to the front instead of appearing twice.
    Browse(files[5]);                                          // browsed again: moves to the top
    Browse(QString::fromStdString(Fixture("year-2012.xml")));  // refused: not listed
    Browse(std::nullopt);                                      // cancelled
    const QStringList expected = {files[5], files[9], files[8], files[7],
                                  files[6], files[4], files[3], files[2]};
    EXPECT_EQ(window_.RecentReturns(), expected);

    // The list outlives the window, and its menu browses the pick; a return
    // deleted since is left out of the menu.
    std::filesystem::remove(files[9].toStdString());
    // A new window on the same redirected settings reads the same list; files[9] is still in
    // RecentReturns although it was just deleted.
    TFormOrvane next(&presenter_, dir_.Path());
    Attach(next);
    EXPECT_EQ(next.RecentReturns(), expected);
    // The first action on the EditXmlPath line edit is the arrow that fills and opens RecentMenu.
    QAction* arrow = next.findChild<QLineEdit*>("EditXmlPath")->actions().value(0);
    ASSERT_NE(arrow, nullptr);
    arrow->trigger();
    QMenu* menu = next.RecentMenu();
    QStringList listed;
    for (const QAction* action : menu->actions()) listed.push_back(action->text());
    QStringList still_there = expected;
    still_there.removeAll(files[9]);
    // Only the menu leaves out the deleted files[9], so its entries are expected minus that one.
    EXPECT_EQ(listed, still_there);
    menu->close();
    // Entry 1 is files[8], because files[9] was left out; picking it browses it and moves it to
    // the front of the list.
    menu->actions().value(1)->trigger();
    EXPECT_EQ(next.PathText(), files[8].toUpper());
    EXPECT_EQ(next.RecentReturns().front(), files[8]);
}

TEST_F(MainWindowTest, TheFileDialogOpensInTheLastFolder) {
    Browse(std::nullopt);
    std::filesystem::create_directories(dir_ / "returns");
    std::filesystem::copy_file(Fixture("itr1-2011.xml"), dir_ / "returns/2011-12.xml");
    Browse(QString::fromStdString((dir_ / "returns/2011-12.xml").string()));
    Browse(std::nullopt);
    TFormOrvane next(&presenter_, dir_.Path());
    Attach(next);
    next.btnOpenClick();
    const QString returns = QString::fromStdString((dir_ / "returns").string());
    // The first two dialogs open in "" because no file was chosen yet; after returns/2011-12.xml
    // is picked, both the cancelled Browse and the new window's dialog open in that folder.
    EXPECT_EQ(dialog_folders_, (std::vector<QString>{"", "", returns, returns}));
}

TEST_F(MainWindowTest, LayoutAndScreenshot) {
    EXPECT_EQ(window_.objectName(), "FormOrvane");
    EXPECT_EQ(window_.windowTitle(),
              "Orvane Printing ( Release v.3.0)  - (A.Y.2008-09 to 2011-12)");
    EXPECT_EQ(window_.size(), QSize(531, 122));
    const auto* browse = window_.findChild<QPushButton*>("btnOpen");
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->text(), "&Browse");
    EXPECT_EQ(browse->geometry(), QRect(431, 10, 94, 26));
    EXPECT_EQ(window_.findChild<QPushButton*>("btnForm")->text(), "&Form");
    EXPECT_EQ(window_.findChild<QPushButton*>("btnAck")->text(), "&Acknowledgement");
    EXPECT_FALSE(window_.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window_.windowFlags() & Qt::WindowMaximizeButtonHint);
    Browse(CopyOf("itr1-2011.xml"));
    window_.show();
    // ORVANE_BUILD_DIR comes from the build, so the screenshot is written beside the build output.
    const QString shot = QString(ORVANE_BUILD_DIR) + "/main-window.png";
    EXPECT_TRUE(window_.grab().save(shot));
}

}  // namespace
}  // namespace orvane
