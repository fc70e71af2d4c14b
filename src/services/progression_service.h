#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

class BlackjackVelmoraMaster;

// Experience and levels with their rewards, prestige, career points, run completion and the
// levels of the devil and run card themes, all kept in the controller's fields and stats.
namespace progression_service {

// What the experience bar shows.
struct LevelProgress {
    std::int64_t floor; // experience at which the current level began
    std::int64_t next;  // experience of the next level; equal to `floor` at the top level
    double fraction;    // 0..1 of the way from `floor` to `next`
    std::string label;
};

LevelProgress get_level_progress(const BlackjackVelmoraMaster& game);

// Title of the current level; a level without one takes the level-1 title.
std::string get_level_title(const BlackjackVelmoraMaster& game);
// "LVL {level} - {title}", after "PRESTIJ {n} | " once the player has prestiged.
std::string get_progression_label(BlackjackVelmoraMaster& game);

std::int64_t get_prestige(BlackjackVelmoraMaster& game);
bool can_prestige(const BlackjackVelmoraMaster& game);
// From the top level back to level 1 for cash, points and a lasting career bonus; refused with
// the "error" sound below the top level.
void perform_prestige(BlackjackVelmoraMaster& game);

// The current level's reward bonus plus the bonus of every prestige.
std::int64_t get_career_bonus_percent(BlackjackVelmoraMaster& game);

// Positive amounts scaled by the mode's multiplier, to the nearest whole number (halves to
// even) and at least 1; zero and losses come back unchanged.
std::int64_t apply_mode_xp_bonus(const BlackjackVelmoraMaster& game, std::int64_t amount);
std::int64_t apply_mode_career_points(const BlackjackVelmoraMaster& game, std::int64_t amount);

// Adds the career points of a won hand: the engine's base points, raised by the career bonus
// and then scaled by the mode. Returns the points added.
std::int64_t award_career_points(BlackjackVelmoraMaster& game, std::int64_t base_points);

// Experience of one settled hand, the mode's scaling included for a win.
std::int64_t calculate_round_xp(const BlackjackVelmoraMaster& game, std::string_view result,
                                bool is_blackjack = false);
// Adds experience without falling below the current level's threshold; returns the change
// actually made. The settlement's apply_xp is this rule.
std::int64_t add_xp(BlackjackVelmoraMaster& game, std::int64_t amount);
// "+{delta} XP", "{delta} XP" or "XP degismedi".
std::string format_xp_delta(std::int64_t delta);
// Raises the level as far as the experience reaches, paying and announcing every level.
void check_level(BlackjackVelmoraMaster& game);

// Run-card level 0..5 for a count of successful runs, by default the player's own count.
int get_run_theme_level(const BlackjackVelmoraMaster& game,
                        std::optional<std::int64_t> successful_runs = std::nullopt);
// Stores the run-card level and unlocks the run card from the first successful run on.
void sync_run_theme_unlock(BlackjackVelmoraMaster& game);
// Completes the run when a settled RUN hand reached the target; the completion text, or ""
// when nothing happened.
std::string complete_run_if_needed(BlackjackVelmoraMaster& game);

int get_devil_card_level(const BlackjackVelmoraMaster& game);
std::string get_devil_card_progress_label(const BlackjackVelmoraMaster& game);
// Credits a won hand's gross payout to the devil card while it is the equipped card theme.
void add_active_theme_winnings(BlackjackVelmoraMaster& game, std::int64_t amount);

} // namespace progression_service
} // namespace orvik
