/*
 * Shows each newly unlocked achievement as a small window over the game, one at a time.
 * AchievementToasts is the state shared by these functions. queue_achievement_toasts appends to
 * its queue and, when nothing is on screen, schedules show_next_achievement_toast. That function
 * pops one achievement, builds and places the window, sets the active flag and starts animate.
 * animate reschedules itself every TOAST_STEP_MS, applying toast_frame's opacity and offset, until
 * the last step or until the window is gone. close_toast then deletes the window, clears active
 * and schedules the next show, so the active flag is what keeps two toasts from overlapping.
 */
#include "ui/achievement_toast.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace orvik::achievement_toast {

namespace {

constexpr std::string_view WINDOW_BG = "#050505";
constexpr std::string_view FRAME_BG = "#111820";
constexpr std::string_view GOLD = "#f1c40f";
constexpr int ICON_SIZE = 58;

// The length is passed explicitly, so the view need not be null-terminated.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* line(QWidget* parent, const std::string& text, std::string_view colour, const Font& font) {
    auto* label = new QLabel(q(text), parent);
    // The transparent background lets the frame's colour show through each label.
    label->setStyleSheet(q("color: " + std::string(colour) + "; background: transparent; border: none;"));
    label->setFont(to_qfont(font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

Canvas* star_icon(QWidget* parent) {
    auto* icon = new Canvas(parent, std::string(FRAME_BG));
    icon->setFixedSize(ICON_SIZE, ICON_SIZE);
    // The ring spans 5..53 inside the 58-pixel square, so its centre (5+53)/2 = 29 is where the
    // star is drawn.
    icon->create_oval(5, 5, 53, 53, shape_options("#1b2633", GOLD, 2));
    ItemOptions star;
    star.text = "★";
    star.fill = std::string(GOLD);
    star.font = Font{"Segoe UI", 25, true};
    icon->create_text(29, 29, star);
    return icon;
}

// A window of its own that neither the keyboard nor the pointer can reach, so the game keeps
// both while it shows. A tool tip's window is never activated on any platform, where a tool
// window may be.
QWidget* build_toast(QWidget& main_window, const game_data::Achievement& achievement) {
    auto* toast = new QWidget(&main_window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                                Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    toast->setAttribute(Qt::WA_ShowWithoutActivating);
    toast->setAttribute(Qt::WA_TransparentForMouseEvents);
    toast->setFocusPolicy(Qt::NoFocus);
    // A description too long for the line widens the toast rather than being cut.
    toast->setFixedHeight(TOAST_HEIGHT);
    toast->setMinimumWidth(TOAST_WIDTH);
    QPalette palette = toast->palette();
    palette.setColor(QPalette::Window, QColor(q(WINDOW_BG)));
    toast->setPalette(palette);
    toast->setAutoFillBackground(true);

    auto* frame = new QFrame(toast);
    // The object name limits the stylesheet's border and background to this frame, so the labels
    // inside it do not inherit them.
    frame->setObjectName("toast_frame");
    frame->setStyleSheet(q("QFrame#toast_frame { background: " + std::string(FRAME_BG) +
                           "; border: 2px solid " + std::string(GOLD) + "; }"));
    auto* fill = new QVBoxLayout(toast);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(frame);

    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(14, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(star_icon(frame), 0, Qt::AlignVCenter);

    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(0, 12, 8, 12);
    lines->setSpacing(2);
    lines->addWidget(line(frame, "BAŞARIM AÇILDI", "#00ff99", Font{"Segoe UI", 9, true}));
    lines->addWidget(line(frame, std::string(achievement.name), "white", Font{"Segoe UI", 14, true}));
    std::string desc(achievement.desc);
    if (achievement.reward > 0)
        desc += "  +" + std::to_string(achievement.reward) + " P";
    lines->addWidget(line(frame, desc, "#b9c7d6", Font{"Segoe UI", 9}));
    lines->addStretch();
    row->addLayout(lines, 1);
    // The width follows the content but never goes below TOAST_WIDTH, while the height stays
    // fixed.
    toast->adjustSize();
    return toast;
}

// Computed once per toast and copied into every scheduled step, so moving the game's window while
// a toast shows does not move the toast.
struct Slide {
    int target_x;
    int y;
    bool fades;
};

void animate(ToastView view, Slide slide, int step);

void close_toast(ToastView view, int gap_ms) {
    // The QPointer is already null if the window was destroyed elsewhere. deleteLater defers the
    // deletion to the event loop.
    if (QWidget* window = view.toasts.window) {
        window->hide();
        window->deleteLater();
    }
    view.toasts.window = nullptr;
    view.toasts.active = false;
    // The lambda copies the view, which holds references, so the queue, the window and the
    // scheduler must outlive every scheduled call.
    view.scheduler.after(gap_ms, [view] { show_next_achievement_toast(view); });
}

void animate(ToastView view, Slide slide, int step) {
    QWidget* window = view.toasts.window;
    // A toast that was destroyed or hidden from outside ends early with the shorter gap.
    if (!window || !window->isVisible()) {
        close_toast(view, TOAST_VANISHED_GAP_MS);
        return;
    }
    if (step >= TOAST_CLOSE_STEP) {
        close_toast(view, TOAST_GAP_MS);
        return;
    }
    const ToastFrame frame = toast_frame(step);
    if (slide.fades)
        window->setWindowOpacity(frame.opacity);
    // The offset is zero or negative, so the toast is only ever at or to the left of its resting
    // x.
    window->move(static_cast<int>(std::lround(slide.target_x + frame.x_offset)), slide.y);
    view.scheduler.after(TOAST_STEP_MS, [view, slide, step] { animate(view, slide, step + 1); });
}

} // namespace

// Worked values: step 0 gives opacity 0 and offset -26, step 5 gives 0.5 and -13, and step 10
// gives 1 and 0. Steps 11..105 rest at 1 and 0. Step 111 gives 1-6/12 = 0.5 and -9, and step 117
// gives 0 and -18. The max keeps a negative step from producing a negative opacity.
ToastFrame toast_frame(int step) {
    if (step <= TOAST_FADE_IN_STEPS) {
        const double opacity = std::max(0.0, static_cast<double>(step) / TOAST_FADE_IN_STEPS);
        return {opacity, -(1.0 - opacity) * TOAST_SLIDE_IN};
    }
    if (step <= TOAST_REST_END_STEP)
        return {1.0, 0.0};
    const double opacity =
        std::max(0.0, 1.0 - static_cast<double>(step - TOAST_REST_END_STEP) / TOAST_FADE_OUT_STEPS);
    return {opacity, -(1.0 - opacity) * TOAST_SLIDE_OUT};
}

bool fades_windows() {
    // The platforms whose windows Qt can make see-through; the others warn and ignore it.
    const QString platform = QGuiApplication::platformName();
    return platform == "xcb" || platform == "windows" || platform == "cocoa";
}

void queue_achievement_toasts(ToastView view, std::span<const game_data::Achievement> achievements) {
    view.toasts.queue.insert(view.toasts.queue.end(), achievements.begin(), achievements.end());
    // While a toast is active, its close_toast already schedules the next show, so nothing more is
    // needed here.
    if (!view.toasts.active)
        view.scheduler.after(TOAST_GAP_MS, [view] { show_next_achievement_toast(view); });
}

void show_next_achievement_toast(ToastView view) {
    AchievementToasts& toasts = view.toasts;
    if (toasts.active || toasts.queue.empty())
        return;
    // A copy is taken before pop_front destroys the queued element.
    const game_data::Achievement achievement = toasts.queue.front();
    toasts.queue.pop_front();
    toasts.active = true;

    const QPoint client = view.main_window.mapToGlobal(QPoint(0, 0));
    const Slide slide{
        .target_x = client.x() + TOAST_OFFSET_X, .y = client.y() + TOAST_OFFSET_Y, .fades = fades_windows()};
    QWidget* window = build_toast(view.main_window, achievement);
    if (slide.fades)
        window->setWindowOpacity(0.0);
    // The start position matches step 0's offset of -TOAST_SLIDE_IN, so the first animate call
    // does not jump.
    window->move(slide.target_x - TOAST_SLIDE_IN, slide.y);
    window->show();
    toasts.window = window;
    animate(view, slide, 0);
}

} // namespace orvik::achievement_toast
