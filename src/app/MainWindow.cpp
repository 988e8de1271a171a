/*
 * A fixed-size window whose Browse button, drag-and-drop and recent-returns menu all lead to
 * OpenReturn. OpenReturn recognises the return, keeps it as the return in force, and records its
 * path and folder in the user's QSettings. The Form and Acknowledgement buttons go through
 * RunCommand, which runs the chosen command on the return in force. Errors are reported through
 * the replaceable message shower, and Browse uses the replaceable file chooser.
 */
#include "app/MainWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QSettings>
#include <QUrl>

#include "Error.h"
#include "acknowledgement/FillAcknowledgement.h"
#include "app/Commands.h"
#include "mapping/Recognition.h"

// The window's artwork lives in a static library, whose resources are
// registered by hand.
static void InitArtwork() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this call sits in a global
    // static function.
    Q_INIT_RESOURCE(artwork);
}

namespace orvane {
namespace {

constexpr auto kCaption = "Orvane Printing ( Release v.3.0)  - (A.Y.2008-09 to 2011-12)";
constexpr auto kPublisherAddress = "https://orvane.example/";

// The recent returns and the dialog's folder are kept between runs in the
// user's settings (~/.config/orvane/orvane.conf).
constexpr auto kRecentReturnsKey = "RecentReturns";
constexpr auto kLastFolderKey = "LastFolder";
// Once a new path is prepended, the list is cut back to this many entries.
constexpr qsizetype kRecentReturnsKept = 8;

// The one local file a drag carries, if it carries exactly one.
std::optional<QString> DraggedFile(const QMimeData* data) {
    // Drags carrying no URLs or several URLs are ignored, as is a null mime data pointer.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return std::nullopt;
    return url.toLocalFile();
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& glyph, QRect geometry) {
    auto* button = new QPushButton(QIcon(glyph), caption, parent);
    button->setGeometry(geometry);
    button->setIconSize(QSize(16, 16));
    return button;
}

QLabel* Label(QWidget* parent, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

}  // namespace

std::optional<QString> ChooseReturnFile(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, "Open file");
    // When no folder is given, the dialog's own default directory is used.
    if (!folder.isEmpty()) dialog.setDirectory(folder);
    dialog.setNameFilter("XML files (*.XML *.xml)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setFilter(QDir::AllDirs | QDir::Files |
                     QDir::NoDotAndDotDot);  // hidden files not listed
    // A cancelled dialog and an accepted one with no selection both give no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

void ShowMessage(QWidget* parent, int kind, const QString& text) {
    // The kind is cast straight to a QMessageBox::Icon, so callers pass QMessageBox::Warning or
    // QMessageBox::Critical.
    QMessageBox box(static_cast<QMessageBox::Icon>(kind), "Orvane", text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

TFormOrvane::TFormOrvane(ReportPresenter* presenter, std::filesystem::path staging_dir,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      presenter_(presenter),
      staging_dir_(std::move(staging_dir)),
      choose_file_(ChooseReturnFile),
      show_message_(ShowMessage) {
    // The resources must be registered before the ":/orvane/..." icons and logo below are loaded.
    InitArtwork();
    setObjectName("FormOrvane");
    setWindowTitle(kCaption);
    setFixedSize(531, 122);
    QFont font("Verdana");
    font.setPixelSize(13);
    setFont(font);

    Label(this, "XML File :", {10, 15});
    path_box_ = new QLineEdit(this);
    path_box_->setObjectName("EditXmlPath");
    path_box_->setGeometry(78, 14, 348, 20);
    path_box_->setReadOnly(true);
    path_box_->setFocusPolicy(Qt::NoFocus);
    recent_menu_ = new QMenu(this);
    recent_menu_->setObjectName("RecentReturns");
    QAction* recent =
        path_box_->addAction(QIcon(":/orvane/recent.svg"), QLineEdit::TrailingPosition);
    recent->setToolTip("Recent returns");
    connect(recent, &QAction::triggered, this, [this] {
        FillRecentMenu();
        // The menu opens below the path box with its right edge lined up with the box's right
        // edge: the box's bottom-right corner is shifted left by the menu's width.
        recent_menu_->popup(path_box_->mapToGlobal(path_box_->rect().bottomRight()) -
                            QPoint(recent_menu_->sizeHint().width(), 0));
    });
    setAcceptDrops(true);

    browse_ = Button(this, "&Browse", ":/orvane/browse.svg", {431, 10, 94, 26});
    browse_->setObjectName("btnOpen");
    form_ = Button(this, "&Form", ":/orvane/print.svg", {78, 38, 94, 26});
    form_->setObjectName("btnForm");
    acknowledgement_ = Button(this, "&Acknowledgement", ":/orvane/print.svg", {190, 38, 169, 26});
    acknowledgement_->setObjectName("btnAck");

    auto* logo = new QLabel(this);
    logo->setObjectName("Image1");
    logo->setPixmap(QPixmap(":/orvane/logo.svg")
                        .scaled(120, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setGeometry(404, 47, 124, 71);
    logo->setAlignment(Qt::AlignCenter);

    Label(this, "With Best Compliments From : ", {6, 95});
    auto* link = Label(this, QString("<a href=\"%1\">%1</a>").arg(kPublisherAddress), {209, 95});
    link->setObjectName("bsSkinLinkLabel1");
    link->setTextFormat(Qt::RichText);
    link->setCursor(Qt::PointingHandCursor);
    // Qt does not open the link itself; the linkActivated handler opens it through
    // QDesktopServices.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });

    connect(browse_, &QPushButton::clicked, this, &TFormOrvane::btnOpenClick);
    connect(form_, &QPushButton::clicked, this, &TFormOrvane::btnFormClick);
    connect(acknowledgement_, &QPushButton::clicked, this, &TFormOrvane::btnAckClick);
}

void TFormOrvane::btnOpenClick() {
    // Gives an empty string when no folder is stored yet, so the dialog opens in its default
    // place.
    const QString folder = QSettings("orvane", "orvane").value(kLastFolderKey).toString();
    const std::optional<QString> picked = choose_file_(this, folder);
    if (picked) OpenReturn(*picked);
}

void TFormOrvane::OpenReturn(const QString& file) {
    try {
        // The context is built in a local variable first, so if RecogniseReturn throws, return_,
        // the path box and the recent list are left unchanged.
        ReturnContext context = RecogniseReturn(std::filesystem::path(file.toStdString()));
        return_ = std::move(context);
        // The box shows the path in capitals, while the tooltip keeps the real case of the path.
        path_box_->setText(file.toUpper());
        path_box_->setToolTip(file);
        RememberReturn(file);
    } catch (const std::exception& error) {
        Warn(QString::fromUtf8(error.what()));
    }
}

QStringList TFormOrvane::RecentReturns() const {
    return QSettings("orvane", "orvane").value(kRecentReturnsKey).toStringList();
}

void TFormOrvane::RememberReturn(const QString& file) {
    const QFileInfo info(file);
    // Storing the absolute path means the same file reached by different relative paths takes a
    // single entry.
    const QString path = info.absoluteFilePath();
    QStringList recent = RecentReturns();
    // Removing and then prepending moves an existing entry to the front. For example, a new file
    // added to a full list of 8 makes 9 entries, and the oldest one is dropped.
    recent.removeAll(path);
    recent.prepend(path);
    if (recent.size() > kRecentReturnsKept) recent.resize(kRecentReturnsKept);
    QSettings settings("orvane", "orvane");
    settings.setValue(kRecentReturnsKey, recent);
    // The next Browse dialog opens in the folder of the file opened last.
    settings.setValue(kLastFolderKey, info.absolutePath());
}

// Lists the recent returns still on disk; picking one browses it.
void TFormOrvane::FillRecentMenu() {
    recent_menu_->clear();
    for (const QString& file : RecentReturns()) {
        // Files that have disappeared are left off the menu but stay in the stored list.
        if (!QFileInfo::exists(file)) continue;
        recent_menu_->addAction(QDir::toNativeSeparators(file), this,
                                [this, file] { OpenReturn(file); });
    }
    // A disabled placeholder keeps the menu from popping up empty.
    if (recent_menu_->isEmpty()) recent_menu_->addAction("No recent returns")->setEnabled(false);
}

void TFormOrvane::dragEnterEvent(QDragEnterEvent* event) {
    // Leaving the event unaccepted refuses the drag, so the drop cursor does not appear for
    // multiple or non-local files.
    if (DraggedFile(event->mimeData())) event->acceptProposedAction();
}

void TFormOrvane::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = DraggedFile(event->mimeData());
    if (!file) return;
    // DraggedFile is checked again here, since the drop's data is read afresh.
    event->acceptProposedAction();
    OpenReturn(*file);
}

void TFormOrvane::btnFormClick() {
    RunCommand(RunForm);
}

void TFormOrvane::btnAckClick() {
    RunCommand(RunAcknowledgement);
}

void TFormOrvane::RunCommand(void (*command)(ReturnContext&, const StagingSettings&)) {
    // If nothing has been browsed yet, the warning uses the same file-not-found text that
    // RequireFile throws.
    if (!return_) {
        Warn(QString::fromUtf8(kFileNotFound.data(), static_cast<int>(kFileNotFound.size())));
        return;
    }
    try {
        // The staging settings are built afresh for every run from the folder and presenter given
        // to the constructor.
        command(*return_, StagingSettings{staging_dir_, presenter_});
    } catch (const ReturnFileMissing& error) {
        Warn(QString::fromUtf8(error.what()));
    } catch (const NoPrintedFormError& error) {
        Warn(QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        // An error inside a driver ends the run, not the program; the staging
        // file keeps what was written.
        show_message_(this, QMessageBox::Critical, QString::fromUtf8(error.what()));
    }
}

void TFormOrvane::Warn(const QString& text) {
    show_message_(this, QMessageBox::Warning, text);
}

}  // namespace orvane
