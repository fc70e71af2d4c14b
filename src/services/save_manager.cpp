#include "services/save_manager.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "app/blackjack_velmora_master.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "data/lookup.h"
#include "data/progression_config.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "services/accessory_shard_service.h"
#include "services/item_service.h"
#include "services/json_values.h"
#include "services/progression_service.h"
#include "services/race_ai_service.h"

namespace orvik::save_manager {

namespace {

using profile_codec::ProfileFields;

std::string fallback_name(std::string_view slot) {
    return "Oyuncu " + std::string(slot);
}

bool borderless_flag(const Json& global_settings) {
    return global_settings.is_object() &&
           json_values::truthy(global_settings.value("borderless_fullscreen", Json()));
}

std::string active_key_of(const Json& data) {
    const auto found = data.find("active_profile");
    return found == data.end() ? "1" : json_values::as_text(*found);
}

// The balance a profile owns; a race or a tutorial plays with a balance of its own.
std::int64_t owned_balance(const BlackjackVelmoraMaster& game) {
    const auto held_before = [](const std::optional<std::int64_t>& balance) {
        return balance.value_or(0) != 0 ? *balance : constants::INITIAL_BALANCE;
    };
    if (game.game_mode == game_config::GAME_MODE_RACE)
        return held_before(game.race_original_balance);
    if (game.game_mode == game_config::GAME_MODE_TUTORIAL)
        return held_before(game.tutorial_original_balance);
    return game.balance;
}

Json file_object(const BlackjackVelmoraMaster& game) {
    Json profiles = Json::object();
    for (const auto& [key, record] : game.profile_slots)
        profiles[key] = record ? *record : Json(nullptr);
    Json global = Json::object();
    global["borderless_fullscreen"] = game.settings.borderless_fullscreen;
    Json data = Json::object();
    data["save_version"] = SAVE_VERSION;
    data["active_profile"] = game.active_profile_slot;
    data["global_settings"] = std::move(global);
    data["profiles"] = std::move(profiles);
    return data;
}

struct LoadedSave {
    ProfileSlots slot_records;
    std::string active;
    Json global_settings;
};

LoadedSave read_slots(const Json& data) {
    ProfileSlots stored;
    const Json& profiles = data["profiles"];
    for (auto item = profiles.begin(); item != profiles.end(); ++item)
        stored[item.key()] = item.value();
    auto [slot_records, active] = normalize_profile_slots(stored, active_key_of(data));
    for (auto& [key, record] : slot_records) {
        if (record)
            record = normalize_profile_data(*record, fallback_name(key));
    }
    if (!slot_records[active]) {
        const auto filled =
            std::ranges::find_if(slot_records, [](const auto& slot) { return slot.second.has_value(); });
        active = filled == slot_records.end() ? "1" : filled->first;
        slot_records[active] = normalize_profile_data(
            slot_records[active].value_or(get_default_profile_data()), fallback_name(active));
    }
    Json global = get_global_settings_from_save(data, *slot_records[active]);
    // Every profile is read once now, so that a value no profile switch could use fails here,
    // where the file is still kept, and never in the middle of a game.
    for (const auto& [key, record] : slot_records) {
        if (record && key != active)
            profile_codec::read_profile(*record, fallback_name(key), borderless_flag(global));
    }
    return {std::move(slot_records), std::move(active), std::move(global)};
}

LoadedSave read_legacy(const Json& data) {
    Json profile = legacy_save_to_profile(data);
    ProfileSlots slot_records = empty_profile_slots();
    slot_records["1"] = profile;
    return {std::move(slot_records), "1", get_global_settings_from_save(data, profile)};
}

// The file cannot be used: keep it for the player, then start over.
void start_fresh(BlackjackVelmoraMaster& game, const std::filesystem::path& path,
                 const std::string& error_line, std::string_view info_line) {
    log_line(error_line);
    keep_damaged_save(path, QDateTime::currentDateTime());
    apply_default_profile(game);
    log_line(info_line);
}

} // namespace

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

Json snapshot_profile_data(const BlackjackVelmoraMaster& game) {
    ProfileFields fields;
    fields.player_name = game.player_name;
    fields.balance = owned_balance(game);
    fields.current_level = game.current_level;
    fields.stats = game.stats;
    fields.achievements = game.achievements;
    fields.unlocked_themes = game.unlocked_themes;
    fields.unlocked_accessories = game.unlocked_accessories;
    fields.accessory_shards = game.accessory_shards;
    fields.accessory_slots = game.accessory_slots;
    fields.hand_journal = game.hand_journal;
    fields.skin_progress = game.skin_progress;
    fields.race_player_memory = game.race_player_memory;
    const bool passing_mode =
        game.game_mode == game_config::GAME_MODE_RACE || game.game_mode == game_config::GAME_MODE_TUTORIAL;
    fields.game_mode = passing_mode ? std::string(game_config::GAME_MODE_CLASSIC) : game.game_mode;
    fields.settings = game.settings;
    Json record = profile_codec::write_profile(fields);

    // Keys of older versions stay with the profile that brought them.
    const auto stored = game.profile_slots.find(game.active_profile_slot);
    if (stored != game.profile_slots.end() && stored->second && stored->second->is_object()) {
        for (auto item = stored->second->begin(); item != stored->second->end(); ++item) {
            if (!record.contains(item.key()))
                record[item.key()] = item.value();
        }
    }
    return record;
}

void apply_profile_data(BlackjackVelmoraMaster& game, const Json& data, std::string_view fallback) {
    ProfileFields fields = profile_codec::read_profile(data, fallback, borderless_flag(game.global_settings));

    game.player_name = std::move(fields.player_name);
    game.balance = fields.balance;
    game.race_player_memory = fields.race_player_memory;

    game.current_bet = 0;
    game.insurance_bet = 0;
    game.insurance_pending = false;
    game.insurance_message.clear();
    game.awaiting_new_bet = false;
    game.level_reward_message.reset();
    game.status_message.clear();

    game.stats = std::move(fields.stats);
    game.current_level = fields.current_level;
    game.achievements = std::move(fields.achievements);
    game.unlocked_themes = std::move(fields.unlocked_themes);
    game.unlocked_accessories = std::move(fields.unlocked_accessories);
    game.accessory_shards = std::move(fields.accessory_shards);
    game.accessory_slots = std::move(fields.accessory_slots);
    item_service::normalize_accessory_slots(game); // the shards are repaired with the rest below
    game.hand_journal = std::move(fields.hand_journal);
    game.skin_progress = std::move(fields.skin_progress);
    game.settings = std::move(fields.settings);
    game.engine.deck_count = static_cast<int>(game.settings.deck_count);
    game.game_mode = std::move(fields.game_mode);

    game.deck = game.engine.create_deck();
    game.player_hands = {Hand{}};
    game.dealer_hand.clear();
    game.active_hand_index = 0;
    game.is_split = false;
    game.game_over = true;
    game.animating = false;
    game.dealer_revealed = true;
    game.is_bankrupt = false;
    game.is_run_complete = false;

    ensure_profile_fields(game);
}

Json apply_default_profile(BlackjackVelmoraMaster& game, std::string_view name) {
    Json profile = get_default_profile_data(name);
    game.profile_slots = empty_profile_slots();
    game.profile_slots["1"] = profile;
    game.active_profile_slot = "1";
    game.global_settings = DEFAULT_GLOBAL_SETTINGS;
    apply_profile_data(game, profile, "Oyuncu 1");
    return profile;
}

void ensure_profile_fields(BlackjackVelmoraMaster& game) {
    StatsRecord& stats = game.stats;
    const std::int64_t level_floor = lookup::value(XP_THRESHOLDS, game.current_level).value_or(0);
    accessory_shard_service::normalize_accessory_shards(game);
    stats.prestige = std::max<std::int64_t>(0, stats.prestige);
    stats.highest_bal = std::max(stats.highest_bal, game.balance);
    stats.xp = std::max({std::int64_t{0}, stats.xp, level_floor});
    stats.current_level = game.current_level;
    stats.best_run_balance = std::max(stats.best_run_balance, game.balance);
    if (game.balance < RUN_TARGET_BALANCE && stats.current_run_completed)
        stats.current_run_completed = false;
    game.is_run_complete = stats.current_run_completed;
    progression_service::sync_run_theme_unlock(game);
    game.race_player_memory = race_ai_service::normalize_player_memory(game.race_player_memory);

    const std::set<std::string> themes(game.unlocked_themes.begin(), game.unlocked_themes.end());
    const std::set<std::string> accessories(game.unlocked_accessories.begin(),
                                            game.unlocked_accessories.end());
    stats.collection_count = static_cast<std::int64_t>(themes.size() + accessories.size());
    stats.completed_sets = item_service::get_completed_set_count(game);
    // Missing achievements as false: the achievement table once it lands.
}

std::filesystem::path save_file_path(const BlackjackVelmoraMaster& game) {
    return game.save_dir / SAVE_FILE;
}

bool load_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path) {
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        log_line("[INFO] Kayıt dosyası bulunamadı. Yeni profil başlatılıyor...");
        apply_default_profile(game);
        return true;
    }
    try {
        const Json data = Json::parse(files::read_file(path));
        if (!data.is_object())
            throw json_values::ValueError("kayıt dosyası bir JSON nesnesi değil");
        const auto profiles = data.find("profiles");
        LoadedSave loaded =
            profiles != data.end() && profiles->is_object() ? read_slots(data) : read_legacy(data);
        const Json active = *loaded.slot_records[loaded.active];
        game.profile_slots = std::move(loaded.slot_records);
        game.active_profile_slot = loaded.active;
        game.global_settings = std::move(loaded.global_settings);
        apply_profile_data(game, active, fallback_name(loaded.active));
    } catch (const Json::parse_error& e) {
        start_fresh(game, path, std::string("[HATA] JSON dosyası bozuk: ") + e.what(),
                    "[INFO] Bozuk kayıt yerine güvenli yeni profil başlatılıyor...");
        return true;
    } catch (const std::exception& e) {
        start_fresh(game, path, std::string("[HATA] Yükleme sırasında hata: ") + e.what(),
                    "[INFO] Kayıt yüklenemediği için güvenli yeni profil başlatılıyor...");
        return true;
    }
    log_line("[OK] Profil ilerlemesi başarıyla yüklendi!");
    return false;
}

void save_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path) {
    try {
        auto [slot_records, active] = normalize_profile_slots(game.profile_slots, game.active_profile_slot);
        game.profile_slots = std::move(slot_records);
        game.active_profile_slot = std::move(active);
        game.profile_slots[game.active_profile_slot] = snapshot_profile_data(game);
        game.save_writer.write(path, file_object(game).dump(4, ' ', false),
                               [](const std::optional<std::string>& error) {
                                   if (error)
                                       log_line("[HATA] Dosya yazma hatası: " + *error);
                                   else
                                       log_line("[OK] İlerleme başarıyla kaydedildi!");
                               });
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Kaydetme sırasında hata: ") + e.what());
    }
}

void load_game(BlackjackVelmoraMaster& game) {
    game.first_profile_setup = load_profiles(game, save_file_path(game));
}

void save_game(BlackjackVelmoraMaster& game) {
    save_profiles(game, save_file_path(game));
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
