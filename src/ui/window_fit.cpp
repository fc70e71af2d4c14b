#include "ui/window_fit.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QLayout>

namespace orvik {

namespace {

// Rounding leaves a scale this close to 1 unapplied.
constexpr double SCALE_SLACK = 1e-3;

} // namespace

WindowFit::WindowFit(QWidget& root, QWidget& content, QSize room)
    : QGraphicsView(&root), root_(root), content_(&content), room_(room) {
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(content.palette().window());
    hide();
    // The minimum of the table's layout would keep the window from ever getting smaller.
    root.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    root.installEventFilter(this);
}

bool WindowFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &root_ && event->type() == QEvent::Resize)
        refit_later();
    return QGraphicsView::eventFilter(watched, event);
}

// Queued: a window mode set from a click would otherwise move the content away from under the
// widget still handling that click.
void WindowFit::refit_later() {
    if (refit_pending_)
        return;
    refit_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refit_pending_ = false;
            refit();
        },
        Qt::QueuedConnection);
}

void WindowFit::refit() {
    if (!content_)
        return;
    const QSize window = root_.size();
    const double scale =
        std::min({1.0, double(window.width()) / room_.width(), double(window.height()) / room_.height()});
    if (scale > 1.0 - SCALE_SLACK || window.isEmpty()) {
        release();
        return;
    }
    // The content takes the window's shape: one side exactly the room, the other more.
    const auto units = [scale](int pixels) { return std::ceil(pixels / scale - SCALE_SLACK); };
    const QRectF laid(0, 0, units(window.width()), units(window.height()));
    embed();
    scale_ = scale;
    setTransform(QTransform::fromScale(scale, scale));
    scene_.setSceneRect(laid);
    content_->graphicsProxyWidget()->setGeometry(laid);
}

void WindowFit::embed() {
    if (content_->graphicsProxyWidget())
        return;
    QLayout& layout = *root_.layout();
    layout.removeWidget(content_);
    content_->setParent(nullptr);
    scene_.addWidget(content_);
    layout.addWidget(this);
    show();
    // The notices and toasts over every screen stay above the content.
    lower();
    setFocus();
}

void WindowFit::release() {
    scale_ = 1.0;
    QGraphicsProxyWidget* proxy = content_->graphicsProxyWidget();
    if (!proxy)
        return;
    proxy->setWidget(nullptr);
    delete proxy;
    QLayout& layout = *root_.layout();
    layout.removeWidget(this);
    hide();
    content_->setParent(&root_);
    layout.addWidget(content_);
    content_->lower();
    content_->show();
}

} // namespace orvik
