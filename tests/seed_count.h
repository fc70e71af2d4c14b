#pragma once

#include <cstdlib>
#include <string>

namespace orvik::testing {

// How many seeds a seeded property test runs: `fallback` in the default run, kept to a few
// seconds; ORVIK_PROPERTY_SEEDS=N asks for more.
inline int seed_count(int fallback) {
    const char* text = std::getenv("ORVIK_PROPERTY_SEEDS");
    if (!text)
        return fallback;
    try {
        return std::max(1, std::stoi(text));
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace orvik::testing
