// Seeded games played with random actions at random moments, through the same entries the buttons
// call, in virtual time: hands, leaving the table in the middle of them, runs, saves and reloads,
// profile switches. After every step the player's money may have moved only by what a settled
// hand paid, the insurance, a level's cash (always to the classic balance, counted once) and the
// refill of a player with nothing left.
//
// ORVIK_PROPERTY_SEEDS=N plays N games instead of the few of the default run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "app/profile_flow.h"
#include "app/table_fixture.h"
#include "data/progression_config.h"
#include "game/engine.h"
#include "services/save_manager.h"

namespace orvik {
namespace {

using Json = nlohmann::ordered_json;

constexpr int DEFAULT_SEEDS = 3;
constexpr int HANDS_PER_SEED = 100;
constexpr int MAX_STEPS_PER_HAND = 400;

int seed_count() {
    const char* asked = std::getenv("ORVIK_PROPERTY_SEEDS");
    const int count = asked ? std::atoi(asked) : 0;
    return count > 0 ? count : DEFAULT_SEEDS;
}

// The player's money: the classic balance with everything staked from it, on the table or set
// aside, and a run under way with its own.
struct Money {
    std::int64_t classic = 0;
    std::optional<std::int64_t> run;
    bool operator==(const Money&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Money& money) {
    out << "classic " << money.classic << ", run ";
    return money.run ? out << *money.run : out << "none";
}

std::int64_t stakes_of(const std::optional<TableHand>& hand) {
    return hand ? hand->bet * static_cast<std::int64_t>(hand->player_hands.size()) : 0;
}

Money money_of(const BlackjackVelmoraMaster& g) {
    if (g.run.original_balance)
        return {*g.run.original_balance + stakes_of(g.round.classic_hand_aside), money_at_table(g.round)};
    Money money{money_at_table(g.round), std::nullopt};
    if (g.run.kept)
        money.run = g.run.kept->balance + stakes_of(g.run.kept->hand);
    return money;
}

// What a profile record of the save file holds.
Money money_of(const Json& profile) {
    const auto stakes = [](const Json& record) -> std::int64_t {
        if (!record.contains("hand_in_play"))
            return 0;
        const Json& hand = record["hand_in_play"];
        return hand["bet"].get<std::int64_t>() * static_cast<std::int64_t>(hand["player_hands"].size());
    };
    Money money{profile["balance"].get<std::int64_t>() + stakes(profile), std::nullopt};
    if (profile.contains("run"))
        money.run = profile["run"]["balance"].get<std::int64_t>() + stakes(profile["run"]);
    return money;
}

// What a stale timer could change.
struct Snapshot {
    std::int64_t balance, current_bet, insurance_bet, total_games;
    std::vector<Hand> player_hands;
    Hand dealer_hand;
    bool game_over, awaiting_new_bet, insurance_pending;
    int active_hand_index;
    std::size_t journal;

    explicit Snapshot(const BlackjackVelmoraMaster& g)
        : balance(g.round.balance), current_bet(g.round.current_bet), insurance_bet(g.round.insurance_bet),
          total_games(g.progress.stats.total_games), player_hands(g.round.player_hands),
          dealer_hand(g.round.dealer_hand), game_over(g.round.game_over),
          awaiting_new_bet(g.round.awaiting_new_bet), insurance_pending(g.round.insurance_pending),
          active_hand_index(g.round.active_hand_index), journal(g.journal.entries.size()) {}
    bool operator==(const Snapshot&) const = default;
};

struct Counters {
    std::int64_t wins, losses, pushes, surrenders, blackjacks, total_bet, total_games;
    explicit Counters(const StatsRecord& s)
        : wins(s.wins), losses(s.losses), pushes(s.pushes), surrenders(s.surrenders),
          blackjacks(s.blackjacks), total_bet(s.total_bet), total_games(s.total_games) {}
};

// Everything about the game a step is checked against, taken before it.
struct Before {
    Money money;
    std::string slot;
    std::int64_t level;
    Counters counters;
    std::int64_t insurance_bet; // of the hand on the table
    bool run_at_table;
    std::int64_t run_level_cash; // what the run under way counts beside its money

    explicit Before(const BlackjackVelmoraMaster& g)
        : money(money_of(g)), slot(g.profile.active_profile_slot), level(g.progress.current_level),
          counters(g.progress.stats), insurance_bet(g.round.insurance_bet),
          run_at_table(g.run.original_balance.has_value()), run_level_cash(g.run.level_cash) {}
};

class RoundProperty : public testing::TableTest {
protected:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    template <class T> const T& any(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))];
    }

    // A new player in slot 1, a second profile in slot 2, at the classic table.
    void new_game(std::uint64_t seed) {
        rng.seed(seed);
        game.random = Random(seed);
        game.game_actions.back_to_menu();
        profile_flow::apply_default_profile(game);
        game.profile.profile_slots["2"] = save_manager::get_default_profile_data("Oyuncu 2");
        game.profile.settings.sound_on = false;
        parked.clear();
        enter("CLASSIC");
    }

    void place_bet() {
        static const std::vector<std::int64_t> CHIPS{10, 50, 100, 500};
        if (game.round.game_mode == game_config::GAME_MODE_RUN) {
            // Runs bet all they need, so that they end, reached or bankrupt, within the hands played.
            std::int64_t wanted =
                std::min(game.round.balance, RUN_TARGET_BALANCE - game.round.balance - game.run.level_cash);
            for (auto chip = CHIPS.rbegin(); chip != CHIPS.rend(); ++chip)
                for (; wanted >= *chip; wanted -= *chip)
                    bet(*chip);
        } else if (pick(8) == 0) {
            // Everything on one hand, so that a race or a lesson is entered with nothing set aside.
            std::int64_t wanted = game.round.balance;
            for (auto chip = CHIPS.rbegin(); chip != CHIPS.rend(); ++chip)
                for (; wanted >= *chip; wanted -= *chip)
                    bet(*chip);
        } else {
            for (int chips = 1 + pick(3); chips > 0; --chips)
                bet(any(CHIPS));
            if (pick(4) == 0)
                bet(-any(CHIPS));
        }
        if (game.round.current_bet == 0)
            bet(10);
    }

    // What the table waits for, at the moment the table is left.
    std::string moment() const {
        const RoundState& r = game.round;
        if (r.insurance_pending)
            return "left with the offer open";
        if (r.animating && !r.game_over)
            return r.dealer_hand.size() < 2 ? "left mid-deal" : "left mid-flight";
        if (r.animating)
            return "left in the dealer's turn";
        if (!r.game_over)
            return "left in the player's turn";
        return r.current_bet > 0 ? "left with a bet" : "left between hands";
    }

    std::string any_mode() { return pick(2) == 0 ? "RUN" : "CLASSIC"; }

    // A race or a lesson between two tables: each plays on a balance of its own, and a save
    // there holds the player's money as it was, a balance of 0 set aside included.
    void visit_race_or_lesson() {
        game.game_actions.back_to_menu();
        const Money before = money_of(game);
        enter(pick(2) == 0 ? "RACE" : "TUTORIAL");
        const std::int64_t set_aside =
            game.race.original_balance.value_or(0) + game.tutorial.original_balance.value_or(0);
        ++seen[set_aside == 0 ? "saved from a race or a lesson with nothing set aside"
                              : "saved from a race or a lesson"];
        profile_flow::save_game(game);
        EXPECT_EQ(money_of(t.saved()["profiles"][game.profile.active_profile_slot]), before)
            << "a save from " << game.round.game_mode << " holds other money than the player's";
        game.game_actions.back_to_menu();
        EXPECT_EQ(money_of(game), before) << "the money came back changed";
    }

    // Leaves the table, straight for another table or through the menu, perhaps by way of a
    // race or a lesson, and sits down again; nothing still pending for the old screen may act
    // afterwards.
    void leave_and_return() {
        ++seen[moment()];
        if (pick(3) == 0)
            visit_race_or_lesson();
        else if (pick(2) == 0)
            game.game_actions.back_to_menu();
        enter(any_mode());
        const Snapshot after_entry(game);
        finish();
        EXPECT_EQ(Snapshot(game), after_entry) << "a stale step acted after the table was re-entered";
    }

    // Quits with ÇIKIŞ's save and starts again from the file.
    void save_and_reload() {
        if (!game.round.game_over)
            ++seen["reloaded with a hand in play"];
        game.game_actions.back_to_menu();
        const Money before = money_of(game);
        profile_flow::save_game(game);
        EXPECT_EQ(money_of(t.saved()["profiles"][game.profile.active_profile_slot]), before)
            << "the save file holds other money than the game";
        profile_flow::load_profiles(game, profile_flow::save_file_path(game));
        EXPECT_EQ(money_of(game), before) << "the reload changed the money";
        enter(any_mode());
    }

    void switch_profile() {
        if (!game.round.game_over || game.run.kept)
            ++seen["switched profiles with money on a table"];
        game.game_actions.back_to_menu();
        const std::string from = game.profile.active_profile_slot;
        const std::string to = from == "1" ? "2" : "1";
        parked[from] = money_of(game);
        game.game_actions.switch_profile_slot(to);
        ASSERT_EQ(game.profile.active_profile_slot, to);
        const auto back = parked.find(to);
        const Money expected =
            back == parked.end() ? Money{constants::INITIAL_BALANCE, std::nullopt} : back->second;
        EXPECT_EQ(money_of(game), expected) << "a profile came back with other money";
        enter(any_mode());
    }

    void take_insurance() {
        const bool open = game.round.insurance_pending;
        game.game_actions.take_insurance();
        if (!open || game.round.insurance_bet == 0)
            return;
        ++seen["insurance"];
        taken_insurance = game.round.insurance_bet;
        insurance_net = game.round.insurance_message.starts_with("SİGORTA KAZANDI")
                            ? 2 * game.round.insurance_bet
                            : -game.round.insurance_bet;
    }

    void random_step() {
        static const std::vector<int> DELAYS{1, 15, 100, 160, 250, card_flight::FLIGHT_MS, 600};
        const RoundState& r = game.round;
        if (r.is_bankrupt) {
            ++seen[r.game_mode == game_config::GAME_MODE_RUN ? "run bankrupt" : "classic bankrupt"];
            pick(2) == 0 ? game.game_actions.reset_game() : leave_and_return();
            settle();
            return;
        }
        if (r.awaiting_new_bet && r.is_run_complete && r.game_mode == game_config::GAME_MODE_RUN) {
            if (pick(2) == 0)
                restart(); // "YENİ RUN"
            else
                leave_and_return();
            return;
        }
        const bool in_run = r.game_mode == game_config::GAME_MODE_RUN;
        switch (pick(25)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            advance(any(DELAYS));
            break;
        case 5:
        case 6:
            if (!in_run) {
                game.game_actions.hit();
                break;
            }
            [[fallthrough]];
        case 7:
        case 8:
            // Played as a player would: always in a run, so that runs are won too.
            if (BlackjackEngine::calc_score(r.player_hands[static_cast<std::size_t>(r.active_hand_index)]) <
                17)
                game.game_actions.hit();
            else
                game.game_actions.stay();
            break;
        case 9:
            game.game_actions.stay();
            break;
        case 10:
            game.game_actions.player_double();
            break;
        case 11:
        case 24:
            game.game_actions.player_split();
            break;
        case 12:
            if (!in_run && pick(3) == 0)
                game.game_actions.surrender();
            break;
        case 13:
            take_insurance();
            break;
        case 14:
            game.game_actions.decline_insurance();
            break;
        case 15:
            bet(pick(2) == 0 ? 50 : -50);
            break;
        case 16:
            game.game_actions.clear_all_bet();
            break;
        case 17:
        case 18:
            if (r.game_over && !r.awaiting_new_bet && r.current_bet == 0)
                place_bet();
            game.game_actions.start_round();
            break;
        case 19:
            if (r.awaiting_new_bet) {
                // Clearing the table voids the hand: nothing of it acts afterwards.
                game.game_actions.prepare_next_hand();
                const Snapshot cleared(game);
                finish();
                EXPECT_EQ(Snapshot(game), cleared) << "a stale step acted after the table was cleared";
            }
            break;
        case 20:
        case 21:
            // Rebuilding the screen costs as much as a dozen redraws: now and then is enough.
            if (pick(4) == 0)
                leave_and_return();
            break;
        case 22:
            if (pick(20) == 0)
                save_and_reload();
            break;
        case 23:
            if (pick(20) == 0)
                switch_profile();
            break;
        }
    }

    // The cash of the levels reached since `level_before`, paid by the settlement's level-ups.
    std::int64_t level_cash(std::int64_t level_before) const {
        std::int64_t cash = 0;
        for (const LevelReward& reward : LEVEL_REWARDS)
            if (reward.level > level_before && reward.level <= game.progress.current_level)
                cash += reward.cash;
        return cash;
    }

    // One hand settled in the step: the stats and the journal tell the same story as the money.
    // Returns the money the hand moved, to the seat it was played at.
    std::int64_t check_settled_hand(const Before& before) {
        const JournalEntry& entry = game.journal.entries.back();
        const Counters after(game.progress.stats);
        EXPECT_EQ(after.total_games, before.counters.total_games + 1);
        EXPECT_EQ(entry.no, after.total_games);
        EXPECT_EQ(after.total_bet - before.counters.total_bet,
                  entry.bet + std::max(before.insurance_bet, taken_insurance));
        const std::int64_t wins = after.wins - before.counters.wins;
        const std::int64_t losses = after.losses - before.counters.losses;
        const std::int64_t pushes = after.pushes - before.counters.pushes;
        ++seen[entry.result];
        if (entry.result == "KAZANDI" || entry.result == "BERABERE" || entry.result == "KAYBETTİ") {
            EXPECT_LE(wins + losses + pushes, 2);
            EXPECT_EQ(wins > 0, entry.result == "KAZANDI") << entry.result;
        }
        EXPECT_EQ(after.surrenders - before.counters.surrenders, entry.result == "PES" ? 1 : 0);
        // The settled cards are still on the table unless the step left it.
        if (game.round.awaiting_new_bet && game.run.original_balance.has_value() == before.run_at_table) {
            if (game.round.round_used_double)
                ++seen["double"];
            if (game.round.is_split) {
                ++seen["split"];
                EXPECT_EQ(wins + losses + pushes, 2);
                EXPECT_EQ(entry.bet % 2, 0);
            } else {
                const Hand& first = game.round.player_hands.front();
                const bool natural = first.size() == 2 && BlackjackEngine::calc_score(first) == 21;
                EXPECT_GE(first.size(), 2u) << "a hand was settled without its two cards";
                EXPECT_EQ(after.blackjacks - before.counters.blackjacks,
                          entry.result == "KAZANDI" && natural ? 1 : 0);
            }
        }
        EXPECT_EQ(entry.mode == "Run", before.run_at_table) << entry.mode;
        return std::stoll(entry.net);
    }

    // The money after the step against the money before it and what the step may have moved.
    void check_money(const Before& before) {
        const Money after = money_of(game);
        if (game.profile.active_profile_slot != before.slot)
            return; // the profile switch checks its own
        std::int64_t moved = insurance_net;
        if (game.progress.stats.total_games != before.counters.total_games)
            moved += check_settled_hand(before);
        Money expected = before.money;
        if (before.run_at_table)
            *expected.run += moved;
        else
            expected.classic += moved;
        // A level's cash is the player's, wherever the level was reached; a run only counts it.
        const std::int64_t cash = level_cash(before.level);
        expected.classic += cash;
        if (cash > 0 && before.run_at_table)
            ++seen["level cash in a run"];

        if (after.classic != expected.classic) {
            // The refill, for a player with less than a minimum bet in all.
            EXPECT_TRUE(expected.classic < constants::MIN_BET && after.classic == constants::INITIAL_BALANCE)
                << "classic money moved from " << expected.classic << " to " << after.classic;
            ++seen["refill"];
        }
        if (after.run != expected.run) {
            // Only a finished run ends, and a new one starts with the start balance.
            const bool finished = !expected.run || *expected.run < constants::MIN_BET ||
                                  *expected.run + before.run_level_cash >= RUN_TARGET_BALANCE;
            EXPECT_TRUE(finished && (!after.run || *after.run == constants::INITIAL_BALANCE))
                << "the run's money moved: " << before.money << " -> " << after;
        }
    }

    std::mt19937_64 rng;
    std::int64_t insurance_net = 0;
    std::int64_t taken_insurance = 0;
    std::map<std::string, Money> parked;
    // How often the paths that matter were taken, so that the property is not met vacuously.
    std::map<std::string, int> seen;
};

TEST_F(RoundProperty, MoneyMovesOnlyBySettledHandsRewardsAndTheRefill) {
    for (int seed = 0; seed < seed_count(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        new_game(20261216 + static_cast<std::uint64_t>(seed));
        int steps = 0;
        for (int hands = 0; hands < HANDS_PER_SEED;) {
            ASSERT_LT(++steps, HANDS_PER_SEED * MAX_STEPS_PER_HAND) << "the game stopped settling hands";
            const Before before(game);
            const std::int64_t successful_runs = game.progress.stats.successful_runs;
            insurance_net = 0;
            taken_insurance = 0;
            random_step();
            check_money(before);
            if (game.profile.active_profile_slot == before.slot) {
                hands += static_cast<int>(game.progress.stats.total_games - before.counters.total_games);
                seen["run completed"] +=
                    static_cast<int>(game.progress.stats.successful_runs - successful_runs);
            }
            if (::testing::Test::HasFailure())
                return;
        }
    }
    for (const char* path : {"KAZANDI",
                             "KAYBETTİ",
                             "BERABERE",
                             "BUST",
                             "PES",
                             "double",
                             "split",
                             "insurance",
                             "left mid-deal",
                             "left mid-flight",
                             "left with the offer open",
                             "left in the dealer's turn",
                             "left in the player's turn",
                             "left with a bet",
                             "reloaded with a hand in play",
                             "switched profiles with money on a table",
                             "saved from a race or a lesson",
                             "saved from a race or a lesson with nothing set aside",
                             "run completed",
                             "level cash in a run",
                             "run bankrupt",
                             "classic bankrupt",
                             "refill"})
        EXPECT_GT(seen[path], 0) << path;
}

} // namespace
} // namespace orvik
