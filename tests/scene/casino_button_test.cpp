/*
 * Checks the casino button factory and its label fitter against a Canvas used only for measuring.
 * fit_label is checked for picking the largest bold Georgia size on one line, then shrinking,
 * splitting at a word gap, and cutting with "..." at size 7. Each width is derived from the
 * installed font's own measures through width_for_room. The created OrvikButton and ChipButton are
 * then read item by item: layers, colours, coordinates, and how Enter, press, release and Leave
 * move them between normal, hover and pressed and fire their callbacks. The glow tests replace
 * should_glow and glow_phase before render, so the phase is fixed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include <QWidget>

#include "build_paths.h"
#include "images/button_plate.h"
#include "images/visual_manager.h"
#include "platform/text.h"
#include "scene/casino_button.h"

namespace orvik {
namespace {

using casino_button::fit_label;

// Collects the items carrying the tag, in the order Canvas::items returns them, so a test can
// count and index them.
std::vector<const CanvasItem*> tagged(const Canvas& canvas, const std::string& tag) {
    return canvas.items(Target(tag));
}

// Every fitted font is compared against this, so fit_label must pick bold Georgia at a
// whole-number size.
Font georgia(int size) {
    return Font{.family = "Georgia", .size = static_cast<double>(size), .bold = true};
}

// Each test gets a fresh VisualManager at scale 1.0 over the source tree, a parent widget for the
// created buttons, and a bare Canvas used only to measure text.
class CasinoButton : public ::testing::Test {
protected:
    VisualManager vm{build_paths::source_dir(), 1.0};
    QWidget parent;
    Canvas measurer;
};

// The narrowest 52-pixel-high button whose plate leaves `room` pixels for its label.
int width_for_room(double room) {
    // Linear search upward from 20: the first width whose label room reaches room is returned,
    // giving the tightest 52-high plate that still holds that much text.
    int w = 20;
    while (plate_label_room(w, 52).width() < room)
        ++w;
    return w;
}

TEST_F(CasinoButton, LabelFitsOnOneLineAtTheLargestSizeThatFits) {
    struct Case {
        std::string label;
        int w;
        int h;
        std::string text;
        // Worked: h 52 gives 52 * 0.34 = 17.68, cut to 17; h 60 gives 20.4, capped at 18.
        int largest; // max(9, min(18, h * 0.34))
    };
    for (const Case& c : {Case{"dağıt", 200, 52, "DAĞIT", 17}, Case{"KAL", 150, 60, "KAL", 18},
                          Case{"<", 80, 52, "<", 17}, Case{"MENÜ", 160, 60, "MENÜ", 18},
                          // The rail's pager arrow: too narrow for end caps, its face is the label's.
                          Case{">", 60, 52, ">", 17}}) {
        // Every case fits on one line, so the text is only upper-cased (dağıt becomes DAĞIT) and
        // the font is the largest size.
        const auto fitted = fit_label(measurer, c.label, c.w, c.h);
        EXPECT_EQ(fitted.text, c.text) << c.label;
        EXPECT_EQ(fitted.font, georgia(c.largest)) << c.label;
    }
}

TEST_F(CasinoButton, LabelStaysInsideThePlateClearOfItsEndCaps) {
    for (const auto& [label, w, h] : {std::tuple{"KART ÇEK", 108, 52},
                                      {"PES ET", 108, 52},
                                      {"MENÜ", 85, 38},
                                      {"SIFIRLA", 112, 52},
                                      {"YENİ EL", 150, 60}}) {
        const auto fitted = fit_label(measurer, label, w, h);
        const QSize room = plate_label_room(w, h);
        EXPECT_LE(measurer.measure(fitted.text, fitted.font), room.width()) << label;
        // For w 108 the bound is 108 - 44 = 64 pixels.
        EXPECT_LE(room.width(), w - 2 * (12 + 10)) << label; // inside the rim, beside both caps
        // These labels must fit by shrinking or splitting, with no cut.
        EXPECT_EQ(fitted.text.find("..."), std::string::npos) << label;
    }
}

TEST_F(CasinoButton, LabelShrinksSplitsOrIsCutToFit) {
    // Widths derived from the font's own measures, so the cases hold for any installed face.
    const double one_line_7 = measurer.measure("SIGORTA", georgia(7));
    // Room is the ceiling of SIGORTA's width at size 7, so the largest size expected to fit on one
    // line is exactly 7.
    const auto shrunk = fit_label(measurer, "sigorta", width_for_room(std::ceil(one_line_7)), 52);
    EXPECT_EQ(shrunk.text, "SIGORTA");
    EXPECT_EQ(shrunk.font, georgia(7));

    // Too wide for one line at any size, but each half fits: the most even split between words.
    const double two_words = measurer.measure("KART ÇEK ŞIMDI", georgia(7));
    const double longest_half = measurer.measure("KART ÇEK", georgia(7));
    // Aim halfway between the whole line and its longest half: wider than the half, narrower than
    // the whole, which the next assertion guards.
    const int split_w = width_for_room((two_words + longest_half) / 2);
    ASSERT_LT(plate_label_room(split_w, 52).width(), two_words);
    const auto split = fit_label(measurer, "Kart çek şimdi", split_w, 52);
    EXPECT_EQ(split.text, "KART ÇEK\nŞIMDI");

    // A split whose lines differ equally either way keeps the first.
    const int tie_w = width_for_room(measurer.measure("BB CC", georgia(7)));
    // The room equals the width of BB CC, so the split after AA is the one expected.
    EXPECT_EQ(fit_label(measurer, "aa bb cc", tie_w, 52).text, "AA\nBB CC");

    // Nothing fits: cut at size 7 until the text and "..." fit, keeping at least four characters.
    const int narrow = width_for_room(26);
    const int limit = plate_label_room(narrow, 52).width();
    const auto cut = fit_label(measurer, "olağanüstüuzunetiket", narrow, 52);
    EXPECT_EQ(cut.font, georgia(7));
    ASSERT_TRUE(cut.text.ends_with("..."));
    // The "..." suffix is three ASCII bytes, so dropping three bytes leaves the kept prefix.
    const std::string kept = cut.text.substr(0, cut.text.size() - 3);
    EXPECT_TRUE(std::string("OLAĞANÜSTÜUZUNETIKET").starts_with(kept));
    const bool fits = measurer.measure(cut.text, georgia(7)) <= limit;
    // Either the cut text fits, or the cut stopped at the four-character floor while still too
    // wide.
    EXPECT_TRUE(fits || text::length(kept) == 4) << cut.text;
    // One more character plus "..." must overflow, so the cut kept as much as it could.
    const std::string one_more = text::cut("OLAĞANÜSTÜUZUNETIKET", text::length(kept) + 1);
    EXPECT_GT(measurer.measure(one_more + "...", georgia(7)), limit);

    // Too tall for two lines and too long for one, but nothing left to cut: kept whole.
    EXPECT_EQ(fit_label(measurer, "WWWW", 20, 10).text, "WWWW");
}

TEST_F(CasinoButton, DrawsPlateLabelAndStatesAndClicksOnRelease) {
    int clicks = 0;
    // Lower-case kal must be drawn as KAL; the callback counts clicks so press and release can be
    // told apart.
    OrvikButton* button = casino_button::create_orvik_button(
        vm, &parent, "kal", "#e74c3c", [&] { ++clicks; }, 124, 52);
    EXPECT_EQ(button->size(), QSize(124, 52));
    EXPECT_EQ(button->state(), "normal");
    EXPECT_EQ(button->cursor_shape(), CursorShape::Hand);

    const auto plate = tagged(*button, "button_bg");
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0]->type, ItemType::Image);
    // The plate is one image anchored at its top-left corner and sized to the full 124x52 button.
    EXPECT_EQ(plate[0]->coords, (std::vector<double>{0, 0}));
    EXPECT_EQ(plate[0]->options.anchor, Anchor::NW);
    EXPECT_EQ(plate[0]->options.image.size(), QSize(124, 52));

    const auto outlines = tagged(*button, "text_outline");
    ASSERT_EQ(outlines.size(), 4u);
    std::vector<std::vector<double>> at;
    for (const auto* item : outlines) {
        EXPECT_EQ(item->fill(), "#050505");
        at.push_back(item->coords);
    }
    // The four outline copies sit one pixel left, right, above and below the label centre (62,
    // 26), half of 124 by 52.
    EXPECT_EQ(at, (std::vector<std::vector<double>>{{61, 26}, {63, 26}, {62, 25}, {62, 27}}));
    const auto shadow = tagged(*button, "shadow_text");
    ASSERT_EQ(shadow.size(), 1u);
    // The shadow is one pixel right of the centre and two below it.
    EXPECT_EQ(shadow[0]->coords, (std::vector<double>{63, 28}));
    EXPECT_EQ(shadow[0]->fill(), "#000000");
    auto label = tagged(*button, "text");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0]->options.text, "KAL");
    EXPECT_EQ(label[0]->fill(), "#fff3c4");
    EXPECT_EQ(label[0]->options.justify, Justify::Center);
    // Seven items: plate, four outlines, shadow and label.
    EXPECT_TRUE(button->items(Target("all")).size() == 7u) << "no hover lines when normal";

    button->dispatch(CanvasEventType::Enter, 10, 10);
    EXPECT_EQ(button->state(), "hover");
    EXPECT_EQ(tagged(*button, "text")[0]->fill(), "#ffffff");
    std::vector<std::pair<std::vector<double>, std::string>> lines;
    // Hover adds two lines, each inset equally from both sides of 124: 22 to 102 near the bottom,
    // 30 to 94 near the top.
    for (const auto* item : button->items())
        if (item->type == ItemType::Line)
            lines.push_back({item->coords, item->fill()});
    EXPECT_EQ(lines, (std::vector<std::pair<std::vector<double>, std::string>>{
                         {{22, 41, 102, 41}, "#ff0000"}, {{30, 10, 94, 10}, "#fff0a8"}}));

    button->dispatch(CanvasEventType::LeftPress, 10, 10);
    EXPECT_EQ(button->state(), "pressed");
    // Pressing lifts the label two pixels, from y 26 to 24, without firing the command.
    EXPECT_EQ(tagged(*button, "text")[0]->coords, (std::vector<double>{62, 24}));
    EXPECT_EQ(clicks, 0);
    // The command fires on release, and the state returns to hover because the pointer is still
    // over the button.
    button->dispatch(CanvasEventType::LeftRelease, 10, 10);
    EXPECT_EQ(button->state(), "hover");
    EXPECT_EQ(clicks, 1);
    // Leave at x 200, outside the 124-wide button, drops it back to normal.
    button->dispatch(CanvasEventType::Leave, 200, 10);
    EXPECT_EQ(button->state(), "normal");
}

TEST_F(CasinoButton, DefaultSizeAndNoCommand) {
    // An empty command and no size: the button takes the 150x60 default, and a full click must
    // reach hover without calling anything.
    OrvikButton* button = casino_button::create_orvik_button(vm, &parent, "A", "gold", {});
    EXPECT_EQ(button->size(), QSize(150, 60));
    button->dispatch(CanvasEventType::LeftPress, 5, 5);
    button->dispatch(CanvasEventType::LeftRelease, 5, 5);
    EXPECT_EQ(button->state(), "hover");
}

TEST_F(CasinoButton, GlowsWhenTheTutorialPointsAtItsLabel) {
    OrvikButton* button = casino_button::create_orvik_button(vm, &parent, "DOUBLE", "orange", {}, 124, 52);
    std::string asked;
    // The hook receives the label as given, here DOUBLE, so the glow can be chosen per label.
    button->should_glow = [&](const std::string& label) {
        asked = label;
        return label == "DOUBLE";
    };
    // Fixing the phase pins the glow's inset and width for the assertions below.
    button->glow_phase = [] { return 5.0; };
    button->render("normal");
    EXPECT_EQ(asked, "DOUBLE");

    const auto glow = tagged(*button, "tutorial_glow");
    ASSERT_EQ(glow.size(), 7u); // a rounded rectangle of six shapes and the inner frame
    // Phase 5: inset 2 + 5 mod 3 = 4, width 2 + 5 mod 4 = 3, in the scheme's glow colour.
    EXPECT_EQ(glow[0]->coords, (std::vector<double>{4, 4, 22, 22}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(glow[i]->outline(), "#ffaa00");
        EXPECT_EQ(glow[i]->fill(), "");
        EXPECT_EQ(glow[i]->options.width, 3);
    }
    // The inner frame is inset 12 across and 8 down: 124 - 12 = 112, 52 - 8 = 44.
    EXPECT_EQ(glow[6]->coords, (std::vector<double>{12, 8, 112, 44}));
    EXPECT_EQ(glow[6]->outline(), "#fff7b0");
    // The glow lies between the plate and the label.
    const auto all = button->items();
    // items() is in stacking order, so index 1, right above the plate, shows where the glow is
    // inserted.
    EXPECT_TRUE(all.front()->has_tag("button_bg"));
    EXPECT_TRUE(all[1]->has_tag("tutorial_glow"));

    // Re-rendering with the hook refusing must remove every glow item rather than keep the last
    // one.
    button->should_glow = [](const std::string&) { return false; };
    button->render("normal");
    EXPECT_TRUE(tagged(*button, "tutorial_glow").empty());
}

TEST_F(CasinoButton, ChipWithoutImageIsDrawnAndClicksBothWays) {
    int clicks = 0;
    int right_clicks = 0;
    ChipButton* chip = casino_button::create_chip_button(
        &parent, 500, "gold", [&] { ++clicks; }, [&] { ++right_clicks; }, std::nullopt);
    EXPECT_EQ(chip->size(), QSize(68, 68));

    auto items = chip->items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0]->has_tag("shadow"));
    // A stippled shadow oval offset 3 pixels, then a rim oval at 1..67 and a face at 5..63, four
    // pixels further in.
    EXPECT_EQ(items[0]->coords, (std::vector<double>{3, 3, 67, 67}));
    EXPECT_EQ(items[0]->options.stipple, Stipple::Gray50);
    EXPECT_EQ(items[1]->coords, (std::vector<double>{1, 1, 67, 67}));
    EXPECT_EQ(items[1]->outline(), "#1a1a1a");
    EXPECT_EQ(items[2]->coords, (std::vector<double>{5, 5, 63, 63}));
    EXPECT_EQ(items[2]->fill(), "gold");
    EXPECT_EQ(items[2]->outline(), "#ffeb99");
    EXPECT_EQ(items[3]->options.text, "$500");
    EXPECT_EQ(items[3]->fill(), "#ffeb99");
    // The value is written as $500 in bold Georgia 9.
    EXPECT_EQ(items[3]->options.font, georgia(9));

    chip->dispatch(CanvasEventType::Enter, 30, 30);
    EXPECT_EQ(chip->state(), "hover");
    items = chip->items();
    // Hover whitens the text and appends three ring outlines, taking the count from 4 to 7.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[3]->fill(), "white");
    // The rings go over the face, on its outer edge, where they show.
    for (int i = 0; i < 3; ++i) {
        // Ring i is inset 1 + i pixels, so the rings step inward from the rim's edge over the
        // face.
        EXPECT_EQ(items[4 + i]->coords, (std::vector<double>{1.0 + i, 1.0 + i, 67.0 - i, 67.0 - i}));
        EXPECT_EQ(items[4 + i]->outline(), "#ffcc00");
    }

    chip->dispatch(CanvasEventType::LeftPress, 30, 30);
    EXPECT_EQ(chip->state(), "pressed");
    chip->dispatch(CanvasEventType::LeftRelease, 30, 30);
    // Unlike the OrvikButton, a released chip goes back to normal, not hover, with the pointer
    // still on it.
    EXPECT_EQ(chip->state(), "normal");
    chip->dispatch(CanvasEventType::RightPress, 30, 30);
    // The left click was counted once, at release; the right press fired the second callback.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(right_clicks, 1);
}

TEST_F(CasinoButton, ChipShowsItsImageAndGlowsForBetting) {
    QPixmap image(65, 65);
    // A solid 65-pixel picture is enough: only its placement is checked.
    image.fill(Qt::red);
    ChipButton* chip = casino_button::create_chip_button(&parent, 10, "#c0392b", {}, {}, image);
    // The chip's glow hook takes no label, unlike the button's.
    chip->should_glow = [] { return true; };
    chip->glow_phase = [] { return 2.0; };
    chip->render("normal");

    const auto items = chip->items();
    // Five items, with the picture at index 2 and the two glow shapes last.
    ASSERT_EQ(items.size(), 5u);
    const auto glow = tagged(*chip, "tutorial_glow");
    ASSERT_EQ(glow.size(), 2u);
    // Phase 2 gives an inset of 2, the oval running 2..66 on the 68-pixel chip.
    EXPECT_EQ(glow[0]->coords, (std::vector<double>{2, 2, 66, 66}));
    EXPECT_EQ(glow[0]->options.width, 4); // 2 + 2 mod 4
    EXPECT_EQ(glow[1]->outline(), "#2ecc71");
    // The glow goes over the chip's picture, where it shows.
    EXPECT_EQ(items[2]->type, ItemType::Image);
    // The picture is centred at 34, half of 68.
    EXPECT_EQ(items[2]->coords, (std::vector<double>{34, 34}));
    EXPECT_EQ(items[2]->options.anchor, Anchor::Center);
    // The glow's last shape is the topmost item on the chip.
    EXPECT_EQ(items.back(), glow.back());
}

} // namespace
} // namespace orvik
