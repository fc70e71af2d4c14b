#include "scene/race_table.h"

#include <algorithm>
#include <string>

#include "game/engine.h"
#include "platform/text.h"
#include "scene/card_context.h"
#include "scene/card_renderer.h"
#include "scene/panel_items.h"
#include "ui/round_rect.h"

namespace orvik::race_table {

namespace {

using namespace panel_items;

constexpr std::string_view UI_TEXT = "ui_text";
constexpr std::size_t NAME_CHARACTERS = 8;
constexpr double ROW_SPACING = 17;
constexpr double LABEL_OFFSET = 86;

const Tags& tags() {
    static const Tags ui{std::string(UI_TEXT)};
    return ui;
}

// A long name is cut by characters, with a dot, so that the board keeps its columns.
std::string board_name(const std::string& name) {
    if (text::length(name) <= NAME_CHARACTERS)
        return name;
    return text::cut(name, NAME_CHARACTERS - 1) + ".";
}

// Light text over a black copy one pixel down and right, readable on any cloth.
void shadowed(Canvas& canvas, double x, double y, const std::string& line, std::string_view colour,
              double size) {
    canvas.create_text(x + 1, y + 1, label(line, "black", segoe(size), tags()));
    canvas.create_text(x, y, label(line, colour, segoe(size), tags()));
}

void draw_row(Canvas& canvas, double x, double y, double panel_w, const std::string& name,
              std::int64_t balance, std::int64_t target, std::string_view name_colour,
              std::string_view bar_colour) {
    canvas.create_text(x + 14, y, label(board_name(name), name_colour, segoe(8), tags(), Anchor::NW));
    canvas.create_text(x + 86, y, label(text::dollars(balance), "#f1c40f", segoe(8), tags(), Anchor::NW));
    const double bx = x + 154;
    const double bw = std::max(96.0, panel_w - 172);
    canvas.create_rectangle(bx, y + 4, bx + bw, y + 12, shape("#1a2833", "#31475c", tags()));
    canvas.create_rectangle(bx, y + 4, bx + bw * race_progress_ratio(balance, target), y + 12,
                            shape(bar_colour, "", tags()));
}

} // namespace

double seat_x(int seat, double w) {
    const double cx = w / 2;
    return seat == 0 ? std::max(70.0, cx - 390) : std::min(w - 230, cx + 260);
}

double seat_y(double h) {
    return h * 0.45;
}

double race_progress_ratio(std::int64_t balance, std::int64_t target) {
    return std::clamp(static_cast<double>(balance) / static_cast<double>(std::max<std::int64_t>(1, target)),
                      0.0, 1.0);
}

void draw_race_scoreboard(const TableView& view, double w, double /*h*/) {
    if (view.race.ai_players.empty() || !view.widgets.canvas)
        return;
    Canvas& canvas = *view.widgets.canvas;
    const double panel_w = std::min(360.0, std::max(310.0, static_cast<double>(static_cast<int>(w * 0.19))));
    const double x = std::max(28.0, static_cast<double>(static_cast<int>(w * 0.03)));
    const double y = 18;
    draw_round_rect(canvas, x + 4, y + 5, panel_w, 92, 14, shape("#000000", "", tags()));
    draw_round_rect(canvas, x, y, panel_w, 92, 14, shape("#05090d", "#d4af37", tags(), 2));
    canvas.create_text(x + 14, y + 10, label("YARIŞ", "gold", georgia(10), tags(), Anchor::NW));
    canvas.create_text(
        x + panel_w - 14, y + 11,
        label("Hedef " + text::dollars(view.race.target_balance), "#d7c27a", segoe(8), tags(), Anchor::NE));
    const std::int64_t target = view.race.target_balance;
    double row = y + 35;
    draw_row(canvas, x, row, panel_w, "SEN", view.round.balance, target, "#fff7df", "#2ecc71");
    for (const RaceOpponent& ai : view.race.ai_players) {
        row += ROW_SPACING;
        draw_row(canvas, x, row, panel_w, ai.name, ai.balance, target, "#b8d7ff", "#3498db");
    }
}

void draw_race_ai_players(const TableView& view, double w, double h) {
    if (view.race.ai_players.empty() || !view.widgets.canvas)
        return;
    Canvas& canvas = *view.widgets.canvas;
    const CardDrawContext cards = card_context::for_cards_at_rest(view, canvas);
    const double y = seat_y(h);
    for (std::size_t k = 0; k < view.race.ai_players.size(); ++k) {
        const RaceOpponent& ai = view.race.ai_players[k];
        const double x = seat_x(static_cast<int>(k), w);
        const double lx = x + LABEL_OFFSET;
        shadowed(canvas, lx, y - 22, ai.name + " - " + ai.personality_label, "#d7f3ff", 10);
        for (std::size_t i = 0; i < ai.hand.size(); ++i)
            draw_card_obj(cards, x + static_cast<double>(i) * SEAT_CARD_SPACING, y, ai.hand[i], false);
        if (!ai.result.empty())
            shadowed(canvas, lx, y + 162, ai.result, "#f1c40f", 9);
        const int score = ai.hand.empty() ? 0 : BlackjackEngine::calc_score(ai.hand);
        std::string line = "EL: " + std::to_string(score) + "   " + text::dollars(ai.balance);
        if (ai.bet != 0)
            line += "   BAHİS: " + text::dollars(ai.bet);
        shadowed(canvas, lx, y + 142, line, score > 21 ? "#ff5555" : "#d7f3ff", 10);
    }
}

} // namespace orvik::race_table
