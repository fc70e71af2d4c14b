/*
 * Tests BlackjackEngine: scoring a hand, deciding a winner from two totals, career points for a
 * bet, and building the shoe. Scoring, the winner and career points are static calls. create_deck
 * is called on an engine built over a Random source and a deck count. hand_of builds spade-only
 * hands from ranks, and key_of turns a card into text so shoes can be counted and compared.
 */
#include "game/engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace orvik {
namespace {

// Every card is a spade with the same ink and only ranks vary, so each expected total depends on
// ranks alone.
Hand hand_of(std::initializer_list<const char*> ranks) {
    Hand hand;
    for (const char* rank : ranks)
        hand.push_back(Card{rank, "♠", "#111"});
    return hand;
}

TEST(BlackjackEngineScore, TotalsTable) {
    // Aces count 11 while that stays within 21, and 1 otherwise. For example, A,5,10 would be 26
    // with an 11, so it scores 16. Four aces with K,7 score 4+10+7=21, but with K,8 even all-ones
    // gives 22. A,6,A,3 scores 11+6+1+3=21.
    const std::vector<std::pair<Hand, int>> cases = {
        {hand_of({}), 0},
        {hand_of({"A", "A"}), 12},
        {hand_of({"A", "K"}), 21},
        {hand_of({"A", "A", "9"}), 21},
        {hand_of({"A", "5", "10"}), 16},
        {hand_of({"K", "Q", "2"}), 22},
        {hand_of({"10", "J", "Q"}), 30},
        {hand_of({"2", "3", "4", "5", "6"}), 20},
        {hand_of({"7", "8", "9"}), 24},
        {hand_of({"A", "A", "A", "A"}), 14},
        {hand_of({"A", "A", "A", "A", "K", "7"}), 21},
        {hand_of({"A", "A", "A", "A", "K", "8"}), 22},
        {hand_of({"A", "6", "A", "3"}), 21},
    };
    for (const auto& [hand, expected] : cases)
        EXPECT_EQ(BlackjackEngine::calc_score(hand), expected) << "hand of " << hand.size() << " cards";
}

TEST(BlackjackEngineWinner, ComparesTotalsOnly) {
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {22, 23, "LOSE"}, // a player bust loses even against a dealer bust
        {22, 17, "LOSE"}, {20, 22, "WIN"},  {12, 26, "WIN"},  {20, 19, "WIN"},
        {18, 19, "LOSE"}, {21, 21, "PUSH"}, {17, 17, "PUSH"}, {0, 0, "PUSH"},
    };
    for (const auto& [player, dealer, expected] : cases)
        EXPECT_EQ(BlackjackEngine::determine_winner(player, dealer), expected)
            << "player " << player << " dealer " << dealer;
}

TEST(BlackjackEngineCareerPoints, ExamplesTable) {
    struct Row {
        std::int64_t bet;
        std::int64_t points;
        std::int64_t natural_points;
    };
    const std::int64_t max_bet = std::numeric_limits<std::int64_t>::max();
    // The rows fit 8 points plus 12 per 100 of bet up to 500, 8 per 100 from 500 to 2000, and 4
    // per 100 above that, rounded down. For example, 2025 gives 188 + 25·0.04 = 189. A natural
    // gives 1.5 times that, rounded down, so 189 becomes 283. A negative bet scores like 0, and
    // the largest bet still gives an exact value.
    const std::vector<Row> rows = {
        {0, 8, 12},
        {10, 9, 13},
        {50, 14, 21},
        {100, 20, 30},
        {500, 68, 102},
        {1000, 108, 162},
        {2000, 188, 282},
        {5000, 308, 462},
        {-250, 8, 12},
        {501, 68, 102},
        {2024, 188, 282},
        {2025, 189, 283},
        {max_bet, 368934881474191140, 553402322211286710},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BlackjackEngine::calculate_career_points(row.bet, false), row.points) << "bet " << row.bet;
        EXPECT_EQ(BlackjackEngine::calculate_career_points(row.bet, true), row.natural_points)
            << "natural, bet " << row.bet;
    }
}

// Rank, suit and ink of a card in one text, so shoes can be counted and compared readably.
std::string key_of(const Card& card) {
    return card.rank + card.suit + " " + card.color;
}

TEST(BlackjackEngineShoe, HoldsEveryCardOncePerDeck) {
    const std::vector<std::string> ranks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    const std::map<std::string, std::string> ink = {
        {"♥", "#e74c3c"}, {"♦", "#e74c3c"}, {"♣", "#111"}, {"♠", "#111"}};
    for (int decks : {1, 6, 8}) {
        // The same seed is used for each deck count; only counts are checked here, not order.
        Random random(7);
        BlackjackEngine engine(random, decks);
        const Hand shoe = engine.create_deck();
        ASSERT_EQ(shoe.size(), static_cast<std::size_t>(52 * decks));

        std::map<std::string, int> counts;
        for (const Card& card : shoe)
            ++counts[key_of(card)];
        // 52 distinct keys, each seen once per deck, also proves that hearts and diamonds carry
        // the red ink and clubs and spades the dark one.
        EXPECT_EQ(counts.size(), 52u) << decks << " decks";
        for (const auto& [suit, colour] : ink)
            for (const std::string& rank : ranks)
                EXPECT_EQ(counts[rank + suit + " " + colour], decks)
                    << rank << suit << " in " << decks << " decks";
    }
}

TEST(BlackjackEngineShoe, DefaultsToSixDecksAndFollowsTheDeckCount) {
    Random random(1);
    BlackjackEngine engine(random);
    // The default of 6 decks gives 312 cards. After deck_count is set to 4 the next shoe has 208,
    // so create_deck reads the count at each call.
    EXPECT_EQ(engine.deck_count, 6);
    EXPECT_EQ(engine.create_deck().size(), 312u);
    engine.deck_count = 4;
    EXPECT_EQ(engine.create_deck().size(), 208u);
}

TEST(BlackjackEngineShoe, SeedDecidesTheOrder) {
    Random first(42), again(42), other(43);
    const Hand shoe = BlackjackEngine(first, 1).create_deck();
    EXPECT_EQ(shoe, BlackjackEngine(again, 1).create_deck());
    EXPECT_NE(shoe, BlackjackEngine(other, 1).create_deck());
    // Successive shoes from one source differ: every hand gets a fresh shuffle.
    EXPECT_NE(shoe, BlackjackEngine(first, 1).create_deck());

    // Pinned so that a change to the shuffle or to the build order is noticed. Cards are dealt
    // from the end, so these are the first six to leave the shoe.
    std::vector<std::string> dealt_first;
    // Walking from rbegin takes the shoe's last six cards, the first ones dealt.
    for (auto card = shoe.rbegin(); card != shoe.rbegin() + 6; ++card)
        dealt_first.push_back(key_of(*card));
    EXPECT_EQ(dealt_first, (std::vector<std::string>{"2♠ #111", "8♣ #111", "K♣ #111", "8♥ #e74c3c", "6♠ #111",
                                                     "6♥ #e74c3c"}));
}

} // namespace
} // namespace orvik
