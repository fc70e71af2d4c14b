/*
 * Tracks a player's level, XP, prestige, career points, run completion and card-theme progress,
 * changing the given ProgressState in place. A round's XP comes from calculate_round_xp, scaled by
 * game mode. add_xp applies it without ever dropping below the current level's floor. check_level
 * then climbs the XP_THRESHOLDS table and grants each level's reward, and prestige sends the
 * player back to level 1. The balance is passed separately by reference, and stats.current_level
 * is always written together with progress.current_level. The returned texts are player-facing
 * lines joined with newlines.
 */
#include "services/progression_service.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "data/lookup.h"
#include "data/progression_config.h"
#include "platform/diagnostics.h"
#include "services/card_progress.h"

namespace orvik::progression_service {

using game_config::GAME_MODE_RACE;
using game_config::GAME_MODE_RUN;

namespace {

// The separator goes only between parts, so an empty vector gives an empty string and a single
// part comes back as it is.
std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += parts[i];
    }
    return joined;
}

// Nearest whole number, an exact half going to the even neighbour whatever the FPU's mode.
std::int64_t round_half_even(double value) {
    // Works from the floor and the fraction above it. For example, 2.5 has floor 2, which is even,
    // so it stays 2; 3.5 has odd floor 3, so it becomes 4; -2.5 has floor -3, which is odd, so it
    // becomes -2.
    const double lower = std::floor(value);
    const double above = value - lower;
    const bool lower_is_odd = std::fmod(lower, 2.0) != 0.0;
    return static_cast<std::int64_t>(above > 0.5 || (above == 0.5 && lower_is_odd) ? lower + 1.0 : lower);
}

std::int64_t apply_mode_multiplier(std::string_view mode, std::int64_t amount, double run, double race,
                                   double classic) {
    // Zero and negative amounts pass through unscaled.
    if (amount <= 0)
        return amount;
    // Any mode other than run or race takes the classic multiplier.
    const double multiplier = mode == GAME_MODE_RUN ? run : mode == GAME_MODE_RACE ? race : classic;
    // A positive amount never rounds away to nothing: 3 scaled by 0.1 gives 0.3, which rounds to 0
    // and is then raised to 1.
    return std::max<std::int64_t>(1, round_half_even(static_cast<double>(amount) * multiplier));
}

// The floor of a level; a level outside the table has none.
std::int64_t xp_floor(std::int64_t level) {
    // Gives 0 for a level that has no entry in the table.
    return lookup::value(XP_THRESHOLDS, level).value_or(0);
}

std::optional<LevelReward> level_reward(std::int64_t level) {
    // Looks up the first LEVEL_REWARDS entry whose level field equals the given level exactly;
    // levels between entries get no reward.
    const auto found = std::ranges::find(LEVEL_REWARDS, level, &LevelReward::level);
    return found == LEVEL_REWARDS.end() ? std::nullopt : std::optional<LevelReward>(*found);
}

std::string _format_level_reward(std::int64_t level, const std::optional<LevelReward>& reward,
                                 std::string_view cash_note) {
    // The title is empty when LEVEL_TITLES has no entry for the level.
    std::vector<std::string> lines{"LEVEL " + std::to_string(level) + ": " +
                                   std::string(lookup::value(LEVEL_TITLES, level).value_or(""))};
    // Each reward line appears only for a nonzero field, and cash_note follows only the cash line.
    if (reward) {
        if (reward->cash != 0)
            lines.push_back("+$" + std::to_string(reward->cash) + " bonus bakiye" + std::string(cash_note));
        if (reward->points != 0)
            lines.push_back("+" + std::to_string(reward->points) + " kariyer puanı");
        // A missing chip counts as 0 here, so the dereference below only runs when a chip is
        // present.
        if (reward->chip.value_or(0) != 0)
            lines.push_back("Yeni çip açıldı: $" + std::to_string(*reward->chip));
        if (reward->bonus != 0)
            lines.push_back("Kariyer puanı bonusu: %" + std::to_string(reward->bonus));
    }
    return join(lines, "\n");
}

std::int64_t devil_card_winnings(const ProgressState& progress) {
    const auto& winnings = progress.skin_progress.theme_winnings;
    // The winnings stored under the devil card theme id, or 0 when none are recorded.
    const auto found = winnings.find(std::string(card_themes::DEVIL_CARD_THEME_ID));
    return found == winnings.end() ? 0 : found->second;
}

} // namespace

LevelProgress get_level_progress(const ProgressState& progress) {
    const std::int64_t xp = std::max<std::int64_t>(0, progress.stats.xp);
    const std::int64_t floor = xp_floor(progress.current_level);
    const auto next = lookup::value(XP_THRESHOLDS, progress.current_level + 1);
    // Past the end of the table the bar is full, with floor and next both set to the current
    // floor.
    if (!next)
        return {floor, floor, 1.0, "Maksimum seviye - Prestij hazir"};
    // The span is at least 1, so equal thresholds cannot divide by zero. For example, floor 100,
    // next 300 and xp 150 give 50/200 = 0.25; the clamp turns XP outside the span into 0 or 1.
    const std::int64_t span = std::max<std::int64_t>(1, *next - floor);
    const double fraction = std::clamp(static_cast<double>(xp - floor) / static_cast<double>(span), 0.0, 1.0);
    return {floor, *next, fraction, std::to_string(xp) + " XP / " + std::to_string(*next) + " XP"};
}

std::string get_level_title(const ProgressState& progress) {
    const auto title = lookup::value(LEVEL_TITLES, progress.current_level);
    // A level missing from the table falls back to the first entry's title.
    return std::string(title.value_or(LEVEL_TITLES.front().second));
}

std::string get_progression_label(const ProgressState& progress) {
    const std::int64_t prestige = get_prestige(progress);
    const std::string label =
        "LVL " + std::to_string(progress.current_level) + " - " + get_level_title(progress);
    return prestige > 0 ? "PRESTIJ " + std::to_string(prestige) + " | " + label : label;
}

std::int64_t get_prestige(const ProgressState& progress) {
    // A negative stored prestige reads as 0.
    return std::max<std::int64_t>(0, progress.stats.prestige);
}

bool can_prestige(const ProgressState& progress) {
    // Checks the level only; XP is not consulted.
    return progress.current_level >= PRESTIGE_MAX_LEVEL;
}

// Does not check can_prestige itself. Level and XP go back to level 1's floor (0 if the table
// lacks level 1), and highest_bal is updated after the cash is added.
std::string prestige(ProgressState& progress, std::int64_t& balance) {
    StatsRecord& stats = progress.stats;
    const std::int64_t prestige = get_prestige(progress) + 1;
    stats.prestige = prestige;
    progress.current_level = 1;
    stats.current_level = 1;
    stats.xp = xp_floor(1);
    balance += PRESTIGE_CASH_REWARD;
    stats.career_points += PRESTIGE_POINT_REWARD;
    stats.highest_bal = std::max(stats.highest_bal, balance);
    return "PRESTIJ " + std::to_string(prestige) + "\nLevel 1'e donuldu\n+$" +
           std::to_string(PRESTIGE_CASH_REWARD) + " bonus bakiye\n+" + std::to_string(PRESTIGE_POINT_REWARD) +
           " kariyer puani\nKalici kariyer bonusu: +%" + std::to_string(prestige * PRESTIGE_CAREER_BONUS);
}

std::int64_t get_career_bonus_percent(const ProgressState& progress) {
    const auto reward = level_reward(progress.current_level);
    // Only the exact current level's reward bonus counts, plus a fixed bonus for each prestige.
    return (reward ? reward->bonus : 0) + get_prestige(progress) * PRESTIGE_CAREER_BONUS;
}

std::int64_t apply_mode_xp_bonus(std::string_view mode, std::int64_t amount) {
    return apply_mode_multiplier(mode, amount, RUN_XP_MULTIPLIER, RACE_XP_MULTIPLIER, CLASSIC_XP_MULTIPLIER);
}

std::int64_t apply_mode_career_points(std::string_view mode, std::int64_t amount) {
    return apply_mode_multiplier(mode, amount, RUN_CAREER_POINT_MULTIPLIER, RACE_CAREER_POINT_MULTIPLIER,
                                 CLASSIC_CAREER_POINT_MULTIPLIER);
}

std::int64_t award_career_points(ProgressState& progress, std::string_view mode, std::int64_t base_points) {
    std::int64_t points = base_points;
    const std::int64_t percent = get_career_bonus_percent(progress);
    // The bonus is added before the mode multiplier, uses integer division, and is at least 1. For
    // example, base 5 at 10% gives 0, raised to 1, so the total is 6 before scaling.
    if (percent > 0)
        points += std::max<std::int64_t>(1, base_points * percent / 100);
    points = apply_mode_career_points(mode, points);
    progress.stats.career_points += points;
    return points;
}

std::int64_t calculate_round_xp(const RoundState& round, std::string_view result, bool is_blackjack) {
    // The dereference needs every key used below to exist in XP_REWARDS.
    const auto reward = [](std::string_view key) { return *lookup::value(XP_REWARDS, key); };
    // Only wins get the mode multiplier, and the double and split bonuses stack on top of the win
    // or blackjack reward.
    if (result == "WIN") {
        std::int64_t xp = reward(is_blackjack ? "BLACKJACK" : "WIN");
        if (round.round_used_double)
            xp += reward("DOUBLE_WIN_BONUS");
        if (round.round_used_split)
            xp += reward("SPLIT_WIN_BONUS");
        return apply_mode_xp_bonus(round.game_mode, xp);
    }
    if (result == "PUSH" || result == "BUST" || result == "SURRENDER")
        return reward(result);
    return reward("LOSE");
}

std::int64_t add_xp(ProgressState& progress, std::int64_t amount) {
    const std::int64_t before = progress.stats.xp;
    // XP never falls below the current level's floor, so the level never drops. The return value
    // is the actual change: with floor 500, xp 520 and amount -50, XP ends at 500 and the result
    // is -20.
    progress.stats.xp = std::max(xp_floor(progress.current_level), before + amount);
    return progress.stats.xp - before;
}

std::string format_xp_delta(std::int64_t delta) {
    if (delta == 0)
        return "XP degismedi";
    return (delta > 0 ? "+" : "") + std::to_string(delta) + " XP";
}

LevelUps check_level(ProgressState& progress, std::int64_t& balance, std::string_view cash_note) {
    StatsRecord& stats = progress.stats;
    std::vector<std::string> reward_texts;
    std::int64_t cash = 0;
    // Each pass raises one level, so a large XP gain grants several levels, each with its own
    // reward. The loop stops at PRESTIGE_MAX_LEVEL or at the end of the table.
    while (progress.current_level < PRESTIGE_MAX_LEVEL) {
        const auto next = lookup::value(XP_THRESHOLDS, progress.current_level + 1);
        if (!next || stats.xp < *next)
            break;
        const std::int64_t level = ++progress.current_level;
        stats.current_level = level;
        const std::optional<LevelReward> reward = level_reward(level);
        if (reward) {
            balance += reward->cash;
            cash += reward->cash;
            stats.career_points += reward->points;
        }
        // The highest balance is refreshed on every level, whether or not that level carries a
        // reward.
        stats.highest_bal = std::max(stats.highest_bal, balance);
        reward_texts.push_back(_format_level_reward(level, reward, cash_note));
        log_line("[LEVEL UP] Seviye " + std::to_string(level) + "'e yukseltildi!");
    }
    // Returns the number of levels gained, the total cash, and the texts separated by blank lines.
    return {static_cast<int>(reward_texts.size()), cash, join(reward_texts, "\n\n")};
}

int get_run_theme_level(const ProgressState& progress, std::optional<std::int64_t> successful_runs) {
    // An explicit count overrides the stored successful_runs, which lets a caller ask for the
    // level at some other count.
    return card_progress::run_theme_level(successful_runs.value_or(progress.stats.successful_runs));
}

void sync_run_theme_unlock(ProgressState& progress) {
    const int level = get_run_theme_level(progress);
    progress.stats.run_card_level = level;
    // At level 0 or below the stored level is still written, but no theme is added and none are
    // removed.
    if (level <= 0)
        return;
    // Theme ids are compared after normalizing, so the run theme is appended at most once.
    const bool owned = std::ranges::any_of(progress.unlocked_themes, [](const std::string& theme) {
        return game_config::normalize_theme_id(theme) == card_themes::RUN_THEME_ID;
    });
    if (!owned)
        progress.unlocked_themes.emplace_back(card_themes::RUN_THEME_ID);
}

std::string complete_run_if_needed(ProgressState& progress, RoundState& round, std::int64_t level_cash) {
    // Applies only in run mode, when the player is not bankrupt, and once per run because of the
    // current_run_completed flag.
    if (round.game_mode != GAME_MODE_RUN || round.is_bankrupt || progress.stats.current_run_completed)
        return "";
    const std::int64_t reached = round.balance + level_cash;
    // The best run balance counts level cash and is updated even when the target is not reached.
    progress.stats.best_run_balance = std::max(progress.stats.best_run_balance, reached);
    if (reached < RUN_TARGET_BALANCE)
        return "";

    // The old level is read before successful_runs is incremented, so the unlock line below
    // appears only when this run crosses into a new level.
    const int old_level = get_run_theme_level(progress);
    progress.stats.successful_runs += 1;
    progress.stats.total_runs += 1;
    progress.stats.career_points += RUN_COMPLETION_POINT_BONUS;
    progress.stats.current_run_completed = true;
    round.is_run_complete = true;
    sync_run_theme_unlock(progress);
    const std::int64_t new_level = progress.stats.run_card_level;

    std::vector<std::string> lines{
        "RUN TAMAMLANDI!",
        "Hedef bakiye: $" + std::to_string(RUN_TARGET_BALANCE),
        "Basarili run: " + std::to_string(progress.stats.successful_runs),
        "+" + std::to_string(RUN_COMPLETION_POINT_BONUS) + " run bonus puani",
    };
    if (new_level > old_level)
        lines.push_back("Run Karti seviye " + std::to_string(new_level) + " acildi");
    return join(lines, "\n");
}

int get_devil_card_level(const ProgressState& progress) {
    return card_progress::devil_card_level(devil_card_winnings(progress));
}

std::string get_devil_card_progress_label(const ProgressState& progress) {
    return card_progress::devil_card_progress_label(devil_card_winnings(progress));
}

void add_active_theme_winnings(ProgressState& progress, std::string_view card_theme, std::int64_t amount) {
    // Only positive amounts earned while the devil card theme (after normalizing) is active are
    // added; the first win creates the entry starting from 0.
    if (amount <= 0 || game_config::normalize_theme_id(card_theme) != card_themes::DEVIL_CARD_THEME_ID)
        return;
    progress.skin_progress.theme_winnings[std::string(card_themes::DEVIL_CARD_THEME_ID)] += amount;
}

} // namespace orvik::progression_service
