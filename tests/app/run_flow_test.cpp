// The run on a balance of its own: starting, leaving, finishing and coming back to it never
// touches the player's classic money, and only a run won in play completes.
#include <gtest/gtest.h>

#include "app/profile_flow.h"
#include "app/progress_flow.h"
#include "app/table_fixture.h"
#include "data/achievements.h"
#include "data/progression_config.h"

namespace orvik {
namespace {

using testing::cards;
using Json = nlohmann::ordered_json;

class RunFlow : public testing::TableTest {
protected:
    // A hand of 100 that wins against the dealer's 17, or loses to it.
    void play_hand(bool win) {
        bet(100);
        deal(cards({win ? "10" : "9", "10", win ? "9" : "7", "7"}));
        game.game_actions.stay();
        finish();
        ASSERT_TRUE(game.round.awaiting_new_bet);
    }
};

TEST_F(RunFlow, ARunPlaysOnItsOwnBalanceAndIsKeptUntilTheWayBack) {
    game.round.balance = 5200;
    game.progress.stats.current_run_completed = true;
    enter("RUN");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_EQ(game.run.original_balance, 5200);
    EXPECT_FALSE(game.round.is_run_complete);
    EXPECT_FALSE(game.progress.stats.current_run_completed);

    // A lost hand in a run begun with 5000 in the profile completes nothing.
    play_hand(false);
    EXPECT_EQ(game.round.balance, 900);
    EXPECT_FALSE(game.round.is_run_complete);
    EXPECT_EQ(game.progress.stats.successful_runs, 0);

    // The way back: the player's balance, classic play, the run kept with a hand left on it.
    game.game_actions.prepare_next_hand();
    bet(100);
    deal(cards({"9", "10", "5", "7"}));
    game.game_actions.back_to_menu();
    EXPECT_EQ(game.round.balance, 5200);
    EXPECT_EQ(game.round.game_mode, "CLASSIC");
    EXPECT_TRUE(game.round.game_over);
    ASSERT_TRUE(game.run.kept);
    EXPECT_EQ(game.run.kept->balance, 800);
    ASSERT_TRUE(game.run.kept->hand);
    EXPECT_EQ(game.run.kept->hand->bet, 100);

    enter("CLASSIC");
    EXPECT_EQ(game.round.balance, 5200);
    enter("RUN");
    EXPECT_EQ(game.round.balance, 800);
    EXPECT_EQ(game.round.current_bet, 100);
    EXPECT_EQ(hand_ranks(game.round.player_hands.front()), (std::vector<std::string>{"9", "5"}));
    EXPECT_FALSE(game.run.kept);
    EXPECT_EQ(game.run.original_balance, 5200);
}

// Reaching the target in play completes the run once; leaving ends it, and the next run starts
// again from the start balance, so no run can be completed twice.
TEST_F(RunFlow, OnlyARunWonInPlayCompletesAndOnlyOnce) {
    game.round.balance = 300;
    for (const game_data::Achievement& achievement :
         game_data::ACHIEVEMENTS) // only the run's own points counted
        game.progress.achievements[std::string(achievement.key)] = true;
    enter("RUN");
    game.round.balance = 4900; // the run's own, as if won in play
    const std::int64_t points = game.progress.stats.career_points;
    play_hand(true);
    EXPECT_EQ(game.round.balance, 5000);
    EXPECT_TRUE(game.round.is_run_complete);
    EXPECT_EQ(game.progress.stats.successful_runs, 1);
    EXPECT_EQ(game.progress.stats.career_points, points + 17 + RUN_COMPLETION_POINT_BONUS);
    EXPECT_NE(game.round.status_message.find("RUN TAMAMLANDI!"), std::string::npos);

    game.game_actions.back_to_menu();
    EXPECT_EQ(game.round.balance, 300);
    EXPECT_FALSE(game.run.kept);
    enter("RUN");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_FALSE(game.round.is_run_complete);
    play_hand(false);
    EXPECT_EQ(game.progress.stats.successful_runs, 1);
    EXPECT_EQ(game.run.original_balance, 300);
}

TEST_F(RunFlow, ANewRunAfterACompletedOneLeavesTheClassicBalanceAlone) {
    game.round.balance = 2500;
    enter("RUN");
    game.round.balance = 4900;
    play_hand(true);
    ASSERT_TRUE(game.round.is_run_complete);
    restart(); // "YENİ RUN"
    EXPECT_EQ(game.round.game_mode, "RUN");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_EQ(game.run.original_balance, 2500);
    EXPECT_EQ(t.saved()["profiles"]["1"]["balance"], 2500);
}

// A level's cash goes to the player's classic balance; the run counts it toward its target all
// the same, and it completes the run with the hand that earned it.
TEST_F(RunFlow, ALevelRewardThatReachesTheTargetCompletesTheRunAtOnce) {
    game.round.balance = 700;
    enter("RUN");
    game.round.balance = 4700;
    game.progress.stats.xp = 110; // a won hand's 38 reaches level 2 and its 250
    play_hand(true);
    EXPECT_EQ(game.progress.current_level, 2);
    EXPECT_EQ(game.round.balance, 4700 + 100);
    EXPECT_EQ(game.run.original_balance, 700 + 250);
    EXPECT_TRUE(game.round.is_run_complete);
    EXPECT_EQ(game.progress.stats.successful_runs, 1);
    EXPECT_NE(game.round.status_message.find("RUN TAMAMLANDI!"), std::string::npos);
    EXPECT_NE(game.round.level_reward_message->find(
                  "+$250 bonus bakiye klasik bakiyene eklendi\nRun hedefine de sayıldı"),
              std::string::npos);
    game.game_actions.back_to_menu();
    EXPECT_EQ(game.round.balance, 950);
}

// The level cash a run counts stays with the run when it is left, saved and loaded: the label
// shows it, and the run completes once its balance and that cash reach the target.
TEST_F(RunFlow, ARunKeepsCountingItsLevelCashThroughASaveAndALoad) {
    enter("RUN");
    game.round.balance = 4600;
    game.progress.stats.xp = 110;
    play_hand(true); // 4700, and 250 counted
    EXPECT_FALSE(game.round.is_run_complete);
    EXPECT_EQ(game.run.level_cash, 250);
    EXPECT_EQ(game.table_widgets.lbl_run->text().toStdString(), "RUN HEDEFİ: $4950 / $5000");
    game.game_actions.prepare_next_hand();
    game.game_actions.back_to_menu();
    profile_flow::save_game(game);
    EXPECT_EQ(t.saved()["profiles"]["1"]["run"], Json::parse(R"({"balance": 4700, "level_cash": 250})"));
    EXPECT_EQ(t.saved()["profiles"]["1"]["balance"], 1250);

    profile_flow::load_profiles(game, profile_flow::save_file_path(game));
    enter("RUN");
    EXPECT_EQ(game.round.balance, 4700);
    EXPECT_EQ(game.run.level_cash, 250);
    play_hand(true); // 4800, and the 250 counted reach the target
    EXPECT_TRUE(game.round.is_run_complete);
    EXPECT_EQ(game.progress.stats.successful_runs, 1);
    EXPECT_EQ(game.round.balance, 4800);
    EXPECT_EQ(game.progress.stats.best_run_balance, 5050);
}

// A level reached at a table that plays on a balance of its own pays the balance the player
// keeps, and the reward text says where the cash went.
TEST(LevelCash, GoesToTheBalanceThePlayerKeepsInEveryMode) {
    struct Case {
        std::string mode;
        std::string cash_line;
    };
    for (const Case& c :
         {Case{"CLASSIC", "+$250 bonus bakiye\n"},
          Case{"RUN", "+$250 bonus bakiye klasik bakiyene eklendi\nRun hedefine de sayıldı\n"},
          Case{"RACE", "+$250 bonus bakiye klasik bakiyene eklendi\n"}}) {
        SCOPED_TRACE(c.mode);
        testing::TestGame t;
        BlackjackVelmoraMaster& g = *t.game;
        g.round.balance = 2000;
        screen_flow::transition_to_game(g, c.mode);
        const std::int64_t table = g.round.balance;
        g.progress.stats.xp = 130;
        progress_flow::check_level(g);
        EXPECT_EQ(g.progress.current_level, 2);
        EXPECT_EQ(g.round.balance, table + (c.mode == "CLASSIC" ? 250 : 0));
        EXPECT_EQ(g.run.level_cash, c.mode == "RUN" ? 250 : 0);
        EXPECT_NE(g.round.level_reward_message->find(c.cash_line), std::string::npos)
            << *g.round.level_reward_message;
        g.game_actions.back_to_menu();
        EXPECT_EQ(g.round.balance, 2250);
        EXPECT_EQ(t.saved()["profiles"]["1"]["balance"], 2250);
    }
}

// A classic hand left unfinished waits, with its stake, while a run plays, and comes back.
TEST_F(RunFlow, AClassicHandWaitsThroughARun) {
    bet(100);
    deal(cards({"9", "10", "5", "7"}));
    game.game_actions.back_to_menu();
    enter("RUN");
    EXPECT_EQ(game.run.original_balance, 900);
    ASSERT_TRUE(game.round.classic_hand_aside);
    EXPECT_TRUE(game.round.game_over); // the run's table is empty
    EXPECT_EQ(game.round.current_bet, 0);
    // A save meanwhile keeps both: the player's balance and hand, and the run.
    profile_flow::save_game(game);
    const auto record = t.saved()["profiles"]["1"];
    EXPECT_EQ(record["balance"], 900);
    EXPECT_EQ(record["hand_in_play"]["bet"], 100);
    EXPECT_EQ(record["run"]["balance"], 1000);

    play_hand(false);
    game.game_actions.back_to_menu();
    enter("CLASSIC");
    EXPECT_EQ(game.round.balance, 900);
    EXPECT_EQ(game.round.current_bet, 100);
    EXPECT_EQ(hand_ranks(game.round.player_hands.front()), (std::vector<std::string>{"9", "5"}));
    EXPECT_FALSE(game.round.game_over);
    EXPECT_FALSE(game.round.classic_hand_aside);
    EXPECT_EQ(game.run.kept->balance, 900);
}

} // namespace
} // namespace orvik
