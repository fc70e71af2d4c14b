/*
 * Checks the coach that rates blackjack moves: spot_of reduces a hand state and a deck count to
 * the cards that matter, advise lists the choices with their expected values, and is_best,
 * is_decision, hint_line and signed_percent judge those choices and put them into words. The spot
 * helper builds a one-hand table with a fixed hole card that spot_of ignores, so each test only
 * picks the player's ranks and the dealer's up card.
 */
#include "game/coach.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using hand_rules::Move;

coach::Spot spot(const std::vector<std::string>& player, const std::string& up, bool offer = false) {
    hand_rules::HandState table;
    for (const std::string& rank : player)
        table.player_hands.front().push_back(Card{rank, "♠", "#111"});
    // The second dealer card is only a hole card; spot_of leaves it out, as the last test shows.
    table.dealer_hand = {Card{up, "♥", "#e74c3c"}, Card{"5", "♣", "#111"}};
    table.insurance_pending = offer;
    // Every spot built by this helper uses six decks.
    return coach::spot_of(table, 6);
}

std::vector<std::string> rows(const coach::Advice& advice) {
    std::vector<std::string> out;
    for (const coach::Choice& choice : advice.choices)
        out.push_back(std::string(coach::move_label(choice.move)) + "  " +
                      coach::signed_percent(choice.value));
    return out;
}

TEST(Coach, SharesAreWrittenAsPercentagesWithOneDecimalAndTheirSign) {
    // Values are rounded to one decimal, and the sign shows only when the rounded value is not
    // zero: 0.04213 is 4.213 per cent and shows +%4.2, while -0.0004 rounds to 0.0 and shows no
    // sign.
    const std::pair<double, const char*> cases[] = {
        {-0.5, "-%50.0"},  {-0.50549, "-%50.5"}, {0.04213, "+%4.2"}, {0.0, "%0.0"},
        {-0.0004, "%0.0"}, {0.00051, "+%0.1"},   {1.0, "+%100.0"},   {-1.0089, "-%100.9"},
    };
    for (const auto& [share, shown] : cases)
        EXPECT_EQ(coach::signed_percent(share), shown) << share;
    // percent prints the value with no sign at all.
    EXPECT_EQ(coach::percent(0.2291), "%22.9");
}

// The table's own example: 10 and 6 against a 9 from six decks.
TEST(Coach, SixteenAgainstANineIsGivenUp) {
    const coach::Advice advice = coach::advise(spot({"10", "6"}, "9"), true);
    EXPECT_EQ(rows(advice), (std::vector<std::string>{"PES ET  -%50.0", "KART ÇEK  -%50.5", "KAL  -%54.3",
                                                      "DOUBLE  -%100.9"}));
    // dealer_bust is a share that percent prints; here it belongs to the 9 up card.
    EXPECT_EQ(coach::percent(advice.dealer_bust), "%22.9");
    EXPECT_TRUE(coach::is_best(advice, Move::Surrender));
    EXPECT_FALSE(coach::is_best(advice, Move::Hit));
    // The hint for a worse move names the best move and the move played, each with its value.
    EXPECT_EQ(coach::hint_line(advice, Move::Stand), "İpucu: PES ET daha iyiydi (-%50.0, KAL -%54.3)");
}

TEST(Coach, DoubleAndSplitOnlyWithTheMoneyForASecondStake) {
    const coach::Spot fives = spot({"5", "5"}, "6");
    const auto moves = [](const coach::Advice& advice) {
        std::vector<Move> out;
        for (const coach::Choice& choice : advice.choices)
            out.push_back(choice.move);
        return out;
    };
    // With the money for a second stake, the pair of fives gets five choices; without it, double
    // and split drop out and three are left.
    EXPECT_EQ(moves(coach::advise(fives, true)).size(), 5u);
    const std::vector<Move> short_of_money = moves(coach::advise(fives, false));
    EXPECT_EQ(short_of_money.size(), 3u);
    EXPECT_EQ(std::ranges::count(short_of_money, Move::Double) +
                  std::ranges::count(short_of_money, Move::Split),
              0);
}

TEST(Coach, TheOfferWeighsInsuranceAgainstNothing) {
    const coach::Advice advice = coach::advise(spot({"10", "6"}, "A", true), true);
    ASSERT_EQ(advice.choices.size(), 2u);
    EXPECT_EQ(advice.choices.front().move, Move::DeclineInsurance); // six decks: a ten is under 1 in 3
    // Declining insurance is worth exactly 0, because no side bet is made, and taking it scores
    // below that.
    EXPECT_EQ(advice.choices.front().value, 0.0);
    EXPECT_LT(advice.choices.back().value, 0.0);
}

// Only a choice between two moves or more is a decision; the best is any within 0.0005.
TEST(Coach, DecisionsAndTheMarginOfTheBest) {
    EXPECT_FALSE(coach::is_decision(coach::advise(spot({"A", "K"}, "9"), true))); // a natural stands
    hand_rules::HandState split;
    split.player_hands = {{Card{"8", "♠", "#111"}, Card{"3", "♥", "#e74c3c"}}, {Card{"8", "♦", "#e74c3c"}}};
    split.is_split = true;
    split.active_hand_index = 1;
    split.dealer_hand = {Card{"6", "♣", "#111"}, Card{"9", "♣", "#111"}};
    EXPECT_FALSE(coach::is_decision(coach::advise(coach::spot_of(split, 6), true))); // its card first

    // Advice built by hand from its choices and the dealer's bust chance. Hit is 0.0004 below
    // Stand, within the 0.0005 margin, while Double is 0.0006 below, just outside it.
    const coach::Advice close{{{Move::Stand, -0.1}, {Move::Hit, -0.1004}, {Move::Double, -0.1006}}, 0.3};
    EXPECT_TRUE(coach::is_decision(close));
    EXPECT_TRUE(coach::is_best(close, Move::Stand));
    EXPECT_TRUE(coach::is_best(close, Move::Hit));
    EXPECT_FALSE(coach::is_best(close, Move::Double));
    EXPECT_FALSE(coach::is_best(close, Move::Split)); // not a choice at all
}

// What the odds depend on and nothing else: the hole card, the shoe and the flags of the hand's
// progress leave the spot as it is.
TEST(Coach, ASpotIsTheCardsFaceUpAndTheDecks) {
    hand_rules::HandState table;
    table.player_hands = {{Card{"10", "♠", "#111"}, Card{"6", "♥", "#e74c3c"}}};
    table.dealer_hand = {Card{"9", "♣", "#111"}, Card{"7", "♦", "#e74c3c"}};
    table.deck = {Card{"2", "♣", "#111"}};
    hand_rules::HandState other = table;
    other.dealer_hand[1] = Card{"K", "♦", "#e74c3c"};
    other.deck.clear();
    other.dealer_revealed = false;
    other.round_used_double = true;
    EXPECT_EQ(coach::spot_of(table, 6), coach::spot_of(other, 6));
    // The deck count is part of the spot, so six decks and eight decks give different spots.
    EXPECT_NE(coach::spot_of(table, 6), coach::spot_of(table, 8));
    other.player_hands[0].push_back(Card{"2", "♣", "#111"});
    // A third player card changes the spot, unlike the hidden and shoe changes above.
    EXPECT_NE(coach::spot_of(table, 6), coach::spot_of(other, 6));
}

} // namespace
} // namespace orvik
