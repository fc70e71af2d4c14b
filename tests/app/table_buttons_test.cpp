/*
 * Checks how the game screen draws its moves and its chip rail against the game's state, using the
 * TableTest fixture to bet, deal stacked cards and run virtual time. The helpers collect the
 * labels of visible buttons drawn active and the values of chips drawn active, so each test
 * compares whole sets and not single flags. The tests cover which moves light up at each point of
 * a hand, which chips a balance can pay, and that a dimmed button neither hovers nor sinks but
 * still beeps its refusal on release.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/table_fixture.h"
#include "scene/casino_button.h"
#include "scene/game_screen_ui.h"

namespace orvik {
namespace {

using testing::cards;
using Tone = RecordingBeeper::Tone;

// The tone the test looks for among the beeper's recorded tones after a dimmed button is released;
// it is found by value, not by its position in the list.
const Tone REFUSAL{400, 200};

// The game screen's buttons as the player sees them: lit when a press would act now, dimmed when
// the game would refuse it.
class TableButtons : public testing::TableTest {
protected:
    // Labels of the bottom bar's buttons that are both visible and drawn active, so a hidden
    // button never counts as lit; a set, so order and repeated labels do not matter.
    std::set<std::string> lit() {
        std::set<std::string> out;
        for (OrvikButton* button : game.table_widgets.bot_ui->findChildren<OrvikButton*>())
            if (button->isVisible() && button->drawn_active())
                out.insert(button->text());
        return out;
    }
    // Values of the rail's chips drawn active; each entry of game_chip_buttons is read as a
    // ChipButton.
    std::set<std::int64_t> payable_chips() {
        std::set<std::int64_t> out;
        for (const auto& widget : game.table_widgets.game_chip_buttons)
            if (const auto* chip = static_cast<ChipButton*>(widget.data()); chip->drawn_active())
                out.insert(chip->value());
        return out;
    }
    // First bottom-bar button whose text matches exactly; it throws instead of returning, so a
    // misspelt label fails the test at once.
    OrvikButton& button(const std::string& label) {
        for (OrvikButton* b : game.table_widgets.bot_ui->findChildren<OrvikButton*>())
            if (b->text() == label)
                return *b;
        throw std::runtime_error("no button " + label);
    }
};

TEST_F(TableButtons, OnlyTheActionsTheGameWouldTakeNowAreLit) {
    using Set = std::set<std::string>;
    // Before any stake no move is lit, while the starting balance pays every chip on the rail.
    EXPECT_EQ(lit(), Set{}) << "no bet";
    EXPECT_EQ(payable_chips(), (std::set<std::int64_t>{10, 50, 100, 500}));

    // With a stake down, only dealing and clearing the bet would act.
    bet(100);
    EXPECT_EQ(lit(), (Set{"DAĞIT", "SIFIRLA"}));

    struct Case {
        std::string name;
        std::vector<std::string> ranks; // player, dealer, player, hole, then the shoe
        std::int64_t balance_left;      // after the bet
        Set lit;
    };
    const Set all_moves{"KART ÇEK", "KAL", "DOUBLE", "SPLIT", "PES ET"};
    for (const Case& c : {
             Case{"a pair", {"8", "9", "8", "7", "K"}, 900, all_moves},
             Case{"no pair", {"9", "9", "8", "7", "K"}, 900, {"KART ÇEK", "KAL", "DOUBLE", "PES ET"}},
             Case{
                 "no money for a second stake", {"8", "9", "8", "7", "K"}, 50, {"KART ÇEK", "KAL", "PES ET"}},
             Case{"an ace up", {"8", "A", "8", "7", "K"}, 900, {"SİGORTA"}},
         }) {
        restart();
        // The balance is set so exactly balance_left remains after the 100 bet: 100 + 50 leaves
        // 50, less than a second 100 stake, so DOUBLE and SPLIT stay dim in that case.
        game.round.balance = 100 + c.balance_left;
        bet(100);
        deal(cards(c.ranks));
        // The two 8s give SPLIT something to act on; with an ace as the dealer's up card only
        // SİGORTA is lit.
        EXPECT_EQ(lit(), c.lit) << c.name;
        EXPECT_EQ(payable_chips(), std::set<std::int64_t>{}) << c.name << ": chips wait for the next hand";
        // Runs every pending step so the hand is over before the next case restarts.
        finish();
    }

    // The dealer's turn: nothing the player can press acts until the hand is settled.
    restart();
    bet(100);
    // The player holds 10 and 7; the dealer's 6 and 10 make 16, and the 5 is left in the shoe for
    // the dealer's turn.
    deal(cards({"10", "6", "7", "10", "5"}));
    game.game_actions.stay();
    // Read before finish(), while the dealer's turn is still pending in virtual time.
    EXPECT_EQ(lit(), Set{}) << "the dealer's turn";
    finish();
    EXPECT_TRUE(game.round.awaiting_new_bet);
    EXPECT_EQ(lit(), Set{}) << "a settled hand waits for YENİ EL";
}

TEST_F(TableButtons, ChipsTheBalanceCannotPayAreDimmed) {
    // The balances are set one after another without a restart; only update_labels redraws the
    // rail, so 120 pays 100 but not 500, and 0 pays no chip.
    for (const auto& [balance, payable] :
         {std::pair<std::int64_t, std::set<std::int64_t>>{1000, {10, 50, 100, 500}},
          {120, {10, 50, 100}},
          {10, {10}},
          {0, {}}}) {
        game.round.balance = balance;
        game_screen_ui::update_labels(game.table);
        EXPECT_EQ(payable_chips(), payable) << balance;
    }
}

TEST_F(TableButtons, ADimmedButtonShowsNoHoverYetItsRefusalStillBeeps) {
    bet(100);
    // 9 and 8 are no pair, so SPLIT is drawn dimmed.
    deal(cards({"9", "9", "8", "7", "K"}));
    OrvikButton& split = button("SPLIT");
    ASSERT_FALSE(split.drawn_active());
    split.dispatch(CanvasEventType::Enter, 5, 5);
    // Counts the line items on a button's canvas; the hover is drawn with lines, so zero means no
    // hover shows.
    const auto shown = [&](const OrvikButton& b) {
        std::size_t lines = 0;
        for (const CanvasItem* item : b.items(Target("all")))
            lines += item->type == ItemType::Line ? 1 : 0;
        return lines;
    };
    EXPECT_EQ(shown(split), 0u) << "no hover line on a dimmed button";
    split.dispatch(CanvasEventType::LeftPress, 5, 5);
    // The label keeps its resting place, the horizontal centre and 26, after the press.
    EXPECT_EQ(split.items(Target("text")).front()->coords, (std::vector<double>{split.width() / 2.0, 26}))
        << "a dimmed button does not sink under a press";
    // Earlier tones are dropped so only what the release plays is searched.
    t.beeper->tones.clear();
    split.dispatch(CanvasEventType::LeftRelease, 5, 5);
    // The refused release leaves the hand unsplit.
    EXPECT_FALSE(game.round.is_split);
    EXPECT_NE(std::find(t.beeper->tones.begin(), t.beeper->tones.end(), REFUSAL), t.beeper->tones.end());

    OrvikButton& hit = button("KART ÇEK");
    // KART ÇEK acts on this hand, so it is the lit counterpart for the hover check.
    ASSERT_TRUE(hit.drawn_active());
    hit.dispatch(CanvasEventType::Enter, 5, 5);
    EXPECT_GT(shown(hit), 0u) << "a lit button shows its hover";
}

} // namespace
} // namespace orvik
