#pragma once

#include <cstdint>

#include "scene/table_view.h"

// The race's two drawings on the table: the scoreboard and the opponents' places.
namespace orvik::race_table {

// Where opponent `seat` (0 left, 1 right) has its cards on a table of that size.
double seat_x(int seat, double w);
double seat_y(double h);
// Cards of an opponent's hand are this far apart.
inline constexpr double SEAT_CARD_SPACING = 38;

// How far a balance has come towards the race target, within 0..1.
double race_progress_ratio(std::int64_t balance, std::int64_t target);

// The board of balances and progress bars at the top left; nothing without opponents.
void draw_race_scoreboard(const TableView& view, double w, double h);
// Each opponent's name, cards, result and line of money; nothing without opponents.
void draw_race_ai_players(const TableView& view, double w, double h);

} // namespace orvik::race_table
