#include "services/save_manager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/diagnostics.h"
#include "services/json_values.h"

namespace orvik::save_manager {

namespace {

std::string active_key_of(const Json& data) {
    const auto found = data.find("active_profile");
    return found == data.end() ? "1" : json_values::as_text(*found);
}

SaveFile read_slots(const Json& data) {
    ProfileSlots stored;
    const Json& profiles = data["profiles"];
    for (auto item = profiles.begin(); item != profiles.end(); ++item)
        stored[item.key()] = item.value();
    auto [slot_records, active] = normalize_profile_slots(stored, active_key_of(data));
    for (auto& [key, record] : slot_records) {
        if (record)
            record = normalize_profile_data(*record, fallback_profile_name(key));
    }
    if (!slot_records[active]) {
        const auto filled =
            std::ranges::find_if(slot_records, [](const auto& slot) { return slot.second.has_value(); });
        active = filled == slot_records.end() ? "1" : filled->first;
        slot_records[active] = normalize_profile_data(
            slot_records[active].value_or(get_default_profile_data()), fallback_profile_name(active));
    }
    Json global = get_global_settings_from_save(data, *slot_records[active]);
    // Every profile is read once now, so that a value no profile switch could use fails here,
    // where the file is still kept, and never in the middle of a game.
    for (const auto& [key, record] : slot_records) {
        if (record && key != active)
            profile_codec::read_profile(*record, fallback_profile_name(key), borderless_flag(global));
    }
    return {std::move(slot_records), std::move(active), std::move(global)};
}

SaveFile read_legacy(const Json& data) {
    Json profile = legacy_save_to_profile(data);
    ProfileSlots slot_records = empty_profile_slots();
    slot_records["1"] = profile;
    return {std::move(slot_records), "1", get_global_settings_from_save(data, profile)};
}

} // namespace

std::string fallback_profile_name(std::string_view slot) {
    return "Oyuncu " + std::string(slot);
}

std::string stored_profile_name(const Json& record, std::string_view slot) {
    const auto name = record.find("name");
    return name == record.end() ? fallback_profile_name(slot)
                                : sanitize_profile_name(json_values::as_text(*name));
}

ProfileSlots empty_profile_slots() {
    ProfileSlots slot_records;
    for (int number = 1; number <= PROFILE_SLOT_COUNT; ++number)
        slot_records[std::to_string(number)] = std::nullopt;
    return slot_records;
}

std::pair<ProfileSlots, std::string> normalize_profile_slots(const ProfileSlots& slot_records,
                                                             std::string_view active_slot) {
    ProfileSlots normalized = empty_profile_slots();
    for (const auto& [key, record] : slot_records) {
        if (normalized.contains(key) && record && record->is_object() && !record->empty())
            normalized[key] = record;
    }
    const std::string active = normalized.contains(std::string(active_slot)) ? std::string(active_slot) : "1";
    return {std::move(normalized), active};
}

Json get_global_settings_from_save(const Json& data, const Json& active_profile) {
    Json global = DEFAULT_GLOBAL_SETTINGS;
    const auto stored = data.is_object() ? data.find("global_settings") : data.end();
    if (data.is_object() && stored != data.end() && stored->is_object()) {
        for (auto item = stored->begin(); item != stored->end(); ++item)
            global[item.key()] = item.value();
    } else if (active_profile.is_object() && active_profile.contains("settings") &&
               active_profile["settings"].is_object() &&
               active_profile["settings"].contains("borderless_fullscreen")) {
        // Normalised profiles no longer hold the key, so an old file starts windowed.
        global["borderless_fullscreen"] = active_profile["settings"]["borderless_fullscreen"];
    }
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
    return profiles != data.end() && profiles->is_object() ? read_slots(data) : read_legacy(data);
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
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(kept, error)); ++copy)
        kept = stem + "-" + std::to_string(copy);
    std::filesystem::rename(path, kept, error);
    if (error) {
        log_line("[HATA] Bozuk kayıt dosyası saklanamadı: " + error.message());
        return std::nullopt;
    }
    log_line("[UYARI] Bozuk kayıt dosyası şu adla saklandı: " + kept.string());
    return kept;
}

} // namespace orvik::save_manager
