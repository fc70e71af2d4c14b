/*
 * Checks the ordered shape lists that cloth_shapes builds for a theme id and a surface size, shape
 * by shape rather than as pixels. A list begins with a ground rectangle in the theme's cloth
 * colour covering the whole surface. It ends with a fixed tail of ten shapes: two frame
 * rectangles, then four corner studs, each a disc followed by a ring. The theme's pattern lies
 * between them; the pattern tests pick its shapes by kind, colour or size and check counts, loop
 * bounds, positions and wrap-around. Theme ids pass through cloth_theme_id, which upper-cases
 * them.
 */
#include "images/table_cloth.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/table_themes.h"

namespace orvik::table_cloth {
namespace {

using ::testing::TestWithParam;

// The reference surface; the counts and coordinates below are derived from it, e.g. line loops
// running from -H up to below W + H = 2270.
constexpr int W = 1400;
constexpr int H = 870;

// copy_if keeps the original order, so indexes such as lines[0] follow the drawing order.
std::vector<Shape> shapes_where(const std::vector<Shape>& shapes, auto predicate) {
    std::vector<Shape> found;
    std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(found), predicate);
    return found;
}

TEST(TableClothThemeId, UpperCasesAndDefaultsToStandart) {
    EXPECT_EQ(cloth_theme_id(""), "STANDART");
    EXPECT_EQ(cloth_theme_id("kizil kadife"), "KIZIL KADIFE");
    EXPECT_EQ(cloth_theme_id("Gece Mavisi"), "GECE MAVISI");
    // General case mapping, not the Turkish one.
    EXPECT_EQ(cloth_theme_id("morotesi masa"), "MOROTESI MASA");
    EXPECT_EQ(cloth_theme_id("yeşil"), "YEŞIL");
}

// Run once for each theme id listed at the instantiation below.
class TableClothEveryTheme : public TestWithParam<std::string> {};

// Ground first, frame and studs last, in the theme's colours (the standard ones for an unknown id).
TEST_P(TableClothEveryTheme, GroundFrameAndStudsInTheThemeColours) {
    const table_themes::TableThemeColors colors = table_themes::colors(GetParam());
    const std::vector<Shape> shapes = cloth_shapes(GetParam(), W, H);
    // At least one pattern shape beyond the ground and the ten-shape tail.
    ASSERT_GT(shapes.size(), 11u);

    const Shape& ground = shapes.front();
    EXPECT_EQ(ground.kind, ShapeKind::Rectangle);
    EXPECT_EQ(ground.fill, colors.cloth);
    EXPECT_TRUE(ground.outline.empty());
    EXPECT_EQ(std::vector<double>({ground.x1, ground.y1, ground.x2, ground.y2}),
              std::vector<double>({0, 0, W, H}));

    // The last ten shapes in order: accent frame inset 10, white frame inset 8, then a disc and a
    // ring for each of the four studs.
    const Shape* tail = &shapes[shapes.size() - 10];
    EXPECT_EQ(tail[0].kind, ShapeKind::Rectangle);
    EXPECT_EQ(std::vector<double>({tail[0].x1, tail[0].y1, tail[0].x2, tail[0].y2}),
              std::vector<double>({10, 10, W - 10, H - 10}));
    EXPECT_EQ(tail[0].outline, colors.accent);
    EXPECT_FALSE(tail[0].filled());
    EXPECT_EQ(tail[0].alpha, 135);
    EXPECT_EQ(tail[0].width, 2);
    EXPECT_EQ(std::vector<double>({tail[1].x1, tail[1].y1, tail[1].x2, tail[1].y2}),
              std::vector<double>({8, 8, W - 8, H - 8}));
    EXPECT_EQ(tail[1].outline, "#ffffff");
    EXPECT_EQ(tail[1].alpha, 42);

    // Stud centres 30 px in from each corner, ordered top-left, top-right, bottom-left,
    // bottom-right; discs have radius 5, rings radius 8.
    const double centres[4][2] = {{30, 30}, {W - 30, 30}, {30, H - 30}, {W - 30, H - 30}};
    for (int stud = 0; stud < 4; ++stud) {
        const Shape& disc = tail[2 + 2 * stud];
        const Shape& ring = tail[3 + 2 * stud];
        const double x = centres[stud][0], y = centres[stud][1];
        EXPECT_EQ(std::vector<double>({disc.x1, disc.y1, disc.x2, disc.y2}),
                  std::vector<double>({x - 5, y - 5, x + 5, y + 5}));
        EXPECT_EQ(disc.fill, colors.accent);
        EXPECT_EQ(disc.alpha, 255);
        EXPECT_EQ(std::vector<double>({ring.x1, ring.y1, ring.x2, ring.y2}),
                  std::vector<double>({x - 8, y - 8, x + 8, y + 8}));
        EXPECT_FALSE(ring.filled());
        EXPECT_EQ(ring.outline, colors.accent);
        EXPECT_EQ(ring.alpha, 255);
    }
}

INSTANTIATE_TEST_SUITE_P(TableCloth, TableClothEveryTheme,
                         ::testing::Values("STANDART", "KIZIL KADIFE", "GECE MAVISI", "SIYAH MERMER",
                                           "KAHVE MASASI", "ESKI MUSAMBA", "CEHENNEM MASASI",
                                           "KARANLIK BAR MASASI", "MOROTESI MASA", "PEMBE MASA"));

TEST(TableClothPattern, UnknownThemeHasBlackCrossingLines) {
    const std::vector<Shape> shapes = cloth_shapes("PEMBE MASA", W, H);
    const auto lines = shapes_where(shapes, [](const Shape& s) { return s.kind == ShapeKind::Line; });
    // i = -870, -810, ... while below 2270: 53 steps, two lines each.
    ASSERT_EQ(lines.size(), 106u);
    for (const Shape& line : lines) {
        EXPECT_EQ(line.outline, "#000000");
        EXPECT_EQ(line.alpha, 35);
    }
    // The first pair, at i = -870: one line runs from (i, 0) to (i + H, H) = (0, 870), and its
    // partner mirrors it from (i + H, 0) to (i, H), so each pair crosses.
    EXPECT_EQ(std::vector<double>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<double>({-870, 0, 0, H}));
    EXPECT_EQ(std::vector<double>({lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
              std::vector<double>({0, 0, -870, H}));
    // The last pair starts at i = -870 + 52 x 60 = 2250, still below 2270; the next value, 2310,
    // is not.
    EXPECT_EQ(lines.back().x2, -870 + 52 * 60);
}

TEST(TableClothPattern, LoopsStopBelowTheirBound) {
    // SIYAH MERMER: i = -870 step 95 below 2270 gives 34 steps of two veins, plus i = 0 step 180
    // below 1400 gives 8 grey veins.
    const std::vector<Shape> marble = cloth_shapes("SIYAH MERMER", W, H);
    const auto veins = shapes_where(marble, [](const Shape& s) { return s.kind == ShapeKind::Line; });
    ASSERT_EQ(veins.size(), 76u);
    // Index 66 is the first vein of the 34th pair, at i = 2265, the last value below 2270.
    EXPECT_EQ(veins[66].x1, -870 + 33 * 95);
    // The eighth grey vein, at 7 x 180 = 1260; the grey veins come after all 68 paired ones.
    EXPECT_EQ(veins[75].x1, 1260);
    // At a width of exactly 1440 the grey veins gain no ninth one at 1440.
    const auto wider = cloth_shapes("SIYAH MERMER", 1440, H);
    // The grey veins are told apart by their #6f6f6f outline.
    EXPECT_EQ(shapes_where(wider, [](const Shape& s) { return s.outline == "#6f6f6f"; }).size(), 8u);
}

TEST(TableClothPattern, NightSkyMoonIsCutIntoACrescent) {
    const std::vector<Shape> shapes = cloth_shapes("GECE MAVISI", W, H);
    // The moon's centre at this size is (1148, 156.6).
    const double mx = 0.82 * W, my = 0.18 * H;
    const auto ring = std::find_if(shapes.begin(), shapes.end(), [](const Shape& s) {
        // The moon ring is the only ellipse 56 wide, i.e. radius 28.
        return s.kind == ShapeKind::Ellipse && s.x2 - s.x1 == 56;
    });
    ASSERT_NE(ring, shapes.end());
    EXPECT_EQ(std::vector<double>({ring->x1, ring->y1, ring->x2, ring->y2}),
              std::vector<double>({mx - 28, my - 28, mx + 28, my + 28}));
    EXPECT_EQ(ring->outline, "#d7f0ff");
    EXPECT_FALSE(ring->filled());
    // The cut directly follows the ring, so it is drawn over it. Filled in a dark blue and shifted
    // right and up, it hides part of the ring and leaves a crescent.
    const Shape& cut = *(ring + 1);
    EXPECT_EQ(std::vector<double>({cut.x1, cut.y1, cut.x2, cut.y2}),
              std::vector<double>({mx - 12, my - 30, mx + 38, my + 24}));
    EXPECT_EQ(cut.fill, "#001a33");
    EXPECT_EQ(cut.alpha, 255);
    EXPECT_TRUE(cut.outline.empty());

    const auto stars = shapes_where(shapes, [](const Shape& s) { return s.fill == "#d7f0ff"; });
    ASSERT_EQ(stars.size(), 8u);
    // Star sizes differ: the first reaches 2 px left of its centre, and the last reaches only 1 px
    // below its centre.
    EXPECT_DOUBLE_EQ(stars[0].x1, 0.14 * W - 2);
    EXPECT_DOUBLE_EQ(stars[7].y2, 0.8 * H + 1);
}

TEST(TableClothPattern, UltravioletCornerTicksPointInwards) {
    const std::vector<Shape> shapes = cloth_shapes("MOROTESI MASA", W, H);
    // Corner ticks are the horizontal lines at 12 % and 88 % of the height.
    const auto ticks = shapes_where(shapes, [](const Shape& s) {
        return s.kind == ShapeKind::Line && s.y1 == s.y2 && (s.y1 == 0.12 * H || s.y1 == 0.88 * H);
    });
    ASSERT_EQ(ticks.size(), 4u);
    const double left = 0.08 * W, right = 0.92 * W;
    // Left ticks run 28 px rightwards from 8 % of the width and right ticks run leftwards from 92
    // %, so both point into the table; the first two differ only in colour.
    EXPECT_EQ(std::vector<double>({ticks[0].x1, ticks[0].x2}), std::vector<double>({left, left + 28}));
    EXPECT_EQ(ticks[0].outline, "#ff4fd8");
    EXPECT_EQ(std::vector<double>({ticks[1].x1, ticks[1].x2}), std::vector<double>({left, left + 28}));
    EXPECT_EQ(ticks[1].outline, "#00e5ff");
    EXPECT_EQ(std::vector<double>({ticks[2].x1, ticks[2].x2}), std::vector<double>({right, right - 28}));
    EXPECT_EQ(std::vector<double>({ticks[3].x1, ticks[3].x2}), std::vector<double>({right, right - 28}));

    const auto arcs = shapes_where(shapes, [](const Shape& s) { return s.kind == ShapeKind::Arc; });
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(std::vector<double>({arcs[0].start, arcs[0].end}), std::vector<double>({204, 336}));
}

TEST(TableClothPattern, LavaHasTwentySixEmbersAtFixedPlaces) {
    const std::vector<Shape> shapes = cloth_shapes("CEHENNEM MASASI", W, H);
    const auto embers = shapes_where(shapes, [](const Shape& s) {
        // Embers are the 4-wide ellipses at alpha 135, i.e. radius 2 around their centre.
        return s.kind == ShapeKind::Ellipse && s.x2 - s.x1 == 4 && s.alpha == 135;
    });
    ASSERT_EQ(embers.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        // The centres come from modular steps, e.g. i = 0 gives (53, 31) and i = 1 gives (90,
        // 102). Every third ember, starting with i = 0, is #ffb000.
        EXPECT_EQ(embers[i].x1 + 2, (37 * i + 53) % W) << i;
        EXPECT_EQ(embers[i].y1 + 2, (71 * i + 31) % H) << i;
        EXPECT_EQ(embers[i].fill, i % 3 == 0 ? "#ffb000" : "#ff5a1f") << i;
    }
    // On a tiny surface the positions wrap around it.
    const auto tiny = cloth_shapes("CEHENNEM MASASI", 2, 2);
    EXPECT_EQ(
        shapes_where(tiny, [](const Shape& s) { return s.kind == ShapeKind::Ellipse && s.alpha == 135; })
            .size(),
        26u);

    const auto pools = shapes_where(shapes, [](const Shape& s) { return s.fill == "#ff3300"; });
    ASSERT_EQ(pools.size(), 4u);
    // The second pool's left edge is 0.55 x 1400 - 74 = 696, and it is outlined 2 px wide in
    // #ffb000.
    EXPECT_DOUBLE_EQ(pools[1].x1, 0.55 * W - 74);
    EXPECT_EQ(pools[1].outline, "#ffb000");
    EXPECT_EQ(pools[1].width, 2);
}

TEST(TableClothPattern, StandardArchesOverTheTable) {
    const std::vector<Shape> shapes = cloth_shapes("STANDART", W, H);
    const auto arcs = shapes_where(shapes, [](const Shape& s) { return s.kind == ShapeKind::Arc; });
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_DOUBLE_EQ(arcs[0].x1, 0.18 * W);
    // The arc's box bottom, 1.12 x 870 = 974.4, lies below the surface, so only the upper part of
    // that ellipse falls on the cloth.
    EXPECT_DOUBLE_EQ(arcs[0].y2, 1.12 * H);
    EXPECT_EQ(std::vector<double>({arcs[0].start, arcs[0].end}), std::vector<double>({200, 340}));
    EXPECT_EQ(arcs[0].outline, "#00ff66");
    EXPECT_EQ(arcs[0].alpha, 175);
    // The second arc spans 5 degrees less at each end than the first and is drawn in a paler
    // green.
    EXPECT_EQ(std::vector<double>({arcs[1].start, arcs[1].end}), std::vector<double>({205, 335}));
    EXPECT_EQ(arcs[1].outline, "#b6ffd0");
}

} // namespace
} // namespace orvik::table_cloth
