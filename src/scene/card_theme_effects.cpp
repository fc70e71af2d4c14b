#include "scene/card_theme_effects.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "scene/card_look.h"
#include "scene/card_spots.h"
#include "scene/game_screen_ui.h"

namespace orvik::card_theme_effects {

namespace {

constexpr std::string_view GLITTER_THEME = "ELMAS";
constexpr std::string_view NEON_THEME = "LAS_VEGAS";

// The sparkles' place among the layers: the renderer leaves this hidden mark where they belong,
// and a tick's sparkles go just above it, under the panels and overlays drawn after the cards.
constexpr std::string_view GLITTER_LAYER_TAG = "diamond_glitter_layer";

constexpr std::array<std::string_view, 4> SPARKLE_COLOURS{"#ffffff", "#dff8ff", "#b3ecff", "#81d4fa"};
// From a card's top-left corner.
constexpr std::array<QPointF, 8> SPARKLE_POINTS{{
    {18, 34},
    {74, 30},
    {27, 62},
    {66, 72},
    {22, 101},
    {78, 105},
    {47, 20},
    {48, 118},
}};
// Arm length of a sparkle at each pulse; 0 is dark. Neighbouring points are two pulses apart.
constexpr std::array<int, GLITTER_PHASES> SPARKLE_ARMS{2, 3, 4, 4, 0, 0, 0, 0, 0, 3, 2, 0};
constexpr int SPARKLE_PULSE_STEP = 2;

struct RedrawSpec {
    std::string_view theme;
    int tick_ms;
    double phases;
    RedrawEffect EffectTimers::*effect;
    // Whether the cards show the effect at a phase, when at some they do not.
    bool (*shows)(double phase) = nullptr;
};
constexpr RedrawSpec SHINE{card_themes::DEVIL_CARD_THEME_ID, SHINE_TICK_MS, SHINE_PHASES,
                           &EffectTimers::devil_shine, card_drawing::devil_shine_shows};
constexpr RedrawSpec NEON{NEON_THEME, NEON_TICK_MS, NEON_PHASES, &EffectTimers::vegas_neon};

// The effect of `theme` may run: its theme is on and a hand is in play at the table.
bool effect_holds(const TableView& view, std::string_view theme) {
    return game_config::normalize_theme_id(view.profile.settings.theme) == theme && !view.screen.in_menu &&
           !view.round.game_over;
}

// A floating panel button, such as the insurance offer's, is a widget that every redraw makes
// anew; a redraw between its press and its release would swallow the click.
bool panel_buttons_up(const TableView& view) {
    for (const auto* widgets : {&view.widgets.insurance_widgets, &view.widgets.result_widgets})
        for (const QPointer<QWidget>& widget : *widgets)
            if (widget)
                return true;
    return false;
}

// Where the cards in place lie: the dealer's, except the hole card while it is face down or
// turning over, and every card of the player's hands.
std::vector<QPointF> sparkling_cards(const TableView& view, double w, double h, bool show_all) {
    const RoundState& round = view.round;
    const bool hole_down = !show_all && !round.game_over && !round.dealer_revealed;
    std::vector<QPointF> cards;
    for (std::size_t i = 0; i < round.dealer_hand.size(); ++i) {
        if (i == 1 && (hole_down || view.effects.cards.revealing_dealer_card))
            continue;
        cards.push_back(card_spots::dealer_card(w, i));
    }
    for (std::size_t k = 0; k < round.player_hands.size(); ++k)
        for (std::size_t i = 0; i < round.player_hands[k].size(); ++i)
            cards.push_back(card_spots::player_card(w, h, round.is_split, k, i));
    return cards;
}

void glitter_tick(const TableView& view, bool show_all) {
    GlitterEffect& glitter = view.effects.diamond_glitter;
    glitter.job.reset();
    if (!effect_holds(view, GLITTER_THEME) || !view.widgets.canvas) {
        stop_diamond_glitter(view);
        return;
    }
    glitter.phase = (glitter.phase + 1) % GLITTER_PHASES;
    draw_diamond_glitter_overlay(view, view.widgets.canvas->width(), view.widgets.canvas->height(), show_all);
    glitter.job = view.scheduler.after(GLITTER_TICK_MS, [&view, show_all] { glitter_tick(view, show_all); });
}

void stop_redraw_effect(const TableView& view, const RedrawSpec& spec) {
    RedrawEffect& effect = view.effects.*spec.effect;
    if (effect.job)
        view.scheduler.cancel(*effect.job);
    effect.job.reset();
}

void redraw_tick(const TableView& view, const RedrawSpec& spec, bool show_all) {
    RedrawEffect& effect = view.effects.*spec.effect;
    effect.job.reset();
    // Without the table the chain ends, whatever screen came instead.
    if (!effect_holds(view, spec.theme) || !view.widgets.canvas) {
        stop_redraw_effect(view, spec);
        return;
    }
    const double before = effect.phase;
    effect.phase = std::fmod(effect.phase + 1, spec.phases);
    // From one phase to the next with the effect off the cards, the table stays as it is. (Any
    // flight or panel that held back the last redraw ended with one of its own.)
    const bool moved = !spec.shows || spec.shows(before) || spec.shows(effect.phase);
    // A card in flight is not interrupted by a full redraw, nor a panel button under the pointer.
    if (moved && !view.round.animating && !panel_buttons_up(view)) {
        struct Redrawing {
            bool& flag;
            explicit Redrawing(bool& f) : flag(f) { flag = true; }
            ~Redrawing() { flag = false; }
        } redrawing(effect.redrawing);
        game_screen_ui::redraw_cards(view, show_all);
    }
    effect.job =
        view.scheduler.after(spec.tick_ms, [&view, &spec, show_all] { redraw_tick(view, spec, show_all); });
}

void update_redraw_effect(const TableView& view, const RedrawSpec& spec, bool show_all) {
    if (!effect_holds(view, spec.theme)) {
        stop_redraw_effect(view, spec);
        return;
    }
    RedrawEffect& effect = view.effects.*spec.effect;
    if (effect.redrawing || effect.job)
        return;
    effect.job =
        view.scheduler.after(spec.tick_ms, [&view, &spec, show_all] { redraw_tick(view, spec, show_all); });
}

} // namespace

void update_diamond_glitter_animation(const TableView& view, double w, double h, bool show_all) {
    if (!effect_holds(view, GLITTER_THEME)) {
        stop_diamond_glitter(view);
        return;
    }
    if (view.widgets.canvas) {
        ItemOptions mark;
        mark.hidden = true;
        mark.tags = {std::string(GLITTER_LAYER_TAG)};
        view.widgets.canvas->delete_items(GLITTER_LAYER_TAG);
        view.widgets.canvas->create_rectangle(0, 0, 0, 0, mark);
    }
    draw_diamond_glitter_overlay(view, w, h, show_all);
    if (view.effects.diamond_glitter.job)
        return;
    view.effects.diamond_glitter.job =
        view.scheduler.after(GLITTER_TICK_MS, [&view, show_all] { glitter_tick(view, show_all); });
}

void draw_diamond_glitter_overlay(const TableView& view, double w, double h, bool show_all) {
    if (view.screen.in_menu || !view.widgets.canvas)
        return;
    if (!effect_holds(view, GLITTER_THEME)) {
        stop_diamond_glitter(view);
        return;
    }
    Canvas& canvas = *view.widgets.canvas;
    canvas.delete_items(GLITTER_TAG);
    const int phase = view.effects.diamond_glitter.phase;
    ItemOptions spark;
    spark.outline = "";
    spark.tags = {std::string(GLITTER_TAG)};
    for (const QPointF card : sparkling_cards(view, w, h, show_all)) {
        for (int idx = 0; idx < static_cast<int>(SPARKLE_POINTS.size()); ++idx) {
            const int arm = SPARKLE_ARMS[(phase + SPARKLE_PULSE_STEP * idx) % GLITTER_PHASES];
            if (arm == 0)
                continue;
            spark.fill = std::string(SPARKLE_COLOURS[(phase + idx) % SPARKLE_COLOURS.size()]);
            const QPointF at = card + SPARKLE_POINTS[idx];
            canvas.create_rectangle(at.x() - arm, at.y() - 1, at.x() + arm, at.y() + 1, spark);
            canvas.create_rectangle(at.x() - 1, at.y() - arm, at.x() + 1, at.y() + arm, spark);
        }
    }
    canvas.raise(GLITTER_TAG, Target(GLITTER_LAYER_TAG));
}

void update_vegas_neon_animation(const TableView& view, bool show_all) {
    update_redraw_effect(view, NEON, show_all);
}

void update_devil_card_shine_animation(const TableView& view, bool show_all) {
    update_redraw_effect(view, SHINE, show_all);
}

void stop_diamond_glitter(const TableView& view) {
    GlitterEffect& glitter = view.effects.diamond_glitter;
    if (glitter.job)
        view.scheduler.cancel(*glitter.job);
    glitter.job.reset();
    if (view.widgets.canvas)
        view.widgets.canvas->delete_items(GLITTER_TAG);
}

void stop_devil_card_shine(const TableView& view) {
    stop_redraw_effect(view, SHINE);
}

void stop_vegas_neon_animation(const TableView& view) {
    stop_redraw_effect(view, NEON);
}

} // namespace orvik::card_theme_effects
