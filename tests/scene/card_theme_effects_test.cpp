#include "scene/card_theme_effects.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "scene/card_renderer.h"
#include "scene/card_spots.h"
#include "scene/table_screen.h"

namespace orvik {
namespace {

using namespace card_theme_effects;
using testing::card;

class CardThemeEffects : public testing::TableScreen {
protected:
    // A hand in play, the hole card down, drawn once in `theme`.
    void play_in(const std::string& theme) {
        game.profile.settings.theme = theme;
        game.round.dealer_hand = {card("K", "♠"), card("7", "♥")};
        game.round.player_hands = {{card("9", "♦"), card("5", "♣")}};
        game.round.game_over = false;
        game.round.dealer_revealed = false;
        render();
    }
    void render(bool show_all = false) { game_screen_ui::render_scene(game.table, show_all); }
    // The game screen built anew in the emptied container, as a screen switch does.
    void rebuild() {
        for (QWidget* child : game.window.main_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game_screen_ui::setup_game_ui(game.table);
        settle();
    }
    void advance(std::int64_t ms) { t.scheduler->advance(ms); }

    std::vector<ItemId> ids_without(std::string_view tag) {
        std::vector<ItemId> ids;
        for (const CanvasItem* item : table().items())
            if (!item->has_tag(tag))
                ids.push_back(item->id);
        return ids;
    }
    // Position of the first item with `tag` in the drawing order.
    std::ptrdiff_t first_index(std::string_view tag) {
        const auto all = table().items();
        return std::find_if(all.begin(), all.end(), [&](const CanvasItem* i) { return i->has_tag(tag); }) -
               all.begin();
    }
    std::ptrdiff_t last_index(std::string_view tag) {
        const auto all = table().items();
        const auto last =
            std::find_if(all.rbegin(), all.rend(), [&](const CanvasItem* i) { return i->has_tag(tag); });
        return all.rend() - last - 1;
    }
    // The sparkle's horizontal bar centred on (x, y), if there is one.
    const CanvasItem* bar_at(double x, double y) {
        for (const CanvasItem* item : items(std::string(GLITTER_TAG)))
            if (item->coords[1] == y - 1 && item->coords[3] == y + 1 &&
                (item->coords[0] + item->coords[2]) / 2 == x)
                return item;
        return nullptr;
    }
};

TEST_F(CardThemeEffects, SparklesAtPhaseZeroOnTheVisibleCardsOnly) {
    struct Case {
        const char* what;
        bool dealer_revealed;
        bool turning;
        std::size_t cards;
    };
    for (const Case& c : {Case{"hole card down", false, false, 3}, Case{"hole card shown", true, false, 4},
                          Case{"hole card turning over", true, true, 3}}) {
        play_in("ELMAS");
        game.round.dealer_revealed = c.dealer_revealed;
        game.effects.cards.revealing_dealer_card = c.turning;
        render();
        // Five of the eight points of a card shine at phase 0, each a plus of two bars.
        EXPECT_EQ(items(std::string(GLITTER_TAG)).size(), c.cards * 5 * 2) << c.what;
        const QPointF hole = card_spots::dealer_card(w(), 1);
        EXPECT_EQ(bar_at(hole.x() + 18, hole.y() + 34) != nullptr, c.cards == 4) << c.what;
        game.effects.cards.revealing_dealer_card = false;
    }
    const QPointF first = card_spots::player_card(w(), h(), false, 0, 0);
    const CanvasItem* point0 = bar_at(first.x() + 18, first.y() + 34);
    ASSERT_NE(point0, nullptr);
    EXPECT_EQ(point0->coords[2] - point0->coords[0], 4); // arm 2
    EXPECT_EQ(point0->fill(), "#ffffff");
    const CanvasItem* point1 = bar_at(first.x() + 74, first.y() + 30);
    ASSERT_NE(point1, nullptr);
    EXPECT_EQ(point1->coords[2] - point1->coords[0], 8); // arm 4
    EXPECT_EQ(point1->fill(), "#dff8ff");
    EXPECT_EQ(bar_at(first.x() + 66, first.y() + 72), nullptr); // the fourth point is dark
    // The shoe never sparkles.
    const QPointF shoe(w() - 140, 60);
    EXPECT_EQ(bar_at(shoe.x() + 18, shoe.y() + 34), nullptr);
}

TEST_F(CardThemeEffects, AGlitterTickRedrawsOnlyTheSparklesOnOneTimer) {
    play_in("ELMAS");
    const auto job = game.effects.diamond_glitter.job;
    ASSERT_TRUE(job);
    render(); // a render during the chain starts no second one
    EXPECT_EQ(game.effects.diamond_glitter.job, job);
    const std::vector<ItemId> scene = ids_without(GLITTER_TAG);
    advance(GLITTER_TICK_MS);
    EXPECT_EQ(game.effects.diamond_glitter.phase, 1);
    EXPECT_EQ(ids_without(GLITTER_TAG), scene);
    const QPointF first = card_spots::player_card(w(), h(), false, 0, 0);
    const CanvasItem* point0 = bar_at(first.x() + 18, first.y() + 34);
    ASSERT_NE(point0, nullptr);
    EXPECT_EQ(point0->coords[2] - point0->coords[0], 6); // pulse 1: arm 3
    EXPECT_EQ(point0->fill(), "#dff8ff");
    advance(11 * GLITTER_TICK_MS);
    EXPECT_EQ(game.effects.diamond_glitter.phase, 0);
}

// A tick's sparkles take the place the render gave them, under what lies over the cards.
TEST_F(CardThemeEffects, SparklesStayUnderTheOverlays) {
    struct Case {
        const char* overlay_tag;
        std::function<void()> open;
    };
    for (const Case& c : {Case{"journal_overlay", [&] { game.table_widgets.journal_open = true; }},
                          Case{"insurance_panel", [&] { game.round.insurance_pending = true; }}}) {
        play_in("ELMAS");
        c.open();
        render();
        advance(GLITTER_TICK_MS);
        ASSERT_FALSE(items(std::string(GLITTER_TAG)).empty());
        EXPECT_LT(last_index(GLITTER_TAG), first_index(c.overlay_tag)) << c.overlay_tag;
        EXPECT_GT(first_index(GLITTER_TAG), last_index("card")) << c.overlay_tag;
        game.table_widgets.journal_open = false;
        game.round.insurance_pending = false;
    }
}

TEST_F(CardThemeEffects, SparklesEndWithTheHandOrTheTheme) {
    for (const auto& end : std::vector<std::function<void()>>{[&] { game.round.game_over = true; },
                                                              [&] { game.profile.settings.theme = "KLASİK"; },
                                                              [&] { game.screen.in_menu = true; }}) {
        play_in("ELMAS");
        ASSERT_FALSE(items(std::string(GLITTER_TAG)).empty());
        end();
        advance(GLITTER_TICK_MS);
        EXPECT_TRUE(items(std::string(GLITTER_TAG)).empty());
        EXPECT_FALSE(game.effects.diamond_glitter.job);
        game.screen.in_menu = false;
    }
}

struct RedrawCase {
    std::string theme;
    int tick_ms;
    double phases;
    RedrawEffect EffectTimers::*effect;
};
const RedrawCase REDRAW_CASES[] = {
    {"ŞEYTAN", SHINE_TICK_MS, SHINE_PHASES, &EffectTimers::devil_shine},
    {"LAS_VEGAS", NEON_TICK_MS, NEON_PHASES, &EffectTimers::vegas_neon},
};

// A tick lays the cards again as a whole render would lay them at the new phase, and nothing
// else: the rest of the table keeps its items.
TEST_F(CardThemeEffects, ShineAndNeonLayTheCardsAgainOnOneTimer) {
    for (const RedrawCase& c : REDRAW_CASES) {
        SCOPED_TRACE(c.theme);
        RedrawEffect& effect = game.effects.*c.effect;
        effect.phase = c.phases - 1.5; // the card preview leaves fractions
        play_in(c.theme);
        const auto job = effect.job;
        ASSERT_TRUE(job);
        render(true);
        render();
        EXPECT_EQ(effect.job, job);
        struct Ids {
            std::vector<ItemId> table, cards;
        };
        const auto ids = [&] { return Ids{ids_without(CARD_TAG), table().find_withtag(CARD_TAG)}; };
        // What a tick changed; the table it leaves is the one a render lays.
        const auto tick = [&] {
            const Ids was = ids();
            advance(c.tick_ms);
            const Ids now = ids();
            const QImage ticked = table().render_to_image();
            render(); // with the chain's show_all
            EXPECT_EQ(table().render_to_image(), ticked);
            return std::pair{was, now};
        };
        // Whether a tick lays the cards again, and whether the rest of the table too. The neon
        // moves at every phase. The shine lies off the cards at the cycle's end and nothing is
        // laid; it comes back where the cards show none of it yet, then onto the backs, whose
        // items grow in number: the table is laid whole.
        struct Laid {
            bool cards, table;
        };
        const bool neon = c.theme == "LAS_VEGAS";
        const Laid laid[] = {{neon, false}, {true, false}, {true, !neon}};
        for (const Laid& expected : laid) {
            const auto [was, now] = tick();
            EXPECT_EQ(now.cards != was.cards, expected.cards) << effect.phase;
            EXPECT_EQ(now.table != was.table, expected.table) << effect.phase;
        }
        EXPECT_EQ(effect.phase, 1.5);
        // The chain keeps the hole card as the render that started it showed it.
        EXPECT_NE(text("ui_text", "KASA: 10+?"), nullptr);
    }
}

// A card in flight is not interrupted, and a floating panel button is not made anew under the
// player's pointer: the phase goes on, the table stays as it is.
TEST_F(CardThemeEffects, ShineAndNeonHoldTheirRedrawForFlightsAndPanelButtons) {
    for (const RedrawCase& c : REDRAW_CASES) {
        SCOPED_TRACE(c.theme);
        RedrawEffect& effect = game.effects.*c.effect;
        play_in(c.theme);
        game.round.animating = true;
        const ItemId first = table().items().front()->id;
        const double phase = effect.phase;
        advance(c.tick_ms);
        EXPECT_EQ(effect.phase, phase + 1);
        EXPECT_EQ(table().items().front()->id, first);
        game.round.animating = false;

        game.round.insurance_pending = true;
        render();
        const std::vector<QPointer<QWidget>> buttons = game.table_widgets.insurance_widgets;
        ASSERT_EQ(buttons.size(), 2u);
        advance(3 * c.tick_ms);
        EXPECT_EQ(effect.phase, phase + 4);
        EXPECT_EQ(game.table_widgets.insurance_widgets, buttons);
        EXPECT_TRUE(buttons[0] && buttons[1]);
        game.round.insurance_pending = false;
        render();
    }
}

TEST_F(CardThemeEffects, ShineAndNeonStopWithTheHandTheThemeOrTheTable) {
    const std::vector<std::function<void()>> ends{
        [&] { game.round.game_over = true; },
        [&] { game.profile.settings.theme = "ELMAS"; },
        [&] { delete game.table_widgets.canvas.data(); },
    };
    for (const RedrawCase& c : REDRAW_CASES) {
        for (std::size_t i = 0; i < ends.size(); ++i) {
            SCOPED_TRACE(c.theme + " end " + std::to_string(i));
            if (!game.table_widgets.canvas)
                rebuild();
            RedrawEffect& effect = game.effects.*c.effect;
            play_in(c.theme);
            ASSERT_TRUE(effect.job);
            const double phase = effect.phase;
            ends[i]();
            advance(c.tick_ms);
            EXPECT_FALSE(effect.job);
            EXPECT_EQ(effect.phase, phase);
        }
    }
}

} // namespace
} // namespace orvik
