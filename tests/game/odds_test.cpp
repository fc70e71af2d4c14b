#include "game/odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dealer_brute_force.h"

namespace orvik::odds {
namespace {

using hand_rules::HandState;
using hand_rules::Move;

Hand hand_of(std::initializer_list<const char*> ranks) {
    Hand hand;
    for (const char* rank : ranks)
        hand.push_back(Card{rank, "♣", "#111"});
    return hand;
}

HandState state_of(std::initializer_list<const char*> player, const char* up) {
    HandState state;
    state.player_hands = {hand_of(player)};
    state.dealer_hand = hand_of({up, "7"});
    return state;
}

HandOdds odds_of(int decks, std::initializer_list<std::string_view> player, std::string_view up) {
    const std::vector<std::string_view> ranks(player);
    return hand_odds(decks, ranks, up);
}

std::optional<double> value_for(const MoveValues& ev, Move move) {
    switch (move) {
    case Move::Hit:
        return ev.hit;
    case Move::Stand:
        return ev.stand;
    case Move::Double:
        return ev.double_down;
    case Move::Split:
        return ev.split;
    case Move::Surrender:
        return ev.surrender;
    default:
        return std::nullopt;
    }
}

std::vector<Move> moves_with_values(const MoveValues& ev) {
    std::vector<Move> moves;
    for (const auto& [move, value] :
         {std::pair{Move::Hit, ev.hit}, std::pair{Move::Stand, ev.stand},
          std::pair{Move::Double, ev.double_down}, std::pair{Move::Split, ev.split},
          std::pair{Move::Surrender, ev.surrender}})
        if (value)
            moves.push_back(move);
    return moves;
}

// The coach's example: 10 and 6 against a 9 from six decks.
TEST(HandOdds, SixteenAgainstNine) {
    const HandOdds odds = odds_of(6, {"10", "6"}, "9");
    EXPECT_DOUBLE_EQ(*odds.ev.surrender, -0.5);
    EXPECT_NEAR(*odds.ev.hit, -0.505, 5e-4);
    EXPECT_NEAR(*odds.ev.stand, -0.543, 5e-4);
    EXPECT_NEAR(*odds.ev.double_down, -1.009, 5e-4);
    EXPECT_FALSE(odds.ev.split);
    EXPECT_FALSE(odds.ev.insurance);
    EXPECT_EQ(odds.best, Move::Surrender);
}

// Which values there are follows the rules' legal moves; a natural stands by itself.
TEST(HandOdds, ValuesForTheLegalMovesOnly) {
    HandState split = state_of({"8", "3"}, "6");
    split.player_hands.push_back(hand_of({"8"}));
    split.is_split = true;
    HandState second_hand = split;
    second_hand.active_hand_index = 1;
    HandState offer = state_of({"9", "7"}, "A");
    offer.insurance_pending = true;
    struct Row {
        const char* name;
        HandState state;
        std::vector<Move> moves;
        bool insurance;
    };
    const std::vector<Row> rows = {
        {"first two cards",
         state_of({"9", "7"}, "10"),
         {Move::Hit, Move::Stand, Move::Double, Move::Surrender},
         false},
        {"pair of faces",
         state_of({"K", "Q"}, "6"),
         {Move::Hit, Move::Stand, Move::Double, Move::Split, Move::Surrender},
         false},
        {"ten and jack",
         state_of({"10", "J"}, "6"),
         {Move::Hit, Move::Stand, Move::Double, Move::Surrender},
         false},
        {"after a hit", state_of({"5", "3", "2"}, "7"), {Move::Hit, Move::Stand, Move::Surrender}, false},
        {"split hand", split, {Move::Hit, Move::Stand}, false},
        {"second split hand, one card", second_hand, {Move::Hit}, false},
        {"natural", state_of({"A", "K"}, "9"), {}, false},
        {"natural under an ace",
         [] {
             HandState state = state_of({"A", "K"}, "A");
             state.insurance_pending = true;
             return state;
         }(),
         {},
         true},
        {"insurance offer", offer, {Move::Hit, Move::Stand, Move::Double, Move::Surrender}, true},
        {"offer answered",
         state_of({"9", "7"}, "A"),
         {Move::Hit, Move::Stand, Move::Double, Move::Surrender},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HandOdds odds = hand_odds(row.state, 6);
        EXPECT_EQ(moves_with_values(odds.ev), row.moves);
        EXPECT_EQ(odds.ev.insurance.has_value(), row.insurance);
        if (row.moves.empty()) {
            EXPECT_FALSE(odds.best);
            continue;
        }
        HandState turn = row.state;
        turn.insurance_pending = false;
        EXPECT_EQ(hand_rules::legal_moves(turn, hand_rules::Table::Classic), row.moves);
        const std::vector<std::optional<double>> values = {odds.ev.hit, odds.ev.stand, odds.ev.double_down,
                                                           odds.ev.split, odds.ev.surrender};
        EXPECT_EQ(*std::ranges::max_element(values), value_for(odds.ev, *odds.best));
    }
}

// Insurance is worth 1.5 × the chance of a ten in the hole − 0.5, counted before the peek.
TEST(HandOdds, InsuranceFromTheTensLeft) {
    EXPECT_NEAR(*odds_of(1, {"10", "K"}, "A").ev.insurance, 1.5 * 14 / 49 - 0.5, 1e-15);
    EXPECT_NEAR(*odds_of(1, {"5", "6"}, "A").ev.insurance, 1.5 * 16 / 49 - 0.5, 1e-15);
    EXPECT_NEAR(*odds_of(8, {"A", "Q"}, "A").ev.insurance, 1.5 * 127 / 413 - 0.5, 1e-15);
}

// One deck without the player's 10 and 6 and the dealer's ace, by points as the brute force counts.
testing::RankCounts shoe_without(std::initializer_list<int> points) {
    testing::RankCounts shoe = testing::full_shoe(1);
    for (int card : points)
        --shoe[card];
    return shoe;
}

// The dealer's hand from an ace once the peek found no natural: each hole card but a ten, as
// likely as the shoe holds it, then the dealer's draws.
testing::Ends after_peek(const testing::RankCounts& shoe) {
    testing::Ends ends;
    const int holes = [&] {
        int sum = 0;
        for (int points = 1; points <= 9; ++points)
            sum += shoe[points];
        return sum;
    }();
    for (int hole = 1; hole <= 9; ++hole) {
        testing::RankCounts rest = shoe;
        --rest[hole];
        for (const auto& [end, chance] : testing::dealer_ends(rest, 1, hole))
            ends[end] += chance * shoe[hole] / holes;
    }
    return ends;
}

// Under an ace the player acts after the peek: the dealer holds no natural.
TEST(HandOdds, UnderAnAceAfterThePeek) {
    const HandOdds odds = odds_of(1, {"10", "6"}, "A");
    const testing::Ends expected = after_peek(shoe_without({10, 6, 1}));
    const std::array<const char*, 7> keys = {"17", "18", "19", "20", "21", "blackjack", "bust"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_NEAR(odds.dealer_final[i], expected.at(keys[i]), 1e-12) << keys[i];
    EXPECT_EQ(odds.dealer_final[DEALER_NATURAL], 0.0);
    // 16 wins only when the dealer busts.
    EXPECT_NEAR(*odds.ev.stand, 2 * expected.at("bust") - 1, 1e-12);
}

// 20 that hits wins only with an ace, then stands on 21: the player's card comes from a shoe
// that holds back a hole card, under an ace one that is no ten.
TEST(HandOdds, HitTwentyDrawsPastTheHoleCard) {
    // Under a ten there is no peek: a natural found later is a 21 that ties the player's 21.
    {
        const testing::RankCounts shoe = shoe_without({10, 10, 10});
        testing::RankCounts without_ace = shoe;
        --without_ace[1];
        const testing::Ends dealer = testing::dealer_ends(without_ace, 10);
        const double win_with_21 = 1 - dealer.at("21") - dealer.at("blackjack");
        EXPECT_NEAR(*odds_of(1, {"10", "K"}, "10").ev.hit, (4 * win_with_21 - 45) / 49, 1e-12);
    }
    // Under an ace: every hole card but a ten, then the player's card from what is left.
    {
        const testing::RankCounts shoe = shoe_without({10, 10, 1});
        double expected = 0;
        const int holes = 49 - shoe[10];
        for (int hole = 1; hole <= 9; ++hole) {
            testing::RankCounts rest = shoe;
            --rest[hole];
            testing::RankCounts without_ace = rest;
            --without_ace[1];
            const double aces = rest[1];
            const testing::Ends dealer = testing::dealer_ends(without_ace, 1, hole);
            const double win_with_21 = 1 - dealer.at("21");
            expected += shoe[hole] / static_cast<double>(holes) * (aces * win_with_21 - (48 - aces)) / 48;
        }
        EXPECT_NEAR(*odds_of(1, {"10", "K"}, "A").ev.hit, expected, 1e-12);
    }
}

// The dealer's hand from the up-card alone: only it has left the shoe, and no peek yet.
TEST(HandOdds, UpCardAloneBeforeThePeek) {
    const DealerFinal final = up_card_final(1, "A");
    EXPECT_NEAR(final[DEALER_NATURAL], 16.0 / 51, 1e-15);
    EXPECT_EQ(up_card_final(6, "K"), up_card_final(6, "10"));
}

} // namespace
} // namespace orvik::odds
