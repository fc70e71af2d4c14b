/*
 * Checks a shop entry against the player's progress and, when nothing stands in the way, spends
 * career points to add it to the owned list of its own type. get_item_states gathers ownership and
 * the four locks, and buy_shop_item walks them in the Refusal order, so the points and the lists
 * change only after every check has passed.
 */
#include "services/purchase_service.h"

#include <algorithm>

#include "data/game_config.h"
#include "services/item_service.h"
#include "services/progression_service.h"

namespace orvik::purchase_service {

namespace {

bool is_accessory(const themes::ShopItem& item) {
    return item.type == "ACCESSORY";
}

} // namespace

// The id pushed at purchase is this form, so an accessory keeps its id exactly while a theme id
// goes through the config's normalisation first.
std::string owned_id(const themes::ShopItem& item) {
    return is_accessory(item) ? std::string(item.id) : game_config::normalize_theme_id(item.id);
}

ItemStates get_item_states(const ProgressState& progress, const themes::ShopItem& item) {
    ItemStates states;
    // An entry without a type is looked up as a card.
    states.owned = item_service::owns(progress, item.type.value_or("CARD"), item.id);
    states.reward_locked = item.reward_only && !states.owned;
    // The level and prestige locks hold whether or not the entry is owned, unlike the reward and
    // shard locks.
    states.level_locked = progress.current_level < item_service::get_item_required_level(item.id);
    states.prestige_locked =
        progression_service::get_prestige(progress) < item_service::get_item_required_prestige(item.id);
    states.shard_locked =
        is_accessory(item) && !states.owned && !item_service::is_accessory_shard_complete(progress, item.id);
    return states;
}

std::optional<Refusal> buy_shop_item(ProgressState& progress, std::string_view item_id) {
    const std::optional<themes::ShopItem> item = item_service::find_shop_item(item_id);
    if (!item)
        return Refusal::NotForSale;
    const ItemStates states = get_item_states(progress, *item);
    if (states.owned)
        return Refusal::Owned;
    if (states.reward_locked)
        return Refusal::RewardLocked;
    if (states.level_locked)
        return Refusal::LevelLocked;
    if (states.prestige_locked)
        return Refusal::PrestigeLocked;
    if (states.shard_locked)
        return Refusal::ShardLocked;
    if (progress.stats.career_points < item->price)
        return Refusal::PointsShort;

    // Every refusal above returns before this point, so a refused purchase leaves both the points
    // and the lists untouched.
    progress.stats.career_points -= item->price;
    const std::string id = owned_id(*item);
    (is_accessory(*item) ? progress.unlocked_accessories : progress.unlocked_themes).push_back(id);
    return std::nullopt;
}

} // namespace orvik::purchase_service
