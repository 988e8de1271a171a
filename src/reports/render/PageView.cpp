/*
 * Scrollable preview of a prepared document's sheets, stacked top to bottom with gaps and centred
 * across. UpdateLayout turns the zoom into page tops and a content size and sets the scroll bars
 * from them. PageRect, CurrentPage, SheetPointAt and ViewportRect use those tops to map between
 * sheet units and content or viewport pixels. Each sheet is rendered through one shared
 * PagePainter into a pixmap kept in a small cache; every zoom change clears the whole cache, while
 * Repaint drops a single page. The zoom is either fixed or refitted to the viewport on each
 * resize, and marks are highlighted boxes drawn over the sheets.
 */
#include "reports/render/PageView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

constexpr double kGap = 12;  // pixels around and between sheets
// At most this many rendered sheets are kept, and the oldest is dropped first.
constexpr std::size_t kCachedPages = 6;
// Zoom runs from a tenth to eight times the sheet's size at the screen's logical resolution.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;

}  // namespace

PageView::PageView(const PreparedDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document), painter_(document) {
    setFocusPolicy(Qt::StrongFocus);
    // The viewport paints itself in its palette's Window colour, set here to grey, so the area
    // around the white sheets shows as backdrop.
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(palette);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    // Lays out at the starting zoom so the page tops and scroll ranges exist before the first
    // paint.
    UpdateLayout();
}

// At zoom 1 and 96 logical dpi one sheet unit is one pixel; at 144 dpi it is 1.5 pixels.
double PageView::PixelsPerUnit() const {
    return zoom_ * logicalDpiX() / 96.0;
}

void PageView::SetZoomMode(ZoomMode mode) {
    mode_ = mode;
    // Fixed mode keeps the current zoom, while the fit modes compute a new zoom at once.
    if (mode_ == ZoomMode::kFixed) return;
    ApplyFitZoom();
}

void PageView::SetZoom(double zoom) {
    mode_ = ZoomMode::kFixed;
    // The page in view is taken before the layout changes and scrolled back to afterwards, so
    // zooming keeps the reader on the same sheet.
    const int page = CurrentPage();
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    // The cached pixmaps were rendered at the old zoom, so they are discarded.
    cache_.clear();
    UpdateLayout();
    ShowPage(page);
    emit ZoomChanged(zoom_);
}

void PageView::ApplyFitZoom() {
    // An empty document has nothing to fit, so the zoom stays as it is.
    if (document_.pages.empty()) return;
    double widest = 0, tallest = 0;
    for (const PreparedPage& page : document_.pages) {
        widest = std::max(widest, page.width);
        tallest = std::max(tallest, page.height);
    }
    const double unit = logicalDpiX() / 96.0;
    // At least 50 pixels of room are assumed, so a tiny viewport never yields a zero or negative
    // zoom.
    const double room_x = std::max(50.0, viewport()->width() - 2 * kGap);
    const double room_y = std::max(50.0, viewport()->height() - 2 * kGap);
    // For a sheet 794 units wide at 96 dpi in a viewport 1000 pixels wide, the room is 976 and the
    // zoom 976/794 ≈ 1.23. Whole-page mode then takes the smaller of that and the height fit.
    double zoom = room_x / (widest * unit);
    if (mode_ == ZoomMode::kWholePage) zoom = std::min(zoom, room_y / (tallest * unit));
    // A zoom unchanged within 1e-6 returns early once page tops exist, so a resize that keeps the
    // same fit does not clear the cache.
    if (std::abs(zoom - zoom_) < 1e-6 && !page_tops_.empty()) return;
    const int page = CurrentPage();
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    cache_.clear();
    UpdateLayout();
    ShowPage(page);
    emit ZoomChanged(zoom_);
}

void PageView::UpdateLayout() {
    const double scale = PixelsPerUnit();
    page_tops_.clear();
    // Sheets stack from the top gap, each adding its scaled height and one gap: two sheets 100
    // pixels high get tops 12 and 124 and a content height of 236.
    double y = kGap;
    content_width_ = 0;
    for (const PreparedPage& page : document_.pages) {
        page_tops_.push_back(y);
        y += page.height * scale + kGap;
        // The content width is the widest scaled sheet plus a gap on each side.
        content_width_ = std::max(content_width_, page.width * scale + 2 * kGap);
    }
    content_height_ = y;
    verticalScrollBar()->setRange(
        0, std::max(0, static_cast<int>(content_height_) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(
        0, std::max(0, static_cast<int>(content_width_) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    viewport()->update();
}

QRectF PageView::PageRect(int page) const {
    const PreparedPage& sheet = document_.pages[static_cast<std::size_t>(page)];
    const double scale = PixelsPerUnit();
    const double width = sheet.width * scale;
    // A sheet is centred in the wider of the content and the viewport but never starts left of the
    // gap: 600 pixels wide in a 1000-pixel viewport starts at 200.
    const double left = std::max(
        kGap, (std::max(content_width_, static_cast<double>(viewport()->width())) - width) / 2);
    return QRectF(left, page_tops_[static_cast<std::size_t>(page)], width, sheet.height * scale);
}

int PageView::CurrentPage() const {
    if (page_tops_.empty()) return 0;
    // The current sheet is the last one whose top lies at or above a point a third of the way down
    // the viewport. With tops 12 and 124, a probe at 130 gives sheet 1.
    const double probe = verticalScrollBar()->value() + viewport()->height() / 3.0;
    const auto after = std::upper_bound(page_tops_.begin(), page_tops_.end(), probe);
    return std::max(0, static_cast<int>(after - page_tops_.begin()) - 1);
}

void PageView::ShowPage(int page) {
    if (page_tops_.empty()) return;
    page = std::clamp(page, 0, static_cast<int>(page_tops_.size()) - 1);
    // Scrolls so the gap above the sheet's top stays in view.
    verticalScrollBar()->setValue(
        static_cast<int>(page_tops_[static_cast<std::size_t>(page)] - kGap));
    // last_page_ keeps the signal from repeating for the same page; scrollContentsBy updates it
    // too.
    if (page != last_page_) {
        last_page_ = page;
        emit CurrentPageChanged(page);
    }
}

// current is an index into marks, and any index outside the list means there is no current mark.
// Only a current mark scrolls the view.
void PageView::SetMarks(std::vector<Mark> marks, int current) {
    marks_ = std::move(marks);
    current_mark_ = current;
    if (current >= 0 && current < static_cast<int>(marks_.size())) {
        const Mark& mark = marks_[static_cast<std::size_t>(current)];
        const QRectF page = PageRect(mark.page);
        const double scale = PixelsPerUnit();
        const double top = page.top() + mark.box.top() * scale;
        const double bottom = page.top() + mark.box.bottom() * scale;
        const int view_top = verticalScrollBar()->value();
        // Scrolls only when the mark is not wholly visible vertically, then places its top a third
        // of the way down the viewport.
        if (top < view_top || bottom > view_top + viewport()->height()) {
            verticalScrollBar()->setValue(static_cast<int>(top - viewport()->height() / 3.0));
        }
        const double left = page.left() + mark.box.left() * scale;
        const int view_left = horizontalScrollBar()->value();
        // Across, only the mark's left edge is tested, against a 40-pixel margin at the right, and
        // it is brought to 40 pixels from the left.
        if (left < view_left || left > view_left + viewport()->width() - 40) {
            horizontalScrollBar()->setValue(static_cast<int>(left - 40));
        }
    }
    viewport()->update();
}

// The returned reference points into cache_ and holds only until the next insertion into or erase
// from it.
const QPixmap& PageView::Rendered(int page) {
    for (const Cached& cached : cache_) {
        if (cached.page == page) return cached.pixmap;
    }
    const QRectF rect = PageRect(page);
    // The pixmap is rendered in device pixels for sharpness on high-density screens, and its pixel
    // ratio keeps its logical size equal to the sheet rectangle.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(static_cast<int>(std::ceil(rect.width() * ratio)),
                   static_cast<int>(std::ceil(rect.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        // The pixmap's painter already works in logical pixels, so only the zoom into sheet units
        // is added here.
        painter.scale(PixelsPerUnit(), PixelsPerUnit());
        painter_.Paint(static_cast<std::size_t>(page), painter);
    }
    // When the cache is full, rendering a new sheet drops the one rendered earliest.
    if (cache_.size() >= kCachedPages) cache_.erase(cache_.begin());
    cache_.push_back({page, std::move(pixmap)});
    return cache_.back().pixmap;
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // The damaged area is moved by the scroll values so it can be compared with sheet rectangles
    // in content coordinates.
    const QRectF visible = QRectF(event->rect()).translated(-offset);
    const double scale = PixelsPerUnit();
    for (int page = 0; page < static_cast<int>(document_.pages.size()); ++page) {
        const QRectF rect = PageRect(page);
        if (!rect.intersects(visible)) continue;
        const QRectF on_screen = rect.translated(offset);
        // The shadow is drawn first, offset 3 pixels, so the sheet's pixmap covers all of it
        // except the right and bottom strips.
        painter.fillRect(on_screen.translated(3, 3), QColor(0x50, 0x50, 0x50));
        painter.drawPixmap(on_screen.topLeft(), Rendered(page));
        for (std::size_t i = 0; i < marks_.size(); ++i) {
            if (marks_[i].page != page) continue;
            const QRectF& box = marks_[i].box;
            const QRectF mark(on_screen.left() + box.left() * scale,
                              on_screen.top() + box.top() * scale, box.width() * scale,
                              box.height() * scale);
            const bool current = static_cast<int>(i) == current_mark_;
            // The current mark gets a fill of its own plus an outlined rectangle, while the others
            // get only a translucent fill.
            painter.fillRect(mark, current ? QColor(255, 140, 0, 110) : QColor(255, 235, 0, 90));
            if (current) painter.setPen(QPen(QColor(220, 90, 0), 1.5));
            if (current) painter.drawRect(mark);
        }
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Fixed zoom only needs new scroll ranges for the new viewport size. The fit modes recompute
    // the zoom and then lay out again, since ApplyFitZoom returns early when the zoom is
    // unchanged.
    if (mode_ == ZoomMode::kFixed) {
        UpdateLayout();
    } else {
        ApplyFitZoom();
        UpdateLayout();
    }
}

// Every scroll, whether by bar, wheel or ShowPage, re-derives the current page and signals only
// when it changes.
void PageView::scrollContentsBy(int dx, int dy) {
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    const int page = CurrentPage();
    if (page != last_page_) {
        last_page_ = page;
        emit CurrentPageChanged(page);
    }
}

std::optional<PageView::SheetPoint> PageView::SheetPointAt(QPoint viewport_point) const {
    const QPointF content(viewport_point.x() + horizontalScrollBar()->value(),
                          viewport_point.y() + verticalScrollBar()->value());
    const double scale = PixelsPerUnit();
    for (int page = 0; page < static_cast<int>(document_.pages.size()); ++page) {
        const QRectF rect = PageRect(page);
        // Gives the sheet under the point and the point in sheet units: 123 pixels into a sheet at
        // 1.5 pixels per unit is 82 units. Points in the gaps give nullopt.
        if (rect.contains(content)) return SheetPoint{page, (content - rect.topLeft()) / scale};
    }
    return std::nullopt;
}

QRect PageView::ViewportRect(int page, const QRectF& box) const {
    const QRectF rect = PageRect(page);
    const double scale = PixelsPerUnit();
    // This is the reverse of SheetPointAt for a box: sheet units become viewport pixels, rounded
    // outward to whole pixels by toAlignedRect.
    return QRectF(rect.left() + box.left() * scale - horizontalScrollBar()->value(),
                  rect.top() + box.top() * scale - verticalScrollBar()->value(),
                  box.width() * scale, box.height() * scale)
        .toAlignedRect();
}

void PageView::Repaint(int page) {
    // Only that sheet's pixmap is dropped, so the next paint renders it again from the document.
    std::erase_if(cache_, [&](const Cached& cached) { return cached.page == page; });
    viewport()->update();
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Double-clicks on a sheet report the sheet and the point on it; double-clicks in the gaps go
    // to the base class.
    if (const auto point = SheetPointAt(event->position().toPoint())) {
        emit DoubleClicked(point->page, point->at);
        event->accept();
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl with the wheel zooms by 1.25 up or 0.8 down per event, which cancel each other out,
        // and switches to fixed zoom. The plain wheel scrolls.
        SetZoom(zoom_ * (event->angleDelta().y() > 0 ? 1.25 : 0.8));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

}  // namespace orvane
