/*
 * Shows the two prestige modals on the menu canvas. Both start with open_panel, which removes an
 * earlier panel and its key filter, lays a veil over the canvas and frames the modal. finish_panel
 * then adds the buttons, tags them with TAG, raises the panel and installs an application-wide
 * Escape filter that runs the quiet action. Every panel item carries TAG, so close removes the
 * whole panel with one delete. The filter is a child of the canvas, found by its object name, so
 * each open and close removes it. The confirm panel gets its figures by running the real prestige
 * on a copy of the progress.
 */
#include "screens/prestige_panel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "data/progression_config.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "screens/menu_screen.h"
#include "services/progression_service.h"
#include "ui/ui_controls.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::prestige_panel {

namespace {

namespace ps = progression_service;
using menu_screen::georgia;
using menu_screen::segoe;
using menu_screen::write;

constexpr const char* KEYS_NAME = "prestige_panel_keys";
constexpr std::string_view ACCENT = "#d4af37";

// Every tag list starts with TAG, followed by any extras.
std::vector<std::string> tags(std::initializer_list<std::string> extra = {}) {
    std::vector<std::string> all{std::string(TAG)};
    all.insert(all.end(), extra);
    return all;
}

// The filter is installed on the application, not a window, so it is removed from qApp. It is then
// detached and deleted later, so a filter still inside its own eventFilter is not destroyed
// mid-call.
void unbind_keys(const Canvas& canvas) {
    for (QObject* keys : canvas.findChildren<QObject*>(KEYS_NAME, Qt::FindDirectChildrenOnly)) {
        qApp->removeEventFilter(keys);
        // It may be the filter running right now.
        keys->setParent(nullptr);
        keys->deleteLater();
    }
}

// Escape anywhere in the game's window, while the panel is up, presses its quiet button.
class EscapeKey final : public QObject {
public:
    // Its parent is the canvas, so the filter goes with the canvas. Installed on qApp, it sees key
    // presses aimed at any widget.
    EscapeKey(Canvas& canvas, std::function<void()> quiet) : QObject(&canvas), quiet_(std::move(quiet)) {
        setObjectName(KEYS_NAME);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Anything other than an Escape press passes through untouched.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        const auto* target = qobject_cast<QWidget*>(watched);
        const auto* canvas = qobject_cast<QWidget*>(parent());
        // Only an Escape aimed at a widget in the canvas's own top-level window is taken; Escape
        // in any other window passes on.
        if (!target || !canvas || target->window() != canvas->window())
            return false;
        quiet_();
        return true;
    }

private:
    std::function<void()> quiet_;
};

// The veil over the profile screen and the framed panel on it: nothing beneath takes a click
// while it is up.
Rect open_panel(Canvas& canvas, double width, double height) {
    // Clearing first means opening a panel over another leaves one veil and one filter.
    unbind_keys(canvas);
    canvas.delete_items(Target(TAG));
    const auto [w, h] = ui_layout::menu_size(canvas);
    ItemOptions veil = shape_options("#000000", "", 1, tags());
    veil.stipple = Stipple::Gray75;
    canvas.create_rectangle(0, 0, w, h, veil);
    const Rect modal = ui_layout::canvas_modal_rect(w, h, width, height, 60, 60);
    ui_panels::draw_panel(canvas, modal, "", ACCENT, tags(), "#071018", true);
    return modal;
}

// A heading and its lines, from `top` down, in a column of `width`; returns the bottom.
double section(Canvas& canvas, double x, double top, double width, const std::string& heading,
               std::string_view colour, const std::vector<std::string>& lines) {
    write(canvas, x, top, heading, colour, segoe(11), Anchor::W, tags());
    canvas.create_line({x, top + 14, x + width, top + 14}, shape_options("", colour, 1, tags()));
    // Lines start 36 px under the heading and step 26 px, so a three-line section returns top +
    // 114.
    double y = top + 36;
    for (const std::string& line : lines) {
        write(canvas, x, y, line, "#fff7df", segoe(10), Anchor::W, tags(), width);
        y += 26;
    }
    return y;
}

// The panel's buttons, and Escape for the quiet one.
void finish_panel(Canvas& canvas, double cx, double y, const std::vector<ui_controls::ButtonSpec>& buttons,
                  std::function<void()> quiet) {
    ui_controls::draw_button_row(canvas, cx, y, buttons, 24, 40, "prestige_btn", "#071018");
    for (const ui_controls::ButtonSpec& button : buttons)
        canvas.addtag(Target(button.tag), std::string(TAG));
    canvas.raise(Target(TAG));
    // Owned by the canvas through its parent; unbind_keys finds it by name.
    new EscapeKey(canvas, std::move(quiet));
}

// A value of 5 reads as "%5".
std::string percent(std::int64_t value) {
    return "%" + std::to_string(value);
}

} // namespace

void show_prestige_confirm(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    // Without a canvas, or when prestige is not allowed, nothing is shown.
    if (!canvas || !ps::can_prestige(view.progress))
        return;
    const ProgressState& now = view.progress;
    // The prestige itself, done on a copy, says what changes: no rule is repeated here.
    ProgressState after = now;
    // Filled by the prestige with the bonus cash it pays.
    std::int64_t cash = 0;
    ps::prestige(after, cash);
    // The points gained are the difference in career points: 1200 before and 1450 after gives
    // +250.
    const std::int64_t points = after.stats.career_points - now.stats.career_points;
    // The bonus of the reward whose level equals the current level; without such a reward it is 0.
    const auto reward = std::ranges::find(LEVEL_REWARDS, now.current_level, &LevelReward::level);
    const std::int64_t level_bonus = reward == LEVEL_REWARDS.end() ? 0 : reward->bonus;

    const Rect modal = open_panel(*canvas, 760, 410);
    const double cx = modal.cx();
    write(*canvas, cx, modal.top() + 44, "PRESTİJ " + std::to_string(ps::get_prestige(after)), "gold",
          georgia(22), Anchor::Center, tags());
    write(*canvas, cx, modal.top() + 82,
          "Seviye " + std::to_string(now.current_level) +
              "'dan Seviye 1'e dönersin; kazandıkların seninle kalır.",
          "#8fb6d3", segoe(10), Anchor::Center, tags());
    // With the 760 px modal each column is 213.3 px wide. The three columns, 20 px apart, start 40
    // px in and end 40 px before the right edge.
    const double column = (modal.w - 120) / 3;
    const double top = modal.top() + 124;
    const double left = modal.left() + 40;
    section(*canvas, left, top, column, "SIFIRLANIR", "#e74c3c",
            {"Seviye " + std::to_string(now.current_level) + " → 1",
             "Tecrübe " + std::to_string(now.stats.xp) + " → " + std::to_string(after.stats.xp) + " XP",
             "Seviye bonusu " + percent(level_bonus) + " → %0"});
    section(*canvas, left + column + 20, top, column, "KALIR", "#2ecc71",
            {"Bakiye ve kariyer puanı", "Temalar, aksesuarlar, parçalar", "Başarımlar ve istatistikler"});
    section(*canvas, left + 2 * (column + 20), top, column, "KAZANIRSIN", "gold",
            {"+" + text::dollars(cash) + " bonus bakiye", "+" + std::to_string(points) + " kariyer puanı",
             "Kalıcı bonus: +" + percent(ps::get_prestige(after) * PRESTIGE_CAREER_BONUS)});
    write(*canvas, cx, modal.bottom() - 112,
          "Kariyer puanı bonusun: " + percent(ps::get_career_bonus_percent(now)) + " → " +
              percent(ps::get_career_bonus_percent(after)),
          "gold", segoe(13), Anchor::Center, tags());
    // VAZGEÇ and Escape both only close the panel, so the progress is left as it was.
    const auto cancel = [&view] { close(view); };
    finish_panel(*canvas, cx, modal.bottom() - 70,
                 {{"PRESTİJ YAP", action_command(view.actions, &GameActions::perform_prestige), 190, "gold",
                   "prestige_confirm_yes"},
                  {"VAZGEÇ", cancel, 150, "#444", "prestige_confirm_no"}},
                 cancel);
}

void show_pending_reward(const MenuView& view) {
    Canvas* canvas = view.widgets.menu_canvas;
    if (!canvas)
        return;
    // A panel the screen's redrawing took away takes its key along.
    unbind_keys(*canvas);
    // With no reward waiting, only the filter is removed and nothing is drawn.
    if (!view.screen.prestige_reward)
        return;
    const Rect modal = open_panel(*canvas, 560, 380);
    write(*canvas, modal.cx(), modal.top() + 44, "PRESTİJ ÖDÜLÜ", "gold", georgia(20), Anchor::Center,
          tags());
    // The reward text wraps at 80 px less than the modal width, 480 px here.
    write(*canvas, modal.cx(), modal.top() + 170, *view.screen.prestige_reward, "#fff7df", segoe(12),
          Anchor::Center, tags(), modal.w - 80);
    const auto seen = [&view] { close(view); };
    finish_panel(*canvas, modal.cx(), modal.bottom() - 70,
                 {{"TAMAM", seen, 150, "gold", "prestige_reward_ok"}}, seen);
}

void close(const MenuView& view) {
    // Clearing the reward first means show_pending_reward, which runs on every profile redraw,
    // shows it only once.
    view.screen.prestige_reward.reset();
    if (Canvas* canvas = view.widgets.menu_canvas) {
        unbind_keys(*canvas);
        canvas->delete_items(Target(TAG));
        // The cursor is set back to the default.
        canvas->set_cursor(CursorShape::Default);
    }
}

} // namespace orvik::prestige_panel
