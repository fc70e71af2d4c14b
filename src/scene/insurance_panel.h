#pragma once

#include <string_view>

#include "scene/table_view.h"

namespace orvik {

// The insurance offer over the table while the dealer shows an ace: the stake on offer and the
// two answers, which go out through the GameActions.
namespace insurance_panel {

// Every item of the offer; its two floating buttons also carry INSURANCE_WIDGET_TAG.
inline constexpr std::string_view INSURANCE_PANEL_TAG = "insurance_panel";
inline constexpr std::string_view INSURANCE_WIDGET_TAG = "insurance_widget";

// Draws the open offer, or only removes the buttons of an earlier one when none is open.
void draw_insurance_offer(const TableView& view, double w, double h);

} // namespace insurance_panel
} // namespace orvik
