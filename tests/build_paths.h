#pragma once

// This checkout's folder, where the game's assets are, and the programs it built: for the
// tests and benchmarks that load the assets or start a program.
namespace orvik::build_paths {

const char* source_dir();
const char* game_binary();
// tools/save_churn: saves over and over until it is killed.
const char* save_churn_binary();
// tools/hand_player: plays one hand in real time from a save, to be killed in the middle of it.
const char* hand_player_binary();

} // namespace orvik::build_paths
