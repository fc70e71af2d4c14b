#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/menu_view.h"
#include "ui/ui_sorting.h"

namespace orvik {

// The collection ("KOLEKSİYONUM"): what is equipped, the owned items of a category in a grid,
// and the selected item with its equip actions. Redrawn whole after every action.
namespace collection_screen {

// Draws the collection on `category` ("CARD", "TABLE", "ACCESSORY"; absent: the one shown last,
// anything else "CARD").
void open_inventory(const MenuView& view, std::optional<std::string_view> category = std::nullopt);

// The owned items of a category in the order the player got them. The default table is always
// the player's, so it is listed first when no table was bought under its name.
std::vector<ui_sorting::InventoryItem> inventory_items(const ProgressState& progress,
                                                       std::string_view category);

} // namespace collection_screen
} // namespace orvik
