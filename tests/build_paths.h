#pragma once

// This checkout's folder, where the game's assets are, and the game program it built: for the
// tests and benchmarks that load the assets or start the program.
namespace orvik::build_paths {

const char* source_dir();
const char* game_binary();

} // namespace orvik::build_paths
