/*
 * Turns the running game into a profile record and back, repairs what derives from a profile, and
 * loads and saves the file that holds every profile slot. load_game claims the folder lock first,
 * because start_fresh moves a damaged file aside only while the lock is held. load_profiles fills
 * profile_slots and passes the active record to apply_profile_data, which always ends in
 * ensure_profile_fields. save_profiles normalizes the slots and stores a fresh
 * snapshot_profile_data in the active slot. It then hands the text to game.save_writer, unless
 * profile.saving_off holds a reason. stop_saving sets that reason, and notice_saving_off picks its
 * notice by comparing the reason with SECOND_COPY.
 */
#include "app/profile_flow.h"

#include <algorithm>
#include <set>

#include <QDateTime>
#include <QMetaObject>

#include "app/blackjack_velmora_master.h"
#include "app/table_money.h"
#include "data/game_config.h"
#include "data/lookup.h"
#include "data/progression_config.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "services/accessory_shard_service.h"
#include "services/achievement_service.h"
#include "services/item_service.h"
#include "services/json_values.h"
#include "services/progression_service.h"
#include "services/race_ai_service.h"
#include "services/save_manager.h"
#include "ui/notices.h"

namespace orvik::profile_flow {

namespace {

using profile_codec::ProfileFields;
using save_manager::fallback_profile_name;

// The player's own money and the run under way, wherever they are: on the table or set aside
// while another mode plays. A bet not yet dealt counts as balance.
struct OwnedMoney {
    // The player's balance and classic hand: from the table when nothing is set aside, otherwise
    // from the set-aside balance and round.classic_hand_aside.
    KeptTable classic;
    // Empty when no run is kept, or when the run at the table is complete or bankrupt.
    std::optional<KeptTable> run;
};

// The balance set aside is the player's as it stands, 0 included: a player who entered with
// everything staked on a dealt hand has that hand, not a fresh 1000. Only a mode that set nothing
// aside plays on the player's own money, as leaving it does (screen_flow::leave_own_balance_mode).
OwnedMoney owned_money(const BlackjackVelmoraMaster& game) {
    const RoundState& round = game.round;
    // A null pointer means no mode has set the player's balance aside, so the table's own balance
    // and hand are the player's.
    const std::int64_t* aside = table_money::set_aside_balance(game);
    if (!aside)
        return {kept_table(round), game.run.kept};
    // A run is at the table: the table holds the run, and the player's money is the set-aside
    // balance.
    if (game.run.original_balance) {
        // A finished run ends with its table: only one under way is kept.
        const bool under_way = !round.is_run_complete && !round.is_bankrupt;
        return {{*aside, round.classic_hand_aside},
                under_way ? std::optional(kept_table(round)) : std::nullopt};
    }
    // Any other mode that set money aside: the table's state belongs to that mode and is not
    // stored, while a run kept from before is carried unchanged.
    return {{*aside, round.classic_hand_aside}, game.run.kept};
}

void notify(BlackjackVelmoraMaster& game, std::string text) {
    notices::show_notice(game.window, game.scheduler, std::move(text));
}

// Why this game saves nothing, for the log, and what the player is told.
constexpr std::string_view SECOND_COPY = "oyun bu kayıt klasöründe başka bir pencerede açık";
// notice_saving_off shows this text only when saving_off equals SECOND_COPY exactly; any other
// reason gets DAMAGED_FILE_NOTICE.
constexpr std::string_view SECOND_COPY_NOTICE =
    "Oyun bu klasörde başka bir pencerede zaten açık. Bu pencerede oynananlar kaydedilmeyecek; kayıt "
    "öteki pencerenin.";
constexpr std::string_view DAMAGED_FILE = "bozuk kayıt dosyası kenara alınamadı";
constexpr std::string_view DAMAGED_FILE_NOTICE =
    "Kayıt dosyası bozuk ve kenara alınamadı; üzerine yazılmasın diye bu oturumda ilerleme kaydedilmeyecek.";

// Once the reason is stored, save_profiles still snapshots into memory but writes nothing for the
// rest of the run.
void stop_saving(BlackjackVelmoraMaster& game, std::string_view reason) {
    game.profile.saving_off = std::string(reason);
    notice_saving_off(game);
}

// The file cannot be used: keep it for the player, then start over. Only the game that holds
// the folder moves it; a file that stays where it is is never written over.
void start_fresh(BlackjackVelmoraMaster& game, const std::filesystem::path& path,
                 const std::string& error_line, std::string_view info_line) {
    log_line(error_line);
    // Without the lock, keep_damaged_save is not called and kept stays empty, so the file is left
    // where it is.
    const auto kept = game.save_lock.held()
                          ? save_manager::keep_damaged_save(path, QDateTime::currentDateTime())
                          : std::nullopt;
    // Applied whether or not the file was kept, so the game always leaves with a usable profile.
    apply_default_profile(game);
    log_line(info_line);
    // kept is the file's new path; only its file name is put in the notice.
    if (kept) {
        notify(game, "Kayıt dosyası bozuktu; yeni bir profille başlandı. Eski dosya \"" +
                         kept->filename().string() + "\" adıyla saklandı.");
    } else if (!game.profile.saving_off) {
        stop_saving(game, DAMAGED_FILE);
    }
}

// The first failed save of the run is shown on screen; every failure prints its line.
void notice_save_failure(BlackjackVelmoraMaster& game, const std::string& error) {
    // The flag latches for the run, so later failures reach only the log line written by the save
    // callback.
    if (game.profile.save_failure_shown)
        return;
    game.profile.save_failure_shown = true;
    notify(game, "İlerleme kaydedilemedi (" + error + "). Oyun sürüyor; her kayıtta yeniden denenecek.");
}

} // namespace

Json snapshot_profile_data(const BlackjackVelmoraMaster& game) {
    const ProgressState& progress = game.progress;
    const ProfileState& profile = game.profile;
    // A local copy, so the classic hand and the run can be moved into the fields.
    OwnedMoney money = owned_money(game);
    ProfileFields fields;
    fields.player_name = profile.player_name;
    fields.balance = money.classic.balance;
    fields.hand_in_play = std::move(money.classic.hand);
    // level_cash is written only alongside a stored run; otherwise the field keeps its default.
    if (money.run)
        fields.run_level_cash = game.run.level_cash;
    fields.run = std::move(money.run);
    fields.current_level = progress.current_level;
    fields.stats = progress.stats;
    fields.achievements = progress.achievements;
    fields.unlocked_themes = progress.unlocked_themes;
    fields.unlocked_accessories = progress.unlocked_accessories;
    fields.accessory_shards = progress.accessory_shards;
    fields.accessory_slots = progress.accessory_slots;
    fields.hand_journal = game.journal.entries;
    fields.skin_progress = progress.skin_progress;
    fields.race_player_memory = game.race.player_memory;
    const std::string& mode = game.round.game_mode;
    // Race and tutorial are stored as classic, so a load never starts in either.
    const bool passing_mode = mode == game_config::GAME_MODE_RACE || mode == game_config::GAME_MODE_TUTORIAL;
    fields.game_mode = passing_mode ? std::string(game_config::GAME_MODE_CLASSIC) : mode;
    fields.settings = profile.settings;
    fields.tutorial_step = progress.tutorial_step;
    Json record = profile_codec::write_profile(fields);

    // Keys of older versions stay with the profile that brought them.
    const auto stored = profile.profile_slots.find(profile.active_profile_slot);
    if (stored != profile.profile_slots.end() && stored->second && stored->second->is_object()) {
        for (auto item = stored->second->begin(); item != stored->second->end(); ++item) {
            if (!profile_codec::is_profile_key(item.key()) && !record.contains(item.key()))
                record[item.key()] = item.value();
        }
    }
    return record;
}

void apply_profile_data(BlackjackVelmoraMaster& game, const Json& data, std::string_view fallback) {
    // The fallback name and the borderless flag from the global settings go to the codec, which
    // fills every field.
    ProfileFields fields = profile_codec::read_profile(
        data, fallback, save_manager::borderless_flag(game.profile.global_settings));
    RoundState& round = game.round;
    ProgressState& progress = game.progress;

    game.profile.player_name = std::move(fields.player_name);
    game.race.player_memory = fields.race_player_memory;

    // Clears the previous profile's bet, insurance and messages, so no stake or text carries over.
    round.current_bet = 0;
    round.insurance_bet = 0;
    round.insurance_pending = false;
    round.insurance_message.clear();
    round.awaiting_new_bet = false;
    round.level_reward_message.reset();
    round.status_message.clear();

    progress.stats = std::move(fields.stats);
    progress.current_level = fields.current_level;
    progress.achievements = std::move(fields.achievements);
    progress.unlocked_themes = std::move(fields.unlocked_themes);
    progress.unlocked_accessories = std::move(fields.unlocked_accessories);
    progress.accessory_shards = std::move(fields.accessory_shards);
    progress.accessory_slots = std::move(fields.accessory_slots);
    item_service::normalize_accessory_slots(progress); // the shards are repaired with the rest below
    game.journal.entries = std::move(fields.hand_journal);
    progress.skin_progress = std::move(fields.skin_progress);
    progress.tutorial_step = fields.tutorial_step;
    game.profile.settings = std::move(fields.settings);
    // Set before create_deck below, so the new shoe uses this profile's deck count.
    game.engine.deck_count = static_cast<int>(game.profile.settings.deck_count);
    round.game_mode = std::move(fields.game_mode);

    round.deck = game.engine.create_deck();
    round.player_hands = {Hand{}};
    round.dealer_hand.clear();
    round.active_hand_index = 0;
    round.is_split = false;
    // game_over and dealer_revealed leave the table between rounds, waiting for a bet.
    round.game_over = true;
    round.animating = false;
    round.dealer_revealed = true;
    round.is_bankrupt = false;
    round.is_run_complete = false;
    round.hints.clear();
    // Whatever was pending for the hand of the profile before is void.
    ++round.round_token;
    // The profile's own money is on the table; a run under way waits for RUN to be entered.
    put_on_table(round, {fields.balance, std::move(fields.hand_in_play)});
    // Nothing is set aside and no run is at the table after this, so owned_money treats the
    // table's balance as the player's own.
    round.classic_hand_aside.reset();
    game.run.original_balance.reset();
    game.run.kept = std::move(fields.run);
    // Level cash is carried only with a kept run; without one it is reset to 0.
    game.run.level_cash = game.run.kept ? fields.run_level_cash : 0;

    // Runs last because it reads round.balance, which put_on_table has just set.
    ensure_profile_fields(game);
}

Json apply_default_profile(BlackjackVelmoraMaster& game, std::string_view name) {
    // Every slot is replaced with empty ones, the new record goes into slot "1", and global
    // settings return to defaults. The returned record is the one stored in that slot.
    Json record = save_manager::get_default_profile_data(name);
    ProfileState& profile = game.profile;
    profile.profile_slots = save_manager::empty_profile_slots();
    profile.profile_slots["1"] = record;
    profile.active_profile_slot = "1";
    profile.global_settings = save_manager::DEFAULT_GLOBAL_SETTINGS;
    apply_profile_data(game, record, "Oyuncu 1");
    return record;
}

void ensure_profile_fields(BlackjackVelmoraMaster& game) {
    ProgressState& progress = game.progress;
    StatsRecord& stats = progress.stats;
    const std::int64_t balance = game.round.balance;
    // The XP threshold of the current level, or 0 when the table has no entry for it.
    const std::int64_t level_floor = lookup::value(XP_THRESHOLDS, progress.current_level).value_or(0);
    // The shard repair skipped in apply_profile_data happens here.
    accessory_shard_service::normalize_accessory_shards(progress);
    stats.prestige = std::max<std::int64_t>(0, stats.prestige);
    stats.highest_bal = std::max(stats.highest_bal, balance);
    // XP is raised to at least the current level's threshold. For example, at a level whose
    // threshold is 2000, a stored 1500 becomes 2000; negative values become 0.
    stats.xp = std::max({std::int64_t{0}, stats.xp, level_floor});
    stats.current_level = progress.current_level;
    // highest_bal and best_run_balance only grow, each raised to the current table balance.
    stats.best_run_balance = std::max(stats.best_run_balance, balance);
    // A run at the table counts its level cash toward the target too.
    const std::int64_t run_reached = balance + (game.run.original_balance ? game.run.level_cash : 0);
    // A completed flag with less than RUN_TARGET_BALANCE reached is cleared. It is never set here,
    // only kept or dropped.
    if (run_reached < RUN_TARGET_BALANCE && stats.current_run_completed)
        stats.current_run_completed = false;
    game.round.is_run_complete = stats.current_run_completed;
    progression_service::sync_run_theme_unlock(progress);
    game.race.player_memory = race_ai_service::normalize_player_memory(game.race.player_memory);

    // Sets drop duplicate entries. For example, themes {a, a, b} and accessories {x} give a
    // collection_count of 3.
    const std::set<std::string> themes(progress.unlocked_themes.begin(), progress.unlocked_themes.end());
    const std::set<std::string> accessories(progress.unlocked_accessories.begin(),
                                            progress.unlocked_accessories.end());
    stats.collection_count = static_cast<std::int64_t>(themes.size() + accessories.size());
    stats.completed_sets = item_service::get_completed_set_count(progress);
    // Runs after the counts above, since those counts are part of the repaired profile.
    achievement_service::add_missing_achievements(progress);
}

std::filesystem::path save_file_path(const BlackjackVelmoraMaster& game) {
    return game.save_dir / save_manager::SAVE_FILE;
}

bool load_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path) {
    std::error_code missing;
    // The error_code overload does not throw. symlink_status counts a dangling link as present, so
    // such a path goes to the read attempt rather than to a new profile.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        log_line("[INFO] Kayıt dosyası bulunamadı. Yeni profil başlatılıyor...");
        apply_default_profile(game);
        // True makes load_game set first_profile_setup.
        return true;
    }
    try {
        save_manager::SaveFile loaded = save_manager::load_save_text(files::read_file(path));
        for (const std::string& warning : loaded.warnings)
            log_line(warning);
        // The active record is copied before the slots are moved into the profile.
        const Json active = *loaded.slot_records[loaded.active];
        game.profile.profile_slots = std::move(loaded.slot_records);
        game.profile.active_profile_slot = loaded.active;
        game.profile.global_settings = std::move(loaded.global_settings);
        // The slot's fallback name is used when the record has no usable name.
        apply_profile_data(game, active, fallback_profile_name(loaded.active));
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
    // False: a stored profile was loaded.
    return false;
}

void save_profiles(BlackjackVelmoraMaster& game, const std::filesystem::path& path) {
    ProfileState& profile = game.profile;
    try {
        // Normalized first, so the active slot key exists before the snapshot is stored under it.
        auto [slot_records, active] =
            save_manager::normalize_profile_slots(profile.profile_slots, profile.active_profile_slot);
        profile.profile_slots = std::move(slot_records);
        profile.active_profile_slot = std::move(active);
        // Stored even with saving off, so the in-memory slots always hold the running profile.
        profile.profile_slots[profile.active_profile_slot] = snapshot_profile_data(game);
        if (profile.saving_off) {
            log_line("[UYARI] İlerleme kaydedilmedi: " + *profile.saving_off);
            return;
        }
        // The outcome comes on the writer's thread; the notice is shown on the game's. The label
        // outlives every write (the game waits for its writer before it lets the label go).
        QObject* notice_label = game.window.notice_label.data();
        game.save_writer.write(
            path,
            save_manager::save_file_text(profile.profile_slots, profile.active_profile_slot,
                                         profile.settings.borderless_fullscreen),
            [&game, notice_label](const std::optional<std::string>& error) {
                if (!error) {
                    log_line("[OK] İlerleme başarıyla kaydedildi!");
                    return;
                }
                log_line("[HATA] Dosya yazma hatası: " + *error);
                if (notice_label)
                    QMetaObject::invokeMethod(
                        notice_label, [&game, error] { notice_save_failure(game, *error); },
                        Qt::QueuedConnection);
            });
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Kaydetme sırasında hata: ") + e.what());
    }
}

void claim_save_folder(BlackjackVelmoraMaster& game) {
    switch (game.save_lock.state()) {
    // With the lock held, leftovers of interrupted writes beside the save file are deleted, each
    // logged.
    case files::FolderLock::State::held:
        for (const std::filesystem::path& stale : files::remove_stale_temporaries(save_file_path(game)))
            log_line("[INFO] Yarım kalmış kayıt yazımı silindi: " + stale.string());
        return;
    case files::FolderLock::State::taken:
        log_line("[UYARI] Oyun bu kayıt klasöründe zaten açık; bu kopya ilerlemeyi kaydetmeyecek.");
        stop_saving(game, SECOND_COPY);
        return;
    // Logged only: saving stays on, but save_lock.held() is false, so a damaged file is not moved
    // aside.
    case files::FolderLock::State::unavailable:
        log_line("[UYARI] Kayıt klasörü kilitlenemedi: " + game.save_lock.failure());
        return;
    }
}

void notice_saving_off(BlackjackVelmoraMaster& game) {
    if (!game.profile.saving_off)
        return;
    const std::string text(*game.profile.saving_off == SECOND_COPY ? SECOND_COPY_NOTICE
                                                                   : DAMAGED_FILE_NOTICE);
    // Skipped when the same text is already among the window's notices, so repeated calls do not
    // stack.
    if (std::ranges::find(game.window.notices, text) == game.window.notices.end())
        notify(game, text);
}

void load_game(BlackjackVelmoraMaster& game) {
    // Must run before loading: start_fresh checks both the lock and saving_off.
    claim_save_folder(game);
    game.profile.first_profile_setup = load_profiles(game, save_file_path(game));
}

void save_game(BlackjackVelmoraMaster& game) {
    save_profiles(game, save_file_path(game));
}

} // namespace orvik::profile_flow
