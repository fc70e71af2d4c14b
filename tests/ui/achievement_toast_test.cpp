/*
 * Tests the queue of achievement toasts in virtual time, driven by a manual scheduler.
 * queue_achievement_toasts hands records to the view, which opens one toast window at a time. It
 * moves the window each animation step as toast_frame gives, and closes it after TOAST_CLOSE_STEP
 * steps. The next toast opens a gap later: TOAST_GAP_MS, or TOAST_VANISHED_GAP_MS when the window
 * was closed from outside. The fixture shows a real root window, so toast positions can be checked
 * against the root's client origin. Time moves only through run_to, so each check reads the state
 * at an exact millisecond.
 */
#include "ui/achievement_toast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

namespace orvik {
namespace {

using namespace achievement_toast;

// The key must be in game_data::ACHIEVEMENTS, because the result of find is dereferenced with no
// check.
game_data::Achievement achievement(std::string_view key) {
    return *std::ranges::find(game_data::ACHIEVEMENTS, key, &game_data::Achievement::key);
}

// Time in steps of the toast's animation, counted from the moment the toast opened.
int at_step(int step) {
    return step * TOAST_STEP_MS;
}

class AchievementToast : public ::testing::Test {
protected:
    // The root is shown and activated before any toast exists, so a later check that the root is
    // still active shows the toast took nothing. processEvents lets both settle before mapToGlobal
    // reads the client origin that toast positions are measured from.
    void SetUp() override {
        root.setGeometry(140, 90, 800, 600);
        root.show();
        root.activateWindow();
        QApplication::processEvents();
        client = root.mapToGlobal(QPoint(0, 0));
    }

    // The records keep the order of the keys and go to the view in one call; the toasts then show
    // in that order.
    void queue(std::initializer_list<std::string_view> keys) {
        std::vector<game_data::Achievement> records;
        for (std::string_view key : keys)
            records.push_back(achievement(key));
        queue_achievement_toasts(view, records);
    }

    // Lets virtual time run to `ms` after the test's start.
    void run_to(std::int64_t ms) { scheduler.advance(ms - scheduler.now()); }

    // Reads the label texts of the open toast in findChildren order: heading, name, description.
    // toasts.window must be open, so every caller asserts it first.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const QLabel* label : toasts.window->findChildren<QLabel*>())
            out.push_back(label->text().toStdString());
        return out;
    }

    QWidget root;
    ManualScheduler scheduler;
    AchievementToasts toasts;
    // The view is declared after the toasts, root and scheduler it refers to, so all three are
    // built before it.
    ToastView view{toasts, root, scheduler};
    QPoint client;
};

// During the fade-out, opacity drops by 1/12 a step counted from step 105: step 106 gives 11/12,
// step 111 gives 6/12 = 0.5, and step 117 gives 0.
TEST(AchievementToastFrames, FadeInWhileSlidingRightRestThenFadeOutWhileSlidingLeft) {
    struct Case {
        int step;
        double opacity;
        double x_offset;
    };
    for (const Case& c : {
             Case{0, 0.0, -TOAST_SLIDE_IN},
             {5, 0.5, -13.0},
             {10, 1.0, 0.0},
             {11, 1.0, 0.0},
             {105, 1.0, 0.0},
             {106, 11.0 / 12, -1.5},
             {111, 0.5, -9.0},
             {117, 0.0, -TOAST_SLIDE_OUT},
         }) {
        const ToastFrame frame = toast_frame(c.step);
        EXPECT_NEAR(frame.opacity, c.opacity, 1e-9) << c.step;
        EXPECT_NEAR(frame.x_offset, c.x_offset, 1e-9) << c.step;
    }
    // Windows are not really faded here, which is why the sliding test expects an opacity of 1.0
    // at every step.
    EXPECT_FALSE(fades_windows()) << "the tests run offscreen";
}

TEST_F(AchievementToast, SlidesInRestsAndSlidesOutOneAtATime) {
    queue({"first_win", "first_set", "run_card_1"});
    // The first toast waits a whole TOAST_GAP_MS after queueing, so one millisecond earlier there
    // is still no window.
    run_to(TOAST_GAP_MS - 1);
    EXPECT_FALSE(toasts.window);
    // Only x follows the frame's offset; y stays at the root's client top plus TOAST_OFFSET_Y
    // through the whole animation.
    const int target = client.x() + TOAST_OFFSET_X;
    const int y = client.y() + TOAST_OFFSET_Y;

    // Each toast opens TOAST_GAP_MS after the previous one closes, and the previous one closes
    // TOAST_CLOSE_STEP steps after it opened.
    std::int64_t opened = TOAST_GAP_MS;
    for (const auto& [name, desc] : std::vector<std::pair<std::string, std::string>>{
             {"İlk Galibiyet", "İlk el galibiyetini al.  +50 P"},
             {"Set Sahibi", "Herhangi bir koleksiyon setini tamamla."}, // no points to show
             {"Run Kartı I", "1 başarılı run tamamla ve Run Kartı temasını aç.  +150 P"},
         }) {
        SCOPED_TRACE(name);
        run_to(opened);
        ASSERT_TRUE(toasts.window);
        EXPECT_TRUE(toasts.active);
        EXPECT_EQ(texts(), (std::vector<std::string>{"BAŞARIM AÇILDI", name, desc}));
        struct Frame {
            int step;
            int x;
        };
        for (const Frame& f : {
                 Frame{0, target - TOAST_SLIDE_IN},
                 {5, target - 13},
                 {10, target},
                 {60, target},
                 {105, target},
                 {111, target - 9},
                 {117, target - TOAST_SLIDE_OUT},
             }) {
            run_to(opened + at_step(f.step));
            ASSERT_TRUE(toasts.window) << "step " << f.step;
            EXPECT_EQ(toasts.window->pos(), QPoint(f.x, y)) << "step " << f.step;
            // The offscreen platform has no see-through windows: the toast stays opaque.
            EXPECT_EQ(toasts.window->windowOpacity(), 1.0) << "step " << f.step;
        }
        // Once the close step is reached, both the window and the active flag are cleared.
        run_to(opened + at_step(TOAST_CLOSE_STEP));
        EXPECT_FALSE(toasts.window);
        EXPECT_FALSE(toasts.active);
        opened += at_step(TOAST_CLOSE_STEP) + TOAST_GAP_MS;
    }
    // Long after the last toast, the queue is empty and the scheduler has no pending timer.
    run_to(opened + 10'000);
    EXPECT_FALSE(toasts.window);
    EXPECT_TRUE(toasts.queue.empty());
    EXPECT_EQ(scheduler.pending(), 0u);
}

// Checks that the toast is a frameless, always-on-top tool-tip window that refuses focus and mouse
// input, so the root stays the active window while the toast shows.
TEST_F(AchievementToast, NeverTakesTheFocusOrAClick) {
    queue({"first_win"});
    run_to(TOAST_GAP_MS + at_step(20));
    ASSERT_TRUE(toasts.window);
    QWidget& toast = *toasts.window;
    EXPECT_TRUE(toast.isWindow());
    EXPECT_TRUE(toast.isVisible());
    for (const Qt::WindowType flag : {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                                      Qt::WindowDoesNotAcceptFocus, Qt::WindowTransparentForInput}) {
        EXPECT_TRUE(toast.windowFlags().testFlag(flag)) << flag;
    }
    EXPECT_EQ(toast.windowType(), Qt::ToolTip);
    EXPECT_TRUE(toast.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(toast.testAttribute(Qt::WA_TransparentForMouseEvents));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &root);
}

// Opens one toast per achievement and checks its fixed height, its minimum width and that each
// label is at least as large as its size hint.
TEST_F(AchievementToast, EveryLineOfEveryToastIsShownWhole) {
    for (const auto& achievement : game_data::ACHIEVEMENTS) {
        queue_achievement_toasts(view, std::vector<game_data::Achievement>{achievement});
        run_to(scheduler.now() + TOAST_GAP_MS);
        ASSERT_TRUE(toasts.window);
        EXPECT_GE(toasts.window->width(), TOAST_WIDTH);
        EXPECT_EQ(toasts.window->height(), TOAST_HEIGHT);
        for (const QLabel* label : toasts.window->findChildren<QLabel*>()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
            EXPECT_LE(label->sizeHint().height(), label->height()) << label->text().toStdString();
        }
        // Runs the rest of the toast's life, so the next loop starts with nothing open or queued.
        scheduler.run_all();
    }
}

// The window is closed from outside at step 30. By step 31 the view has cleared its active flag,
// and the second toast opens TOAST_VANISHED_GAP_MS after that.
TEST_F(AchievementToast, AToastClosedFromOutsideMakesWayForTheNext) {
    queue({"first_win", "ten_wins"});
    run_to(TOAST_GAP_MS + at_step(30));
    ASSERT_TRUE(toasts.window);
    toasts.window->close();
    run_to(TOAST_GAP_MS + at_step(31));
    EXPECT_FALSE(toasts.active);
    run_to(TOAST_GAP_MS + at_step(31) + TOAST_VANISHED_GAP_MS);
    ASSERT_TRUE(toasts.window);
    EXPECT_EQ(texts()[1], "Masa Hakimi");
}

// A toast queued mid-show does not cut in: it opens a full TOAST_GAP_MS after the first closes,
// and one millisecond earlier there is no window.
TEST_F(AchievementToast, QueuedWhileOneShowsWaitsItsTurn) {
    queue({"first_win"});
    run_to(TOAST_GAP_MS + at_step(50));
    queue({"ten_wins"});
    run_to(TOAST_GAP_MS + at_step(TOAST_CLOSE_STEP) + TOAST_GAP_MS - 1);
    EXPECT_FALSE(toasts.window);
    run_to(TOAST_GAP_MS + at_step(TOAST_CLOSE_STEP) + TOAST_GAP_MS);
    ASSERT_TRUE(toasts.window);
    EXPECT_EQ(texts()[1], "Masa Hakimi");
}

} // namespace
} // namespace orvik
