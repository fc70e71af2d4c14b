#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPixmap>
#include <QSize>

#include "data/themes.h"
#include "game/progress_state.h"
#include "images/visual_manager.h"
#include "screens/menu_view.h"

class QWidget;

namespace orvik {

// What the shop, the collection and the item window show of one catalogue item alike.
namespace catalogue_items {

inline constexpr std::string_view DEFAULT_TABLE_CLOTH = "#0a3d19";

// The shop's entries of a category ("CARD" also takes entries without a type), in catalogue
// order.
std::vector<themes::ShopItem> shop_items_of(std::string_view category);

// An accessory's catalogue name, else the id with blanks for underscores; upper-cased.
std::string display_name(std::string_view item_id);

struct RarityLook {
    std::string rarity; // a rarity id
    std::string color;
    std::string label; // upper-cased
};
RarityLook rarity_look(const ProgressState& progress, std::string_view item_id,
                       const std::optional<themes::ShopItem>& entry = std::nullopt);

// The item's small picture in `category` ("CARD", "TABLE", "ACCESSORY"): a card theme's badge at
// the player's run-card level, a table's cloth swatch, an accessory's photo, each `size` big.
std::optional<QPixmap> item_preview(VisualManager& vm, const ProgressState& progress,
                                    std::string_view category, std::string_view item_id, QSize size);

// A 96 x 110 canvas showing the back of a card of `theme_id` at two thirds of its size, drawn
// for that theme (the run card at the player's level, at least 1) without equipping it.
QWidget* card_back_widget(const MenuView& view, QWidget* parent, std::string_view theme_id);

// The description line of the shop's item panel and the collection's detail panel: the parts
// joined by "  |  " and cut to `max_chars`; "Detay bilgisi yok." when there are none.
std::string joined_description(const std::vector<std::string>& parts, int max_chars);

} // namespace catalogue_items
} // namespace orvik
