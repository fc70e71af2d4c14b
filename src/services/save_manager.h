#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QDateTime>
#include <nlohmann/json.hpp>

#include "services/profile_codec.h"

namespace orvik {

class BlackjackVelmoraMaster;

// The save file: five profile slots, the active slot and the installation's window setting,
// read at start-up and written whole after every change worth keeping.
namespace save_manager {

using Json = nlohmann::ordered_json;
// Slot key "1".."5" to a profile record, or nothing for an empty slot.
using ProfileSlots = std::map<std::string, std::optional<Json>>;

inline constexpr std::string_view SAVE_FILE = "kayit.json";
inline constexpr std::int64_t SAVE_VERSION = 2;
inline constexpr int PROFILE_SLOT_COUNT = 5;
inline const Json DEFAULT_GLOBAL_SETTINGS = {{"borderless_fullscreen", false}};

using profile_codec::get_default_profile_data;
using profile_codec::legacy_save_to_profile;
using profile_codec::normalize_profile_data;
using profile_codec::sanitize_profile_name;

ProfileSlots empty_profile_slots();
// Exactly the keys "1".."5"; a slot that is not a non-empty object is empty. An active key
// outside them becomes "1".
std::pair<ProfileSlots, std::string> normalize_profile_slots(const ProfileSlots& slot_records,
                                                             std::string_view active_slot);

// The file's "global_settings" over the defaults, "borderless_fullscreen" always a flag.
Json get_global_settings_from_save(const Json& data, const Json& active_profile);

// The record written for the running profile. A race or a tutorial in progress is never
// stored: the profile keeps the balance and mode it had before.
Json snapshot_profile_data(const BlackjackVelmoraMaster& game);
// Makes a profile record the running state and clears the table. Throws
// json_values::ValueError, changing nothing, when a value cannot be converted.
void apply_profile_data(BlackjackVelmoraMaster& game, const Json& data,
                        std::string_view fallback_name = "Oyuncu");
// One new profile in slot "1", applied: the state when nothing can be loaded.
Json apply_default_profile(BlackjackVelmoraMaster& game, std::string_view name = "Oyuncu 1");
// Repairs the running profile and recounts what derives from it.
void ensure_profile_fields(BlackjackVelmoraMaster& game);

std::filesystem::path save_file_path(const BlackjackVelmoraMaster& game);
// Reads the file into the controller; true when a fresh profile had to be made instead. An
// existing file that cannot be used is first moved aside (see keep_damaged_save).
bool load_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path);
// Writes every slot, the running profile freshly snapshotted. The file is put together here
// and written on `game.save_writer`'s thread, which reports the outcome; a failure leaves the
// file on disk as it was. `game.save_writer.wait()` waits for the disk.
void save_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path);

// The controller's start-up load (sets `first_profile_setup`) and its save.
void load_game(BlackjackVelmoraMaster& game);
void save_game(BlackjackVelmoraMaster& game);

// Renames an unusable save to "<name>.bozuk-YYYYMMDD-HHMMSS" beside it (with "-2", "-3", ...
// when that name is taken), so that the next save cannot destroy the player's progress. The new
// path, or nothing when the file could not be moved; one diagnostic line either way.
std::optional<std::filesystem::path> keep_damaged_save(const std::filesystem::path& path,
                                                       const QDateTime& now);

} // namespace save_manager
} // namespace orvik
