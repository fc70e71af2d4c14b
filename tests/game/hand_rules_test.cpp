/*
 * Drives the hand rules step by step on hand-built states: the deal, what follows it at each
 * table, the insurance offer and the peek, legal moves, where each move leads, the dealer's
 * drawing rule, outcomes and payouts. The helpers build hands from ranks alone, and a HandState
 * whose deck holds the cards still to come, so every draw takes a known card. Each test checks
 * both the Next step returned and the state left behind, so the order of calls in a test is the
 * order of play.
 */
#include "game/hand_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orvik::hand_rules {
namespace {

// Every card gets the same suit and colour, so two hands compare equal exactly when their ranks
// match in order.
Hand hand_of(const std::vector<const char*>& ranks) {
    Hand hand;
    for (const char* rank : ranks)
        hand.push_back(Card{rank, "♠", "#111"});
    return hand;
}

// A dealt hand; `shoe` lists the cards still to come in the order they come.
HandState dealt(const std::vector<const char*>& player, const std::vector<const char*>& dealer,
                const std::vector<const char*>& shoe = {}) {
    HandState state;
    state.player_hands = {hand_of(player)};
    state.dealer_hand = hand_of(dealer);
    const Hand coming = hand_of(shoe);
    // The deck is stored reversed, so draws take `shoe` in list order. For example, {"5", "K"}
    // becomes {K, 5} and the first hit draws the 5.
    state.deck.assign(coming.rbegin(), coming.rend());
    // The hole card starts hidden; the peek tests check that only a found dealer natural reveals
    // it.
    state.dealer_revealed = false;
    return state;
}

// Move names let whole legal-move lists be compared as strings, in the order legal_moves gives
// them.
std::vector<std::string> keys(const std::vector<Move>& moves) {
    std::vector<std::string> out;
    for (Move move : moves)
        out.emplace_back(move_key(move));
    return out;
}

TEST(HandRulesDeal, FourCardsInTurnTheLastFaceDown) {
    // The deal alternates player and dealer: 9 and K go to the player, 7 and 5 to the dealer, and
    // the fourth card (step 3) is face down.
    HandState state = dealt({}, {}, {"9", "7", "K", "5"});
    for (int step = 0; step < DEAL_CARDS; ++step)
        deal_card(state, step);
    EXPECT_EQ(state.player_hands.front(), hand_of({"9", "K"}));
    EXPECT_EQ(state.dealer_hand, hand_of({"7", "5"}));
    EXPECT_TRUE(state.deck.empty());
    EXPECT_TRUE(dealt_face_down(3));
    EXPECT_FALSE(dealt_face_down(1));
}

TEST(HandRulesDeal, WhatFollowsTheDeal) {
    struct Row {
        std::vector<const char*> player, dealer;
        Table table;
        bool affordable;
        Next next;
    };
    // At the classic table, a dealer ace offers insurance only when the player can afford it;
    // otherwise play goes straight to the peek. A player natural stands at once at both tables.
    const std::vector<Row> rows = {
        {{"10", "6"}, {"9", "7"}, Table::Classic, true, Next::PlayerTurn},
        {{"A", "K"}, {"9", "7"}, Table::Classic, true, Next::StandNatural},
        {{"10", "6"}, {"A", "7"}, Table::Classic, true, Next::InsuranceOffer},
        {{"10", "6"}, {"A", "7"}, Table::Classic, false, Next::Peek},
        // The race offers nothing and never peeks.
        {{"10", "6"}, {"A", "K"}, Table::Race, true, Next::PlayerTurn},
        {{"A", "Q"}, {"A", "K"}, Table::Race, true, Next::StandNatural},
    };
    for (const Row& row : rows) {
        HandState state = dealt(row.player, row.dealer);
        EXPECT_EQ(after_deal(state, row.table, row.affordable), row.next);
        // insurance_pending must be set exactly when the offer is the next step.
        EXPECT_EQ(state.insurance_pending, row.next == Next::InsuranceOffer);
    }
}

TEST(HandRulesPeek, OnlyAnAnswerLeadsToThePeekWhichTurnsANatural) {
    HandState state = dealt({"10", "6"}, {"A", "K"});
    ASSERT_EQ(after_deal(state, Table::Classic, true), Next::InsuranceOffer);
    // While the offer is pending, the two answers are the only legal moves.
    EXPECT_EQ(keys(legal_moves(state, Table::Classic)),
              (std::vector<std::string>{"insurance", "no_insurance"}));
    EXPECT_EQ(apply(state, Table::Classic, Move::DeclineInsurance), Next::Peek);
    // An ace with a ten in the hole is found and revealed, and the player's 16 loses to it.
    EXPECT_EQ(peek(state), Next::DealerNatural);
    EXPECT_TRUE(state.dealer_revealed);
    EXPECT_EQ(outcome_against_dealer_natural(state), Outcome::Lose);

    HandState natural = dealt({"A", "J"}, {"A", "Q"});
    EXPECT_EQ(peek(natural), Next::DealerNatural);
    EXPECT_EQ(outcome_against_dealer_natural(natural), Outcome::Push);

    // With no dealer natural, the player's natural stands and the hole card stays hidden.
    HandState no_natural = dealt({"A", "J"}, {"A", "5"});
    EXPECT_EQ(peek(no_natural), Next::StandNatural);
    EXPECT_FALSE(no_natural.dealer_revealed);
    // Three cards making 21 are no natural at the peek, so the player plays on.
    HandState three_card_ace = dealt({"9", "J"}, {"A", "5", "5"});
    EXPECT_EQ(peek(three_card_ace), Next::PlayerTurn);
}

TEST(HandRulesMoves, LegalMovesByTableAndHand) {
    struct Row {
        HandState state;
        Table table;
        std::vector<std::string> moves;
    };
    // After the split, the first hand holds a lone 8. split_played draws the 3 (8 + 3 = 11), and
    // `hit` draws the 2 (5 + 3 + 2 = 10).
    HandState split = dealt({"8", "8"}, {"6", "9"}, {"3"});
    apply(split, Table::Classic, Move::Split);
    HandState split_played = split;
    apply(split_played, Table::Classic, Move::Hit);
    HandState hit = dealt({"5", "3"}, {"6", "9"}, {"2"});
    apply(hit, Table::Classic, Move::Hit);
    const std::vector<Row> rows = {
        {dealt({"10", "6"}, {"9", "7"}), Table::Classic, {"hit", "stand", "double", "surrender"}},
        {dealt({"K", "Q"}, {"9", "7"}), Table::Classic, {"hit", "stand", "double", "split", "surrender"}},
        {dealt({"K", "10"}, {"9", "7"}), Table::Classic, {"hit", "stand", "double", "surrender"}},
        {dealt({"8", "8"}, {"9", "7"}), Table::Race, {"hit", "stand", "double"}},
        // A split hand is neither doubled nor surrendered, and takes a card before it stands; a
        // hand after a hit may still surrender.
        {split, Table::Classic, {"hit"}},
        {split_played, Table::Classic, {"hit", "stand"}},
        {hit, Table::Classic, {"hit", "stand", "surrender"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(keys(legal_moves(row.state, row.table)), row.moves);
}

TEST(HandRulesMoves, WhereEachMoveLeadsAndWhatItDraws) {
    // The 5 makes 17 and the turn goes on; the K then makes 27.
    HandState hit = dealt({"10", "2"}, {"9", "7"}, {"5", "K"});
    EXPECT_EQ(apply(hit, Table::Classic, Move::Hit), Next::PlayerTurn);
    EXPECT_EQ(apply(hit, Table::Classic, Move::Hit), Next::Settle); // 27: a lone hand over 21
    HandState race_bust = dealt({"10", "6"}, {"9", "7"}, {"K"});
    // A race bust passes to the opponents instead of settling.
    EXPECT_EQ(apply(race_bust, Table::Race, Move::Hit), Next::Opponents);

    HandState doubled = dealt({"5", "6"}, {"9", "7"}, {"4"});
    // A double draws exactly one card (the 4, making 15) and then hands over to the dealer.
    EXPECT_EQ(apply(doubled, Table::Classic, Move::Double), Next::DealerTurn);
    EXPECT_EQ(doubled.player_hands.front(), hand_of({"5", "6", "4"}));
    EXPECT_TRUE(doubled.round_used_double);

    // Split: the first hand takes its card, then the second becomes active; a bust of the
    // second still waits for the dealer.
    HandState split = dealt({"8", "8"}, {"9", "7"}, {"3", "K", "Q"});
    // Play runs as follows. The 3 makes the first hand 11. Stand moves to hand 1. The K makes 18.
    // The Q makes 28, and play still goes to the dealer for the first hand.
    EXPECT_EQ(apply(split, Table::Classic, Move::Split), Next::SplitCard);
    EXPECT_EQ(split.player_hands, (std::vector<Hand>{hand_of({"8"}), hand_of({"8"})}));
    EXPECT_EQ(apply(split, Table::Classic, Move::Hit), Next::PlayerTurn);
    EXPECT_EQ(apply(split, Table::Classic, Move::Stand), Next::NextHand);
    EXPECT_EQ(split.active_hand_index, 1);
    EXPECT_EQ(apply(split, Table::Classic, Move::Hit), Next::PlayerTurn);
    EXPECT_EQ(apply(split, Table::Classic, Move::Hit), Next::DealerTurn);

    HandState surrender = dealt({"10", "6"}, {"9", "7"});
    EXPECT_EQ(apply(surrender, Table::Classic, Move::Surrender), Next::Settle);
}

TEST(HandRulesDealer, DrawsBelowSeventeenStandsOnEverySeventeen) {
    EXPECT_TRUE(dealer_draws(hand_of({"10", "6"})));
    EXPECT_FALSE(dealer_draws(hand_of({"10", "7"})));
    // The dealer stands on soft 17 (A and 6) but draws to soft 16.
    EXPECT_FALSE(dealer_draws(hand_of({"A", "6"})));
    EXPECT_TRUE(dealer_draws(hand_of({"A", "5"})));
}

TEST(HandRulesOutcome, ClassicComparesTotalsRaceRanksNaturals) {
    struct Row {
        std::vector<const char*> player, dealer;
        Outcome classic, race;
    };
    // Classic compares totals, so a natural ties a three-card 21. The race ranks the natural above
    // it both ways, and marks a player over 21 as Bust where classic says Lose.
    const std::vector<Row> rows = {
        {{"A", "K"}, {"7", "7", "7"}, Outcome::Push, Outcome::Win},
        {{"7", "7", "7"}, {"A", "K"}, Outcome::Push, Outcome::Lose},
        {{"A", "K"}, {"A", "Q"}, Outcome::Push, Outcome::Push},
        {{"10", "6", "9"}, {"10", "6", "8"}, Outcome::Lose, Outcome::Bust},
        {{"10", "8"}, {"10", "6", "8"}, Outcome::Win, Outcome::Win},
        {{"10", "7"}, {"10", "8"}, Outcome::Lose, Outcome::Lose},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(outcome(hand_of(row.player), hand_of(row.dealer), Table::Classic), row.classic);
        EXPECT_EQ(outcome(hand_of(row.player), hand_of(row.dealer), Table::Race), row.race);
    }
}

TEST(HandRulesPayouts, WhatEachOutcomeReturns) {
    // A win returns the stake plus the winnings, a natural at 3 to 2: 15 becomes 37.5 cut to 37. A
    // surrender returns half, cut down: 15 becomes 7. Winning insurance returns 50 plus 100.
    EXPECT_EQ(returned(Outcome::Win, 100, false), 200);
    EXPECT_EQ(returned(Outcome::Win, 100, true), 250);
    EXPECT_EQ(returned(Outcome::Win, 15, true), 37); // cut to whole dollars
    EXPECT_EQ(returned(Outcome::Push, 100, true), 100);
    EXPECT_EQ(returned(Outcome::Surrender, 15, false), 7);
    EXPECT_EQ(returned(Outcome::Lose, 100, false), 0);
    EXPECT_EQ(returned(Outcome::Bust, 100, false), 0);
    EXPECT_EQ(insurance_returned(50, true), 150);
    EXPECT_EQ(insurance_returned(50, false), 0);

    // The first split ace takes the K for 21, and that total is not paid as a natural.
    HandState split = dealt({"A", "A"}, {"9", "7"}, {"K", "Q"});
    apply(split, Table::Classic, Move::Split);
    apply(split, Table::Classic, Move::Hit);
    EXPECT_FALSE(paid_as_natural(split, Table::Classic, 0)); // 21 after a split is no natural
    EXPECT_TRUE(paid_as_natural(dealt({"A", "K"}, {"9", "7"}), Table::Classic, 0));
}

TEST(HandRulesInsurance, HalfTheBetAsFarAsTheBalanceCovers) {
    struct Row {
        std::int64_t bet, balance, offer;
    };
    // The offer is half the bet rounded down, capped by the balance, and nothing when the balance
    // is zero or below: a bet of 25 is offered 12, a bet of 1 is offered 0, and a bet of 300 with
    // 120 in hand is offered 120.
    const std::vector<Row> rows = {
        {100, 900, 50}, {25, 900, 12}, {1, 900, 0}, {300, 120, 120}, {300, 0, 0}, {300, -40, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(insurance_offer(row.bet, row.balance), row.offer) << row.bet << " " << row.balance;
}

} // namespace
} // namespace orvik::hand_rules
