#pragma once

#include <string_view>

#include "scene/table_view.h"
#include "ui/ui_layout.h"

namespace orvik {

// The panels over the table at the end of a hand: the hand result with its rarity dressing, the
// race standings, a pending level reward and bankruptcy. Their buttons float over the canvas and
// go out through the GameActions.
namespace result_panels {

// Every item of the hand and race result panels; the next-hand button also carries ROUND_WIDGET_TAG.
inline constexpr std::string_view RESULT_PANEL_TAG = "result_panel";
inline constexpr std::string_view ROUND_WIDGET_TAG = "round_widget";
inline constexpr std::string_view LEVEL_REWARD_TAG = "level_reward";
inline constexpr std::string_view BANKRUPT_PANEL_TAG = "bankrupt_panel";

// Whether the scene shows a result panel: a settled hand outside the tutorial, waiting for the
// next bet or ended by bankruptcy.
bool result_panel_active(const TableView& view);

// A result panel of panel_w by panel_h on a table of w by h: above the player's cards whenever it
// fits there, so that the hand it speaks of stays in sight, else centred between the margins.
Rect panel_above_hand(double w, double h, double panel_w, double panel_h, double margin);

// The hand result with the next-hand button ("YENİ EL", or "YENİ RUN" after a completed run).
void draw_result_panel(const TableView& view, double w, double h);
// The final standings of a decided race; nothing before the race has a winner.
void draw_race_result_panel(const TableView& view, double w, double h);
// A pending level reward while no result panel shows it (after a prestige); nothing without one.
void draw_level_reward_panel(const TableView& view, double w, double h);
// Bankruptcy: the table is covered and only the way back to the menu is offered.
void draw_bankrupt_panel(const TableView& view, double w, double h);

} // namespace result_panels
} // namespace orvik
