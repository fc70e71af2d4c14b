#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/card.h"
#include "scene/table_view.h"

namespace orvik {

// The animations of the table: cards flying from the shoe, the dealer's hole card turning over,
// chips flying to the middle of the table. Each frame redraws only the moving item.
namespace card_flight {

// Card flight: 22 steps of 15 ms along an arc, then a four-step bounce of 22 ms (about 418 ms).
inline constexpr int FLIGHT_STEPS = 22;
inline constexpr int FLIGHT_STEP_MS = 15;
inline constexpr int SETTLE_STEP_MS = 22;
inline constexpr int FLIGHT_MS = FLIGHT_STEPS * FLIGHT_STEP_MS + 4 * SETTLE_STEP_MS;
// Hole-card turn: 18 frames of 16 ms (about 288 ms).
inline constexpr int REVEAL_STEPS = 18;
inline constexpr int REVEAL_STEP_MS = 16;
inline constexpr int REVEAL_MS = REVEAL_STEPS * REVEAL_STEP_MS;
// Chip flight: 15 moves of 15 ms, the first at once.
inline constexpr int CHIP_STEPS = 15;
inline constexpr int CHIP_STEP_MS = 15;

// Ends any card animation at once: its frames stop, its flying card is removed, its callback
// never runs.
void cancel_card_animations(const TableView& view);

// Flies `card` from the shoe to the top-left position (tx, ty), face down when `hid`, and calls
// `cb` once it has landed. Another flight or turn started meanwhile ends this one without `cb`.
// Holding the table while the card flies is the caller's business.
void animate_card(const TableView& view, const Card& card, double tx, double ty, bool hid,
                  std::function<void()> cb);

// Turns the dealer's second card face up, then redraws the table with every card shown and
// calls `cb`; with fewer than two dealer cards `cb` runs at once.
void animate_dealer_reveal(const TableView& view, std::function<void()> cb);

// Flies a chip of `val` from the chip rail to a random point near the middle of the table, where
// it stays until the next redraw. Tied to no round: it only needs the canvas.
void animate_chip(const TableView& view, std::int64_t val, const std::string& color);
// A chip of `val` taken back off the bet leaves the felt: the last one of that value thrown, or
// else, newest first, the thrown chips that fit within `val`.
void take_back_chip(const TableView& view, std::int64_t val);

} // namespace card_flight
} // namespace orvik
