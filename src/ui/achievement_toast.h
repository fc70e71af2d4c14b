#pragma once

#include <deque>
#include <optional>
#include <span>

#include <QPointer>
#include <QWidget>

#include "data/achievements.h"
#include "platform/scheduler.h"

namespace orvik {

// The achievements waiting to be announced and the one on screen. Held in memory only: toasts
// still waiting when the game ends are lost, their achievements already paid and saved.
struct AchievementToasts {
    std::deque<game_data::Achievement> queue;
    bool active = false;
    QPointer<QWidget> window;
};

// What a toast needs: its queue, the game's window it shows over, and time.
struct ToastView {
    AchievementToasts& toasts;
    QWidget& main_window;
    Scheduler& scheduler;
};

// A small window at the top-left corner of the game's window that slides in, stays about 2.5 s
// and slides out, one achievement at a time. It stays on top and never takes the focus or a
// click: the player's next click and key still go to the game.
namespace achievement_toast {

inline constexpr int TOAST_WIDTH = 360;
inline constexpr int TOAST_HEIGHT = 92;
// Where the toast comes to rest, from the top-left corner of the game's client area, and how
// far left of it it starts.
inline constexpr int TOAST_OFFSET_X = 22;
inline constexpr int TOAST_OFFSET_Y = 52;
inline constexpr int TOAST_SLIDE_IN = 26;
inline constexpr int TOAST_SLIDE_OUT = 18;
// One step of the animation: fading in over steps 0..10, resting until 105, fading out until
// 117, closed at 118.
inline constexpr int TOAST_STEP_MS = 26;
inline constexpr int TOAST_FADE_IN_STEPS = 10;
inline constexpr int TOAST_REST_END_STEP = 105;
inline constexpr int TOAST_FADE_OUT_STEPS = 12;
inline constexpr int TOAST_CLOSE_STEP = TOAST_REST_END_STEP + TOAST_FADE_OUT_STEPS + 1;
// The pause before the next toast, and after a toast that was closed from outside.
inline constexpr int TOAST_GAP_MS = 250;
inline constexpr int TOAST_VANISHED_GAP_MS = 200;

// The toast at a step of its animation: how opaque it is and how far left of its resting place.
struct ToastFrame {
    double opacity;
    double x_offset;
};
ToastFrame toast_frame(int step);

// Whether the windows of the platform the game runs on can be see-through. Where they cannot,
// the toast shows opaque, with the same motion.
bool fades_windows();

// Appends the achievements to the queue; with no toast on screen the first shows after the gap.
void queue_achievement_toasts(ToastView view, std::span<const game_data::Achievement> achievements);

// Shows the first waiting achievement, unless a toast is on screen or none waits.
void show_next_achievement_toast(ToastView view);

} // namespace achievement_toast
} // namespace orvik
