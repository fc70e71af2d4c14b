#pragma once

#include <string>
#include <vector>

namespace orvik {

// A playing card: rank text ("2".."10", "J", "Q", "K", "A"), suit symbol ("♥", "♦", "♣", "♠")
// and ink colour ("#e74c3c" for red suits, "#111" for black ones).
struct Card {
    std::string rank;
    std::string suit;
    std::string color;

    bool operator==(const Card&) const = default;
};

using Hand = std::vector<Card>;

} // namespace orvik
