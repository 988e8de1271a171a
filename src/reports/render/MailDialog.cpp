/*
 * Builds the e-mail dialog from saved MailSettings and reads the user's edits back as
 * MailSettings. The constructor fills the message fields and the server group, then wires the
 * button box to accept and reject. Send stays enabled only while recipient, server and sender are
 * non-blank, because CheckComplete runs on every edit to those three fields. Settings reads the
 * widgets back, trimming addresses, server and login but keeping subject, body and password
 * exactly as typed.
 */
#include "reports/render/MailDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvane {
namespace {

// The byte count is passed explicitly, so the whole string is read as UTF-8 even if it contains a
// NUL byte.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name lets the field be found by name, and the parent widget owns and deletes it.
QLineEdit* Line(const std::string& text, const char* name, QWidget* parent) {
    auto* line = new QLineEdit(FromUtf8(text), parent);
    line->setObjectName(name);
    return line;
}

}  // namespace

MailDialog::MailDialog(const MailSettings& settings, const QString& attachment, QWidget* parent)
    : QDialog(parent) {
    setObjectName("MailDialog");
    setWindowTitle("Send by e-mail");
    auto* layout = new QVBoxLayout(this);

    auto* message = new QFormLayout;
    to_ = Line(settings.to, "MailTo", this);
    to_->setPlaceholderText("client@example.in");
    subject_ = Line(settings.subject, "MailSubject", this);
    subject_->setPlaceholderText("the return's title");
    body_ = new QPlainTextEdit(FromUtf8(settings.body), this);
    body_->setObjectName("MailBody");
    // The fixed height keeps the message box to a few lines whatever the dialog's size.
    body_->setFixedHeight(90);
    message->addRow("To:", to_);
    message->addRow("Subject:", subject_);
    message->addRow("Message:", body_);
    message->addRow("Attachment:", new QLabel(attachment, this));
    layout->addLayout(message);

    auto* server_box = new QGroupBox("Mail server", this);
    auto* server = new QFormLayout(server_box);
    server_ = Line(settings.server, "MailServer", server_box);
    server_->setPlaceholderText("smtp.example.in");
    port_ = new QSpinBox(server_box);
    port_->setObjectName("MailPort");
    // TCP ports run from 1 to 65535, and setValue clamps a saved port outside that range to the
    // nearest end.
    port_->setRange(1, 65535);
    port_->setValue(settings.port);
    from_ = Line(settings.from, "MailFrom", server_box);
    from_->setPlaceholderText("office@example.in");
    user_ = Line(settings.user, "MailUser", server_box);
    user_->setPlaceholderText("only if the server asks for a login");
    password_ = Line(settings.password, "MailPassword", server_box);
    password_->setEchoMode(QLineEdit::Password);
    starttls_ =
        new QCheckBox("Encrypt with STARTTLS (where offered; always with a login)", server_box);
    starttls_->setChecked(settings.starttls);
    timeout_ = new QSpinBox(server_box);
    // The time-out is in whole seconds from 1 to 3600; setValue clamps a saved value into that
    // range.
    timeout_->setRange(1, 3600);
    timeout_->setSuffix(" s");
    timeout_->setValue(settings.timeout_seconds);
    server->addRow("Server:", server_);
    server->addRow("Port:", port_);
    server->addRow("From:", from_);
    server->addRow("Login:", user_);
    server->addRow("Password:", password_);
    server->addRow("", starttls_);
    server->addRow("Time-out:", timeout_);
    layout->addWidget(server_box);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Send carries AcceptRole, so clicking it emits accepted and closes the dialog through accept.
    send_ = buttons->addButton("Send", QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Only these three fields decide whether Send is enabled, so only their edits re-run the
    // check.
    for (QLineEdit* line : {to_, server_, from_})
        connect(line, &QLineEdit::textChanged, this, &MailDialog::CheckComplete);
    // Running the check once here makes Send start disabled when the saved settings lack any of
    // the three fields.
    CheckComplete();
    (settings.to.empty() ? to_ : subject_)->setFocus();
}

// Text is trimmed before the test, so a field of spaces alone counts as empty and keeps Send
// disabled.
void MailDialog::CheckComplete() {
    // A mail goes nowhere without a recipient, a sender and a server.
    send_->setEnabled(!to_->text().trimmed().isEmpty() && !server_->text().trimmed().isEmpty() &&
                      !from_->text().trimmed().isEmpty());
}

MailSettings MailDialog::Settings() const {
    MailSettings settings;
    settings.to = to_->text().trimmed().toStdString();
    // Subject, body and password keep their spaces as typed, while the address, server and login
    // fields are trimmed to match the completeness check.
    settings.subject = subject_->text().toStdString();
    settings.body = body_->toPlainText().toStdString();
    settings.server = server_->text().trimmed().toStdString();
    settings.port = port_->value();
    settings.from = from_->text().trimmed().toStdString();
    settings.user = user_->text().trimmed().toStdString();
    settings.password = password_->text().toStdString();
    settings.starttls = starttls_->isChecked();
    settings.timeout_seconds = timeout_->value();
    return settings;
}

}  // namespace orvane
