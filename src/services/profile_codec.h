#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/records.h"
#include "game/table_hand.h"

// One profile of the save file: the record as the file holds it (a JSON object whose keys come
// in the file's order) and the running state it stands for. Keys the game does not know, left
// by older versions, travel along in every record.
namespace orvik::profile_codec {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t PROFILE_NAME_LIMIT = 18;
inline constexpr std::size_t HAND_JOURNAL_LIMIT = 30;
// Money and counters are read at most this high: far past anything a game plays to, every amount
// below it is exact as a double, and adding winnings to it cannot overflow.
inline constexpr std::int64_t AMOUNT_CEILING = 1'000'000'000'000'000;
// Levels past the level table are kept, within what the chip rail and the level lookups count.
inline constexpr std::int64_t LEVEL_CEILING = 999;

// The lesson the tutorial resumes at, from 0; written after every other key, and only when the
// tutorial is under way past its first lesson.
inline constexpr std::string_view TUTORIAL_STEP_KEY = "tutorial_step";

// A stored value that could not be taken as it was.
struct Repair {
    std::string key;      // its place in the profile: "balance", "stats.prestige"
    std::string stored;   // the value as it was
    std::string repaired; // the value taken instead
};

// A stored profile made whole, and what had to be repaired to get there.
struct NormalizedProfile {
    Json record;
    std::vector<Repair> repairs;
};

// What a profile record becomes in the game's state.
struct ProfileFields {
    std::string player_name = "Oyuncu 1";
    std::int64_t balance = 1000;
    std::int64_t current_level = 1;
    StatsRecord stats;
    std::map<std::string, bool> achievements;
    std::vector<std::string> unlocked_themes{"KLASİK"};
    std::vector<std::string> unlocked_accessories;
    std::map<std::string, std::int64_t> accessory_shards;
    std::array<std::optional<std::string>, 4> accessory_slots;
    std::vector<JournalEntry> hand_journal;
    SkinProgress skin_progress;
    PlayerMemory race_player_memory;
    std::string game_mode = "CLASSIC";
    SettingsRecord settings;
    // The classic hand left unfinished, and the run under way; each only while there is one.
    std::optional<TableHand> hand_in_play;
    std::optional<KeptTable> run;
    // The level cash the run under way counts toward its target beside its balance.
    std::int64_t run_level_cash = 0;
    int tutorial_step = 0;
};

// Blanks collapsed and trimmed, at most 18 characters and no blank at the end of them; nothing
// left gives "Oyuncu".
std::string sanitize_profile_name(std::string_view name);

// A new profile.
Json get_default_profile_data(std::string_view name = "Oyuncu 1");

// A stored record repaired value by value, so that the result has every key of a profile and
// every value in a range the game can use: a value of the wrong kind takes its default, a number
// past its range is held at the nearest end, and each such repair is listed. `fallback_name`
// names a profile stored without a name.
NormalizedProfile normalize_profile_data(const Json& data, std::string_view fallback_name = "Oyuncu 1");

// The profile of a file from before profile slots: the same keys, the name under
// "player_name".
NormalizedProfile legacy_save_to_profile(const Json& data);

// The running state of a record, repaired as normalize_profile_data does (a default profile
// when `data` is not an object). `borderless_fullscreen` is the installation's window setting
// that the profile's settings mirror.
ProfileFields read_profile(const Json& data, std::string_view fallback_name, bool borderless_fullscreen);

// The record of a running state, keys in the file's order.
Json write_profile(const ProfileFields& fields);

// Whether a profile record's key is one the game writes itself (and so never carries over from
// an older record).
bool is_profile_key(std::string_view key);

} // namespace orvik::profile_codec
