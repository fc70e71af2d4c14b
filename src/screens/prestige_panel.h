#pragma once

#include "screens/menu_view.h"

namespace orvik {

// The two panels of a prestige over the profile screen: the question before it, and its rewards
// after it, each framed and buttoned as the profile screen's own. Escape answers either as its
// quiet button does.
namespace prestige_panel {

// The tag every item of the panels carries.
inline constexpr std::string_view TAG = "prestige_panel";

// What a prestige resets, what it keeps and what it pays, the career bonus before and after:
// "PRESTİJ YAP" does it, "VAZGEÇ" (or Escape) closes the panel and nothing changes.
void show_prestige_confirm(const MenuView& view);

// The rewards of the prestige just done (`view.screen.prestige_reward`), if they are waiting:
// shown once, until "TAMAM" (or Escape) lets them go. The profile screen calls it after every
// drawing of itself.
void show_pending_reward(const MenuView& view);

// Closes whichever panel is up; a waiting reward counts as seen.
void close(const MenuView& view);

} // namespace prestige_panel
} // namespace orvik
