#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/progress_state.h"
#include "game/round_state.h"

namespace orvik {

// Experience and levels with their rewards, prestige, career points, run completion and the
// levels of the devil and run card themes. The money a level or a prestige pays goes to the
// balance it is given; the sounds and the save that follow are the caller's.
namespace progression_service {

// What the experience bar shows.
struct LevelProgress {
    std::int64_t floor; // experience at which the current level began
    std::int64_t next;  // experience of the next level; equal to `floor` at the top level
    double fraction;    // 0..1 of the way from `floor` to `next`
    std::string label;
};

LevelProgress get_level_progress(const ProgressState& progress);

// Title of the current level; a level without one takes the level-1 title.
std::string get_level_title(const ProgressState& progress);
// "LVL {level} - {title}", after "PRESTIJ {n} | " once the player has prestiged.
std::string get_progression_label(const ProgressState& progress);

std::int64_t get_prestige(const ProgressState& progress);
bool can_prestige(const ProgressState& progress);
// From the top level back to level 1 for cash (added to `balance`), points and a lasting career
// bonus; returns the text the reward panel shows. Only for a player who can_prestige.
std::string prestige(ProgressState& progress, std::int64_t& balance);

// The current level's reward bonus plus the bonus of every prestige.
std::int64_t get_career_bonus_percent(const ProgressState& progress);

// Positive amounts scaled by the mode's multiplier, to the nearest whole number (halves to
// even) and at least 1; zero and losses come back unchanged.
std::int64_t apply_mode_xp_bonus(std::string_view mode, std::int64_t amount);
std::int64_t apply_mode_career_points(std::string_view mode, std::int64_t amount);

// Adds the career points of a won hand: the engine's base points, raised by the career bonus
// and then scaled by the mode. Returns the points added.
std::int64_t award_career_points(ProgressState& progress, std::string_view mode, std::int64_t base_points);

// Experience of one settled hand of `round`, the mode's scaling included for a win.
std::int64_t calculate_round_xp(const RoundState& round, std::string_view result, bool is_blackjack = false);
// Adds experience without falling below the current level's threshold; returns the change
// actually made. The settlement's apply_xp is this rule.
std::int64_t add_xp(ProgressState& progress, std::int64_t amount);
// "+{delta} XP", "{delta} XP" or "XP degismedi".
std::string format_xp_delta(std::int64_t delta);
// What check_level did: how many levels were gained, the cash they paid and the reward panel's
// text for them.
struct LevelUps {
    int levels = 0;
    std::int64_t cash = 0;
    std::string message;
};
// Raises the level as far as the experience reaches, paying every level's cash into `balance`
// and its points into the stats. `cash_note` follows the cash line of the reward text, to say
// where the cash went.
LevelUps check_level(ProgressState& progress, std::int64_t& balance, std::string_view cash_note = "");

// Run-card level 0..5 for a count of successful runs, by default the player's own count.
int get_run_theme_level(const ProgressState& progress,
                        std::optional<std::int64_t> successful_runs = std::nullopt);
// Stores the run-card level and unlocks the run card from the first successful run on.
void sync_run_theme_unlock(ProgressState& progress);
// Completes the run when a settled RUN hand of `round` reached the target, counting besides the
// run's balance the level cash earned during the run (`level_cash`, paid to the player's own
// balance); the completion text, or "" when nothing happened.
std::string complete_run_if_needed(ProgressState& progress, RoundState& round, std::int64_t level_cash = 0);

int get_devil_card_level(const ProgressState& progress);
std::string get_devil_card_progress_label(const ProgressState& progress);
// Credits a won hand's gross payout to the devil card while it is `card_theme`, the equipped one.
void add_active_theme_winnings(ProgressState& progress, std::string_view card_theme, std::int64_t amount);

} // namespace progression_service
} // namespace orvik
