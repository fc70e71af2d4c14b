/*
 * Draws overlays, title plates and panels onto a Canvas and inspects the created items: their
 * order, coordinates, colours, stipple, fonts and tags. The fixture sizes the canvas to 1150 by
 * 900 first, so most expected coordinates are fractions or insets of that size. Many checks index
 * canvas.items() directly, so the tests pin the order in which the drawing code creates its
 * pieces, and adding or reordering a piece shifts those indices. The line-crossing helper and a
 * bounding-box check ensure that no frame line runs through a title.
 */
#include "ui/ui_panels.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "ui/line_crossings.h"

namespace orvik::ui_panels {
namespace {

Font georgia(int size) {
    return Font{"Georgia", static_cast<double>(size), true};
}

using Coords = std::vector<double>;

class UiPanels : public ::testing::Test {
protected:
    UiPanels() { canvas.resize(1150, 900); }

    // Keeps only the items under tag that have the given type, in the order canvas.items returns
    // them, so index 1 means the second such item.
    std::vector<const CanvasItem*> of_type(const std::string& tag, ItemType type) const {
        std::vector<const CanvasItem*> out;
        for (const CanvasItem* item : canvas.items(Target(tag))) {
            if (item->type == type) {
                out.push_back(item);
            }
        }
        return out;
    }

    Canvas canvas;
};

TEST_F(UiPanels, OverlayFramesTheWholeCanvas) {
    draw_full_overlay(canvas, std::nullopt, "Ayarlar", "#101010", "#ff8800");
    const auto items = canvas.items();
    for (const CanvasItem* item : items) {
        EXPECT_TRUE(item->has_tag("overlay"));
    }
    // Indices follow drawing order: dark fill, stippled dimming, three frame lines, the plate and
    // its inner line, with the four studs last.
    ASSERT_GE(items.size(), 7u);
    EXPECT_EQ(items[0]->coords, (Coords{0, 0, 1150, 900}));
    EXPECT_EQ(items[0]->fill(), "#0a0a0a");
    EXPECT_EQ(items[0]->outline(), "");
    EXPECT_EQ(items[1]->coords, (Coords{0, 0, 1150, 900}));
    EXPECT_EQ(items[1]->fill(), "#000000");
    EXPECT_EQ(items[1]->options.stipple, Stipple::Gray50);
    EXPECT_EQ(items[1]->outline(), "");

    // The frames are inset 24, 29 and 34 from each edge, with widths 1, 2 and 3.
    const Coords frames[] = {{24, 24, 1126, 876}, {29, 29, 1121, 871}, {34, 34, 1116, 866}};
    for (int i = 0; i < 3; ++i) {
        const CanvasItem& line = *items[2 + i];
        EXPECT_EQ(line.coords, frames[i]);
        EXPECT_EQ(line.fill(), "");
        EXPECT_EQ(line.outline(), "#ff8800");
        EXPECT_EQ(line.options.width, i + 1);
    }
    const CanvasItem& plate = *items[5];
    // The plate is inset 5 % of 1150 (57.5, drawn at 58) from the sides, starts at 12 % of 900 =
    // 108 and ends at 900 - 76.5 = 823.5, drawn at 824.
    EXPECT_EQ(plate.coords, (Coords{58, 108, 1092, 824}));
    EXPECT_EQ(plate.fill(), "#101010");
    EXPECT_EQ(plate.outline(), "#ff8800");
    EXPECT_EQ(plate.options.width, 2);
    EXPECT_EQ(items[6]->coords, (Coords{66, 116, 1084, 816}));
    EXPECT_EQ(items[6]->outline(), "#ffffff");
    EXPECT_EQ(items[6]->fill(), "");

    // The title plate sits at y = 70, its title no lower; the studs are the last four items.
    const auto texts = of_type("overlay", ItemType::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1]->coords[0], 575);
    EXPECT_LE(texts[1]->coords[1], 70);
    EXPECT_EQ(texts[1]->options.text, "Ayarlar");
    // Studs are 12 by 12 ovals placed 12 inside each corner of the plate: 58 + 12 = 70 and 1092 -
    // 24 = 1068.
    const Coords studs[] = {
        {70, 120, 82, 132}, {70, 800, 82, 812}, {1068, 120, 1080, 132}, {1068, 800, 1080, 812}};
    for (int i = 0; i < 4; ++i) {
        const CanvasItem& stud = *items[items.size() - 4 + i];
        EXPECT_EQ(stud.type, ItemType::Oval);
        EXPECT_EQ(stud.coords, studs[i]);
        EXPECT_EQ(stud.fill(), "#ff8800");
        EXPECT_EQ(stud.outline(), "#fff7d0");
    }
}

TEST_F(UiPanels, OverlayFollowsTheCanvasSize) {
    canvas.resize(1400, 950);
    draw_full_overlay(canvas, std::nullopt, "");
    const auto items = canvas.items();
    EXPECT_EQ(items[1]->coords, (Coords{0, 0, 1400, 950}));
    // x: 5 % of 1400 = 70; top: 12 % of 950 = 114; bottom: 950 - 8.5 % of 950 = 870.
    EXPECT_EQ(items[5]->coords, (Coords{70, 114, 1330, 870}));
    // Colours left out of the call come out as a #0d0d0d fill and a gold outline, and an empty
    // title draws no text.
    EXPECT_EQ(items[5]->fill(), "#0d0d0d");
    EXPECT_EQ(items[5]->outline(), "gold");
    EXPECT_TRUE(of_type("overlay", ItemType::Text).empty());

    // Before the canvas is laid out the overlay assumes 1150 by 900.
    canvas.resize(1, 1);
    draw_full_overlay(canvas, std::nullopt, "");
    EXPECT_EQ(canvas.items()[1]->coords, (Coords{0, 0, 1150, 900}));
}

// The second draw removes the first overlay's items before drawing, so the count under overlay
// stays the same and the screen item survives.
TEST_F(UiPanels, RedrawReplacesTheOverlayAndKeepsOtherItems) {
    ItemOptions mine;
    mine.tags = {"screen"};
    canvas.create_rectangle(200, 200, 300, 300, mine);
    draw_full_overlay(canvas, std::nullopt, "Mağaza");
    const std::size_t once = canvas.find_withtag("overlay").size();
    draw_full_overlay(canvas, std::nullopt, "Mağaza");
    EXPECT_EQ(canvas.find_withtag("overlay").size(), once);
    EXPECT_EQ(canvas.find_withtag("screen").size(), 1u);
}

// The backdrop image is lowered under every existing item, anchored at the top-left corner and
// tagged both overlay and bg_tag.
TEST_F(UiPanels, BackdropImageGoesBelowEverything) {
    ItemOptions mine;
    mine.tags = {"screen"};
    const ItemId earlier = canvas.create_rectangle(200, 200, 300, 300, mine);
    QPixmap pattern(64, 64);
    pattern.fill(Qt::darkGreen);
    draw_full_overlay(canvas, pattern, "Envanter");

    const auto items = canvas.items();
    const CanvasItem& backdrop = *items.front();
    EXPECT_EQ(backdrop.type, ItemType::Image);
    EXPECT_TRUE(backdrop.has_tag("overlay"));
    EXPECT_TRUE(backdrop.has_tag("bg_tag"));
    EXPECT_EQ(backdrop.coords, (Coords{0, 0}));
    EXPECT_EQ(backdrop.options.anchor, Anchor::NW);
    EXPECT_EQ(items[1]->id, earlier);
    // No dark fill when the backdrop is there: the dimming comes right after the earlier item.
    EXPECT_EQ(items[2]->options.stipple, Stipple::Gray50);
    EXPECT_EQ(canvas.find_withtag("bg_tag").size(), 1u);
}

// A dark accent such as #555 draws the title in #b3b3b3, while a mid blue or a named colour is
// used as given.
TEST_F(UiPanels, ADarkAccentWritesItsTitleInALighterTint) {
    struct Case {
        std::string accent;
        std::string ink;
    };
    for (const Case& c : {Case{"#555", "#b3b3b3"}, Case{"#3498db", "#3498db"}, Case{"gold", "gold"}}) {
        canvas.delete_items("all");
        draw_title_plate(canvas, 500, 300, "AYARLAR", c.accent);
        const auto items = canvas.items(Target("panel"));
        ASSERT_EQ(items.size(), 10u);
        EXPECT_EQ(items[9]->fill(), c.ink) << c.accent;
        EXPECT_EQ(items[0]->outline(), c.accent) << "the plate keeps its accent";
    }
}

TEST_F(UiPanels, TitlePlateSizeAndWidthFollowTheTitle) {
    struct Case {
        std::string title;
        int size;
        double width;
    };
    // Size follows the title length as in standard_title_size; the middle title's 20 characters (İ
    // and Ş count once) give a width of 13 * 20 + 86 = 346, while the short and long titles are
    // held at 230 and 420.
    const Case cases[] = {
        {"Kart", 18, 230},
        {"PROFİL VE BAŞARIMLAR", 16, 13 * 20 + 86},
        {"BU BAŞLIK YİRMİ DOKUZ KARAKTER", 14, 420},
    };
    for (const Case& c : cases) {
        canvas.delete_items("all");
        draw_title_plate(canvas, 500, 300, c.title, "#3498db");
        const auto items = canvas.items(Target("panel"));
        // Six round-rect pieces, the title's ground, the bar, two texts.
        ASSERT_EQ(items.size(), 10u) << c.title;
        const double left = 500 - c.width / 2;
        // The title's ground is inset 10 from the plate's sides and runs 19 above and below the
        // centre line at y = 300.
        EXPECT_EQ(items[4]->coords, (Coords{left + 10, 281, left + c.width - 10, 319})) << c.title;
        EXPECT_EQ(items[0]->fill(), "#050505");
        EXPECT_EQ(items[0]->outline(), "#3498db");
        // The frame's seams at 291 and 309 stop beside the title.
        EXPECT_EQ(testing::texts_crossed_by_lines(canvas), std::vector<std::string>{}) << c.title;
        const CanvasItem& bar = *items[7];
        // The stippled accent bar is inset 22 from the sides and spans y = 311 to 314, just under
        // the title.
        EXPECT_EQ(bar.coords, (Coords{left + 22, 311, left + c.width - 22, 314})) << c.title;
        EXPECT_EQ(bar.fill(), "#3498db");
        EXPECT_EQ(bar.options.stipple, Stipple::Gray50);
        // The title and its shadow, two pixels down and right, stay above the rule whatever
        // the face's metrics.
        const double title_y = items[9]->coords[1];
        EXPECT_EQ(items[9]->coords[0], 500);
        EXPECT_LE(title_y, 300);
        EXPECT_EQ(items[8]->coords, (Coords{502, title_y + 2}));
        // Measured with the face's actual ink extent, so the lowest pixel of the shadowed text
        // stays 2 above the bar at 311.
        EXPECT_LE(title_y + 2 + canvas.ink_extent(c.title, items[9]->options.font).bottom(), 311 - 2)
            << c.title;
        EXPECT_EQ(items[8]->fill(), "#000000");
        EXPECT_EQ(items[9]->fill(), "#3498db");
        for (int i : {8, 9}) {
            EXPECT_EQ(items[i]->options.font, georgia(c.size)) << c.title;
            EXPECT_EQ(items[i]->options.text, c.title);
        }
    }
}

// The shadow is offset 5 across and 6 down; the inner frame's crossing rectangle is inset 25 at
// top and bottom.
TEST_F(UiPanels, PanelShadowBodyAndInnerFrame) {
    const Rect r =
        draw_panel(canvas, {100, 200, 300, 150}, "", "#9b59b6", {"detail", "panel"}, "#123456", true);
    EXPECT_EQ(r, (Rect{100, 200, 300, 150}));
    const auto items = canvas.items(Target("detail"));
    ASSERT_EQ(items.size(), 13u); // shadow, body, inner frame
    EXPECT_EQ(items.size(), canvas.find_withtag("panel").size());
    EXPECT_EQ(items[0]->coords, (Coords{105, 206, 405, 356}));
    EXPECT_EQ(items[0]->fill(), "#000000");
    EXPECT_EQ(items[0]->outline(), "");
    EXPECT_EQ(items[1]->fill(), "#123456");
    EXPECT_EQ(items[1]->outline(), "#9b59b6");
    EXPECT_EQ(items[1]->options.width, 2);
    // The inner frame's crossing rectangle spans the panel inset by 14.
    EXPECT_EQ(items[12]->coords, (Coords{114, 225, 386, 325}));
    EXPECT_EQ(items[12]->fill(), "#0b1118");
    EXPECT_EQ(items[12]->outline(), "#263847");
    EXPECT_EQ(items[12]->options.width, 1);

    canvas.delete_items("all");
    // A 44-high panel draws 7 items, six fewer than the 13 drawn with the inner frame; 45 high is
    // enough for all 13.
    draw_panel(canvas, {0, 0, 300, 44}, "", "gold", {"panel"}, PANEL_BG, true);
    EXPECT_EQ(canvas.items().size(), 7u);
    draw_panel(canvas, {0, 0, 45, 45}, "", "gold", {"small"}, PANEL_BG, true);
    EXPECT_EQ(canvas.find_withtag("small").size(), 13u);
}

TEST_F(UiPanels, PanelTitleIsGoldAndShrinks) {
    struct Case {
        std::string title;
        int title_size;
        int size;
    };
    // Panel titles sit 18 right of and 22 below the panel's corner, left-anchored; 19 characters
    // drop two sizes from either base, and 29 stay at 10.
    const Case cases[] = {
        {"ÖZELLİKLER", 12, 12},
        {std::string(19, 'A'), 12, 10},
        {std::string(29, 'A'), 12, 10},
        {std::string(19, 'A'), 15, 13},
    };
    for (const Case& c : cases) {
        canvas.delete_items("all");
        draw_panel(canvas, {40, 60, 300, 200}, c.title, "#00ff00", {"panel"}, PANEL_BG, false, c.title_size);
        const auto texts = of_type("panel", ItemType::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->coords, (Coords{58, 82}));
        EXPECT_EQ(texts[0]->options.anchor, Anchor::W);
        EXPECT_EQ(texts[0]->fill(), "gold");
        EXPECT_EQ(texts[0]->options.font, georgia(c.size)) << c.title;
    }
}

TEST_F(UiPanels, NoFrameLineCrossesAPanelTitle) {
    for (const bool inner : {false, true}) {
        canvas.delete_items("all");
        draw_panel(canvas, {40, 60, 300, 200}, "İSTATİSTİK", "gold", {"panel"}, "#0b121a", inner, 11);
        const auto all = canvas.items();
        const auto title =
            std::ranges::find_if(all, [](const CanvasItem* item) { return item->type == ItemType::Text; });
        ASSERT_NE(title, all.end());
        // The item just before the title is taken as its plate; it must have no outline, match the
        // ground the title stands on, and contain the whole text box.
        const QRectF words = *canvas.bbox((*title)->id);
        // Under the title, a plate of the ground it stands on hides every line drawn before it.
        const CanvasItem* plate = *(title - 1);
        EXPECT_TRUE(plate->outline().empty());
        EXPECT_EQ(plate->fill(), inner ? std::string(PANEL_INNER_BG) : "#0b121a");
        const QRectF under(QPointF(plate->coords[0], plate->coords[1]),
                           QPointF(plate->coords[2], plate->coords[3]));
        EXPECT_TRUE(under.contains(words)) << inner;
        // Every seam of the frames runs through the title's box only where the plate hides it.
        bool seam_under_title = false;
        // Only items drawn before the plate can be hidden by it, so only their outlined rectangles
        // are scanned for a top edge inside the title's height.
        for (auto it = all.begin(); it != title - 1; ++it)
            if ((*it)->type == ItemType::Rectangle && !(*it)->outline().empty())
                seam_under_title |= words.top() < (*it)->coords[1] && (*it)->coords[1] < words.bottom();
        EXPECT_TRUE(seam_under_title) << "the case shows the fault it guards against";
    }
}

} // namespace
} // namespace orvik::ui_panels
