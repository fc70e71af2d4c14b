#pragma once

#include <array>
#include <string_view>

namespace orvik::game_data {

// How one kind of race opponent plays. Each triple of shares below is ordered safe, balanced,
// aggressive, like the table.
struct AiPersonality {
    std::string_view key;
    std::string_view label;
    // Share of the bankroll bet in a calm race.
    double base_bet;
    // How much being behind raises that share.
    double risk;
    // Multiplies every doubling probability.
    double double_bias;
    // Damps the raise after losses.
    double tilt_resistance;
    // The random factor applied to the player's bet when the opponent follows it.
    double follow_low;
    double follow_high;
};

inline constexpr std::array<AiPersonality, 3> AI_PERSONALITIES{{
    {"safe", "Güvenli", 0.13, 1.05, 0.68, 0.85, 0.55, 0.82},
    {"balanced", "Dengeli", 0.18, 1.42, 1.0, 0.55, 0.78, 1.08},
    {"aggressive", "Agresif", 0.25, 1.85, 1.22, 0.32, 0.98, 1.35},
}};

} // namespace orvik::game_data
