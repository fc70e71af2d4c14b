#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "game/game_actions.h"
#include "game/profile_state.h"
#include "game/progress_state.h"
#include "game/run_state.h"
#include "game/screen_state.h"
#include "images/game_assets.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "screens/catalogue_state.h"
#include "ui/game_window.h"

namespace orvik {

// A card drifting down the main menu.
struct FallingCard {
    int x = 0;
    double y = 0;
    double s = 0;
    std::pair<std::string, std::string> c; // suit symbol and colour
    std::optional<ItemId> item;            // its picture on the menu canvas, once placed
};

// The menu screens' widgets and animations.
struct MenuWidgets {
    QPointer<Canvas> menu_canvas; // the full-window canvas of the menus
    QPointer<QWidget> menu_btn_frame;
    QPointer<QWidget> sett_f; // the settings screen's frame
    std::optional<TimerId> menu_animation_job;
    std::vector<FallingCard> falling_cards;
    std::optional<TimerId> press_start_job;
    int press_start_phase = 0;
    // The shop's, the collection's and their windows'.
    CatalogueWidgets catalogue;
};

// What the menu screens see of the game. They read the profiles, the run under way and the
// collection, change only their own widgets, the window and which kind of screen is shown, and
// send every other change out through `actions`.
struct MenuView {
    const ProfileState& profile;
    const RunState& run;
    const ProgressState& progress;
    const GameActions& actions;

    MenuWidgets& widgets;
    ScreenState& screen;
    GameWindow& window;
    const GameAssets& assets;
    Scheduler& scheduler;
    Random& random;
};

} // namespace orvik
