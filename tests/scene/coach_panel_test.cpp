/*
 * Checks the coach panel, the hint box over the blackjack table that lists each allowed move's ev
 * value and the dealer's bust chance. Each test lays a round into the game state through the
 * TableScreen fixture. It then lets coach_flow::follow_hand compute the odds on the worker and
 * redraws; the panel's lines are read back from the tags of its single picture item. Expected rows
 * are recomputed here with odds::hand_odds for six decks and sorted as the panel must sort them.
 * Further tests check that the panel is absent where it should be silent and never covers cards,
 * totals, plaque, journal or the insurance offer.
 */
#include "scene/coach_panel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/coach_flow.h"
#include "data/game_config.h"
#include "game/coach.h"
#include "game/odds.h"
#include "scene/insurance_panel.h"
#include "scene/still_pictures.h"
#include "scene/table_screen.h"

namespace orvik {
namespace {

using coach_panel::COACH_PANEL_TAG;
using hand_rules::Move;
using testing::card;

// Suits cycle through the four, so no two cards of a short hand are identical.
Hand hand(const std::vector<std::string>& ranks) {
    static const std::vector<std::string> suits{"♠", "♥", "♣", "♦"};
    Hand out;
    for (std::size_t i = 0; i < ranks.size(); ++i)
        out.push_back(card(ranks[i], suits[i % suits.size()]));
    return out;
}

// One table position: a trace name, the player's hands, which of them is being played, the
// dealer's up rank and whether insurance is on offer.
struct Spot {
    const char* name;
    std::vector<Hand> hands;
    int active;
    std::string up;
    bool offer;
};

class CoachPanel : public testing::TableScreen {
protected:
    // Lays the hand on the table waiting for the player, with the coach on, and lets the odds of
    // the spot come.
    void lay(const Spot& spot) {
        // Balance 900 against a 100 bet leaves room for a second stake, so double and split can be
        // offered.
        game.profile.settings.hint_on = true;
        game.round.balance = 900;
        game.round.current_bet = 100;
        // The dealer's second card is fixed at 7♦ and stays hidden, since dealer_revealed is
        // false.
        game.round.dealer_hand = {card(spot.up, "♠"), card("7", "♦")};
        game.round.player_hands = spot.hands;
        // is_split follows the number of hands, so a two-hand spot reads as a split round.
        game.round.is_split = spot.hands.size() > 1;
        game.round.active_hand_index = spot.active;
        game.round.insurance_pending = spot.offer;
        game.round.game_over = false;
        game.round.dealer_revealed = false;
        coach_flow::follow_hand(game);
        // The odds are computed on the worker; finishing it first lets the redraw show them.
        t.worker->finish();
        redraw();
    }

    // The lines the panel's picture names, in their order.
    std::vector<std::string> panel_lines() {
        const std::vector<const CanvasItem*> panel = items(std::string(COACH_PANEL_TAG));
        // Anything but exactly one panel item reads as no lines.
        if (panel.size() != 1)
            return {};
        std::vector<std::string> lines;
        // Each line is stored as a tag behind the text_picture_tag prefix; stripping the prefix
        // gives the line back.
        const std::string prefix = text_picture_tag("");
        for (const std::string& tag : panel.front()->options.tags)
            if (tag.starts_with(prefix))
                lines.push_back(tag.substr(prefix.size()));
        return lines;
    }

    // Empty when the panel is not drawn, which the absence tests rely on.
    std::optional<QRectF> panel_box() { return table().bbox(std::string(COACH_PANEL_TAG)); }
};

const std::vector<Spot>& spots() {
    static const std::vector<Spot> all{
        {"hard 16 against a 9", {hand({"10", "6"})}, 0, "9", false},
        {"soft 18 against a 9", {hand({"A", "7"})}, 0, "9", false},
        {"hard 11 against a 6", {hand({"6", "5"})}, 0, "6", false},
        {"a pair of eights against a 10", {hand({"8", "8"})}, 0, "10", false},
        {"the second split hand", {hand({"8", "3", "9"}), hand({"8", "4"})}, 1, "6", false},
        {"three cards against an ace", {hand({"5", "4", "3"})}, 0, "A", false},
        {"16 against an ace with the offer up", {hand({"10", "6"})}, 0, "A", true},
        {"a natural against an ace with the offer up", {hand({"A", "K"})}, 0, "A", true},
    };
    return all;
}

// The panel shows each move the odds value, with that value, best first, then the dealer's bust;
// while the offer is up, taking insurance against declining it.
TEST_F(CoachPanel, ShowsTheOddsOfTheSpotBestFirst) {
    for (const Spot& spot : spots()) {
        SCOPED_TRACE(spot.name);
        lay(spot);
        const hand_rules::HandState& state = game.round;
        // Six decks; a shoe of another size hides the panel, as the absence test shows.
        const odds::HandOdds odds = odds::hand_odds(state, 6);
        std::vector<std::pair<std::string, double>> expected;
        if (spot.offer) {
            ASSERT_TRUE(odds.ev.insurance);
            // With the offer up there are only two rows: taking insurance at its value and
            // declining at zero.
            expected = {{"SİGORTA AL", *odds.ev.insurance}, {"PAS GEÇ", 0.0}};
        } else {
            const std::pair<const char*, std::optional<double>> valued[] = {{"KART ÇEK", odds.ev.hit},
                                                                            {"KAL", odds.ev.stand},
                                                                            {"DOUBLE", odds.ev.double_down},
                                                                            {"SPLIT", odds.ev.split},
                                                                            {"PES ET", odds.ev.surrender}};
            // Moves the spot does not allow have no value and so get no row.
            for (const auto& [label, value] : valued)
                if (value)
                    expected.emplace_back(label, *value);
        }
        // A stable sort keeps listing order between equal values, so ties come out in a fixed
        // order.
        std::ranges::stable_sort(expected, std::ranges::greater{},
                                 [](const auto& row) { return row.second; });
        if (!spot.offer) {
            ASSERT_TRUE(odds.best);
            // The top row must be the move the odds call best.
            EXPECT_EQ(expected.front().first, coach::move_label(*odds.best));
        }
        std::vector<std::string> lines{"İPUCU"};
        for (const auto& [label, value] : expected)
            lines.push_back(label + "  " + coach::signed_percent(value));
        lines.push_back("Kasa batma olasılığı: " + coach::percent(odds.dealer_final[odds::DEALER_BUST]));
        EXPECT_EQ(panel_lines(), lines);
    }
}

TEST_F(CoachPanel, WithoutTheMoneyForASecondStakeNoDoubleOrSplitIsOffered) {
    lay({"a pair of fives against a 6", {hand({"5", "5"})}, 0, "6", false});
    // A pair of fives against a 6 allows all five moves with the 900 balance.
    ASSERT_EQ(panel_lines().size(), 7u); // title, five moves, the bust line
    // 99 is one short of the 100 stake, so a second stake can no longer be paid.
    game.round.balance = 99;
    redraw();
    const std::vector<std::string> lines = panel_lines();
    ASSERT_EQ(lines.size(), 5u);
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with("DOUBLE") || line.starts_with("SPLIT")) << line;
}

TEST_F(CoachPanel, AbsentWhereTheCoachDoesNotAdvise) {
    const Spot spot{"16 against a 9", {hand({"10", "6"})}, 0, "9", false};
    struct Case {
        const char* name;
        std::function<void(BlackjackVelmoraMaster&)> change;
    };
    const std::vector<Case> cases{
        {"the coach off", [](BlackjackVelmoraMaster& g) { g.profile.settings.hint_on = false; }},
        {"a race", [](BlackjackVelmoraMaster& g) { g.round.game_mode = game_config::GAME_MODE_RACE; }},
        {"a lesson", [](BlackjackVelmoraMaster& g) { g.round.game_mode = game_config::GAME_MODE_TUTORIAL; }},
        {"a card in the air", [](BlackjackVelmoraMaster& g) { g.round.animating = true; }},
        {"the hand over", [](BlackjackVelmoraMaster& g) { g.round.game_over = true; }},
        {"a card since the odds came",
         [](BlackjackVelmoraMaster& g) { g.round.player_hands[0].push_back(card("2", "♣")); }},
        {"other decks in the shoe", [](BlackjackVelmoraMaster& g) { g.profile.settings.deck_count = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's change stays in game, so mode, animation and deck count are put back before
        // lay, which resets the rest.
        game.round.game_mode = std::string(game_config::GAME_MODE_CLASSIC);
        game.round.animating = false;
        game.profile.settings.deck_count = 6;
        lay(spot);
        // The panel must be there before the change, so its absence afterwards comes from the
        // change alone.
        ASSERT_TRUE(panel_box());
        c.change(game);
        redraw();
        EXPECT_FALSE(panel_box());
    }
}

// What the panel must leave in sight: every card (the shoe's too), every total and marker, the
// dealer's plaque, the journal's book and the insurance offer's box.
TEST_F(CoachPanel, NeverMeetsTheCardsTotalsOrPanelsInASmallOrFullWindow) {
    const Spot crowded{"split hands of five and seven cards",
                       {hand({"2", "2", "3", "2", "4"}), hand({"2", "3", "A", "2", "3", "A", "2"})},
                       1,
                       "10",
                       false};
    const Spot offered{"16 against an ace with the offer up", {hand({"10", "6"})}, 0, "A", true};
    // Two window sizes; settle lets the layout follow the resize before the hands are laid.
    for (const QSize size : {QSize(1400, 950), QSize(1366, 768)}) {
        t.root.resize(size);
        settle();
        for (const Spot& spot : {crowded, offered}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()) + ", " +
                         spot.name);
            lay(spot);
            const std::optional<QRectF> panel = panel_box();
            ASSERT_TRUE(panel);
            // The panel must lie wholly on the table canvas.
            EXPECT_TRUE(QRectF(QPointF(0, 0), table().size()).contains(*panel));
            std::vector<const CanvasItem*> kept;
            for (const char* tag : {"card", "ui_text", "dealer_comment", "journal_book"})
                for (const CanvasItem* item : items(tag))
                    kept.push_back(item);
            ASSERT_FALSE(kept.empty());
            for (const CanvasItem* item : kept) {
                const std::optional<QRectF> box = table().bbox(item->id);
                ASSERT_TRUE(box);
                EXPECT_FALSE(panel->intersects(*box))
                    << item->options.tags.front() << " " << item->options.text;
            }
            if (spot.offer) {
                // The offer's box and buttons, its shade over the whole table aside.
                QRectF offer;
                for (const CanvasItem* item : items(std::string(insurance_panel::INSURANCE_PANEL_TAG)))
                    if (const auto box = table().bbox(item->id); box && box->width() < w())
                        offer = offer.united(*box);
                ASSERT_FALSE(offer.isEmpty());
                EXPECT_FALSE(panel->intersects(offer));
                // Above the offer's shade.
                const auto all = table().items();
                // Index of the first item with the tag in the table's item order, a later index
                // meaning drawn above.
                const auto at = [&](std::string_view tag) {
                    return std::ranges::find_if(all, [&](const CanvasItem* i) { return i->has_tag(tag); }) -
                           all.begin();
                };
                // The panel's first item must come after the offer's, so it stays above the shade.
                EXPECT_GT(at(COACH_PANEL_TAG), at(insurance_panel::INSURANCE_PANEL_TAG));
            }
        }
    }
}

} // namespace
} // namespace orvik
