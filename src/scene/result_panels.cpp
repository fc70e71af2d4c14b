/*
 * Draws the overlays at the end of a hand: the hand result panel, a standalone level reward panel
 * and the bankruptcy panel. The result panel's size comes from its fitted texts, and it is placed
 * above the player's cards whenever it fits there. Its layers go dim layer, dressing sparkles,
 * shadow, rings, body, ornaments, rarity badge, text, reward block and button, so that each later
 * item lies over the earlier ones. Buttons are placed through panel_widgets and run GameActions
 * members. Each panel's items carry that panel's tag.
 */
#include "scene/result_panels.h"

#include <algorithm>

#include "data/game_config.h"
#include "scene/card_spots.h"
#include "scene/panel_items.h"
#include "scene/panel_widgets.h"
#include "scene/result_dressing.h"
#include "ui/canvas_text.h"
#include "ui/round_rect.h"
#include "ui/ui_panels.h"

namespace orvik::result_panels {

namespace {

using namespace panel_items;
using canvas_text::fit_canvas_text;
using canvas_text::FittedText;

constexpr double MODAL_MARGIN = 34;
// Between the panel's shadow and the top of the player's cards.
constexpr double CARDS_GAP = 16;
// The result text starts this far below the panel's top, and as much room is kept under it.
constexpr double TEXT_TOP = 38;
// Text is kept 45 pixels in from each side of the panel.
constexpr double CONTENT_INSET = 90;
// The result panel's height never goes below this, unless h - 80 is smaller.
constexpr double MIN_PANEL_HEIGHT = 330;
constexpr int NEXT_BUTTON_HEIGHT = 48;
constexpr double BANKRUPT_TITLE_Y = 92;
constexpr double BANKRUPT_LINES_Y = 172;

// A present but empty message counts as no reward.
bool has_level_reward(const TableView& view) {
    return view.round.level_reward_message && !view.round.level_reward_message->empty();
}

bool has(const std::string& status, std::string_view part) {
    return status.find(part) != std::string::npos;
}

// Gold for a win, blue for money back, grey for a surrender, red for a loss; a dressed look over
// all. Only the player's own result counts: a race's opponents have lines of their own, and split
// hands weigh their wins against their losses.
std::string border_color(const std::string& status, const result_dressing::ResultDressing& dressing) {
    // A dressed look takes the rarity colour whatever the outcome.
    if (dressing.dressed())
        return dressing.color;
    // Checked first, so a surrender colours the border grey even when the status holds other
    // result words.
    if (has(status, "PES ETTİN"))
        return "#a0a0a0";
    // On a split, each hand's text after its "N. EL: " marker scores +1 for WIN, 0 for PUSH and -1
    // otherwise. For example, "1. EL: WIN" with "2. EL: BUST" sums to 0, which gives blue. A
    // missing marker adds nothing.
    if (has(status, "1. EL: ")) {
        int balance = 0;
        for (const std::string_view hand : {"1. EL: ", "2. EL: "}) {
            const std::size_t at = status.find(hand);
            if (at == std::string::npos)
                continue;
            const std::string_view result = std::string_view(status).substr(at + hand.size());
            balance += result.starts_with("WIN") ? 1 : result.starts_with("PUSH") ? 0 : -1;
        }
        return balance > 0 ? "gold" : balance == 0 ? "#3498db" : "#e74c3c";
    }
    // With no split, a win word gives gold, a status that starts with BERABERE or holds "SEN:
    // BERABERE" gives blue, and anything else gives red.
    if (has(status, "TEBRİKLER") || has(status, "KAZANDIN"))
        return "gold";
    if (status.starts_with("BERABERE") || has(status, "SEN: BERABERE"))
        return "#3498db";
    return "#e74c3c";
}

void draw_level_reward_block(Canvas& canvas, const Rect& panel, double top, const FittedText& reward,
                             double content_w, const Tags& tags) {
    // A separator 14 below the result text. Then the heading 25 below the separator, then the
    // reward text with its top about 47 below it; reward_area in draw_result_panel reserves 50
    // plus the text's height plus 8 for this.
    const double c = top + 14;
    canvas.create_line({panel.x + 34, c, panel.right() - 34, c}, shape("#6b5214", "", tags, 2));
    canvas.create_text(panel.cx(), c + 25, label("LEVEL ÖDÜLÜ", "gold", segoe(15), tags));
    canvas.create_text(panel.cx(), c + 47 + reward.height / 2,
                       block(reward.text, "#fff7df", reward.font, content_w, tags));
}

} // namespace

bool result_panel_active(const TableView& view) {
    // All four must hold: not the tutorial, a status to show, a finished round, and either a
    // pending bet or bankruptcy.
    return view.round.game_mode != game_config::GAME_MODE_TUTORIAL && !view.round.status_message.empty() &&
           view.round.game_over && (view.round.awaiting_new_bet || view.round.is_bankrupt);
}

Rect panel_above_hand(double w, double h, double panel_w, double panel_h, double margin) {
    // The clearance is the player row's rise plus CARDS_GAP. When the panel fits above it, that
    // clearance replaces `margin` as the last argument to canvas_modal_rect.
    const double above_cards = card_spots::PLAYER_ROW_RISE + CARDS_GAP;
    const bool fits_above = panel_h <= h - margin - above_cards;
    return ui_layout::canvas_modal_rect(w, h, panel_w, panel_h, margin, fits_above ? above_cards : margin);
}

void draw_result_panel(const TableView& view, double w, double h) {
    Canvas& canvas = *view.widgets.canvas;
    const Tags tags{std::string(RESULT_PANEL_TAG)};
    // The dim layer goes first so that every panel item lies over it.
    dim_canvas(canvas, w, h, "#000", Stipple::Gray50, tags);

    const bool reward = has_level_reward(view);
    // 40% of the width, or 46% with a reward, held to 620..880: w = 1600 gives 640, or 736 with a
    // reward, and w = 1200 gives 620.
    const int panel_w = static_cast<int>(std::min(880.0, std::max(620.0, w * (reward ? 0.46 : 0.4))));
    // With a reward, the result text's last limit drops from 240 to 210, leaving height for the
    // reward block.
    const FittedText result = fit_canvas_text(canvas, view.round.status_message, "Segoe UI", 23, 13,
                                              panel_w - CONTENT_INSET, reward ? 210 : 240);
    const FittedText reward_text = reward ? fit_canvas_text(canvas, *view.round.level_reward_message,
                                                            "Segoe UI", 13, 10, panel_w - CONTENT_INSET, 210)
                                          : FittedText{};

    // A bankrupt round never gets the next-hand button, even while awaiting a bet.
    const bool next_hand = view.round.awaiting_new_bet && !view.round.is_bankrupt;
    const double button_area = next_hand ? 92 : 34;
    const double reward_area = reward ? 50 + reward_text.height + 8 : 0;
    // With a result 60 high, no reward and the button, 38 + 60 + 92 + 38 = 228, so the floor of
    // 330 applies; the cap of h - 80 wins over that floor on a short canvas.
    const double panel_h = std::min(
        h - 80, std::max(MIN_PANEL_HEIGHT, TEXT_TOP + result.height + reward_area + button_area + 38));
    const Rect panel = panel_above_hand(w, h, panel_w, panel_h, MODAL_MARGIN);
    const double content_w = panel.w - CONTENT_INSET;
    const double cx = panel.cx();

    const result_dressing::ResultDressing dressing = result_dressing::active_dressing(view);
    const std::string border = border_color(view.round.status_message, dressing);
    if (dressing.dressed())
        result_dressing::draw_sparkles(canvas, dressing, w, h);
    // A black shadow offset 6 right and 7 down, drawn before the rings and the body so both cover
    // it.
    draw_round_rect(canvas, panel.x + 6, panel.y + 7, panel.w, panel.h, 20, shape("#000000", "", tags));
    result_dressing::draw_rings(canvas, dressing, panel);
    // The body is drawn after the rings and before the ornaments, so the ornaments show on its
    // face.
    ui_panels::draw_panel(canvas, panel, "", border, tags, "#151515", true);
    result_dressing::draw_ornaments(canvas, dressing, panel);
    if (dressing.dressed())
        result_dressing::draw_rarity_label(canvas, dressing, panel);

    const double text_y = panel.y + TEXT_TOP + result.height / 2;
    // A black copy offset 1 right and 2 down, drawn before the white text, gives it a drop shadow.
    canvas.create_text(cx + 1, text_y + 2, block(result.text, "#000000", result.font, content_w, tags));
    canvas.create_text(cx, text_y, block(result.text, "white", result.font, content_w, tags));
    if (reward)
        draw_level_reward_block(canvas, panel, panel.y + TEXT_TOP + result.height, reward_text, content_w,
                                tags);

    if (!next_hand)
        return;
    // A completed run offers a fresh run through reset_current_mode on a wider button; otherwise
    // the button prepares the next hand.
    const bool run_over = view.round.game_mode == game_config::GAME_MODE_RUN && view.round.is_run_complete;
    panel_widgets::place_panel_button(
        view, view.widgets.result_widgets, cx, panel.bottom() - 44, run_over ? "YENİ RUN" : "YENİ EL", border,
        run_over ? &GameActions::reset_current_mode : &GameActions::prepare_next_hand, run_over ? 170 : 150,
        NEXT_BUTTON_HEIGHT, {std::string(RESULT_PANEL_TAG), std::string(ROUND_WIDGET_TAG)});
}

void draw_level_reward_panel(const TableView& view, double w, double h) {
    if (!has_level_reward(view))
        return;
    Canvas& canvas = *view.widgets.canvas;
    const Tags tags{std::string(LEVEL_REWARD_TAG)};
    // A fixed 520 by 230 panel with no dim layer under it.
    const Rect panel = ui_layout::canvas_modal_rect(w, h, 520, 230, MODAL_MARGIN, MODAL_MARGIN);
    ui_panels::draw_panel(canvas, panel, "", "gold", tags, "#101010", true);
    canvas.create_text(panel.cx(), panel.y + 34, label("LEVEL ÖDÜLÜ", "gold", segoe(18), tags));
    // The reward text is fitted within the panel less 52 in width and 84 in height, and centred
    // 120 below the top.
    const FittedText reward = fit_canvas_text(canvas, *view.round.level_reward_message, "Segoe UI", 12, 9,
                                              panel.w - 52, panel.h - 84);
    canvas.create_text(panel.cx(), panel.y + 120,
                       block(reward.text, "white", reward.font, panel.w - 52, tags));
}

void draw_bankrupt_panel(const TableView& view, double w, double h) {
    Canvas& canvas = *view.widgets.canvas;
    const Tags tags{std::string(BANKRUPT_PANEL_TAG)};
    // A heavier Gray75 dim than the result panel's Gray50.
    dim_canvas(canvas, w, h, "#000", Stipple::Gray75, tags);
    const Rect panel = ui_layout::canvas_modal_rect(w, h, 560, 320, MODAL_MARGIN, MODAL_MARGIN);
    ui_panels::draw_panel(canvas, panel, "", "red", tags, "#121212", true);
    // Title and lines well apart, both clear of the panel's inner frame.
    canvas.create_text(panel.cx(), panel.y + BANKRUPT_TITLE_Y, label("İFLAS ETTİN!", "red", segoe(40), tags));

    // The classic ending is the default for any mode other than run and race.
    std::string ending = "Klasik oyun sona erdi.";
    if (view.round.game_mode == game_config::GAME_MODE_RUN)
        ending = "Bu run burada sona erdi.";
    else if (view.round.game_mode == game_config::GAME_MODE_RACE)
        ending = "Yarış masasından elendin.";
    ItemOptions lines = label("Tüm bakiyen tükendi.\n" + ending, "white", segoe(14, false), tags);
    lines.justify = Justify::Center;
    canvas.create_text(panel.cx(), panel.y + BANKRUPT_LINES_Y, lines);

    // Unlike the result panel's button, this one carries only the bankrupt panel's tag.
    panel_widgets::place_panel_button(view, view.widgets.result_widgets, panel.cx(), panel.bottom() - 70,
                                      "ANA MENÜYE DÖN", "#555", &GameActions::reset_game, 200, 50, tags);
}

} // namespace orvik::result_panels
