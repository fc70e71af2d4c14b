/*
 * Answers questions about shop items and the equipped look, using the static catalogue
 * (themes::SHOP_ITEMS, game_data::ITEM_SETS, the requirement and shard tables) and the player's
 * ProgressState and SettingsRecord. Theme ids are compared after game_config::normalize_theme_id
 * and accessory ids exactly as written, and the helpers in the anonymous namespace keep that split
 * in one place. An item the catalogue lacks still gets a type from the table-theme markers and a
 * rarity from normalize_rarity. The slot functions change ProgressState and call
 * normalize_accessory_slots before they touch a slot, so each slot change is applied to slots that
 * hold only catalogue accessories.
 */
#include "services/item_service.h"

#include <algorithm>
#include <tuple>

#include "data/card_themes.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "data/shard_tables.h"
#include "platform/text.h"
#include "services/progression_service.h"

namespace orvik::item_service {

namespace {

// Its items are not scanned in get_item_set_names. It is reported only when no other set lists the
// item, and it never counts as completed.
constexpr std::string_view STARTER_SET_ID = "BASLANGIC_SETI";
// Used whenever settings.table_theme is empty. It can be equipped without being owned, and it also
// matches TABLE_THEME_MARKERS, so equip_item files it as a table.
constexpr std::string_view DEFAULT_TABLE_THEME = "STANDART";
// Highest run theme level. At this level the run card's rarity becomes "BULUNMAZ", and
// RUN_CARD_DESCS has one entry for each level from 0 up to it.
constexpr int RUN_CARD_TOP_LEVEL = 5;

// The run card's description at each of its levels 0..5.
constexpr std::array<std::string_view, RUN_CARD_TOP_LEVEL + 1> RUN_CARD_DESCS{
    "Başarılı runlarla gelişen özel deste. Seviye 0/5", "Başarılı runlarla gelişen özel deste. Seviye 1/5",
    "Başarılı runlarla gelişen özel deste. Seviye 2/5", "Başarılı runlarla gelişen özel deste. Seviye 3/5",
    "Başarılı runlarla gelişen özel deste. Seviye 4/5", "Başarılı runlarla gelişen özel deste. Seviye 5/5",
};

std::string normalized(std::string_view id) {
    return game_config::normalize_theme_id(id);
}

// Upper-cases the id and looks for each marker as a substring, so an id such as "kadife masa"
// matches through "KADIFE".
bool has_table_marker(std::string_view id) {
    const std::string upper = text::upper(id);
    return std::ranges::any_of(TABLE_THEME_MARKERS, [&](std::string_view marker) {
        return upper.find(marker) != std::string::npos;
    });
}

// A catalogue entry without a type counts as a card.
std::string_view type_of(const themes::ShopItem& item) {
    return item.type.value_or("CARD");
}

// The requirement of the normalised id, else of the id as given.
template <std::size_t N>
std::optional<int> requirement(const std::array<std::pair<std::string_view, int>, N>& table,
                               std::string_view item_id) {
    // Tries the normalised form first, so an older theme id finds the row of its current form. The
    // raw id is the second try, which is how accessory ids, kept unnormalised, are found.
    if (const auto value = lookup::value(table, normalized(item_id)))
        return value;
    return lookup::value(table, item_id);
}

// Accessories match only byte for byte. Themes match when both sides normalise to the same id.
bool same_item(std::string_view type, std::string_view listed, std::string_view item_id) {
    return type == "ACCESSORY" ? listed == item_id : normalized(listed) == normalized(item_id);
}

// Position in RARITY_ORDER. An unknown rarity ranks 0, level with the lowest.
std::size_t rarity_rank(std::string_view rarity) {
    const auto found = std::ranges::find(RARITY_ORDER, rarity);
    return found == RARITY_ORDER.end() ? 0 : static_cast<std::size_t>(found - RARITY_ORDER.begin());
}

std::string equipped_table_theme(const SettingsRecord& settings) {
    return settings.table_theme.empty() ? std::string(DEFAULT_TABLE_THEME) : settings.table_theme;
}

} // namespace

// Each owned theme is normalised on every call, so a save holding an older id still counts. Any
// type other than "ACCESSORY" takes this path, and that covers table themes too, because both
// kinds sit in unlocked_themes.
bool owns(const ProgressState& progress, std::string_view type, std::string_view id) {
    if (type == "ACCESSORY")
        return std::ranges::find(progress.unlocked_accessories, id) != progress.unlocked_accessories.end();
    const std::string wanted = normalized(id);
    return std::ranges::any_of(progress.unlocked_themes,
                               [&](const std::string& owned) { return normalized(owned) == wanted; });
}

// Linear scan where the first matching entry wins. The id is normalised once, before the loop.
std::optional<themes::ShopItem> find_shop_item(std::string_view item_id) {
    const std::string wanted = normalized(item_id);
    for (const themes::ShopItem& item : themes::SHOP_ITEMS) {
        // The catalogue keeps its theme ids in their current form: no need to fold them.
        const bool match = type_of(item) == "ACCESSORY" ? item.id == item_id : item.id == wanted;
        if (match)
            return item;
    }
    return std::nullopt;
}

// Three cases in order: a catalogue entry; then the run card, described by its current level; then
// anything else, with a type inferred by get_inventory_item_type and an empty description.
ShopItemData get_shop_item_data(const ProgressState& progress, std::string_view item_id) {
    if (const auto item = find_shop_item(item_id))
        return {std::string(item->id), std::string(type_of(*item)), std::string(item->desc), item};
    if (normalized(item_id) == card_themes::RUN_THEME_ID) {
        const auto level = static_cast<std::size_t>(progression_service::get_run_theme_level(progress));
        return {std::string(card_themes::RUN_THEME_ID), "CARD", std::string(RUN_CARD_DESCS[level]),
                std::nullopt};
    }
    return {std::string(item_id), get_inventory_item_type(item_id), "", std::nullopt};
}

// Unlisted items need level 1. The prestige function below defaults to 0 in the same way.
int get_item_required_level(std::string_view item_id) {
    return requirement(game_config::SHOP_LEVEL_REQUIREMENTS, item_id).value_or(1);
}

int get_item_required_prestige(std::string_view item_id) {
    return requirement(game_config::SHOP_PRESTIGE_REQUIREMENTS, item_id).value_or(0);
}

// The catalogue type comes first; otherwise the marker test decides. An accessory missing from the
// catalogue therefore reads as a card or a table.
std::string get_inventory_item_type(std::string_view item_id) {
    if (const auto item = find_shop_item(item_id))
        return std::string(type_of(*item));
    return has_table_marker(normalized(item_id)) ? "TABLE" : "CARD";
}

// `type` decides both which list of each set is scanned and how ids compare, so a wrong explicit
// type can miss an item that is listed.
std::vector<std::string> get_item_set_names(std::string_view item_id,
                                            const std::optional<std::string>& item_type) {
    const std::string type = item_type.value_or(get_inventory_item_type(item_id));
    std::vector<std::string> names;
    // Every set except the starter set is scanned in catalogue order, and its name is added once
    // for each set that lists the item.
    for (const game_data::ItemSet& set : game_data::ITEM_SETS) {
        if (set.id == STARTER_SET_ID)
            continue;
        const auto listed = set.items(type);
        if (std::ranges::any_of(listed, [&](std::string_view id) { return same_item(type, id, item_id); }))
            names.emplace_back(set.name);
    }
    // Falls back to the starter set's name. This relies on ITEM_SETS containing STARTER_SET_ID.
    if (names.empty())
        names.emplace_back(lookup::record(game_data::ITEM_SETS, STARTER_SET_ID)->name);
    return names;
}

// Joins the names with ", ": ["A", "B"] gives "A, B", and a single name stands alone.
std::string get_item_set_label(std::string_view item_id, const std::optional<std::string>& item_type) {
    std::string label;
    for (const std::string& name : get_item_set_names(item_id, item_type))
        label += (label.empty() ? "" : ", ") + name;
    return label;
}

// Unknown sets and the starter set are never complete. Every listed card, table and accessory must
// be owned, and the first missing one ends the check.
bool is_item_set_completed(const ProgressState& progress, std::string_view set_id) {
    const auto set = lookup::record(game_data::ITEM_SETS, set_id);
    if (!set || set->id == STARTER_SET_ID)
        return false;
    bool any = false;
    for (std::string_view type : {"CARD", "TABLE", "ACCESSORY"}) {
        for (std::string_view id : set->items(type)) {
            if (!owns(progress, type, id))
                return false;
            any = true;
        }
    }
    // `any` keeps a set with no items at all from counting as complete.
    return any;
}

// Counts over all of ITEM_SETS. The starter set and empty sets add nothing.
int get_completed_set_count(const ProgressState& progress) {
    return static_cast<int>(std::ranges::count_if(game_data::ITEM_SETS, [&](const game_data::ItemSet& set) {
        return is_item_set_completed(progress, set.id);
    }));
}

// Cases in order: a given record with a non-empty rarity; then the run card, which is "BULUNMAZ"
// only at RUN_CARD_TOP_LEVEL and "EPİK" below it; then the catalogue entry looked up by id. A
// given record with an empty rarity falls through to the later cases.
std::string get_item_rarity(const ProgressState& progress, std::string_view item_id,
                            const std::optional<themes::ShopItem>& item_data) {
    if (item_data && !item_data->rarity.empty())
        return std::string(game_config::normalize_rarity(item_data->rarity));
    // The run card rises in rarity with the player's successful runs.
    if (normalized(item_id) == card_themes::RUN_THEME_ID)
        return progression_service::get_run_theme_level(progress) == RUN_CARD_TOP_LEVEL ? "BULUNMAZ" : "EPİK";
    // An id outside the catalogue gets whatever normalize_rarity returns for no rarity at all.
    const auto item = find_shop_item(item_id);
    return std::string(game_config::normalize_rarity(item ? std::optional(item->rarity) : std::nullopt));
}

std::string get_rarity_color(std::string_view rarity) {
    // Every normalised rarity has a colour.
    return std::string(*game_config::rarity_color(game_config::normalize_rarity(rarity)));
}

// Looks up the accessory's rarity in the shard table. A rarity the table lacks takes the first
// row's requirement.
std::int64_t get_accessory_shard_requirement(const ProgressState& progress, std::string_view accessory_id) {
    return lookup::value(shard_tables::ACCESSORY_SHARD_REQUIREMENTS, get_item_rarity(progress, accessory_id))
        .value_or(shard_tables::ACCESSORY_SHARD_REQUIREMENTS.front().second);
}

// A missing entry reads 0, and a negative stored count is raised to 0.
std::int64_t get_accessory_shard_count(const ProgressState& progress, std::string_view accessory_id) {
    const auto found = progress.accessory_shards.find(std::string(accessory_id));
    return found == progress.accessory_shards.end() ? 0 : std::max<std::int64_t>(0, found->second);
}

// True once the count reaches the requirement, so a count above it also completes.
bool is_accessory_shard_complete(const ProgressState& progress, std::string_view accessory_id) {
    return get_accessory_shard_count(progress, accessory_id) >=
           get_accessory_shard_requirement(progress, accessory_id);
}

std::string get_accessory_shard_label(const ProgressState& progress, std::string_view accessory_id) {
    const std::int64_t required = get_accessory_shard_requirement(progress, accessory_id);
    // Caps only the count that is shown: 12 shards against a requirement of 10 read "10/10 shard".
    const std::int64_t count = std::min(get_accessory_shard_count(progress, accessory_id), required);
    return std::to_string(count) + "/" + std::to_string(required) + " shard";
}

// Gathers the card theme, the table theme ("STANDART" when none is set) and each filled slot, in
// that order.
std::string get_active_skin_rarity(const ProgressState& progress, const SettingsRecord& settings) {
    std::vector<std::string> rarities{get_item_rarity(progress, settings.theme),
                                      get_item_rarity(progress, equipped_table_theme(settings))};
    for (const std::optional<std::string>& slot : progress.accessory_slots) {
        if (slot)
            rarities.push_back(get_item_rarity(progress, *slot));
    }
    // The first of the highest wins.
    std::string best = rarities.front();
    // Ranks by position in RARITY_ORDER with a strict >, so an unknown rarity, ranked 0, never
    // displaces anything.
    for (const std::string& rarity : rarities) {
        if (rarity_rank(rarity) > rarity_rank(best))
            best = rarity;
    }
    return best;
}

// The card theme is normalised before the comparison, but the table theme must equal
// HELL_TABLE_THEME_ID as written. The devil card comes first when both apply.
std::vector<std::string> get_active_epic_effect_sources(const SettingsRecord& settings) {
    std::vector<std::string> sources;
    if (normalized(settings.theme) == card_themes::DEVIL_CARD_THEME_ID)
        sources.emplace_back("DEVIL_CARD");
    if (settings.table_theme == HELL_TABLE_THEME_ID)
        sources.emplace_back("HELL_TABLE");
    return sources;
}

// The epic themes outrank every rarity. After them "BULUNMAZ" is tested before "ULTRA", so a card
// of one and a table of the other give "BULUNMAZ".
std::string get_active_result_effect_tier(const ProgressState& progress, const SettingsRecord& settings) {
    if (!get_active_epic_effect_sources(settings).empty())
        return "EPIC_THEME";
    const std::string card = get_item_rarity(progress, settings.theme);
    const std::string table = get_item_rarity(progress, equipped_table_theme(settings));
    for (std::string_view tier : {"BULUNMAZ", "ULTRA"}) {
        if (card == tier || table == tier)
            return std::string(tier);
    }
    return "NONE";
}

bool is_accessory_id(std::string_view id) {
    return lookup::record(game_data::ACCESSORIES, id).has_value();
}

// Works in two passes. First, slots naming an id outside game_data::ACCESSORIES are emptied. Then
// unlocked_accessories is rebuilt with each known id once, in its first order, and equipped ids
// not yet listed are appended after them. Unknown owned ids are dropped.
void normalize_accessory_slots(ProgressState& progress) {
    for (std::optional<std::string>& slot : progress.accessory_slots) {
        if (slot && !is_accessory_id(*slot))
            slot.reset();
    }
    std::vector<std::string> owned;
    auto keep = [&owned](const std::string& id) {
        if (is_accessory_id(id) && std::ranges::find(owned, id) == owned.end())
            owned.push_back(id);
    };
    for (const std::string& id : progress.unlocked_accessories)
        keep(id);
    // An equipped accessory is owned even when an older save forgot to list it.
    for (const std::optional<std::string>& slot : progress.accessory_slots) {
        if (slot)
            keep(*slot);
    }
    progress.unlocked_accessories = std::move(owned);
}

// The checks come before any change, so a false return leaves progress untouched. The accessory is
// taken out of every slot before it goes into the chosen one, so it ends up in that slot alone;
// the accessory it displaces stays in unlocked_accessories.
bool equip_accessory(ProgressState& progress, std::string_view accessory_id, int slot_index) {
    if (!is_accessory_id(accessory_id) || !owns(progress, "ACCESSORY", accessory_id))
        return false;
    if (slot_index < 0 || slot_index >= ACCESSORY_SLOT_COUNT)
        return false;
    normalize_accessory_slots(progress);
    for (std::optional<std::string>& slot : progress.accessory_slots) {
        if (slot == accessory_id)
            slot.reset();
    }
    progress.accessory_slots[static_cast<std::size_t>(slot_index)] = std::string(accessory_id);
    return true;
}

// Normalises before the range check, so even a call that returns false may have emptied unknown
// slots and rebuilt the owned list.
bool clear_accessory_slot(ProgressState& progress, int slot_index) {
    normalize_accessory_slots(progress);
    if (slot_index < 0 || slot_index >= ACCESSORY_SLOT_COUNT)
        return false;
    progress.accessory_slots[static_cast<std::size_t>(slot_index)].reset();
    return true;
}

// The two defaults pass without ownership. Any other id goes through owns with "CARD", which
// compares normalised ids in unlocked_themes and so also finds owned tables.
bool can_equip_theme(const ProgressState& progress, std::string_view item_id) {
    const std::string id = normalized(item_id);
    return id == card_themes::CLASSIC_THEME_ID || id == DEFAULT_TABLE_THEME || owns(progress, "CARD", id);
}

// The id is normalised before it is stored, and the marker test picks the setting it goes into, so
// "STANDART" lands in table_theme. progress is only read.
std::optional<std::string> equip_item(const ProgressState& progress, SettingsRecord& settings,
                                      std::string_view item_id) {
    if (!can_equip_theme(progress, item_id))
        return std::nullopt;
    std::string id = normalized(item_id);
    const bool table = has_table_marker(id);
    (table ? settings.table_theme : settings.theme) = std::move(id);
    return table ? "TABLE" : "CARD";
}

} // namespace orvik::item_service
