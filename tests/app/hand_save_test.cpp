// What is on the table when the game is saved: a bet not yet dealt is money, a dealt hand is kept
// with its stake, cards and shoe, and both are the player's again after quitting and loading,
// switching profiles, or a damaged file.
#include <gtest/gtest.h>

#include "app/profile_flow.h"
#include "app/table_fixture.h"
#include "platform/diagnostics.h"
#include "services/save_manager.h"

namespace orvik {
namespace {

using testing::cards;
using Json = nlohmann::ordered_json;

class HandSave : public testing::TableTest {
protected:
    // ÇIKIŞ from the main menu, as the player leaves the game.
    void quit() {
        game.game_actions.back_to_menu();
        game.game_actions.quit_game();
    }

    Json profile() { return t.saved()["profiles"]["1"]; }
};

// A later game started from this one's save file, sitting at the classic table.
struct Reloaded {
    explicit Reloaded(const std::string& file) : t(99, file) {
        screen_flow::transition_to_game(game, "CLASSIC");
        t.root.show();
        t.settle(screen_flow::ENTRY_REDRAW_MS);
    }
    testing::TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
};

TEST_F(HandSave, ABetNotYetDealtIsSavedAsBalance) {
    for (int chip = 0; chip < 4; ++chip)
        bet(10);
    ASSERT_EQ(game.round.balance, 960);
    quit();
    EXPECT_EQ(profile()["balance"], 1000);
    EXPECT_FALSE(profile().contains("hand_in_play"));

    Reloaded later(t.saved_text());
    EXPECT_EQ(later.game.round.balance, 1000);
    EXPECT_EQ(later.game.round.current_bet, 0);
}

TEST_F(HandSave, AProfileSwitchKeepsTheBetAndTheHandOfEachProfile) {
    game.profile.profile_slots["2"] = save_manager::get_default_profile_data("Oyuncu 2");
    bet(50);
    game.game_actions.back_to_menu();
    game.game_actions.switch_profile_slot("2");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_EQ(game.round.current_bet, 0);
    enter("CLASSIC");
    bet(100);
    deal(cards({"9", "10", "5", "7"}));
    game.game_actions.back_to_menu();
    game.game_actions.switch_profile_slot("1");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_TRUE(game.round.game_over);

    game.game_actions.switch_profile_slot("2");
    enter("CLASSIC");
    EXPECT_EQ(game.round.balance, 900);
    EXPECT_EQ(game.round.current_bet, 100);
    EXPECT_EQ(hand_ranks(game.round.player_hands.front()), (std::vector<std::string>{"9", "5"}));
    EXPECT_FALSE(game.round.game_over);
}

// Quitting and loading never undoes a dealt hand: it is on the table again, exactly where it
// was, and plays on to the same end.
TEST_F(HandSave, AHandInPlayIsOnTheTableAgainAfterQuittingAndLoading) {
    bet(100);
    deal(cards({"9", "10", "5", "7", "2", "K"}));
    game.game_actions.hit();
    land();
    const RoundState before = game.round;
    quit();

    const Json record = profile();
    EXPECT_EQ(record["balance"], 900);
    EXPECT_EQ(std::prev(record.end()).key(), "hand_in_play"); // after every older key
    const Json& hand = record["hand_in_play"];
    EXPECT_EQ(hand["bet"], 100);
    EXPECT_EQ(hand["player_hands"], Json::parse(R"([["9♠", "5♣", "2♠"]])"));
    EXPECT_EQ(hand["dealer_hand"], Json::parse(R"(["10♥", "7♦"])"));
    EXPECT_EQ(hand["shoe"].size(), before.deck.size());
    EXPECT_EQ(hand["shoe"].back(), "K♥");

    Reloaded later(t.saved_text());
    const RoundState& after = later.game.round;
    EXPECT_EQ(after.balance, 900);
    EXPECT_EQ(after.current_bet, 100);
    EXPECT_EQ(after.player_hands, before.player_hands);
    EXPECT_EQ(after.dealer_hand, before.dealer_hand);
    EXPECT_EQ(after.deck, before.deck);
    EXPECT_FALSE(after.game_over);
    EXPECT_FALSE(after.dealer_revealed);
    later.game.game_actions.stay();
    later.t.scheduler->run_all();
    EXPECT_TRUE(after.awaiting_new_bet);
    EXPECT_EQ(after.balance, 900); // 16 against the dealer's 17
    EXPECT_EQ(later.game.journal.entries.back().result, "KAYBETTİ");
}

// A decision is final as it is made: the save written at the press holds the table as it was
// and the decision, with its card still in the shoe; a game started from that file plays it on
// at once (the player cannot choose again) and ends the hand where this game ends it.
TEST_F(HandSave, EveryDecisionIsSavedAsMadeAndPlayedOnFromThatSave) {
    using Press = std::function<void()> GameActions::*;
    struct Case {
        std::string decision;
        std::vector<std::string> order; // empty: DAĞIT is the decision
        Press press;
    };
    const std::vector<Case> cases{
        {"hit", {"9", "10", "5", "7", "4", "K"}, &GameActions::hit},
        {"stand", {"9", "10", "8", "6", "5", "K"}, &GameActions::stay},
        {"double", {"6", "10", "5", "6", "K", "9"}, &GameActions::player_double},
        {"split", {"8", "10", "8", "7", "3", "K", "2"}, &GameActions::player_split},
        // An answer under a dealer's natural: its pause before the settlement.
        {"insurance", {"9", "A", "8", "K"}, &GameActions::take_insurance},
        {"no_insurance", {"9", "A", "8", "K"}, &GameActions::decline_insurance},
        {"deal", {}, &GameActions::start_round},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decision);
        bet(100);
        if (!c.order.empty())
            deal(cards(c.order));
        (game.game_actions.*c.press)();
        const RoundState pressed = game.round;
        const std::string file = t.saved_text();
        const Json hand = profile()["hand_in_play"];
        EXPECT_EQ(hand["decision"], c.decision);
        EXPECT_EQ(hand["shoe"].size(), pressed.deck.size()); // a card in flight is the shoe's until it lands

        Reloaded later(file);
        const RoundState& after = later.game.round;
        EXPECT_EQ(after.animating, pressed.animating);
        EXPECT_EQ(after.insurance_pending, pressed.insurance_pending);
        EXPECT_EQ(after.game_over, pressed.game_over);
        // Both games play the same on to the hand's end, standing wherever the player is asked.
        for (int turn = 0; turn < 6; ++turn) {
            finish();
            later.t.scheduler->run_all();
            if (game.round.game_over && after.game_over)
                break;
            for (BlackjackVelmoraMaster* g : {&game, &later.game}) {
                if (g->round.game_over)
                    continue;
                if (hand_rules::needs_card_first(g->round))
                    g->game_actions.hit();
                else
                    g->game_actions.stay();
            }
        }
        EXPECT_EQ(after.player_hands, game.round.player_hands);
        EXPECT_EQ(after.dealer_hand, game.round.dealer_hand);
        EXPECT_EQ(after.balance, game.round.balance);
        EXPECT_TRUE(game.round.awaiting_new_bet);
        ASSERT_EQ(later.game.journal.entries.size(), game.journal.entries.size());
        EXPECT_EQ(later.game.journal.entries.back().result, game.journal.entries.back().result);
        game.game_actions.prepare_next_hand();
    }
}

// Everything staked on a dealt hand, then a race or a lesson: the balance set aside is 0, and a
// save meanwhile keeps 0 beside the hand, not a balance of 1000 the player never had.
TEST_F(HandSave, ABalanceOfZeroSetAsideIsSavedAsZero) {
    for (const std::string mode : {"RACE", "TUTORIAL"}) {
        SCOPED_TRACE(mode);
        enter("CLASSIC");
        bet(500);
        bet(500);
        deal(cards({"9", "10", "5", "7"}));
        ASSERT_EQ(game.round.balance, 0);
        game.game_actions.back_to_menu();
        enter(mode);
        profile_flow::save_game(game);
        EXPECT_EQ(profile()["balance"], 0);
        EXPECT_EQ(profile()["hand_in_play"]["bet"], 1000);

        Reloaded later(t.saved_text());
        EXPECT_EQ(later.game.round.balance, 0);
        EXPECT_EQ(later.game.round.current_bet, 1000);
        EXPECT_EQ(hand_ranks(later.game.round.player_hands.front()), (std::vector<std::string>{"9", "5"}));

        // The next mode starts from the same table.
        game.game_actions.back_to_menu();
        screen_flow::clear_table(game);
        game.round.balance = 1000;
    }
}

// A file with a classic hand and a run under way, with its own hand, reads and writes back the
// same bytes.
TEST_F(HandSave, HandsAndARunAreWrittenBackByteForByte) {
    bet(100);
    deal(cards({"8", "9", "8", "A", "3"}));
    game.game_actions.back_to_menu();
    enter("RUN");
    bet(500);
    deal(cards({"9", "A", "8", "7"}));
    ASSERT_TRUE(game.round.insurance_pending);
    quit();
    const std::string written = t.saved_text();
    const Json record = profile();
    EXPECT_EQ(record["run"]["balance"], 500);
    EXPECT_EQ(record["run"]["hand_in_play"]["insurance_offer"], true);

    testing::TestGame later(99, written);
    profile_flow::save_game(*later.game);
    EXPECT_EQ(later.saved_text(), written);
}

TEST(HandLoad, ADamagedHandGivesItsStakeBackWithAWarning) {
    struct Case {
        std::string name;
        std::string hand;
        std::int64_t balance;
    };
    const std::string good_rest =
        R"("insurance_bet": 0, "active_hand": 0, "dealer_hand": ["9♠", "7♥"], "shoe": [])";
    const std::vector<Case> cases{
        {"a card no shoe holds", R"({"bet": 100, "player_hands": [["Z♠", "5♥"]], )" + good_rest + "}", 600},
        {"a split hand without its dealer",
         R"({"bet": 100, "player_hands": [["8♠", "3♥"], ["8♦"]], "active_hand": 1, "insurance_bet": 0})",
         700},
        {"one card dealt", R"({"bet": 50, "player_hands": [["A♠"]], )" + good_rest + "}", 550},
        {"no stake", R"({"bet": 0, "player_hands": [["A♠", "5♥"]], )" + good_rest + "}", 500},
        {"not a hand at all", "7", 500},
        {"a decision that is no move",
         R"({"bet": 100, "player_hands": [["9♠", "5♥"]], "decision": "fold", )" + good_rest + "}", 600},
        {"a decision the hand does not allow",
         R"({"bet": 100, "player_hands": [["9♠", "5♥"]], "decision": "split", )" + good_rest + "}", 600},
        {"a deal asked for with cards out",
         R"({"bet": 100, "player_hands": [["9♠", "5♥"]], "decision": "deal", )" + good_rest + "}", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DiagnosticCapture capture;
        testing::TestGame t(
            1234,
            R"({"save_version": 2, "active_profile": "1", "profiles": {"1": {"balance": 500, "hand_in_play": )" +
                c.hand + "}}}");
        const BlackjackVelmoraMaster& g = *t.game;
        EXPECT_EQ(g.round.balance, c.balance);
        EXPECT_TRUE(g.round.game_over);
        EXPECT_TRUE(capture.contains("[UYARI] Profil 1 (Oyuncu 1): \"hand_in_play\" değeri "));
        EXPECT_TRUE(capture.contains("kullanılamadı; yerine boş masa (bahis $" +
                                     std::to_string(c.balance - 500) + " bakiyeye eklendi) alındı."));
        profile_flow::save_game(*t.game);
        EXPECT_FALSE(t.saved()["profiles"]["1"].contains("hand_in_play"));
    }
}

} // namespace
} // namespace orvik
