#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/themes.h"
#include "game/progress_state.h"

namespace orvik {

// Buying card themes, table themes and accessories from the shop with career points: what
// stands between the player and an entry, and the purchase itself. Ownership always follows the
// entry's own type, whichever screen asks.
namespace purchase_service {

// The id the owned lists hold for an entry: an accessory's as written, a theme's normalised.
std::string owned_id(const themes::ShopItem& item);

// Where an entry stands for the player; the screens show these and the purchase checks them.
struct ItemStates {
    bool owned = false;
    bool reward_locked = false;   // won, never bought, and not won yet
    bool level_locked = false;    // the player's level is below the entry's
    bool prestige_locked = false; // the player's prestige is below the entry's
    bool shard_locked = false;    // an accessory not owned whose shards are not complete
};
ItemStates get_item_states(const ProgressState& progress, const themes::ShopItem& item);

// Why a purchase was refused: the first check that failed, in the order they run.
enum class Refusal {
    NotForSale, // no shop entry: the default and run card themes have no price
    Owned,
    RewardLocked,
    LevelLocked,
    PrestigeLocked,
    ShardLocked,
    PointsShort,
};

// Buys the shop entry `item_id` names: its price (the catalogue's, never the caller's) comes
// off the career points and the item is added to its owned list once; nothing is equipped. A
// refusal changes nothing. The repair, achievements and save that follow are the caller's.
std::optional<Refusal> buy_shop_item(ProgressState& progress, std::string_view item_id);

} // namespace purchase_service
} // namespace orvik
