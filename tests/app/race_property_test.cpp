// Whole races through the controller on virtual time, with random bets, moves and ways out at
// random moments: no seat's money appears or vanishes, every hand counts once, the winner is the
// rule's, every race ends, and the player's own balance comes back whole, with the cash of every
// level reached at the race table and never that cash on the race seat.
#include <gtest/gtest.h>

#include "../seed_count.h"
#include "app/race_flow.h"
#include "app/table_fixture.h"
#include "data/progression_config.h"

namespace orvik {
namespace {

class RaceProperty : public testing::TableTest {
protected:
    void SetUp() override {}

    // The winner rule, worked out again from the balances alone.
    std::optional<std::string> expected_winner() const {
        // Checks in a fixed order: the player reaching the target wins first, then the first
        // opponent in seat order that reaches it. Only when every opponent is under 10 is the race
        // decided without the target. Example: target 10000, player 3000, opponents at 9 and 4: no
        // one reaches the target, all are out, and the player still holds 10 or more, so "PLAYER".
        const auto& ais = game.race.ai_players;
        const std::int64_t target = game.race.target_balance;
        if (game.round.balance >= target)
            return "PLAYER";
        for (const RaceOpponent& ai : ais)
            if (ai.balance >= target)
                return ai.name;
        // With no opponents at all, all_of is true, so the race would be decided at once.
        const bool all_out = std::ranges::all_of(ais, [](const RaceOpponent& ai) { return ai.balance < 10; });
        if (!all_out)
            return std::nullopt;
        // Only a strictly larger balance replaces the best, so the player, who starts as best,
        // keeps a tie, and so does an earlier seat over a later one.
        std::string best = "PLAYER";
        std::int64_t most = game.round.balance;
        for (const RaceOpponent& ai : ais)
            if (ai.balance > most) {
                most = ai.balance;
                best = ai.name;
            }
        return game.round.balance >= 10 ? std::optional<std::string>("PLAYER") : best;
    }

    // Reads what an opponent's settled hand paid back from its result text. "BERABERE" gives the
    // stake back, a text holding "+$" gives the number after it, and anything else pays nothing;
    // stoll throws if no digits follow the "+$".
    static std::int64_t opponent_payout(const RaceOpponent& ai) {
        if (ai.result == "BERABERE")
            return ai.bet;
        if (const auto plus = ai.result.find("+$"); plus != std::string::npos)
            return std::stoll(ai.result.substr(plus + 2));
        return 0;
    }
};

TEST_F(RaceProperty, RacesKeepEverySeatsMoneyAndEndByTheRule) {
    // Each seed plays its own pair of races from a fresh CLASSIC entry.
    const int seeds = testing::seed_count(3);
    // Counted over all seeds, so the last check needs a level reached in at least one of them.
    int level_ups = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE(seed);
        // Seed 0 becomes 1 and seed 1 becomes 7920, so any failing run can be replayed from the
        // traced seed.
        Random chaos(static_cast<std::uint64_t>(seed) * 7919 + 1);
        enter("CLASSIC");
        // own is the player's balance outside the race; it must come back whole on every way out,
        // plus the cash of any level reached.
        std::int64_t own = 4000 + chaos.randint(0, 3000);
        game.round.balance = own;
        // A few wins from the next level, whose cash is the player's own and never the seat's.
        game.progress.stats.xp = chaos.randint(0, XP_THRESHOLDS[1].second - 1);
        enter("RACE");
        int races_ended = 0;
        // At most 400 hands per seed; the loop stops after two ended races, and the check after it
        // fails if 400 hands were not enough.
        for (int hand = 0; hand < 400 && races_ended < 2; ++hand) {
            if (game.race.winner || game.round.is_bankrupt) {
                EXPECT_EQ(game.race.winner, expected_winner());
                races_ended += 1;
                // One branch restarts the race in place and the other resets the game; a reset
                // that lands in the menu must bring back CLASSIC and the player's own balance
                // before the race is entered again.
                chaos.randint(0, 1) ? game.game_actions.reset_current_mode() : game.game_actions.reset_game();
                EXPECT_EQ(game.round.game_mode, game.screen.in_menu ? "CLASSIC" : "RACE");
                if (game.screen.in_menu) {
                    EXPECT_EQ(game.round.balance, own);
                    enter("RACE");
                }
                settle();
                continue;
            }
            game.game_actions.prepare_next_hand();
            // A stake of 10 up to 10 × (1 + balance / 40), capped at the balance. The greedy chip
            // breakdown can fall short of it: 130 places 100 and 25, and stops at 125, since
            // another 10 would pass 130.
            const std::int64_t stake = std::min<std::int64_t>(
                game.round.balance, 10 * chaos.randint(1, 1 + game.round.balance / 40));
            std::int64_t placed = 0;
            for (const std::int64_t chip : {1000, 500, 100, 25, 10})
                while (placed + chip <= stake) {
                    bet(chip);
                    placed += chip;
                }
            // Opponents' balances before the deal, for the per-seat money check once the hand is
            // paid.
            std::vector<std::int64_t> before;
            for (const RaceOpponent& ai : game.race.ai_players)
                before.push_back(ai.balance);
            const std::int64_t games = game.progress.stats.total_games;
            const std::int64_t rounds = game.race.round_count;
            const std::int64_t level = game.progress.current_level;
            game.game_actions.start_round();
            if (game.round.game_over)
                continue; // nothing bet
            // Read after start_round; the journal's net for the hand must carry the balance from
            // this value to the settled one.
            const std::int64_t start_balance = game.race.round_start_balance;

            bool left = false;
            // Up to 200 random steps with up to 700 ms of virtual time between them, until the
            // hand is paid. Values 1 and 2 both stay, so staying is twice as likely as any other
            // action, and any value the switch does not name only lets time pass.
            for (int step = 0; step < 200 && !game.round.awaiting_new_bet; ++step) {
                switch (chaos.randint(0, 12)) {
                case 0:
                    game.game_actions.hit();
                    break;
                case 1:
                case 2:
                    game.game_actions.stay();
                    break;
                case 3:
                    game.game_actions.player_double();
                    break;
                case 4:
                    game.game_actions.player_split();
                    break;
                case 5:
                    game.game_actions.surrender();
                    break;
                case 6:
                    if (chaos.randint(0, 30) == 0) {
                        left = true;
                    }
                    break;
                default:
                    break;
                }
                if (left)
                    break;
                advance(chaos.randint(0, 700));
            }
            if (left) {
                // MENÜ or TEKRAR YARIŞ in the middle of the hand: the player's own money is back or
                // set aside again, and nothing still pending acts afterwards.
                if (chaos.randint(0, 1)) {
                    game.game_actions.back_to_menu();
                    EXPECT_EQ(game.round.balance, own);
                    // A long wait lets every pending timer fire; unchanged balance and game count
                    // show nothing of the abandoned hand acted.
                    advance(10000);
                    EXPECT_EQ(game.round.balance, own);
                    EXPECT_EQ(game.progress.stats.total_games, games);
                    enter("RACE");
                } else {
                    // A restart in the middle of the hand keeps the player's own money set aside
                    // and seats the player again at RACE_START_BALANCE.
                    game.game_actions.reset_current_mode();
                    settle();
                    advance(10000);
                    EXPECT_EQ(game.race.original_balance, own);
                    EXPECT_EQ(game.round.balance, RACE_START_BALANCE);
                    EXPECT_EQ(game.progress.stats.total_games, games);
                }
                continue;
            }
            ASSERT_TRUE(game.round.awaiting_new_bet) << "hand " << hand << " never settled";
            // One hand can climb more than one level; each reward above the level before the hand
            // and at most the level after it adds its cash to own.
            for (const LevelReward& reward : LEVEL_REWARDS)
                if (reward.level > level && reward.level <= game.progress.current_level) {
                    own += reward.cash;
                    ++level_ups;
                }
            EXPECT_EQ(game.race.original_balance, own) << "a level's cash missed the player's balance";
            EXPECT_EQ(game.progress.stats.total_games, games + 1);
            EXPECT_EQ(game.journal.entries.back().no, games + 1);
            EXPECT_EQ(game.race.round_count, rounds + 1);
            EXPECT_EQ(game.round.balance, start_balance + std::stoll(game.journal.entries.back().net));
            // Each opponent's money is conserved: balance after equals balance before minus its
            // stake plus its payout. Example: 500 before, bet 50, result "+$100" gives 550.
            for (std::size_t k = 0; k < before.size(); ++k) {
                const RaceOpponent& ai = game.race.ai_players[k];
                EXPECT_EQ(ai.balance, before[k] - ai.bet + opponent_payout(ai))
                    << ai.name << " " << ai.result;
            }
            EXPECT_EQ(game.race.winner, expected_winner());
        }
        EXPECT_EQ(races_ended, 2) << "a race did not end";
        // Leaving the race after both races must return the player's own balance and clear the
        // set-aside value.
        game.game_actions.back_to_menu();
        EXPECT_EQ(game.round.balance, own);
        EXPECT_EQ(game.race.original_balance, std::nullopt);
    }
    EXPECT_GT(level_ups, 0) << "no level was reached at the race table";
}

} // namespace
} // namespace orvik
