#include "data/version.h"

// Set by the build from the project's version; only this file is compiled with it, so that a new
// version does not rebuild the rest.
#ifndef ORVIK_VERSION
#error "ORVIK_VERSION is set by CMakeLists.txt"
#endif

namespace orvik::version {

std::string_view game_version() {
    return ORVIK_VERSION;
}

} // namespace orvik::version
