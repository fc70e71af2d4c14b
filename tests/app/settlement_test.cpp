/*
 * Checks the settlement functions: end_round for one hand, end_round_split for two,
 * settle_surrender and ensure_playable_balance, each on its own fresh TestGame. The seat helper
 * puts a hand in play with its stake already taken from the balance and the counters primed. Each
 * case then calls one settlement entry point and compares the balance, the stats, the status text,
 * the dealer's message kind, the recorded beeper tones and the single journal entry.
 * expect_settled holds what every settled round shares. The last test runs a win with the game
 * screen built, to check the chip rail and the dealer total drawn on the table.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>

#include "app/settlement.h"
#include "app/test_game.h"
#include "data/achievements.h"
#include "scene/game_screen_ui.h"

namespace orvik {
namespace {

using Tone = RecordingBeeper::Tone;
// The three tones the recording beeper should hold after a single-hand WIN; every other result,
// and every split round, is expected to record none.
const std::vector<Tone> WIN_TONES = {{500, 80}, {700, 80}, {900, 80}};

// Only the rank matters to settlement here, so every card gets the same suit and colour.
Card card(std::string rank) {
    return {std::move(rank), "♣", "#111"};
}

// Builds a hand from ranks in the order given, so the first rank is the first card dealt.
Hand hand(std::initializer_list<const char*> ranks) {
    Hand cards;
    for (const char* rank : ranks)
        cards.push_back(card(rank));
    return cards;
}

// A hand in play: the stake already out of the balance, a win streak of 3 and 40 XP at level 1
// so that every counter shows which way it moved. Every achievement is already unlocked, so that
// the points and sounds are the hand's own.
void seat(BlackjackVelmoraMaster& g, const char* mode, std::vector<Hand> player, Hand dealer,
          std::int64_t stake, std::int64_t balance_after_stake) {
    g.round.game_mode = mode;
    g.round.player_hands = std::move(player);
    // A round is marked split exactly when more than one hand is seated, so the split tests need
    // no extra setup for it.
    g.round.is_split = g.round.player_hands.size() > 1;
    g.round.round_used_split = g.round.is_split;
    g.round.dealer_hand = std::move(dealer);
    g.round.current_bet = stake;
    g.round.balance = balance_after_stake;
    g.round.game_over = false;
    // Set to true so that expect_settled can see settlement clear it.
    g.round.animating = true;
    g.progress.stats.xp = 40;
    g.progress.stats.current_win_streak = 3;
    // The best streak equals the current one, so a win that lifts the streak to 4 must lift the
    // best too (checked with max(3, streak)).
    g.progress.stats.best_win_streak = 3;
    for (const game_data::Achievement& achievement : game_data::ACHIEVEMENTS)
        g.progress.achievements[std::string(achievement.key)] = true;
}

// Expected outcome counters, in the order the case tables list them: wins, losses, pushes,
// blackjacks, double_wins.
struct Counters {
    std::int64_t wins = 0, losses = 0, pushes = 0, blackjacks = 0, double_wins = 0;
};

// total_bet is every stake of the round plus any insurance. Exactly one game and one journal entry
// must be recorded, since each case starts from a fresh game.
void expect_settled(const BlackjackVelmoraMaster& g, std::int64_t total_bet) {
    EXPECT_TRUE(g.round.game_over);
    EXPECT_FALSE(g.round.animating);
    EXPECT_TRUE(g.round.awaiting_new_bet);
    EXPECT_EQ(g.round.current_bet, 0);
    EXPECT_EQ(g.round.insurance_bet, 0);
    EXPECT_FALSE(g.round.insurance_pending);
    EXPECT_EQ(g.round.insurance_message, "");
    EXPECT_EQ(g.progress.stats.total_games, 1);
    EXPECT_EQ(g.progress.stats.total_bet, total_bet);
    EXPECT_EQ(g.journal.entries.size(), 1u);
}

TEST(Settlement, OneHandPaysCountsAndWritesTheJournal) {
    struct Case {
        const char* name;
        const char* mode;
        Hand player;
        bool doubled;
        std::int64_t stake;
        const char* result;
        std::int64_t balance;
        std::int64_t career_points;
        std::int64_t xp;
        std::int64_t streak;
        Counters counters;
        const char* status;
        const char* dealer_kind;
        const char* label;
        const char* net;
    };
    // Every case starts with 1000 of total money, with the stake already taken out. A natural on
    // 100 returns 250 (stake plus one and a half times it): the balance goes 900 to 1150, the
    // status shows +$250 and the journal net is +150. A plain win returns 200 and a doubled stake
    // of 200 returns 400. The same win earns 11 points and 30 XP at the classic table, but 17
    // points and 38 XP in a run. Bust and loss both cost 10 XP, run or not. Career points begin at
    // 100, as the push case shows.
    const Case cases[] = {
        {"natural",
         "CLASSIC",
         hand({"A", "K"}),
         false,
         100,
         "WIN",
         1150,
         116,
         85,
         4,
         {1, 0, 0, 1, 0},
         "TEBRİKLER!\n+$250\n+16 Puan\n+45 XP",
         "blackjack",
         "KAZANDI",
         "+150"},
        {"win",
         "CLASSIC",
         hand({"K", "9"}),
         false,
         100,
         "WIN",
         1100,
         111,
         70,
         4,
         {1, 0, 0, 0, 0},
         "TEBRİKLER!\n+$200\n+11 Puan\n+30 XP",
         "player_win",
         "KAZANDI",
         "+100"},
        // Three cards to 21 are no natural.
        {"doubled win",
         "CLASSIC",
         hand({"5", "6", "K"}),
         true,
         200,
         "WIN",
         1200,
         118,
         80,
         4,
         {1, 0, 0, 0, 1},
         "TEBRİKLER!\n+$400\n+18 Puan\n+40 XP",
         "player_win",
         "KAZANDI",
         "+200"},
        {"run win",
         "RUN",
         hand({"K", "9"}),
         false,
         100,
         "WIN",
         1100,
         117,
         78,
         4,
         {1, 0, 0, 0, 0},
         "TEBRİKLER!\n+$200\n+17 Puan\n+38 XP",
         "player_win",
         "KAZANDI",
         "+100"},
        {"push",
         "CLASSIC",
         hand({"K", "9"}),
         false,
         100,
         "PUSH",
         1000,
         100,
         40,
         3,
         {0, 0, 1, 0, 0},
         "BERABERE\nİADE EDİLDİ\nXP degismedi",
         "push",
         "BERABERE",
         "+0"},
        {"bust",
         "CLASSIC",
         hand({"K", "9", "5"}),
         false,
         100,
         "BUST",
         900,
         100,
         30,
         0,
         {0, 1, 0, 0, 0},
         "PATTADIN!\n21'İ GEÇTİN\n-10 XP",
         "bust",
         "BUST",
         "-100"},
        {"loss",
         "RUN",
         hand({"K", "7"}),
         true,
         200,
         "LOSE",
         800,
         100,
         30,
         0,
         {0, 1, 0, 0, 0},
         "KASA KAZANDI\n-10 XP",
         "dealer_win",
         "KAYBETTİ",
         "-200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestGame t;
        auto& g = *t.game;
        // The dealer's K and 8 make the 18 that the journal entry's dealer total is checked
        // against.
        seat(g, c.mode, {c.player}, hand({"K", "8"}), c.stake, 1000 - c.stake);
        // seat does not set the double flag, and only the doubled cases expect the double_wins
        // counter to move.
        g.round.round_used_double = c.doubled;

        settlement::end_round(g, c.result);

        expect_settled(g, c.stake);
        EXPECT_EQ(g.round.balance, c.balance);
        // The highest balance is expected to stay at 1000 unless the settled balance goes above
        // it.
        EXPECT_EQ(g.progress.stats.highest_bal, std::max<std::int64_t>(1000, c.balance));
        EXPECT_EQ(g.progress.stats.career_points, c.career_points);
        EXPECT_EQ(g.progress.stats.xp, c.xp);
        EXPECT_EQ(g.progress.stats.current_win_streak, c.streak);
        EXPECT_EQ(g.progress.stats.best_win_streak, std::max<std::int64_t>(3, c.streak));
        EXPECT_EQ(g.progress.stats.wins, c.counters.wins);
        EXPECT_EQ(g.progress.stats.losses, c.counters.losses);
        EXPECT_EQ(g.progress.stats.pushes, c.counters.pushes);
        EXPECT_EQ(g.progress.stats.blackjacks, c.counters.blackjacks);
        EXPECT_EQ(g.progress.stats.double_wins, c.counters.double_wins);
        EXPECT_EQ(g.progress.stats.split_wins, 0);
        EXPECT_EQ(g.round.status_message, c.status);
        EXPECT_EQ(g.dealer.message_kind, c.dealer_kind);
        // Tones are compared as a whole list, so a loss or push that played any sound would fail
        // here.
        EXPECT_EQ(t.beeper->tones, std::string_view(c.result) == "WIN" ? WIN_TONES : std::vector<Tone>{});
        EXPECT_FALSE(g.round.is_bankrupt);
        const JournalEntry& entry = g.journal.entries.back();
        EXPECT_EQ(entry.no, 1);
        EXPECT_EQ(entry.result, c.label);
        EXPECT_EQ(entry.bet, c.stake);
        EXPECT_EQ(entry.net, c.net);
        EXPECT_EQ(entry.dealer, 18);
    }
}

TEST(Settlement, SplitRoundPaysEachHandOnTheStake) {
    struct Case {
        const char* mode;
        const char* res1;
        const char* res2;
        std::int64_t balance;
        std::int64_t xp;
        std::int64_t streak;
        std::int64_t split_wins;
        Counters counters;
        const char* status;
        const char* dealer_kind;
        const char* label;
        const char* net;
    };
    // The two stakes of 100 leave 800 out of 1000. WIN/LOSE returns 200, so the balance is back at
    // 1000 with a net of +0. WIN/WIN returns 400 for 1200 and +70 XP, more than two single wins'
    // 30 each. split_wins counts rounds, not hands: it is 1 even when both hands win.
    const Case cases[] = {
        {"CLASSIC",
         "WIN",
         "LOSE",
         1000,
         70,
         4,
         1,
         {1, 1, 0, 0, 0},
         "1. EL: WIN\n2. EL: LOSE\n+30 XP",
         "player_win",
         "KAZANDI",
         "+0"},
        {"CLASSIC",
         "WIN",
         "WIN",
         1200,
         110,
         4,
         1,
         {2, 0, 0, 0, 0},
         "1. EL: WIN\n2. EL: WIN\n+70 XP",
         "player_win",
         "KAZANDI",
         "+200"},
        {"RUN",
         "LOSE",
         "WIN",
         1000,
         78,
         4,
         1,
         {1, 1, 0, 0, 0},
         "1. EL: LOSE\n2. EL: WIN\n+38 XP",
         "player_win",
         "KAZANDI",
         "+0"},
        // Two pushes break the streak, unlike a push of one hand.
        {"CLASSIC",
         "PUSH",
         "PUSH",
         1000,
         40,
         0,
         0,
         {0, 0, 2, 0, 0},
         "1. EL: PUSH\n2. EL: PUSH\nXP degismedi",
         "push",
         "BERABERE",
         "+0"},
        {"CLASSIC",
         "PUSH",
         "LOSE",
         900,
         30,
         0,
         0,
         {0, 1, 1, 0, 0},
         "1. EL: PUSH\n2. EL: LOSE\n-10 XP",
         "dealer_win",
         "KAYBETTİ",
         "-100"},
        // Losses are never scaled by the mode: -20, not -25.
        {"RUN",
         "LOSE",
         "LOSE",
         800,
         20,
         0,
         0,
         {0, 2, 0, 0, 0},
         "1. EL: LOSE\n2. EL: LOSE\n-20 XP",
         "dealer_win",
         "KAYBETTİ",
         "-200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.res1 + "/" + c.res2);
        testing::TestGame t;
        auto& g = *t.game;
        // current_bet is the stake of each hand: with two hands seated, the checks expect a total
        // bet of 200. The hands total 21 and 22 and the dealer's K and Q make 20, as the journal's
        // "21/22" and 20 show.
        seat(g, c.mode, {hand({"A", "K"}), hand({"K", "Q", "2"})}, hand({"K", "Q"}), 100, 800);

        settlement::end_round_split(g, c.res1, c.res2);

        // The total bet is 200 because each of the two hands carries the stake of 100.
        expect_settled(g, 200);
        EXPECT_EQ(g.round.balance, c.balance);
        EXPECT_EQ(g.progress.stats.career_points, 100); // a split earns no career points
        EXPECT_EQ(g.progress.stats.xp, c.xp);
        EXPECT_EQ(g.progress.stats.current_win_streak, c.streak);
        EXPECT_EQ(g.progress.stats.split_wins, c.split_wins);
        EXPECT_EQ(g.progress.stats.wins, c.counters.wins);
        EXPECT_EQ(g.progress.stats.losses, c.counters.losses);
        EXPECT_EQ(g.progress.stats.pushes, c.counters.pushes);
        EXPECT_EQ(g.progress.stats.blackjacks, 0); // an ace and a king after a split are no natural
        EXPECT_EQ(g.round.status_message, c.status);
        EXPECT_EQ(g.dealer.message_kind, c.dealer_kind);
        EXPECT_TRUE(t.beeper->tones.empty()); // and play no win sound
        const JournalEntry& entry = g.journal.entries.back();
        EXPECT_EQ(entry.result, c.label);
        EXPECT_EQ(entry.bet, 200);
        EXPECT_EQ(entry.net, c.net);
        EXPECT_EQ(entry.player, "21/22");
        EXPECT_EQ(entry.dealer, 20);
    }
}

TEST(Settlement, SurrenderRefundsHalfTheStakeRoundedDown) {
    struct Case {
        std::int64_t stake;
        std::int64_t refund;
        const char* status;
        const char* net;
    };
    // The refund is the stake halved and rounded down, and the loss is the rest: 15 refunds 7 and
    // loses 8. The journal net is the lost part with a minus sign. Surrender always costs 6 XP
    // here, 40 to 34.
    const Case cases[] = {
        {50, 25, "PES ETTİN\n$25 iade edildi\n-$25 kayıp\n-6 XP", "-25"},
        {10, 5, "PES ETTİN\n$5 iade edildi\n-$5 kayıp\n-6 XP", "-5"},
        {15, 7, "PES ETTİN\n$7 iade edildi\n-$8 kayıp\n-6 XP", "-8"},
        {100, 50, "PES ETTİN\n$50 iade edildi\n-$50 kayıp\n-6 XP", "-50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        testing::TestGame t;
        auto& g = *t.game;
        seat(g, "CLASSIC", {hand({"K", "6"})}, hand({"A", "9"}), c.stake, 1000 - c.stake);
        // Set far above any balance these hands can reach, so the check shows surrender leaves it
        // alone.
        g.progress.stats.highest_bal = 5000;

        settlement::settle_surrender(g);

        expect_settled(g, c.stake);
        EXPECT_EQ(g.round.balance, 1000 - c.stake + c.refund);
        EXPECT_EQ(g.progress.stats.highest_bal, 5000);
        EXPECT_EQ(g.progress.stats.losses, 1);
        EXPECT_EQ(g.progress.stats.surrenders, 1);
        EXPECT_EQ(g.progress.stats.current_win_streak, 0);
        EXPECT_EQ(g.progress.stats.xp, 34);
        EXPECT_EQ(g.round.status_message, c.status);
        EXPECT_EQ(g.dealer.message_kind, "surrender");
        const JournalEntry& entry = g.journal.entries.back();
        EXPECT_EQ(entry.result, "PES");
        EXPECT_EQ(entry.bet, c.stake);
        EXPECT_EQ(entry.net, c.net);
    }
}

// Every settlement ends with a save, so a hand played is never lost when the game is closed.
TEST(Settlement, TheSettledHandIsOnDisk) {
    testing::TestGame t;
    auto& g = *t.game;
    seat(g, "CLASSIC", {hand({"K", "9"})}, hand({"10", "8"}), 100, 900);

    settlement::end_round(g, "WIN");

    const auto saved = t.saved();
    // The saved profile is looked up under the active profile's key, not a fixed one.
    const auto& profile = saved.at("profiles").at(saved.at("active_profile").get<std::string>());
    EXPECT_EQ(profile.at("balance"), 1100);
    EXPECT_EQ(profile.at("hand_journal").size(), 1u);
}

TEST(Settlement, InsuranceAddsToTheBetTotalAndItsMessageEndsTheText) {
    struct Case {
        const char* kind;
        const char* status;
    };
    const Case cases[] = {
        {"hand", "KASA KAZANDI\n-10 XP\nSigorta ödendi: +$150"},
        {"split", "1. EL: LOSE\n2. EL: PUSH\n-10 XP\nSigorta ödendi: +$150"},
        {"surrender", "PES ETTİN\n$50 iade edildi\n-$50 kayıp\n-6 XP\nSigorta ödendi: +$150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        testing::TestGame t;
        auto& g = *t.game;
        // 850 is 1000 minus the stake of 100 and the insurance of 50, with the dealer showing an
        // ace.
        seat(g, "CLASSIC", {hand({"K", "7"})}, hand({"A", "K"}), 100, 850);
        g.round.insurance_bet = 50;
        g.round.insurance_pending = true;
        g.round.insurance_message = "Sigorta ödendi: +$150";
        const std::string kind = c.kind;

        if (kind == "hand")
            settlement::end_round(g, "LOSE");
        else if (kind == "split")
            settlement::end_round_split(g, "LOSE", "PUSH");
        else
            settlement::settle_surrender(g);

        EXPECT_EQ(g.round.status_message, c.status);
        // Insurance is added to the total bet whichever way the round ends, and expect_settled
        // also checks that it is cleared.
        expect_settled(g, (kind == "split" ? 200 : 100) + 50);
    }
}

TEST(Settlement, ALowBalanceBankruptsAndFailsAnOpenRun) {
    struct Case {
        const char* mode;
        bool run_complete;
        std::int64_t balance_after_stake;
        bool bankrupt;
        std::int64_t total_runs;
    };
    // The minimum bet is 10: a balance of 5 left after losing is bankrupt, while 10 is not. In a
    // run, bankruptcy also counts the run in total_runs as a finished, failed run.
    const Case cases[] = {
        {"CLASSIC", false, 5, true, 0},
        {"RUN", false, 5, true, 1},
        {"CLASSIC", false, 10, false, 0},
        {"RUN", false, 10, false, 0},
    };
    // A completed run below the minimum bet cannot be set up: the profile repair that XP runs
    // reopens every run whose balance is under the target.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.balance_after_stake));
        testing::TestGame t;
        auto& g = *t.game;
        seat(g, c.mode, {hand({"K", "7"})}, hand({"K", "9"}), 100, c.balance_after_stake);
        g.round.is_run_complete = c.run_complete;
        g.progress.stats.current_run_completed = c.run_complete;

        settlement::end_round(g, "LOSE");

        EXPECT_EQ(g.round.is_bankrupt, c.bankrupt);
        EXPECT_EQ(g.progress.stats.total_runs, c.total_runs);
    }
}

TEST(Settlement, SurrenderAndSplitCheckBankruptcyToo) {
    testing::TestGame t;
    auto& g = *t.game;
    // A stake of 10 surrendered refunds 5, which is still below the minimum bet, so a surrender
    // also bankrupts and ends the run.
    seat(g, "RUN", {hand({"K", "6"})}, hand({"A", "9"}), 10, 0);
    settlement::settle_surrender(g);
    EXPECT_EQ(g.round.balance, 5);
    EXPECT_TRUE(g.round.is_bankrupt);
    EXPECT_EQ(g.progress.stats.total_runs, 1);

    testing::TestGame t2;
    auto& g2 = *t2.game;
    // 9 left after two stakes of 50, with both hands lost, is below the minimum bet.
    seat(g2, "CLASSIC", {hand({"K", "6"}), hand({"K", "7"})}, hand({"K", "9"}), 50, 9);
    settlement::end_round_split(g2, "LOSE", "LOSE");
    EXPECT_TRUE(g2.round.is_bankrupt);
}

TEST(Settlement, ReachingTheRunTargetCompletesTheRunOnce) {
    struct Case {
        const char* kind;
        std::int64_t balance_after_stake;
        bool completes;
        const char* status;
    };
    // The run block follows the hand's own status text after a blank line, which is why the
    // completing cases end in "\n\n".
    const char* const run_text =
        "RUN TAMAMLANDI!\nHedef bakiye: $5000\nBasarili run: 1\n+220 run bonus puani\n"
        "Run Karti seviye 1 acildi";
    // The run target is 5000. A win returning 200 from 4800 lands exactly on it, while 4799 stops
    // at 4999. A split from 4600 with two wins of 200 each also reaches 5000. A surrender from
    // 4950 refunds 50 to reach 5000, yet still does not complete the run.
    const Case cases[] = {
        {"hand", 4800, true, "TEBRİKLER!\n+$200\n+17 Puan\n+38 XP\n\n"},
        {"hand", 4799, false, "TEBRİKLER!\n+$200\n+17 Puan\n+38 XP"},
        {"split", 4600, true, "1. EL: WIN\n2. EL: WIN\n+88 XP\n\n"},
        // A surrender never completes a run, even at the target.
        {"surrender", 4950, false, "PES ETTİN\n$50 iade edildi\n-$50 kayıp\n-6 XP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.balance_after_stake));
        testing::TestGame t;
        auto& g = *t.game;
        const std::string kind = c.kind;
        seat(g, "RUN", {hand({"K", "9"})}, hand({"K", "8"}), 100, c.balance_after_stake);
        if (kind == "hand") {
            settlement::end_round(g, "WIN");
        } else if (kind == "split") {
            // Replaces the single seated hand, so that end_round_split settles two hands.
            g.round.player_hands = {hand({"K", "9"}), hand({"K", "10"})};
            settlement::end_round_split(g, "WIN", "WIN");
        } else {
            settlement::settle_surrender(g);
        }

        EXPECT_EQ(g.round.is_run_complete, c.completes);
        EXPECT_EQ(g.progress.stats.successful_runs, c.completes ? 1 : 0);
        // A completed run counts in total_runs as well as successful_runs, just as a failed run
        // counts in total_runs alone.
        EXPECT_EQ(g.progress.stats.total_runs, c.completes ? 1 : 0);
        EXPECT_EQ(g.round.status_message, std::string(c.status) + (c.completes ? run_text : ""));
        EXPECT_FALSE(g.round.is_bankrupt);
    }
}

TEST(Settlement, TutorialHandsAreLeftToTheTutorial) {
    testing::TestGame t;
    auto& g = *t.game;
    seat(g, "TUTORIAL", {hand({"K", "9"})}, hand({"K", "8"}), 100, 900);

    // A lesson's result is paid as the classic table pays it, into the lesson's own balance only.
    settlement::end_round(g, "WIN");
    // The tutorial keeps the result itself, while the global stats and the journal stay untouched
    // (checked at the end).
    ASSERT_TRUE(g.tutorial.round_result);
    EXPECT_EQ(g.tutorial.round_result->result, "WIN");
    EXPECT_EQ(g.round.balance, 900 + 200);
    EXPECT_EQ(g.round.current_bet, 0);
    // Resets the lesson's balance, since the first settlement has already paid into it.
    g.round.balance = 800; // a split lesson's two stakes of 100 out of it
    g.round.current_bet = 100;
    settlement::end_round_split(g, "WIN", "LOSE");
    const std::pair<std::string, std::string> split{"WIN", "LOSE"};
    // A split lesson stores both hands' results in order, rather than one result string.
    EXPECT_EQ(g.tutorial.round_result->split_results, split);
    EXPECT_EQ(g.round.balance, 800 + 200);
    EXPECT_EQ(g.round.current_bet, 0);
    EXPECT_TRUE(g.round.game_over);
    EXPECT_EQ(g.progress.stats.total_games, 0);
    EXPECT_TRUE(g.journal.entries.empty());
}

// All the player's money counts: the balance and the stake on the table.
TEST(Settlement, PlayableBalanceGuardRefillsOnlyWhenAllTheMoneyIsBelowTheMinimumBet) {
    // The guard adds the balance to the stake on the table and refills to 1000 only when that sum
    // is below the minimum bet of 10. A balance of 0 with a bet of 10 sums to 10, so no refill
    // happens. A split keeps 5 plus 10 above the minimum as well. A refill also raises the highest
    // balance to 1000 and clears the waiting and bankrupt flags, but it never touches the bet.
    struct Case {
        std::int64_t balance;
        std::int64_t bet;
        bool split;
        bool restored;
    };
    for (const Case c : {Case{9, 0, false, true}, Case{0, 0, false, true}, Case{10, 0, false, false},
                         Case{4000, 0, false, false}, Case{0, 3000, false, false}, Case{0, 10, false, false},
                         Case{5, 10, true, false}}) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.bet));
        testing::TestGame t;
        auto& g = *t.game;
        g.round.balance = c.balance;
        g.round.current_bet = c.bet;
        g.round.is_split = c.split;
        g.progress.stats.highest_bal = 500;
        g.round.awaiting_new_bet = true;
        // Both flags start set, so each case shows that only a refill clears them.
        g.round.is_bankrupt = true;

        EXPECT_EQ(settlement::ensure_playable_balance(g), c.restored);

        EXPECT_EQ(g.round.balance, c.restored ? 1000 : c.balance);
        EXPECT_EQ(g.round.current_bet, c.bet);
        EXPECT_EQ(g.progress.stats.highest_bal, c.restored ? 1000 : 500);
        EXPECT_EQ(g.round.awaiting_new_bet, !c.restored);
        EXPECT_EQ(g.round.is_bankrupt, !c.restored);
    }
}

// With the game screen up: a level-up on the table rebuilds the chip rail, and the settled table
// shows the dealer's whole hand.
TEST(SettlementOnScreen, LevelUpRebuildsTheRailAndTheTableShowsTheDealersHand) {
    testing::TestGame t;
    auto& g = *t.game;
    g.screen.in_menu = false;
    // The table has to exist before settling, so that the chip rail and the labels can be rebuilt.
    game_screen_ui::setup_game_ui(g.table);
    t.root.show();
    QApplication::processEvents();
    // Runs the scheduler's pending jobs, so that the rail has its first four chips before the hand
    // is played.
    t.scheduler->advance(100);
    ASSERT_EQ(g.table_widgets.game_chip_buttons.size(), 4u);

    seat(g, "CLASSIC", {hand({"K", "9"})}, hand({"K", "8"}), 100, 900);
    // XP that the win's 30 lifts into level 2. The level reward of 250 is then paid on top of the
    // 1100 balance, giving 1350.
    g.progress.stats.xp = 110;
    settlement::end_round(g, "WIN");

    EXPECT_EQ(g.progress.current_level, 2);
    EXPECT_EQ(g.round.balance, 1100 + 250);
    EXPECT_TRUE(g.round.level_reward_message.has_value());
    EXPECT_EQ(g.table_widgets.game_chip_buttons.size(), 5u);
    EXPECT_EQ(g.table_widgets.lbl_bal->text().toStdString(), "BAKİYE: $1350");
    bool whole_dealer_total = false;
    // Looks for the full dealer total of K and 8 among the drawn texts, to show that the settled
    // table reveals the dealer's whole hand.
    for (const CanvasItem* item : g.table_widgets.canvas->items(Target("ui_text")))
        whole_dealer_total = whole_dealer_total || item->options.text == "KASA: 18";
    EXPECT_TRUE(whole_dealer_total);
}

} // namespace
} // namespace orvik
