/*
 * Tests how Canvas turns pointer input into handler calls. Input arrives either through dispatch,
 * with a type and a position, or as real Qt mouse and wheel events. The canvas finds the item
 * under the point, runs the handlers bound to that item's tags and then the canvas-wide handler,
 * and keeps hover and press state between calls. Handlers append to a shared log in the fixture,
 * so each test compares the full ordered list of calls, including the item each event named. Later
 * tests cover handlers that delete items, rebind or destroy the canvas mid-event, and scene
 * changes that only show up after Qt's queued events are processed.
 */
#include "platform/canvas.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace orvik {
namespace {

using T = CanvasEventType;
using Log = std::vector<std::string>;

// Items get a red fill so they are painted and hit-tested normally; the invisible-item test clears
// it.
ItemOptions tagged(std::vector<std::string> tags) {
    ItemOptions o;
    o.fill = "red";
    o.tags = std::move(tags);
    return o;
}

class CanvasEventsTest : public testing::Test {
  protected:
    // Gives the canvas a size so the test coordinates fall inside it.
    CanvasEventsTest() { canvas.resize(300, 200); }

    // Records "name:type@item" for every event a handler hears.
    CanvasHandler note(const std::string& name) {
        return [this, name](const CanvasEvent& e) {
            std::string entry = name + ":" + std::to_string(int(e.type));
            if (e.item)
                entry += "@" + std::to_string(*e.item);
            log.push_back(entry);
        };
    }
    // Builds the same entry that note would log, so expectations read as who heard which event
    // about which item.
    std::string at(const std::string& name, T type, std::optional<ItemId> item = std::nullopt) {
        return name + ":" + std::to_string(int(type)) + (item ? "@" + std::to_string(*item) : "");
    }
    // Binds the tag to every pointer event type; only Resize is left out.
    void bind_all(const std::string& tag) {
        for (T type : {T::LeftPress, T::LeftRelease, T::DoubleClick, T::Drag, T::RightPress, T::Enter,
                       T::Leave, T::Wheel, T::Motion})
            canvas.bind(tag, type, note(tag));
    }

    // The canvas has no parent widget and lives and dies with the fixture.
    Canvas canvas{nullptr, "#000000"};
    Log log;
};

TEST_F(CanvasEventsTest, ItemEventsRunAllThenTagsInOrderThenTheCanvas) {
    // The item lists its tags as b, then a; unbound has no handlers.
    const ItemId id = canvas.create_rectangle(10, 10, 50, 50, tagged({"b", "a", "unbound"}));
    canvas.bind("a", T::LeftPress, note("a"));
    canvas.bind("b", T::LeftPress, note("b"));
    canvas.bind("all", T::LeftPress, note("all"));
    canvas.bind_canvas(T::LeftPress, note("canvas"));
    // Handlers run in this order: all; then the item's own tags in the order the item lists them
    // (b before a, though a was bound first); then the canvas handler, which also receives the
    // item.
    canvas.dispatch(T::LeftPress, 20, 20);
    EXPECT_EQ(log, (Log{at("all", T::LeftPress, id), at("b", T::LeftPress, id), at("a", T::LeftPress, id),
                        at("canvas", T::LeftPress, id)}));
    log.clear();
    // The release ends the press on the item. The press at (100, 100) then lands on empty canvas,
    // so only the canvas handler runs, with no item.
    canvas.dispatch(T::LeftRelease, 20, 20);
    canvas.dispatch(T::LeftPress, 100, 100);
    EXPECT_EQ(log, (Log{at("canvas", T::LeftPress)}));
}

TEST_F(CanvasEventsTest, PointerEventsCarryPositionAndWheelDelta) {
    std::vector<CanvasEvent> events;
    for (T type : {T::Wheel, T::RightPress, T::Motion})
        canvas.bind_canvas(type, [&](const CanvasEvent& e) { events.push_back(e); });
    // The wheel delta is passed through as given, here -240.
    canvas.dispatch(T::Wheel, 12, 34, -240);
    canvas.dispatch(T::RightPress, 5, 6);
    canvas.dispatch(T::Motion, 7, 8);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, T::Wheel);
    EXPECT_EQ(events[0].wheel_delta, -240);
    EXPECT_EQ(QPointF(events[0].x, events[0].y), QPointF(12, 34));
    EXPECT_EQ(events[1].type, T::RightPress);
    EXPECT_EQ(QPointF(events[2].x, events[2].y), QPointF(7, 8));
}

TEST_F(CanvasEventsTest, EnterAndLeaveFollowTheItemUnderThePointer) {
    const ItemId a = canvas.create_rectangle(10, 10, 50, 50, tagged({"a"}));
    const ItemId b = canvas.create_rectangle(40, 10, 90, 50, tagged({"b"}));
    for (const char* tag : {"a", "b"}) {
        canvas.bind(tag, T::Enter, note(tag));
        canvas.bind(tag, T::Leave, note(tag));
    }
    canvas.bind_canvas(T::Enter, note("canvas"));
    canvas.bind_canvas(T::Leave, note("canvas"));
    // Step by step: entering at (5, 5) touches no item. (20, 20) enters a. (25, 20) stays in a and
    // logs nothing, since Motion is unbound. (45, 20) lies in both, and b, created later, is on
    // top, so a is left and b entered. (150, 20) leaves b. (60, 20) is only in b. Leaving the
    // canvas leaves b before the canvas Leave.
    canvas.dispatch(T::Enter, 5, 5);
    canvas.dispatch(T::Motion, 20, 20);
    canvas.dispatch(T::Motion, 25, 20);
    canvas.dispatch(T::Motion, 45, 20); // b lies on top of a here
    canvas.dispatch(T::Motion, 150, 20);
    canvas.dispatch(T::Motion, 60, 20);
    canvas.dispatch(T::Leave, 60, 20);
    EXPECT_EQ(
        log, (Log{at("canvas", T::Enter), at("a", T::Enter, a), at("a", T::Leave, a), at("b", T::Enter, b),
                  at("b", T::Leave, b), at("b", T::Enter, b), at("b", T::Leave, b), at("canvas", T::Leave)}));
}

TEST_F(CanvasEventsTest, PressHoldsItsItemUntilTheRelease) {
    const ItemId a = canvas.create_rectangle(10, 10, 50, 50, tagged({"a"}));
    const ItemId b = canvas.create_rectangle(100, 10, 150, 50, tagged({"b"}));
    bind_all("a");
    bind_all("b");
    // The held item keeps receiving Drag while the pointer is over b. a gets Leave when the
    // pointer exits it, but b gets no Enter until the release, when the item under the pointer is
    // checked again.
    canvas.dispatch(T::Motion, 20, 20);
    canvas.dispatch(T::LeftPress, 20, 20);
    canvas.dispatch(T::Drag, 30, 20);
    canvas.dispatch(T::Drag, 120, 20); // over b, still holding a
    canvas.dispatch(T::Drag, 125, 20);
    canvas.dispatch(T::LeftRelease, 125, 20);
    EXPECT_EQ(log, (Log{at("a", T::Enter, a), at("a", T::Motion, a), at("a", T::LeftPress, a),
                        at("a", T::Drag, a), at("a", T::Leave, a), at("a", T::Drag, a), at("a", T::Drag, a),
                        at("a", T::LeftRelease, a), at("b", T::Enter, b)}));
    log.clear();
    // coming back to the pressed item while holding enters it again
    canvas.dispatch(T::LeftPress, 120, 20);
    // Dragging off b sends Leave and then Drag to b; dragging back sends Enter before the Drag.
    canvas.dispatch(T::Drag, 200, 100);
    canvas.dispatch(T::Drag, 120, 20);
    EXPECT_EQ(log, (Log{at("b", T::LeftPress, b), at("b", T::Leave, b), at("b", T::Drag, b),
                        at("b", T::Enter, b), at("b", T::Drag, b)}));
}

TEST_F(CanvasEventsTest, DoubleClickFallsBackToThePressBindingPerTag) {
    const ItemId id = canvas.create_rectangle(10, 10, 50, 50, tagged({"pressed_only", "both"}));
    canvas.bind("pressed_only", T::LeftPress, note("pressed_only"));
    canvas.bind("both", T::LeftPress, note("both-press"));
    canvas.bind("both", T::DoubleClick, note("both-double"));
    canvas.bind_canvas(T::LeftPress, note("canvas"));
    // For each tag, a DoubleClick runs that tag's DoubleClick handler if one is bound, otherwise
    // its LeftPress handler. both-press is skipped because both-double exists, and the canvas
    // falls back the same way. Every handler still sees the DoubleClick type.
    canvas.dispatch(T::DoubleClick, 20, 20);
    EXPECT_EQ(log, (Log{at("pressed_only", T::DoubleClick, id), at("both-double", T::DoubleClick, id),
                        at("canvas", T::DoubleClick, id)}));
}

TEST_F(CanvasEventsTest, BindingsOutliveItemsAndAreReplacedByRebinding) {
    canvas.create_rectangle(10, 10, 50, 50, tagged({"btn"}));
    canvas.bind("btn", T::LeftPress, note("first"));
    // A second bind for the same tag and type replaces the first handler.
    canvas.bind("btn", T::LeftPress, note("second"));
    // Deleting the items keeps the bindings, so the new item with the same tag picks them up.
    canvas.delete_items("btn");
    const ItemId again = canvas.create_rectangle(10, 10, 50, 50, tagged({"btn"}));
    canvas.dispatch(T::LeftPress, 20, 20);
    // A release comes between the presses, so the next press is hit-tested afresh rather than
    // held.
    canvas.dispatch(T::LeftRelease, 20, 20);
    // After unbinding, the next press runs nothing, which leaves one log entry.
    canvas.unbind("btn", T::LeftPress);
    canvas.dispatch(T::LeftPress, 20, 20);
    EXPECT_EQ(log, (Log{at("second", T::LeftPress, again)}));
}

TEST_F(CanvasEventsTest, InvisibleAndHiddenItemsAsTargets) {
    ItemOptions invisible = tagged({"hit"});
    invisible.fill = "";
    invisible.outline = "";
    // An item with no fill and no outline is still a hit target. The hidden rectangle on top of it
    // is skipped.
    const ItemId target = canvas.create_rectangle(10, 10, 80, 80, invisible);
    ItemOptions hidden = tagged({"hidden"});
    hidden.hidden = true;
    canvas.create_rectangle(0, 0, 100, 100, hidden);
    canvas.bind("hit", T::LeftPress, note("hit"));
    canvas.bind("hidden", T::LeftPress, note("hidden"));
    canvas.dispatch(T::LeftPress, 45, 45);
    EXPECT_EQ(log, (Log{at("hit", T::LeftPress, target)}));
}

TEST_F(CanvasEventsTest, HandlersMayClearTheSceneWhileAnEventRuns) {
    const ItemId id = canvas.create_rectangle(10, 10, 50, 50, tagged({"a", "b"}));
    // This handler clears the scene and binds a new b handler while the press is still running.
    canvas.bind("a", T::LeftPress, [&](const CanvasEvent&) {
        log.push_back("clear");
        canvas.delete_items("all");
        canvas.bind("b", T::LeftPress, note("rebound"));
    });
    canvas.bind("b", T::LeftPress, note("b"));
    canvas.bind_canvas(T::Drag, note("canvas"));
    canvas.bind_canvas(T::LeftRelease, note("canvas"));
    // The handler list is fixed when the press starts, so the old b handler still runs with the
    // deleted item and rebound does not. Afterwards Drag and LeftRelease reach only the canvas,
    // with no item, because the held item no longer exists.
    canvas.dispatch(T::LeftPress, 20, 20);
    // the handlers chosen for the press all run; the held item is gone afterwards
    canvas.dispatch(T::Drag, 25, 20);
    canvas.dispatch(T::LeftRelease, 25, 20);
    EXPECT_EQ(log,
              (Log{"clear", at("b", T::LeftPress, id), at("canvas", T::Drag), at("canvas", T::LeftRelease)}));
}

TEST_F(CanvasEventsTest, HandlersMayDestroyTheCanvas) {
    auto owned = std::make_unique<Canvas>();
    owned->resize(100, 100);
    owned->create_rectangle(0, 0, 50, 50, tagged({"quit"}));
    int after = 0;
    // The item handler destroys the canvas that is dispatching the event.
    owned->bind("quit", T::LeftPress, [&](const CanvasEvent&) { owned.reset(); });
    owned->bind_canvas(T::LeftPress, [&](const CanvasEvent&) { ++after; });
    // The raw pointer keeps the call target after owned is reset. Dispatch must stop running
    // handlers once its canvas is gone, so the canvas handler never runs.
    Canvas* raw = owned.get();
    raw->dispatch(T::LeftPress, 10, 10);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 0);
}

TEST_F(CanvasEventsTest, SceneChangesUnderAStillPointerEnterAndLeave) {
    const ItemId old_item = canvas.create_rectangle(10, 10, 50, 50, tagged({"old"}));
    bind_all("old");
    bind_all("new");
    canvas.dispatch(T::Motion, 20, 20);
    canvas.delete_items("all");
    const ItemId new_item = canvas.create_rectangle(10, 10, 50, 50, tagged({"new"}));
    // processEvents lets the canvas re-check what lies under the unmoved pointer: the old item
    // gets Leave and the new one gets Enter, with no Motion.
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{at("old", T::Enter, old_item), at("old", T::Motion, old_item),
                        at("old", T::Leave, old_item), at("new", T::Enter, new_item)}));
    log.clear();
    // Moving the item out from under the pointer produces a Leave and nothing else.
    canvas.move(new_item, 100, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{at("new", T::Leave, new_item)}));
}

TEST_F(CanvasEventsTest, QtMouseEventsBecomeCanvasEvents) {
    const ItemId id = canvas.create_rectangle(10, 10, 50, 50, tagged({"a"}));
    bind_all("a");
    auto mouse = [&](QEvent::Type type, QPointF p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, p, canvas.mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &event);
    };
    // A move with no button held becomes Enter then Motion; the later move with the left button
    // held becomes Drag.
    mouse(QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {22, 20}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {22, 20}, Qt::LeftButton, Qt::NoButton);
    // A Qt double-click maps to DoubleClick, and the release after it to a second LeftRelease. The
    // right press and the wheel go to the same item.
    mouse(QEvent::MouseButtonDblClick, {22, 20}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {22, 20}, Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {22, 20}, Qt::RightButton, Qt::RightButton);
    QWheelEvent wheel({22, 20}, canvas.mapToGlobal(QPointF(22, 20)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&canvas, &wheel);
    EXPECT_EQ(log, (Log{at("a", T::Enter, id), at("a", T::Motion, id), at("a", T::LeftPress, id),
                        at("a", T::Drag, id), at("a", T::LeftRelease, id), at("a", T::DoubleClick, id),
                        at("a", T::LeftRelease, id), at("a", T::RightPress, id), at("a", T::Wheel, id)}));
}

TEST_F(CanvasEventsTest, ResizeReportsTheNewSize) {
    std::vector<QPointF> sizes;
    canvas.bind_canvas(T::Resize, [&](const CanvasEvent& e) { sizes.emplace_back(e.x, e.y); });
    // The canvas is shown first so Qt delivers resize events, and processEvents flushes them. The
    // event carries the new width in x and the height in y.
    canvas.show();
    canvas.resize(640, 480);
    QCoreApplication::processEvents();
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), QPointF(640, 480));
}

TEST_F(CanvasEventsTest, HandCursor) {
    // set_cursor maps Hand to Qt's pointing hand and Default to the arrow, and cursor_shape
    // reports the value back.
    canvas.set_cursor(CursorShape::Hand);
    EXPECT_EQ(canvas.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(canvas.cursor_shape(), CursorShape::Hand);
    canvas.set_cursor(CursorShape::Default);
    EXPECT_EQ(canvas.cursor_shape(), CursorShape::Default);
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace orvik
