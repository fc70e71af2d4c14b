/*
 * Reads a parsed save file into a SaveFile and writes one back as text. read_save_file picks the
 * layout: an object under "profiles" goes to read_slots, and a file with neither "profiles" nor
 * "save_version" goes to read_legacy. read_slots warns about stored slots it drops, trims the
 * slots to keys "1".."5" through normalize_profile_slots, repairs each filled profile through
 * profile_codec and records one warning per repair, and makes sure the active slot holds a
 * profile. Both readers take the installation's window setting from get_global_settings_from_save.
 * save_file_text writes the whole file again, and keep_damaged_save moves an unusable file aside
 * so that it is not overwritten.
 */
#include "services/save_manager.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "platform/diagnostics.h"
#include "services/json_values.h"

namespace orvik::save_manager {

namespace {

using profile_codec::NormalizedProfile;

// A file without "active_profile" plays slot "1". A stored key outside "1".."5" is also turned
// into "1", later, by normalize_profile_slots.
std::string active_key_of(const Json& data) {
    const auto found = data.find("active_profile");
    return found == data.end() ? "1" : json_values::as_text(*found);
}

// One warning line per repaired value, naming the slot, the profile and the key.
void note_repairs(std::vector<std::string>& warnings, std::string_view slot,
                  const NormalizedProfile& profile) {
    // The record has already been through normalize_profile_data and must hold a string "name",
    // because get<std::string> throws a type error on anything else.
    const std::string prefix =
        "[UYARI] Profil " + std::string(slot) + " (" + profile.record["name"].get<std::string>() + "): \"";
    for (const profile_codec::Repair& repair : profile.repairs)
        warnings.push_back(prefix + repair.key + "\" değeri " + repair.stored + " kullanılamadı; yerine " +
                           repair.repaired + " alındı.");
}

// A stored slot that is neither a profile nor empty is dropped at the next save: say so.
void note_dropped_slots(std::vector<std::string>& warnings, const Json& profiles) {
    // Null is an empty slot and an object under a known key is kept, so neither gets a warning.
    // Anything else under "1".."5", and every unknown key, is reported.
    const ProfileSlots known = empty_profile_slots();
    for (auto item = profiles.begin(); item != profiles.end(); ++item) {
        const bool known_slot = known.contains(item.key());
        if (item.value().is_null() || (known_slot && item.value().is_object()))
            continue;
        const std::string reason = known_slot ? "bir profil değil" : "tanınmayan yuva";
        warnings.push_back("[UYARI] Profil " + item.key() + ": kayıt " + reason + " (" +
                           json_values::shown(item.value()) + "); yuva boş sayıldı.");
    }
}

SaveFile read_slots(const Json& data) {
    SaveFile file;
    // Only reached when read_save_file has found "profiles" as an object. The const operator[]
    // needs the key to be present.
    const Json& profiles = data["profiles"];
    note_dropped_slots(file.warnings, profiles);
    ProfileSlots stored;
    for (auto item = profiles.begin(); item != profiles.end(); ++item)
        stored[item.key()] = item.value();
    // Unknown keys are dropped here, non-object or empty records become empty slots, and an active
    // key outside "1".."5" becomes "1".
    std::tie(file.slot_records, file.active) = normalize_profile_slots(stored, active_key_of(data));
    for (auto& [key, record] : file.slot_records) {
        if (!record)
            continue;
        // A profile stored without a name is repaired to "Oyuncu N" for its own slot N.
        NormalizedProfile profile = normalize_profile_data(*record, fallback_profile_name(key));
        note_repairs(file.warnings, key, profile);
        record = std::move(profile.record);
    }
    // An empty active slot moves to the first filled slot in key order, so with "2" active but
    // only "3" and "5" filled, "3" becomes active. With no slot filled, "1" gets a fresh default
    // profile. Repairs made by this second pass are not added to the warnings.
    if (!file.slot_records[file.active]) {
        const auto filled =
            std::ranges::find_if(file.slot_records, [](const auto& slot) { return slot.second.has_value(); });
        file.active = filled == file.slot_records.end() ? "1" : filled->first;
        file.slot_records[file.active] =
            normalize_profile_data(file.slot_records[file.active].value_or(get_default_profile_data()),
                                   fallback_profile_name(file.active))
                .record;
    }
    // The active profile is only consulted when the file has no usable "global_settings".
    file.global_settings = get_global_settings_from_save(data, *file.slot_records[file.active]);
    return file;
}

// The single old profile goes into slot "1", and the other four slots stay empty.
SaveFile read_legacy(const Json& data) {
    SaveFile file;
    NormalizedProfile profile = legacy_save_to_profile(data);
    note_repairs(file.warnings, "1", profile);
    file.slot_records = empty_profile_slots();
    file.slot_records["1"] = std::move(profile.record);
    file.active = "1";
    file.global_settings = get_global_settings_from_save(data, *file.slot_records["1"]);
    return file;
}

} // namespace

std::string fallback_profile_name(std::string_view slot) {
    return "Oyuncu " + std::string(slot);
}

// A record without "name" gets the fallback name. A stored name is read as text and then
// sanitised.
std::string stored_profile_name(const Json& record, std::string_view slot) {
    const auto name = record.find("name");
    return name == record.end() ? fallback_profile_name(slot)
                                : sanitize_profile_name(json_values::as_text(*name));
}

ProfileSlots empty_profile_slots() {
    ProfileSlots slot_records;
    // Keys are the strings "1".."5". With single digits the map's text order matches the numeric
    // order, which read_slots relies on when it looks for the first filled slot.
    for (int number = 1; number <= PROFILE_SLOT_COUNT; ++number)
        slot_records[std::to_string(number)] = std::nullopt;
    return slot_records;
}

std::pair<ProfileSlots, std::string> normalize_profile_slots(const ProfileSlots& slot_records,
                                                             std::string_view active_slot) {
    ProfileSlots normalized = empty_profile_slots();
    for (const auto& [key, record] : slot_records) {
        // A record is kept only under a known key and only as a non-empty object. Everything else
        // leaves its slot empty.
        if (normalized.contains(key) && record && record->is_object() && !record->empty())
            normalized[key] = record;
    }
    const std::string active = normalized.contains(std::string(active_slot)) ? std::string(active_slot) : "1";
    return {std::move(normalized), active};
}

Json get_global_settings_from_save(const Json& data, const Json& active_profile) {
    Json global = DEFAULT_GLOBAL_SETTINGS;
    const auto stored = data.is_object() ? data.find("global_settings") : data.end();
    // A stored object is copied key by key over the defaults, so keys the game does not know
    // survive in the returned settings.
    if (data.is_object() && stored != data.end() && stored->is_object()) {
        for (auto item = stored->begin(); item != stored->end(); ++item)
            global[item.key()] = item.value();
    } else if (active_profile.is_object() && active_profile.contains("settings") &&
               active_profile["settings"].is_object() &&
               active_profile["settings"].contains("borderless_fullscreen")) {
        // Normalised profiles no longer hold the key, so an old file starts windowed.
        global["borderless_fullscreen"] = active_profile["settings"]["borderless_fullscreen"];
    }
    // Whatever the source, the value is forced to a plain bool. A non-object settings value gives
    // false.
    global["borderless_fullscreen"] = borderless_flag(global);
    return global;
}

bool borderless_flag(const Json& global_settings) {
    return global_settings.is_object() &&
           json_values::truthy(global_settings.value("borderless_fullscreen", Json()));
}

SaveFile read_save_file(const Json& data) {
    if (!data.is_object())
        throw json_values::ValueError("kayıt dosyası bir JSON nesnesi değil");
    const auto profiles = data.find("profiles");
    if (profiles != data.end() && profiles->is_object())
        return read_slots(data);
    // Only a file without either key is from before profile slots; anything else read as one
    // would lose every other profile at the next save.
    if (profiles != data.end())
        throw json_values::ValueError("\"profiles\" bir nesne değil: " + json_values::shown(*profiles));
    if (data.contains("save_version"))
        throw json_values::ValueError("sürümlü kayıtta \"profiles\" yok");
    // A versioned file that lacks "profiles" has already thrown above.
    return read_legacy(data);
}

SaveFile load_save_text(std::string_view text) {
    return read_save_file(json_values::parse(text));
}

std::string save_file_text(const ProfileSlots& slot_records, std::string_view active,
                           bool borderless_fullscreen) {
    Json profiles = Json::object();
    for (const auto& [key, record] : slot_records)
        profiles[key] = record ? *record : Json(nullptr);
    Json global = Json::object();
    global["borderless_fullscreen"] = borderless_fullscreen;
    Json data = Json::object();
    data["save_version"] = SAVE_VERSION;
    data["active_profile"] = std::string(active);
    data["global_settings"] = std::move(global);
    data["profiles"] = std::move(profiles);
    return data.dump(4, ' ', false);
}

std::optional<std::filesystem::path> keep_damaged_save(const std::filesystem::path& path,
                                                       const QDateTime& now) {
    const std::string stem = path.string() + ".bozuk-" + now.toString("yyyyMMdd-HHmmss").toStdString();
    std::filesystem::path kept = stem;
    std::error_code error;
    // symlink_status also counts a dangling link as a taken name. The first clash tries "-2", then
    // "-3", and so on.
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(kept, error)); ++copy)
        kept = stem + "-" + std::to_string(copy);
    // The rename overwrites any error left by the existence checks, so only the move itself
    // decides the outcome.
    std::filesystem::rename(path, kept, error);
    if (error) {
        log_line("[HATA] Bozuk kayıt dosyası saklanamadı: " + error.message());
        return std::nullopt;
    }
    log_line("[UYARI] Bozuk kayıt dosyası şu adla saklandı: " + kept.string());
    return kept;
}

} // namespace orvik::save_manager
