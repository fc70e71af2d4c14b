#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_actions.h"
#include "scene/table_view.h"

namespace orvik {

class Canvas;

// The game screen: the top bar with the money labels, the table canvas, the bottom bar with the
// action buttons and the chip rail, and the composition of the table picture.
namespace game_screen_ui {

inline constexpr int RESIZE_DEBOUNCE_MS = 80;
inline constexpr int LAYOUT_RETRY_MS = 50;
inline constexpr int RAIL_HEIGHT = 86;
// One wheel step or one arrow press moves the rail by this many tenths of its visible width.
inline constexpr int RAIL_SCROLL_UNITS = 3;
inline constexpr int ACTION_BUTTON_HEIGHT = 52;

struct ActionButtonSpec {
    std::string_view text;
    std::string_view color;
    std::function<void()> GameActions::*command;
};

// A mode's action buttons in their order on screen, with their width and side margin.
struct ActionBar {
    std::vector<ActionButtonSpec> buttons;
    int width;
    int margin;
};
ActionBar action_bar(std::string_view mode);

// Builds the screen inside main_container and draws the scene once.
void setup_game_ui(const TableView& view);
// (Re)builds the chip rail with the chips of the current level.
void build_chip_controls(const TableView& view);
// Rewrites the five labels from the state.
void update_labels(const TableView& view);
// Redraws the table from the state; `show_all` shows the dealer's second card face up.
void render_scene(const TableView& view, bool show_all = false);
// Lays only the cards at rest anew, for a theme effect that changes nothing else (the neon, the
// shine); the whole table when the cards' items no longer match those lying there.
void redraw_cards(const TableView& view, bool show_all);

// Draws every action and chip button again in its state, so a glow follows its phase; a button
// that is gone is skipped.
void rerender_buttons(const TableView& view);

// Dims the action buttons and chips that cannot act now and lights the others again.
void refresh_buttons(const TableView& view);

// Scrolls the rail by `units` tenths of its visible width, kept within its contents.
void scroll_rail(Canvas& rail, int units);

} // namespace game_screen_ui
} // namespace orvik
