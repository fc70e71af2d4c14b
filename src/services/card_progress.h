#pragma once

#include <cstdint>
#include <string>

// Levels of the two progressing card themes, as pure functions of the player's numbers. The
// progression feeds them from the stats and skin progress.
namespace orvik::card_progress {

// Devil-card level 1..5 from the dollars won with the devil card equipped.
int devil_card_level(std::int64_t devil_winnings);

// "LV {level}/5 - ${winnings}/${next_threshold}", or "LV 5/5 - MAKS" at the top level.
std::string devil_card_progress_label(std::int64_t devil_winnings);

// Run-card level 0..5 from the count of successful runs; 0 before the first run.
int run_theme_level(std::int64_t successful_runs);

} // namespace orvik::card_progress
