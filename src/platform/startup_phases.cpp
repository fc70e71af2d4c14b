/*
 * Records named time points in a function-local list and turns them into one line of durations,
 * each measured from the mark before it and the first from `started`.
 */
#include "platform/startup_phases.h"

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace orvik::startup_phases {

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point started = Clock::now();

std::vector<std::pair<std::string, Clock::time_point>>& marks() {
    // A function-local static, so mark() works no matter which file's static initialisation runs
    // first.
    static std::vector<std::pair<std::string, Clock::time_point>> kept;
    return kept;
}

std::string milliseconds(Clock::duration span) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double, std::milli>(span).count());
    return text;
}

} // namespace

void mark(std::string_view name) {
    marks().emplace_back(std::string(name), Clock::now());
}

std::string summary() {
    std::string line = "[INFO] Açılış (ms):";
    Clock::time_point before = started;
    for (const auto& [name, at] : marks()) {
        line += " " + name + " " + milliseconds(at - before) + ",";
        before = at;
    }
    // With no marks, before stays at started and the total reads 0.0.
    return line + " toplam " + milliseconds(before - started);
}

} // namespace orvik::startup_phases
