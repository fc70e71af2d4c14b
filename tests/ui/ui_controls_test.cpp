/*
 * Tests the canvas buttons. fit_button_label turns a label into capitals and picks its lines and
 * bold Georgia size. draw_canvas_button draws a fixed stack of items under its own tag and
 * "canvas_button", and binds a left press on them to the command. draw_button_row and
 * draw_canvas_tabs lay several buttons out centred on an x, each under an indexed tag. The
 * fixture's helpers return a tag's items in drawing order, so the tests can index the shadow, face
 * pieces, plate, studs and texts by position.
 */
#include "ui/ui_controls.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace orvik::ui_controls {
namespace {

// Every fitted label and drawn text is bold Georgia at a whole point size, so expected fonts are
// built here.
Font georgia(int size) {
    return Font{"Georgia", static_cast<double>(size), true};
}

class UiControls : public ::testing::Test {
protected:
    UiControls() { canvas.resize(1150, 900); }

    // Items come in drawing order, so index 0 is the lowest item and the last text is the label on
    // top.
    std::vector<const CanvasItem*> items_of(const std::string& tag) const {
        return canvas.items(Target(tag));
    }

    std::vector<const CanvasItem*> texts_of(const std::string& tag) const {
        std::vector<const CanvasItem*> out;
        for (const CanvasItem* item : items_of(tag)) {
            if (item->type == ItemType::Text) {
                out.push_back(item);
            }
        }
        return out;
    }

    // Rounding up means a box this wide holds the text with no fraction lost, so it is the
    // narrowest width at which that text fits.
    int width_of(const std::string& text, int size) const {
        return static_cast<int>(std::ceil(canvas.measure(text, georgia(size))));
    }

    Canvas canvas;
};

TEST_F(UiControls, LabelFittingTable) {
    const int tall = 200;
    struct Case {
        std::string name;
        std::string text;
        int max_width;
        int max_height;
        int largest;
        std::vector<std::string> lines;
        int size;
    };
    // Two lines at the smallest size are this high; one pixel less leaves room for only one line,
    // so the label must be cut.
    const int two_lines_at_7 = static_cast<int>(2 * canvas.line_spacing(georgia(7)));
    const Case cases[] = {
        {"short label at the largest size", "Oyna", 300, tall, 12, {"OYNA"}, 12},
        {"small i becomes a plain capital I", "liste", 300, tall, 10, {"LISTE"}, 10},
        // One line at 8 wins over two lines at 12, which would also fit.
        {"one line tried at every size first",
         "ab ab ab ab",
         width_of("AB AB AB AB", 8),
         tall,
         12,
         {"AB AB AB AB"},
         8},
        {"two lines before cutting", "ab ab ab ab", width_of("AB AB", 10), tall, 12, {"AB AB", "AB AB"}, 10},
        {"five words split after the second",
         "a bb cc dd ee",
         width_of("CC DD EE", 9),
         tall,
         9,
         {"A BB", "CC DD EE"},
         9},
        {"one word is never split", "kazançlarınız", 40, tall, 12, {"KAZAN"}, 7},
        {"too low for two lines: cut", "ab cd ef gh", 40, two_lines_at_7 - 1, 12, {"AB CD"}, 7},
        {"no size below 7 is tried", "ab", 300, tall, 6, {"AB"}, 7},
        {"cut keeps at least three characters", "çok uzun etiket", 20, tall, 6, {"ÇOK"}, 7},
    };
    for (const Case& c : cases) {
        const FittedLabel label = fit_button_label(canvas, c.text, c.max_width, c.max_height, c.largest);
        EXPECT_EQ(label.lines, c.lines) << c.name;
        EXPECT_EQ(label.font, georgia(c.size)) << c.name;
    }
}

// The button's face spans 100..260 by 50..90, so its centre is (180, 70).
TEST_F(UiControls, ButtonItemsInOrderWithBothTags) {
    draw_canvas_button(canvas, 100, 50, 160, 40, "Oyna", "#c0392b", "btn_play", [] {});
    const auto items = items_of("btn_play");
    // shadow, six round-rect pieces, inner plate, two dots, four outline texts, the label
    ASSERT_EQ(items.size(), 15u);
    // The canvas holds nothing but the button's items, so no piece is drawn untagged.
    EXPECT_EQ(canvas.items().size(), 15u);
    for (const CanvasItem* item : items) {
        EXPECT_TRUE(item->has_tag("canvas_button"));
    }

    const CanvasItem& shadow = *items[0];
    EXPECT_EQ(shadow.type, ItemType::Rectangle);
    // The shadow is the face's size, moved 3 right and 4 down.
    EXPECT_EQ(shadow.coords, (std::vector<double>{103, 54, 263, 94}));
    EXPECT_EQ(shadow.fill(), "#000000");
    EXPECT_EQ(shadow.outline(), "");
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(items[i]->fill(), "#071018");
        EXPECT_EQ(items[i]->outline(), "#c0392b");
        EXPECT_EQ(items[i]->options.width, 2);
    }
    const CanvasItem& plate = *items[7];
    // The plate sits 6 in from the left and right and 5 in from the top and bottom.
    EXPECT_EQ(plate.coords, (std::vector<double>{106, 55, 254, 85}));
    EXPECT_EQ(plate.fill(), "#101820");
    EXPECT_EQ(plate.outline(), "#d4af37");
    EXPECT_EQ(items[8]->type, ItemType::Oval);
    // The studs are 6 wide and centred at the face's middle height, 70, near each end of the
    // plate.
    EXPECT_EQ(items[8]->coords, (std::vector<double>{110, 67, 116, 73}));
    EXPECT_EQ(items[9]->coords, (std::vector<double>{244, 67, 250, 73}));
    for (int i : {8, 9}) {
        EXPECT_EQ(items[i]->fill(), "#c0392b");
        EXPECT_EQ(items[i]->outline(), "#fff4be");
    }

    // Four dark copies of the label, one pixel left, right, up and down, draw an outline; the
    // light label comes last, on top, at the centre.
    const std::vector<std::vector<double>> text_at{{179, 70}, {181, 70}, {180, 69}, {180, 71}, {180, 70}};
    for (int i = 0; i < 5; ++i) {
        const CanvasItem& t = *items[10 + i];
        EXPECT_EQ(t.coords, text_at[i]);
        EXPECT_EQ(t.fill(), i < 4 ? "#050505" : "#fff3c4");
        EXPECT_EQ(t.options.text, "OYNA");
        EXPECT_EQ(t.options.font, georgia(12));
        EXPECT_EQ(t.options.anchor, Anchor::Center);
        EXPECT_EQ(t.options.justify, Justify::Center);
    }
}

// The studs stand beside the label, never on it: a button too narrow for both has none.
TEST_F(UiControls, StudsNeverMeetTheLabel) {
    struct Case {
        double w, h;
        std::string text;
        std::size_t studs;
    };
    for (const Case& c : {Case{40, 32, "R+", 0}, Case{40, 32, "A-Z", 0}, Case{153, 36, "AKSESUARLAR", 2},
                          Case{160, 40, "Oyna", 2}}) {
        canvas.delete_items("all");
        draw_canvas_button(canvas, 100, 50, c.w, c.h, c.text, "#444", "btn", [] {});
        const auto texts = texts_of("btn");
        ASSERT_FALSE(texts.empty());
        // The last text is the label itself, so the studs are tested against its bounding box.
        const QRectF label = *canvas.bbox(texts.back()->id);
        std::size_t studs = 0;
        for (const CanvasItem* item : items_of("btn"))
            if (item->type == ItemType::Oval && item->outline() == "#fff4be") {
                ++studs;
                EXPECT_FALSE(canvas.bbox(item->id)->intersects(label)) << c.text;
            }
        EXPECT_EQ(studs, c.studs) << c.text;
    }
}

TEST_F(UiControls, ButtonsUpTo16HighCutTheirLabel) {
    // At 17 high the largest size is 7 and the label fits; at 16 no size is tried and the label
    // is cut to (200 - 30) / 8 = 21 characters.
    draw_canvas_button(canvas, 0, 0, 200, 17, "lira lira lira lira lira", "#444", "low", [] {});
    EXPECT_EQ(texts_of("low").back()->options.text, "LIRA LIRA LIRA LIRA LIRA");
    EXPECT_EQ(texts_of("low").back()->options.font, georgia(7));
    // At 16 high the font is still 7 points; only the text is shortened.
    draw_canvas_button(canvas, 0, 100, 200, 16, "lira lira lira lira lira", "#444", "flat", [] {});
    EXPECT_EQ(texts_of("flat").back()->options.text, "LIRA LIRA LIRA LIRA L");
    EXPECT_EQ(texts_of("flat").back()->options.font, georgia(7));
}

TEST_F(UiControls, TwoLineLabelIsOneTextWithCentredLines) {
    // Wide enough for the longer half at 8 points only, so one line never fits.
    const double w = 30 + width_of("PROFIL OLUŞTUR", 8);
    draw_canvas_button(canvas, 0, 0, w, 60, "Yeni bir profil oluştur", "#444", "two", [] {});
    const CanvasItem& label = *texts_of("two").back();
    // The two lines are one text item joined by a newline, centred line by line.
    EXPECT_EQ(label.options.text, "YENI BIR\nPROFIL OLUŞTUR");
    EXPECT_EQ(label.options.font, georgia(8));
    EXPECT_EQ(label.options.justify, Justify::Center);
}

TEST_F(UiControls, PressRunsTheCommandOnceReleaseDoesNothing) {
    int clicks = 0;
    draw_canvas_button(canvas, 100, 50, 160, 40, "Oyna", "#444", "btn_play", [&] { ++clicks; });
    canvas.dispatch(CanvasEventType::LeftPress, 180, 70);
    EXPECT_EQ(clicks, 1);
    canvas.dispatch(CanvasEventType::LeftRelease, 180, 70);
    EXPECT_EQ(clicks, 1);
    // The shadow strip below and right of the face acts like the face.
    canvas.dispatch(CanvasEventType::LeftPress, 262, 93);
    EXPECT_EQ(clicks, 2);
    // A press right of the shadow is outside every item of the button.
    canvas.dispatch(CanvasEventType::LeftPress, 300, 70);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiControls, PointerOverAButtonShowsAHand) {
    draw_canvas_button(canvas, 100, 50, 160, 40, "Oyna", "#444", "btn_play", [] {});
    canvas.dispatch(CanvasEventType::Motion, 20, 20);
    EXPECT_EQ(canvas.cursor_shape(), CursorShape::Default);
    canvas.dispatch(CanvasEventType::Motion, 262, 93); // shadow
    EXPECT_EQ(canvas.cursor_shape(), CursorShape::Hand);
    canvas.dispatch(CanvasEventType::Motion, 180, 70); // label, over the face
    EXPECT_EQ(canvas.cursor_shape(), CursorShape::Hand);
    canvas.dispatch(CanvasEventType::Motion, 400, 400);
    EXPECT_EQ(canvas.cursor_shape(), CursorShape::Default);
}

// The first button's items stay on the canvas under the same tag, yet a press on them runs the
// second command, so one tag holds one action.
TEST_F(UiControls, RedrawingATagReplacesItsAction) {
    std::vector<std::string> calls;
    draw_canvas_button(canvas, 0, 0, 120, 34, "Bir", "#444", "same", [&] { calls.push_back("first"); });
    draw_canvas_button(canvas, 300, 0, 120, 34, "İki", "#444", "same", [&] { calls.push_back("second"); });
    canvas.dispatch(CanvasEventType::LeftPress, 60, 17);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// Each press deletes every item and redraws from inside the handler. The handler records its name
// after the redraw, so the second press runs the new "a+" handler, and the final label reads A++.
TEST_F(UiControls, ACommandMayRedrawItsOwnButton) {
    // Screens redraw whole from a click, binding the clicked tag again while its handler runs.
    std::vector<std::string> seen;
    std::function<void(std::string)> draw = [&](std::string name) {
        canvas.delete_items("all");
        draw_canvas_button(canvas, 0, 0, 120, 34, name, "#444", "self", [&draw, &seen, name] {
            draw(name + "+");
            seen.push_back(name);
        });
    };
    draw("a");
    canvas.dispatch(CanvasEventType::LeftPress, 60, 17);
    canvas.dispatch(CanvasEventType::LeftPress, 60, 17);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a+"}));
    EXPECT_EQ(texts_of("self").back()->options.text, "A++");
}

// The row is centred on x 500 and starts at y 200. Each button is 34 high, so 217 is its middle.
TEST_F(UiControls, ButtonRowIsCentredWithIndexedTags) {
    std::vector<int> pressed;
    std::vector<ButtonSpec> specs;
    for (int i = 0; i < 3; ++i) {
        specs.push_back({"B" + std::to_string(i), [&pressed, i] { pressed.push_back(i); }});
    }
    specs[2].w = 140;
    specs[2].color = "#2ecc71";
    draw_button_row(canvas, 500, 200, specs);

    // 100 + 100 + 140 and two gaps of 10 make 360, starting at 500 - 180.
    const double lefts[] = {320, 430, 540};
    const double widths[] = {100, 100, 140};
    for (int i = 0; i < 3; ++i) {
        const auto items = items_of("btn_row_" + std::to_string(i));
        ASSERT_EQ(items.size(), 15u);
        EXPECT_EQ(items[0]->coords, (std::vector<double>{lefts[i] + 3, 204, lefts[i] + widths[i] + 3, 238}));
        EXPECT_EQ(items[1]->outline(), i == 2 ? "#2ecc71" : "#444");
        EXPECT_EQ(items[1]->fill(), "#071018");
        canvas.dispatch(CanvasEventType::LeftPress, lefts[i] + widths[i] / 2, 217);
    }
    EXPECT_EQ(pressed, (std::vector<int>{0, 1, 2}));
}

// Three default buttons of 100 with gaps of 10 make 320, starting at 400 - 160 = 240, and each
// shadow sits 3 to the right.
TEST_F(UiControls, DefaultButtonRowIs320Wide) {
    draw_button_row(canvas, 400, 10, {{"a", [] {}}, {"b", [] {}}, {"c", [] {}}});
    const auto first = items_of("btn_row_0");
    const auto last = items_of("btn_row_2");
    EXPECT_EQ(first[0]->coords, (std::vector<double>{243, 14, 343, 48}));
    EXPECT_EQ(last[0]->coords, (std::vector<double>{463, 14, 563, 48}));
    EXPECT_EQ(first[1]->fill(), "#071018");
}

// Tabs are centred on (575, 120) and 36 high, so their top is 102 and the shadow starts at 106.
// Faces are filled #050505, only the selected tab's outline takes the gold colour, and each tag is
// the prefix, the tab id and its index.
TEST_F(UiControls, TabStripWidthsColoursAndSelection) {
    std::vector<std::string> selected;
    const std::vector<Tab> tabs{{"CARD", "Kart"}, {"TABLE", "Masalar"}, {"ACC", "Aksesuar ve süs"}};
    draw_canvas_tabs(canvas, 575, 120, tabs, "TABLE", "#ffd700", "shop_tab",
                     [&](const std::string& id) { selected.push_back(id); });

    // Widths 120 (the minimum), 9 x 7 + 54 = 117 -> 120, and 178 (the maximum); gaps of 14.
    const double total = 120 + 120 + 178 + 2 * 14;
    const double lefts[] = {575 - total / 2, 575 - total / 2 + 134, 575 - total / 2 + 268};
    const double widths[] = {120, 120, 178};
    const std::string tags[] = {"shop_tab_CARD_0", "shop_tab_TABLE_1", "shop_tab_ACC_2"};
    for (int i = 0; i < 3; ++i) {
        const auto items = items_of(tags[i]);
        ASSERT_EQ(items.size(), 15u) << tags[i];
        EXPECT_EQ(items[0]->coords, (std::vector<double>{lefts[i] + 3, 106, lefts[i] + widths[i] + 3, 142}));
        EXPECT_EQ(items[1]->fill(), "#050505");
        EXPECT_EQ(items[1]->outline(), i == 1 ? "#ffd700" : "#444");
        canvas.dispatch(CanvasEventType::LeftPress, lefts[i] + widths[i] / 2, 120);
    }
    EXPECT_EQ(selected, (std::vector<std::string>{"CARD", "TABLE", "ACC"}));
}

} // namespace
} // namespace orvik::ui_controls
