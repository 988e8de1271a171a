#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "reports/engine/PreparedDocument.h"
#include "reports/export/DocumentExport.h"
#include "reports/export/MailSettings.h"
#include "reports/render/PagePainter.h"
#include "reports/render/PageView.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace orvane {

// The report preview: the sheets of a document with page navigation and
// thumbnails, zoom, find, page setup, printing and export. It opens
// maximized, as the template asks (fitted to the page width or at 100 %), or
// at the zoom the user last chose for such documents. The user's choices
// (zoom, export folder and format) are kept in the settings.
class PreviewDialog : public QDialog {
    Q_OBJECT

  public:
    explicit PreviewDialog(PreparedDocument document, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    // The file an export goes to: asked from the user by default. None when
    // the user cancels.
    using FileChooser =
        std::function<std::optional<QString>(ExportFormat format, const QString& suggested)>;
    // Opens an exported PDF in the desktop's viewer.
    using Opener = std::function<void(const QString& file)>;
    // Asks whether files that exist may be replaced.
    using ReplaceConfirmer = std::function<bool(const QStringList& existing)>;
    // The mail to send, shown filled in with the settings last used; none
    // when the user cancels.
    using MailAsker = std::function<std::optional<MailSettings>(const MailSettings& last,
                                                                const QString& attachment)>;
    // The print queue of the dot-matrix printer, from those known; none when
    // the user cancels.
    using QueueChooser =
        std::function<std::optional<QString>(const QStringList& queues, const QString& last)>;
    // Shows what went wrong (a warning box by default).
    using Warner = std::function<void(const QString& title, const QString& message)>;
    void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
    void SetOpener(Opener opener) { open_ = std::move(opener); }
    void SetReplaceConfirmer(ReplaceConfirmer confirmer) {
        confirm_replace_ = std::move(confirmer);
    }
    void SetMailAsker(MailAsker asker) { ask_mail_ = std::move(asker); }
    void SetQueueChooser(QueueChooser chooser) { choose_queue_ = std::move(chooser); }
    void SetWarner(Warner warner) { warn_ = std::move(warner); }

    const PreparedDocument& Document() const { return document_; }
    PageView& View() { return *view_; }

    int CurrentPage() const;  // 0-based
    int MatchCount() const { return static_cast<int>(marks_.size()); }
    int CurrentMatch() const { return current_mark_; }

    // The line that tells what the last mail or print to a queue did.
    QString Status() const;

    // The edit button, on the previews of documents whose texts the user
    // may change (the acknowledgements); none otherwise.
    QAction* EditAction() const { return edit_action_; }

  public slots:
    void GoToPage(int page);  // 0-based
    void NextPage();
    void PreviousPage();
    void FirstPage();
    void LastPage();
    void ZoomIn();
    void ZoomOut();
    void FitWidth();
    void WholePage();
    void ActualSize();
    void Find(const QString& text);
    void FindNext();
    void FindPrevious();
    // Exports in a format, asking for the file; true when written.
    bool Export(ExportFormat format);
    // Exports in the last format used (PDF at first).
    bool QuickExport();
    // Writes the document to `file` in `format`, with progress; true when
    // written. Asks before replacing page files of an image export.
    bool ExportTo(ExportFormat format, const QString& file);
    void Print();
    void PageSetup();
    // Mails the document as a PDF, asking for the mail; true when the
    // server took it.
    bool Mail();
    // Prints the document's dot-matrix text raw on a print queue, asking
    // for the queue; true when the queue took it.
    bool PrintOnDotMatrix();
    // With the edit button down, a double-click on a text opens it for
    // editing: Enter puts the change on the sheet, Esc leaves it as it was.
    // The change goes into what this preview prints and exports, and no
    // further.
    void EditTextAt(int page, QPointF at);

  private:
    void BuildToolBar(QToolBar* bar);
    void BuildFindBar(QToolBar* bar);
    void BuildThumbnails();
    void RenderNextThumbnail();
    void OnPageChanged(int page);
    void OnZoomChanged(double zoom);
    void RememberZoom();
    void RestoreZoom();
    void ShowMark(int index);
    QString SuggestedFile(ExportFormat format) const;
    QString ZoomKey() const;
    void FinishEdit(bool keep);

    PreparedDocument document_;
    PageView* view_ = nullptr;
    QListWidget* thumbnails_ = nullptr;
    QSpinBox* page_box_ = nullptr;
    QLabel* page_count_ = nullptr;
    QLabel* zoom_label_ = nullptr;
    QLabel* find_status_ = nullptr;
    QLineEdit* find_box_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    std::vector<PageView::Mark> marks_;
    int current_mark_ = -1;
    QString last_search_;
    int next_thumbnail_ = 0;
    std::unique_ptr<PagePainter> thumbnail_painter_;
    FileChooser choose_file_;
    Opener open_;
    ReplaceConfirmer confirm_replace_;
    MailAsker ask_mail_;
    QueueChooser choose_queue_;
    Warner warn_;
    QLabel* status_ = nullptr;
    QAction* edit_action_ = nullptr;
    QLineEdit* editor_ = nullptr;  // the text being edited, while one is
    int edited_page_ = -1;
    std::size_t edited_object_ = 0;
    QString shown_;  // the text as the editor first showed it
};

}  // namespace orvane
