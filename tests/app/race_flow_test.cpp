// The race at the controller: set-up on a balance of its own, a hand dealt to four places, the
// opponents' turns, the settlement of every seat, the winner rule and the way back.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/profile_flow.h"
#include "app/race_flow.h"
#include "app/table_fixture.h"
#include "data/progression_config.h"
#include "platform/text.h"
#include "scene/game_screen_ui.h"

namespace orvik {
namespace {

using testing::cards;

class RaceFlow : public testing::TableTest {
protected:
    // The empty override means none of the base fixture's SetUp steps run before these tests; each
    // test picks its mode with enter.
    void SetUp() override {}

    // Starts a race hand whose shoe gives `order`: player, dealer, each betting opponent, then
    // player, dealer (hole card), each betting opponent again, then every later card. Returns
    // once the deal is over.
    void deal_race(const std::vector<Card>& order) {
        game.game_actions.start_round();
        ASSERT_FALSE(game.round.game_over) << "the race hand did not start";
        // The first card is in the air, still the shoe's until it lands.
        game.round.deck.assign(order.rbegin(), order.rend());
        // The first loop stops once the player's and dealer's two cards each are down; the second
        // drains whatever is still animating, such as the opponents' last cards.
        while (game.round.animating &&
               game.round.player_hands.front().size() + game.round.dealer_hand.size() < 4)
            land();
        while (game.round.animating)
            land();
    }

    // Placing a bet moves money from balance to bet, so this sum of every seat stays the same from
    // before the deal until settlement.
    std::int64_t seat_money() const {
        std::int64_t total = game.round.balance + game.round.current_bet;
        for (const RaceOpponent& ai : game.race.ai_players)
            total += ai.balance + ai.bet;
        return total;
    }
};

TEST_F(RaceFlow, RaceSetsTheClassicMoneyAsideAndGivesItBackOnEveryWayOut) {
    // Both exits are checked: MENÜ goes through back_to_menu, ANA MENÜ through reset_game.
    for (const std::string way : {"ANA MENÜ", "MENÜ"}) {
        SCOPED_TRACE(way);
        enter("CLASSIC");
        game.round.balance = 5000;
        bet(200);
        enter("RACE");
        EXPECT_EQ(game.round.game_mode, "RACE");
        EXPECT_EQ(game.round.balance, RACE_START_BALANCE);
        EXPECT_EQ(game.round.current_bet, 0);
        // The classic balance is 5000 with the 200 bet counted back in, not the 4800 left on the
        // balance after the bet.
        EXPECT_EQ(game.race.original_balance, 5000);
        ASSERT_EQ(game.race.ai_players.size(), 2u);
        EXPECT_NE(game.race.ai_players[0].personality, game.race.ai_players[1].personality);
        EXPECT_NE(game.race.ai_players[0].name, game.race.ai_players[1].name);
        for (const RaceOpponent& ai : game.race.ai_players) {
            EXPECT_EQ(ai.balance, RACE_START_BALANCE);
            EXPECT_NE(ai.name, game.profile.player_name);
        }
        // A save meanwhile counts the player's own money, in classic mode.
        profile_flow::save_game(game);
        const auto profile = t.saved()["profiles"][game.profile.active_profile_slot];
        EXPECT_EQ(profile["balance"], 5000);
        EXPECT_EQ(profile["game_mode"], "CLASSIC");

        if (way == "MENÜ")
            game.game_actions.back_to_menu();
        else
            game.game_actions.reset_game();
        // Either exit restores the stored classic balance and mode and clears the race's opponents
        // and original_balance.
        EXPECT_EQ(game.round.balance, 5000);
        EXPECT_EQ(game.round.game_mode, "CLASSIC");
        EXPECT_FALSE(game.race.original_balance);
        EXPECT_TRUE(game.race.ai_players.empty());
    }
}

TEST_F(RaceFlow, APlayerBustHandsOverToTheOpponentsAndEverySeatIsPaidOnce) {
    enter("RACE");
    bet(100);
    const std::int64_t before = seat_money();
    const std::int64_t games = game.progress.stats.total_games;
    // Player 10+6, dealer 10 and 7, opponents on 20 each; the player hits a 10 and busts.
    deal_race(cards({"10", "10", "10", "10", "6", "7", "K", "Q", "10"}));
    ASSERT_EQ(game.race.ai_players[0].hand.size(), 2u);
    ASSERT_EQ(game.race.ai_players[1].hand.size(), 2u);
    std::vector<std::int64_t> bets;
    for (const RaceOpponent& ai : game.race.ai_players) {
        EXPECT_GT(ai.bet, 0);
        // Opponents' bets are positive multiples of 10.
        EXPECT_EQ(ai.bet % 10, 0);
        bets.push_back(ai.bet);
    }
    EXPECT_EQ(seat_money(), before);
    EXPECT_EQ(game.race.round_start_balance, RACE_START_BALANCE);

    game.game_actions.hit();
    land();
    EXPECT_FALSE(game.round.awaiting_new_bet) << "a bust waits for the opponents and the dealer";
    // total_games only moves once the whole hand, opponents and dealer included, is settled.
    EXPECT_EQ(game.progress.stats.total_games, games);
    finish();

    ASSERT_TRUE(game.round.awaiting_new_bet);
    EXPECT_EQ(game.progress.stats.total_games, games + 1);
    EXPECT_EQ(game.race.round_count, 1);
    // The player loses only the 100 stake.
    EXPECT_EQ(game.round.balance, RACE_START_BALANCE - 100);
    for (std::size_t k = 0; k < 2; ++k) {
        const RaceOpponent& ai = game.race.ai_players[k];
        // Each opponent's 20 beats the dealer's 17. The result shows twice the bet, stake plus
        // winnings, while the balance only gains one bet over the start.
        EXPECT_EQ(ai.result, "KAZANDI +" + text::dollars(2 * bets[k])) << k;
        EXPECT_EQ(ai.balance, RACE_START_BALANCE + bets[k]) << k;
        EXPECT_EQ(ai.memory.win_streak, 1);
    }
    EXPECT_NE(game.round.status_message.find("SEN: KAYBETTİN"), std::string::npos);
    EXPECT_EQ(game.journal.entries.size(), 1u);
    EXPECT_EQ(game.race.player_memory.samples, 1);
    // One hand played and one bust gives samples 1 and a bust rate of exactly 1.0.
    EXPECT_DOUBLE_EQ(game.race.player_memory.bust_rate, 1.0);
    // The memory of the player goes with the profile; the opponents' never does.
    const auto saved = t.saved()["profiles"][game.profile.active_profile_slot];
    EXPECT_EQ(saved["race_player_memory"]["samples"], 1);
    // The name followed by a quote is searched in the dumped JSON, so it matches the name as a
    // whole string value.
    EXPECT_EQ(saved.dump().find(game.race.ai_players[0].name + "\""), std::string::npos);

    // The next hand empties the opponents' places.
    game.game_actions.prepare_next_hand();
    for (const RaceOpponent& ai : game.race.ai_players) {
        EXPECT_TRUE(ai.hand.empty());
        EXPECT_EQ(ai.bet, 0);
        EXPECT_EQ(ai.result, "");
    }
}

TEST_F(RaceFlow, ReachingTheTargetWinsTheRaceOnceWithItsRewards) {
    enter("RACE");
    // At the top level no level's cash lands on the balance.
    game.progress.current_level = PRESTIGE_MAX_LEVEL;
    // Trace: 9900 minus the 100 bet is 9800. A blackjack returns 250, the stake plus 150, for
    // 10050, which passes the 10000 target.
    game.round.balance = 9900;
    for (int race = 0; race < 2; ++race) {
        SCOPED_TRACE(race);
        const std::int64_t points = game.progress.stats.career_points;
        bet(100);
        // A player blackjack against the dealer's 20.
        deal_race(cards({"A", "10", "2", "2", "K", "K", "2", "2"}));
        finish();
        ASSERT_EQ(game.race.winner, "PLAYER");
        EXPECT_EQ(game.round.balance, 9800 + 250);
        // GE leaves room for other points earned in the same hand besides the race bonus.
        EXPECT_GE(game.progress.stats.career_points, points + RACE_COMPLETION_POINT_BONUS);
        EXPECT_TRUE(
            game.round.status_message.starts_with("YARIŞI KAZANDIN!\n$10000 hedefine ilk sen ulaştın."));
        // The unlock line appears only on the first win, and the theme is never added twice.
        EXPECT_EQ(game.round.status_message.find("YARIŞ ÇIKIŞI") != std::string::npos, race == 0);
        EXPECT_EQ(std::ranges::count(game.progress.unlocked_themes, "YARIS_CIKISI"), 1);
        EXPECT_FALSE(game.round.is_bankrupt);
        EXPECT_EQ(game.race.player_memory.race_wins, race + 1);

        // Nothing more is dealt in a decided race; TEKRAR YARIŞ starts a new one from 3000.
        game.game_actions.prepare_next_hand();
        bet(100);
        game.game_actions.start_round();
        // Once a winner is decided, start_round leaves the game over instead of dealing.
        EXPECT_TRUE(game.round.game_over);
        game.game_actions.reset_current_mode();
        settle();
        EXPECT_EQ(game.round.game_mode, "RACE");
        EXPECT_EQ(game.round.balance, RACE_START_BALANCE);
        EXPECT_FALSE(game.race.winner);
        EXPECT_EQ(game.race.round_count, 0);
        // The balance is put back to 9900 so the second race repeats the same winning hand.
        game.round.balance = 9900;
    }
}

// Each row gives the player's and both opponents' balances. The player is checked first at the
// target, so 10000 wins even against 12000; otherwise the first opponent in order to reach it
// wins. With no one at the target, the rows show: 10 against 9 and 0 wins for the player; the
// richest of 5, 9 and 7 wins; the player takes a 9 and 9 tie; and there is no winner while an
// opponent holds 3000.
TEST_F(RaceFlow, WinnerRuleTakesTheFirstMatchAndThePlayerWinsTies) {
    enter("RACE");
    struct Case {
        std::int64_t player, first, second;
        std::optional<std::string> winner;
        bool reached_target;
    };
    const std::string first = game.race.ai_players[0].name;
    const std::string second = game.race.ai_players[1].name;
    const std::vector<Case> cases{
        {10000, 12000, 0, "PLAYER", true},
        {9990, 10000, 11000, first, true},
        {9990, 5, 10500, second, true},
        {10, 9, 0, "PLAYER", false},
        {9, 0, 9, "PLAYER", false},
        {5, 9, 7, first, false},
        {5, 7, 9, second, false},
        {5, 3000, 0, std::nullopt, false},
        {3000, 3000, 3000, std::nullopt, false},
    };
    for (const Case& c : cases) {
        game.round.balance = c.player;
        game.race.ai_players[0].balance = c.first;
        game.race.ai_players[1].balance = c.second;
        const auto winner = race_flow::get_race_winner(game);
        ASSERT_EQ(winner.has_value(), c.winner.has_value()) << c.player << " " << c.first << " " << c.second;
        if (winner) {
            EXPECT_EQ(winner->name, *c.winner);
            EXPECT_EQ(winner->reached_target, c.reached_target);
        }
    }
}

TEST_F(RaceFlow, AWinByEliminationDoesNotClaimTheTarget) {
    enter("RACE");
    game.race.ai_players[0].balance = 5;
    game.race.ai_players[1].balance = 0;
    bet(100);
    // Opponents on 5 and 0 place no bet, so the four cards go to the player and dealer only:
    // player 10 and 9 for 19, dealer 10 and 7 for 17.
    deal_race(cards({"10", "10", "9", "7"}));
    game.game_actions.stay();
    finish();
    ASSERT_EQ(game.race.winner, "PLAYER");
    EXPECT_TRUE(game.round.status_message.starts_with("YARIŞI KAZANDIN!\nRakiplerin elendi"));
    for (const RaceOpponent& ai : game.race.ai_players)
        EXPECT_EQ(ai.result, "ELENDİ");
}

TEST_F(RaceFlow, ScoreboardAndPlacesDrawNamesWholeAtTheSizeThatFits) {
    enter("RACE");
    // Two names of different lengths check that a longer name is still drawn whole rather than
    // cut.
    game.race.ai_players[0].name = "Ayşegül";
    game.race.ai_players[1].name = "Muhammedali";
    bet(100);
    // The player gets 10 and 7, the dealer 10 and 7, the left opponent 9 and 8 for the 17 checked
    // below, and the right one 5 and 4.
    deal_race(cards({"10", "10", "9", "5", "7", "7", "8", "4"}));
    game_screen_ui::render_scene(game.table);
    // A line counts if a ui_text item holds it as text or carries its text-picture tag, so names
    // drawn as pictures are found too.
    const auto exact = [&](const std::string& line) {
        return std::ranges::any_of(table().items(Target("ui_text")), [&](const CanvasItem* item) {
            return item->options.text == line || item->has_tag(text_picture_tag(line));
        });
    };
    EXPECT_TRUE(exact("Ayşegül"));
    EXPECT_TRUE(exact("Muhammedali"));
    EXPECT_NE(text("Hedef $10000"), nullptr);
    EXPECT_NE(text("Ayşegül - " + game.race.ai_players[0].personality_label), nullptr);
    const RaceOpponent& left = game.race.ai_players[0];
    EXPECT_NE(text("EL: 17   " + text::dollars(left.balance) + "   BAHİS: " + text::dollars(left.bet)),
              nullptr);
}

} // namespace
} // namespace orvik
