/*
 * These tests check that a widget placed as a canvas window item follows its item. The canvas
 * reparents the widget and places it by its anchor, then moves, resizes and hides it with the
 * item. When the item goes, the widget returns to where it came from, and widgets stack in item
 * order. Each test builds its items through the window helper and drives them by tag.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

ItemOptions window(QWidget* widget, Anchor anchor = Anchor::Center) {
    ItemOptions o;
    o.widget = widget;
    o.anchor = anchor;
    // Every window item shares this tag, so move, configure and delete_items on "menu_window"
    // reach all of them at once.
    o.tags = {"menu_window"};
    return o;
}

TEST(CanvasWindowTest, WidgetIsPlacedAtItsAnchorAndHiddenWithItsItem) {
    QWidget holder;
    Canvas* canvas = new Canvas(&holder);
    canvas->resize(400, 300);
    holder.show();
    auto* button = new QWidget(&holder);
    button->resize(40, 20);
    const ItemId id = canvas->create_window(100, 100, window(button));
    EXPECT_EQ(button->parentWidget(), canvas);
    // With the centre anchor at (100,100), a 40x20 widget gets left 100-40/2=80 and top
    // 100-20/2=90.
    EXPECT_EQ(button->geometry(), QRect(80, 90, 40, 20));
    EXPECT_TRUE(button->isVisibleTo(canvas));
    EXPECT_EQ(canvas->bbox(id), QRectF(80, 90, 40, 20));

    canvas->move("menu_window", 10, 5);
    // Moving by (10,5) shifts the widget to (90,95), which puts its anchor point at (110,105).
    EXPECT_EQ(button->pos(), QPoint(90, 95));
    button->resize(60, 30); // keeps its centre
    // A 60x30 widget is re-centred on (110,105): left 110-30=80, top 105-15=90.
    EXPECT_EQ(button->geometry(), QRect(80, 90, 60, 30));
    canvas->configure("menu_window", [](ItemOptions& o) {
        o.hidden = true;
        o.window_width = 100;
    });
    EXPECT_FALSE(button->isVisibleTo(canvas));
    // The item's window_width overrides the widget's own width.
    EXPECT_EQ(button->width(), 100);
    // The point (110,102) lies inside the widget's area, yet the canvas reports no item there.
    EXPECT_EQ(canvas->item_at(110, 102), std::nullopt); // widgets take their own events
}

// Deleting the item leaves each widget hidden and alive. One that had a parent returns to it, and
// one created parentless stays a child of the canvas.
TEST(CanvasWindowTest, DeletingTheItemGivesTheWidgetBack) {
    QWidget holder;
    Canvas canvas(&holder);
    auto* owned_elsewhere = new QWidget(&holder);
    // The QPointer turns null if the widget is destroyed, so the ASSERT below shows it survived.
    QPointer<QWidget> parentless = new QWidget;
    canvas.create_window(50, 50, window(owned_elsewhere, Anchor::NW));
    canvas.create_window(50, 50, window(parentless, Anchor::NW));
    canvas.delete_items("menu_window");
    EXPECT_EQ(owned_elsewhere->parentWidget(), &holder);
    EXPECT_TRUE(owned_elsewhere->isHidden());
    ASSERT_TRUE(parentless);
    EXPECT_EQ(parentless->parentWidget(), &canvas);
    EXPECT_TRUE(parentless->isHidden());
}

TEST(CanvasWindowTest, DestroyingTheCanvasKeepsWidgetsOwnedElsewhere) {
    QWidget holder;
    auto canvas = std::make_unique<Canvas>(&holder);
    QPointer<QWidget> owned_elsewhere = new QWidget(&holder);
    QPointer<QWidget> parentless = new QWidget;
    QPointer<QWidget> deleted_by_caller = new QWidget;
    canvas->create_window(10, 10, window(owned_elsewhere));
    canvas->create_window(10, 10, window(parentless));
    const ItemId gone = canvas->create_window(10, 10, window(deleted_by_caller));
    delete deleted_by_caller.data();
    // Deleting the widget from outside removes its item, so the item's bbox is gone.
    EXPECT_EQ(canvas->bbox(gone), std::nullopt);
    canvas.reset();
    ASSERT_TRUE(owned_elsewhere);
    EXPECT_EQ(owned_elsewhere->parentWidget(), &holder);
    // Destroying the canvas keeps the widget with an outside parent under that parent, and
    // destroys the widget that had none.
    EXPECT_FALSE(parentless);
}

TEST(CanvasWindowTest, ParentDestroyedWithCanvasAndWidgetTogether) {
    QPointer<QWidget> button;
    {
        QWidget container;
        auto* canvas = new Canvas(&container);
        button = new QWidget(&container);
        canvas->create_window(10, 10, window(button));
    }
    // Destroying the container takes the canvas and the button with it, and the null QPointer
    // shows the button was destroyed.
    EXPECT_FALSE(button);
}

TEST(CanvasWindowTest, WidgetsStackInItemOrder) {
    Canvas canvas;
    auto* first = new QWidget;
    auto* second = new QWidget;
    const ItemId a = canvas.create_window(10, 10, window(first));
    canvas.create_window(10, 10, window(second));
    // Window widgets sit in the canvas's child list in creation order, and raising item a moves
    // its widget after the second.
    EXPECT_EQ(canvas.children().indexOf(first) < canvas.children().indexOf(second), true);
    canvas.raise(a);
    EXPECT_GT(canvas.children().indexOf(first), canvas.children().indexOf(second));
}

} // namespace
} // namespace orvik
