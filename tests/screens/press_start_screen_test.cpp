/*
 * Tests the press-start screen: its layout against the canvas height, its backdrop with and
 * without the pattern image, the blinking prompt and how it stops, the three ways into the main
 * menu, and the delayed profile-slot screen on a first start. The fixture sizes the root window,
 * shows the screen and advances the test scheduler by FIRST_DRAW_MS before any test reads the
 * canvas. key() sends a real key press to the root window, so the screen's key bindings are
 * exercised as a player would trigger them.
 */
#include "screens/press_start_screen.h"

#include <QKeyEvent>

#include "menu_fixture.h"
#include "screens/menu_screen.h"

namespace orvik {
namespace {

using namespace press_start_screen;

class PressStart : public testing::MenuScreens {
protected:
    // The width of 1400 is what makes the prompt's expected x equal to 700. Advancing by
    // FIRST_DRAW_MS lets whatever the screen schedules for its first draw run before the test
    // inspects items.
    void open(int height = 950) {
        t.root.resize(1400, height);
        show_press_start_screen(game.menus);
        show();
        t.scheduler->advance(FIRST_DRAW_MS);
    }

    // The press goes to the root window rather than the canvas, and settle() runs before returning
    // so callers see the key's effects.
    void key(Qt::Key which) {
        QKeyEvent press(QEvent::KeyPress, which, Qt::NoModifier);
        QApplication::sendEvent(&t.root, &press);
        settle();
    }

    // Returns an empty string unless exactly one prompt item exists, so a missing or duplicated
    // prompt fails the colour checks instead of reading an arbitrary item.
    std::string prompt_colour() {
        const auto prompts = menu().items(Target("press_start_prompt"));
        return prompts.size() == 1 ? prompts.front()->fill() : "";
    }
};

TEST_F(PressStart, TitleAndPromptFollowTheCanvasHeight) {
    open(1000);
    ASSERT_EQ(menu().height(), 1000);
    const CanvasItem* title = nullptr;
    for (const CanvasItem* item : menu().items(Target("press_start")))
        if (item->options.text == "BLACKJACK" && item->fill() == "gold")
            title = item;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->options.font, (Font{.family = "Georgia", .size = 118, .bold = true}));
    // The title's y follows the height given to open(): with a canvas of 1000 it sits at 430.
    EXPECT_DOUBLE_EQ(title->coords[1], 430);
    // The two lines of the logo never touch, whatever the face's metrics.
    const double subtitle_y = text("VELMORA")->coords[1] - 2;
    const Font subtitle_font{.family = "Georgia", .size = 58, .bold = true};
    // The subtitle's ink top must lie at or below the title's ink bottom plus LOGO_GAP, measured
    // with each line's own font.
    EXPECT_GE(subtitle_y - menu().ink_extent("VELMORA", subtitle_font).top(),
              430 + menu().ink_extent("BLACKJACK", title->options.font).bottom() + menu_screen::LOGO_GAP);
    EXPECT_GE(subtitle_y, 496.08);
    const CanvasItem& prompt = *menu().items(Target("press_start_prompt")).front();
    EXPECT_EQ(prompt.options.text, "DEVAM ETMEK ICIN MOUSE 1'E TIKLAYIN");
    // The prompt hangs 125 below the subtitle's y and is centred at x 700, half of the 1400 width
    // set by open().
    EXPECT_DOUBLE_EQ(prompt.coords[1], subtitle_y + 125);
    EXPECT_EQ(prompt.coords[0], 700);
}

// With the pattern image the backdrop is an image plus a Gray50 stippled overlay. Without it, a
// plain #0a0a0a fill takes the image's place under the same overlay.
TEST_F(PressStart, BackdropOrPlainBackgroundDimmedByHalf) {
    open();
    auto background = menu().items(Target("press_start_bg"));
    ASSERT_EQ(background.size(), 2u);
    EXPECT_EQ(background[0]->type, ItemType::Image);
    EXPECT_EQ(background[1]->options.stipple, Stipple::Gray50);

    game.assets.panel_pattern_img.reset(); // as when the file is missing
    open();
    background = menu().items(Target("press_start_bg"));
    ASSERT_EQ(background.size(), 2u);
    EXPECT_EQ(background[0]->fill(), "#0a0a0a");
    EXPECT_EQ(background[1]->options.stipple, Stipple::Gray50);
}

// The prompt alternates between two colours every BLINK_MS and returns to the first after two
// periods.
TEST_F(PressStart, PromptBlinksUntilTheScreenIsLeft) {
    open();
    EXPECT_EQ(prompt_colour(), "#fff4be");
    t.scheduler->advance(BLINK_MS);
    EXPECT_EQ(prompt_colour(), "#8fb6d3");
    t.scheduler->advance(BLINK_MS);
    EXPECT_EQ(prompt_colour(), "#fff4be");

    enter_main_menu_from_press_start(game.menus);
    // The phase is captured after leaving; advancing ten blink periods must not change it, which
    // shows the blink job stopped rather than only that the screen was removed.
    const int phase = game.menu_widgets.press_start_phase;
    t.scheduler->advance(10 * BLINK_MS);
    EXPECT_EQ(game.menu_widgets.press_start_phase, phase);
    EXPECT_FALSE(game.menu_widgets.press_start_job.has_value());
    EXPECT_FALSE(has("press_start"));
}

TEST_F(PressStart, ClickReturnOrSpaceOpensTheMainMenuOnce) {
    struct Way {
        std::string name;
        std::function<void()> leave;
    };
    const std::vector<Way> ways{
        {"click", [this] { press("press_start_prompt"); }},
        {"Return", [this] { key(Qt::Key_Return); }},
        {"space", [this] { key(Qt::Key_Space); }},
    };
    // The screen is reopened for each way, so every way starts from a fresh press-start screen.
    for (const Way& way : ways) {
        open();
        way.leave();
        ASSERT_TRUE(game.menu_widgets.menu_btn_frame) << way.name;
        EXPECT_TRUE(game.screen.in_menu) << way.name;
        // Seven labelled buttons are the main menu's.
        EXPECT_EQ(button_labels().size(), 7u) << way.name;

        // The keys are unbound with the screen: the main menu is not built again.
        const Canvas* main_menu = game.menu_widgets.menu_canvas;
        // Return and Space are sent again after leaving. The menu canvas pointer must stay the
        // same, proving the keys no longer rebuild the main menu.
        key(Qt::Key_Return);
        key(Qt::Key_Space);
        EXPECT_EQ(game.menu_widgets.menu_canvas, main_menu) << way.name;
    }
}

TEST_F(PressStart, FirstStartOpensTheProfileSlotsAfterTheMainMenu) {
    game.profile.first_profile_setup = true;
    open();
    press("press_start_prompt");
    // One millisecond short of PROFILE_SETUP_DELAY_MS the main menu is still up; the next
    // millisecond opens the profile slots.
    t.scheduler->advance(PROFILE_SETUP_DELAY_MS - 1);
    EXPECT_TRUE(game.screen.in_menu);
    EXPECT_FALSE(has("profile_slots"));
    t.scheduler->advance(1);
    settle();
    EXPECT_FALSE(game.screen.in_menu);
    EXPECT_TRUE(has("profile_slots"));
}

TEST_F(PressStart, ProfileSlotsStayClosedForKnownPlayersAndAtTheTable) {
    game.profile.first_profile_setup = false;
    open();
    press("press_start_prompt");
    t.scheduler->advance(PROFILE_SETUP_DELAY_MS);
    EXPECT_TRUE(game.screen.in_menu);

    // A newcomer who is quicker than the delay is not pulled away from the play menu.
    game.profile.first_profile_setup = true;
    // The window is already open, so the screen is shown again directly, without resizing.
    show_press_start_screen(game.menus);
    t.scheduler->advance(FIRST_DRAW_MS);
    press("press_start_prompt");
    // Opening the play menu before the delay ends means the timer must leave the mode panel in
    // place.
    click("OYNA");
    t.scheduler->advance(PROFILE_SETUP_DELAY_MS);
    EXPECT_TRUE(has("mode_panel"));
    EXPECT_FALSE(has("profile_slots"));
}

} // namespace
} // namespace orvik
