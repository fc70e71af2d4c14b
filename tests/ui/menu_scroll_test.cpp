/*
 * Checks the scroll arithmetic of a menu grid. get_scroll_limit gives the most negative offset,
 * and clamp_scroll keeps an offset between that limit and 0 as whole pixels. WheelSteps turns
 * wheel deltas into whole rows, and jump_offset maps a point on the track onto the range.
 * draw_menu_scrollbar draws a thumb whose drag reports offsets through a callback. A random test
 * mixes wheel, jump and free moves and checks that the offset stays in range.
 */
#include "ui/menu_scroll.h"

#include <random>

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "seed_count.h"

namespace orvik::menu_scroll {
namespace {

// The shop's grid on a 1400 x 950 window: rows of 138 in a viewport of 414.
constexpr int ROW = 138;
// The viewport runs from 314 to 728, exactly three rows high.
constexpr int TOP = 314;
constexpr int BOTTOM = TOP + 414;

// Traced: 3 rows give 414 - 414 + 69 = 69, so the limit is -69, and 5 rows give 690 - 414 + 69 =
// -345; 2 rows would give a positive value and stop at 0. Clamping cuts fractions toward zero, so
// -100.9 becomes -100.
TEST(MenuScroll, LimitAllowsHalfARowBelowTheLast) {
    EXPECT_EQ(get_scroll_limit(2, ROW, TOP, BOTTOM), 0);
    EXPECT_EQ(get_scroll_limit(3, ROW, TOP, BOTTOM), -69);
    EXPECT_EQ(get_scroll_limit(5, ROW, TOP, BOTTOM), -345);
    EXPECT_EQ(clamp_scroll(-400.7, 5, ROW, TOP, BOTTOM), -345);
    EXPECT_EQ(clamp_scroll(12, 5, ROW, TOP, BOTTOM), 0);
    EXPECT_EQ(clamp_scroll(-100.9, 5, ROW, TOP, BOTTOM), -100);
}

// A notch is 120: -240 gives two rows at once. Seven deltas of -15 gather -105, and the eighth
// reaches -120.
TEST(MenuScroll, WheelMovesOneRowPerNotchHoweverTheDeltasArrive) {
    WheelSteps wheel;
    EXPECT_EQ(wheel.add(-120), -1);
    EXPECT_EQ(wheel.add(-240), -2);
    // A touchpad's small deltas add up to a notch before they move anything.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(wheel.add(-15), 0);
    EXPECT_EQ(wheel.add(-15), -1);
    // Turning back drops what was gathered the other way.
    EXPECT_EQ(wheel.add(-60), 0);
    EXPECT_EQ(wheel.add(60), 0);
    EXPECT_EQ(wheel.add(60), 1);
}

// A point halfway down the 414-high track gives half of 345, which is -172.5 cut toward zero to
// -172. Points above or below the track clamp to the ends.
TEST(MenuScroll, JumpMapsTheTrackOntoTheWholeRange) {
    EXPECT_EQ(jump_offset(TOP - 50, TOP, BOTTOM, 345), 0);
    EXPECT_EQ(jump_offset(BOTTOM + 50, TOP, BOTTOM, 345), -345);
    EXPECT_EQ(jump_offset(TOP + 207, TOP, BOTTOM, 345), -172);
}

TEST(MenuScroll, ScrollbarThumbAndItsDrag) {
    Canvas canvas;
    canvas.resize(1400, 950);
    ScrollDrag drag;
    std::vector<int> jumps;
    // Two rows fit in the viewport, so nothing tagged menu_scrollbar is drawn.
    draw_menu_scrollbar(canvas, 0, 2, ROW, TOP, BOTTOM, "gold", "bar", 900, drag,
                        [&](int o) { jumps.push_back(o); });
    EXPECT_TRUE(canvas.find_withtag(Target("menu_scrollbar")).empty()); // the rows fit

    draw_menu_scrollbar(canvas, 0, 5, ROW, TOP, BOTTOM, "gold", "bar", 900, drag,
                        [&](int o) { jumps.push_back(o); });
    const auto thumb = canvas.bbox(Target("bar"));
    ASSERT_TRUE(thumb);
    // The thumb is 414 * 414 / 690 = 248 high; the track runs the whole viewport.
    EXPECT_NEAR(thumb->top(), TOP - 1, 1.5);
    canvas.dispatch(CanvasEventType::LeftPress, 900, TOP + 10);
    EXPECT_TRUE(drag.dragging);
    // The screen redraws under the pointer: the drag goes on without the pressed item.
    canvas.delete_items("all");
    canvas.dispatch(CanvasEventType::Drag, 900, BOTTOM + 100);
    canvas.dispatch(CanvasEventType::Drag, 900, 0);
    canvas.dispatch(CanvasEventType::LeftRelease, 900, 0);
    EXPECT_FALSE(drag.dragging);
    canvas.dispatch(CanvasEventType::Motion, 900, BOTTOM);
    // The press gives one offset, and the drags far below and far above give the two ends; motion
    // after the release reports nothing.
    EXPECT_EQ(jumps, (std::vector<int>{-8, -345, 0}));
}

// The bottom may fall up to 10 above the top, so an empty or inverted viewport is exercised too.
TEST(MenuScroll, RandomSequencesKeepTheOffsetWholeAndInRange) {
    for (int seed = 0; seed < testing::seed_count(200); ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        const int rows = std::uniform_int_distribution<int>(0, 40)(random);
        const int top = std::uniform_int_distribution<int>(0, 400)(random);
        const int bottom = top + std::uniform_int_distribution<int>(-10, 600)(random);
        const int limit = get_scroll_limit(rows, ROW, top, bottom);
        ASSERT_LE(limit, 0);
        WheelSteps wheel;
        int offset = 0;
        for (int step = 0; step < 60; ++step) {
            switch (std::uniform_int_distribution<int>(0, 2)(random)) {
            case 0:
                offset = clamp_scroll(
                    offset + wheel.add(std::uniform_int_distribution<int>(-360, 360)(random)) * ROW, rows,
                    ROW, top, bottom);
                break;
            case 1:
                offset = clamp_scroll(jump_offset(std::uniform_real_distribution<double>(-100, 1100)(random),
                                                  top, bottom, -limit),
                                      rows, ROW, top, bottom);
                break;
            default:
                offset = clamp_scroll(offset + std::uniform_real_distribution<double>(-500, 500)(random),
                                      rows, ROW, top, bottom);
            }
            ASSERT_LE(offset, 0) << seed;
            ASSERT_GE(offset, limit) << seed;
        }
    }
}

} // namespace
} // namespace orvik::menu_scroll
