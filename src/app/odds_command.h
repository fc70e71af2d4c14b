#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The odds from the command line, for players who want to check them and for tests: --odds,
// --house-edge and --simulate print one JSON object on standard output. They run before any
// window exists, need no display and never touch the save.
namespace orvik::odds_command {

// The exit code when the arguments (the program's name left out) ask for the odds: 0 after the
// JSON object, 2 after one line on `err` for bad input. Nothing when they do not: the game
// starts. `progress` puts a progress line of a simulation on `err`.
std::optional<int> run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                       bool progress);

// The same for main's arguments, on standard output and error; progress while standard error is
// a terminal.
std::optional<int> run(int argc, const char* const* argv);

} // namespace orvik::odds_command
