#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/themes.h"
#include "game/progress_state.h"

namespace orvik {

class Canvas;

// The order of the shop's and the collection's grids, and the strip of buttons that picks it.
namespace ui_sorting {

struct SortButton {
    std::string_view mode;
    std::string_view text;
};

// In the order of their buttons; any other mode sorts like "az".
inline constexpr std::array<SortButton, 4> SORT_BUTTONS{{
    {"az", "A-Z"},
    {"za", "Z-A"},
    {"rarity_asc", "R+"},
    {"rarity_desc", "R-"},
}};

// An item of the collection: its kind ("accessory", or "theme") and its id.
struct InventoryItem {
    std::string kind;
    std::string id;

    bool operator==(const InventoryItem&) const = default;
};

// The rarity's place from SIRADAN (0) to BULUNMAZ (5); a record's own rarity wins.
int rarity_rank(const ProgressState& progress, std::string_view item_id,
                const std::optional<themes::ShopItem>& item = std::nullopt);

// The names the grids sort by: a shop item's id and a theme's with blanks for underscores, an
// accessory's catalogue name, all upper-cased.
std::string shop_item_name(const themes::ShopItem& item);
std::string inventory_item_name(const InventoryItem& item);

// Stable sorts by name (code point order), Z-A by the reversed comparison, rarity up or down
// with names A-Z within a rarity. The input is left as it is.
std::vector<themes::ShopItem> sort_shop_items(const ProgressState& progress,
                                              std::vector<themes::ShopItem> items, std::string_view mode);
std::vector<InventoryItem> sort_inventory_items(const ProgressState& progress,
                                                std::vector<InventoryItem> items, std::string_view mode);

// Four 40 x 32 buttons centred on (x, y), the current mode framed in the accent; each tagged
// "sort_{mode}" and calling `on_change` with its mode.
void draw_sort_buttons(Canvas& canvas, double x, double y, std::string_view current_mode,
                       std::string_view accent, const std::function<void(const std::string&)>& on_change);

} // namespace ui_sorting
} // namespace orvik
