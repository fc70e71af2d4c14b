#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/card.h"

namespace orvik {

// The player's counters. Achievements and the save file name them by key, so every counter is
// also reachable through `counter(key)`; `extra` keeps keys from older saves untouched.
struct StatsRecord {
    std::int64_t total_games = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t pushes = 0;
    std::int64_t highest_bal = 1000;
    std::int64_t blackjacks = 0;
    std::int64_t career_points = 100;
    std::int64_t xp = 0;
    std::int64_t surrenders = 0;
    std::int64_t total_runs = 0;
    std::int64_t successful_runs = 0;
    bool current_run_completed = false;
    std::int64_t best_run_balance = 1000;
    std::int64_t run_card_level = 0;
    std::int64_t total_bet = 0;
    std::int64_t double_wins = 0;
    std::int64_t split_wins = 0;
    std::int64_t current_win_streak = 0;
    std::int64_t best_win_streak = 0;
    std::int64_t collection_count = 1;
    std::int64_t current_level = 1;
    std::int64_t prestige = 0;
    std::int64_t accessory_shard_win_counter = 0;
    std::int64_t completed_sets = 0;
    // The player's decisions at a coached table, and those that were the best move.
    std::int64_t decisions = 0;
    std::int64_t best_decisions = 0;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();

    // The whole-number counters in save-file order (every key but `current_run_completed`).
    static const std::array<std::pair<std::string_view, std::int64_t StatsRecord::*>, 25>& counters();
    // The counter named `key`, or null when no counter has that name.
    std::int64_t* counter(std::string_view key);
    const std::int64_t* counter(std::string_view key) const;
};

// The options of one profile; `borderless_fullscreen` mirrors the global window setting.
struct SettingsRecord {
    std::int64_t deck_count = 6;
    bool sound_on = true;
    std::string theme = "KLASİK";
    std::string table_theme = "STANDART";
    bool borderless_fullscreen = false;
    // The coach's panel at the table.
    bool hint_on = false;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
};

struct SkinProgress {
    // Dollars won per card theme while it was equipped.
    std::map<std::string, std::int64_t> theme_winnings;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
};

// One line of the hand journal, kept as the save file writes it.
struct JournalEntry {
    std::int64_t no = 0;
    std::string result;
    std::int64_t bet = 0;
    std::string net;
    nlohmann::ordered_json player = "-"; // a total, totals joined by "/", or "-"
    nlohmann::ordered_json dealer = "-"; // a total or "-"
    std::string mode;
    // The coach's line for each decision of the hand that was not the best.
    std::vector<std::string> hints{};
};

// What the race opponents remember of the player across races.
struct PlayerMemory {
    std::int64_t samples = 0;
    double avg_bet_ratio = 0.1;
    double double_rate = 0.0;
    double hit_rate = 0.0;
    double comeback_rate = 0.0;
    double bust_rate = 0.0;
    std::int64_t race_wins = 0;
    std::int64_t race_losses = 0;
};

struct RaceOpponentMemory {
    std::int64_t hands = 0;
    std::int64_t win_streak = 0;
    std::int64_t loss_streak = 0;
};

struct RaceOpponent {
    std::string name;
    std::string personality;
    std::string personality_label{};
    std::int64_t balance = 0;
    std::int64_t bet = 0;
    Hand hand{};
    bool done = false;
    std::string result{};
    RaceOpponentMemory memory{};
};

} // namespace orvik
