#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "screens/menu_view.h"

class QWidget;

namespace orvik {

// What every full-window menu screen does with the main container and its menu canvas.
namespace menu_screen {

// The embedded button widgets of the menus carry this tag.
inline constexpr std::string_view MENU_WINDOW_TAG = "menu_window";
// Clear space between the glyphs of the logo's two lines.
inline constexpr double LOGO_GAP = 10;

// Destroys every widget of the main container but `keep`.
void destroy_container_widgets(const MenuView& view, const QWidget* keep = nullptr);

// Stops the press-start blink and the falling cards: the cards are gone and both timers
// forgotten.
void stop_menu_animations(const MenuView& view);

// Destroys every widget of the main container and fills it with a fresh, empty menu canvas.
Canvas& new_menu_canvas(const MenuView& view);

// Keeps the menu canvas (a fresh one when there is none) but deletes all its items and embedded
// widgets, forgets the previous screen's resize redraw, and destroys every other widget of the
// main container.
Canvas& clear_menu_canvas(const MenuView& view);

// Lays the screen just drawn out again by `redraw` whenever the window changes size; the next
// screen's clear_menu_canvas forgets it.
void redraw_on_resize(Canvas& canvas, std::function<void()> redraw);

// A text's options, its lines centred on one another.
ItemOptions text(std::string words, std::string_view fill, Font font, std::vector<std::string> tags = {});
// Writes `words` at (x, y) by the anchor's point, wrapped at `wrap` pixels when given.
ItemId write(Canvas& canvas, double x, double y, std::string words, std::string_view fill, Font font,
             Anchor anchor, std::vector<std::string> tags, double wrap = 0);
// The bold faces the menus write in.
Font georgia(int size);
Font segoe(int size);

// Embeds `widget`, a child of the canvas, centred on (x, y), tagged "menu_window".
void embed(Canvas& canvas, QWidget* widget, double x, double y);

} // namespace menu_screen
} // namespace orvik
