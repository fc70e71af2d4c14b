#pragma once

#include <string>
#include <string_view>

#include "screens/menu_view.h"

namespace orvik {

// One catalogue item large over the whole window: its picture, its properties, what it still
// needs and one button that buys it or says why it cannot be bought.
namespace item_detail_window {

// Opens the window for the item (closing an open one first) in `category` ("CARD", "TABLE",
// "ACCESSORY"). An item the shop does not sell (the default and run card themes) shows as owned.
void open_shop_item_detail(const MenuView& view, const std::string& item_id, const std::string& category);
void close_shop_item_detail(const MenuView& view);

// The status line of the window and the text of its action button for an item.
struct Verdict {
    std::string status;
    std::string status_color;
    std::string button;
    std::string button_color;
    int button_w = 150;
    bool buys = false;
};
Verdict verdict(const ProgressState& progress, const std::string& item_id);

} // namespace item_detail_window
} // namespace orvik
