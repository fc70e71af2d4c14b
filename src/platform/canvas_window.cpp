// Window items: real widgets laid over the canvas at an anchored point.
#include <QEvent>

#include "platform/canvas.h"

namespace orvik {

// Adopts a window entry's widget onto the canvas, remembering its old parent so release can hand
// it back, then sizes, positions and stacks it.
void Canvas::embed(Entry& entry) {
    QWidget* widget = entry.item.options.widget;
    if (!widget)
        return;
    // Only the first adoption records former_parent, so embedding an already adopted widget keeps
    // its original parent.
    if (widget->parentWidget() != this) {
        entry.former_parent = widget->parentWidget();
        widget->setParent(this);
    }
    const ItemOptions& o = entry.item.options;
    // An explicit width or height wins, and a missing one keeps the widget's current size;
    // otherwise the size hint applies only if nothing has resized the widget yet.
    if (o.window_width || o.window_height) {
        widget->resize(o.window_width.value_or(widget->width()), o.window_height.value_or(widget->height()));
    } else if (!widget->testAttribute(Qt::WA_Resized) && widget->sizeHint().isValid()) {
        widget->resize(widget->sizeHint());
    }
    // The filter lets eventFilter re-anchor the widget after it resizes itself.
    widget->installEventFilter(this);
    // Geometry is derived first because place moves the widget to entry.origin.
    derive_geometry(entry);
    place(entry);
    restack_widgets();
}

void Canvas::place(Entry& entry) {
    QWidget* widget = entry.item.options.widget;
    if (entry.item.type != ItemType::Window || !widget || widget->parentWidget() != this)
        return;
    widget->move(entry.origin.toPoint());
    widget->setVisible(!entry.item.options.hidden);
}

void Canvas::release(Entry& entry) {
    QWidget* widget = entry.item.options.widget;
    if (entry.item.type != ItemType::Window || !widget || widget->parentWidget() != this)
        return;
    widget->removeEventFilter(this);
    widget->hide();
    // Without a recorded parent, the widget stays a hidden child of the canvas.
    if (entry.former_parent)
        widget->setParent(entry.former_parent);
}

// Embedded widgets stack among themselves in item order, like the items.
void Canvas::restack_widgets() {
    // Raising in entries_ order leaves the last entry on top.
    for (const auto& entry : entries_) {
        QWidget* widget = entry->item.options.widget;
        if (entry->item.type == ItemType::Window && widget && widget->parentWidget() == this)
            widget->raise();
    }
}

// A widget that changes its size keeps its anchor point.
bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        for (const auto& entry : entries_) {
            if (entry->item.type == ItemType::Window && entry->item.options.widget == watched) {
                derive_geometry(*entry);
                place(*entry);
            }
        }
    }
    // Never consumes the event, so the widget still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace orvik
