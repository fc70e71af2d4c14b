// Every menu screen as a new player opens it: no frame line runs through the glyphs of a text.
#include "menu_fixture.h"
#include "screens/collection_screen.h"
#include "screens/main_menu.h"
#include "screens/play_menu.h"
#include "screens/profile_screen.h"
#include "screens/profile_slots_screen.h"
#include "screens/settings_screen.h"
#include "screens/shop_screen.h"
#include "ui/line_crossings.h"

namespace orvik {
namespace {

class ScreenLines : public testing::MenuScreens {};

// Opens each screen in turn without closing the one before, so each case starts from whatever
// state the previous screen left.
TEST_F(ScreenLines, NoFrameLineRunsThroughATextOnAnyMenuScreen) {
    struct Case {
        std::string name;
        std::function<void()> open;
    };
    // Every lambda captures this reference, so all cases open their screens through the same menu
    // view.
    const MenuView& menus = game.menus;
    const Case cases[] = {
        {"main menu", [&] { main_menu::show_main_menu(menus); }},
        {"play menu", [&] { play_menu::open_play_menu(menus); }},
        {"mode information", [&] { play_menu::toggle_mode_info_panel(menus); }},
        {"settings", [&] { settings_screen::open_settings(menus); }},
        {"profile slots", [&] { profile_slots_screen::open_profile_slots(menus); }},
        {"shop: cards", [&] { shop_screen::open_shop(menus, "CARD"); }},
        {"shop: tables", [&] { shop_screen::open_shop(menus, "TABLE"); }},
        {"shop: accessories", [&] { shop_screen::open_shop(menus, "ACCESSORY"); }},
        {"collection: cards", [&] { collection_screen::open_inventory(menus, "CARD"); }},
        {"collection: tables", [&] { collection_screen::open_inventory(menus, "TABLE"); }},
        {"collection: accessories", [&] { collection_screen::open_inventory(menus, "ACCESSORY"); }},
        {"profile", [&] { profile_screen::show_stats_panel(menus); }},
    };
    // The main menu is shown first, as for a new player arriving from the press-start screen.
    show();
    main_menu::show_main_menu(menus);
    settle();
    for (const Case& c : cases) {
        c.open();
        settle();
        // texts_crossed_by_lines lists each text crossed by a frame line. An empty list passes,
        // and on failure the case name tells which screen failed.
        EXPECT_EQ(testing::texts_crossed_by_lines(menu()), std::vector<std::string>{}) << c.name;
    }
}

} // namespace
} // namespace orvik
