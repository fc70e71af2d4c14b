/*
 * Tests the main menu drawn on the menu canvas of a 1400 x 950 window. The checks cover the logo
 * and the profile line, the button column and how it follows a resized window, and the layering
 * and removal of the falling cards. They also check that the animation stops when the menu is left
 * and that each button opens its screen. open shows the menu, then advances the scheduler by
 * SECOND_DRAW_MS before anything is read.
 */
#include "screens/main_menu.h"

#include "menu_fixture.h"
#include "screens/menu_screen.h"

namespace orvik {
namespace {

using namespace main_menu;

class MainMenu : public testing::MenuScreens {
protected:
    void open() {
        show_main_menu(game.menus);
        show();
        t.scheduler->advance(SECOND_DRAW_MS);
    }

    // All the item ids on the menu canvas that carry the tag.
    std::vector<ItemId> ids(const std::string& tag) { return menu().find_withtag(Target(tag)); }

    // Position in the display list of the first and last item with the tag.
    std::pair<std::size_t, std::size_t> layer(const std::string& tag) {
        // For a tag no item carries, the result is {items.size(), 0}; for a tag on items 3, 4 and
        // 7 it is {3, 7}.
        const auto items = menu().items();
        std::size_t first = items.size();
        std::size_t last = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->has_tag(tag)) {
                first = std::min(first, i);
                last = i;
            }
        }
        return {first, last};
    }
};

TEST_F(MainMenu, LogoProfileLineAndButtonsOnTheFullWindow) {
    game.profile.active_profile_slot = "3";
    game.profile.player_name = "Ayşe iz";
    open();
    // The menu canvas takes the full window size.
    ASSERT_EQ(menu().size(), QSize(1400, 950));

    const CanvasItem* title = nullptr;
    for (const CanvasItem* item : menu().items(Target("ui_text")))
        if (item->options.text == "BLACKJACK" && item->fill() == "gold")
            title = item;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->options.font.size, 86);
    EXPECT_EQ(title->coords, (std::vector<double>{700, 190}));
    // The second line of the logo stands clear of the first's descending J, however deep the
    // face draws it.
    const CanvasItem* subtitle = text("VELMORA");
    const double subtitle_y = subtitle->coords[1] - 1;
    EXPECT_EQ(subtitle->coords[0], 701);
    EXPECT_GE(subtitle_y, 244);
    // Both ink extents are measured with the real fonts, so a face that draws a deeper J pushes
    // the subtitle's required y further down.
    EXPECT_GE(subtitle_y - menu().ink_extent("VELMORA", subtitle->options.font).top(),
              190 + menu().ink_extent("BLACKJACK", title->options.font).bottom() + menu_screen::LOGO_GAP);
    EXPECT_EQ(subtitle->options.font.size, 46);
    // General upper-casing: the dotless Turkish rule is not applied.
    const CanvasItem* profile = text("SLOT 3  |  AYŞE IZ");
    ASSERT_NE(profile, nullptr);
    // The profile line sits 42 pixels below the subtitle's y, at the window's centre x.
    EXPECT_EQ(profile->coords, (std::vector<double>{700, subtitle_y + 42}));

    EXPECT_EQ(button_labels(), (std::vector<std::string>{"OYNA", "PROFİLLER", "DÜKKAN", "KOLEKSİYON",
                                                         "AYARLAR", "PROFİL", "ÇIKIŞ"}));
    const QRect column = game.menu_widgets.menu_btn_frame->geometry();
    EXPECT_NEAR(column.center().x(), 700, 1);
    EXPECT_NEAR(column.center().y(), 608, 1);
    // The column is exactly seven buttons tall, each with its padding above and below.
    EXPECT_EQ(column.height(), 7 * (BUTTON_HEIGHT + 2 * BUTTON_PAD));
}

TEST_F(MainMenu, ColumnFollowsTheWindowSize) {
    open();
    t.root.resize(1000, 700);
    settle();
    // A window smaller than 1400 x 950 shows the menu scaled down, laid out in the window's shape:
    // 1400 x 980 here, so button_y = max(subtitle_y + 190, min(627.2, 730)).
    EXPECT_NEAR(game.menu_widgets.menu_btn_frame->geometry().center().y(), 627, 1);
    // The frame keeps a 28-pixel inset inside the 1400 x 980 layout: 1372 = 1400 - 28 and 952 =
    // 980 - 28.
    EXPECT_EQ(menu().items(Target("menu_frame_static"))[0]->coords, (std::vector<double>{28, 28, 1372, 952}));
}

TEST_F(MainMenu, CardsFallBetweenTheBackgroundAndTheFrame) {
    open();
    // open has already advanced SECOND_DRAW_MS, so after this the total is FIRST_FALL_MS plus 60
    // fall ticks since the menu was shown.
    t.scheduler->advance(FIRST_FALL_MS - SECOND_DRAW_MS + 60 * FALL_TICK_MS);
    ASSERT_FALSE(game.menu_widgets.falling_cards.empty());
    // Each card: one picture of its face and suit.
    EXPECT_EQ(ids("falling").size(), game.menu_widgets.falling_cards.size());
    // The display-list positions put every falling picture after the background's last item and
    // before the frame's first. All ui_text items come after the frame.
    const auto [falling_first, falling_last] = layer("falling");
    EXPECT_GT(falling_first, layer("menu_bg_static").second);
    EXPECT_LT(falling_last, layer("menu_frame_static").first);
    EXPECT_GT(layer("ui_text").first, layer("menu_frame_static").second);
    for (const FallingCard& card : game.menu_widgets.falling_cards) {
        EXPECT_GE(card.x, 0);
        EXPECT_LE(card.x, 1400);
        EXPECT_GE(card.s, 2);
        EXPECT_LT(card.s, 5);
    }
}

TEST_F(MainMenu, CardLeavingTheBottomIsDrawnOnceMore) {
    open();
    const auto drawn_below = [this] {
        int suits = 0;
        for (const CanvasItem* item : menu().items(Target("falling")))
            suits += item->type == ItemType::Image && item->coords[1] > 950 + 100;
        return suits;
    };
    // A single card at y 1049 lies one pixel short of the 1050 line that drawn_below counts. The
    // first animate step draws it past the line once. The stored cards never keep a y beyond 1050,
    // and the next step leaves no picture below the line.
    game.menu_widgets.falling_cards = {FallingCard{.x = 300, .y = 950 + 99, .s = 2, .c = {"♠", "#555"}, .item = {}}};
    animate_falling_cards(game.menus);
    EXPECT_EQ(drawn_below(), 1);
    for (const FallingCard& card : game.menu_widgets.falling_cards)
        EXPECT_LE(card.y, 950 + 100);
    animate_falling_cards(game.menus);
    EXPECT_EQ(drawn_below(), 0);
}

TEST_F(MainMenu, FallingStopsWhenTheMenuIsLeft) {
    open();
    t.scheduler->advance(FIRST_FALL_MS + 40 * FALL_TICK_MS);
    // Leaving clears both the cards and the animation job, and ten further ticks draw no falling
    // item.
    click("OYNA");
    EXPECT_TRUE(game.menu_widgets.falling_cards.empty());
    EXPECT_FALSE(game.menu_widgets.menu_animation_job.has_value());
    t.scheduler->advance(10 * FALL_TICK_MS);
    EXPECT_FALSE(has("falling"));
}

TEST_F(MainMenu, ButtonsOpenTheirScreens) {
    struct Case {
        std::string label;
        std::string shows; // a canvas tag of the screen opened
    };
    // Each case reopens the main menu first, because the previous click left it. Each button must
    // leave menu mode, draw its screen's tag and drop the button column.
    for (const Case& c :
         {Case{"OYNA", "mode_panel"}, Case{"PROFİLLER", "profile_slots"}, Case{"AYARLAR", "overlay"},
          Case{"DÜKKAN", "shop_back_btn"}, Case{"KOLEKSİYON", "inv_back_btn"}, Case{"PROFİL", "profile"}}) {
        open();
        click(c.label);
        EXPECT_FALSE(game.screen.in_menu) << c.label;
        EXPECT_TRUE(has(c.shows)) << c.label;
        EXPECT_FALSE(game.menu_widgets.menu_btn_frame) << c.label;
    }
}

} // namespace
} // namespace orvik
