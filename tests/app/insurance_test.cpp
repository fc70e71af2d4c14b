/*
 * Tests the insurance offer the game makes when the dealer's up-card is an ace. The fixture deals
 * a fixed order of cards (player, dealer, player, dealer, then each later draw in turn), presses
 * the game's actions, and runs the scheduler's timers with advance and finish. Each test checks
 * the balance, the messages and the round flags, and the settlement timed after the player's
 * answer. Cases cover leaving the table, a race, and calls that carry a round token that is out of
 * date.
 */
#include <gtest/gtest.h>

#include "app/insurance.h"
#include "app/table_fixture.h"

namespace orvik {
namespace {

using testing::cards;

class Insurance : public testing::TableTest {
protected:
    // Every action of the player's turn, all of which must wait while an offer is open.
    void try_every_action() {
        // Each action is pressed while the offer is open, and finish then runs every pending
        // timer. Any card that one of them had queued would have landed before the caller checks
        // that the hand still holds two cards.
        game.game_actions.hit();
        game.game_actions.stay();
        game.game_actions.player_double();
        game.game_actions.player_split();
        game.game_actions.surrender();
        finish();
    }
};

// The player holds 9 and 8 against the dealer's ace and king. The bet of 100 leaves 900. Insurance
// of half the bet, 50, brings that to 850. A win at two to one returns the 50 plus 100, the +150
// shown, for 1000.
TEST_F(Insurance, TakenInsurancePaysTwoToOneOnADealerNatural) {
    bet(100);
    deal(cards({"9", "A", "8", "K"}));
    ASSERT_TRUE(game.round.insurance_pending);
    EXPECT_EQ(game.round.insurance_message, "Krupiye As gösteriyor. Sigorta bahsi: $50");
    EXPECT_EQ(game.dealer.message_kind, "insurance");
    try_every_action();
    EXPECT_EQ(game.round.player_hands.front().size(), 2u);
    EXPECT_FALSE(game.round.game_over);
    EXPECT_EQ(game.round.balance, 900);

    game.game_actions.take_insurance();
    EXPECT_FALSE(game.round.insurance_pending);
    EXPECT_EQ(game.round.insurance_bet, 50);
    EXPECT_EQ(game.table_widgets.lbl_bet->text().toStdString(), "BAHİS: $100\nSİGORTA: $50");
    EXPECT_EQ(game.round.insurance_message, "SİGORTA KAZANDI: +$150");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_TRUE(game.round.game_over);
    EXPECT_TRUE(game.round.dealer_revealed);

    // The hand itself is lost half a second later: net 0 for the hand with its insurance.
    advance(insurance::DEALER_NATURAL_SETTLE_MS - 1);
    EXPECT_FALSE(game.round.awaiting_new_bet);
    advance(1);
    EXPECT_TRUE(game.round.awaiting_new_bet);
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_NE(game.round.status_message.find("SİGORTA KAZANDI: +$150"), std::string::npos);
}

// The player's 9 and 8 make 17, and the dealer's ace and 7 is no natural. The 50 of insurance is
// lost at once, 900 less 50 is 850, and play goes on. Losing 17 against 18 then takes nothing
// more, since the 100 left the balance when it was bet.
TEST_F(Insurance, LostInsuranceStaysOnTheLineWhilePlayGoesOn) {
    bet(100);
    deal(cards({"9", "A", "8", "7"}));
    game.game_actions.take_insurance();
    EXPECT_EQ(game.round.balance, 850);
    EXPECT_EQ(game.round.insurance_message, "SİGORTA KAYBETTİ: -$50");
    EXPECT_FALSE(game.round.game_over);
    const CanvasItem* line = text("SİGORTA KAYBETTİ: -$50");
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->coords[1], table().height() - 34);

    game.game_actions.stay(); // 17 against the dealer's soft 18
    finish();
    EXPECT_EQ(game.round.balance, 850);
    EXPECT_NE(game.round.status_message.find("SİGORTA KAYBETTİ: -$50"), std::string::npos);
}

// The offer is half the bet, capped by what is left after the bet. With a balance of 130 and a bet
// of 100, 30 is left, less than half of 100, so the offer is $30. With 100 and 100 nothing is
// left, so there is no offer and the dealer's natural is found at once.
TEST_F(Insurance, TheOfferIsHalfTheBetAsFarAsTheBalanceCoversIt) {
    struct Case {
        std::int64_t balance;
        std::int64_t bet;
        std::string offer; // empty: no offer, the dealer peeks at once
    };
    for (const Case& c :
         {Case{1000, 100, "$50"}, Case{130, 100, "$30"}, Case{1000, 10, "$5"}, Case{100, 100, ""}}) {
        restart();
        game.round.balance = c.balance;
        bet(c.bet);
        deal(cards({"9", "A", "8", "K"}));
        if (c.offer.empty()) {
            EXPECT_FALSE(game.round.insurance_pending);
            EXPECT_TRUE(game.round.game_over); // the dealer's natural is found at once
        } else {
            EXPECT_EQ(game.round.insurance_message, "Krupiye As gösteriyor. Sigorta bahsi: " + c.offer);
            game.game_actions.take_insurance();
            EXPECT_EQ(game.table_widgets.lbl_bet->text().toStdString(),
                      "BAHİS: $" + std::to_string(c.bet) + "\nSİGORTA: " + c.offer);
        }
        finish();
        EXPECT_TRUE(game.round.awaiting_new_bet);
    }
}

// The player's ace and king meet the dealer's ace and king. Declining records one tone; when the
// settle time has passed the naturals push, and the 100 comes back for 1000.
TEST_F(Insurance, PlayersNaturalPushesAgainstADealerNaturalOrStandsAfterThePeek) {
    bet(100);
    deal(cards({"A", "A", "K", "K"}));
    ASSERT_TRUE(game.round.insurance_pending);
    t.beeper->tones.clear();
    game.game_actions.decline_insurance();
    EXPECT_EQ(game.round.insurance_message, "Sigorta pas geçildi.");
    EXPECT_EQ(t.beeper->tones, (std::vector<RecordingBeeper::Tone>{{600, 50}}));
    advance(insurance::DEALER_NATURAL_SETTLE_MS);
    EXPECT_TRUE(game.round.awaiting_new_bet);
    EXPECT_EQ(game.round.balance, 1000); // "PUSH"

    restart();
    bet(100);
    // The dealer's ace and 7 is no natural, so the player's natural stands by itself at
    // PLAYER_NATURAL_STAND_MS, and a hit pressed before then draws nothing. It then wins three to
    // two: 900 plus the 100 stake plus 150 is 1150.
    deal(cards({"A", "A", "K", "7"}));
    game.game_actions.decline_insurance();
    EXPECT_FALSE(game.round.game_over);
    game.game_actions.hit(); // the natural is about to stand: no card
    advance(insurance::PLAYER_NATURAL_STAND_MS - 1);
    EXPECT_FALSE(game.round.game_over);
    EXPECT_EQ(game.round.player_hands.front().size(), 2u);
    advance(1);
    EXPECT_TRUE(game.round.game_over);
    finish();
    EXPECT_EQ(game.round.balance, 1150); // the natural beats 18
}

TEST_F(Insurance, NothingToTakeWithoutAnOfferOrInARace) {
    game.game_actions.take_insurance();
    game.game_actions.decline_insurance();
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_TRUE(game.round.insurance_message.empty());

    bet(100);
    // The dealer shows an 8, so take_insurance finds no offer and stakes nothing.
    deal(cards({"9", "8", "8", "7"}));
    game.game_actions.take_insurance();
    EXPECT_EQ(game.round.insurance_bet, 0);
    EXPECT_EQ(game.round.balance, 900);
    finish();

    // No offer and no peek in a race, even over a dealer natural.
    screen_flow::clear_table(game);
    enter("RACE");
    // The opponents sit out, so the deal is the player's and the dealer's four cards.
    for (RaceOpponent& opponent : game.race.ai_players)
        opponent.balance = 0;
    bet(100);
    deal(cards({"9", "A", "8", "K"}));
    EXPECT_FALSE(game.round.insurance_pending);
    game.game_actions.take_insurance();
    EXPECT_EQ(game.round.insurance_bet, 0);
    EXPECT_FALSE(game.round.game_over);
}

// The dealer shows a king over an ace. With no ace showing there is neither an offer nor a peek.
// The player stands on 17 and loses 100 to the natural revealed at the end, and the dealer draws
// no card.
TEST_F(Insurance, ATenShowingNeverPeeks) {
    bet(100);
    deal(cards({"9", "K", "8", "A"}));
    EXPECT_FALSE(game.round.insurance_pending);
    EXPECT_FALSE(game.round.game_over);
    EXPECT_FALSE(game.round.dealer_revealed);
    game.game_actions.stay();
    finish();
    EXPECT_EQ(game.round.balance, 900);
    EXPECT_EQ(game.round.dealer_hand.size(), 2u);
}

TEST_F(Insurance, LeavingBeforeADealerNaturalIsPaidDoesNotEscapeTheLoss) {
    bet(100);
    deal(cards({"9", "A", "8", "K"}));
    // Declining starts the timed settlement. Leaving shortly after and coming back still finds the
    // 100 lost, the bet cleared and one loss in the journal.
    game.game_actions.decline_insurance();
    advance(100);
    enter("CLASSIC");
    EXPECT_EQ(game.round.balance, 900);
    EXPECT_EQ(game.round.current_bet, 0);
    ASSERT_EQ(game.journal.entries.size(), 1u);
    EXPECT_EQ(game.journal.entries.back().result, "KAYBETTİ");
}

// The offer waits for the player's answer wherever the player goes; the peek still follows it.
TEST_F(Insurance, AnOfferLeftOpenIsOpenOnReturnAndThePeekFollowsTheAnswer) {
    bet(100);
    deal(cards({"9", "A", "8", "K"}));
    ASSERT_TRUE(game.round.insurance_pending);
    game.game_actions.back_to_menu();
    EXPECT_TRUE(game.round.insurance_pending);
    // Off the table the offer stays open but its widgets are gone. Entering the table again
    // rebuilds the panel and both widgets.
    EXPECT_TRUE(game.table_widgets.insurance_widgets.empty());

    enter("CLASSIC");
    EXPECT_TRUE(game.round.insurance_pending);
    EXPECT_EQ(game.round.insurance_message, "Krupiye As gösteriyor. Sigorta bahsi: $50");
    EXPECT_FALSE(table().items(Target("insurance_panel")).empty());
    EXPECT_EQ(game.table_widgets.insurance_widgets.size(), 2u);
    try_every_action();
    EXPECT_EQ(game.round.player_hands.front().size(), 2u);
    EXPECT_FALSE(game.round.dealer_revealed);

    game.game_actions.take_insurance();
    EXPECT_EQ(game.round.insurance_message, "SİGORTA KAZANDI: +$150");
    EXPECT_TRUE(game.round.dealer_revealed);
    finish();
    EXPECT_TRUE(game.round.awaiting_new_bet);
    EXPECT_EQ(game.round.balance, 1000);
}

// A token one below the current one is stale, so the deal cycle and the peek resolution called
// with it change nothing. Because the offer flag was cleared by hand, nothing later brings the
// hand to its end.
TEST_F(Insurance, AStaleRoundIsLeftAlone) {
    bet(100);
    deal(cards({"9", "A", "8", "K"}));
    const auto old = game.round.round_token - 1;
    game.round.insurance_pending = false;
    round_flow::deal_cycle(game, 4, old);
    EXPECT_FALSE(game.round.insurance_pending);
    insurance::resolve_dealer_blackjack_peek(game, false, old);
    EXPECT_FALSE(game.round.game_over);
    finish();
    EXPECT_FALSE(game.round.awaiting_new_bet);
}

// The largest stake is half the current bet, rounded down: 15 gives 7. A bet of zero or a negative
// bet gives 0.
TEST(InsuranceHelpers, TheLargestStake) {
    testing::TestGame t;
    auto& game = *t.game;
    for (auto [bet, stake] : {std::pair{0, 0}, {15, 7}, {100, 50}, {-20, 0}}) {
        game.round.current_bet = bet;
        EXPECT_EQ(insurance::max_insurance_bet(game), stake) << bet;
    }
}

} // namespace
} // namespace orvik
