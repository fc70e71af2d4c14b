#pragma once

#include <string>
#include <string_view>

#include "screens/menu_view.h"

namespace orvik {

// The shop ("ORVİK DÜKKAN"): card themes, table themes and accessories in a grid beside the
// selected item's panel, and the shard boxes. Redrawn whole after every action.
namespace shop_screen {

inline constexpr std::string_view SHARD_CATEGORY = "SHARD";

// Draws the shop on `category` ("CARD", "TABLE", "ACCESSORY" or "SHARD"; anything else is
// "CARD"), closing any window open over it.
void open_shop(const MenuView& view, std::string_view category = "CARD");

// The status an item shows on its grid card, and its colour.
struct Status {
    std::string text;
    std::string color;
};
Status grid_status(const ProgressState& progress, const themes::ShopItem& item);

} // namespace shop_screen
} // namespace orvik
