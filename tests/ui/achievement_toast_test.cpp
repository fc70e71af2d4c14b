#include "ui/achievement_toast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

namespace orvik {
namespace {

using namespace achievement_toast;

game_data::Achievement achievement(std::string_view key) {
    return *std::ranges::find(game_data::ACHIEVEMENTS, key, &game_data::Achievement::key);
}

// Time in steps of the toast's animation, counted from the moment the toast opened.
int at_step(int step) {
    return step * TOAST_STEP_MS;
}

class AchievementToast : public ::testing::Test {
protected:
    void SetUp() override {
        root.setGeometry(140, 90, 800, 600);
        root.show();
        root.activateWindow();
        QApplication::processEvents();
        client = root.mapToGlobal(QPoint(0, 0));
    }

    void queue(std::initializer_list<std::string_view> keys) {
        std::vector<game_data::Achievement> records;
        for (std::string_view key : keys)
            records.push_back(achievement(key));
        queue_achievement_toasts(view, records);
    }

    // Lets virtual time run to `ms` after the test's start.
    void run_to(std::int64_t ms) { scheduler.advance(ms - scheduler.now()); }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const QLabel* label : toasts.window->findChildren<QLabel*>())
            out.push_back(label->text().toStdString());
        return out;
    }

    QWidget root;
    ManualScheduler scheduler;
    AchievementToasts toasts;
    ToastView view{toasts, root, scheduler};
    QPoint client;
};

TEST_F(AchievementToast, SlidesInRestsAndSlidesOutOneAtATime) {
    queue({"first_win", "first_set", "run_card_1"});
    run_to(TOAST_GAP_MS - 1);
    EXPECT_FALSE(toasts.window);
    const int target = client.x() + TOAST_OFFSET_X;
    const int y = client.y() + TOAST_OFFSET_Y;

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
            double opacity;
            int x;
        };
        for (const Frame& f : {
                 Frame{0, 0.0, target - TOAST_SLIDE_IN},
                 {5, 0.5, target - 13},
                 {10, 1.0, target},
                 {60, 1.0, target},
                 {105, 1.0, target},
                 {111, 0.5, target - 9},
                 {117, 0.0, target - TOAST_SLIDE_OUT},
             }) {
            run_to(opened + at_step(f.step));
            ASSERT_TRUE(toasts.window) << "step " << f.step;
            EXPECT_NEAR(toasts.window->windowOpacity(), f.opacity, 0.01) << "step " << f.step;
            EXPECT_EQ(toasts.window->pos(), QPoint(f.x, y)) << "step " << f.step;
        }
        run_to(opened + at_step(TOAST_CLOSE_STEP));
        EXPECT_FALSE(toasts.window);
        EXPECT_FALSE(toasts.active);
        opened += at_step(TOAST_CLOSE_STEP) + TOAST_GAP_MS;
    }
    run_to(opened + 10'000);
    EXPECT_FALSE(toasts.window);
    EXPECT_TRUE(toasts.queue.empty());
    EXPECT_EQ(scheduler.pending(), 0u);
}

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
    EXPECT_EQ(toast.size(), QSize(TOAST_WIDTH, TOAST_HEIGHT));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &root);
}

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
