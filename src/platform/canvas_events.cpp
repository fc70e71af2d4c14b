// Bindings and pointer events, with Tk's notion of the "current" item.
#include <QEnterEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include "platform/canvas.h"

namespace orvik {

void Canvas::bind(const std::string& tag, CanvasEventType type, CanvasHandler handler) {
    tag_bindings_[{tag, type}] = std::move(handler);
}

void Canvas::unbind(const std::string& tag, CanvasEventType type) {
    tag_bindings_.erase({tag, type});
}

void Canvas::bind_canvas(CanvasEventType type, CanvasHandler handler) {
    canvas_bindings_[type] = std::move(handler);
}

// Tags in firing order: "all" first, then the item's own tags as stored. An id no longer on the
// canvas gets none, so only the canvas-wide binding can run for it.
std::vector<std::string> Canvas::event_tags(ItemId id) const {
    const Entry* entry = find(id);
    if (!entry)
        return {};
    std::vector<std::string> tags{"all"};
    tags.insert(tags.end(), entry->item.options.tags.begin(), entry->item.options.tags.end());
    return tags;
}

// Each tag contributes at most one handler, then the canvas adds its own. An empty handler that is
// bound still counts as found, so an empty DoubleClick binding blocks the fallback to LeftPress.
void Canvas::fire(CanvasEventType type, std::optional<ItemId> item, const std::vector<std::string>& tags,
                  bool canvas_wide, double x, double y, int wheel_delta) {
    // The second press of a double click comes only as the double click, so a tag that binds
    // the plain press still hears it.
    auto chosen = [type](const auto& bindings, const auto& key_of) -> const CanvasHandler* {
        auto it = bindings.find(key_of(type));
        if (it == bindings.end() && type == CanvasEventType::DoubleClick)
            it = bindings.find(key_of(CanvasEventType::LeftPress));
        return it != bindings.end() && it->second ? &it->second : nullptr;
    };
    // Handlers are copied before any runs, so a handler that rebinds, unbinds or clears the scene
    // changes neither this list nor what this event runs.
    std::vector<CanvasHandler> handlers;
    for (const std::string& tag : tags) {
        if (const auto* h = chosen(tag_bindings_, [&](CanvasEventType t) { return std::pair(tag, t); }))
            handlers.push_back(*h);
    }
    if (canvas_wide) {
        if (const auto* h = chosen(canvas_bindings_, [](CanvasEventType t) { return t; }))
            handlers.push_back(*h);
    }
    const CanvasEvent event{type, x, y, wheel_delta, item};
    // The pointer turns null once the canvas is destroyed, which stops the loop before touching
    // members.
    const QPointer<Canvas> alive(this);
    for (const CanvasHandler& handler : handlers) {
        handler(event);
        if (!alive)
            return;
    }
}

void Canvas::dispatch(CanvasEventType type, double x, double y, int wheel_delta) {
    using T = CanvasEventType;
    const QPointer<Canvas> alive(this);
    auto on_current = [&](T event_type) {
        // A current item that has been deleted is reported as no item.
        const std::optional<ItemId> item = current_ && find(*current_) ? current_ : std::nullopt;
        fire(event_type, item, item ? event_tags(*item) : std::vector<std::string>{}, true, x, y,
             wheel_delta);
    };
    // Resize carries the new size in (x, y), not a position, so the last pointer position is kept.
    if (type != T::Resize)
        pointer_ = QPointF(x, y);
    switch (type) {
    case T::Motion:
    case T::Drag:
    case T::RightPress:
    case T::Wheel:
        pointer_inside_ = true;
        // Item Leave/Enter come before the event itself. While the button is held, current_ stays
        // the pressed item, so a Drag reaches it wherever the pointer is.
        repick();
        if (alive)
            on_current(type);
        return;
    case T::LeftPress:
    case T::DoubleClick:
        // The item under the pointer as the button goes down becomes the one the press holds.
        pointer_inside_ = true;
        // The repick runs before button_down_ is set, so the press picks and enters the item now
        // under the pointer. From then on repick holds that item.
        repick();
        if (!alive)
            return;
        button_down_ = true;
        on_current(type);
        return;
    case T::LeftRelease:
        // The release goes to the held item first. Clearing button_down_ then lets repick enter
        // whatever lies under the pointer.
        on_current(type);
        if (!alive)
            return;
        button_down_ = false;
        repick();
        return;
    case T::Enter:
        pointer_inside_ = true;
        // The canvas-wide Enter runs before any item Enter. For Leave, pointer_inside_ is false,
        // so repick picks no item and the item's Leave runs before the canvas-wide one.
        fire(type, std::nullopt, {}, true, x, y);
        if (alive)
            repick();
        return;
    case T::Leave:
        pointer_inside_ = false;
        repick();
        if (alive)
            fire(type, std::nullopt, {}, true, x, y);
        return;
    case T::Resize:
        fire(type, std::nullopt, {}, true, x, y);
        return;
    }
}

// Tk's PickCurrentItem: Leave the old current item and Enter the new one. While the left
// button is down the pressed item stays current: it may get its Leave, but the next item's
// Enter waits for the release.
void Canvas::repick() {
    // repicking_ is set only while a Leave runs, so a Leave handler that causes another repick
    // does nothing.
    if (repicking_)
        return;
    const std::optional<ItemId> next = pointer_inside_ ? item_at(pointer_.x(), pointer_.y()) : std::nullopt;
    // Example: press on A, drag to B. A gets its Leave, left_grabbed_ is set and current_ stays A.
    // Dragging back onto A skips the Leave and fires Enter on A again. Releasing over B instead
    // sets current_ to B and enters it.
    if (next == current_ && !left_grabbed_)
        return;
    const QPointer<Canvas> alive(this);
    // A grabbed item already had its Leave and does not get another.
    if (current_ && next != current_ && !left_grabbed_) {
        const ItemId old = *current_;
        // A deleted item leaves with the tags it had.
        const std::vector<std::string> tags = find(old) ? event_tags(old) : current_tags_;
        repicking_ = true;
        fire(CanvasEventType::Leave, old, tags, false, pointer_.x(), pointer_.y());
        if (!alive)
            return;
        repicking_ = false;
    }
    if (button_down_ && next != current_) {
        left_grabbed_ = true;
        return;
    }
    left_grabbed_ = false;
    // The Leave handlers may have deleted the picked item.
    current_ = next && find(*next) ? next : std::nullopt;
    // Tags are kept so that a later Leave of a deleted item still reaches the bindings it had.
    current_tags_ = current_ ? event_tags(*current_) : std::vector<std::string>{};
    if (current_)
        fire(CanvasEventType::Enter, current_, current_tags_, false, pointer_.x(), pointer_.y());
}

void Canvas::schedule_repick() {
    // Scene changes are merged into one repick queued after the running code returns. None is
    // queued when the pointer is outside, as nothing could be picked then.
    if (repick_scheduled_ || !pointer_inside_)
        return;
    repick_scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            repick_scheduled_ = false;
            repick();
        },
        Qt::QueuedConnection);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    if (event->button() == Qt::LeftButton)
        dispatch(CanvasEventType::LeftPress, p.x(), p.y());
    else if (event->button() == Qt::RightButton)
        dispatch(CanvasEventType::RightPress, p.x(), p.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dispatch(CanvasEventType::LeftRelease, event->position().x(), event->position().y());
}

// Qt delivers a second press as a double click, so a right double click counts as another right
// press.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF p = event->position();
    if (event->button() == Qt::LeftButton)
        dispatch(CanvasEventType::DoubleClick, p.x(), p.y());
    else if (event->button() == Qt::RightButton)
        dispatch(CanvasEventType::RightPress, p.x(), p.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    const bool held = event->buttons() & Qt::LeftButton;
    dispatch(held ? CanvasEventType::Drag : CanvasEventType::Motion, event->position().x(),
             event->position().y());
}

void Canvas::wheelEvent(QWheelEvent* event) {
    // Only the vertical wheel delta is passed on.
    dispatch(CanvasEventType::Wheel, event->position().x(), event->position().y(), event->angleDelta().y());
}

void Canvas::enterEvent(QEnterEvent* event) {
    dispatch(CanvasEventType::Enter, event->position().x(), event->position().y());
}

void Canvas::leaveEvent(QEvent*) {
    // This event carries no position, so the last known pointer position is used.
    dispatch(CanvasEventType::Leave, pointer_.x(), pointer_.y());
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dispatch(CanvasEventType::Resize, event->size().width(), event->size().height());
}

} // namespace orvik
