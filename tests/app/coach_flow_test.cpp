// The coach at the controller: every decision of a classic or run hand weighed once as it is
// made, the lines of those that were not the best kept with the hand, and the panel's odds worked
// out away from the UI thread and dropped once the hand has moved on.
#include <gtest/gtest.h>

#include "app/coach_flow.h"
#include "app/profile_flow.h"
#include "app/table_fixture.h"
#include "game/coach.h"
#include "scene/coach_panel.h"
#include "scene/table_keys.h"
#include "services/save_manager.h"

namespace orvik {
namespace {

using hand_rules::Move;
using testing::cards;

class CoachFlow : public testing::TableTest {
protected:
    std::int64_t decisions() const { return game.progress.stats.decisions; }
    std::int64_t best() const { return game.progress.stats.best_decisions; }
    bool panel_shown() { return !table().items(Target(std::string(coach_panel::COACH_PANEL_TAG))).empty(); }
    coach::Spot spot() const { return coach::spot_of(game.round, 6); }
    // The panel's odds are those of the hand as it stands.
    bool panel_follows_hand() {
        return game.coach.worked && game.coach.worked->spot == spot() && panel_shown();
    }
};

struct DecisionCase {
    const char* name;
    std::vector<std::string> deal; // player, dealer, player, hole card, then the cards drawn
    std::function<void()> GameActions::*move;
    bool best;
    std::string hint; // the start of the line the hand keeps, when not the best
};

// The counters move once for each decision, at the click, whether the coach is shown or not; a
// decision that was not the best leaves its line for the hand's journal entry.
TEST_F(CoachFlow, EveryDecisionIsWeighedOnceAsItIsMade) {
    const std::vector<DecisionCase> cases{
        {"hit 16 against a 9",
         {"10", "9", "6", "7", "2"},
         &GameActions::hit,
         false,
         "İpucu: PES ET daha iyiydi (-%50.0, KART ÇEK -%50.5)"},
        {"stand on 16 against a 9",
         {"10", "9", "6", "7"},
         &GameActions::stay,
         false,
         "İpucu: PES ET daha iyiydi (-%50.0, KAL -%54.3)"},
        {"give up 16 against a 9", {"10", "9", "6", "7"}, &GameActions::surrender, true, ""},
        {"double 11 against a 6", {"6", "6", "5", "10", "9"}, &GameActions::player_double, true, ""},
        {"split eights against a 6", {"8", "6", "8", "10", "3", "9"}, &GameActions::player_split, true, ""},
        {"stand on 20 against a 6", {"10", "6", "K", "10"}, &GameActions::stay, true, ""},
        {"decline insurance on 16", {"10", "A", "6", "7"}, &GameActions::decline_insurance, true, ""},
        {"take insurance on 16",
         {"10", "A", "6", "7"},
         &GameActions::take_insurance,
         false,
         "İpucu: PAS GEÇ daha iyiydi (%0.0, SİGORTA AL -%"},
    };
    for (const bool coach_on : {false, true}) {
        for (const DecisionCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (coach_on ? ", coach on" : ", coach off"));
            restart();
            game.profile.settings.hint_on = coach_on;
            game.progress.stats.decisions = 0;
            game.progress.stats.best_decisions = 0;
            bet(100);
            deal(cards(c.deal));
            t.worker->finish();
            (game.game_actions.*c.move)();
            EXPECT_EQ(decisions(), 1);
            EXPECT_EQ(best(), c.best ? 1 : 0);
            ASSERT_EQ(game.round.hints.size(), c.best ? 0u : 1u);
            if (!c.best) {
                EXPECT_TRUE(game.round.hints.front().starts_with(c.hint)) << game.round.hints.front();
            }
            // What follows by itself (a card, a split hand's first card, the peek) is no decision.
            finish();
            t.worker->finish();
            EXPECT_EQ(decisions(), 1);
        }
    }
}

// A move that is the only one (a split hand's card before anything else, a natural standing),
// or one refused, is no decision.
TEST_F(CoachFlow, OnlyChoicesCount) {
    bet(100);
    deal(cards({"8", "6", "8", "10", "3", "9", "2"}));
    game.game_actions.player_split(); // 1
    finish();                         // the first hand's card: 8, 3
    game.game_actions.stay();         // 2
    finish();
    ASSERT_EQ(game.round.active_hand_index, 1);
    game.game_actions.stay(); // refused: the second hand takes its card first
    game.game_actions.hit();  // the only move
    finish();
    EXPECT_EQ(decisions(), 2);
    game.game_actions.player_double(); // no double on a split hand
    game.game_actions.stay();          // 3
    finish();
    EXPECT_EQ(decisions(), 3);

    game.game_actions.prepare_next_hand();
    bet(100);
    deal(cards({"A", "9", "K", "7"})); // a natural stands by itself
    finish();
    EXPECT_TRUE(game.round.game_over);
    EXPECT_EQ(decisions(), 3);

    game.game_actions.prepare_next_hand();
    bet(game.round.balance);
    deal(cards({"6", "6", "5", "10"}));
    game.game_actions.player_double(); // refused: nothing left to stake
    EXPECT_EQ(decisions(), 3);
    EXPECT_FALSE(game.round.decision);
}

TEST_F(CoachFlow, NoDecisionCountsInTheRace) {
    game.profile.settings.hint_on = true;
    enter("RACE");
    bet(100);
    game.game_actions.start_round();
    while (game.round.animating)
        land();
    game.game_actions.hit();
    land();
    game.game_actions.stay();
    finish();
    EXPECT_EQ(decisions(), 0);
    EXPECT_EQ(t.worker->pending(), 0u);
    EXPECT_FALSE(panel_shown());
}

// The lines go into the hand's journal entry, which keeps them, and leave the table with it.
TEST_F(CoachFlow, HintsGoToTheHandsJournalEntry) {
    bet(100);
    deal(cards({"10", "9", "6", "7", "3", "2"}));
    game.game_actions.hit(); // 19
    land();
    game.game_actions.stay(); // the dealer's 16 takes the 2 and stands on 18
    finish();
    ASSERT_TRUE(game.round.game_over);
    ASSERT_FALSE(game.journal.entries.empty());
    EXPECT_EQ(game.journal.entries.back().hints,
              (std::vector<std::string>{"İpucu: PES ET daha iyiydi (-%50.0, KART ÇEK -%50.5)"}));
    const auto saved = t.saved()["profiles"][game.profile.active_profile_slot]["hand_journal"].back();
    EXPECT_EQ(saved["hints"], nlohmann::ordered_json::array({game.journal.entries.back().hints.front()}));

    game.game_actions.prepare_next_hand();
    EXPECT_TRUE(game.round.hints.empty());
}

// A hand left mid-way keeps its lines and counters in the save, and has them back on the table.
TEST_F(CoachFlow, AHandLeftMidWayKeepsItsLines) {
    bet(100);
    deal(cards({"10", "9", "6", "7", "2"}));
    game.game_actions.hit();
    land();
    ASSERT_FALSE(game.round.game_over);
    const std::vector<std::string> hints = game.round.hints;
    ASSERT_EQ(hints.size(), 1u);

    testing::TestGame again(99, t.saved_text());
    EXPECT_EQ(again.game->round.hints, hints);
    EXPECT_EQ(again.game->progress.stats.decisions, 1);
    EXPECT_EQ(again.game->progress.stats.best_decisions, 0);
}

// The panel follows the hand: after the deal, every card, the split hand's turn and the answer to
// the offer, once the worker has the odds in.
TEST_F(CoachFlow, PanelFollowsEveryCardSplitHandAndAnswer) {
    game.profile.settings.hint_on = true;
    bet(100);
    deal(cards({"8", "6", "8", "10", "3", "9", "2", "5"}));
    EXPECT_FALSE(panel_shown()); // the odds are not in yet
    t.worker->finish();
    EXPECT_TRUE(panel_follows_hand());
    game.game_actions.player_split();
    EXPECT_FALSE(panel_shown()); // the first hand's card is on its way
    finish();
    t.worker->finish();
    EXPECT_TRUE(panel_follows_hand()); // 8, 3
    game.game_actions.stay();
    t.worker->finish();
    EXPECT_TRUE(panel_follows_hand()); // the second hand's one card: only a card to take
    game.game_actions.hit();
    land();
    t.worker->finish();
    EXPECT_TRUE(panel_follows_hand()); // 8, 9

    game.game_actions.stay();
    finish();
    game.game_actions.prepare_next_hand();
    bet(100);
    deal(cards({"10", "A", "6", "7"}));
    t.worker->finish();
    EXPECT_TRUE(panel_follows_hand());
    EXPECT_TRUE(game.round.insurance_pending);
    game.game_actions.decline_insurance();
    t.worker->finish();
    EXPECT_TRUE(panel_follows_hand());
    EXPECT_FALSE(game.round.insurance_pending);
}

// Odds that come once the hand has moved on are dropped: a stand ending the turn, the table
// left, a new hand, another profile.
TEST_F(CoachFlow, OddsThatComeLateAreDropped) {
    struct Case {
        const char* name;
        std::function<void(BlackjackVelmoraMaster&)> move_on;
    };
    const std::vector<Case> cases{
        {"the turn over", [](BlackjackVelmoraMaster& g) { g.game_actions.stay(); }},
        {"the table left", [](BlackjackVelmoraMaster& g) { g.game_actions.back_to_menu(); }},
        {"a new hand",
         [](BlackjackVelmoraMaster& g) {
             g.game_actions.surrender();
             g.game_actions.prepare_next_hand();
         }},
        {"another profile",
         [](BlackjackVelmoraMaster& g) {
             profile_flow::apply_profile_data(g, save_manager::get_default_profile_data("B"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        game.profile.settings.hint_on = true;
        bet(100);
        deal(cards({"10", "9", "6", "7", "5"}));
        ASSERT_EQ(t.worker->pending(), 1u);
        c.move_on(game);
        t.worker->finish();
        EXPECT_FALSE(game.coach.worked);
        EXPECT_FALSE(game.coach.pending);
        finish();
    }
}

// T switches the coach at the table and saves it with the profile; the panel comes and goes.
TEST_F(CoachFlow, TheTKeySwitchesAndSavesTheCoach) {
    bet(100);
    deal(cards({"10", "9", "6", "7"}));
    EXPECT_FALSE(panel_shown());
    ASSERT_TRUE(table_keys::press(game.table, Qt::Key_T));
    EXPECT_TRUE(game.profile.settings.hint_on);
    EXPECT_EQ(t.saved()["profiles"]["1"]["settings"]["hint_on"], true);
    t.worker->finish();
    EXPECT_TRUE(panel_follows_hand());
    ASSERT_TRUE(table_keys::press(game.table, Qt::Key_T));
    EXPECT_FALSE(game.profile.settings.hint_on);
    EXPECT_EQ(t.saved()["profiles"]["1"]["settings"]["hint_on"], false);
    EXPECT_FALSE(panel_shown());
}

} // namespace
} // namespace orvik
