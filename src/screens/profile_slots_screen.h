#pragma once

#include "screens/menu_view.h"

namespace orvik {

// The five profile slots of the save file side by side: create a profile in an empty slot,
// switch to another one, rename or delete one. Every operation saves and draws the whole screen
// again.
namespace profile_slots_screen {

inline constexpr int BACK_DELAY_MS = 180;

// Saves, then draws the screen.
void open_profile_slots(const MenuView& view);

} // namespace profile_slots_screen
} // namespace orvik
