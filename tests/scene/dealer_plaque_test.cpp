/*
 * Checks the dealer's speech plaque: its width and centring on canvases of several sizes and the
 * layers draw_plaque_frame lays down. It also checks how draw_dealer_comment shows the frame as
 * one picture under a shadowed line of text, the accent picked by the message kind, and the cases
 * where nothing is drawn. Each test builds a TestGame, points its table widgets at a bare Canvas,
 * and reads back the items tagged dealer_comment.
 */
#include "scene/dealer_plaque.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/test_game.h"
#include "data/dealer_phrases.h"

namespace orvik {
namespace {

// Every plaque item carries the dealer_comment tag.
std::vector<const CanvasItem*> plaque(const Canvas& canvas) {
    return canvas.items(Target("dealer_comment"));
}

TEST(DealerPlaque, WidthFollowsTheCanvasBetweenItsBoundsAndStaysCentred) {
    struct Case {
        double canvas_width;
        double plaque_width;
    };
    // Widths below, at and just past 1400, and at 2000: 1400 and 1401 both give 588, and 2000
    // gives 700.
    for (Case c : {Case{800, 440}, Case{1400, 588}, Case{1401, 588}, Case{2000, 700}}) {
        testing::TestGame t;
        Canvas canvas;
        canvas.resize(static_cast<int>(c.canvas_width), 600);
        // draw_dealer_comment finds the canvas through the game's table widgets, not through an
        // argument.
        t.game->table_widgets.canvas = &canvas;

        dealer_plaque::draw_dealer_comment(t.game->table, c.canvas_width, 600);

        // The frame is one picture round the body, the line two texts over it.
        const auto items = plaque(canvas);
        ASSERT_EQ(items.size(), 3u);
        // The body's left edge when centred, e.g. 800 / 2 - 440 / 2 = 180.
        const double x = c.canvas_width / 2 - c.plaque_width / 2;
        const auto frame = canvas.bbox(items[0]->id);
        ASSERT_TRUE(frame);
        // The frame picture reaches 6 pixels left and 10 pixels right of the body.
        EXPECT_NEAR(frame->left(), x - 6, 1) << c.canvas_width;
        EXPECT_NEAR(frame->right(), x + c.plaque_width + 10, 1) << c.canvas_width;
        // The text wraps 70 pixels short of the plaque: 370 in the 440 case.
        EXPECT_EQ(items[1]->options.wrap_width, c.plaque_width - 70);
    }
}

TEST(DealerPlaque, LayersFromShadowToTextInTheKindsAccent) {
    testing::TestGame t;
    auto& g = *t.game;
    Canvas canvas;
    canvas.resize(1000, 600);
    g.table_widgets.canvas = &canvas;
    g.dealer.name = "Şule";
    g.dealer.message = "Double geldi. Güzel cesaret.";
    g.dealer.message_kind = "double";

    // The body a 440-wide plaque gets when centred on a 1000-wide canvas: x = 280.
    const double x = 500 - 220, y = 20, bw = 440;
    dealer_plaque::draw_plaque_frame(canvas, x, y, bw, "orange");
    const auto items = plaque(canvas);
    // Drawn straight onto the canvas, the frame is 30 items: four rounded rectangles of six
    // shapes, two rules, and two studs of two ovals each.
    ASSERT_EQ(items.size(), 30u);

    // Four rounded rectangles of six shapes each: first corner, fill, outline, width.
    struct Round {
        double x, y, r;
        const char* fill;
        const char* outline;
        double width;
    };
    const Round rounds[] = {{x + 5, y + 6, 16, "#000000", "", 1},
                            {x - 2, y - 2, 17, "#050505", "#fff0b0", 1},
                            {x, y, 15, "#101010", "orange", 2},
                            {x + 8, y + 7, 10, "#050505", "#3a3320", 1}};
    for (int i = 0; i < 4; ++i) {
        const Round& r = rounds[i];
        for (int j = 0; j < 6; ++j) {
            const CanvasItem& item = *items[static_cast<std::size_t>(6 * i + j)];
            EXPECT_EQ(item.fill(), r.fill) << i;
            EXPECT_EQ(item.outline(), r.outline) << i;
            EXPECT_EQ(item.options.width, r.width) << i;
        }
        // Each rectangle's first shape is its top-left corner oval, 2r across; the shadow's runs
        // from x + 5 to x + 37.
        EXPECT_EQ(items[static_cast<std::size_t>(6 * i)]->coords,
                  (std::vector<double>{r.x, r.y, r.x + 2 * r.r, r.y + 2 * r.r}))
            << i;
    }

    EXPECT_EQ(items[24]->type, ItemType::Line);
    // The rules run 24 pixels in from each side, at y + 10 and y + 38.
    EXPECT_EQ(items[24]->coords, (std::vector<double>{x + 24, y + 10, x + bw - 24, y + 10}));
    EXPECT_EQ(items[24]->fill(), "#fff7cf");
    EXPECT_EQ(items[25]->coords, (std::vector<double>{x + 24, y + 38, x + bw - 24, y + 38}));
    EXPECT_EQ(items[25]->fill(), "orange");

    for (std::size_t stud = 0; stud < 2; ++stud) {
        // Studs sit 18 pixels in from each end: a ring 10 across at y + 19..29 with a hole 4
        // across inside it.
        const double cx = stud == 0 ? x + 18 : x + bw - 18;
        const CanvasItem& ring = *items[26 + 2 * stud];
        const CanvasItem& hole = *items[27 + 2 * stud];
        EXPECT_EQ(ring.coords, (std::vector<double>{cx - 5, y + 19, cx + 5, y + 29}));
        EXPECT_EQ(ring.fill(), "orange");
        EXPECT_EQ(ring.outline(), "#fff7cf");
        EXPECT_EQ(hole.coords, (std::vector<double>{cx - 2, y + 22, cx + 2, y + 26}));
        EXPECT_EQ(hole.fill(), "#050505");
        EXPECT_EQ(hole.outline(), "");
    }

    // Clear the hand-drawn frame so only the comment's own items are counted.
    canvas.delete_items("all");
    dealer_plaque::draw_dealer_comment(g.table, 1000, 600);
    const auto drawn = plaque(canvas);
    ASSERT_EQ(drawn.size(), 3u);
    // Nothing else is on the canvas: the frame is not left behind as separate shapes.
    ASSERT_EQ(canvas.items().size(), 3u);
    EXPECT_EQ(drawn[0]->type, ItemType::Image);
    const CanvasItem& shadow = *drawn[1];
    const CanvasItem& text = *drawn[2];
    // Both texts are centred on the body at y + 24, the shadow one pixel right and two down.
    EXPECT_EQ(shadow.coords, (std::vector<double>{x + bw / 2 + 1, y + 26}));
    EXPECT_EQ(text.coords, (std::vector<double>{x + bw / 2, y + 24}));
    EXPECT_EQ(shadow.fill(), "#000000");
    EXPECT_EQ(text.fill(), "#fff7df");
    for (const CanvasItem* item : {&shadow, &text}) {
        EXPECT_EQ(item->type, ItemType::Text);
        // The line is the dealer's name, a colon and the message.
        EXPECT_EQ(item->options.text, "Şule: Double geldi. Güzel cesaret.");
        EXPECT_EQ(item->options.font, (Font{"Segoe UI", 12, true}));
        EXPECT_EQ(item->options.justify, Justify::Center);
        EXPECT_EQ(item->options.anchor, Anchor::Center);
    }
}

TEST(DealerPlaque, AccentFollowsTheMessageKind) {
    struct Case {
        const char* kind;
        const char* accent;
    };
    const Case cases[] = {{"welcome", "#d8d0bb"},   {"split", "#9b59b6"},      {"blackjack", "gold"},
                          {"player_win", "gold"},   {"dealer_win", "#e74c3c"}, {"push", "#3498db"},
                          {"bust", "#e74c3c"},      {"insurance", "#2980b9"},  {"hit", "#d8d0bb"},
                          {"accessory", "#d8d0bb"}, {"mystery", "#d8d0bb"}};
    testing::TestGame t;
    Canvas canvas;
    canvas.resize(800, 600);
    t.game->table_widgets.canvas = &canvas;
    // The frame's picture is drawn in the kind's accent: alike for kinds of one accent only.
    std::map<std::string, qint64> frame_of_accent;
    for (const Case& c : cases) {
        EXPECT_EQ(game_data::dealer_accent(c.kind), c.accent) << c.kind;
        canvas.delete_items("all");
        t.game->dealer.message_kind = c.kind;
        dealer_plaque::draw_dealer_comment(t.game->table, 800, 600);
        // Equal QPixmap cache keys mean the same picture data was reused.
        const qint64 frame = plaque(canvas).front()->options.image.cacheKey();
        const auto [known, added] = frame_of_accent.try_emplace(c.accent, frame);
        EXPECT_EQ(known->second, frame) << c.kind;
    }
    std::set<qint64> frames;
    for (const auto& [accent, frame] : frame_of_accent)
        frames.insert(frame);
    // Distinct accents must have produced distinct pictures, one key per accent.
    EXPECT_EQ(frames.size(), frame_of_accent.size());
}

TEST(DealerPlaque, NothingIsDrawnWithoutAMessageOrACanvas) {
    testing::TestGame t;
    auto& g = *t.game;
    dealer_plaque::draw_dealer_comment(g.table, 800, 600); // no canvas yet: nothing to draw on, no fault

    Canvas canvas;
    canvas.resize(800, 600);
    g.table_widgets.canvas = &canvas;
    // A canvas but an empty message: nothing is drawn and the canvas stays bare.
    g.dealer.message.clear();
    dealer_plaque::draw_dealer_comment(g.table, 800, 600);
    EXPECT_TRUE(canvas.items().empty());
}

} // namespace
} // namespace orvik
