#pragma once

#include <cstdint>
#include <string>

#include "screens/menu_view.h"

namespace orvik {

// The player's profile ("OYUNCU PROFİLİ"): statistics, the equipped items as a showcase, the
// career, the prestige when the top level allows it, and the list of achievements over it.
namespace profile_screen {

// How long the main menu waits after the profile screen is left.
inline constexpr int BACK_DELAY_MS = 180;

void show_stats_panel(const MenuView& view);
// Opens the achievement list over the profile screen.
void show_achievements_window(const MenuView& view);
void close_achievements_window(const MenuView& view);

// "%{value}" with one decimal: the share of won hands among all hands (no hands count as one).
std::string hand_win_rate(const StatsRecord& stats);
// Successful runs among all runs, 0.0 without runs.
std::string run_rate(const StatsRecord& stats);
// The share of the player's decisions that were the coach's best move, written as the win rate
// is; "-" before the first decision.
std::string strategy_rate(const StatsRecord& stats);

} // namespace profile_screen
} // namespace orvik
