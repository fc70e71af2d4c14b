#pragma once

#include <string_view>

// The game's name and version as the program and its package give them.
namespace orvik::version {

inline constexpr std::string_view GAME_NAME = "Blackjack Orvik";

// The version of the build, "1.0.0": the project's version in CMakeLists.txt.
std::string_view game_version();

} // namespace orvik::version
