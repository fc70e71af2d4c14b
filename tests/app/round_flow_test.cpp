/*
 * Plays single blackjack hands through the table fixture on virtual time: chips go on with bet(),
 * a rigged shoe is dealt with deal(cards(...)), the player acts through game.game_actions, and
 * advance, land and finish run the scheduled steps. Each test then checks the round state, the
 * balance, and what the canvas or the recording beeper got, covering chip limits, refused actions,
 * dealer draws and pauses, split, double and surrender rules, and what leaving in mid-hand
 * settles. restart() and enter() put a fresh hand on the table between cases, so one test can play
 * several hands.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/table_fixture.h"

namespace orvik {
namespace {

using testing::cards;
using Tone = RecordingBeeper::Tone;

// The tone every refused action plays; refused() searches the whole recording, so tests clear the
// tones before the action they check.
const Tone REFUSAL{400, 200};

class RoundFlow : public testing::TableTest {
protected:
    bool refused() {
        const auto& tones = t.beeper->tones;
        return std::find(tones.begin(), tones.end(), REFUSAL) != tones.end();
    }
    // Whether the table shows a face of `rank` among its cards.
    bool face_shown(const std::string& rank) {
        // Scans every card item on the table for a face showing the rank; a card still face down
        // does not match.
        for (const CanvasItem* item : table().items(Target("card")))
            if (testing::shows_rank(*item, rank))
                return true;
        return false;
    }
};

TEST_F(RoundFlow, ChipsMoveOnlyWhatTheBalanceAndTheBetHold) {
    game.round.balance = 40;
    // A 50 chip on a balance of 40 is refused whole, not reduced.
    bet(50);
    EXPECT_EQ(game.round.balance, 40);
    EXPECT_EQ(game.round.current_bet, 0);
    bet(10);
    bet(10);
    bet(10);
    EXPECT_EQ(game.round.balance, 10);
    EXPECT_EQ(game.round.current_bet, 30);
    EXPECT_EQ(game.dealer.message_kind, "bet");
    bet(-50); // more than the bet: nothing comes back
    EXPECT_EQ(game.round.current_bet, 30);
    // Taking back 10 returns it to the balance: 10 + 10 = 20.
    bet(-10);
    EXPECT_EQ(game.round.balance, 20);
    EXPECT_EQ(game.round.current_bet, 20);
    EXPECT_EQ(game.table_widgets.lbl_bet->text().toStdString(), "BAHİS: $20");

    // Clearing returns the whole bet: 20 + 20 = 40.
    game.game_actions.clear_all_bet();
    EXPECT_EQ(game.round.balance, 40);
    EXPECT_EQ(game.round.current_bet, 0);
    EXPECT_EQ(game.table_widgets.lbl_bal->text().toStdString(), "BAKİYE: $40");
}

TEST_F(RoundFlow, AChipTakenBackLeavesTheFelt) {
    // Each felt chip carries a "bet_chip_" tag; the nine characters of that prefix are cut off to
    // leave the chip's value.
    const auto on_felt = [&] {
        std::multiset<std::string> chips;
        for (const CanvasItem* item : table().items(Target("bet_chip")))
            for (const std::string& tag : item->options.tags)
                if (tag.starts_with("bet_chip_"))
                    chips.insert(tag.substr(9));
        return chips;
    };
    game.round.balance = 1000;
    for (const std::int64_t chip : {10, 50, 10, 10})
        bet(chip);
    finish(); // the chips land
    bet(-50);
    EXPECT_EQ(on_felt(), (std::multiset<std::string>{"10", "10", "10"}));
    // No 20 chip was thrown: the last thrown chips that make up the amount go, a larger one stays.
    bet(50);
    // The felt holds 10, 10, 10, 50 before this; 50 is larger than 20 and stays, the two last tens
    // go, and the bet is 30 + 50 − 20 = 60.
    bet(-20);
    EXPECT_EQ(game.round.current_bet, 60);
    EXPECT_EQ(on_felt(), (std::multiset<std::string>{"10", "50"}));
}

TEST_F(RoundFlow, DealIsRefusedWithoutABetDuringAHandAndAfterACompletedRun) {
    // With nothing bet, start_round leaves the table over and deals no cards.
    game.game_actions.start_round();
    EXPECT_TRUE(game.round.game_over);
    EXPECT_TRUE(game.round.dealer_hand.empty());

    bet(100);
    game.game_actions.start_round();
    const auto token = game.round.round_token;
    advance(100);
    game.game_actions.start_round();
    // An unchanged token shows the second start_round in the middle of the hand started nothing.
    EXPECT_EQ(game.round.round_token, token);
    finish();

    screen_flow::clear_table(game);
    enter("RUN");
    game.round.balance = 5100; // a completed run holds at least the target, or the profile repair reopens it
    game.progress.stats.current_run_completed = true;
    game.round.is_run_complete = true;
    bet(100);
    ASSERT_EQ(game.round.current_bet, 100);
    const auto before = game.round.round_token;
    game.game_actions.start_round();
    EXPECT_EQ(game.round.round_token, before);
    EXPECT_TRUE(game.round.game_over);
}

TEST_F(RoundFlow, DealFliesFourCardsWithTheHoleCardDown) {
    bet(100);
    // The shoe alternates player, dealer, player, dealer: 9 and 5 go to the player, 7 and the hole
    // card K to the dealer.
    deal(cards({"9", "7", "5", "K"}));
    EXPECT_EQ(hand_ranks(game.round.player_hands.front()), (std::vector<std::string>{"9", "5"}));
    EXPECT_EQ(hand_ranks(game.round.dealer_hand), (std::vector<std::string>{"7", "K"}));
    EXPECT_FALSE(game.round.game_over);
    EXPECT_FALSE(game.round.animating);
    // The fixture's balance of 1000 minus the 100 staked.
    EXPECT_EQ(game.round.balance, 900);
    EXPECT_FALSE(face_shown("K"));
    ASSERT_NE(text("KASA: 7+?"), nullptr);
    ASSERT_NE(text("OYUNCU: 14"), nullptr);
    // One tone per card that flies.
    EXPECT_EQ(std::count(t.beeper->tones.begin(), t.beeper->tones.end(), Tone{800, 30}), 4);
}

TEST_F(RoundFlow, ANaturalStandsAtOnceAndTheDealerPlaysOn) {
    bet(100);
    // Player A and K is a natural; dealer 9 and 8 is 17.
    deal(cards({"A", "9", "K", "8"}));
    // Standing: the dealer turns the hole card and stands on 17.
    EXPECT_TRUE(game.round.game_over);
    EXPECT_TRUE(game.round.dealer_revealed);
    finish();
    EXPECT_EQ(game.round.dealer_hand.size(), 2u);
    EXPECT_TRUE(game.round.awaiting_new_bet);
    // 900 + 250: the stake back and a natural's 3:2 on 100.
    EXPECT_EQ(game.round.balance, 1150);
}

TEST_F(RoundFlow, DealerStandsOnEverySeventeenAndDrawsBelow) {
    struct Case {
        std::vector<std::string> shoe; // deal, then the dealer's draws
        std::vector<std::string> dealer;
        std::int64_t balance;
    };
    // In each shoe the player holds 10 and 8, 18. Soft 17 (6, A) stands and loses to it; 16 draws
    // 5 to 21 and wins; 2 and 3 draw 2, 4 and 10 to reach 21.
    for (const Case& c : {Case{{"10", "6", "8", "A"}, {"6", "A"}, 1100},            // soft 17 stands
                          Case{{"10", "10", "8", "6", "5"}, {"10", "6", "5"}, 900}, // 16 draws
                          Case{{"10", "2", "8", "3", "2", "4", "10"}, {"2", "3", "2", "4", "10"}, 900}}) {
        restart();
        bet(100);
        deal(cards(c.shoe));
        game.game_actions.stay();
        finish();
        EXPECT_EQ(hand_ranks(game.round.dealer_hand), c.dealer);
        EXPECT_EQ(game.round.balance, c.balance);
        EXPECT_TRUE(game.round.awaiting_new_bet);
    }
}

TEST_F(RoundFlow, DealerTurnTakesItsPauses) {
    bet(100);
    deal(cards({"10", "10", "8", "6", "5"}));
    const auto start = t.scheduler->now();
    game.game_actions.stay();
    // The hole card turns and the dealer pauses before the first draw, so one ms short of that the
    // dealer still holds two cards.
    advance(card_flight::REVEAL_MS + round_flow::DEALER_REVEAL_PAUSE_MS - 1);
    EXPECT_EQ(game.round.dealer_hand.size(), 2u);
    advance(1 + card_flight::FLIGHT_MS);
    EXPECT_EQ(game.round.dealer_hand.size(), 3u);
    EXPECT_FALSE(game.round.awaiting_new_bet);
    // After the draw lands the dealer's 21 waits one more pause before the hand is paid.
    advance(round_flow::DEALER_DRAW_PAUSE_MS - 1);
    EXPECT_FALSE(game.round.awaiting_new_bet);
    advance(1);
    EXPECT_TRUE(game.round.awaiting_new_bet);
    EXPECT_EQ(t.scheduler->now() - start, card_flight::REVEAL_MS + round_flow::DEALER_REVEAL_PAUSE_MS +
                                              card_flight::FLIGHT_MS + round_flow::DEALER_DRAW_PAUSE_MS);
}

TEST_F(RoundFlow, ChipsAndTheDealWaitUntilTheDealersHandIsSettled) {
    bet(100);
    deal(cards({"10", "10", "8", "6", "5"}));
    game.game_actions.stay();
    const auto start = t.scheduler->now();
    // In each pause of the dealer's turn the hand is over but not yet paid.
    for (int pause :
         {card_flight::REVEAL_MS + 10,
          card_flight::REVEAL_MS + round_flow::DEALER_REVEAL_PAUSE_MS + card_flight::FLIGHT_MS + 10}) {
        // Advances to an absolute offset from standing, whatever time the previous pass used.
        advance(start + pause - t.scheduler->now());
        ASSERT_FALSE(game.round.awaiting_new_bet);
        const auto token = game.round.round_token;
        bet(10);
        game.game_actions.clear_all_bet();
        game.game_actions.start_round();
        // Chip, clear and deal presses during the dealer's pauses change neither bet, balance nor
        // round.
        EXPECT_EQ(game.round.current_bet, 100);
        EXPECT_EQ(game.round.balance, 900);
        EXPECT_EQ(game.round.round_token, token);
    }
    finish();
    EXPECT_EQ(game.round.balance, 900); // 21 beats 18
    EXPECT_TRUE(game.round.awaiting_new_bet);
}

TEST_F(RoundFlow, SplitsPairsOfEqualRanksOrOfFaceCards) {
    struct Case {
        std::string a, b;
        bool splits;
    };
    // Equal ranks split, and so do two face cards like K and Q, but a 10 with a J does not.
    for (const Case& c : {Case{"K", "Q", true}, Case{"10", "10", true}, Case{"A", "A", true},
                          Case{"10", "J", false}, Case{"9", "8", false}}) {
        restart();
        bet(100);
        deal(cards({c.a, "9", c.b, "7"}));
        t.beeper->tones.clear();
        game.game_actions.player_split();
        EXPECT_EQ(game.round.is_split, c.splits) << c.a << c.b;
        EXPECT_EQ(refused(), !c.splits) << c.a << c.b;
        // A split takes a second stake of 100 from the balance.
        EXPECT_EQ(game.round.balance, c.splits ? 800 : 900) << c.a << c.b;
        EXPECT_EQ(game.round.player_hands.size(), c.splits ? 2u : 1u);
        finish();
    }
}

TEST_F(RoundFlow, SplitIsRefusedWithoutTheMoneyAndOnlyOnce) {
    game.round.balance = 150;
    bet(100);
    // After the bet the balance is 50, short of the second stake of 100, so the split is refused.
    deal(cards({"8", "9", "8", "7"}));
    game.game_actions.player_split();
    EXPECT_TRUE(refused());
    EXPECT_FALSE(game.round.is_split);

    game.round.balance = 100;
    game.game_actions.player_split();
    ASSERT_TRUE(game.round.is_split);
    EXPECT_EQ(game.round.balance, 0);
    t.beeper->tones.clear();
    game.round.balance = 500;
    // A second split is ignored without even the refusal tone.
    game.game_actions.player_split(); // a second split: nothing at all
    EXPECT_EQ(game.round.player_hands.size(), 2u);
    EXPECT_EQ(game.round.balance, 500);
    EXPECT_FALSE(refused());
}

TEST_F(RoundFlow, SplitHandsArePlayedInTurnAndSettledAgainstTheDealer) {
    bet(100);
    // Dealer 9 + 8; the first hand gets 9, the second 5 and then K.
    deal(cards({"K", "9", "K", "8", "9", "5", "K"}));
    game.game_actions.player_split();
    EXPECT_EQ(game.round.player_hands[0].size(), 1u);
    // Actions wait for the first hand's automatic card.
    game.game_actions.hit();
    game.game_actions.stay();
    // Until the automatic card lands, the hit and stay above have no effect.
    advance(round_flow::SPLIT_AUTO_HIT_MS - 1);
    EXPECT_EQ(game.round.player_hands[0].size(), 1u);
    EXPECT_EQ(game.round.active_hand_index, 0);
    advance(1 + card_flight::FLIGHT_MS);
    EXPECT_EQ(hand_ranks(game.round.player_hands[0]), (std::vector<std::string>{"K", "9"}));
    ASSERT_NE(text("EL 1: 19"), nullptr);
    ASSERT_NE(text("EL 2: 10"), nullptr);
    const double cx = table().width() / 2;
    // The current-hand marker sits 180 left of centre over the first hand and 180 right over the
    // second.
    EXPECT_DOUBLE_EQ(text("▼ ŞU ANKİ EL ▼")->coords[0], cx - 180);

    game.game_actions.stay();
    EXPECT_EQ(game.round.active_hand_index, 1);
    EXPECT_DOUBLE_EQ(text("▼ ŞU ANKİ EL ▼")->coords[0], cx + 180);
    EXPECT_EQ(game.round.player_hands[1].size(), 1u); // no automatic card for the second hand

    // A hand of one card takes a card first: anything else is refused aloud, and the dealer
    // says why.
    for (const auto press : {&GameActions::stay, &GameActions::player_double, &GameActions::surrender}) {
        t.beeper->tones.clear();
        game.dealer.message.clear();
        (game.game_actions.*press)();
        EXPECT_EQ(t.beeper->tones, (std::vector<Tone>{{400, 200}}));
        EXPECT_EQ(game.dealer.message, "Bu elde tek kart var: önce KART ÇEK.");
        EXPECT_EQ(game.round.active_hand_index, 1);
        EXPECT_EQ(game.round.player_hands[1].size(), 1u);
        EXPECT_EQ(game.round.current_bet, 100);
    }

    game.game_actions.hit();
    land();
    game.game_actions.hit();
    // The second hand reaches 10 + 5 + 10 = 25 and busts.
    land();
    // The second hand busts at 25: the dealer plays, the first hand's 19 beats the dealer's 17.
    EXPECT_TRUE(game.round.game_over);
    finish();
    EXPECT_TRUE(game.round.status_message.starts_with("1. EL: WIN\n2. EL: LOSE\n"))
        << game.round.status_message;
    // 800 after the split, plus 200 for the first hand's win; the second stake is lost.
    EXPECT_EQ(game.round.balance, 1000);
}

TEST_F(RoundFlow, BustingTheFirstSplitHandMovesPlayToTheSecond) {
    bet(100);
    // Player 8 and 8 against dealer 9 and 8; the automatic card 5 makes 13, and a hit of K makes
    // 23.
    deal(cards({"8", "9", "8", "8", "5", "K"}));
    game.game_actions.player_split();
    advance(round_flow::SPLIT_AUTO_HIT_MS + card_flight::FLIGHT_MS);
    game.game_actions.hit();
    land();
    EXPECT_EQ(BlackjackEngine::calc_score(game.round.player_hands[0]), 23);
    EXPECT_EQ(game.round.active_hand_index, 1);
    EXPECT_FALSE(game.round.game_over);
    EXPECT_FALSE(game.round.awaiting_new_bet);
}

TEST_F(RoundFlow, DoubleTakesOneMoreStakeAndStandsAfterOneCard) {
    bet(100);
    // Player 6 and 5, 11, against dealer 10 and 6; the doubled card 9 makes 20, and the dealer
    // draws 10 to 26.
    deal(cards({"6", "10", "5", "6", "9", "10"}));
    game.game_actions.player_double();
    EXPECT_EQ(game.round.balance, 800);
    EXPECT_EQ(game.round.current_bet, 200);
    EXPECT_TRUE(game.round.round_used_double);
    EXPECT_EQ(game.table_widgets.lbl_bet->text().toStdString(), "BAHİS: $200");
    land();
    // 20 stands by itself; the dealer's 16 draws 10 and busts.
    EXPECT_TRUE(game.round.game_over);
    finish();
    EXPECT_EQ(game.round.player_hands[0].size(), 3u);
    // 800 after doubling, plus 400 for a doubled win of 200.
    EXPECT_EQ(game.round.balance, 1200);
    EXPECT_EQ(game.progress.stats.double_wins, 1);
}

TEST_F(RoundFlow, DoubleIsRefusedWithoutTheMoneyAfterAHitAndOnASplitHand) {
    bet(600);
    // A bet of 600 leaves 400, short of a second 600, so the double is refused.
    deal(cards({"5", "9", "6", "7", "2"}));
    game.game_actions.player_double();
    EXPECT_TRUE(refused());
    EXPECT_EQ(game.round.current_bet, 600);

    game.round.balance = 5000;
    game.game_actions.hit();
    land();
    t.beeper->tones.clear();
    game.game_actions.player_double(); // three cards: nothing, not even the beep
    EXPECT_EQ(game.round.current_bet, 600);
    EXPECT_FALSE(refused());
    EXPECT_TRUE(t.beeper->tones.empty());

    // Both split hands are staked on one bet: neither can be doubled.
    restart();
    bet(100);
    // Player 8 and 8, dealer 9 and 7; the automatic card 3 gives the first split hand two cards.
    deal(cards({"8", "9", "8", "7", "3", "2"}));
    game.game_actions.player_split();
    advance(round_flow::SPLIT_AUTO_HIT_MS + card_flight::FLIGHT_MS);
    ASSERT_EQ(game.round.player_hands[0].size(), 2u);
    t.beeper->tones.clear();
    game.game_actions.player_double();
    EXPECT_EQ(game.round.current_bet, 100);
    EXPECT_EQ(game.round.balance, 800);
    EXPECT_TRUE(t.beeper->tones.empty());
    EXPECT_FALSE(game.round.animating);
}

TEST_F(RoundFlow, SurrenderGivesHalfBackButNotOnASplitOrInARace) {
    bet(100);
    deal(cards({"8", "9", "8", "7"}));
    game.game_actions.player_split();
    advance(round_flow::SPLIT_AUTO_HIT_MS + card_flight::FLIGHT_MS);
    // Surrender on a split hand changes nothing.
    game.game_actions.surrender();
    EXPECT_FALSE(game.round.game_over);
    EXPECT_EQ(game.round.balance, 800);

    restart();
    bet(100);
    deal(cards({"10", "9", "6", "7", "2"}));
    game.round.game_mode = "RACE";
    // In RACE mode surrender is refused.
    game.game_actions.surrender();
    EXPECT_FALSE(game.round.game_over);
    game.round.game_mode = "CLASSIC";
    game.game_actions.hit(); // surrender stays open after a hit
    land();
    game.game_actions.surrender();
    EXPECT_TRUE(game.round.awaiting_new_bet);
    // Player 10 and 6 hit 2 for 18; surrendering returns half the stake: 900 + 50.
    EXPECT_EQ(game.round.balance, 950);
    EXPECT_EQ(game.progress.stats.surrenders, 1);
}

TEST_F(RoundFlow, LeavingDuringTheDealersTurnPlaysItOutAtOnce) {
    struct Case {
        std::vector<std::string> shoe;
        int leave_after; // ms after standing
        std::vector<std::string> dealer;
        std::int64_t balance;
    };
    // Far enough into the dealer's turn that the first draw is in the air.
    const int drawing = card_flight::REVEAL_MS + round_flow::DEALER_REVEAL_PAUSE_MS + 100;
    for (const Case& c : {// A dealer card in the air lands where it was going.
                          // The dealer's 16 draws 5 and the player's 18 loses; the 3 left in the
                          // shoe is never drawn.
                          Case{{"10", "10", "8", "6", "5", "3"}, drawing, {"10", "6", "5"}, 900},
                          // The hole card still turning.
                          Case{{"10", "10", "8", "6", "6"}, 100, {"10", "6", "6"}, 1100},
                          // Split hands: both stakes are settled, none is lost.
                          Case{{"8", "10", "8", "7", "10", "10"}, 100, {"10", "7"}, 1200}}) {
        restart();
        const auto games = game.progress.stats.total_games;
        bet(100);
        deal(cards(c.shoe));
        // The shoe's first and third cards are the player's two, so equal ones mean a split case.
        if (c.shoe.front() == c.shoe[2]) {
            game.game_actions.player_split();
            advance(round_flow::SPLIT_AUTO_HIT_MS + card_flight::FLIGHT_MS);
            game.game_actions.stay();
            game.game_actions.hit();
            land();
        }
        game.game_actions.stay();
        advance(c.leave_after);
        // The dealer's turn must still be running, so leaving interrupts it.
        ASSERT_TRUE(game.round.animating);
        enter("CLASSIC");
        EXPECT_EQ(hand_ranks(game.round.dealer_hand), c.dealer);
        EXPECT_EQ(game.round.balance, c.balance);
        EXPECT_EQ(game.round.current_bet, 0);
        EXPECT_EQ(game.progress.stats.total_games, games + 1);
        // Nothing of the old turn acts any more.
        finish();
        EXPECT_EQ(hand_ranks(game.round.dealer_hand), c.dealer);
        EXPECT_EQ(game.progress.stats.total_games, games + 1);
    }
}

// Whatever the table waited for when it was left is done at once: a doubled hand gets its one
// card, a split hand its second, a natural stands; nothing is undone or played for the player.
TEST_F(RoundFlow, LeavingHalfWayCompletesTheStepTheTableWaitedFor) {
    struct Case {
        std::string name;
        std::vector<std::string> shoe;
        std::function<void()> begin; // ends with the step pending
        std::vector<std::vector<std::string>> player;
        bool settled;
        std::int64_t balance;
    };
    const std::vector<Case> cases{
        {"a double's card in the air",
         {"6", "9", "5", "8", "10", "2"},
         [&] {
             game.game_actions.player_double();
             advance(100);
         },
         {{"6", "5", "10"}},
         true,
         1200},
        {"a natural about to stand after the peek",
         {"A", "A", "K", "7", "2"},
         [&] {
             game.game_actions.decline_insurance();
             advance(100);
         },
         {{"A", "K"}},
         true,
         1150},
        // Last: it leaves the hand in play.
        {"the split's automatic card to come",
         {"8", "9", "8", "7", "3", "10"},
         [&] {
             game.game_actions.player_split();
             advance(100);
         },
         {{"8", "3"}, {"8"}},
         false,
         800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the menu with a balance of 1000.
        game.game_actions.back_to_menu();
        game.round.balance = 1000;
        enter("CLASSIC");
        bet(100);
        deal(cards(c.shoe));
        c.begin();
        ASSERT_TRUE(game.round.animating);
        game.game_actions.back_to_menu();
        enter("CLASSIC");
        std::vector<std::vector<std::string>> player;
        for (const Hand& hand : game.round.player_hands)
            player.push_back(hand_ranks(hand));
        EXPECT_EQ(player, c.player);
        EXPECT_EQ(game.round.balance, c.balance);
        EXPECT_EQ(game.round.current_bet, c.settled ? 0 : 100);
        EXPECT_EQ(game.round.game_over, c.settled);
        EXPECT_FALSE(game.round.animating);
        finish();
        // If a timer from before leaving still fired, the first hand would have grown.
        EXPECT_EQ(game.round.player_hands.front().size(), c.player.front().size()) << "a stale step acted";
    }
}

TEST_F(RoundFlow, NextHandClearsOnlyASettledTable) {
    bet(100);
    game.game_actions.prepare_next_hand(); // a bet for the coming hand is not swept away
    EXPECT_EQ(game.round.current_bet, 100);
    // Player 10 and 9, 19, beats the dealer's 17, which pays 1100.
    deal(cards({"10", "10", "9", "7"}));
    game.game_actions.stay();
    finish();
    ASSERT_TRUE(game.round.awaiting_new_bet);
    bet(10); // the result panel is up: no chips
    EXPECT_EQ(game.round.current_bet, 0);

    const auto token = game.round.round_token;
    game.game_actions.prepare_next_hand();
    // A new hand takes a new round token, so steps scheduled for the old one can be told apart.
    EXPECT_GT(game.round.round_token, token);
    EXPECT_FALSE(game.round.awaiting_new_bet);
    EXPECT_TRUE(game.round.status_message.empty());
    EXPECT_TRUE(game.round.dealer_hand.empty());
    // A cleared table keeps one empty player hand, not none.
    EXPECT_EQ(game.round.player_hands, std::vector<Hand>{Hand{}});
    EXPECT_EQ(game.dealer.message_kind, "new_hand");
    EXPECT_EQ(game.round.balance, 1100);

    game.round.awaiting_new_bet = true;
    game.round.is_bankrupt = true;
    // A bankrupt player gets no next hand: the table stays waiting.
    game.game_actions.prepare_next_hand();
    EXPECT_TRUE(game.round.awaiting_new_bet);
}

} // namespace
} // namespace orvik
