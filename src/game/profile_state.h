#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/records.h"

namespace orvik {

// The five profile slots as the save file holds them, which one is playing, and its settings.
struct ProfileState {
    // Slot key "1".."5" to a stored record, or nothing for an empty slot.
    std::map<std::string, std::optional<nlohmann::ordered_json>> profile_slots;
    std::string active_profile_slot = "1";
    std::string player_name = "Oyuncu 1";
    // No save could be loaded: the slots screen asks the new player's name first.
    bool first_profile_setup = false;
    nlohmann::ordered_json global_settings = {{"borderless_fullscreen", false}};
    SettingsRecord settings;
    // Why this game does not write the save file, when it must not: another copy plays from the
    // folder, or a damaged file could not be moved out of the way. Saves then say so instead.
    std::optional<std::string> saving_off;
    // A failed save has been shown on screen; later failures of this run only print their line.
    bool save_failure_shown = false;
};

} // namespace orvik
