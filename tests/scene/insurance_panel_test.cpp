/*
 * Tests for the insurance offer panel drawn on the table while an offer is pending. offer() deals
 * a hand with the dealer showing an ace and redraws the table. panel() recomputes the expected
 * modal rectangle, and the tests check the panel's text, its two answer buttons, the hit areas
 * around them, and that the buttons are rebuilt on each redraw and gone once the offer closes.
 */
#include "scene/insurance_panel.h"

#include "scene/table_screen.h"
#include "ui/ui_layout.h"

namespace orvik {
namespace {

using testing::card;

class InsurancePanel : public testing::TableScreen {
protected:
    // The ace up, the unrevealed hole card, a live hand and insurance_pending together make
    // redraw() draw the panel.
    void offer(std::int64_t bet, std::int64_t balance) {
        game.round.current_bet = bet;
        game.round.balance = balance;
        game.round.dealer_hand = {card("A", "♠"), card("9", "♦")};
        game.round.player_hands = {{card("10", "♣"), card("8", "♥")}};
        game.round.game_over = false;
        game.round.dealer_revealed = false;
        game.round.insurance_pending = true;
        redraw();
    }

    Rect panel() {
        // The width is 42% of the canvas width, clamped to 540 to 700: for example, w = 1400 gives
        // 588. The height is 255.
        const int width = static_cast<int>(std::min(700.0, std::max(540.0, w() * 0.42)));
        return ui_layout::canvas_modal_rect(w(), h(), width, 255, 42, 42);
    }

    std::vector<std::string> calls;
};

TEST_F(InsurancePanel, OfferShowsTheStakeOnOffer) {
    struct Case {
        std::int64_t bet;
        std::int64_t balance;
        std::string stake_line;
    };
    // The stake on offer is half the bet, rounded down and capped at the balance: 100 gives $50, a
    // balance of 30 caps it at $30, and 25 gives $12.
    for (const Case& c : {Case{100, 900, "Ana bahsin yarısı kadar sigorta alabilirsin: $50"},
                          {100, 30, "Ana bahsin yarısı kadar sigorta alabilirsin: $30"},
                          {25, 500, "Ana bahsin yarısı kadar sigorta alabilirsin: $12"}}) {
        offer(c.bet, c.balance);
        const CanvasItem* lines = text("insurance_panel", "Krupiye As");
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->options.text,
                  "Krupiye As gösteriyor.\n" + c.stake_line + "\nKrupiyede blackjack varsa 2:1 öder.");
        EXPECT_EQ(lines->coords, (std::vector<double>{w() / 2, panel().y + 102}));
        // Text wraps 70 pixels inside the panel's width.
        EXPECT_EQ(lines->options.wrap_width, panel().w - 70);
    }
    const CanvasItem* title = text("insurance_panel", "SİGORTA BAHİSİ");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->coords, (std::vector<double>{w() / 2, panel().y + 42}));
    EXPECT_EQ(title->options.font, (Font{"Georgia", 22, true}));
}

// The buttons are 210 and 170 wide and centred at cx ∓ 135, 54 above the panel's bottom. Each is
// embedded as one Window item tagged insurance_widget.
TEST_F(InsurancePanel, AnswersCallTheController) {
    game.game_actions.take_insurance = [&] { calls.push_back("take"); };
    game.game_actions.decline_insurance = [&] { calls.push_back("decline"); };
    offer(100, 900);
    ASSERT_EQ(game.table_widgets.insurance_widgets.size(), 2u);
    OrvikButton& yes = button(game.table_widgets.insurance_widgets[0]);
    OrvikButton& no = button(game.table_widgets.insurance_widgets[1]);
    EXPECT_EQ(yes.text(), "SİGORTA AL");
    EXPECT_EQ(yes.size(), QSize(210, 60));
    EXPECT_EQ(no.text(), "PAS GEÇ");
    EXPECT_EQ(no.size(), QSize(170, 60));
    const double by = panel().bottom() - 54;
    EXPECT_EQ(window_at(&yes), (std::vector<double>{w() / 2 - 135, by}));
    EXPECT_EQ(window_at(&no), (std::vector<double>{w() / 2 + 135, by}));
    EXPECT_EQ(items("insurance_widget", ItemType::Window).size(), 2u);
    click(yes);
    click(no);
    EXPECT_EQ(calls, (std::vector<std::string>{"take", "decline"}));
}

// Each hit area is an invisible rectangle reaching 13 pixels beyond its button to the sides (118 =
// 105 + 13, 98 = 85 + 13) and 6 pixels beyond it above and below (36 = 30 + 6). Clicks there call
// the same callbacks.
TEST_F(InsurancePanel, TheRoomAroundEachButtonAnswersToo) {
    game.game_actions.take_insurance = [&] { calls.push_back("take"); };
    game.game_actions.decline_insurance = [&] { calls.push_back("decline"); };
    offer(100, 900);
    const double by = panel().bottom() - 54;
    const auto yes_area = items("insurance_hit_yes");
    const auto no_area = items("insurance_hit_no");
    ASSERT_EQ(yes_area.size(), 1u);
    ASSERT_EQ(no_area.size(), 1u);
    const double cx = w() / 2;
    EXPECT_EQ(yes_area.front()->coords,
              (std::vector<double>{cx - 135 - 118, by - 36, cx - 135 + 118, by + 36}));
    EXPECT_EQ(no_area.front()->coords, (std::vector<double>{cx + 135 - 98, by - 36, cx + 135 + 98, by + 36}));
    EXPECT_EQ(yes_area.front()->fill(), "");
    EXPECT_EQ(yes_area.front()->outline(), "");

    // Just beside the buttons, where no widget covers the canvas.
    table().dispatch(CanvasEventType::Enter, cx - 135 - 112, by);
    table().dispatch(CanvasEventType::Motion, cx - 135 - 112, by);
    EXPECT_EQ(table().cursor_shape(), CursorShape::Hand);
    table().dispatch(CanvasEventType::LeftPress, cx - 135 - 112, by);
    table().dispatch(CanvasEventType::LeftRelease, cx - 135 - 112, by);
    table().dispatch(CanvasEventType::LeftPress, cx + 135, by + 33);
    table().dispatch(CanvasEventType::LeftRelease, cx + 135, by + 33);
    EXPECT_EQ(calls, (std::vector<std::string>{"take", "decline"}));
}

// Every redraw deletes the old buttons and makes new ones. Once insurance_pending is cleared, the
// buttons and the panel's items are all gone.
TEST_F(InsurancePanel, ButtonsLiveOnlyWhileTheOfferIsOpen) {
    offer(100, 900);
    QPointer<QWidget> first = game.table_widgets.insurance_widgets[0];
    redraw();
    EXPECT_FALSE(first); // a redraw makes them anew
    EXPECT_EQ(game.table_widgets.insurance_widgets.size(), 2u);

    game.round.insurance_pending = false;
    QPointer<QWidget> second = game.table_widgets.insurance_widgets[0];
    redraw();
    EXPECT_FALSE(second);
    EXPECT_TRUE(game.table_widgets.insurance_widgets.empty());
    EXPECT_TRUE(items("insurance_panel").empty());
}

} // namespace
} // namespace orvik
