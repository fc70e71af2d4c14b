// Thousands of seeded hands played with random actions at random moments, through the same
// entries the buttons call, in virtual time.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "app/table_fixture.h"
#include "data/progression_config.h"
#include "game/engine.h"

namespace orvik {
namespace {

constexpr int HANDS = 2000;
constexpr int MAX_STEPS_PER_HAND = 400;

// What a stale timer could change.
struct Snapshot {
    std::int64_t balance, current_bet, insurance_bet, total_games;
    std::vector<Hand> player_hands;
    Hand dealer_hand;
    bool game_over, awaiting_new_bet;
    int active_hand_index;
    std::size_t journal;

    explicit Snapshot(const BlackjackVelmoraMaster& g)
        : balance(g.round.balance), current_bet(g.round.current_bet), insurance_bet(g.round.insurance_bet),
          total_games(g.progress.stats.total_games), player_hands(g.round.player_hands),
          dealer_hand(g.round.dealer_hand), game_over(g.round.game_over),
          awaiting_new_bet(g.round.awaiting_new_bet), active_hand_index(g.round.active_hand_index),
          journal(g.journal.entries.size()) {}
    bool operator==(const Snapshot&) const = default;
};

struct Counters {
    std::int64_t wins, losses, pushes, surrenders, blackjacks, total_bet, total_games;
    explicit Counters(const StatsRecord& s)
        : wins(s.wins), losses(s.losses), pushes(s.pushes), surrenders(s.surrenders),
          blackjacks(s.blackjacks), total_bet(s.total_bet), total_games(s.total_games) {}
};

class RoundProperty : public testing::TableTest {
protected:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    void place_bet() {
        static const std::vector<std::int64_t> CHIPS{10, 50, 100, 500};
        for (int chips = 1 + pick(3); chips > 0; --chips)
            bet(CHIPS[static_cast<std::size_t>(pick(static_cast<int>(CHIPS.size())))]);
        if (pick(4) == 0)
            bet(-CHIPS[static_cast<std::size_t>(pick(2))]);
        if (game.round.current_bet == 0)
            bet(10);
    }

    // Re-entering the table voids everything pending for the hand; nothing stale may act after.
    void leave_and_return() {
        if (game.round.balance < 10) // the entry would refill the balance
            return;
        ++seen[game.round.game_over ? "left in the dealer's turn" : "left in the player's turn"];
        enter("CLASSIC");
        if (!game.round.awaiting_new_bet)
            insurance_on_record = 0; // the entry clears the side bet already paid or lost
        const Snapshot after_entry(game);
        finish();
        EXPECT_EQ(Snapshot(game), after_entry) << "a stale step acted after the table was re-entered";
    }

    void take_insurance() {
        const bool open = game.round.insurance_pending;
        game.game_actions.take_insurance();
        if (!open || game.round.insurance_bet == 0)
            return;
        insurance_on_record = game.round.insurance_bet;
        ++seen["insurance"];
        insurance_net = game.round.insurance_message.starts_with("SİGORTA KAZANDI")
                            ? 2 * game.round.insurance_bet
                            : -game.round.insurance_bet;
    }

    void random_step() {
        static const std::vector<int> DELAYS{1, 15, 100, 160, 250, card_flight::FLIGHT_MS, 600};
        switch (pick(18)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            advance(DELAYS[static_cast<std::size_t>(pick(static_cast<int>(DELAYS.size())))]);
            break;
        case 5:
            game.game_actions.hit();
            break;
        case 6:
            game.game_actions.stay();
            break;
        case 7:
            game.game_actions.player_double();
            break;
        case 8:
            game.game_actions.player_split();
            break;
        case 9:
            game.game_actions.surrender();
            break;
        case 10:
            take_insurance();
            break;
        case 11:
            game.game_actions.decline_insurance();
            break;
        case 12:
            bet(pick(2) == 0 ? 50 : -50);
            break;
        case 13:
            game.game_actions.clear_all_bet();
            break;
        case 14:
            game.game_actions.start_round();
            break;
        case 15:
            game.game_actions.prepare_next_hand();
            break;
        case 16:
            game.game_actions.hit();
            break;
        case 17:
            // Rebuilding the screen costs as much as a dozen redraws: now and then is enough.
            if (pick(12) == 0)
                leave_and_return();
            break;
        }
    }

    static std::int64_t parse_net(const std::string& net) { return std::stoll(net); }

    // The cash of the levels reached since `level_before`, paid by the settlement's level-ups.
    std::int64_t level_cash(std::int64_t level_before) const {
        std::int64_t cash = 0;
        for (const LevelReward& reward : LEVEL_REWARDS)
            if (reward.level > level_before && reward.level <= game.progress.current_level)
                cash += reward.cash;
        return cash;
    }

    std::mt19937_64 rng{20261216};
    std::int64_t insurance_net = 0;
    std::int64_t insurance_on_record = 0;
    // How often the paths that matter were taken, so that the property is not met vacuously.
    std::map<std::string, int> seen;
};

TEST_F(RoundProperty, EveryHandKeepsTheMoneyTheStatsAndTheJournalExact) {
    game.profile.settings.sound_on = false;
    for (int hand = 0; hand < HANDS; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand));
        if (game.round.is_bankrupt)
            restart();
        t.beeper->tones.clear();
        place_bet();
        const std::int64_t on_the_table = game.round.balance + game.round.current_bet;
        const Counters before(game.progress.stats);
        const std::int64_t level_before = game.progress.current_level;
        insurance_net = 0;
        insurance_on_record = 0;

        game.game_actions.start_round();
        ASSERT_FALSE(game.round.game_over);
        for (int step = 0; !game.round.awaiting_new_bet; ++step) {
            ASSERT_LT(step, MAX_STEPS_PER_HAND) << "the hand never ended";
            random_step();
        }

        // The money: only what the settlement paid and the side bet moved it.
        const JournalEntry& entry = game.journal.entries.back();
        EXPECT_EQ(game.round.current_bet, 0);
        EXPECT_EQ(game.round.insurance_bet, 0);
        EXPECT_EQ(game.round.balance,
                  on_the_table + parse_net(entry.net) + insurance_net + level_cash(level_before))
            << entry.result << " " << entry.net;

        // The stats and the journal tell the same story.
        const Counters after(game.progress.stats);
        EXPECT_EQ(after.total_games, before.total_games + 1);
        EXPECT_EQ(entry.no, after.total_games);
        EXPECT_EQ(after.total_bet - before.total_bet, entry.bet + insurance_on_record);
        const std::int64_t wins = after.wins - before.wins;
        const std::int64_t losses = after.losses - before.losses;
        const std::int64_t pushes = after.pushes - before.pushes;
        const std::int64_t surrenders = after.surrenders - before.surrenders;
        ++seen[entry.result];
        if (game.round.round_used_double)
            ++seen["double"];
        if (game.round.is_split) {
            ++seen["split"];
            EXPECT_EQ(wins + losses + pushes, 2);
            EXPECT_EQ(entry.result == "KAZANDI", wins > 0) << entry.result;
            EXPECT_EQ(entry.result == "BERABERE", pushes == 2) << entry.result;
            EXPECT_EQ(entry.bet % 2, 0);
        } else {
            const Hand& first = game.round.player_hands.front();
            const bool natural = first.size() == 2 && BlackjackEngine::calc_score(first) == 21;
            EXPECT_EQ(wins, entry.result == "KAZANDI" ? 1 : 0) << entry.result;
            EXPECT_EQ(pushes, entry.result == "BERABERE" ? 1 : 0) << entry.result;
            EXPECT_EQ(losses,
                      entry.result == "KAYBETTİ" || entry.result == "BUST" || entry.result == "PES" ? 1 : 0)
                << entry.result;
            EXPECT_EQ(surrenders, entry.result == "PES" ? 1 : 0) << entry.result;
            EXPECT_EQ(after.blackjacks - before.blackjacks, entry.result == "KAZANDI" && natural ? 1 : 0);
        }
        if (::testing::Test::HasFailure())
            return;

        // Clearing the table voids the hand: nothing of it acts afterwards.
        game.game_actions.prepare_next_hand();
        const Snapshot cleared(game);
        finish();
        ASSERT_EQ(Snapshot(game), cleared) << "a stale step acted after the table was cleared";
    }
    for (const char* path : {"KAZANDI", "KAYBETTİ", "BERABERE", "BUST", "PES", "double", "split", "insurance",
                             "left in the dealer's turn", "left in the player's turn"})
        EXPECT_GT(seen[path], 0) << path;
}

} // namespace
} // namespace orvik
