/*
 * Checks hand_journal::record_hand_journal, which appends one JournalEntry per finished hand to
 * the journal. Result codes become display labels and the net becomes signed text. Hand totals
 * come from the round's cards unless scores are passed, and the game mode becomes a display name.
 * The entry number is the game count passed in, and the journal keeps only a window of the newest
 * entries.
 */
#include <gtest/gtest.h>

#include "app/test_game.h"
#include "services/hand_journal.h"

namespace orvik {
namespace {

namespace hj = hand_journal;

// Only the rank affects the totals; the suit and colour are fixed.
Card card(std::string rank) {
    return {std::move(rank), "♠", "#111"};
}

TEST(HandJournal, EntryTakesTheLabelSignedNetTotalsAndMode) {
    struct Case {
        const char* mode;
        const char* result;
        std::int64_t net;
        std::vector<Hand> player;
        Hand dealer;
        JournalEntry expected;
    };
    const Hand twenty{card("K"), card("Q")};
    const Hand twenty_one{card("A"), card("K")};
    const Hand twenty_two{card("K"), card("Q"), card("2")};
    // TUTORIAL is shown with the classic label. An empty dealer hand reads "-", split totals are
    // joined with a slash, and a zero net is written with a plus sign.
    const Case cases[] = {
        {"CLASSIC", "WIN", 150, {twenty_one}, twenty, {1, "KAZANDI", 100, "+150", "21", 20, "Klasik"}},
        {"RUN", "LOSE", -100, {twenty}, twenty_one, {1, "KAYBETTİ", 100, "-100", "20", 21, "Run"}},
        {"RACE", "PUSH", 0, {twenty}, twenty, {1, "BERABERE", 100, "+0", "20", 20, "Yarış"}},
        {"CLASSIC", "BUST", -100, {twenty_two}, {card("9")}, {1, "BUST", 100, "-100", "22", 9, "Klasik"}},
        {"TUTORIAL", "SURRENDER", -50, {twenty}, {}, {1, "PES", 100, "-50", "20", "-", "Klasik"}},
        {"CLASSIC",
         "WIN",
         0,
         {twenty_one, twenty_two},
         twenty,
         {1, "KAZANDI", 100, "+0", "21/22", 20, "Klasik"}},
        // A hand left empty after a split is not listed; no cards at all read "-".
        {"CLASSIC",
         "LOSE",
         -100,
         {Hand{}, twenty},
         twenty_one,
         {1, "KAYBETTİ", 100, "-100", "20", 21, "Klasik"}},
        {"CLASSIC", "BLACKJACK", 100, {Hand{}}, {}, {1, "BLACKJACK", 100, "+100", "-", "-", "Klasik"}},
    };
    for (const Case& c : cases) {
        // A fresh game per case keeps the journal empty, so this case's entry is the front one.
        testing::TestGame t;
        auto& g = *t.game;
        g.progress.stats.total_games = 1;
        g.round.game_mode = c.mode;
        g.round.player_hands = c.player;
        g.round.dealer_hand = c.dealer;

        // The bet of 100 is stored unchanged, and the round's cards, not the result code, decide
        // both totals.
        hj::record_hand_journal(g.journal, g.round, g.progress.stats.total_games, c.result, 100, c.net);

        ASSERT_EQ(g.journal.entries.size(), 1u) << c.result;
        const JournalEntry& entry = g.journal.entries.front();
        EXPECT_EQ(entry.no, c.expected.no);
        EXPECT_EQ(entry.result, c.expected.result);
        EXPECT_EQ(entry.bet, c.expected.bet);
        EXPECT_EQ(entry.net, c.expected.net) << c.result;
        EXPECT_EQ(entry.player, c.expected.player) << c.result;
        EXPECT_EQ(entry.dealer, c.expected.dealer) << c.result;
        EXPECT_EQ(entry.mode, c.expected.mode) << c.mode;
    }
}

TEST(HandJournal, GivenScoresAreStoredAsTheyCome) {
    testing::TestGame t;
    auto& g = *t.game;
    g.round.player_hands = {{card("K"), card("Q")}};
    g.round.dealer_hand = {card("9"), card("9")};

    // The trailing 19 and 18 replace the totals the cards would give, which are 20 and 18.
    hj::record_hand_journal(g.journal, g.round, g.progress.stats.total_games, "WIN", 40, 40, 19, 18);

    EXPECT_EQ(g.journal.entries.back().player, 19);
    EXPECT_EQ(g.journal.entries.back().dealer, 18);
}

TEST(HandJournal, KeepsTheNewestThirtyHands) {
    testing::TestGame t;
    auto& g = *t.game;
    for (std::int64_t n = 1; n <= 31; ++n) {
        g.progress.stats.total_games = n;
        // The 31st record pushes out the oldest, number 1, leaving numbers 2 to 31.
        hj::record_hand_journal(g.journal, g.round, g.progress.stats.total_games, "LOSE", 10, -10);
        EXPECT_EQ(g.journal.entries.size(), static_cast<std::size_t>(std::min<std::int64_t>(n, 30)));
    }
    EXPECT_EQ(g.journal.entries.front().no, 2);
    EXPECT_EQ(g.journal.entries.back().no, 31);
}

} // namespace
} // namespace orvik
