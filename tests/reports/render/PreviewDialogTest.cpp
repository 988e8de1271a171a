/*
 * Drives the preview dialog through its public actions and real key clicks, checking navigation,
 * zoom, find, export, mail, dot-matrix printing, on-page editing, remembered zoom and the modal
 * presenter. Each test builds a three-sheet prepared document from a staging file written into its
 * own temporary folder. Open installs callbacks that send every outside effect (opening a file,
 * choosing a file, confirming a replacement, warning) into fixture fields, so tests can read what
 * the dialog asked and did. SetUp moves all stored settings into the temporary folder, so
 * remembered choices carry from one dialog to the next within a test but never across tests. Open
 * must run before any interaction, because it installs the callbacks and waits until the window is
 * active.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "reports/catalogue/ReportBuilder.h"
#include "reports/export/MailSettings.h"
#include "reports/render/PagePainter.h"
#include "reports/render/PreviewDialog.h"
#include "reports/render/PreviewPresenter.h"
#include "support/StubPrinter.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

// Template resources come from a folder fixed at build time, and every test here shares them.
const DirectoryResources kTemplates(ORVANE_TEST_TEMPLATES_DIR);

// A staging file for the test ITR-1 template whose 120 tax payments run
// over three sheets.
std::filesystem::path WriteStaging(const test::TempDir& dir) {
    std::string staging = "[PART-A-GEN]\r\npi_Name=ASHA RAO\r\nSoftwareBy=Printed with Orvane\r\n";
    for (int i = 1; i <= 120; ++i) {
        // Each payment gets its own section. For i = 1 this gives BsrCode=0510011 and Amount=1000.
        // For i = 60 it gives 0510070 and 60000. For i = 120 it gives 05100130, which appears on
        // the third sheet only.
        staging += "[SCHEDULE-IT-" + std::to_string(i) + "]\r\nSrNo=" + std::to_string(i) +
                   "\r\nBsrCode=05100" + std::to_string(10 + i) +
                   "\r\nAmount=" + std::to_string(1000 * i) + "\r\n";
    }
    test::WriteFile(dir / "ITR1.WIN", staging);
    return dir / "ITR1.WIN";
}

StagedReport Staged(const std::filesystem::path& staging) {
    // The last field is the selected template. The presenter test passes std::nullopt there
    // instead and expects NoPrintedFormError.
    return StagedReport{"ITR1", 2009, staging, SelectReport("ITR1", 2009)};
}

PreparedDocument SampleReturn(const test::TempDir& dir) {
    const FaceMeasurer measurer;
    return BuildReport(Staged(WriteStaging(dir)), measurer, kTemplates);
}

class PreviewDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The user's choices go to a settings folder of the test's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((dir_ / "settings").string()));
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    }

    void Open(PreviewDialog& dialog) {
        // Records each file the dialog would open, in place of launching an outside viewer.
        dialog.SetOpener([this](const QString& file) { opened_.push_back(file); });
        dialog.SetFileChooser(
            [this](ExportFormat, const QString& suggested) -> std::optional<QString> {
                suggestions_.push_back(suggested);
                // The file chooser records the name the dialog suggested and answers with chosen_,
                // so each test picks the export path by setting chosen_ first.
                return chosen_;
            });
        dialog.SetReplaceConfirmer([this](const QStringList& existing) {
            asked_to_replace_ += static_cast<int>(existing.size());
            // Adds the number of existing files to the count and always declines, so any export
            // that meets an existing file it must ask about returns false.
            return false;
        });
        dialog.SetWarner([this](const QString&, const QString& message) {
            warnings_.push_back(message.toStdString());
        });
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    void Key(PreviewDialog& dialog, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the focused widget so shortcuts reach whichever control has focus, such as
        // the find box after Ctrl+F. The dialog itself is the fallback.
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &dialog;
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    // The test's temporary folder, which holds the staging files, the exports and the settings.
    test::TempDir dir_;
    std::vector<QString> opened_;
    std::vector<QString> suggestions_;
    QString chosen_;
    // The total number of files the dialog asked to replace, summed over all its calls.
    int asked_to_replace_ = 0;
    std::vector<std::string> warnings_;
};

TEST_F(PreviewDialogTest, NavigatesZoomsFindsAndExports) {
    PreviewDialog dialog(SampleReturn(dir_));
    Open(dialog);
    // 120 payments fill three sheets.
    ASSERT_EQ(dialog.Document().pages.size(), 3u);
    EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.View().Mode(), PageView::ZoomMode::kPageWidth);
    // Lets the thumbnails be built before the screenshot. The saved image is only for viewing and
    // is never compared.
    QApplication::processEvents();  // the thumbnails
    dialog.grab().save(ORVANE_BUILD_DIR "/preview.png");

    // Keyboard navigation from the page view.
    dialog.View().setFocus();
    EXPECT_EQ(dialog.CurrentPage(), 0);
    Key(dialog, Qt::Key_PageDown);
    EXPECT_EQ(dialog.CurrentPage(), 1);
    Key(dialog, Qt::Key_End);
    EXPECT_EQ(dialog.CurrentPage(), 2);
    Key(dialog, Qt::Key_PageUp);
    EXPECT_EQ(dialog.CurrentPage(), 1);
    Key(dialog, Qt::Key_Home);
    EXPECT_EQ(dialog.CurrentPage(), 0);
    Key(dialog, Qt::Key_PageUp);
    // PageUp on the first page stays on page 0 rather than wrapping.
    EXPECT_EQ(dialog.CurrentPage(), 0);

    // Zoom.
    const double fitted = dialog.View().Zoom();
    dialog.ZoomIn();
    // Zoom steps by a factor of 1.25, and the first step leaves page-width mode for fixed mode.
    // ZoomOut divides by the same factor, landing back on the fitted value.
    EXPECT_NEAR(dialog.View().Zoom(), fitted * 1.25, 1e-9);
    EXPECT_EQ(dialog.View().Mode(), PageView::ZoomMode::kFixed);
    dialog.ZoomOut();
    EXPECT_NEAR(dialog.View().Zoom(), fitted, 1e-9);
    dialog.ActualSize();
    EXPECT_DOUBLE_EQ(dialog.View().Zoom(), 1.0);
    dialog.WholePage();
    EXPECT_EQ(dialog.View().Mode(), PageView::ZoomMode::kWholePage);
    // The whole page fits in the window, so its zoom is at most the page-width zoom.
    EXPECT_LE(dialog.View().Zoom(), fitted);
    dialog.FitWidth();
    EXPECT_NEAR(dialog.View().Zoom(), fitted, 1e-9);

    // Find: Ctrl+F goes to the search box; Enter searches, then finds the next.
    Key(dialog, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "FindText");
    QTest::keyClicks(QApplication::focusWidget(), "05100130");  // the last payment
    Key(dialog, Qt::Key_Return);
    // 05100130 is payment 120's BSR code, so it matches once, on the third sheet (index 2).
    EXPECT_EQ(dialog.MatchCount(), 1);
    EXPECT_EQ(dialog.CurrentPage(), 2);
    dialog.Find("of 3");
    // Each sheet shows "N of 3" once, so there are three matches.
    EXPECT_EQ(dialog.MatchCount(), 3);
    dialog.FirstPage();
    dialog.Find("OF 3");  // letter case does not matter
    EXPECT_EQ(dialog.CurrentMatch(), 0);
    dialog.FindNext();
    EXPECT_EQ(dialog.CurrentMatch(), 1);
    EXPECT_EQ(dialog.CurrentPage(), 1);
    dialog.FindPrevious();
    dialog.FindPrevious();
    // From match 1, two steps back reach 0 and then wrap to the last match, 2.
    EXPECT_EQ(dialog.CurrentMatch(), 2);
    dialog.Find("no such text");
    EXPECT_EQ(dialog.MatchCount(), 0);

    // Quick export (Ctrl+S): a PDF at first, opened once written.
    dialog.View().setFocus();
    // The name has no extension, and the quick export adds .pdf to it.
    chosen_ = QString::fromStdString((dir_ / "exported").string());
    Key(dialog, Qt::Key_S, Qt::ControlModifier);
    const auto pdf = dir_ / "exported.pdf";
    EXPECT_TRUE(std::filesystem::exists(pdf));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].toStdString(), pdf.string());

    // Images: one file per page; exporting again asks before replacing them.
    chosen_ = QString::fromStdString((dir_ / "pages.png").string());
    EXPECT_TRUE(dialog.Export(ExportFormat::kPng));
    for (const char* name : {"pages-1.png", "pages-2.png", "pages-3.png"}) {
        EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << name;
    }
    // Image exports are not handed to the opener, so the count stays at 1.
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_FALSE(dialog.Export(ExportFormat::kPng));
    // The second export finds all three page files and asks about each one. The confirmer
    // declines, so nothing is written.
    EXPECT_EQ(asked_to_replace_, 3);

    // The last folder and format are remembered: the next quick export
    // suggests PNG in the same folder.
    chosen_.clear();
    dialog.QuickExport();
    // The suggestion combines the remembered folder, the base name "Return" and the remembered PNG
    // format.
    EXPECT_EQ(suggestions_.back().toStdString(), (dir_ / "Return.png").string());

    // Esc closes the preview.
    dialog.View().setFocus();
    Key(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // Esc rejects the dialog rather than accepting it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PreviewDialogTest, ExportMenuOffersEveryFormatMailAndTheDotMatrixPrinter) {
    PreviewDialog dialog(SampleReturn(dir_));
    Open(dialog);
    QStringList offered;
    // The export menu is found through its tool button's text.
    for (const QToolButton* button : dialog.findChildren<QToolButton*>()) {
        if (button->text() != "Export") continue;
        for (const QAction* action : button->menu()->actions()) {
            // Separators are skipped so only real entries are counted.
            if (!action->isSeparator()) offered << action->text();
        }
    }
    // The two extra entries are e-mail and the dot-matrix printer, beyond one entry per export
    // format.
    ASSERT_EQ(offered.size(), static_cast<qsizetype>(ExportFormats().size()) + 2);
    for (const char* name : {"XLSX spreadsheet...", "OpenDocument spreadsheet...",
                             "OpenDocument text...", "RTF document...", "GIF images...",
                             "Dot-matrix text...", "E-mail (PDF)...", "Dot-matrix printer..."}) {
        EXPECT_TRUE(offered.contains(name)) << name;
    }
    // Only the acknowledgements have the edit button.
    EXPECT_EQ(dialog.EditAction(), nullptr);
}

TEST_F(PreviewDialogTest, AFileNamedWithoutItsExtensionIsNotReplacedUnasked) {
    PreviewDialog dialog(SampleReturn(dir_));
    Open(dialog);
    // The file dialog asked about "report"; "report.xlsx" is another file.
    test::WriteFile(dir_ / "report.xlsx", "the user's own");
    chosen_ = QString::fromStdString((dir_ / "report").string());
    // Exporting to "report" would write report.xlsx. That file was never confirmed, so the dialog
    // asks, is refused, and writes nothing.
    EXPECT_FALSE(dialog.Export(ExportFormat::kXlsx));
    EXPECT_EQ(asked_to_replace_, 1);
    EXPECT_EQ(test::ReadFile(dir_ / "report.xlsx"), "the user's own");
    // The file chosen with its extension was asked about by the file dialog.
    chosen_ = QString::fromStdString((dir_ / "report.xlsx").string());
    // A name chosen with its extension is not asked about again, so the count stays at 1 and the
    // file is overwritten.
    EXPECT_TRUE(dialog.Export(ExportFormat::kXlsx));
    EXPECT_EQ(asked_to_replace_, 1);
    // XLSX files are ZIP archives, which begin with "PK".
    EXPECT_EQ(test::ReadFile(dir_ / "report.xlsx").substr(0, 2), "PK");
}

TEST_F(PreviewDialogTest, AMailThatCannotGoSaysWhyAndItsSettingsAreKept) {
    PreviewDialog dialog(SampleReturn(dir_));
    Open(dialog);
    QString attachment;
    MailSettings mail;
    mail.server = "127.0.0.1";
    mail.port = 1;  // nothing listens there
    mail.from = "office@example.in";
    mail.to = "client@example.in";
    dialog.SetMailAsker([&](const MailSettings& last, const QString& name) {
        // On the first mail no settings have been stored yet, so the server comes back empty.
        EXPECT_EQ(last.server, "");
        attachment = name;
        return std::optional<MailSettings>(mail);
    });
    EXPECT_FALSE(dialog.Mail());
    // The attachment name uses the same "Return" base as exports, with .pdf added.
    EXPECT_EQ(attachment, "Return.pdf");
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(
        warnings_[0].starts_with("The mail to client@example.in was not sent through "
                                 "127.0.0.1:1\n"))
        << warnings_[0];
    // A failed send leaves no status message; the only report is the warning.
    EXPECT_EQ(dialog.Status(), "");
    // The settings the user typed are saved even though the send failed.
    const MailSettings kept = ReadMailSettings(MailSettingsFile());
    EXPECT_EQ(kept.to, "client@example.in");
    EXPECT_EQ(kept.port, 1);
    // Cancelled: nothing is sent and nothing said.
    dialog.SetMailAsker([](const MailSettings&, const QString&) { return std::nullopt; });
    EXPECT_FALSE(dialog.Mail());
    EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(PreviewDialogTest, TheDotMatrixPrinterGetsTheTextOfThePages) {
    const test::StubPrinter queue("echo request id is LQ-1");
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (queue.Dir().Path().string() + ":" + path).c_str(), 1);
    PreviewDialog dialog(SampleReturn(dir_));
    Open(dialog);
    dialog.SetQueueChooser([](const QStringList&, const QString&) { return QString("LQ"); });
    const bool printed = dialog.PrintOnDotMatrix();
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(printed) << (warnings_.empty() ? "" : warnings_[0]);
    EXPECT_EQ(dialog.Status(), "Sent to the printer LQ");
    const std::string sent = queue.Sent();
    // One form feed per sheet, three in all.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), '\f'), 3);
    // 0510070 is payment 60's BSR code, which shows the page text itself was sent.
    EXPECT_NE(sent.find("0510070"), std::string::npos);
    // The queue is remembered for the next time.
    dialog.SetQueueChooser([](const QStringList& queues, const QString& last) {
        EXPECT_EQ(last, "LQ");
        EXPECT_TRUE(queues.contains("LQ"));
        // An empty optional cancels, so the second print returns false.
        return std::optional<QString>();
    });
    EXPECT_FALSE(dialog.PrintOnDotMatrix());
}

// The acknowledgement of the test template: one text, "ITR-V ASHA".
PreparedDocument Acknowledgement(const test::TempDir& dir) {
    // The staging file holds one section whose Name feeds the template's single text object.
    test::WriteFile(dir / "ACK.WIN", "[Personal]\r\nName=ASHA\r\n");
    const FaceMeasurer measurer;
    return BuildReport(
        StagedReport{"ACK2011", 2011, dir / "ACK.WIN", SelectReport("ACK2011", 2011)}, measurer,
        kTemplates);
}

TEST_F(PreviewDialogTest, AnAcknowledgementsTextIsEditedOnThePageAndNowhereElse) {
    PreviewDialog dialog(Acknowledgement(dir_));
    Open(dialog);
    QAction* edit = dialog.EditAction();
    ASSERT_NE(edit, nullptr);
    const PreparedPage& page = dialog.Document().pages.at(0);
    ASSERT_EQ(page.Text(page.objects.at(0)), "ITR-V ASHA");
    const PreparedObject& text = page.objects.at(0);
    const auto double_click = [&] {
        // Maps the text's page-unit box on page 0 to viewport pixels, so the double-click lands on
        // the text's centre at any zoom.
        const QRect box = dialog.View().ViewportRect(0, QRectF(text.x, text.y, text.w, text.h));
        QTest::mouseDClick(dialog.View().viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    };
    // The editor is looked up by name each time because it is created on demand and destroyed when
    // editing ends.
    const auto editor = [&] { return dialog.findChild<QLineEdit*>("TextEditor"); };

    // Without the edit button down a double-click changes nothing.
    double_click();
    EXPECT_EQ(editor(), nullptr);

    edit->trigger();
    ASSERT_TRUE(edit->isChecked());
    double_click();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "ITR-V ASHA");
    // Esc gives the change up and leaves the preview open.
    QTest::keyClicks(editor(), " RAO");
    QTest::keyClick(editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(page.Text(page.objects.at(0)), "ITR-V ASHA");
    // The Esc is used up by the editor and does not reach the dialog, so the preview stays open.
    EXPECT_TRUE(dialog.isVisible());

    double_click();
    ASSERT_NE(editor(), nullptr);
    editor()->setText(QString::fromUtf8("ITR-V ASHA RAO \u00e9"));
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
    // Return commits the edit and removes the editor.
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(page.Text(page.objects.at(0)), "ITR-V ASHA RAO \xe9");

    // What the preview exports carries the change; the staging file does not.
    chosen_ = QString::fromStdString((dir_ / "ack.txt").string());
    EXPECT_TRUE(dialog.Export(ExportFormat::kText));
    EXPECT_NE(test::ReadFile(dir_ / "ack.txt").find("ITR-V ASHA RAO \u00e9"), std::string::npos);
    // The edit changes only the dialog's document; the staging file is never written.
    EXPECT_EQ(test::ReadFile(dir_ / "ACK.WIN"), "[Personal]\r\nName=ASHA\r\n");
    // A preview opened afresh shows the staged text again.
    PreviewDialog again(Acknowledgement(dir_));
    // A fresh build from the same staging file knows nothing of the edit.
    EXPECT_EQ(again.Document().pages.at(0).Text(again.Document().pages.at(0).objects.at(0)),
              "ITR-V ASHA");
}

TEST_F(PreviewDialogTest, OpensAsTheTemplateSaysOrAtTheZoomLastChosen) {
    PreparedDocument document = SampleReturn(dir_);
    document.preview_zoom = PreviewZoom::kActualSize;
    {
        PreviewDialog dialog(document);
        Open(dialog);
        EXPECT_DOUBLE_EQ(dialog.View().Zoom(), 1.0);
        dialog.ZoomIn();
    }
    {
        PreviewDialog dialog(document);
        Open(dialog);
        // The template still asks for actual size, but the zoom last chosen, 1.0 × 1.25, wins.
        EXPECT_DOUBLE_EQ(dialog.View().Zoom(), 1.25);
    }
    document.preview_zoom = PreviewZoom::kPageWidth;
    PreviewDialog dialog(document);
    Open(dialog);
    // When the template asks for page width, the dialog opens in page-width mode.
    EXPECT_EQ(dialog.View().Mode(), PageView::ZoomMode::kPageWidth);
}

TEST_F(PreviewDialogTest, PresenterShowsTheReportModallyUntilClosed) {
    const std::filesystem::path staging = WriteStaging(dir_);
    PreviewPresenter presenter(nullptr, kTemplates);
    std::size_t pages = 0;
    // The timer fires once Present's modal loop is running. It reads the open dialog and rejects
    // it, which lets Present return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        pages = dialog->Document().pages.size();
        dialog->reject();
    });
    presenter.Present(Staged(staging));
    EXPECT_EQ(pages, 3u);
    // A staged report without a template cannot be shown and throws instead.
    EXPECT_THROW(presenter.Present(StagedReport{"ITR4S", 2009, staging, std::nullopt}),
                 NoPrintedFormError);
}

}  // namespace
}  // namespace orvane
