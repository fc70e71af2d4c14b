#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "app/table_fixture.h"
#include "scene/casino_button.h"

namespace orvik {
namespace {

using testing::cards;

class ScreenFlow : public testing::TableTest {};

TEST_F(ScreenFlow, EntersTheTableInAKnownModeOrInClassic) {
    struct Case {
        std::string asked;
        std::string mode;
        std::size_t buttons;
    };
    for (const Case& c : {Case{"RUN", "RUN", 7}, Case{"RACE", "RACE", 5}, Case{"TUTORIAL", "TUTORIAL", 5},
                          Case{"BLITZ", "CLASSIC", 7}, Case{"CLASSIC", "CLASSIC", 7}}) {
        game.screen.in_menu = true;
        game.dealer.message_kind = "bet";
        enter(c.asked);
        EXPECT_EQ(game.round.game_mode, c.mode) << c.asked;
        EXPECT_FALSE(game.screen.in_menu);
        EXPECT_EQ(game.table_widgets.game_action_buttons.size(), c.buttons) << c.asked;
        EXPECT_EQ(game.dealer.message_kind, "welcome");
        // Only the new screen is left in the container, beside its panels' floating buttons.
        const auto canvases = game.window.main_container->findChildren<Canvas*>(Qt::FindDirectChildrenOnly);
        EXPECT_EQ(std::ranges::count_if(canvases,
                                        [](Canvas* canvas) { return !qobject_cast<OrvikButton*>(canvas); }),
                  1);
        EXPECT_GT(table().items().size(), 0u);
    }
}

TEST_F(ScreenFlow, EntryCompletesTheHandsWaitAndVoidsEverythingElse) {
    bet(100);
    game.game_actions.start_round();
    // Dealt from the end: the player's 5 (in the air, still the shoe's until it lands), the
    // dealer's 9, the player's 7, the dealer's 8 face down.
    game.round.deck = cards({"2", "8", "7", "9", "5"});
    advance(100);
    bool menu_ticked = false;
    game.menu_widgets.menu_animation_job = t.scheduler->after(50, [&] { menu_ticked = true; });
    game.menu_widgets.falling_cards.push_back({});
    game.effects.lit_cigarette_slot = 2;
    const auto token = game.round.round_token;
    enter("CLASSIC");
    EXPECT_GT(game.round.round_token, token);
    EXPECT_FALSE(game.round.animating);
    EXPECT_FALSE(game.round.pending_step);
    // The deal was finished at once: the hand waits for the player, whole.
    EXPECT_EQ(game.round.player_hands.front().size(), 2u);
    EXPECT_EQ(game.round.player_hands.front().back().rank, "7");
    EXPECT_EQ(hand_ranks(game.round.dealer_hand), (std::vector<std::string>{"9", "8"}));
    EXPECT_FALSE(game.round.game_over);
    EXPECT_EQ(game.round.deck.size(), 1u);
    finish();
    EXPECT_EQ(game.round.player_hands.front().size(), 2u);
    EXPECT_FALSE(game.menu_widgets.menu_animation_job.has_value());
    EXPECT_FALSE(menu_ticked);
    EXPECT_TRUE(game.menu_widgets.falling_cards.empty());
    EXPECT_FALSE(game.effects.lit_cigarette_slot.has_value());
}

// The card-theme effects and the smoke belong to the table they were started on.
TEST_F(ScreenFlow, LeavingTheTableStopsItsMovingDressing) {
    struct Way {
        const char* name;
        std::function<void()> go;
    };
    const Way ways[] = {
        {"menu", [&] { game.game_actions.back_to_menu(); }},
        {"reset", [&] { game.game_actions.reset_game(); }},
        {"entry", [&] { screen_flow::transition_to_game(game, "RUN"); }},
    };
    for (const std::string theme : {"ELMAS", "ŞEYTAN", "LAS_VEGAS"}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(theme + " " + way.name);
            enter("CLASSIC");
            game.profile.settings.theme = theme;
            game.progress.accessory_slots = {"WINSTON", std::nullopt, std::nullopt, std::nullopt};
            bet(100);
            deal(cards({"9", "8", "5", "7"}));
            game.game_actions.trigger_cigarette_puff(0);
            const EffectTimers& effects = game.effects;
            ASSERT_TRUE(effects.diamond_glitter.job || effects.devil_shine.job || effects.vegas_neon.job);
            ASSERT_TRUE(effects.cigarette_puff.job);
            way.go();
            EXPECT_FALSE(effects.diamond_glitter.job || effects.devil_shine.job || effects.vegas_neon.job);
            EXPECT_FALSE(effects.cigarette_puff.job || effects.cigarette_puff.frame);
            if (game.table_widgets.canvas) {
                EXPECT_TRUE(table().items(Target("diamond_glitter")).empty());
                EXPECT_TRUE(table().items(Target("cigarette_dynamic")).empty());
            }
            // The next case deals afresh on the classic table: a run entered above is left first.
            game.game_actions.back_to_menu();
            screen_flow::clear_table(game);
        }
    }
}

TEST_F(ScreenFlow, AHandInPlayIsStillThereOnReentry) {
    bet(100);
    deal(cards({"9", "8", "5", "7", "2"}));
    enter("CLASSIC");
    EXPECT_EQ(game.round.player_hands.front().size(), 2u);
    EXPECT_EQ(game.round.current_bet, 100);
    EXPECT_NE(text("OYUNCU: 14"), nullptr);
    game.game_actions.hit();
    land();
    EXPECT_EQ(game.round.player_hands.front().size(), 3u);
}

TEST_F(ScreenFlow, TooLittleMoneyIsRefilledExceptForTheTutorial) {
    struct Case {
        std::string mode;
        std::int64_t balance;
        std::int64_t bet; // not yet dealt
        std::int64_t after;
    };
    // A run plays on its own balance, so the player's 5 waits for classic play to be refilled.
    for (const Case& c : {Case{"RUN", 5, 0, 1000}, Case{"CLASSIC", 9, 0, 1000}, Case{"CLASSIC", 10, 0, 10},
                          Case{"CLASSIC", 0, 3000, 0}, Case{"TUTORIAL", 5, 0, 1000}}) {
        game.game_actions.back_to_menu();
        game.round.balance = c.balance;
        game.round.current_bet = c.bet;
        enter(c.mode);
        EXPECT_EQ(game.round.balance, c.after) << c.mode << " " << c.balance;
        EXPECT_EQ(game.round.current_bet, c.bet) << c.mode << " " << c.balance;
        // Run and tutorial play on a balance of their own; the player's 5 waits, set aside.
        if (c.mode == "RUN") {
            EXPECT_EQ(game.run.original_balance, 5);
        }
        if (c.mode == "TUTORIAL") {
            EXPECT_EQ(game.tutorial.original_balance, 5);
        }
    }
    // The refill is saved at once, so quitting from the table keeps it.
    const auto saved = t.saved();
    EXPECT_EQ(saved.at("profiles").at("1").at("balance"), 1000);
}

TEST_F(ScreenFlow, ResetCurrentModeStartsTheModeAfreshWithAFreshBalance) {
    game.round.balance = 2500;
    enter("RUN");
    game.round.balance = 5100;
    bet(100);
    deal(cards({"10", "9", "10", "8"}));
    game.game_actions.stay();
    finish();
    game.round.is_run_complete = true;
    game.progress.stats.current_run_completed = true;
    ASSERT_TRUE(game.round.awaiting_new_bet);
    const auto token = game.round.round_token;

    restart();
    EXPECT_EQ(game.round.game_mode, "RUN");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_FALSE(game.round.is_run_complete);
    EXPECT_FALSE(game.progress.stats.current_run_completed);
    EXPECT_FALSE(game.round.awaiting_new_bet);
    EXPECT_TRUE(game.round.game_over);
    EXPECT_TRUE(game.round.status_message.empty());
    EXPECT_TRUE(game.round.dealer_hand.empty());
    EXPECT_EQ(game.round.player_hands, std::vector<Hand>{Hand{}});
    EXPECT_EQ(game.round.deck.size(), 6u * 52u);
    EXPECT_GT(game.round.round_token, token);
    EXPECT_EQ(game.run.original_balance, 2500); // the player's own balance is untouched
    // Outside a run the restart leaves the run's flag to the profile repair, which clears it
    // anyway below the run target, so there is no separate case to test.
}

} // namespace
} // namespace orvik
