#pragma once

#include <string_view>

#include "scene/table_view.h"

namespace orvik {

// The card themes that move while a hand is in play: ELMAS cards sparkle, the ŞEYTAN cards'
// shine sweeps across them and the LAS_VEGAS neon pulses. Each runs on a self-re-arming timer,
// only on the table, only for its own theme and only until the hand is over. The sparkles are
// items of their own, redrawn alone on each tick; shine and neon are part of the card drawing, so
// their ticks advance the phase and lay the cards again (the shine's only while it lies on a card).
namespace card_theme_effects {

inline constexpr std::string_view GLITTER_TAG = "diamond_glitter";
inline constexpr int GLITTER_TICK_MS = 120;
inline constexpr int SHINE_TICK_MS = 50;
inline constexpr int NEON_TICK_MS = 80;
inline constexpr int GLITTER_PHASES = 12;
inline constexpr double SHINE_PHASES = 64;
inline constexpr double NEON_PHASES = 48;

// Called by the table's renderer on every render: the sparkles (drawn at once) and the neon once
// the hands are drawn, the shine as the last step. They start the effect when its theme is on
// and a hand is in play, and stop it otherwise. A chain of ticks keeps the `show_all` of the
// render that started it.
void update_diamond_glitter_animation(const TableView& view, double w, double h, bool show_all);
void update_vegas_neon_animation(const TableView& view, bool show_all);
void update_devil_card_shine_animation(const TableView& view, bool show_all);

// Draws the sparkles of the current phase over the cards in place, below the panels and
// overlays drawn after them.
void draw_diamond_glitter_overlay(const TableView& view, double w, double h, bool show_all);

// Cancel the effect's pending tick; the sparkles' stop also removes them from the table.
void stop_diamond_glitter(const TableView& view);
void stop_devil_card_shine(const TableView& view);
void stop_vegas_neon_animation(const TableView& view);

} // namespace card_theme_effects
} // namespace orvik
