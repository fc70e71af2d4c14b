#pragma once

#include <chrono>
#include <string>

namespace orvik {

// Ctrl+C (SIGINT) and SIGTERM end the program in order: `line` is printed, the file writes
// already asked for get up to `grace` to reach the disk, the lock files held are removed once
// they have, and the process ends with status 0.
// Call it first thing in main, before any thread starts: the two signals are then blocked in
// every thread and taken by a thread of its own, so that none of this runs in a signal handler.
void handle_stop_signals(std::string line, std::chrono::milliseconds grace);

} // namespace orvik
