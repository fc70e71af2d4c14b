/*
 * Checks how the table cloth is drawn: the item-based fallback for each theme, the ember and
 * devil-arc effects, and the cached cloth image. The fallback tests compare item lists exactly
 * through ExpectedItem and expect_item, or by fill colour through items_with_fill, with stipple
 * levels standing in for colour alpha. TableSurfaceScene builds a SurfaceContext over a single
 * canvas and a VisualManager so each draw call can be run with its own theme, devil level and
 * size. The later tests check that the cloth pixmap is reused at the same size, that draw_ground
 * matches the texture and effects pixel for pixel, and that a tiny or failing size drops to the
 * fallback.
 */
#include "scene/table_surface.h"

#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "images/visual_manager.h"
#include "platform/diagnostics.h"
#include "scene/still_pictures.h"

namespace orvik::table_surface {
namespace {

// The fields that must match for one fallback item. For lines the colour is checked through fill
// only, because expect_item skips outline for them.
struct ExpectedItem {
    ItemType type;
    std::vector<double> coords;
    std::string fill;
    std::string outline;
    double width;
    Stipple stipple;
};

// index is used only for the trace, so a mismatch names the item at fault.
void expect_item(const CanvasItem& item, const ExpectedItem& expected, std::size_t index) {
    SCOPED_TRACE("item " + std::to_string(index));
    EXPECT_EQ(item.type, expected.type);
    ASSERT_EQ(item.coords.size(), expected.coords.size());
    for (std::size_t c = 0; c < expected.coords.size(); ++c) {
        // Coordinates such as 58.3 come out of floating-point sums, so they are compared within
        // 1e-9 rather than exactly.
        EXPECT_NEAR(item.coords[c], expected.coords[c], 1e-9) << "coordinate " << c;
    }
    EXPECT_EQ(item.fill(), expected.fill);
    if (item.type != ItemType::Line) {
        EXPECT_EQ(item.outline(), expected.outline);
    }
    EXPECT_EQ(item.options.width, expected.width);
    EXPECT_EQ(item.options.stipple, expected.stipple);
    // Fallback items must carry no tags, which sets them apart from the "table_texture" image they
    // replace.
    EXPECT_TRUE(item.options.tags.empty());
}

// Keeps canvas draw order, which some tests rely on when they pick the first match.
std::vector<const CanvasItem*> items_with_fill(const Canvas& canvas, const std::string& fill) {
    std::vector<const CanvasItem*> found;
    for (const CanvasItem* item : canvas.items()) {
        if (item->fill() == fill) {
            found.push_back(item);
        }
    }
    return found;
}

TEST(TableSurfaceFallback, DarkBarClothAsCanvasItems) {
    Canvas canvas;
    draw_table_fallback(canvas, "KARANLIK BAR MASASI", 400, 300);

    // The first item is the cloth rectangle covering the whole 400 by 300 canvas.
    std::vector<ExpectedItem> expected{
        {ItemType::Rectangle, {0, 0, 400, 300}, "#1b100b", "", 1, Stipple::None}};
    // Five bands 58 apart, each made of a dark line falling 5 and a light line rising 5 just below
    // it, which gives ten lines.
    for (double y : {24, 82, 140, 198, 256}) {
        expected.push_back({ItemType::Line, {0, y, 400, y + 5}, "#070403", "", 3, Stipple::Gray50});
        expected.push_back({ItemType::Line, {0, y + 16, 400, y + 11}, "#4b2a17", "", 1, Stipple::Gray50});
    }
    // Nine rails from -300 to 660, 120 apart, each leaning 105 to the right as it rises from the
    // bottom edge to the top.
    for (double i : {-300, -180, -60, 60, 180, 300, 420, 540, 660}) {
        expected.push_back({ItemType::Line, {i, 300, i + 105, 0}, "#f0b35a", "", 5, Stipple::Gray12});
    }
    // Glass rings are unfilled, so they stay solid although the cloth image draws them see-through.
    expected.insert(expected.end(),
                    {{ItemType::Oval, {34, 98, 142, 130}, "", "#6b3a1e", 2, Stipple::None},
                     {ItemType::Oval, {58.3, 106.8, 117.7, 121.2}, "", "#c58a45", 1, Stipple::None},
                     {ItemType::Oval, {184, 70, 280, 98}, "", "#6b3a1e", 2, Stipple::None},
                     {ItemType::Oval, {205.6, 77.7, 258.4, 90.3}, "", "#c58a45", 1, Stipple::None},
                     {ItemType::Oval, {226, 180, 350, 216}, "", "#6b3a1e", 2, Stipple::None},
                     {ItemType::Oval, {253.9, 189.9, 322.1, 206.1}, "", "#c58a45", 1, Stipple::None},
                     {ItemType::Arc, {72, 36, 328, 315}, "", "#c58a45", 2, Stipple::None},
                     {ItemType::Rectangle, {10, 10, 390, 290}, "", "#c58a45", 2, Stipple::None},
                     {ItemType::Rectangle, {8, 8, 392, 292}, "", "#ffffff", 1, Stipple::None}});
    // Each corner gets a filled stud of radius 5 inside an unfilled ring of radius 8, which adds
    // eight items.
    for (const auto& [x, y] : {std::pair{30.0, 30.0}, {370.0, 30.0}, {30.0, 270.0}, {370.0, 270.0}}) {
        expected.push_back({ItemType::Oval, {x - 5, y - 5, x + 5, y + 5}, "#c58a45", "", 1, Stipple::None});
        expected.push_back({ItemType::Oval, {x - 8, y - 8, x + 8, y + 8}, "", "#c58a45", 1, Stipple::None});
    }

    const std::vector<const CanvasItem*> items = canvas.items();
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        expect_item(*items[i], expected[i], i);
    }
    // The arch keeps its numbers, which on the canvas run along the lower part of the ellipse.
    const CanvasItem& arc = *items[26];
    EXPECT_EQ(arc.options.style, ArcStyle::Arc);
    EXPECT_EQ(arc.options.start, 205);
    EXPECT_EQ(arc.options.extent, 130);
}

TEST(TableSurfaceFallback, StippleStandsInForAlpha) {
    Canvas canvas;
    draw_table_fallback(canvas, "cehennem masasi", 1400, 870);
    struct Case {
        std::string fill;
        double width;
        Stipple stipple;
    };
    // Lighter alpha takes a sparser stipple: 70 gives Gray25, 115 and 120 give Gray50, and opaque
    // gives None.
    for (const Case& c : {Case{"#ff5a1f", 5, Stipple::Gray25},  // lava streaks, alpha 70
                          Case{"#ffb000", 2, Stipple::Gray50},  // alpha 115
                          Case{"#050000", 3, Stipple::Gray50},  // alpha 120
                          Case{"#ff3300", 2, Stipple::None}}) { // opaque pools
        const auto items = items_with_fill(canvas, c.fill);
        int matching = 0;
        for (const CanvasItem* item : items) {
            // Colours can be used at more than one width, so only items of the case's width are
            // checked, and at least one of them has to exist.
            if (item->options.width == c.width) {
                ++matching;
                EXPECT_EQ(item->options.stipple, c.stipple) << c.fill;
            }
        }
        EXPECT_GT(matching, 0) << c.fill;
    }
    // 26 embers in the cloth, and the pools' hot centres, at alpha 125 and 135.
    int embers = 0, centres = 0;
    for (const CanvasItem* item : canvas.items()) {
        // Only filled, unoutlined ovals are embers or pool centres, so rings and lines are
        // skipped.
        if (item->type != ItemType::Oval || item->fill().empty() || item->outline() != "") {
            continue;
        }
        // Embers are exactly 4 wide; any other filled oval is a pool centre if its fill is
        // "#ffb000", and a stud otherwise.
        const bool ember = item->coords[2] - item->coords[0] == 4;
        if (!ember && item->fill() != "#ffb000") {
            continue; // a corner stud
        }
        EXPECT_EQ(item->options.stipple, Stipple::Gray50);
        (ember ? embers : centres)++;
    }
    EXPECT_EQ(embers, 26);
    EXPECT_EQ(centres, 4);
    // The arch over the table is drawn solid.
    const auto arcs = canvas.items();
    const auto arc = std::find_if(arcs.begin(), arcs.end(), [](auto* i) { return i->type == ItemType::Arc; });
    ASSERT_NE(arc, arcs.end());
    EXPECT_EQ((*arc)->options.stipple, Stipple::None);
    EXPECT_EQ((*arc)->options.extent, 130);
}

TEST(TableSurfaceFallback, StandardLatticeStipples) {
    Canvas canvas;
    draw_table_fallback(canvas, "", 600, 400);
    // A blank theme name falls back to the standard green cloth, which is always the first item.
    EXPECT_EQ(canvas.items().front()->fill(), "#0a3d19");
    for (const CanvasItem* line : items_with_fill(canvas, "#42d66f")) {
        EXPECT_EQ(line->options.stipple, Stipple::Gray12);
    }
    for (const CanvasItem* line : items_with_fill(canvas, "#001f0d")) {
        EXPECT_EQ(line->options.stipple, Stipple::Gray25);
    }
    // i = -400 step 44 below 1000: 32 steps.
    EXPECT_EQ(items_with_fill(canvas, "#42d66f").size(), 32u);
}

class TableSurfaceScene : public ::testing::Test {
protected:
    // Builds the context from the fixture's own canvas and VisualManager, so every draw in a test
    // lands on the same canvas. The default size is 1400 by 870.
    SurfaceContext context(std::string_view table_theme, std::string_view card_theme, int level, int w = 1400,
                           int h = 870) {
        return {.canvas = canvas,
                .vm = vm,
                .table_theme = table_theme,
                .card_theme = card_theme,
                .devil_level = level,
                .width = w,
                .height = h};
    }

    Canvas canvas;
    // Pointing the VisualManager at the temp directory gives it a real, writable place, whatever
    // it chooses to read or keep there.
    VisualManager vm{std::filesystem::temp_directory_path(), 1.0};
};

TEST_F(TableSurfaceScene, SkinEffectsByThemeAndLevel) {
    struct Case {
        std::string card_theme;
        std::string table_theme;
        int level;
        int embers;
        int arcs;
    };
    // For the devil card theme the ember count is 8 + 4 × level, so 12 at level 1 and 28 at level
    // 5. The classic theme gets 12 embers on the inferno table only and never gets arcs. One arc
    // appears at levels 1 to 3 and two at levels 4 and 5.
    for (const Case& c :
         {Case{"KLASİK", "STANDART", 5, 0, 0}, Case{"KLASİK", "CEHENNEM MASASI", 5, 12, 0},
          Case{"ŞEYTAN", "STANDART", 1, 12, 1}, Case{"ŞEYTAN", "STANDART", 3, 20, 1},
          Case{"ŞEYTAN", "KIZIL KADIFE", 4, 24, 2}, Case{"ŞEYTAN", "CEHENNEM MASASI", 5, 28, 2},
          // An older spelling of the devil theme still counts.
          Case{"SEYTAN", "STANDART", 2, 16, 1}}) {
        SCOPED_TRACE(c.card_theme + " / " + c.table_theme + " / " + std::to_string(c.level));
        // Clearing the canvas between cases lets each one count only its own effects.
        canvas.delete_items("all");
        draw_skin_special_effects(context(c.table_theme, c.card_theme, c.level));
        int embers = 0, arcs = 0;
        for (const CanvasItem* item : canvas.items()) {
            EXPECT_TRUE(item->has_tag("skin_fx"));
            (item->type == ItemType::Oval ? embers : arcs)++;
        }
        EXPECT_EQ(embers, c.embers);
        EXPECT_EQ(arcs, c.arcs);
    }
}

TEST_F(TableSurfaceScene, EmbersAndDevilArcsWhereTheyBelong) {
    draw_skin_special_effects(context("STANDART", "ŞEYTAN", 5, 1000, 700));
    const std::vector<const CanvasItem*> items = canvas.items();
    // Thirty items: 28 embers first, as the devil theme at level 5 gives, then the two arcs at
    // indices 28 and 29.
    ASSERT_EQ(items.size(), 30u);

    const CanvasItem& first = *items[0];
    EXPECT_EQ(first.coords, (std::vector<double>{40, 88, 42, 90})); // (41, 89), radius 1
    EXPECT_EQ(first.fill(), "#ffcf66");
    EXPECT_EQ(first.outline(), "");
    EXPECT_EQ(first.options.stipple, Stipple::Gray50);
    const CanvasItem& second = *items[1];
    EXPECT_EQ(second.coords, (std::vector<double>{122, 134, 126, 138})); // (124, 136), radius 2
    EXPECT_EQ(second.fill(), "#ff5a1f");
    // i = 12: (1037 mod 1000, 653), radius 1, the fourth multiple of 4.
    EXPECT_EQ(items[12]->coords, (std::vector<double>{36, 652, 38, 654}));
    EXPECT_EQ(items[12]->fill(), "#ffcf66");
    // i = 27: (2282 mod 1000, 1358 mod 700), radius 1.
    EXPECT_EQ(items[27]->coords, (std::vector<double>{281, 657, 283, 659}));

    const CanvasItem& cradle = *items[28];
    EXPECT_EQ(cradle.type, ItemType::Arc);
    EXPECT_EQ(cradle.coords, (std::vector<double>{372, 426, 628, 580})); // cx 500, py 462
    EXPECT_EQ(cradle.options.style, ArcStyle::Arc);
    EXPECT_EQ(cradle.options.start, 205);
    EXPECT_EQ(cradle.options.extent, 130);
    EXPECT_EQ(cradle.outline(), "#ff5a1f");
    EXPECT_EQ(cradle.options.width, 4);
    const CanvasItem& outer = *items[29];
    // The outer arc is centred on the same x of 500, 308 wide against the cradle's 256, and spans
    // 120 degrees from 210.
    EXPECT_EQ(outer.coords, (std::vector<double>{346, 410, 654, 596}));
    EXPECT_EQ(outer.options.start, 210);
    EXPECT_EQ(outer.options.extent, 120);
    EXPECT_EQ(outer.outline(), "#ffb000");
    EXPECT_EQ(outer.options.width, 2);
}

TEST_F(TableSurfaceScene, ClothImageIsOneTaggedItemReusedAtTheSameSize) {
    const std::optional<QPixmap> first = draw_table_texture(context("GECE MAVISI", "KLASİK", 1, 300, 200));
    ASSERT_TRUE(first);
    const std::vector<const CanvasItem*> items = canvas.items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->type, ItemType::Image);
    EXPECT_TRUE(items[0]->has_tag("table_texture"));
    EXPECT_EQ(items[0]->coords, (std::vector<double>{0, 0}));
    EXPECT_EQ(items[0]->options.anchor, Anchor::NW);
    // The canvas shows the very pixmap that was returned, not a copy.
    EXPECT_EQ(items[0]->options.image.cacheKey(), first->cacheKey());

    canvas.delete_items("all");
    const std::optional<QPixmap> again = draw_table_texture(context("GECE MAVISI", "KLASİK", 1, 300, 200));
    ASSERT_TRUE(again);
    // Deleting the items does not drop the cached pixmap, so the same size gives back the same
    // cacheKey.
    EXPECT_EQ(again->cacheKey(), first->cacheKey());
    // One pixel wider is a different size, so a new pixmap is made.
    const std::optional<QPixmap> resized = draw_table_texture(context("GECE MAVISI", "KLASİK", 1, 301, 200));
    ASSERT_TRUE(resized);
    EXPECT_NE(resized->cacheKey(), first->cacheKey());
}

TEST_F(TableSurfaceScene, GroundIsTheClothAndEmbersAsOneOpaquePictureOverTheBackground) {
    StillPictures pictures;
    canvas.resize(300, 200);
    canvas.set_background("#3b1f5c");
    const SurfaceContext devil = context("CEHENNEM MASASI", "ŞEYTAN", 3, 300, 200);
    draw_table_texture(devil);
    draw_skin_special_effects(devil);
    // The canvas rendered from separate items is the reference the single ground picture must
    // reproduce.
    const QImage by_items = canvas.render_to_image();

    canvas.delete_items("all");
    draw_ground(devil, pictures);
    const std::vector<const CanvasItem*> items = canvas.items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0]->has_tag("table_texture"));
    // The ground is flattened over the canvas background, so it needs no alpha channel.
    EXPECT_FALSE(items[0]->options.image.hasAlphaChannel());
    EXPECT_EQ(canvas.render_to_image(), by_items);

    // Drawn once per look: again alike, anew on another background or devil level.
    const qint64 first = items[0]->options.image.cacheKey();
    const auto ground_key = [&](const SurfaceContext& c) {
        canvas.delete_items("all");
        draw_ground(c, pictures);
        return canvas.items().front()->options.image.cacheKey();
    };
    EXPECT_EQ(ground_key(devil), first);
    // A different devil level changes the embers and so makes a new picture.
    EXPECT_NE(ground_key(context("CEHENNEM MASASI", "ŞEYTAN", 4, 300, 200)), first);
    // The background is part of the flattened picture, so changing it forces a new one even with
    // the same context.
    canvas.set_background("#000000");
    EXPECT_NE(ground_key(devil), first);
}

TEST_F(TableSurfaceScene, TinyCanvasGetsTheFallbackSilently) {
    DiagnosticCapture capture;
    // With a width of 1 no texture is made, no "table_texture" item is drawn, and the standard
    // fallback cloth takes its place.
    EXPECT_FALSE(draw_table_texture(context("STANDART", "KLASİK", 1, 1, 600)));
    EXPECT_TRUE(canvas.find_withtag("table_texture").empty());
    ASSERT_FALSE(canvas.items().empty());
    EXPECT_EQ(canvas.items().front()->fill(), "#0a3d19");
    // An empty capture shows the tiny size is treated as an expected case and is not reported.
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(TableSurfaceScene, FailedImageIsReportedAndDrawnFromItems) {
    DiagnosticCapture capture;
    // Far too wide for an image; the coffee-house pattern runs along the height, so the
    // fallback stays small.
    EXPECT_FALSE(draw_table_texture(context("KAHVE MASASI", "KLASİK", 1, 30'000'000, 2)));
    // A failed image makes exactly one diagnostic line, beginning with the cache error prefix.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].rfind("[HATA] Masa doku cache hatasi: ", 0), 0u) << capture.lines()[0];
    EXPECT_TRUE(canvas.find_withtag("table_texture").empty());
    ASSERT_FALSE(canvas.items().empty());
    // The coffee-house fallback draws its own cloth colour first, instead of the standard green.
    EXPECT_EQ(canvas.items().front()->fill(), "#5b3820");

    // Nothing was kept, so a later render at a sane size makes the image.
    canvas.delete_items("all");
    EXPECT_TRUE(draw_table_texture(context("KAHVE MASASI", "KLASİK", 1, 300, 200)));
}

} // namespace
} // namespace orvik::table_surface
