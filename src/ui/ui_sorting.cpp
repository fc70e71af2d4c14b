/*
 * Orders the shop's and the collection's items for their grids and draws the strip of sort
 * buttons. Each sort function builds one Keyed row per item, holding its upper-cased display name,
 * its rarity rank (worked out only in the rarity modes) and the item itself. sort_keyed then
 * stable-sorts the rows by mode and moves the items out. A rank is an item's position in
 * item_service::RARITY_ORDER after its rarity is normalised. draw_sort_buttons spreads
 * SORT_BUTTONS around a centre and reports the chosen mode through a callback.
 */
#include "ui/ui_sorting.h"

#include <algorithm>

#include "data/game_config.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "platform/text.h"
#include "services/item_service.h"
#include "ui/ui_controls.h"

namespace orvik::ui_sorting {

namespace {

// Centres 44 apart with buttons 40 wide leave a gap of 4 between neighbours.
constexpr double SORT_BUTTON_W = 40;
constexpr double SORT_BUTTON_H = 32;
constexpr double SORT_BUTTON_SPACING = 44;

// For example, "night_sky" becomes "NIGHT SKY".
std::string blanks_for_underscores(std::string_view id) {
    std::string name(id);
    std::replace(name.begin(), name.end(), '_', ' ');
    return text::upper(name);
}

// Names, ranks and the items themselves in one row each, so every key is worked out once.
template <typename Item> struct Keyed {
    std::string name;
    int rank = 0;
    Item item;
};

// Stable sorts keep input order among equal keys, and this holds for Z-A too, because it swaps the
// arguments instead of negating the comparison. Any mode not matched here sorts A-Z.
template <typename Item> std::vector<Item> sort_keyed(std::vector<Keyed<Item>> keyed, std::string_view mode) {
    // std::string compares bytes as unsigned, which for UTF-8 is code point order.
    if (mode == "za") {
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return b.name < a.name; });
    } else if (mode == "rarity_asc" || mode == "rarity_desc") {
        const bool down = mode == "rarity_desc";
        std::stable_sort(keyed.begin(), keyed.end(), [down](const auto& a, const auto& b) {
            if (a.rank != b.rank)
                return down ? a.rank > b.rank : a.rank < b.rank;
            // Within one rarity, names run A-Z whether rarities go up or down.
            return a.name < b.name;
        });
    } else {
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.name < b.name; });
    }
    std::vector<Item> sorted;
    sorted.reserve(keyed.size());
    for (Keyed<Item>& k : keyed)
        sorted.push_back(std::move(k.item));
    return sorted;
}

// Only these modes pay for the rarity lookups; in every other mode each rank stays 0.
bool by_rarity(std::string_view mode) {
    return mode == "rarity_asc" || mode == "rarity_desc";
}

} // namespace

int rarity_rank(const ProgressState& progress, std::string_view item_id,
                const std::optional<themes::ShopItem>& item) {
    const std::string_view rarity =
        game_config::normalize_rarity(item_service::get_item_rarity(progress, item_id, item));
    const auto& order = item_service::RARITY_ORDER;
    const auto at = std::find(order.begin(), order.end(), rarity);
    // A rarity missing from RARITY_ORDER ranks 0, tying with the first entry; otherwise the rank
    // is its index, so the third entry ranks 2.
    return at == order.end() ? 0 : static_cast<int>(at - order.begin());
}

std::string shop_item_name(const themes::ShopItem& item) {
    return blanks_for_underscores(item.id);
}

std::string inventory_item_name(const InventoryItem& item) {
    if (item.kind == "accessory") {
        const auto accessory = lookup::record(game_data::ACCESSORIES, item.id);
        // When the accessory is missing from the catalogue or has an empty name, the raw id is
        // used, upper-cased with its underscores kept.
        return text::upper(accessory && !accessory->name.empty() ? accessory->name : item.id);
    }
    return blanks_for_underscores(item.id);
}

std::vector<themes::ShopItem> sort_shop_items(const ProgressState& progress,
                                              std::vector<themes::ShopItem> items, std::string_view mode) {
    std::vector<Keyed<themes::ShopItem>> keyed;
    keyed.reserve(items.size());
    for (themes::ShopItem& item : items) {
        const int rank = by_rarity(mode) ? rarity_rank(progress, item.id, item) : 0;
        keyed.push_back({shop_item_name(item), rank, item});
    }
    return sort_keyed(std::move(keyed), mode);
}

std::vector<InventoryItem> sort_inventory_items(const ProgressState& progress,
                                                std::vector<InventoryItem> items, std::string_view mode) {
    std::vector<Keyed<InventoryItem>> keyed;
    keyed.reserve(items.size());
    for (InventoryItem& item : items) {
        int rank = 0;
        if (by_rarity(mode)) {
            // A theme's record comes from the shop; an accessory is looked up by its id.
            const std::optional<themes::ShopItem> record =
                item.kind == "accessory" ? std::nullopt
                                         : item_service::get_shop_item_data(progress, item.id).entry;
            rank = rarity_rank(progress, item.id, record);
        }
        keyed.push_back({inventory_item_name(item), rank, std::move(item)});
    }
    return sort_keyed(std::move(keyed), mode);
}

void draw_sort_buttons(Canvas& canvas, double x, double y, std::string_view current_mode,
                       std::string_view accent, const std::function<void(const std::string&)>& on_change) {
    for (std::size_t i = 0; i < SORT_BUTTONS.size(); ++i) {
        const SortButton& button = SORT_BUTTONS[i];
        // (i - 1.5) * 44 puts the four centres at x - 66, x - 22, x + 22 and x + 66, which centres
        // the group on x only while there are four buttons.
        const double centre = x + (static_cast<double>(i) - 1.5) * SORT_BUTTON_SPACING;
        // Copied into a std::string so the click lambda owns the mode after the loop moves on.
        const std::string mode(button.mode);
        ui_controls::draw_canvas_button(
            canvas, centre - SORT_BUTTON_W / 2, y - SORT_BUTTON_H / 2, SORT_BUTTON_W, SORT_BUTTON_H,
            button.text, mode == current_mode ? accent : "#444", "sort_" + mode,
            [on_change, mode] { on_change(mode); }, "#050505");
    }
}

} // namespace orvik::ui_sorting
