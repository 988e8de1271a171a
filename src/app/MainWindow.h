#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "mapping/ReturnContext.h"
#include "staging/TIniControl.h"

namespace orvane {

// The main window: pick a return (Browse), print its form (Form) or its
// acknowledgement (Acknowledgement). It keeps the return picked by the last
// successful Browse; a failed Browse leaves it in force.
class TFormOrvane : public QWidget {
    Q_OBJECT

  public:
    // Asks the user for a return file, starting in `folder` (the folder of the
    // last return, or empty); none when the dialog is cancelled.
    using FileChooser =
        std::function<std::optional<QString>(QWidget* parent, const QString& folder)>;
    // Shows a message box: kind is QMessageBox::Warning or QMessageBox::Critical.
    using MessageShower = std::function<void(QWidget* parent, int kind, const QString& text)>;

    // `presenter` shows the reports (the preview); staging files go to `staging_dir`.
    TFormOrvane(ReportPresenter* presenter, std::filesystem::path staging_dir,
                QWidget* parent = nullptr);

    // Replace the file dialog and the message box, for tests.
    void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
    void SetMessageShower(MessageShower shower) { show_message_ = std::move(shower); }

    // The return in force, if any.
    const std::optional<ReturnContext>& Return() const { return return_; }

    // The text of the path box (the picked path in capital letters).
    QString PathText() const { return path_box_->text(); }

    // Browses a return named by other means than the dialog: dropped onto the
    // window, picked from the recent returns or given on the command line.
    void OpenReturn(const QString& file);

    // The returns browsed last, the latest first (at most 8).
    QStringList RecentReturns() const;

    // The menu of recent returns that the path box's arrow opens.
    QMenu* RecentMenu() { return recent_menu_; }

  public slots:
    void btnOpenClick();
    void btnFormClick();
    void btnAckClick();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void RememberReturn(const QString& file);
    void FillRecentMenu();
    void Warn(const QString& text);
    void RunCommand(void (*command)(ReturnContext&, const StagingSettings&));

    ReportPresenter* presenter_;
    std::filesystem::path staging_dir_;
    std::optional<ReturnContext> return_;
    FileChooser choose_file_;
    MessageShower show_message_;

    QLineEdit* path_box_;
    QPushButton* browse_;
    QPushButton* form_;
    QPushButton* acknowledgement_;
    QMenu* recent_menu_;
};

// The dialog's file choice: title "Open file", filter "XML files", one
// existing file, opening in `folder` when one is given.
std::optional<QString> ChooseReturnFile(QWidget* parent, const QString& folder);

// A modal message box with a single OK button.
void ShowMessage(QWidget* parent, int kind, const QString& text);

}  // namespace orvane
