#pragma once

#include <QDialog>

#include "reports/export/MailSettings.h"

class QCheckBox;
class QPushButton;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace orvane {

// The export dialog of the mail: the recipient, subject and words of the
// mail, and the server that takes it, filled in with the settings last used.
class MailDialog : public QDialog {
  public:
    MailDialog(const MailSettings& settings, const QString& attachment, QWidget* parent = nullptr);

    // The settings as the dialog shows them.
    MailSettings Settings() const;

  private:
    void CheckComplete();

    QLineEdit* to_;
    QLineEdit* subject_;
    QPlainTextEdit* body_;
    QLineEdit* server_;
    QSpinBox* port_;
    QLineEdit* from_;
    QLineEdit* user_;
    QLineEdit* password_;
    QCheckBox* starttls_;
    QSpinBox* timeout_;
    QPushButton* send_ = nullptr;
};

}  // namespace orvane
