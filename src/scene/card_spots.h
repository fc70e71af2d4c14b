#pragma once

#include <cstddef>

#include <QPointF>

// Where the cards lie on a table canvas of w by h: the top-left corners of the dealer's row near
// the top and of the player's hands near the bottom, two hands side by side after a split.
namespace orvik::card_spots {

inline constexpr double DEALER_ROW_Y = 90;
// From the canvas's bottom edge.
inline constexpr double PLAYER_ROW_RISE = 240;
// The first card's left edge from the canvas's centre line.
inline constexpr double ROW_LEFT = -70;
inline constexpr double CARD_SPACING = 40;
// A split hand's shift from the centre line: the first to the left, the second to the right.
inline constexpr double SPLIT_OFFSET = 180;

inline double hand_offset(bool is_split, std::size_t hand) {
    return is_split ? (hand == 0 ? -SPLIT_OFFSET : SPLIT_OFFSET) : 0;
}

inline QPointF dealer_card(double w, std::size_t i) {
    return {w / 2 + ROW_LEFT + CARD_SPACING * static_cast<double>(i), DEALER_ROW_Y};
}

inline QPointF player_card(double w, double h, bool is_split, std::size_t hand, std::size_t i) {
    return {w / 2 + ROW_LEFT + CARD_SPACING * static_cast<double>(i) + hand_offset(is_split, hand),
            h - PLAYER_ROW_RISE};
}

} // namespace orvik::card_spots
