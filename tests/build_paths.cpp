#include "build_paths.h"

// The only file compiled with the checkout's absolute paths: every other file compiles to the
// same command in any clone, so the compiler cache serves a fresh clone.
namespace orvik::build_paths {

const char* source_dir() {
    return ORVIK_SOURCE_DIR;
}

const char* game_binary() {
    return ORVIK_GAME_BINARY;
}

const char* save_churn_binary() {
    return ORVIK_SAVE_CHURN_BINARY;
}

const char* hand_player_binary() {
    return ORVIK_HAND_PLAYER_BINARY;
}

} // namespace orvik::build_paths
