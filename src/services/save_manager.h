#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QDateTime>
#include <nlohmann/json.hpp>

#include "services/profile_codec.h"

namespace orvik {

// The save file: five profile slots, the active slot and the installation's window setting,
// read at start-up and written whole after every change worth keeping. What the running game
// makes of a profile is the profile flow's business; this module knows the file.
namespace save_manager {

using Json = nlohmann::ordered_json;
// Slot key "1".."5" to a profile record, or nothing for an empty slot.
using ProfileSlots = std::map<std::string, std::optional<Json>>;

inline constexpr std::string_view SAVE_FILE = "kayit.json";
// Held by the game that plays from the folder, so that a second copy cannot write over it.
inline constexpr std::string_view LOCK_FILE = "kayit.json.kilit";
inline constexpr std::int64_t SAVE_VERSION = 2;
inline constexpr int PROFILE_SLOT_COUNT = 5;
inline const Json DEFAULT_GLOBAL_SETTINGS = {{"borderless_fullscreen", false}};

using profile_codec::get_default_profile_data;
using profile_codec::legacy_save_to_profile;
using profile_codec::normalize_profile_data;
using profile_codec::sanitize_profile_name;

ProfileSlots empty_profile_slots();
// "Oyuncu {slot}": the name of a profile stored without one.
std::string fallback_profile_name(std::string_view slot);
// The cleaned name of a stored profile record.
std::string stored_profile_name(const Json& record, std::string_view slot);
// Exactly the keys "1".."5"; a slot that is not a non-empty object is empty. An active key
// outside them becomes "1".
std::pair<ProfileSlots, std::string> normalize_profile_slots(const ProfileSlots& slot_records,
                                                             std::string_view active_slot);

// The file's "global_settings" over the defaults, "borderless_fullscreen" always a flag.
Json get_global_settings_from_save(const Json& data, const Json& active_profile);

// A save file as the game uses it: every slot repaired, the active one filled.
struct SaveFile {
    ProfileSlots slot_records;
    std::string active;
    Json global_settings;
    // One "[UYARI]" line per value repaired and per stored slot dropped.
    std::vector<std::string> warnings;
};

// The slots of a parsed save file, a file from before profile slots (one with neither
// "profiles" nor "save_version") read as slot "1". Bad values are repaired profile by profile;
// only a file whose layout is wrong throws json_values::ValueError.
SaveFile read_save_file(const Json& data);
// The same from the file's text: also throws Json::parse_error for text that is not JSON and
// json_values::TooDeep for values nested too deep.
SaveFile load_save_text(std::string_view text);

// The text written to the file: every slot, the active key and the window setting.
std::string save_file_text(const ProfileSlots& slot_records, std::string_view active,
                           bool borderless_fullscreen);

// Whether the installation's window setting asks for borderless full screen.
bool borderless_flag(const Json& global_settings);

// Renames an unusable save to "<name>.bozuk-YYYYMMDD-HHMMSS" beside it (with "-2", "-3", ...
// when that name is taken), so that the next save cannot destroy the player's progress. The new
// path, or nothing when the file could not be moved; one diagnostic line either way.
std::optional<std::filesystem::path> keep_damaged_save(const std::filesystem::path& path,
                                                       const QDateTime& now);

} // namespace save_manager
} // namespace orvik
