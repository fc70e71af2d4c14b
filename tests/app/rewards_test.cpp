// What a settled hand earns besides its money: shards and achievements, and the achievements a
// level-up and a prestige meet.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/progress_flow.h"
#include "app/screen_flow.h"
#include "app/settlement.h"
#include "app/test_game.h"
#include "data/achievements.h"
#include "data/game_data.h"
#include "scene/casino_button.h"

namespace orvik {
namespace {

using Tone = RecordingBeeper::Tone;
// The three tones of one win sound; tests compare the recorded tones against copies of it.
const std::vector<Tone> WIN_TONES = {{500, 80}, {700, 80}, {900, 80}};

// All cards are diamonds with one colour, so only the ranks matter to the tests.
Hand hand(std::initializer_list<const char*> ranks) {
    Hand cards;
    for (const char* rank : ranks)
        cards.push_back({rank, "♦", "#e74c3c"});
    return cards;
}

// t is declared before g because members are initialised in declaration order, and g binds to the
// game t owns.
class Rewards : public ::testing::Test {
protected:
    // A hand of 100 in play at a balance of 900.
    void seat(const char* mode, std::vector<Hand> player) {
        // The split flags follow the number of hands, and the dealer holds K and 8, 18, which the
        // hands are settled against.
        g.round.game_mode = mode;
        g.round.player_hands = std::move(player);
        g.round.is_split = g.round.player_hands.size() > 1;
        g.round.round_used_split = g.round.is_split;
        g.round.dealer_hand = hand({"K", "8"});
        g.round.current_bet = 100;
        g.round.balance = 900;
        g.round.game_over = false;
    }

    // With every achievement already unlocked, no unlock can add its points, tones or text to what
    // the shard tests check.
    void unlock_all_achievements() {
        for (const auto& achievement : game_data::ACHIEVEMENTS)
            g.progress.achievements[std::string(achievement.key)] = true;
    }

    // Keys come out in ACHIEVEMENTS order; at() throws if the profile lacks a key, which the load
    // repair in the last test prevents.
    std::vector<std::string> unlocked() const {
        std::vector<std::string> keys;
        for (const auto& achievement : game_data::ACHIEVEMENTS) {
            if (g.progress.achievements.at(std::string(achievement.key)))
                keys.emplace_back(achievement.key);
        }
        return keys;
    }

    // Reads profile slot "1" from the file the game last saved.
    nlohmann::ordered_json saved_profile() const { return t.saved()["profiles"]["1"]; }

    testing::TestGame t;
    BlackjackVelmoraMaster& g = *t.game;
};

TEST_F(Rewards, AFirstWinByANaturalUnlocksTwoWithOneSoundAndAToastEach) {
    seat("CLASSIC", {hand({"A", "K"})});
    settlement::end_round(g, "WIN");

    EXPECT_EQ(unlocked(), (std::vector<std::string>{"first_win", "first_blackjack"}));
    // The same sum, 241, must reach the saved profile below.
    EXPECT_EQ(g.progress.stats.career_points, 100 + 16 + 50 + 75);
    std::vector<Tone> tones = WIN_TONES;                           // the hand's
    tones.insert(tones.end(), WIN_TONES.begin(), WIN_TONES.end()); // the two unlocks'
    EXPECT_EQ(t.beeper->tones, tones);
    EXPECT_EQ(saved_profile()["achievements"]["first_blackjack"], true);
    EXPECT_EQ(saved_profile()["career_points"], 241);

    // After one gap the first toast is on screen and the second still waits in the queue.
    t.settle(achievement_toast::TOAST_GAP_MS);
    ASSERT_TRUE(g.toasts.window);
    EXPECT_EQ(g.toasts.window->findChildren<QLabel*>()[1]->text().toStdString(), "İlk Galibiyet");
    ASSERT_EQ(g.toasts.queue.size(), 1u);
    EXPECT_EQ(g.toasts.queue.front().name, "Blackjack!");
}

TEST_F(Rewards, AWonHandsShardLineFollowsTheExperienceLine) {
    unlock_all_achievements();
    seat("CLASSIC", {hand({"K", "9"})});
    g.progress.stats.accessory_shard_win_counter = 11; // the twelfth win always drops
    settlement::end_round(g, "WIN");

    // The drop resets the win counter to 0.
    ASSERT_EQ(g.progress.stats.accessory_shard_win_counter, 0);
    // The single accessory whose shard count is 1 is the one the drop went to.
    const auto dropped =
        std::ranges::find_if(g.progress.accessory_shards, [](const auto& s) { return s.second == 1; });
    ASSERT_NE(dropped, g.progress.accessory_shards.end());
    const auto name =
        std::ranges::find(game_data::ACCESSORIES, dropped->first, &game_data::Accessory::id)->name;
    // The shard line comes after the money, points and XP lines.
    EXPECT_TRUE(g.round.status_message.starts_with("TEBRİKLER!\n+$200\n+11 Puan\n+30 XP\n" +
                                                   std::string(name) + " shard: 1/"))
        << g.round.status_message;
    EXPECT_EQ(saved_profile()["accessory_shards"][dropped->first], 1);
}

TEST_F(Rewards, ASplitPairRollsForEachWonHandBeforeTheRunText) {
    unlock_all_achievements();
    seat("RUN", {hand({"K", "9"}), hand({"K", "Q"})});
    g.round.balance = 4900; // two won hands of 100 complete the run
    g.progress.stats.accessory_shard_win_counter = 11;
    // Both split hands win, so the shard roll runs once per hand.
    settlement::end_round_split(g, "WIN", "WIN");

    std::int64_t shards = 0;
    for (const auto& [id, count] : g.progress.accessory_shards)
        shards += count;
    ASSERT_GE(shards, 1);
    const std::string& text = g.round.status_message;
    const auto run_text = text.find("\n\nRUN TAMAMLANDI!");
    ASSERT_NE(run_text, std::string::npos) << text;
    const std::string before_run = text.substr(0, run_text);
    EXPECT_TRUE(before_run.starts_with("1. EL: WIN\n2. EL: WIN\n+88 XP\n")) << text;
    // With one drop the text before the run is four lines joined by three newlines, 2 + 1.
    EXPECT_EQ(std::ranges::count(before_run, '\n'), 2 + shards) << "one line per drop";
}

TEST_F(Rewards, LossesAndSurrendersMeetTheirGoalsToo) {
    seat("CLASSIC", {hand({"K", "6"})});
    // Both counters are set before the call so that this one surrender meets both goals.
    g.progress.stats.surrenders = 4;
    g.progress.stats.losses = 9;
    settlement::settle_surrender(g);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"comeback", "smart_exit"}));
}

TEST_F(Rewards, TheTopLevelPaysItsAchievementInTheLevelUpAndKeepsItThroughAPrestige) {
    g.progress.stats.xp = 1500;
    const std::int64_t points = g.progress.stats.career_points;
    // One check_level call climbs from level 1 to 6 with 1500 XP.
    progress_flow::check_level(g);

    EXPECT_EQ(g.progress.current_level, 6);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"casino_legend"}));
    EXPECT_EQ(g.progress.stats.career_points, points + 30 + 75 + 150 + 275 + 500 + 1500);

    // The prestige sends the level back to 1 while unlocked achievements stay unlocked.
    progress_flow::perform_prestige(g);
    EXPECT_EQ(g.progress.current_level, 1);
    // The prestige's cash also takes the best balance to 10000.
    EXPECT_EQ(progress_flow::update_achievements(g),
              (std::vector<std::string>{"Kasa Kurucu", "Prestij İlk Adım"}));
    EXPECT_TRUE(g.progress.achievements.at("casino_legend"));
    EXPECT_EQ(saved_profile()["achievements"]["first_prestige"], true);
}

// With the table built, a prestige takes the chip rail and the title back to level 1 at once,
// and draws no profile screen over the table.
TEST(RewardsOnScreen, APrestigeAtTheTableDealsTheRailOfLevelOne) {
    testing::TestGame t;
    BlackjackVelmoraMaster& g = *t.game;
    g.progress.stats.xp = 1500;
    progress_flow::check_level(g);
    screen_flow::transition_to_game(g, "CLASSIC");
    t.root.show();
    t.settle(screen_flow::ENTRY_REDRAW_MS);
    // Reads the values of the chip buttons on the rail, skipping entries whose widget is gone,
    // since qobject_cast of a null pointer gives null.
    const auto rail = [&g] {
        std::vector<std::int64_t> values;
        for (const QPointer<QWidget>& chip : g.table_widgets.game_chip_buttons)
            if (const auto* button = qobject_cast<const ChipButton*>(chip.data()))
                values.push_back(button->value());
        return values;
    };
    ASSERT_EQ(rail(), (std::vector<std::int64_t>{10, 50, 100, 500, 1000, 2500, 5000}));

    g.game_actions.perform_prestige();
    t.settle();
    // Level 1 deals only the first four chips, where level 6 dealt seven.
    EXPECT_EQ(rail(), (std::vector<std::int64_t>{10, 50, 100, 500}));
    EXPECT_EQ(g.table_widgets.lbl_title->text().toStdString(), "PRESTIJ 1 | LVL 1 - Acemi Oyuncu");
    // No menu canvas means the prestige drew no profile screen over the table.
    EXPECT_EQ(g.menu_widgets.menu_canvas, nullptr);
}

TEST(RewardsOnLoad, EveryAchievementKeyIsInTheProfileAfterTheRepair) {
    // The loaded profile holds one known key and one key outside ACHIEVEMENTS.
    testing::TestGame t(
        1, R"({"player_name": "Eski", "achievements": {"first_win": true, "eski_hedef": true}})");
    const auto& achievements = t.game->progress.achievements;
    // Every achievement key is added and the unknown key is kept, hence the size of ACHIEVEMENTS
    // plus one.
    EXPECT_EQ(achievements.size(), game_data::ACHIEVEMENTS.size() + 1);
    EXPECT_TRUE(achievements.at("first_win"));
    EXPECT_FALSE(achievements.at("run_card_5"));
    t.game->game_actions.save_game();
    // Saving keeps the unknown key as well.
    EXPECT_EQ(t.saved()["profiles"]["1"]["achievements"].size(), game_data::ACHIEVEMENTS.size() + 1);
}

} // namespace
} // namespace orvik
