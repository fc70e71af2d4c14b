/*
 * Each operation first runs normalize_slots, then reads a slot's optional record through
 * record_of, where an empty optional marks an empty slot. Switching and deleting copy the running
 * profile into its own slot with snapshot_profile_data before another is applied with apply_slot,
 * so the profile being left keeps its progress. They then apply the window mode, save and reopen
 * the slots screen.
 */
#include "app/slot_flow.h"

#include <exception>
#include <vector>

#include "app/blackjack_velmora_master.h"
#include "app/profile_flow.h"
#include "platform/diagnostics.h"
#include "screens/profile_slots_screen.h"
#include "screens/settings_screen.h"
#include "services/save_manager.h"

namespace orvik::slot_flow {

namespace {

using save_manager::fallback_profile_name;
using Json = save_manager::Json;

// The slot keys "1".."5" in order.
std::vector<std::string> slot_keys() {
    std::vector<std::string> keys;
    // The slot count comes from save_manager::PROFILE_SLOT_COUNT.
    for (int i = 1; i <= save_manager::PROFILE_SLOT_COUNT; ++i)
        keys.push_back(std::to_string(i));
    return keys;
}

void normalize_slots(ProfileState& profile) {
    // Both the records and the active key may be changed by the normalisation, so both are moved
    // back.
    auto [records, active] =
        save_manager::normalize_profile_slots(profile.profile_slots, profile.active_profile_slot);
    profile.profile_slots = std::move(records);
    profile.active_profile_slot = std::move(active);
}

const std::optional<Json>& record_of(const ProfileState& profile, const std::string& slot) {
    return profile.profile_slots.at(slot);
}

// Makes the profile of `slot` the running state; false, with the state unchanged, when its
// record cannot be used.
bool apply_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    try {
        // The record is dereferenced, so callers check that the slot is filled first. A throw
        // leaves active_profile_slot as it was, because it is set only after a successful apply.
        profile_flow::apply_profile_data(game, *record_of(game.profile, slot), fallback_profile_name(slot));
    } catch (const std::exception& e) {
        log_line("[HATA] Profil yüklenemedi (SLOT " + slot + "): " + e.what());
        return false;
    }
    game.profile.active_profile_slot = slot;
    return true;
}

void reopen_screen(BlackjackVelmoraMaster& game) {
    profile_slots_screen::open_profile_slots(game.menus);
}

} // namespace

std::optional<std::string> ask_profile_name(BlackjackVelmoraMaster& game, const std::string& title,
                                            const std::string& initial) {
    const std::optional<std::string> entered = game.dialogs.ask_text(title, "Profil adını gir:", initial);
    if (!entered)
        return std::nullopt;
    return save_manager::sanitize_profile_name(*entered);
}

void create_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    normalize_slots(game.profile);
    // A filled slot is left as it is; creating never overwrites a profile.
    if (record_of(game.profile, slot))
        return;
    const std::optional<std::string> name =
        ask_profile_name(game, "Yeni Profil", fallback_profile_name(slot));
    if (!name)
        return;
    // The record is stored before switch_profile_slot, which then snapshots the old active profile
    // and applies this one.
    game.profile.profile_slots[slot] = save_manager::get_default_profile_data(*name);
    switch_profile_slot(game, slot);
}

void switch_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    ProfileState& profile = game.profile;
    normalize_slots(profile);
    // Choosing the active slot or an empty one only redraws the screen.
    if (slot == profile.active_profile_slot || !record_of(profile, slot)) {
        reopen_screen(game);
        return;
    }
    // Snapshotting first keeps the current progress of the profile being left.
    profile.profile_slots[profile.active_profile_slot] = profile_flow::snapshot_profile_data(game);
    // When the apply fails, the running profile stays and nothing is saved.
    if (apply_slot(game, slot)) {
        settings_screen::apply_window_mode(game.menus);
        profile_flow::save_game(game);
    }
    reopen_screen(game);
}

void rename_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    ProfileState& profile = game.profile;
    normalize_slots(profile);
    const std::optional<Json>& record = record_of(profile, slot);
    if (!record)
        return;
    const std::optional<std::string> name =
        ask_profile_name(game, "Profil İsmi", save_manager::stored_profile_name(*record, slot));
    if (!name)
        return;
    (*profile.profile_slots[slot])["name"] = *name;
    if (slot == profile.active_profile_slot)
        profile.player_name = *name;
    profile_flow::save_game(game);
    reopen_screen(game);
}

void delete_profile_slot(BlackjackVelmoraMaster& game, const std::string& slot) {
    ProfileState& profile = game.profile;
    normalize_slots(profile);
    const std::optional<Json>& record = record_of(profile, slot);
    if (!record) {
        reopen_screen(game);
        return;
    }
    const std::string question = "SLOT " + slot + " - " + save_manager::stored_profile_name(*record, slot) +
                                 "\n\nBu profili silmek istediğine emin misin?\nBu işlem geri alınamaz.";
    if (!game.dialogs.ask_yes_no("Profil Sil", question)) {
        reopen_screen(game);
        return;
    }
    // The active profile is snapshotted only when its slot holds a record.
    if (record_of(profile, profile.active_profile_slot))
        profile.profile_slots[profile.active_profile_slot] = profile_flow::snapshot_profile_data(game);

    std::vector<std::string> others;
    for (const std::string& key : slot_keys())
        if (key != slot && record_of(profile, key))
            others.push_back(key);

    if (others.empty()) {
        // The game is never without a profile: the last one is replaced by a fresh one.
        profile.profile_slots[slot] = save_manager::get_default_profile_data(fallback_profile_name(slot));
        // The fresh record is applied in the same slot, whether or not it was active.
        apply_slot(game, slot);
    } else {
        const bool was_active = slot == profile.active_profile_slot;
        profile.profile_slots[slot] = std::nullopt;
        // The first other profile that can be used takes over.
        for (const std::string& key : others) {
            // When the deleted slot was not active, the loop breaks at once and the running
            // profile stays. Otherwise each failed apply_slot moves on to the next key: with slot
            // 2 deleted and slot 1 unreadable, slot 3 is tried.
            if (!was_active || apply_slot(game, key))
                break;
        }
    }
    settings_screen::apply_window_mode(game.menus);
    profile_flow::save_game(game);
    reopen_screen(game);
}

} // namespace orvik::slot_flow
