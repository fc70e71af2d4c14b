#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_config.h"
#include "data/themes.h"
#include "game/progress_state.h"
#include "game/records.h"

namespace orvik {

// The rules about owned items: their type, unlock requirements, rarity, sets and shards, the
// equipped accessory slots, and the summaries of the equipped look that the result panel dresses
// itself with.
namespace item_service {

// Lowest first, as the rarity table ranks them.
inline constexpr std::array<std::string_view, game_config::RARITIES.size()> RARITY_ORDER = [] {
    std::array<std::string_view, game_config::RARITIES.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = game_config::RARITIES[i].id;
    return order;
}();

// An id containing one of these (normalised and upper-cased) names a table theme.
inline constexpr std::array<std::string_view, 9> TABLE_THEME_MARKERS{
    "KADIFE",        "MERMER",       "MAVISI",          "STANDART",
    "KAHVE MASASI",  "ESKI MUSAMBA", "CEHENNEM MASASI", "KARANLIK BAR MASASI",
    "MOROTESI MASA",
};

inline constexpr std::string_view HELL_TABLE_THEME_ID = "CEHENNEM MASASI";

// Level and prestige an item needs before it can be bought (1 and 0 when unlisted).
int get_item_required_level(std::string_view item_id);
int get_item_required_prestige(std::string_view item_id);

// "CARD", "TABLE" or "ACCESSORY".
std::string get_inventory_item_type(std::string_view item_id);

// Whether the player owns an item of `type`: an accessory by its id as written, a card or table
// theme by its normalised id.
bool owns(const ProgressState& progress, std::string_view type, std::string_view id);

// The shop entry an id names: accessory ids exactly, theme ids after folding their older forms.
std::optional<themes::ShopItem> find_shop_item(std::string_view item_id);

// What the screens tell of an item: its type and description, and its shop entry when the shop
// lists it.
struct ShopItemData {
    std::string id;
    std::string type;
    std::string desc;
    std::optional<themes::ShopItem> entry;
};
// The shop's entry; else the run card with its current level; else the id with its type and no
// description.
ShopItemData get_shop_item_data(const ProgressState& progress, std::string_view item_id);

// The names of the sets the item belongs to ("Başlangıç Seti" when none), and them joined.
std::vector<std::string> get_item_set_names(std::string_view item_id,
                                            const std::optional<std::string>& item_type = std::nullopt);
std::string get_item_set_label(std::string_view item_id,
                               const std::optional<std::string>& item_type = std::nullopt);
bool is_item_set_completed(const ProgressState& progress, std::string_view set_id);
int get_completed_set_count(const ProgressState& progress);

// A given record's own rarity wins; else the run card's follows the player's runs, and other
// items are as the shop lists them ("SIRADAN" when it does not).
std::string get_item_rarity(const ProgressState& progress, std::string_view item_id,
                            const std::optional<themes::ShopItem>& item_data = std::nullopt);
std::string get_rarity_color(std::string_view rarity);

std::int64_t get_accessory_shard_requirement(const ProgressState& progress, std::string_view accessory_id);
std::int64_t get_accessory_shard_count(const ProgressState& progress, std::string_view accessory_id);
bool is_accessory_shard_complete(const ProgressState& progress, std::string_view accessory_id);
// "{count}/{required} shard", the count capped at the requirement.
std::string get_accessory_shard_label(const ProgressState& progress, std::string_view accessory_id);

// The highest rarity among the equipped card theme, table theme and accessories.
std::string get_active_skin_rarity(const ProgressState& progress, const SettingsRecord& settings);
// "DEVIL_CARD" and "HELL_TABLE" for the equipped themes with their own fire dressing.
std::vector<std::string> get_active_epic_effect_sources(const SettingsRecord& settings);
// "EPIC_THEME", "BULUNMAZ", "ULTRA" or "NONE"; accessories never count.
std::string get_active_result_effect_tier(const ProgressState& progress, const SettingsRecord& settings);

// An accessory of the catalogue.
bool is_accessory_id(std::string_view id);
// Slots hold only known accessories, and every equipped accessory is owned, once.
void normalize_accessory_slots(ProgressState& progress);

// Puts an owned accessory into slot 0..3, taking it out of any other slot first; the slot's
// previous accessory stays owned. False, and nothing changed, for an accessory not owned or a
// slot out of range.
bool equip_accessory(ProgressState& progress, std::string_view accessory_id, int slot_index);
// Empties slot 0..3; false for a slot out of range.
bool clear_accessory_slot(ProgressState& progress, int slot_index);

// An owned theme; the default card theme "KLASİK" and table "STANDART" are always the player's,
// so a player who bought a table can go back to the default one.
bool can_equip_theme(const ProgressState& progress, std::string_view item_id);
// Equips a card or table theme, by its normalised id; returns "TABLE" or "CARD", or nothing
// when the player cannot equip it.
std::optional<std::string> equip_item(const ProgressState& progress, SettingsRecord& settings,
                                      std::string_view item_id);

} // namespace item_service
} // namespace orvik
