#pragma once

#include <cstdint>

namespace orvik {

// The race ends when a player's balance reaches this.
inline constexpr std::int64_t RACE_TARGET_BALANCE = 10000;

} // namespace orvik
