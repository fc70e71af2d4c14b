/*
 * Builds the menu screens in fixed states and grabs the window as an image, for the screenshot
 * option. Each branch of `render` opens the main menu (or the press-start screen) and lets the
 * window settle before any panel is opened over it. Some branches first write sample data into the
 * game, such as stats, levels or extra profile slots, so the panels have something to show. One
 * last event pass comes before the grab. An unrecognised screen name gets no image, and the game
 * is left unchanged.
 */
#include "app/menu_screenshots.h"

#include <QApplication>

#include "app/blackjack_velmora_master.h"
#include "screens/card_preview_window.h"
#include "screens/collection_screen.h"
#include "screens/item_detail_window.h"
#include "screens/main_menu.h"
#include "screens/play_menu.h"
#include "screens/press_start_screen.h"
#include "screens/prestige_panel.h"
#include "screens/profile_screen.h"
#include "screens/profile_slots_screen.h"
#include "screens/settings_screen.h"
#include "screens/shop_screen.h"
#include "services/save_manager.h"

namespace orvik::menu_screenshots {

namespace {

// Enough ticks for the first cards to have reached the bottom.
constexpr int FALLING_TICKS = 400;

// Runs the falling-card animation by hand for a fixed number of frames, so the picture shows cards
// already spread down the screen instead of the first frame.
void rain(BlackjackVelmoraMaster& game) {
    for (int tick = 0; tick < FALLING_TICKS; ++tick) {
        // A pending animation job is cancelled before each direct call, so the falling cards are
        // advanced only by this loop and not also by the scheduler.
        if (game.menu_widgets.menu_animation_job)
            game.scheduler.cancel(*game.menu_widgets.menu_animation_job);
        main_menu::animate_falling_cards(game.menus);
    }
}

// Puts a filled-in profile into the given slot, starting from the default profile for that name.
void add_profile(BlackjackVelmoraMaster& game, const std::string& slot, const std::string& name,
                 std::int64_t balance, std::int64_t level, std::int64_t prestige, std::int64_t points) {
    save_manager::Json profile = save_manager::get_default_profile_data(name);
    profile["balance"] = balance;
    profile["current_level"] = level;
    profile["career_points"] = points;
    // Level and points are written both at the profile's top level and under "stats", so either
    // place the slots screen reads shows the same values.
    profile["stats"]["current_level"] = level;
    profile["stats"]["prestige"] = prestige;
    profile["stats"]["career_points"] = points;
    game.profile.profile_slots[slot] = profile;
}

} // namespace

void show_settled(QWidget& root) {
    // Each pass lets Qt handle the resize and layout events that the previous one queued.
    constexpr int PASSES = 4;
    root.show();
    for (int pass = 0; pass < PASSES; ++pass)
        QApplication::processEvents();
}

std::optional<QImage> render(BlackjackVelmoraMaster& game, QWidget& root, const std::string& screen) {
    // The branches differ only in the game state they set up and which panel they open; all of
    // them finish with the shared event pass and grab at the end.
    if (screen == "press_start") {
        press_start_screen::show_press_start_screen(game.menus);
        show_settled(root);
        // The content is drawn after the window has settled, so it is laid out at the window's
        // final size.
        press_start_screen::draw_press_start_content(game.menus);
    } else if (screen == "main_menu") {
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        main_menu::draw_menu_content(game.menus);
        // The falling cards come after the menu content so they are drawn over a finished menu.
        rain(game);
    } else if (screen == "play_menu" || screen == "mode_info") {
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        play_menu::open_play_menu(game.menus);
        if (screen == "mode_info")
            play_menu::toggle_mode_info_panel(game.menus);
    } else if (screen == "settings") {
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        settings_screen::open_settings(game.menus);
    } else if (screen == "profiles") {
        // Two extra slots are filled before the menu opens, so the slots screen lists three
        // profiles: these two and the player's own.
        add_profile(game, "2", "Deniz", 4200, 3, 1, 860);
        add_profile(game, "4", "Ayşe Nur", 12500, 6, 2, 2140);
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        profile_slots_screen::open_profile_slots(game.menus);
    } else if (screen == "shop" || screen == "shop_accessories" || screen == "shop_shard" ||
               screen == "detail" || screen == "card_preview") {
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        // Maps the screen name to a shop tab: "shop_accessories" gives ACCESSORY, "shop_shard"
        // gives SHARD, and every other name here ("shop", "detail", "card_preview") gives CARD.
        const std::string category = screen == "shop_accessories" ? "ACCESSORY"
                                     : screen == "shop_shard"     ? "SHARD"
                                                                  : "CARD";
        shop_screen::open_shop(game.menus, category);
        // The shop's own layout is processed before a detail or preview window opens over it.
        QApplication::processEvents();
        if (screen == "detail")
            item_detail_window::open_shop_item_detail(game.menus, "ŞEYTAN", "CARD");
        if (screen == "card_preview")
            card_preview_window::open_card_preview_window(game.menus, "LAS_VEGAS");
    } else if (screen == "profile" || screen == "achievements") {
        // The stats are set before the panel is built, so it shows 3 wins, 1 loss and 4 games.
        game.progress.stats.wins = 3;
        game.progress.stats.losses = 1;
        game.progress.stats.total_games = 4;
        // The accessory is both put in slot 1 and listed as unlocked, so the profile shows it as
        // owned and worn.
        game.progress.accessory_slots[1] = "VISKI";
        game.progress.unlocked_accessories.push_back("VISKI");
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        profile_screen::show_stats_panel(game.menus);
        if (screen == "achievements")
            profile_screen::show_achievements_window(game.menus);
    } else if (screen == "prestige_confirm" || screen == "prestige_reward") {
        // Level 6 and prestige 1 are written to both the progress and its stats, so the
        // confirmation panel and a real prestige both work from the same state.
        game.progress.current_level = 6;
        game.progress.stats.current_level = 6;
        game.progress.stats.xp = 1730;
        game.progress.stats.prestige = 1;
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        profile_screen::show_stats_panel(game.menus);
        if (screen == "prestige_confirm")
            prestige_panel::show_prestige_confirm(game.menus);
        else
            game.game_actions.perform_prestige();
    } else if (screen == "inventory") {
        main_menu::show_main_menu(game.menus);
        show_settled(root);
        collection_screen::open_inventory(game.menus, "TABLE");
    } else {
        // Returning nothing here leaves the game unchanged, so the caller can still draw the name
        // as a table screen.
        return std::nullopt;
    }
    // One more pass lets the last-opened panel lay itself out before the grab.
    QApplication::processEvents();
    return root.grab().toImage();
}

} // namespace orvik::menu_screenshots
