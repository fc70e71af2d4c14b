/*
 * Checks the layout helpers against hand-worked numbers: rectangle edges, canvas fallbacks, modal
 * and content rectangles, font sizes that shrink with text length, the catalog's panel split and
 * card grid, action buttons and label trimming. Each test feeds plain numbers to one helper, so
 * any change to a margin, fraction or minimum there shows up as a mismatch. Only menu_size reads a
 * Canvas. Text lengths are counted in characters, not UTF-8 bytes, as the Turkish cases pin down.
 */
#include "ui/ui_layout.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace orvik::ui_layout {
namespace {

void expect_rect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.w, w, 1e-9);
    EXPECT_NEAR(r.h, h, 1e-9);
}

// A negative width is kept as given: right is 10 - 30 = -20 and cx is 10 - 15 = -5, so left lies
// to the right of right.
TEST(UiLayoutRect, DerivedEdgesAndCentreWithoutNormalising) {
    const Rect r{10, 20, -30, 40};
    EXPECT_EQ(r.left(), 10);
    EXPECT_EQ(r.right(), -20);
    EXPECT_EQ(r.top(), 20);
    EXPECT_EQ(r.bottom(), 60);
    EXPECT_EQ(r.cx(), -5);
    EXPECT_EQ(r.cy(), 40);
}

// A 1 by 1 canvas counts as not laid out and yields 1150 by 900 or the given fallback; a height of
// 10 still falls back even at 1400 wide, while 11 is taken as real.
TEST(UiLayoutMenuSize, FallsBackUntilTheCanvasIsLaidOut) {
    Canvas canvas;
    canvas.resize(1, 1);
    EXPECT_EQ(menu_size(canvas), std::pair(1150, 900));
    EXPECT_EQ(menu_size(canvas, {800, 600}), std::pair(800, 600));
    canvas.resize(1400, 10);
    EXPECT_EQ(menu_size(canvas), std::pair(1150, 900));
    canvas.resize(1400, 11);
    EXPECT_EQ(menu_size(canvas), std::pair(1400, 11));
}

TEST(UiLayoutClamp, MinimumWinsOverAnInvertedRange) {
    EXPECT_EQ(clamp(5, 1, 10), 5);
    EXPECT_EQ(clamp(-2, 1, 10), 1);
    EXPECT_EQ(clamp(12, 1, 10), 10);
    // With lo 10 above hi 3 the result is 10, so the lower bound is applied last.
    EXPECT_EQ(clamp(5, 10, 3), 10);
}

TEST(UiLayoutModal, CentredInsideTheSafeBand) {
    // Default margins leave a band from 36 to 914, 878 high; the modal is centred in it at x =
    // (1400 - 600) / 2 = 400.
    expect_rect(canvas_modal_rect(1400, 950, 600, 400), 400, 36 + (878 - 400) / 2.0, 600, 400);
    // Too big a target fills the safe area: the width less 56, the band between the margins.
    expect_rect(canvas_modal_rect(1000, 700, 2000, 2000, 100, 20), 28, 100, 944, 580);
    // The safe area never drops below 320 by 240, even past a tiny canvas's edges.
    expect_rect(canvas_modal_rect(300, 200, 600, 400), -10, 36, 320, 240);
}

TEST(UiLayoutScreenContent, MarginsAndMinimumSizes) {
    // The top stays at 184 and the bottom 88 above the canvas edge (184 + 678 = 862); the side
    // margins in these cases stay between 72 and 116.
    expect_rect(screen_content_rect(1400, 950), 77, 184, 1400 - 2 * 77, 678);
    expect_rect(screen_content_rect(1150, 900), 72, 184, 1150 - 2 * 72, 628);
    expect_rect(screen_content_rect(3000, 1200), 116, 184, 3000 - 2 * 116, 928);
    // A short canvas lifts the top to 28 % of its height and keeps 320 of height past the bottom.
    expect_rect(screen_content_rect(1000, 500), 72, 140, 856, 320);
    expect_rect(screen_content_rect(1000, 300), 72, 96, 856, 320);
    // Given values win; the width never drops below 360.
    expect_rect(screen_content_rect(300, 950, 150, 900, 20), 20, 150, 360, 750);
}

TEST(UiLayoutFontSizes, StandardTitleSize) {
    const std::string t18(18, 'A');
    const std::string t19(19, 'A');
    const std::string t28(28, 'A');
    const std::string t29(29, 'A');
    EXPECT_EQ(standard_title_size(t18), 18);
    EXPECT_EQ(standard_title_size(t19), 16);
    EXPECT_EQ(standard_title_size(t28), 16);
    EXPECT_EQ(standard_title_size(t29), 14);
    EXPECT_EQ(standard_title_size(t29, 12, 10), 10);
    EXPECT_EQ(standard_title_size(t19, 12, 11), 11);
    // Turkish letters count as one character each: 18 of them are still a short title.
    std::string turkish;
    for (int i = 0; i < 18; ++i) {
        turkish += "Ş";
    }
    // Each Ş is two UTF-8 bytes; counted as bytes, the 36 would land in the 29-and-up band and
    // give 14.
    EXPECT_EQ(standard_title_size(turkish), 18);
}

// One size comes off per started run of six characters past max_chars, never below minimum: 41 is
// 7 over 34, two runs, 12 - 2 = 10; 90 is ten runs over and is held at 8.
TEST(UiLayoutFontSizes, FitFontSizeShrinksPerStartedRunOfSix) {
    struct Case {
        int chars;
        int max_chars;
        int base;
        int minimum;
        int expected;
    };
    const Case cases[] = {
        {34, 34, 12, 8, 12},  {35, 34, 12, 8, 11},  {40, 34, 12, 8, 11}, {41, 34, 12, 8, 10},
        {40, 34, 15, 11, 14}, {47, 34, 15, 11, 12}, {90, 34, 12, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fit_font_size(std::string(c.chars, 'x'), c.max_chars, c.base, c.minimum), c.expected)
            << c.chars << " chars, max " << c.max_chars;
    }
    std::string turkish;
    for (int i = 0; i < 35; ++i) {
        turkish += "ğ";
    }
    EXPECT_EQ(fit_font_size(turkish, 34), 11);
}

TEST(UiLayoutCatalog, ThreePanelsOnTheGameWindow) {
    // The detail takes 23.5 % of the 1246-wide content (292.81), the gap 1.8 % (22.428), and the
    // grid the rest, 930.762.
    const CatalogPanels p = catalog_three_panel_layout(1400, 950);
    expect_rect(p.content, 77, 266, 1246, 552);
    EXPECT_FALSE(p.side);
    const double gap = 1246 * 0.018;
    const double detail_w = 1246 * 0.235;
    expect_rect(p.grid, 77, 266, 1246 - detail_w - gap, 552);
    EXPECT_NEAR(p.grid.w, 930.762, 1e-9);
    expect_rect(p.detail, p.grid.right() + gap, 266, detail_w, 552);
    EXPECT_NEAR(p.detail.right(), p.content.right(), 1e-9);

    const CatalogPanels s = catalog_three_panel_layout(1400, 950, true);
    ASSERT_TRUE(s.side);
    expect_rect(*s.side, 77, 266, 1246 * 0.155, 552);
    expect_rect(s.detail, p.content.right() - detail_w, 266, detail_w, 552);
    expect_rect(s.grid, s.side->right() + gap, 266, s.detail.left() - s.side->right() - 2 * gap, 552);
}

TEST(UiLayoutCatalog, SmallCanvasKeepsMinimumsAndOverlaps) {
    // Minimums win at 656 wide: side 180, detail 292, gap 22, grid 360, so the grid's right edge
    // at 634 runs past the detail's left edge at 436.
    const CatalogPanels p = catalog_three_panel_layout(800, 600, true);
    expect_rect(p.content, 72, 168, 656, 320);
    expect_rect(*p.side, 72, 168, 180, 320);
    expect_rect(p.detail, 72 + 656 - 292, 168, 292, 320);
    expect_rect(p.grid, 72 + 180 + 22, 168, 360, 320);
    EXPECT_GT(p.grid.right(), p.detail.left());
}

// Usable width is the rect width less 62, starting 20 in from its left, with the row of 112-wide
// cards centred in it: at 930.762 six cards and five gaps of 10 take 722 of 868.762. At 100 wide
// the inset stays 20 rather than going negative.
TEST(UiLayoutCatalog, GridColumnsGapsAndCentring) {
    struct Case {
        double width;
        int cols;
        double col_gap;
        double left_inset; // grid_left - rect.left
    };
    const Case cases[] = {
        {930.762, 6, 10, 20 + (868.762 - 722) / 2},
        {490, 3, 10, 20 + (428 - 356) / 2.0},
        {360, 2, 10, 20 + (298 - 234) / 2.0},
        {291, 1, 0, 20 + (229 - 112) / 2.0},
        {100, 1, 0, 20},
    };
    for (const Case& c : cases) {
        const GridMetrics m = catalog_grid_metrics(Rect{50, 266, c.width, 552}, 10);
        EXPECT_EQ(m.cols, c.cols) << c.width;
        EXPECT_NEAR(m.col_gap, c.col_gap, 1e-9) << c.width;
        EXPECT_NEAR(m.grid_left, 50 + c.left_inset, 1e-9) << c.width;
    }
    // A natural gap inside the limits is kept, so the row fills the usable width exactly.
    const GridMetrics tight = catalog_grid_metrics(Rect{0, 0, 62 + 6 * 112 + 5 * 7, 400}, 1);
    EXPECT_EQ(tight.cols, 6);
    EXPECT_NEAR(tight.col_gap, 7, 1e-9);
    EXPECT_NEAR(tight.grid_left, 20, 1e-9);
}

// With six columns, 14 items need ceil(14 / 6) = 3 rows and zero items still get one; rows of 138
// hold cards 132 high, starting 48 below the panel top.
TEST(UiLayoutCatalog, GridRowsAndViewport) {
    const Rect rect{77, 266, 930.762, 552};
    const GridMetrics m = catalog_grid_metrics(rect, 14);
    EXPECT_EQ(m.row_count, 3);
    EXPECT_EQ(m.row_height, 138);
    EXPECT_EQ(m.viewport_top, 314);
    EXPECT_EQ(m.viewport_bottom, 314 + 3 * 138);
    EXPECT_EQ(m.card_w, 112);
    EXPECT_EQ(m.card_h, 132);
    EXPECT_EQ(catalog_grid_metrics(rect, 0).row_count, 1);
    EXPECT_EQ(catalog_grid_metrics(rect, 12).row_count, 2);
    EXPECT_EQ(catalog_grid_metrics(rect, 13).row_count, 3);
    // More visible rows than fit stop 22 above the panel bottom.
    EXPECT_EQ(catalog_grid_metrics(rect, 14, 10).viewport_bottom, rect.bottom() - 22);
}

// Zero buttons still reserve one 32-high slot; the 150-wide stack is centred at 250 - 75 = 175 and
// ends 28 above the panel bottom at 500.
TEST(UiLayoutActions, VerticalStack) {
    const Rect rect{100, 100, 300, 400};
    const ActionStack one = detail_action_stack(rect, 0);
    EXPECT_EQ(one.total_h, 32);
    EXPECT_EQ(one.x, 175);
    EXPECT_EQ(one.y, 500 - 28 - 32);
    EXPECT_EQ(one.w, 150);
    EXPECT_EQ(one.h, 32);
    EXPECT_EQ(one.gap, 8);

    const ActionStack three = detail_action_stack(rect, 3);
    EXPECT_EQ(three.total_h, 3 * 32 + 2 * 8);
    EXPECT_EQ(three.y, 500 - 28 - 112);

    // A narrow panel takes buttons of its width less 48, but at least 96 wide.
    EXPECT_EQ(detail_action_stack(Rect{0, 0, 180, 300}, 1).w, 132);
    EXPECT_EQ(detail_action_stack(Rect{0, 0, 120, 300}, 1).w, 96);
}

TEST(UiLayoutActions, HorizontalRowScalesDownToAFloor) {
    const ActionRow fits = detail_action_row(Rect{0, 0, 600, 300}, {150, 160});
    EXPECT_EQ(fits.widths, (std::vector<int>{150, 160}));
    EXPECT_EQ(fits.x, 300 - (150 + 160 + 14) / 2.0);
    EXPECT_EQ(fits.y, 300 - 42 - 40);
    EXPECT_EQ(fits.h, 40);
    EXPECT_EQ(fits.gap, 14);

    // Scaled by (386 - 72 - 14) / 400 = 0.75.
    const ActionRow scaled = detail_action_row(Rect{0, 0, 386, 300}, {200, 200});
    EXPECT_EQ(scaled.widths, (std::vector<int>{150, 150}));
    EXPECT_EQ(scaled.x, 193 - (150 * 2 + 14) / 2.0);

    // The floor of 110 leaves the row wider than the panel.
    const ActionRow floored = detail_action_row(Rect{0, 0, 300, 300}, {150, 150, 150});
    // Scaling by (300 - 72 - 28) / 450 would give about 67, so each width is raised to 110 and the
    // row becomes 3 * 110 + 2 * 14 = 358 wide.
    EXPECT_EQ(floored.widths, (std::vector<int>{110, 110, 110}));
    EXPECT_EQ(floored.x, 150 - 358 / 2.0);

    const ActionRow empty = detail_action_row(Rect{0, 0, 10, 300}, {});
    EXPECT_TRUE(empty.widths.empty());
    EXPECT_EQ(empty.x, 5);
}

// Past max_chars a label keeps max_chars - 2 characters and two dots, but at least one character,
// so a limit of 2 gives three characters; Turkish letters count once each.
TEST(UiLayoutTrimLabel, CutsToMaxCharsWithTwoDots) {
    EXPECT_EQ(trim_label("ABCDEFGHIJ", 6), "ABCD..");
    EXPECT_EQ(trim_label("ABCDEFGHIJ", 2), "A..");
    EXPECT_EQ(trim_label("ABCDEFGHIJ", 10), "ABCDEFGHIJ");
    EXPECT_EQ(trim_label("", 0), "");
    EXPECT_EQ(trim_label("ÇĞİÖŞÜçğış", 6), "ÇĞİÖ..");
    EXPECT_EQ(trim_label("ÇĞİÖŞÜ", 6), "ÇĞİÖŞÜ");
}

} // namespace
} // namespace orvik::ui_layout
