/*
 * Wraps the purchase, shard-box and item services with the game's side effects. Each function
 * calls one service on game.progress (and on the settings, for themes) and returns early when the
 * service did nothing. Otherwise it plays a sound and saves through profile_flow. Refused shop
 * purchases and shard boxes sound the refusal beep, while a refused equip stays silent.
 */
#include "app/collection_flow.h"

#include "app/blackjack_velmora_master.h"
#include "app/profile_flow.h"
#include "app/progress_flow.h"
#include "platform/diagnostics.h"
#include "platform/text.h"
#include "services/accessory_shard_service.h"
#include "services/item_service.h"
#include "services/purchase_service.h"

namespace orvik::collection_flow {

bool buy_shop_item(BlackjackVelmoraMaster& game, std::string_view item_id) {
    if (purchase_service::buy_shop_item(game.progress, item_id)) {
        game.play_refusal_beep();
        return false;
    }
    // The profile fields are repaired before the achievements are evaluated, and the save comes
    // last so that it holds both.
    profile_flow::ensure_profile_fields(game);
    progress_flow::update_achievements(game);
    profile_flow::save_game(game);
    return true;
}

std::string buy_accessory_shard_box(BlackjackVelmoraMaster& game, std::string_view box_id) {
    // The drop is empty when the box cannot be opened; only then are the beep and the fixed
    // refusal line returned.
    const auto drop = accessory_shard_service::buy_accessory_shard_box(game.progress, game.random, box_id);
    if (!drop) {
        game.play_refusal_beep();
        return "Puan yetersiz veya açılacak shard kalmadı.";
    }
    profile_flow::ensure_profile_fields(game);
    profile_flow::save_game(game);
    // With count 3 and required 5, the second line reads the upper-cased rarity, then " | 3/5".
    // The unlock note is added only when this drop completes the set.
    return drop->box->box_name + ": " + drop->name + " shard çıktı!\n" + text::upper(drop->box->rarity) +
           " | " + std::to_string(drop->count) + "/" + std::to_string(drop->required) +
           (drop->complete ? " - SATIN ALMA AÇILDI" : "");
}

void equip_accessory(BlackjackVelmoraMaster& game, std::string_view accessory_id, int slot_index) {
    // A slot index or accessory the service refuses leaves everything as it was, with no sound and
    // no save.
    if (!item_service::equip_accessory(game.progress, accessory_id, slot_index))
        return;
    game.play_sound("chip");
    profile_flow::save_game(game);
}

void clear_accessory_slot(BlackjackVelmoraMaster& game, int slot_index) {
    if (!item_service::clear_accessory_slot(game.progress, slot_index))
        return;
    game.play_sound("click");
    profile_flow::save_game(game);
}

void equip_logic(BlackjackVelmoraMaster& game, std::string_view item_id) {
    // equip_item returns the kind of the item it equipped, or nothing when it refused. Only
    // "TABLE" counts as the table cloth; every other kind is logged as a card theme.
    const auto kind = item_service::equip_item(game.progress, game.profile.settings, item_id);
    if (!kind)
        return;
    const bool table = *kind == "TABLE";
    log_line(std::string(table ? "Masa örtüsü" : "Kart teması") +
             " değiştirildi: " + (table ? game.profile.settings.table_theme : game.profile.settings.theme));
    game.play_sound("chip");
    profile_flow::save_game(game);
}

} // namespace orvik::collection_flow
