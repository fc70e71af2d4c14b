#include "app/settlement.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/blackjack_velmora_master.h"
#include "app/engine.h"
#include "app/insurance.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "data/lookup.h"
#include "data/progression_config.h"
#include "platform/text.h"
#include "scene/game_screen_ui.h"
#include "services/dealer_persona.h"
#include "services/hand_journal.h"
#include "services/progression_service.h"
#include "services/save_manager.h"

namespace orvik::settlement {

namespace ps = progression_service;
using constants::MIN_BET;
using game_config::GAME_MODE_RUN;
using game_config::GAME_MODE_TUTORIAL;

namespace {

// Adds a part of the result text after its separator; an empty part adds nothing.
void append(std::string& text, const std::string& part, std::string_view separator = "\n") {
    if (!part.empty())
        text.append(separator).append(part);
}

std::int64_t xp_reward(std::string_view key) {
    return *lookup::value(XP_REWARDS, key);
}

// The hand is decided: no more actions, and it counts as a game. Returns the insurance summary
// that closes the result text.
std::string open_settlement(BlackjackVelmoraMaster& game) {
    game.game_over = true;
    game.animating = false;
    game.stats.total_games += 1;
    return game.insurance_message;
}

void win_streak_up(BlackjackVelmoraMaster& game) {
    game.stats.current_win_streak += 1;
    game.stats.best_win_streak = std::max(game.stats.best_win_streak, game.stats.current_win_streak);
}

void raise_highest_balance(BlackjackVelmoraMaster& game) {
    game.stats.highest_bal = std::max(game.stats.highest_bal, game.balance);
}

// Nothing stays on the table; only the next bet can follow.
void clear_stakes(BlackjackVelmoraMaster& game) {
    game.current_bet = 0;
    insurance::clear_insurance(game);
    game.awaiting_new_bet = true;
}

// Level-ups, bankruptcy, and the settled table on screen.
void close_settlement(BlackjackVelmoraMaster& game) {
    const std::int64_t level_before = game.current_level;
    ps::check_level(game);
    // A new level can bring a new chip; without a game screen the rail is not there to rebuild.
    if (game.current_level != level_before)
        game_screen_ui::build_chip_controls(game);

    const bool run_mode = game.game_mode == GAME_MODE_RUN;
    if (game.balance < MIN_BET && !(run_mode && game.is_run_complete)) {
        game.is_bankrupt = true;
        if (run_mode)
            game.stats.total_runs += 1; // the run has failed
    }

    save_manager::save_game(game);
    game_screen_ui::update_labels(game);
    game_screen_ui::render_scene(game, true);
}

bool is_natural(const BlackjackVelmoraMaster& game) {
    if (game.player_hands.empty())
        return false;
    const Hand& first = game.player_hands.front();
    return first.size() == 2 && BlackjackEngine::calc_score(first) == 21;
}

} // namespace

void end_round(BlackjackVelmoraMaster& game, const std::string& result) {
    if (game.game_mode == GAME_MODE_TUTORIAL) {
        // Handed to the tutorial: finish_tutorial_round(result) once it lands.
        return;
    }
    const std::string insurance_summary = open_settlement(game);
    const std::int64_t stake = game.current_bet;
    std::int64_t net = -stake;
    game.stats.total_bet += stake + game.insurance_bet;
    const bool natural = is_natural(game);

    if (result == "WIN") {
        const double multiplier =
            natural ? constants::BLACKJACK_MULTIPLIER : constants::NORMAL_WIN_MULTIPLIER;
        const auto payout = static_cast<std::int64_t>(static_cast<double>(stake) * multiplier);
        game.balance += payout;
        net = payout - stake;
        ps::add_active_theme_winnings(game, payout);
        const std::int64_t points =
            ps::award_career_points(game, BlackjackEngine::calculate_career_points(stake, natural));
        const std::int64_t xp = ps::add_xp(game, ps::calculate_round_xp(game, "WIN", natural));
        game.status_message = "TEBRİKLER!\n+" + text::dollars(payout) + "\n+" + std::to_string(points) +
                              " Puan\n" + ps::format_xp_delta(xp);
        game.stats.wins += 1;
        if (natural)
            game.stats.blackjacks += 1;
        if (game.round_used_double)
            game.stats.double_wins += 1;
        win_streak_up(game);
        // Shard drops: roll_accessory_shards_for_wins(1) and format_shard_drop_messages once they land.
        dealer_persona::dealer_say(game, natural ? "blackjack" : "player_win");
        game.play_sound("win");
    } else if (result == "PUSH") {
        game.balance += stake;
        net = 0;
        const std::int64_t xp = ps::add_xp(game, ps::calculate_round_xp(game, "PUSH"));
        game.status_message = "BERABERE\nİADE EDİLDİ\n" + ps::format_xp_delta(xp);
        game.stats.pushes += 1;
        dealer_persona::dealer_say(game, "push");
    } else if (result == "BUST") {
        const std::int64_t xp = ps::add_xp(game, ps::calculate_round_xp(game, "BUST"));
        game.status_message = "PATTADIN!\n21'İ GEÇTİN\n" + ps::format_xp_delta(xp);
        game.stats.losses += 1;
        game.stats.current_win_streak = 0;
        dealer_persona::dealer_say(game, "bust");
    } else {
        const std::int64_t xp = ps::add_xp(game, ps::calculate_round_xp(game, "LOSE"));
        game.status_message = "KASA KAZANDI\n" + ps::format_xp_delta(xp);
        game.stats.losses += 1;
        game.stats.current_win_streak = 0;
        dealer_persona::dealer_say(game, "dealer_win");
    }

    raise_highest_balance(game);
    append(game.status_message, ps::complete_run_if_needed(game), "\n\n");
    append(game.status_message, insurance_summary);
    hand_journal::record_hand_journal(game, result, stake, net);
    // Achievements: achievement_service::update_achievements once it lands.
    clear_stakes(game);
    close_settlement(game);
}

void end_round_split(BlackjackVelmoraMaster& game, const std::string& res1, const std::string& res2) {
    if (game.game_mode == GAME_MODE_TUTORIAL) {
        // Handed to the tutorial: finish_tutorial_round("SPLIT", {res1, res2}) once it lands.
        return;
    }
    const std::string insurance_summary = open_settlement(game);
    const std::int64_t stake = game.current_bet; // the stake of each hand
    std::int64_t net = -2 * stake;
    game.stats.total_bet += 2 * stake + game.insurance_bet;
    std::string text = "1. EL: " + res1 + "\n2. EL: " + res2;

    std::int64_t won_hands = 0;
    std::int64_t xp = 0;
    for (const std::string& result : {res1, res2}) {
        if (result == "WIN") {
            const std::int64_t payout = 2 * stake;
            game.balance += payout;
            net += payout;
            ps::add_active_theme_winnings(game, payout);
            game.stats.wins += 1;
            won_hands += 1;
            xp += xp_reward("WIN");
        } else if (result == "PUSH") {
            game.balance += stake;
            net += stake;
            game.stats.pushes += 1;
            xp += xp_reward("PUSH");
        } else {
            game.stats.losses += 1;
            xp += xp_reward("LOSE");
        }
    }
    const bool both_pushed = res1 == "PUSH" && res2 == "PUSH";
    if (won_hands > 0) {
        xp += xp_reward("SPLIT_WIN_BONUS");
        game.stats.split_wins += 1;
        win_streak_up(game);
    } else {
        game.stats.current_win_streak = 0;
    }
    dealer_persona::dealer_say(game, both_pushed ? "push" : won_hands > 0 ? "player_win" : "dealer_win");

    raise_highest_balance(game);
    const std::string run_text = ps::complete_run_if_needed(game);
    const std::int64_t xp_delta = ps::add_xp(game, ps::apply_mode_xp_bonus(game, xp));
    // Shard drops: roll_accessory_shards_for_wins(won_hands) and format_shard_drop_messages once they land.
    // Achievements: achievement_service::update_achievements once it lands.
    append(text, ps::format_xp_delta(xp_delta));
    append(text, run_text, "\n\n");
    append(text, insurance_summary);
    game.status_message = text;

    hand_journal::record_hand_journal(game,
                                      won_hands > 0 ? "WIN"
                                      : both_pushed ? "PUSH"
                                                    : "LOSE",
                                      2 * stake, net);
    clear_stakes(game);
    close_settlement(game);
}

void settle_surrender(BlackjackVelmoraMaster& game) {
    dealer_persona::dealer_say(game, "surrender");
    const std::int64_t stake = game.current_bet;
    const std::int64_t refund = stake / 2;
    const std::int64_t lost = stake - refund;
    game.balance += refund;

    const std::string insurance_summary = open_settlement(game);
    game.stats.losses += 1;
    game.stats.surrenders += 1;
    game.stats.total_bet += stake + game.insurance_bet;
    game.stats.current_win_streak = 0;

    const std::int64_t xp = ps::add_xp(game, ps::calculate_round_xp(game, "SURRENDER"));
    game.status_message = "PES ETTİN\n" + text::dollars(refund) + " iade edildi\n-" + text::dollars(lost) +
                          " kayıp\n" + ps::format_xp_delta(xp);
    append(game.status_message, insurance_summary);

    hand_journal::record_hand_journal(game, "SURRENDER", stake, -lost);
    clear_stakes(game);
    // Achievements: achievement_service::update_achievements once it lands.
    close_settlement(game);
}

bool ensure_playable_balance(BlackjackVelmoraMaster& game) {
    if (game.balance >= MIN_BET)
        return false;
    game.balance = constants::INITIAL_BALANCE;
    game.current_bet = 0;
    game.insurance_bet = 0;
    game.insurance_pending = false;
    game.insurance_message.clear();
    game.awaiting_new_bet = false;
    game.is_bankrupt = false;
    raise_highest_balance(game);
    return true;
}

} // namespace orvik::settlement
