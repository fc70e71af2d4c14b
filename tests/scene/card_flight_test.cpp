/*
 * Checks the card_flight animations for cards, chips and the dealer's hole card on the TableTest
 * fixture, whose advance and finish move the scheduled time. A flying card is drawn as items
 * tagged "card_animation" plus one tag naming its current frame, and its landing callback runs
 * once the flight ends. The tests show that a new animation or round_flow::cancel_card_animations
 * ends a running one without its callback. They also show that the menu or a deleted canvas stops
 * every flight, and that chips stay on the table until render_scene redraws it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/round_flow.h"
#include "app/table_fixture.h"
#include "scene/card_flight.h"
#include "scene/game_screen_ui.h"
#include "services/animation_service.h"

namespace orvik {
namespace {

using namespace card_flight;
using testing::card;

class CardFlight : public testing::TableTest {
protected:
    // Every item of the flying card carries the card_animation tag.
    std::vector<const CanvasItem*> flying() { return table().items(Target("card_animation")); }

    // The tags of the flying items that name their frame.
    std::set<std::string> frame_tags() {
        // One frame tag means exactly one frame is on screen; a second tag would show a frame left
        // behind.
        std::set<std::string> tags;
        for (const CanvasItem* item : flying())
            for (const std::string& tag : item->options.tags)
                if (tag.starts_with("card_anim_") || tag.starts_with("dealer_reveal_"))
                    tags.insert(tag);
        return tags;
    }

    // The width of the flying card's shapes; text keeps its size when the card is scaled.
    double shape_width() {
        // The starting values lie out of range, so with no shape items the width comes out
        // negative.
        double left = 1e9, right = -1e9;
        for (const CanvasItem* item : flying()) {
            if (item->type == ItemType::Text || item->type == ItemType::Image)
                continue;
            // coords alternate x and y, so stepping by two reads only the x values.
            for (std::size_t i = 0; i < item->coords.size(); i += 2) {
                left = std::min(left, item->coords[i]);
                right = std::max(right, item->coords[i]);
            }
        }
        return right - left;
    }
};

TEST(AnimationService, EaseOutCubic) {
    EXPECT_DOUBLE_EQ(animation_service::ease_out_cubic(0), 0);
    // Ease-out cubic is 1 - (1 - t)^3: at 0.5 that gives 1 - 0.125 = 0.875.
    EXPECT_DOUBLE_EQ(animation_service::ease_out_cubic(0.5), 0.875);
    EXPECT_DOUBLE_EQ(animation_service::ease_out_cubic(1), 1);
}

TEST_F(CardFlight, LandsAfterItsFlightOnTopOfTheTableAndThenLeavesIt) {
    int landed = 0;
    animate_card(game.table, card("Q", "♥"), 300, 400, false, [&] { ++landed; });
    advance(FLIGHT_MS / 2);
    // Only the moving card is drawn, above every other item.
    ASSERT_EQ(frame_tags().size(), 1u);
    EXPECT_EQ(table().items().back()->options.tags.back(), "card_animation");
    // Frames are driven by scheduled jobs while the card is in flight.
    EXPECT_GT(game.effects.cards.jobs.size(), 0u);

    // Two halves minus one millisecond leave the flight just short of its end, so the callback
    // must still be waiting.
    advance(FLIGHT_MS / 2 - 1);
    EXPECT_EQ(landed, 0);
    // The bounce ends at the place asked for.
    const QRectF at_rest = *table().bbox(Target("card_animation"));
    advance(1);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(flying().empty());
    EXPECT_TRUE(game.effects.cards.jobs.empty());
    // The shadow reaches a few pixels beyond the card's lower right corner.
    EXPECT_NEAR(at_rest.center().x(), 300 + 47.5, 4.0);
    // 47.5 and 67.5 are half of the 95 by 135 card, so the resting centre sits at the requested
    // corner plus half the card; the tolerance allows for the shadow.
    EXPECT_NEAR(at_rest.center().y(), 400 + 67.5, 4.0);
}

TEST_F(CardFlight, FliesFromTheShoeAlongAnArc) {
    const double w = table().width();
    animate_card(game.table, card("5"), 300, 60, true, [] {});
    const QRectF start = *table().bbox(Target("card_animation"));
    // A card from the shoe starts near the right edge, at width - 140, whatever its target.
    EXPECT_NEAR(start.center().x(), w - 140 + 47.5, 2.0);
    // Halfway in time, the card flies above the straight line between two points at height 60.
    advance(11 * FLIGHT_STEP_MS);
    const QRectF middle = *table().bbox(Target("card_animation"));
    EXPECT_LT(middle.center().y(), 60 + 67.5 - 30);
    // Midway the card has moved left, toward x 300.
    EXPECT_LT(middle.center().x(), start.center().x());
}

TEST_F(CardFlight, ANewAnimationEndsTheRunningOneWithoutItsCallback) {
    std::vector<std::string> landed;
    animate_card(game.table, card("2"), 300, 400, false, [&] { landed.push_back("first"); });
    advance(100);
    const auto first_tag = frame_tags();
    animate_card(game.table, card("3"), 500, 400, false, [&] { landed.push_back("second"); });
    // Only the new card is drawn, with its own frame tag.
    EXPECT_NE(frame_tags(), first_tag);
    EXPECT_EQ(frame_tags().size(), 1u);
    finish();
    // The first callback is dropped, not run late.
    EXPECT_EQ(landed, std::vector<std::string>{"second"});
}

TEST_F(CardFlight, FlightsStopWhenTheMenuIsShownOrTheCanvasIsGone) {
    int landed = 0;
    animate_card(game.table, card("2"), 300, 400, false, [&] { ++landed; });
    advance(50);
    // Turning the menu on mid-flight stops the card; running every remaining timer does not land
    // it.
    game.screen.in_menu = true;
    finish();
    EXPECT_EQ(landed, 0);

    game.screen.in_menu = false;
    animate_card(game.table, card("2"), 300, 400, false, [&] { ++landed; });
    animate_chip(game.table, 100, "#2c3e50");
    advance(50);
    // The canvas is destroyed under both a card and a chip in flight; the remaining frames must
    // stop without landing the card.
    delete game.table_widgets.canvas.data();
    finish();
    EXPECT_EQ(landed, 0);
}

TEST_F(CardFlight, CancelEndsTheAnimationAtOnce) {
    animate_card(game.table, card("2"), 300, 400, false, [] {});
    advance(50);
    // The flag is set by hand so that the cancel can be seen clearing it.
    game.effects.cards.revealing_dealer_card = true;
    const auto token = game.effects.cards.token;
    round_flow::cancel_card_animations(game);
    // The token grows with each cancel.
    EXPECT_GT(game.effects.cards.token, token);
    EXPECT_FALSE(game.round.animating);
    EXPECT_FALSE(game.effects.cards.revealing_dealer_card);
    EXPECT_TRUE(game.effects.cards.jobs.empty());
    EXPECT_TRUE(flying().empty());
    // No frames are left scheduled.
    EXPECT_EQ(t.scheduler->pending(), 0u);
}

TEST_F(CardFlight, RevealWithOneDealerCardCallsBackAtOnce) {
    // With a single dealer card there is no hole card to turn, so the callback runs at once.
    game.round.dealer_hand = {card("9")};
    int called = 0;
    animate_dealer_reveal(game.table, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(game.round.animating);
}

TEST_F(CardFlight, RevealNarrowsTheHoleCardThenShowsItsFace) {
    game.round.dealer_hand = {card("9"), card("K", "♥")};
    game.round.game_over = false;
    game.round.dealer_revealed = false;
    int called = 0;
    animate_dealer_reveal(game.table, [&] { ++called; });
    EXPECT_TRUE(game.effects.cards.revealing_dealer_card);
    const double full = shape_width();
    // The scene leaves the hole card to the animation: the dealer's row ends with the first card.
    double row_right = 0;
    for (const CanvasItem* item : table().items(Target("card")))
        if (item->coords[1] < 240 && item->coords[0] < table().width() - 200)
            row_right = std::max(row_right, item->coords[0]);
    // A row ending before the middle of the table plus 40 means the scene did not draw the hole
    // card.
    EXPECT_LT(row_right, table().width() / 2 + 40);

    advance(9 * REVEAL_STEP_MS); // frame 9: the thinnest, and the first to show the face
    EXPECT_LT(shape_width(), 0.15 * full);
    bool face_shown = false;
    for (const CanvasItem* item : flying())
        face_shown = face_shown || (item->type == ItemType::Text && item->options.text == "K");
    EXPECT_TRUE(face_shown);

    // 9 + 9 steps make up the whole reveal; the callback waits for its last millisecond.
    advance(9 * REVEAL_STEP_MS - 1);
    EXPECT_EQ(called, 0);
    advance(1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(game.effects.cards.revealing_dealer_card);
    EXPECT_FALSE(game.round.animating);
    EXPECT_TRUE(flying().empty());
    // Redrawn with every card shown.
    EXPECT_NE(text("KASA: 19"), nullptr);
}

TEST_F(CardFlight, ChipsFlyToTheMiddleAndStayUntilTheNextRedraw) {
    const double w = table().width();
    const double h = table().height();
    const auto chips = [&] {
        std::vector<QRectF> found;
        for (const CanvasItem* item : table().items())
            for (const std::string& tag : item->options.tags)
                if (tag.starts_with("chip_"))
                    found.push_back(*table().bbox(item->id));
        return found;
    };
    animate_chip(game.table, 50, "#2980b9");
    ASSERT_EQ(chips().size(), 1u);
    // It leaves from the rail at the bottom right; the first move is made at once.
    EXPECT_NEAR(chips()[0].center().x(), w - 100, (w / 2 + 20) / CHIP_STEPS);
    EXPECT_NEAR(chips()[0].center().y(), h - 20, (h / 2 + 40) / CHIP_STEPS);
    advance(CHIP_STEP_MS);
    animate_chip(game.table, 75, "#123456"); // no image for this value: a drawn chip
    finish();
    const auto landed = chips();
    ASSERT_EQ(landed.size(), 2u);
    for (const QRectF& chip : landed) {
        // Both chips land within 60.5 of the table's centre, including the second one, which is
        // drawn without an image.
        EXPECT_LE(std::abs(chip.center().x() - w / 2), 60.5);
        EXPECT_LE(std::abs(chip.center().y() - h / 2), 60.5);
    }
    game_screen_ui::render_scene(game.table);
    // A redraw of the scene clears the chips.
    EXPECT_TRUE(chips().empty());
}

} // namespace
} // namespace orvik
