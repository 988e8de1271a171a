/*
 * Lays out a staged report with the presenter's kept faces, resources and template cache, then
 * shows it in a modal preview dialog that returns when closed.
 */
#include "reports/render/PreviewPresenter.h"

#include <QApplication>

#include "reports/catalogue/ReportBuilder.h"
#include "reports/render/PreviewDialog.h"

namespace orvane {

PreviewPresenter::PreviewPresenter(QWidget* parent, const ResourceStore& resources)
    : parent_(parent), resources_(resources) {}

void PreviewPresenter::Present(const StagedReport& report) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PreparedDocument document;
    try {
        document = BuildReport(report, faces_, resources_, &templates_);
    } catch (...) {
        // The wait cursor is put back before rethrowing, so a failed build does not leave it set.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (!DocumentTitle().empty()) document.name = DocumentTitle();
    PreviewDialog dialog(std::move(document), parent_);
    dialog.exec();
}

}  // namespace orvane
