// Composition of the table picture: every layer redrawn from the game's state, in order.
#include <QWidget>

#include "data/game_config.h"
#include "game/engine.h"
#include "scene/card_context.h"
#include "scene/card_spots.h"
#include "scene/card_theme_effects.h"
#include "scene/coach_panel.h"
#include "scene/dealer_plaque.h"
#include "scene/game_screen_ui.h"
#include "scene/insurance_panel.h"
#include "scene/journal_book.h"
#include "scene/panel_widgets.h"
#include "scene/race_table.h"
#include "scene/result_panels.h"
#include "scene/table_accessories.h"
#include "scene/table_surface.h"
#include "scene/tutorial_overlay.h"
#include "services/progression_service.h"

namespace orvik::game_screen_ui {

namespace {

constexpr std::string_view TOTAL_COLOR = "#f1c40f";
constexpr std::string_view BUST_COLOR = "#ff5555";
constexpr std::string_view INSURANCE_COLOR = "#74c0f2";
constexpr std::string_view UI_TEXT = "ui_text";
constexpr int SHOE_CARDS = 5;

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
    draw_card_pile(cards, w - 140, 60, QPointF(-2, 2), SHOE_CARDS);
}

void draw_dealer(const TableView& view, const CardDrawContext& cards, double w, bool show_all) {
    const Hand& hand = view.round.dealer_hand;
    const bool hole_shown = show_all || view.round.game_over || view.round.dealer_revealed;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        // The hole card is left to its turn-over animation while that runs.
        if (i == 1 && view.effects.cards.revealing_dealer_card)
            continue;
        const QPointF spot = card_spots::dealer_card(w, i);
        draw_card_obj(cards, spot.x(), spot.y(), hand[i], i == 1 && !hole_shown);
    }
    const bool whole = show_all || view.round.game_over;
    const int score = BlackjackEngine::calc_score(whole ? hand : Hand{hand.front()});
    cards.canvas.create_text(
        w / 2, 245, ui_text("KASA: " + std::to_string(score) + (whole ? "" : "+?"), TOTAL_COLOR, 14));
}

void draw_player_hands(const TableView& view, const CardDrawContext& cards, double w, double h) {
    const double cx = w / 2;
    for (std::size_t k = 0; k < view.round.player_hands.size(); ++k) {
        const Hand& hand = view.round.player_hands[k];
        if (hand.empty())
            continue;
        const double offset = card_spots::hand_offset(view.round.is_split, k);
        // Once the hands are settled none is in play.
        if (view.round.is_split && !view.round.game_over &&
            static_cast<int>(k) == view.round.active_hand_index)
            cards.canvas.create_text(cx + offset, h - 290, ui_text("▼ ŞU ANKİ EL ▼", "gold", 12));
        for (std::size_t i = 0; i < hand.size(); ++i) {
            const QPointF spot = card_spots::player_card(w, h, view.round.is_split, k, i);
            draw_card_obj(cards, spot.x(), spot.y(), hand[i], false);
        }
        const int score = BlackjackEngine::calc_score(hand);
        const std::string name = view.round.is_split ? "EL " + std::to_string(k + 1) : "OYUNCU";
        cards.canvas.create_text(
            cx + offset, h - 88,
            ui_text(name + ": " + std::to_string(score), score > 21 ? BUST_COLOR : TOTAL_COLOR, 14));
    }
}

// The cards in play with their totals and names, as they lie over the shoe.
void draw_cards_in_play(const TableView& view, const CardDrawContext& cards, int w, int h, bool show_all) {
    if (!view.round.dealer_hand.empty())
        draw_dealer(view, cards, w, show_all);
    draw_player_hands(view, cards, w, h);
    if (view.round.game_mode == game_config::GAME_MODE_RACE)
        race_table::draw_race_ai_players(view, w, h);
}

void draw_insurance_summary(const TableView& view, Canvas& canvas, double cx, double h) {
    if (view.round.insurance_message.empty() || view.round.insurance_pending || view.round.game_over)
        return;
    canvas.create_text(cx, h - 34, ui_text(view.round.insurance_message, INSURANCE_COLOR, 11));
}

// The floating buttons of the result, bankrupt and insurance panels are canvases placed straight
// in the container; each redraw makes them anew.
void remove_floating_canvases(const TableView& view) {
    for (Canvas* widget : view.window.main_container->findChildren<Canvas*>(Qt::FindDirectChildrenOnly)) {
        if (widget == view.widgets.canvas)
            continue;
        widget->hide();
        widget->deleteLater();
    }
}

// Every layer of the table, bottom to top, on a canvas just cleared.
void lay_table(const TableView& view, Canvas& canvas, bool show_all) {
    const int w = canvas.width();
    const int h = canvas.height();
    const double cx = w / 2.0;

    const std::string card_theme = game_config::normalize_theme_id(view.profile.settings.theme);
    const table_surface::SurfaceContext surface{.canvas = canvas,
                                                .vm = *view.assets.vm,
                                                .table_theme = view.profile.settings.table_theme,
                                                .card_theme = card_theme,
                                                .devil_level =
                                                    progression_service::get_devil_card_level(view.progress),
                                                .width = w,
                                                .height = h};
    table_surface::draw_ground(surface, still_pictures(view));
    table_accessories::draw_table_accessories(view, w, h);
    journal_book::draw_hand_journal_book(view, w, h);
    dealer_plaque::draw_dealer_comment(view, w, h);

    const bool race = view.round.game_mode == game_config::GAME_MODE_RACE;
    const CardDrawContext cards = card_context::for_cards_at_rest(view, canvas);
    draw_shoe(cards, w);
    if (race)
        race_table::draw_race_scoreboard(view, w, h);
    draw_cards_in_play(view, cards, w, h, show_all);
    card_theme_effects::update_diamond_glitter_animation(view, w, h, show_all);
    card_theme_effects::update_vegas_neon_animation(view, show_all);
    draw_insurance_summary(view, canvas, cx, h);
    insurance_panel::draw_insurance_offer(view, w, h);
    // Over the offer's shade, beside its box.
    coach_panel::draw_coach_panel(view, w, h);
    const bool tutorial = view.round.game_mode == game_config::GAME_MODE_TUTORIAL;
    if (tutorial)
        tutorial_overlay::draw_tutorial_overlay(view, w, h);

    const bool result_shown = result_panels::result_panel_active(view);
    // A hand settled while the journal was open shows its result: the book closes as it comes.
    if (result_shown && !view.widgets.result_was_shown)
        view.widgets.journal_open = false;
    view.widgets.result_was_shown = result_shown;
    if (result_shown && race && view.race.winner)
        result_panels::draw_race_result_panel(view, w, h);
    else if (result_shown && !view.round.is_bankrupt)
        result_panels::draw_result_panel(view, w, h);
    // Nothing of a lesson earns a level; a reward left from before must not cover its panels.
    if (view.round.game_over && !result_shown && !tutorial)
        result_panels::draw_level_reward_panel(view, w, h);
    if (view.round.is_bankrupt)
        result_panels::draw_bankrupt_panel(view, w, h);
    if (view.widgets.journal_open) {
        journal_book::draw_hand_journal_overlay(view, w, h);
        // The panels' floating buttons would stand above the open book and take its clicks.
        for (const CanvasItem* item : canvas.items())
            if (item->type == ItemType::Window)
                canvas.configure(item->id, [](ItemOptions& o) { o.hidden = true; });
    }
    // The smoke rising meanwhile is drawn again at once rather than at its next frame.
    table_accessories::redraw_cigarette_puff(view);
    card_theme_effects::update_devil_card_shine_animation(view, show_all);
}

// A canvas that has not been shown yet has no size of its own.
bool laid_out(const Canvas& canvas) {
    return canvas.isVisible() && canvas.width() > 1;
}

} // namespace

void render_scene(const TableView& view, bool show_all) {
    if (view.screen.in_menu || !view.widgets.canvas)
        return;
    refresh_buttons(view);
    Canvas& canvas = *view.widgets.canvas;
    panel_widgets::clear_result_widgets(view.widgets);
    if (view.window.main_container)
        remove_floating_canvases(view);
    if (!laid_out(canvas)) {
        canvas.delete_items("all");
        view.scheduler.after(LAYOUT_RETRY_MS, [&view] { render_scene(view); });
        return;
    }
    // Laid anew from the state, but what did not change is kept: a card landing repaints the card.
    canvas.redraw([&] { lay_table(view, canvas, show_all); });
}

void redraw_cards(const TableView& view, bool show_all) {
    Canvas* canvas = view.widgets.canvas;
    const auto lay_cards = [&] {
        const CardDrawContext cards = card_context::for_cards_at_rest(view, *canvas);
        draw_shoe(cards, canvas->width());
        draw_cards_in_play(view, cards, canvas->width(), canvas->height(), show_all);
    };
    if (view.screen.in_menu || !canvas || !laid_out(*canvas) || !canvas->redraw(CARD_TAG, lay_cards))
        render_scene(view, show_all);
}

} // namespace orvik::game_screen_ui
