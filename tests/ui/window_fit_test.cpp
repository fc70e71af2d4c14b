/*
 * Checks how the table fits a window smaller than its design size: the window is scaled by its
 * height, and the table's container keeps the full design height while its width grows to match
 * the window's shape. The container is then drawn through a graphics proxy, so the helpers map
 * widget positions from the container to the scene, then through the fitting view to the root
 * window. Clicks go to the view's viewport and keys to the view itself. At the full size, the
 * proxy goes away and the container sits directly in the root window.
 */
#include "ui/window_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QMouseEvent>

#include "scene/table_screen.h"

namespace orvik {
namespace {

// A laptop's screen: 1366 wide, some 730 high once the panels have theirs.
constexpr int SMALL_WIDTH = 1366;
constexpr int SMALL_HEIGHT = 730;

class SmallWindow : public testing::TableScreen {
protected:
    // The window gets its small size and settles before any test reads the fit or the container.
    SmallWindow() {
        t.root.resize(SMALL_WIDTH, SMALL_HEIGHT);
        settle();
    }

    WindowFit& fit() { return *game.window.fit; }
    QWidget& container() { return *game.window.main_container; }

    // Where a widget of the table is drawn in the window.
    QRect on_window(const QWidget& widget) {
        // A widget's rectangle in container coordinates goes through the proxy into the scene and
        // then through the view; taking the bounding rectangle of the mapped polygon covers any
        // rounding of the scale.
        const QRectF in_content(widget.mapTo(&container(), QPoint(0, 0)), widget.size());
        const QRectF in_scene = container().graphicsProxyWidget()->mapRectToScene(in_content);
        const QRect in_view = fit().mapFromScene(in_scene).boundingRect();
        return {fit().mapTo(&t.root, in_view.topLeft()), in_view.size()};
    }

    OrvikButton& bar_button(const std::string& label) {
        for (const QPointer<QWidget>& widget : game.table_widgets.game_action_buttons)
            if (button(widget).text() == label)
                return button(widget);
        // Every test that looks up a button fails here if no action button has that label.
        throw std::runtime_error("no button " + label);
    }

    void click_on_window(QPoint at) {
        QWidget& viewport = *fit().viewport();
        const QPoint local = viewport.mapFrom(&t.root, at);
        // Press then release makes one click: the press reports the left button held, the release
        // reports none.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, local, viewport.mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(&viewport, &event);
        }
        settle();
    }
};

TEST_F(SmallWindow, TableIsLaidOutForItsRoomAndDrawnWholeInsideTheWindow) {
    // Scale is height over design height, so a container width of SMALL_WIDTH / scale scales back
    // to exactly 1366 window pixels; the tolerance of 1 allows for the whole-pixel width.
    const double scale = double(SMALL_HEIGHT) / constants::WINDOW_HEIGHT;
    EXPECT_NEAR(fit().scale(), scale, 1e-9);
    ASSERT_NE(container().graphicsProxyWidget(), nullptr);
    // The window's shape, at the table's full height.
    EXPECT_EQ(container().height(), constants::WINDOW_HEIGHT);
    EXPECT_NEAR(container().width(), SMALL_WIDTH / scale, 1);

    std::vector<const QWidget*> shown{game.table_widgets.canvas, game.table_widgets.top_ui,
                                      game.table_widgets.bot_ui};
    for (const OrvikButton* button : container().findChildren<OrvikButton*>())
        if (button->isVisible())
            shown.push_back(button);
    for (const QWidget* widget : shown)
        EXPECT_TRUE(t.root.rect().contains(on_window(*widget))) << widget->metaObject()->className();
    // Everything drawn on the table lies within it.
    const QRectF canvas(QPointF(0, 0), table().size());
    EXPECT_TRUE(canvas.contains(*table().bbox("all")));
}

TEST_F(SmallWindow, ClicksAndKeysReachTheScaledTable) {
    std::vector<std::string> called;
    game.game_actions.start_round = [&] { called.push_back("start_round"); };
    game.game_actions.stay = [&] { called.push_back("stay"); };
    game.game_actions.hit = [&] { called.push_back("hit"); };

    click_on_window(on_window(bar_button("DAĞIT")).center());
    click_on_window(on_window(bar_button("KAL")).center());
    // A click beside the buttons, where nothing is, reaches none of them.
    click_on_window(on_window(bar_button("KAL")).bottomRight() + QPoint(2, 8));
    // The view holds the window's keyboard focus.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
    QApplication::sendEvent(&fit(), &key);
    EXPECT_EQ(called, (std::vector<std::string>{"start_round", "stay", "hit"}));
}

TEST_F(SmallWindow, PicturesAreMadeForThePixelsTheyCover) {
    // The cloth is one picture; drawn at the scale it is shown at, it is copied, not shrunk.
    const auto ground = table().items(Target("table_texture"));
    ASSERT_FALSE(ground.empty());
    // The cloth's pixel ratio equals screen ratio times view scale, so one image pixel lands on
    // one device pixel.
    EXPECT_NEAR(ground.front()->options.image.devicePixelRatio(), table().devicePixelRatioF() * fit().scale(),
                1e-9);
    EXPECT_NEAR(table().pixel_ratio(), table().devicePixelRatioF() * fit().scale(), 1e-9);
}

TEST_F(SmallWindow, WindowWithTheRoomShowsTheTableAsItIs) {
    // At the design size the scale is 1, so the container leaves the proxy and fills the root
    // window itself.
    t.root.resize(constants::WINDOW_WIDTH, constants::WINDOW_HEIGHT);
    settle();
    EXPECT_EQ(fit().scale(), 1.0);
    EXPECT_EQ(container().graphicsProxyWidget(), nullptr);
    EXPECT_EQ(container().parentWidget(), &t.root);
    EXPECT_EQ(container().size(), t.root.size());
    EXPECT_TRUE(container().isVisible());
    EXPECT_EQ(table().pixel_ratio(), table().devicePixelRatioF());
}

} // namespace
} // namespace orvik
