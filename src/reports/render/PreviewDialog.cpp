/*
 * Shows a prepared document in a maximized modal window, with a page list of thumbnails beside a
 * PageView, a toolbar for printing, exporting and navigation, and a find bar. The view is the
 * source of the current page and zoom; its signals keep the spin box, the thumbnail list and the
 * zoom label in step, with signal blockers stopping the echo back. Thumbnails are drawn one per
 * queued call, so the window stays responsive. Export, mail, queue choice, warnings and replace
 * confirmation go through std::function members that the constructor binds to Qt dialogs. In edit
 * mode a double-click opens a line editor over a text, and FinishEdit writes the change back into
 * the document and repaints.
 */
#include "reports/render/PreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "reports/engine/TextExport.h"
#include "reports/export/DotMatrixText.h"
#include "reports/export/RawPrinter.h"
#include "reports/render/ImageExport.h"
#include "reports/render/MailDialog.h"
#include "reports/render/PagePainter.h"
#include "reports/render/ReportFonts.h"
#include "xml/AnsiCodePage.h"

namespace orvane {
namespace {

// Zoom in multiplies and zoom out divides by the same step, so one of each returns to the start,
// e.g. 1.0 to 1.25 and back to 1.0.
constexpr double kZoomStep = 1.25;
// Width of a thumbnail in pixels; the list's icon box is one and a half times as tall (165) and
// the list is 40 pixels wider than a thumbnail.
constexpr int kThumbnailWidth = 110;

// Where the preview keeps the user's choices.
QSettings Settings() {
    // Every preview setting (zoom, export folder and format, dot-matrix queue) is read and written
    // under this one organization and application name.
    return QSettings("Orvane", "Orvane Printing");
}

// Converts by size, so the view need not end in a NUL.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The line editor of a printed text: Esc gives up the change instead of
// closing the preview.
class TextEditor : public QLineEdit {
  public:
    // give_up is called when Esc is pressed; the dialog passes a call that discards the edit.
    TextEditor(const QString& text, QWidget* parent, std::function<void()> give_up)
        : QLineEdit(text, parent), give_up_(std::move(give_up)) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Accepting the event stops it before it reaches the dialog, which would otherwise close
        // on Esc.
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            give_up_();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

  private:
    std::function<void()> give_up_;
};

// Draws a sheet at a fixed width, scaling its units to pixels. For example, a sheet 595 by 842
// units gives a scale of about 0.185 and an image 110 by 156 pixels. The image is filled white
// first because a new RGB32 image holds undefined pixels.
QImage Thumbnail(const PreparedDocument& document, PagePainter& painter, int page) {
    const PreparedPage& sheet = document.pages[static_cast<std::size_t>(page)];
    const double scale = kThumbnailWidth / sheet.width;
    QImage image(kThumbnailWidth, static_cast<int>(std::lround(sheet.height * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    painter.Paint(static_cast<std::size_t>(page), p);
    return image;
}

}  // namespace

// Takes the document by value and owns it; the view, thumbnails, find and editing all work on this
// copy, and edits change only it.
PreviewDialog::PreviewDialog(PreparedDocument document, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      document_(std::move(document)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("PreviewDialog");
    setWindowTitle(document_.name.empty() ? QString("Preview")
                                          : "Preview - " + FromAnsi(document_.name));
    setModal(true);
    setWindowState(windowState() | Qt::WindowMaximized);

    // Returns no file when the user cancels the save dialog; the filter shows only the format's
    // extension.
    choose_file_ = [this](ExportFormat format, const QString& suggested) -> std::optional<QString> {
        const ExportFormatInfo& info = FormatInfo(format);
        const QString filter = Text(info.name) + " (*" + Text(info.extension) + ")";
        const QString file =
            QFileDialog::getSaveFileName(this, "Export to " + Text(info.name), suggested, filter);
        if (file.isEmpty()) return std::nullopt;
        return file;
    };
    open_ = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    ask_mail_ = [this](const MailSettings& last,
                       const QString& attachment) -> std::optional<MailSettings> {
        MailDialog dialog(last, attachment, this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Settings();
    };
    // The combo box is editable, so a queue not in the list can be typed. The last queue is
    // preselected, with index 0 when it is not found (indexOf gives -1). A blank entry counts as a
    // cancel.
    choose_queue_ = [this](const QStringList& queues,
                           const QString& last) -> std::optional<QString> {
        bool chosen = false;
        const QString queue = QInputDialog::getItem(
            this, "Dot-matrix printer", "Print queue of the dot-matrix printer:", queues,
            std::max(0, static_cast<int>(queues.indexOf(last))), true, &chosen);
        if (!chosen || queue.trimmed().isEmpty()) return std::nullopt;
        return queue.trimmed();
    };
    warn_ = [this](const QString& title, const QString& message) {
        QMessageBox::warning(this, title, message);
    };
    confirm_replace_ = [this](const QStringList& existing) {
        // At most five names are listed; for seven existing files the message shows five lines and
        // then "...". No is the default button.
        const QString shown = existing.mid(0, 5).join("\n") + (existing.size() > 5 ? "\n..." : "");
        return QMessageBox::question(
                   this, "Export", "These files exist already:\n" + shown + "\n\nReplace them?",
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setObjectName("PreviewToolBar");
    layout->addWidget(bar);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    thumbnails_ = new QListWidget(splitter);
    thumbnails_->setObjectName("Thumbnails");
    thumbnails_->setViewMode(QListView::ListMode);
    thumbnails_->setIconSize(QSize(kThumbnailWidth, kThumbnailWidth * 3 / 2));
    thumbnails_->setFixedWidth(kThumbnailWidth + 40);
    // The view keeps a reference to document_, which is already constructed and lives as long as
    // the dialog.
    view_ = new PageView(document_, splitter);
    view_->setObjectName("PageView");
    splitter->addWidget(thumbnails_);
    splitter->addWidget(view_);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    auto* find_bar = new QToolBar(this);
    find_bar->setObjectName("FindBar");
    layout->addWidget(find_bar);

    BuildToolBar(bar);
    BuildFindBar(find_bar);
    BuildThumbnails();
    connect(view_, &PageView::CurrentPageChanged, this, &PreviewDialog::OnPageChanged);
    connect(view_, &PageView::ZoomChanged, this, &PreviewDialog::OnZoomChanged);
    connect(view_, &PageView::DoubleClicked, this, &PreviewDialog::EditTextAt);
    // Reacts only to a row that differs from the view's page, so selecting a thumbnail scrolls the
    // view once without looping back.
    connect(thumbnails_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != view_->CurrentPage()) view_->ShowPage(row);
    });
    // The zoom is restored before the first OnPageChanged, so the view's layout is settled before
    // the page controls are set.
    RestoreZoom();
    OnPageChanged(0);
    view_->setFocus();
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::BuildToolBar(QToolBar* bar) {
    // Adds a toolbar action whose shortcut works anywhere in the window and whose tooltip names
    // the shortcut in the platform's notation.
    const auto add = [&](const QString& text, const QKeySequence& key, auto slot) {
        QAction* action = bar->addAction(text, this, slot);
        if (!key.isEmpty()) action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(
            key.isEmpty() ? text : text + " (" + key.toString(QKeySequence::NativeText) + ")");
        return action;
    };
    add("Print", QKeySequence::Print, &PreviewDialog::Print);

    auto* export_button = new QToolButton(bar);
    export_button->setText("Export");
    export_button->setPopupMode(QToolButton::InstantPopup);
    auto* export_menu = new QMenu(export_button);
    // One menu entry for each export format; format is captured by value so each entry exports its
    // own format.
    for (const ExportFormatInfo& info : ExportFormats()) {
        const ExportFormat format = info.format;
        export_menu->addAction(Text(info.name) + "...", this, [this, format] { Export(format); });
    }
    export_menu->addSeparator();
    export_menu->addAction("E-mail (PDF)...", this, &PreviewDialog::Mail);
    export_menu->addAction("Dot-matrix printer...", this, &PreviewDialog::PrintOnDotMatrix);
    export_button->setMenu(export_menu);
    bar->addWidget(export_button);
    add("Quick export", QKeySequence::Save, &PreviewDialog::QuickExport);
    add("Page setup", QKeySequence(), &PreviewDialog::PageSetup);
    // Without an editable document no Edit action exists and edit_action_ stays null, which
    // EditTextAt checks.
    if (document_.editable) {
        edit_action_ = add("Edit", QKeySequence(), [this] {
            // Switching edit mode off discards an open editor without keeping its text.
            if (!edit_action_->isChecked()) FinishEdit(false);
            view_->viewport()->setCursor(edit_action_->isChecked() ? Qt::IBeamCursor
                                                                   : Qt::ArrowCursor);
        });
        edit_action_->setCheckable(true);
        edit_action_->setToolTip("Edit: double-click a text on the page to change it");
    }
    bar->addSeparator();

    add("First", QKeySequence(Qt::Key_Home), &PreviewDialog::FirstPage);
    add("Previous", QKeySequence(Qt::Key_PageUp), &PreviewDialog::PreviousPage);
    page_box_ = new QSpinBox(bar);
    page_box_->setObjectName("PageNumber");
    // The range is at least 1..1, so a document without pages still gets a valid spin box.
    page_box_->setRange(1, std::max<int>(1, static_cast<int>(document_.pages.size())));
    // With keyboard tracking off, typing "12" jumps once to page 12 instead of first to page 1.
    page_box_->setKeyboardTracking(false);
    // The box counts pages from 1 and the view from 0.
    connect(page_box_, &QSpinBox::valueChanged, this, [this](int value) { GoToPage(value - 1); });
    bar->addWidget(page_box_);
    page_count_ = new QLabel(QString(" of %1 ").arg(document_.pages.size()), bar);
    bar->addWidget(page_count_);
    add("Next", QKeySequence(Qt::Key_PageDown), &PreviewDialog::NextPage);
    add("Last", QKeySequence(Qt::Key_End), &PreviewDialog::LastPage);
    bar->addSeparator();

    add("Zoom in", QKeySequence::ZoomIn, &PreviewDialog::ZoomIn);
    add("Zoom out", QKeySequence::ZoomOut, &PreviewDialog::ZoomOut);
    add("Page width", QKeySequence(), &PreviewDialog::FitWidth);
    add("Whole page", QKeySequence(), &PreviewDialog::WholePage);
    add("100%", QKeySequence(), &PreviewDialog::ActualSize);
    zoom_label_ = new QLabel(bar);
    zoom_label_->setMinimumWidth(50);
    bar->addWidget(zoom_label_);
    bar->addSeparator();

    add("Close", QKeySequence(), &QDialog::reject);
}

void PreviewDialog::BuildFindBar(QToolBar* bar) {
    bar->addWidget(new QLabel(" Find: ", bar));
    find_box_ = new QLineEdit(bar);
    find_box_->setObjectName("FindText");
    find_box_->setPlaceholderText("text on the pages");
    find_box_->setClearButtonEnabled(true);
    find_box_->setMaximumWidth(260);
    // Enter on the text already searched moves to the next match; any other text starts a new
    // search.
    connect(find_box_, &QLineEdit::returnPressed, this, [this] {
        if (find_box_->text() == last_search_) {
            FindNext();
        } else {
            Find(find_box_->text());
        }
    });
    bar->addWidget(find_box_);
    auto* find = new QAction("Find", this);
    find->setShortcut(QKeySequence::Find);
    // Ctrl+F (the platform's find key) puts the cursor in the find box with its text selected,
    // ready to be replaced.
    connect(find, &QAction::triggered, this, [this] {
        find_box_->setFocus();
        find_box_->selectAll();
    });
    addAction(find);
    // Adds Next and Previous buttons with the platform's find-next and find-previous keys.
    for (const auto& [text, key, slot] :
         {std::tuple{"Next", QKeySequence(QKeySequence::FindNext), &PreviewDialog::FindNext},
          std::tuple{"Previous", QKeySequence(QKeySequence::FindPrevious),
                     &PreviewDialog::FindPrevious}}) {
        QAction* action = bar->addAction(text, this, slot);
        action->setShortcut(key);
        action->setToolTip(QString(text) + " (" + key.toString(QKeySequence::NativeText) + ")");
    }
    find_status_ = new QLabel(bar);
    bar->addWidget(find_status_);
    status_ = new QLabel(bar);
    status_->setObjectName("Status");
    bar->addWidget(status_);
}

QString PreviewDialog::Status() const {
    // Status texts are padded with spaces for the toolbar; trimming gives the bare message.
    return status_->text().trimmed();
}

void PreviewDialog::BuildThumbnails() {
    // Each page gets an item labelled with its page number counting from 1; its icon comes later.
    for (std::size_t i = 0; i < document_.pages.size(); ++i) {
        auto* item = new QListWidgetItem(QString::number(i + 1), thumbnails_);
        item->setTextAlignment(Qt::AlignHCenter);
    }
    next_thumbnail_ = 0;
    // Thumbnails are drawn one at a time while the dialog is idle.
    QMetaObject::invokeMethod(this, &PreviewDialog::RenderNextThumbnail, Qt::QueuedConnection);
}

// Each call draws one thumbnail and queues the next, so the event loop handles input between
// pages; the painter is made on the first call, and the chain stops after the last page.
void PreviewDialog::RenderNextThumbnail() {
    if (next_thumbnail_ >= static_cast<int>(document_.pages.size())) return;
    if (!thumbnail_painter_) thumbnail_painter_ = std::make_unique<PagePainter>(document_);
    const int page = next_thumbnail_++;
    thumbnails_->item(page)->setIcon(
        QIcon(QPixmap::fromImage(Thumbnail(document_, *thumbnail_painter_, page))));
    QMetaObject::invokeMethod(this, &PreviewDialog::RenderNextThumbnail, Qt::QueuedConnection);
}

int PreviewDialog::CurrentPage() const {
    return view_->CurrentPage();
}

// The 0-based index is passed on unclamped; how ShowPage treats a page outside the document is up
// to PageView.
void PreviewDialog::GoToPage(int page) {
    view_->ShowPage(page);
}
void PreviewDialog::NextPage() {
    GoToPage(CurrentPage() + 1);
}
void PreviewDialog::PreviousPage() {
    GoToPage(CurrentPage() - 1);
}
void PreviewDialog::FirstPage() {
    GoToPage(0);
}
void PreviewDialog::LastPage() {
    GoToPage(static_cast<int>(document_.pages.size()) - 1);
}

// Without the blockers, setValue and setCurrentRow would fire their handlers and ask the view to
// show the page again.
void PreviewDialog::OnPageChanged(int page) {
    const QSignalBlocker block_box(page_box_);
    const QSignalBlocker block_list(thumbnails_);
    page_box_->setValue(page + 1);
    thumbnails_->setCurrentRow(page);
}

void PreviewDialog::ZoomIn() {
    // The new zoom reaches the label and the settings through ZoomChanged and OnZoomChanged.
    view_->SetZoom(view_->Zoom() * kZoomStep);
}
void PreviewDialog::ZoomOut() {
    view_->SetZoom(view_->Zoom() / kZoomStep);
}
void PreviewDialog::FitWidth() {
    view_->SetZoomMode(PageView::ZoomMode::kPageWidth);
    // A fitted zoom is remembered here because OnZoomChanged remembers only fixed zooms.
    RememberZoom();
}
void PreviewDialog::WholePage() {
    view_->SetZoomMode(PageView::ZoomMode::kWholePage);
    RememberZoom();
}
void PreviewDialog::ActualSize() {
    view_->SetZoom(1.0);
}

void PreviewDialog::OnZoomChanged(double zoom) {
    // The label shows the zoom as a rounded percentage, e.g. 1.5625 shows as 156%.
    zoom_label_->setText(QString("%1%").arg(std::lround(zoom * 100)));
    // Fitted modes are not stored here; their zoom changes with the window size.
    if (view_->Mode() == PageView::ZoomMode::kFixed) RememberZoom();
}

// The zoom last chosen is kept apart for documents that open fitted to the
// page width and for those that open at 100 %.
QString PreviewDialog::ZoomKey() const {
    return document_.preview_zoom == PreviewZoom::kActualSize ? "Preview/ZoomActualSize"
                                                              : "Preview/ZoomPageWidth";
}

// A fitted mode is stored as a word and a fixed zoom as a number; RestoreZoom tells the two apart
// by trying to read a number.
void PreviewDialog::RememberZoom() {
    QSettings settings = Settings();
    switch (view_->Mode()) {
        case PageView::ZoomMode::kPageWidth:
            settings.setValue(ZoomKey(), "page-width");
            break;
        case PageView::ZoomMode::kWholePage:
            settings.setValue(ZoomKey(), "whole-page");
            break;
        case PageView::ZoomMode::kFixed:
            settings.setValue(ZoomKey(), view_->Zoom());
            break;
    }
}

// Falls back in order: a stored number, "whole-page", "page-width" or the document's preference
// for page width, then 100 %. For example, with nothing stored and a document that opens at actual
// size, the empty text is no number and the zoom becomes 1.0. The blocker keeps these steps from
// writing the settings again through OnZoomChanged, so the label is set by hand.
void PreviewDialog::RestoreZoom() {
    const QString remembered = Settings().value(ZoomKey()).toString();
    bool is_number = false;
    const double zoom = remembered.toDouble(&is_number);
    const QSignalBlocker block(view_);
    if (is_number) {
        view_->SetZoom(zoom);
    } else if (remembered == "whole-page") {
        view_->SetZoomMode(PageView::ZoomMode::kWholePage);
    } else if (remembered == "page-width" || document_.preview_zoom == PreviewZoom::kPageWidth) {
        view_->SetZoomMode(PageView::ZoomMode::kPageWidth);
    } else {
        view_->SetZoom(1.0);
    }
    zoom_label_->setText(QString("%1%").arg(std::lround(view_->Zoom() * 100)));
}

// Matches case-insensitively anywhere in the whole text of each text object, after conversion from
// the ANSI code page. Marks come in page order and drawing order, with boxes in sheet units. An
// empty text clears every mark.
void PreviewDialog::Find(const QString& text) {
    last_search_ = text;
    marks_.clear();
    current_mark_ = -1;
    if (!text.isEmpty()) {
        for (std::size_t p = 0; p < document_.pages.size(); ++p) {
            const PreparedPage& page = document_.pages[p];
            for (const PreparedObject& object : page.objects) {
                if (object.kind != PreparedKind::kText || object.text_length == 0) continue;
                if (!FromAnsi(page.Text(object)).contains(text, Qt::CaseInsensitive)) continue;
                marks_.push_back(
                    {static_cast<int>(p), QRectF(object.x, object.y, object.w, object.h)});
            }
        }
    }
    // Setting the same text again would move the cursor in the box while the user is typing.
    if (find_box_->text() != text) find_box_->setText(text);
    // The first match at or after the page in view.
    const int page = CurrentPage();
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i].page >= page) {
            ShowMark(static_cast<int>(i));
            return;
        }
    }
    // When no match lies at or after the current page, the search wraps to the first match, or
    // shows none.
    ShowMark(marks_.empty() ? -1 : 0);
}

void PreviewDialog::FindNext() {
    if (marks_.empty()) return;
    // Wraps around: with 3 matches, Next from the third goes to the first.
    ShowMark((current_mark_ + 1) % MatchCount());
}

void PreviewDialog::FindPrevious() {
    if (marks_.empty()) return;
    // Adding the count before the modulo keeps the index from going negative: with 3 matches,
    // Previous from the first gives (0 + 3 - 1) % 3 = 2.
    ShowMark((current_mark_ + MatchCount() - 1) % MatchCount());
}

void PreviewDialog::ShowMark(int index) {
    current_mark_ = index;
    view_->SetMarks(marks_, index);
    if (last_search_.isEmpty()) {
        find_status_->clear();
    } else if (marks_.empty()) {
        find_status_->setText(" Not found ");
    } else {
        // Shown 1-based, e.g. " 2 of 5 ".
        find_status_->setText(QString(" %1 of %2 ").arg(index + 1).arg(marks_.size()));
    }
}

// Uses the last export folder if it still exists, otherwise the user's Documents folder. The
// document name, or "Return" when it is empty, has its spaces turned into hyphens and gets the
// format's extension; "Tax return" becomes "Tax-return" plus that extension.
QString PreviewDialog::SuggestedFile(ExportFormat format) const {
    QString folder = Settings().value("Export/Folder").toString();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QString name = document_.name.empty() ? QString("Return") : FromAnsi(document_.name);
    name.replace(' ', '-');
    return QDir(folder).filePath(name + Text(FormatInfo(format).extension));
}

// Returns false when the user cancels the file choice or the export does not complete.
bool PreviewDialog::Export(ExportFormat format) {
    const std::optional<QString> file = choose_file_(format, SuggestedFile(format));
    if (!file) return false;
    return ExportTo(format, *file);
}

bool PreviewDialog::QuickExport() {
    // A remembered format is used only if it matches a listed format; otherwise, or when nothing
    // is stored, PDF is used. The file is still asked for.
    const int remembered =
        Settings().value("Export/Format", static_cast<int>(ExportFormat::kPdf)).toInt();
    ExportFormat format = ExportFormat::kPdf;
    for (const ExportFormatInfo& info : ExportFormats()) {
        if (static_cast<int>(info.format) == remembered) format = info.format;
    }
    return Export(format);
}

bool PreviewDialog::ExportTo(ExportFormat format, const QString& file) {
    std::filesystem::path out = file.toStdString();
    const ExportFormatInfo& info = FormatInfo(format);
    // A path whose extension does not name the chosen format gets the format's extension appended.
    const bool named = FormatOfPath(out) == format;
    if (!named) out += std::string(info.extension);
    // The file dialog asked about the file chosen; files of other names (the
    // page files of images, or the chosen name with its extension added)
    // are replaced only when the user says so.
    QStringList existing;
    for (const auto& written : ExportFiles(document_, format, out)) {
        if ((info.file_per_page || !named) && std::filesystem::exists(written))
            existing << QString::fromStdString(written.string());
    }
    if (!existing.isEmpty() && !confirm_replace_(existing)) return false;
    const int total = static_cast<int>(document_.pages.size());
    // The progress window appears only if the export takes over half a second. The callback keeps
    // the window responsive and returns false once Cancel is pressed.
    QProgressDialog progress("Exporting...", "Cancel", 0, total, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    std::vector<std::filesystem::path> written;
    const ImageExport images;
    ExportSettings painted;
    painted.painted = &images;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        written = ExportDocument(
            document_, out, format,
            [&](int done, int) {
                progress.setValue(done);
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            },
            painted);
        // The wait cursor is restored on both the normal and the failing path, since the override
        // cursors stack.
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        warn_("Export", QString::fromUtf8(error.what()));
        return false;
    }
    progress.reset();
    // When no file was written, the folder and format are not remembered and nothing is opened.
    if (written.empty()) return false;
    QSettings settings = Settings();
    settings.setValue("Export/Folder", QString::fromStdString(out.parent_path().string()));
    settings.setValue("Export/Format", static_cast<int>(format));
    // Only a PDF is opened after export, with the desktop's default application.
    if (format == ExportFormat::kPdf) open_(QString::fromStdString(out.string()));
    return true;
}

void PreviewDialog::PageSetup() {
    // Changes the settings of printer_, which Print uses afterwards.
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

void PreviewDialog::Print() {
    const int total = static_cast<int>(document_.pages.size());
    if (total == 0) return;
    // Presets the full page range so the print dialog offers all pages.
    printer_->setFromTo(1, total);
    QPrintDialog dialog(printer_.get(), this);
    dialog.setMinMax(1, total);
    if (dialog.exec() != QDialog::Accepted) return;
    int first = 1, last = total;
    if (printer_->printRange() == QPrinter::PageRange) {
        first = std::max(1, printer_->fromPage());
        last = std::min(total, printer_->toPage());
    } else if (printer_->printRange() == QPrinter::CurrentPage) {
        // The view counts from 0 and the printer from 1.
        first = last = CurrentPage() + 1;
    }
    // Full-page mode puts the painter's origin at the paper's corner, matching the paper rectangle
    // used for scaling.
    printer_->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer_.get())) {
        warn_("Print", "The printer could not be started.");
        return;
    }
    PagePainter pages(document_);
    for (int page = first; page <= last; ++page) {
        if (page > first) printer_->newPage();
        const PreparedPage& sheet = document_.pages[static_cast<std::size_t>(page - 1)];
        // One sheet of the document on one sheet of paper, scaled to fit.
        const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
        // The smaller ratio keeps the whole sheet on the paper with its proportions, e.g. paper
        // 4960 by 7016 device pixels and a sheet 595 by 842 units give about 8.33.
        const double scale = std::min(paper.width() / sheet.width, paper.height() / sheet.height);
        painter.save();
        painter.scale(scale, scale);
        pages.Paint(static_cast<std::size_t>(page - 1), painter);
        painter.restore();
    }
    painter.end();
}

bool PreviewDialog::Mail() {
    // The attachment takes the file name a PDF export would suggest, without its folder.
    const QString attachment = QFileInfo(SuggestedFile(ExportFormat::kPdf)).fileName();
    const std::filesystem::path file = MailSettingsFile();
    const std::optional<MailSettings> settings = ask_mail_(ReadMailSettings(file), attachment);
    if (!settings) return false;
    try {
        // The settings are saved before sending; a failure to save only warns and the mail is
        // still sent.
        WriteMailSettings(*settings, file);
    } catch (const std::exception& error) {
        warn_("E-mail", QString::fromUtf8(error.what()));
    }
    // A range of 0 to 0 makes the progress bar a busy indicator, since sending reports no steps.
    QProgressDialog progress("Sending the mail...", "Cancel", 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    bool sent = false;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sent = MailDocument(document_, *settings, attachment.toStdString(), [&] {
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        progress.reset();
        status_->clear();
        warn_("E-mail", QString::fromUtf8(error.what()));
        return false;
    }
    progress.reset();
    status_->setText(sent ? " Mailed to " + QString::fromStdString(settings->to) + " "
                          : " The mail was not sent ");
    return sent;
}

bool PreviewDialog::PrintOnDotMatrix() {
    QSettings settings = Settings();
    const QString last = settings.value("Export/DotMatrixPrinter").toString();
    QStringList queues = QPrinterInfo::availablePrinterNames();
    // A last-used queue that is no longer installed is put first, so it can still be chosen.
    if (!last.isEmpty() && !queues.contains(last)) queues.prepend(last);
    const std::optional<QString> queue = choose_queue_(queues, last);
    if (!queue) return false;
    // The queue is remembered as soon as it is chosen, even if printing then fails.
    settings.setValue("Export/DotMatrixPrinter", *queue);
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::string said =
            PrintRaw(queue->toStdString(), document_.name, DotMatrixTextOf(document_));
        QApplication::restoreOverrideCursor();
        status_->setText(" Sent to the printer " + *queue + " ");
        // The tooltip shows the text that PrintRaw returns for the job.
        status_->setToolTip(QString::fromStdString(said));
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        status_->clear();
        warn_("Dot-matrix printer", QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void PreviewDialog::EditTextAt(int page, QPointF at) {
    // Double-clicks do nothing outside edit mode, and when the document is not editable.
    if (edit_action_ == nullptr || !edit_action_->isChecked()) return;
    // An editor already open is closed and its change kept before another text is opened.
    FinishEdit(true);
    const PreparedPage& sheet = document_.pages.at(static_cast<std::size_t>(page));
    // The text on top: the last drawn of those under the point.
    for (std::size_t i = sheet.objects.size(); i-- > 0;) {
        const PreparedObject& object = sheet.objects[i];
        // Rotated texts are skipped and cannot be edited.
        if (object.kind != PreparedKind::kText || object.Has(kRotated)) continue;
        if (!QRectF(object.x, object.y, object.w, object.h).contains(at)) continue;
        edited_page_ = page;
        edited_object_ = i;
        // A text of several lines is edited as one; it keeps its lines
        // unless it is changed.
        shown_ = FromAnsi(sheet.Text(object));
        shown_.replace('\n', ' ');
        editor_ = new TextEditor(shown_, view_->viewport(), [this] { FinishEdit(false); });
        editor_->setObjectName("TextEditor");
        // The editor is placed over the text's box on the viewport, at least as tall as a line
        // editor needs and at least 80 pixels wide, so small texts stay editable.
        QRect box = view_->ViewportRect(page, QRectF(object.x, object.y, object.w, object.h));
        box.setHeight(std::max(box.height(), editor_->sizeHint().height()));
        box.setWidth(std::max(box.width(), 80));
        editor_->setGeometry(box);
        connect(editor_, &QLineEdit::returnPressed, this, [this] { FinishEdit(true); });
        editor_->show();
        editor_->setFocus();
        editor_->selectAll();
        return;
    }
}

void PreviewDialog::FinishEdit(bool keep) {
    if (editor_ == nullptr) return;
    // Clearing editor_ first makes any further call from the same editor return at the top.
    QLineEdit* editor = std::exchange(editor_, nullptr);
    // Gone from sight and from the dialog's children now, deleted later.
    editor->disconnect(this);
    editor->hide();
    editor->setObjectName(QString());
    // Deleted later because FinishEdit can run inside the editor's own key handler (Esc), where
    // deleting it at once would destroy the object still handling the event.
    editor->deleteLater();
    view_->setFocus();
    // Text left unchanged is not written back, so a text of several lines keeps its line breaks.
    if (!keep || editor->text() == shown_) return;
    PreparedPage& sheet = document_.pages.at(static_cast<std::size_t>(edited_page_));
    // The edited text is converted from UTF-8 back to the ANSI code page of the document.
    sheet.SetText(sheet.objects.at(edited_object_), Utf8ToAnsi(editor->text().toStdString()));
    view_->Repaint(edited_page_);
    // Only a thumbnail already drawn is redrawn; pages not yet reached are drawn later from the
    // changed document.
    if (thumbnail_painter_ && edited_page_ < next_thumbnail_) {
        thumbnails_->item(edited_page_)
            ->setIcon(
                QIcon(QPixmap::fromImage(Thumbnail(document_, *thumbnail_painter_, edited_page_))));
    }
}

}  // namespace orvane
