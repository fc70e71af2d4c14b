#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/scheduler.h"

namespace orvik {

// A finished lesson as its result panel shows it.
struct TutorialResult {
    std::string result;
    std::optional<std::pair<std::string, std::string>> split_results;
    std::string title;
    std::string done;
};

// The lessons of the tutorial, played on a balance of their own.
struct TutorialState {
    // The player's own balance, set aside while a lesson plays.
    std::optional<std::int64_t> original_balance;
    int step = 0;
    std::string stage = "intro";
    std::set<std::string> allowed_actions;
    std::optional<TutorialResult> round_result;
    std::string message;
    bool intro_visible = false;
    std::int64_t auto_bet = 100;
    std::optional<TimerId> glow_job;
    double glow_phase = 0;
};

} // namespace orvik
