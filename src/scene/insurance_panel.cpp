/*
 * Draws the insurance offer as a modal over the table canvas while an insurance decision is
 * pending. Each call first clears the earlier offer's widgets, so the modal vanishes once nothing
 * waits. The table is dimmed, a panel states the offer amount from hand_rules, and two widget
 * buttons take or decline it. Each button also gets a slightly larger invisible canvas rectangle
 * bound to the same GameActions member with a hand cursor, so clicks just outside the button count
 * too.
 */
#include "scene/insurance_panel.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "game/engine.h"
#include "game/hand_rules.h"
#include "scene/panel_items.h"
#include "scene/panel_widgets.h"
#include "ui/ui_layout.h"
#include "ui/ui_panels.h"

namespace orvik::insurance_panel {

namespace {

using namespace panel_items;

constexpr double MODAL_MARGIN = 42;
constexpr double PANEL_HEIGHT = 255;
constexpr std::string_view ACCENT = "#2980b9";
constexpr int BUTTON_HEIGHT = 60;
// The buttons stand this far left and right of the centre.
constexpr double BUTTON_OFFSET = 135;
// Room around each button that answers a click as the button does.
constexpr double HIT_MARGIN_X = 13;
constexpr double HIT_MARGIN_Y = 6;

struct Answer {
    std::string_view text;
    std::string_view color;
    int width;
    std::function<void()> GameActions::*action;
    std::string_view hit_tag;
};

// An invisible area around a button, bound to the same action, with the hand cursor over it.
void draw_hit_area(Canvas& canvas, const TableView& view, double cx, double cy, const Answer& answer) {
    const std::string tag(answer.hit_tag);
    // The area is the button grown by 13 pixels each side and 6 above and below: the 210-wide
    // button gets a 236 by 72 area.
    const double half_w = answer.width / 2.0 + HIT_MARGIN_X;
    const double half_h = BUTTON_HEIGHT / 2.0 + HIT_MARGIN_Y;
    // Empty fill and outline keep the rectangle unseen; it carries both the panel tag, so it is
    // cleared with the panel, and its own tag for the bindings.
    canvas.create_rectangle(cx - half_w, cy - half_h, cx + half_w, cy + half_h,
                            shape("", "", {std::string(INSURANCE_PANEL_TAG), tag}));
    canvas.bind(tag, CanvasEventType::LeftPress,
                [run = action_command(view.actions, answer.action)](const CanvasEvent&) { run(); });
    canvas.bind(tag, CanvasEventType::Enter,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Hand); });
    canvas.bind(tag, CanvasEventType::Leave,
                [&canvas](const CanvasEvent&) { canvas.set_cursor(CursorShape::Default); });
}

} // namespace

void draw_insurance_offer(const TableView& view, double w, double h) {
    // Cleared before the pending check, so an answered offer also takes its buttons away.
    panel_widgets::clear_insurance_widgets(view.widgets);
    if (!view.round.insurance_pending)
        return;
    Canvas& canvas = *view.widgets.canvas;
    const Tags tags{std::string(INSURANCE_PANEL_TAG)};
    // The panel is 42% of the canvas width held between 540 and 700: w=1000 gives 420, which rises
    // to 540.
    const int panel_w = static_cast<int>(std::min(700.0, std::max(540.0, w * 0.42)));
    const Rect panel = ui_layout::canvas_modal_rect(w, h, panel_w, PANEL_HEIGHT, MODAL_MARGIN, MODAL_MARGIN);
    const double cx = w / 2;
    const std::int64_t amount = hand_rules::insurance_offer(view.round.current_bet, view.round.balance);

    dim_canvas(canvas, w, h, "#000", Stipple::Gray75, tags);
    ui_panels::draw_panel(canvas, panel, "", ACCENT, tags, "#101820", true);
    canvas.create_text(cx, panel.y + 42, label("SİGORTA BAHİSİ", "#74c0f2", georgia(22), tags));
    canvas.create_text(cx, panel.y + 102,
                       block("Krupiye As gösteriyor.\nAna bahsin yarısı kadar sigorta alabilirsin: $" +
                                 std::to_string(amount) + "\nKrupiyede blackjack varsa 2:1 öder.",
                             "#fff7df", segoe(12), panel.w - 70, tags));

    // Both buttons share one row, their centres 54 pixels above the panel's bottom edge.
    const double by = panel.bottom() - 54;
    const Answer answers[] = {
        {"SİGORTA AL", ACCENT, 210, &GameActions::take_insurance, "insurance_hit_yes"},
        {"PAS GEÇ", "#555", 170, &GameActions::decline_insurance, "insurance_hit_no"},
    };
    const double centres[] = {cx - BUTTON_OFFSET, cx + BUTTON_OFFSET};
    for (int i = 0; i < 2; ++i) {
        panel_widgets::place_panel_button(
            view, view.widgets.insurance_widgets, centres[i], by, std::string(answers[i].text),
            std::string(answers[i].color), answers[i].action, answers[i].width, BUTTON_HEIGHT,
            {std::string(INSURANCE_PANEL_TAG), std::string(INSURANCE_WIDGET_TAG)});
    }
    // The widget buttons are raised above the dim and panel items; the hit areas are drawn after
    // this call.
    canvas.raise(INSURANCE_WIDGET_TAG);
    for (int i = 0; i < 2; ++i)
        draw_hit_area(canvas, view, centres[i], by, answers[i]);
}

} // namespace orvik::insurance_panel
