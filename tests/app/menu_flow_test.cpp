// Leaving the table for the menus, the restart after a bankruptcy or a race, quitting, and the
// first screen at start-up.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/table_fixture.h"
#include "scene/casino_button.h"

namespace orvik {
namespace {

using testing::cards;

class MenuFlow : public testing::TableTest {
protected:
    // Clicks the first button under the root that has this label and is visible, with a press and
    // a release at a point inside it. It then processes posted events and deferred deletions, so
    // widgets the click removed are gone before the caller checks. If no button matches, the test
    // fails.
    void click_table_button(const std::string& label) {
        for (OrvikButton* button : game.window.main_container->findChildren<OrvikButton*>()) {
            if (button->text() == label && button->isVisibleTo(&t.root)) {
                button->dispatch(CanvasEventType::LeftPress, 5, 5);
                button->dispatch(CanvasEventType::LeftRelease, 5, 5);
                QApplication::processEvents();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return;
            }
        }
        FAIL() << "no button " << label;
    }

    // On the main menu means the screen's menu flag is set and the menu's button frame exists and
    // is visible under the root.
    bool on_main_menu() {
        return game.screen.in_menu && game.menu_widgets.menu_btn_frame &&
               game.menu_widgets.menu_btn_frame->isVisibleTo(&t.root);
    }

    nlohmann::ordered_json saved() { return t.saved(); }
};

// The player's 9 and 5 hit and draw the 2 while the dealer holds 8 and 7. Leaving raises the round
// token, so timers scheduled under the old token do nothing afterwards.
TEST_F(MenuFlow, MenuButtonFreezesTheHandUntilTheTableIsEnteredAgain) {
    bet(100);
    deal(cards({"9", "8", "5", "7", "2", "3"}));
    game.game_actions.hit();
    const auto token = game.round.round_token;
    click_table_button("MENÜ");
    EXPECT_TRUE(on_main_menu());
    EXPECT_GT(game.round.round_token, token);
    // The card in the air landed as the table was left; nothing else comes.
    EXPECT_EQ(hand_ranks(game.round.player_hands.front()), (std::vector<std::string>{"9", "5", "2"}));
    advance(1000);
    EXPECT_EQ(game.round.player_hands.front().size(), 3u);
    EXPECT_FALSE(game.table_widgets.canvas);

    enter("CLASSIC");
    EXPECT_EQ(game.round.current_bet, 100);
    EXPECT_EQ(hand_ranks(game.round.player_hands.front()), (std::vector<std::string>{"9", "5", "2"}));
    EXPECT_FALSE(game.round.game_over);
    // Back at the table the hand plays on: the next card in the order, the 3, becomes the fourth
    // card of the hand.
    game.game_actions.hit();
    land();
    EXPECT_EQ(game.round.player_hands.front().size(), 4u);
}

TEST_F(MenuFlow, LeavingClearsTheResult) {
    game.round.status_message = "KAZANDIN";
    game.round.level_reward_message = "LVL 2";
    game.round.awaiting_new_bet = true;
    game.round.is_bankrupt = true;
    game.game_actions.back_to_menu();
    EXPECT_TRUE(game.round.status_message.empty());
    EXPECT_FALSE(game.round.level_reward_message.has_value());
    EXPECT_FALSE(game.round.awaiting_new_bet);
    EXPECT_FALSE(game.round.is_bankrupt);
    // Nothing is saved on the way back.
    game.save_writer.wait();
    EXPECT_FALSE(std::filesystem::exists(t.save_dir() / "kayit.json"));
}

// Each mode keeps the balance the player had before it, here 2500. Leaving in the middle of the
// deal puts that back over the 3000 the mode reached. It also returns to classic and clears the
// mode's state and the hand dealt for it.
TEST_F(MenuFlow, RaceAndLessonGiveThePlayersOwnBalanceBack) {
    struct Case {
        std::string mode;
        std::function<void(BlackjackVelmoraMaster&)> begin;
    };
    const std::vector<Case> cases{
        {"RACE",
         [](BlackjackVelmoraMaster& g) { g.race.original_balance = 2500; }},
        {"TUTORIAL",
         [](BlackjackVelmoraMaster& g) {
             g.tutorial.original_balance = 2500;
             g.game_actions.start_tutorial();
         }},
    };
    for (const Case& c : cases) {
        enter(c.mode);
        c.begin(game);
        game.round.balance = 3000;
        bet(100);
        // Left in the middle of the deal.
        game.game_actions.start_round();
        // Two card flights give at least the first card time to reach the player's hand, so the
        // table is left while the deal is still going.
        advance(2 * card_flight::FLIGHT_MS);
        ASSERT_FALSE(game.round.player_hands.front().empty()) << c.mode;
        game.game_actions.back_to_menu();
        EXPECT_EQ(game.round.balance, 2500) << c.mode;
        EXPECT_EQ(game.round.game_mode, "CLASSIC") << c.mode;
        EXPECT_EQ(game.round.current_bet, 0) << c.mode;
        EXPECT_FALSE(game.race.original_balance || game.tutorial.original_balance) << c.mode;
        EXPECT_TRUE(game.race.ai_players.empty() && !game.race.winner) << c.mode;
        EXPECT_TRUE(!game.tutorial.round_result && game.tutorial.message.empty() &&
                    game.tutorial.allowed_actions.empty())
            << c.mode;
        // The hand dealt for that mode is not carried into a classic table.
        EXPECT_TRUE(game.round.player_hands.front().empty()) << c.mode;
        EXPECT_TRUE(game.round.game_over) << c.mode;
    }
}

// A fresh start means a balance of 1000, no bet or cards, and a full shoe of six decks, 6 × 52 =
// 312 cards. The reset is saved at once.
TEST_F(MenuFlow, ResetAfterBankruptcyStartsAfreshAndSaves) {
    bet(100);
    deal(cards({"9", "8", "5", "7", "2"}));
    game.round.balance = 3;
    game.round.is_bankrupt = true;
    game.progress.stats.current_run_completed = true;
    game.game_actions.reset_game();
    EXPECT_TRUE(on_main_menu());
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_EQ(game.round.current_bet, 0);
    EXPECT_TRUE(game.round.player_hands.front().empty());
    EXPECT_TRUE(game.round.dealer_hand.empty());
    EXPECT_EQ(game.round.deck.size(), 6 * 52u);
    EXPECT_FALSE(game.round.is_bankrupt);
    EXPECT_FALSE(game.progress.stats.current_run_completed);
    EXPECT_EQ(saved()["profiles"]["1"]["balance"], 1000);
    advance(1000); // nothing of the old hand is still in flight
    EXPECT_TRUE(game.round.dealer_hand.empty());
}

// A run that went bankrupt ends; the player's own balance, apart from the run's, comes back.
TEST_F(MenuFlow, ResetAfterABankruptRunGivesThePlayersBalanceBack) {
    game.round.balance = 2500;
    enter("RUN");
    bet(100);
    deal(cards({"9", "8", "5", "7", "2"}));
    game.round.balance = 3;
    game.round.is_bankrupt = true;
    game.game_actions.reset_game();
    EXPECT_TRUE(on_main_menu());
    // The 2500 held before the run comes back, and the run's own record is dropped from the save.
    EXPECT_EQ(game.round.balance, 2500);
    EXPECT_EQ(game.round.game_mode, "CLASSIC");
    EXPECT_TRUE(game.round.game_over);
    EXPECT_FALSE(game.run.original_balance || game.run.kept);
    EXPECT_EQ(saved()["profiles"]["1"]["balance"], 2500);
    EXPECT_FALSE(saved()["profiles"]["1"].contains("run"));
}

// The race was won up to 10400, but the reset puts back the 4200 held before it and saves that.
TEST_F(MenuFlow, ResetAfterARaceRestoresTheBalanceFromBefore) {
    enter("RACE");
    game.race.original_balance = 4200;
    game.race.winner = "Sen";
    game.round.balance = 10400;
    game.game_actions.reset_game();
    EXPECT_EQ(game.round.balance, 4200);
    EXPECT_EQ(game.round.game_mode, "CLASSIC");
    EXPECT_FALSE(game.race.original_balance.has_value());
    EXPECT_FALSE(game.race.winner.has_value());
    EXPECT_EQ(saved()["profiles"]["1"]["balance"], 4200);
}

TEST_F(MenuFlow, QuitSavesAndClosesTheWindow) {
    game.round.balance = 4321;
    game.game_actions.back_to_menu();
    ASSERT_TRUE(t.root.isVisible());
    // quit_game saves the balance set after leaving the table and hides the root window.
    game.game_actions.quit_game();
    EXPECT_FALSE(t.root.isVisible());
    EXPECT_EQ(saved()["profiles"]["1"]["balance"], 4321);
}

// The first save asks for borderless full screen, so the window starts frameless on the menu and
// shows the press-start prompt once 10 ms have run. A default game asked for RUN goes straight to
// that table in an ordinary window.
TEST(FirstScreen, PressStartInTheSavedWindowModeOrTheTableInTheAskedMode) {
    const std::string borderless = R"({"save_version": 2, "active_profile": "1",
        "global_settings": {"borderless_fullscreen": true},
        "profiles": {"1": {"name": "Ece"}, "2": null, "3": null, "4": null, "5": null}})";
    testing::TestGame at_start(1234, borderless);
    screen_flow::show_first_screen(*at_start.game);
    EXPECT_TRUE(at_start.root.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(at_start.game->screen.in_menu);
    at_start.scheduler->advance(10);
    EXPECT_FALSE(at_start.game->menu_widgets.menu_canvas->find_withtag(Target("press_start")).empty());

    testing::TestGame at_table;
    screen_flow::show_first_screen(*at_table.game, "RUN");
    EXPECT_FALSE(at_table.root.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(at_table.game->screen.in_menu);
    EXPECT_EQ(at_table.game->round.game_mode, "RUN");
    EXPECT_TRUE(at_table.game->table_widgets.canvas);
}

} // namespace
} // namespace orvik
