#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/round_flow.h"
#include "app/screen_flow.h"
#include "app/test_game.h"
#include "scene/card_flight.h"
#include "scene/still_pictures.h"

namespace orvik::testing {

inline Card card(const std::string& rank, const std::string& suit = "♠") {
    const bool red = suit == "♥" || suit == "♦";
    return {rank, suit, red ? "#e74c3c" : "#111"};
}

// Cards by rank alone, suits going round so that no two in a row look alike.
inline std::vector<Card> cards(const std::vector<std::string>& ranks) {
    static const std::vector<std::string> suits{"♠", "♥", "♣", "♦"};
    std::vector<Card> out;
    for (std::size_t i = 0; i < ranks.size(); ++i)
        out.push_back(card(ranks[i], suits[i % suits.size()]));
    return out;
}

// The game on the table screen, shown offscreen, with its time under the test's control.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override { enter("CLASSIC"); }

    void enter(const std::string& mode) {
        screen_flow::transition_to_game(game, mode);
        t.root.show();
        settle();
    }

    // Lets the layouts place the widgets, deferred deletions happen and the entry redraw run.
    void settle() { t.settle(screen_flow::ENTRY_REDRAW_MS); }

    // A fresh balance and an empty table in the same mode, as "YENİ RUN" gives.
    void restart() {
        game.game_actions.reset_current_mode();
        settle();
    }

    void advance(std::int64_t ms) { t.scheduler->advance(ms); }
    // Until nothing is pending: every flight has landed and every pause has passed.
    void finish() { t.scheduler->run_all(); }

    void bet(std::int64_t amount) { game.game_actions.add_bet(amount, "#c0392b"); }

    // Starts a hand whose shoe gives `order`: player, dealer, player, dealer (the hole card),
    // then every card drawn after the deal. The first card leaves the shoe as the deal starts,
    // before a test can stack it, so it is swapped in when it lands. Returns once the fourth
    // card has landed and the deal's last step has run.
    void deal(const std::vector<Card>& order) {
        game.game_actions.start_round();
        ASSERT_FALSE(game.round.game_over) << "the hand did not start";
        // The first card is in the air, still the shoe's until it lands.
        game.round.deck.assign(order.rbegin(), order.rend());
        advance(4 * card_flight::FLIGHT_MS);
        ASSERT_EQ(game.round.dealer_hand.size(), 2u);
    }

    // Lets the card in flight land.
    void land() { advance(card_flight::FLIGHT_MS); }

    std::vector<std::string> hand_ranks(const Hand& hand) const {
        std::vector<std::string> ranks;
        for (const Card& c : hand)
            ranks.push_back(c.rank);
        return ranks;
    }

    Canvas& table() { return *game.table_widgets.canvas; }

    // The table's "ui_text" item whose text starts with `prefix`.
    // The table's text item, or the picture naming a line, that starts with `prefix`.
    const CanvasItem* text(const std::string& prefix) {
        const std::string named = text_picture_tag(prefix);
        for (const CanvasItem* item : table().items(Target("ui_text"))) {
            if (item->type == ItemType::Text && item->options.text.starts_with(prefix))
                return item;
            if (std::ranges::any_of(item->options.tags,
                                    [&](const std::string& tag) { return tag.starts_with(named); }))
                return item;
        }
        return nullptr;
    }

    TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
};

} // namespace orvik::testing
