// Composition of the table picture: every layer redrawn from the controller's fields, in order.
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/engine.h"
#include "data/game_config.h"
#include "scene/card_context.h"
#include "scene/game_screen_ui.h"
#include "scene/journal_book.h"
#include "scene/insurance_panel.h"
#include "scene/panel_widgets.h"
#include "scene/result_panels.h"
#include "scene/table_surface.h"
#include "services/dealer_persona.h"
#include "services/progression_service.h"

namespace orvik::game_screen_ui {

namespace {

constexpr std::string_view TOTAL_COLOR = "#f1c40f";
constexpr std::string_view BUST_COLOR = "#ff5555";
constexpr std::string_view INSURANCE_COLOR = "#74c0f2";
constexpr std::string_view UI_TEXT = "ui_text";
constexpr int SHOE_CARDS = 5;
constexpr int CARD_SPACING = 40;
constexpr int SPLIT_OFFSET = 180;

ItemOptions ui_text(std::string text, std::string_view colour, double size) {
    ItemOptions o;
    o.text = std::move(text);
    o.fill = std::string(colour);
    o.font = Font{.family = "Segoe UI", .size = size, .bold = true};
    o.tags = {std::string(UI_TEXT)};
    return o;
}

// The deck pile: card flights start from its top card at (w - 140, 60).
void draw_shoe(const CardDrawContext& cards, double w) {
    for (int i = 0; i < SHOE_CARDS; ++i)
        draw_card_obj(cards, w - 140 - 2 * i, 60 + 2 * i, std::nullopt, true);
}

void draw_dealer(const BlackjackVelmoraMaster& game, const CardDrawContext& cards, double cx, bool show_all) {
    const Hand& hand = game.dealer_hand;
    const bool hole_shown = show_all || game.game_over || game.dealer_revealed;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // The hole card is left to its turn-over animation while that runs.
        if (i == 1 && game.revealing_dealer_card)
            continue;
        draw_card_obj(cards, cx - 70 + CARD_SPACING * static_cast<double>(i), 90, hand[i],
                      i == 1 && !hole_shown);
    }
    const bool whole = show_all || game.game_over;
    const int score = BlackjackEngine::calc_score(whole ? hand : Hand{hand.front()});
    cards.canvas.create_text(
        cx, 245, ui_text("KASA: " + std::to_string(score) + (whole ? "" : "+?"), TOTAL_COLOR, 14));
}

void draw_player_hands(const BlackjackVelmoraMaster& game, const CardDrawContext& cards, double cx,
                       double h) {
    for (std::size_t k = 0; k < game.player_hands.size(); ++k) {
        const Hand& hand = game.player_hands[k];
        if (hand.empty())
            continue;
        const double offset = game.is_split ? (k == 0 ? -SPLIT_OFFSET : SPLIT_OFFSET) : 0;
        if (game.is_split && static_cast<int>(k) == game.active_hand_index)
            cards.canvas.create_text(cx + offset, h - 290, ui_text("▼ ŞU ANKİ EL ▼", "gold", 12));
        for (std::size_t i = 0; i < hand.size(); ++i)
            draw_card_obj(cards, cx - 70 + CARD_SPACING * static_cast<double>(i) + offset, h - 240, hand[i],
                          false);
        const int score = BlackjackEngine::calc_score(hand);
        const std::string name = game.is_split ? "EL " + std::to_string(k + 1) : "OYUNCU";
        cards.canvas.create_text(
            cx + offset, h - 88,
            ui_text(name + ": " + std::to_string(score), score > 21 ? BUST_COLOR : TOTAL_COLOR, 14));
    }
}

void draw_insurance_summary(const BlackjackVelmoraMaster& game, Canvas& canvas, double cx, double h) {
    if (game.insurance_message.empty() || game.insurance_pending || game.game_over)
        return;
    canvas.create_text(cx, h - 34, ui_text(game.insurance_message, INSURANCE_COLOR, 11));
}

// The floating buttons of the result, bankrupt and insurance panels are canvases placed straight
// in the container; each redraw makes them anew.
void remove_floating_canvases(BlackjackVelmoraMaster& game) {
    for (Canvas* widget : game.main_container->findChildren<Canvas*>(Qt::FindDirectChildrenOnly)) {
        if (widget == game.canvas)
            continue;
        widget->hide();
        widget->deleteLater();
    }
}

} // namespace

void render_scene(BlackjackVelmoraMaster& game, bool show_all) {
    if (game.in_menu || !game.canvas)
        return;
    Canvas& canvas = *game.canvas;
    panel_widgets::clear_result_widgets(game);
    if (game.main_container)
        remove_floating_canvases(game);
    canvas.delete_items("all");

    // A canvas that has not been shown yet has no size of its own.
    const int w = canvas.width();
    const int h = canvas.height();
    if (!canvas.isVisible() || w <= 1) {
        game.scheduler.after(LAYOUT_RETRY_MS, [&game] { render_scene(game); });
        return;
    }
    const double cx = w / 2.0;

    const std::string card_theme = game_config::normalize_theme_id(game.settings.theme);
    const table_surface::SurfaceContext surface{.canvas = canvas,
                                                .vm = *game.vm,
                                                .table_theme = game.settings.table_theme,
                                                .card_theme = card_theme,
                                                .devil_level =
                                                    progression_service::get_devil_card_level(game),
                                                .width = w,
                                                .height = h};
    table_surface::draw_table_texture(surface);
    table_surface::draw_skin_special_effects(surface);
    journal_book::draw_hand_journal_book(game, w, h);
    dealer_persona::draw_dealer_comment(game, w, h);

    const CardDrawContext cards = card_context::from_game(game, canvas);
    draw_shoe(cards, w);
    if (!game.dealer_hand.empty())
        draw_dealer(game, cards, cx, show_all);
    draw_player_hands(game, cards, cx, h);
    draw_insurance_summary(game, canvas, cx, h);
    insurance_panel::draw_insurance_offer(game, w, h);

    const bool result_shown = result_panels::result_panel_active(game);
    if (result_shown && game.game_mode == game_config::GAME_MODE_RACE && game.race_winner)
        result_panels::draw_race_result_panel(game, w, h);
    else if (result_shown)
        result_panels::draw_result_panel(game, w, h);
    if (game.game_over && !result_shown)
        result_panels::draw_level_reward_panel(game, w, h);
    if (game.is_bankrupt)
        result_panels::draw_bankrupt_panel(game, w, h);
    if (game.journal_open)
        journal_book::draw_hand_journal_overlay(game, w, h);
}

} // namespace orvik::game_screen_ui
