// The race's final standings, drawn once the race has a winner.
#include <algorithm>
#include <cstdint>

#include "data/progression_config.h"
#include "platform/text.h"
#include "scene/panel_items.h"
#include "scene/race_table.h"
#include "scene/result_panels.h"
#include "ui/round_rect.h"
#include "ui/ui_controls.h"
#include "ui/ui_panels.h"

namespace orvik::result_panels {

namespace {

using namespace panel_items;

// A race.winner equal to this string means the player won; any other value is compared with the
// opponents' names.
constexpr std::string_view PLAYER_WINNER = "PLAYER";
constexpr std::string_view WON_ACCENT = "#2ecc71";
constexpr std::string_view LOST_ACCENT = "#e74c3c";
constexpr std::string_view TABLE_FILL = "#05090d";
constexpr std::string_view TABLE_LINE = "#263847";
constexpr double MODAL_MARGIN = 18;

struct Racer {
    std::string name;
    std::int64_t balance;
    std::string role;
    bool winner;
};

// Richest first; equal balances keep the player ahead, then the seating order.
std::vector<Racer> standings(const TableView& view, bool player_won) {
    // The player is pushed first, so the stable sort keeps the player ahead of any opponent with
    // an equal balance.
    std::vector<Racer> racers{{"SEN", view.round.balance, "Oyuncu", player_won}};
    for (const RaceOpponent& opponent : view.race.ai_players) {
        // An empty name or label is shown as "Rakip", but the winner check compares race.winner
        // with the raw name.
        racers.push_back({opponent.name.empty() ? "Rakip" : opponent.name, opponent.balance,
                          opponent.personality_label.empty() ? "Rakip" : opponent.personality_label,
                          view.race.winner == opponent.name});
    }
    // Sorts in descending order of balance while keeping ties in place: a player at 500 with
    // opponents at 800 and 500 gives 800, then the player, then the opponent.
    std::ranges::stable_sort(racers, std::ranges::greater{}, &Racer::balance);
    return racers;
}

void draw_info_bar(Canvas& canvas, const TableView& view, const Rect& panel, double iy, bool won,
                   const Tags& tags) {
    draw_round_rect(canvas, panel.x + 54, iy, panel.w - 108, 40, 12, shape(TABLE_FILL, TABLE_LINE, tags));
    const double y = iy + 20;
    canvas.create_text(
        panel.x + 82, y,
        label("Hedef: " + text::dollars(view.race.target_balance), "gold", segoe(11), tags, Anchor::W));
    canvas.create_text(
        panel.cx(), y,
        label("Toplam El: " + std::to_string(view.race.round_count), "#d8d0bb", segoe(11), tags));
    // The player's balance is green after a win and yellow after a loss.
    canvas.create_text(panel.right() - 82, y,
                       label("Sen: " + text::dollars(view.round.balance), won ? "#2ecc71" : "#f1c40f",
                             segoe(11), tags, Anchor::E));
}

void draw_row(Canvas& canvas, const Racer& racer, int place, double tx, double tw, double ry, double rh,
              std::int64_t target, std::string_view accent, const Tags& tags) {
    // The background is rh - 6 tall, which leaves a 6 px gap between rows; the winner's row gets
    // the accent colour as its outline.
    canvas.create_rectangle(
        tx + 14, ry, tx + tw - 14, ry + rh - 6,
        shape(racer.winner ? "#102116" : "#071018", racer.winner ? accent : "#182a36", tags));
    const double text_y = ry + 23;
    canvas.create_text(tx + 32, text_y,
                       label(std::to_string(place) + ". " + racer.name,
                             racer.name == "SEN" ? "#fff7df" : "#b8d7ff", segoe(11), tags, Anchor::W));
    canvas.create_text(tx + 190, text_y,
                       label(text::dollars(racer.balance), "gold", segoe(11), tags, Anchor::W));

    const double bx = tx + 310;
    // The bar sits at least 12 px down from the row's top; for rh = 48 it sits at (48 - 16) / 2 =
    // 16.
    const double by = ry + std::max(12.0, (rh - 16) / 2);
    const double full = std::max(160.0, tw - 390);
    canvas.create_rectangle(bx, by, bx + full, by + 15, shape("#172838", "#2b4253", tags));
    // The filled part is `full` times the balance divided by the target, clamped to between 0 and
    // 1; a balance of 750 against a target of 1000 fills three quarters of the bar.
    canvas.create_rectangle(bx, by, bx + full * race_table::race_progress_ratio(racer.balance, target),
                            by + 15, shape(racer.winner ? accent : "#3498db", "", tags));
    canvas.create_text(
        tx + tw - 32, text_y,
        label(racer.role, "#9db6c9", Font{.family = "Segoe UI", .size = 9, .italic = true}, tags, Anchor::E));
}

} // namespace

void draw_race_result_panel(const TableView& view, double w, double h) {
    // Draws nothing until the race has a winner. The canvas is dereferenced without a check, so
    // callers must have one.
    if (!view.race.winner)
        return;
    Canvas& canvas = *view.widgets.canvas;
    const Tags tags{std::string(RESULT_PANEL_TAG)};
    dim_canvas(canvas, w, h, "#000000", Stipple::Gray50, tags);

    const bool won = *view.race.winner == PLAYER_WINNER;
    const std::string_view accent = won ? WON_ACCENT : LOST_ACCENT;
    // The target sizes are clamped: w = 1500 gives 960, and h = 800 gives 592 before the margins
    // are applied.
    const int target_w = static_cast<int>(std::min(1080.0, std::max(840.0, w * 0.64)));
    const int target_h = static_cast<int>(std::min(640.0, std::max(520.0, h * 0.74)));
    const Rect panel = ui_layout::canvas_modal_rect(w, h, target_w, target_h, MODAL_MARGIN, MODAL_MARGIN);
    const double cx = panel.cx();

    draw_round_rect(canvas, panel.x + 8, panel.y + 9, panel.w, panel.h, 22, shape("#000000", "", tags));
    ui_panels::draw_panel(canvas, panel, "", accent, tags, "#081018", true);

    const std::string title = won ? "YARIŞ KAZANILDI" : "YARIŞ KAYBEDİLDİ";
    // A black copy 2 px to the right and down, drawn first, acts as the accent title's shadow.
    canvas.create_text(cx + 2, panel.y + 40, label(title, "#000000", georgia(22), tags));
    canvas.create_text(cx, panel.y + 38, label(title, accent, georgia(22), tags));
    // A race can also end by elimination, when nobody else has the minimum bet left.
    const bool at_target =
        std::ranges::any_of(view.race.ai_players,
                            [&](const RaceOpponent& ai) { return ai.balance >= view.race.target_balance; }) ||
        view.round.balance >= view.race.target_balance;
    // Four subtitles: for the player or an opponent, each says whether the win came from reaching
    // the target or from the other racers dropping out.
    const std::string subtitle =
        won ? (at_target ? "Hedefe ilk sen ulaştın. Masa senin." : "Rakiplerin elendi. Masa senin.")
            : *view.race.winner + (at_target ? " hedefe önce ulaştı." : " masada en çok parayla kaldı.");
    canvas.create_text(cx, panel.y + 70, label(subtitle, "#fff7df", segoe(12), tags));

    const double iy = panel.y + 104;
    draw_info_bar(canvas, view, panel, iy, won, tags);

    const std::vector<Racer> racers = standings(view, won);
    const double tx = panel.x + 70;
    const double ty = iy + 64;
    const double tw = panel.w - 140;
    const double by = panel.bottom() - 58;
    // Rows are sized as if there were at least three racers. With by - ty = 400, available is 314:
    // three racers get min(52, 92) = 52, and six racers get 276 / 6 = 46. The extra 38 px make
    // room for the heading above the first row at ty + 42.
    const int rows = std::max(3, static_cast<int>(racers.size()));
    const double available = std::max(176.0, by - ty - 86);
    const double rh = std::min(52, std::max(42, static_cast<int>((available - 38) / rows)));
    const double table_h = rh * rows + 38;
    draw_round_rect(canvas, tx, ty, tw, table_h, 14, shape(TABLE_FILL, TABLE_LINE, tags));
    canvas.create_text(tx + 18, ty + 20, label("FİNAL SIRALAMASI", "gold", georgia(13), tags, Anchor::W));
    for (std::size_t k = 0; k < racers.size(); ++k) {
        draw_row(canvas, racers[k], static_cast<int>(k) + 1, tx, tw, ty + 42 + static_cast<double>(k) * rh,
                 rh, view.race.target_balance, accent, tags);
    }

    const std::string note =
        won ? "+" + std::to_string(RACE_COMPLETION_POINT_BONUS) + " kariyer puanı ve Yarış Çıkışı teması."
            : "Yeni yarışta hedefe daha agresif yaklaşabilirsin.";
    // The note goes 24 px below the table, but never lower than 26 px above the buttons.
    canvas.create_text(cx, std::min(ty + table_h + 24, by - 26), label(note, "#d8d0bb", segoe(11), tags));

    // Restart calls reset_current_mode, and the main menu button calls reset_game.
    ui_controls::draw_canvas_button(
        canvas, cx - 210, by, 180, 38, "TEKRAR YARIŞ", accent, "race_result_restart",
        action_command(view.actions, &GameActions::reset_current_mode), TABLE_FILL);
    ui_controls::draw_canvas_button(canvas, cx + 30, by, 180, 38, "ANA MENÜ", "#555555", "race_result_menu",
                                    action_command(view.actions, &GameActions::reset_game), TABLE_FILL);
    // Tagging both buttons with RESULT_PANEL_TAG means anything acting on that tag also reaches
    // them.
    for (const char* button : {"race_result_restart", "race_result_menu"})
        canvas.addtag(button, std::string(RESULT_PANEL_TAG));
}

} // namespace orvik::result_panels
