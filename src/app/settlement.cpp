/*
 * Settles a decided hand: end_round, end_round_split and settle_surrender each call
 * open_settlement, then move money with hand_rules::returned, update stats, experience, shards and
 * run completion, build status_message, record the journal and achievements, and finish with
 * clear_stakes and then close_settlement. A tutorial hand is passed to tutorial_flow before any of
 * this. The order matters: open_settlement counts the game before the journal reads total_games,
 * and close_settlement checks levels and bankruptcy only after the stake is cleared and the
 * balance is final.
 */
#include "app/settlement.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/blackjack_velmora_master.h"
#include "app/insurance.h"
#include "app/profile_flow.h"
#include "app/progress_flow.h"
#include "app/tutorial_flow.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "data/lookup.h"
#include "data/progression_config.h"
#include "game/engine.h"
#include "game/hand_rules.h"
#include "game/table_hand.h"
#include "platform/text.h"
#include "scene/game_screen_ui.h"
#include "services/accessory_shard_service.h"
#include "services/dealer_persona.h"
#include "services/hand_journal.h"
#include "services/progression_service.h"

namespace orvik::settlement {

namespace ps = progression_service;
using constants::MIN_BET;
using game_config::GAME_MODE_RUN;
using game_config::GAME_MODE_TUTORIAL;

namespace {

// Adds a part of the result text after its separator; an empty part adds nothing.
void append(std::string& text, const std::string& part, std::string_view separator = "\n") {
    // Keeps the result text free of dangling separators when a service returns no line, such as a
    // settlement with no shard drops or no run completion.
    if (!part.empty())
        text.append(separator).append(part);
}

std::int64_t xp_reward(std::string_view key) {
    // The lookup result is dereferenced without a check, so each key passed here ("WIN", "PUSH",
    // "LOSE", "SPLIT_WIN_BONUS") has to be present in XP_REWARDS.
    return *lookup::value(XP_REWARDS, key);
}

} // namespace

std::int64_t add_hand_xp(BlackjackVelmoraMaster& game, std::int64_t amount) {
    // Callers reach this after the hand's money is already on the balance, so the repaired fields
    // see the new balance; end_round_split adds its summed experience in a single call.
    profile_flow::ensure_profile_fields(game);
    return ps::add_xp(game.progress, amount);
}

std::string open_settlement(BlackjackVelmoraMaster& game) {
    // The hand is decided: from here the settlement's own save keeps it.
    game.round.decided.reset();
    game.round.game_over = true;
    game.round.animating = false;
    // A split round also counts as one game, because open_settlement runs once per settlement.
    game.progress.stats.total_games += 1;
    // Read here, before clear_stakes runs insurance::clear_insurance, and appended last to the
    // result text.
    return game.round.insurance_message;
}

void win_streak_up(BlackjackVelmoraMaster& game) {
    game.progress.stats.current_win_streak += 1;
    // With current 3 and best 5, the result is current 4 and best 5; with current 5 and best 5,
    // both become 6.
    game.progress.stats.best_win_streak =
        std::max(game.progress.stats.best_win_streak, game.progress.stats.current_win_streak);
}

void raise_highest_balance(BlackjackVelmoraMaster& game) {
    // Only ever raises the stat; callers run it after payouts reach the balance, so a winning
    // hand's new total counts.
    game.progress.stats.highest_bal = std::max(game.progress.stats.highest_bal, game.round.balance);
}

void clear_stakes(BlackjackVelmoraMaster& game) {
    // Cleared before close_settlement saves, so the saved state holds no stake.
    game.round.current_bet = 0;
    insurance::clear_insurance(game);
    game.round.awaiting_new_bet = true;
}

void close_settlement(BlackjackVelmoraMaster& game) {
    // Compared after check_level to tell whether this hand brought a level-up.
    const std::int64_t level_before = game.progress.current_level;
    progress_flow::check_level(game);
    // A new level can bring a new chip; without a game screen the rail is not there to rebuild.
    if (game.progress.current_level != level_before) {
        game_screen_ui::build_chip_controls(game.table);
        // The run counts the level's cash toward its target, and it can carry the run there.
        append(game.round.status_message,
               ps::complete_run_if_needed(game.progress, game.round, game.run.level_cash), "\n\n");
    }

    const bool run_mode = game.round.game_mode == GAME_MODE_RUN;
    // A decided race is over, whatever the player's money.
    const bool race_decided = game.round.game_mode == game_config::GAME_MODE_RACE && game.race.winner;
    // A balance under MIN_BET is bankruptcy unless the run has just been completed or the race is
    // decided; only in run mode does it also count a finished run.
    if (game.round.balance < MIN_BET && !(run_mode && game.round.is_run_complete) && !race_decided) {
        game.round.is_bankrupt = true;
        if (run_mode)
            game.progress.stats.total_runs += 1; // the run has failed
    }

    // Saved after the bankruptcy flag is set, so that flag is stored with the settled hand.
    profile_flow::save_game(game);
    game_screen_ui::update_labels(game.table);
    game_screen_ui::render_scene(game.table, true);
}

namespace {

void record_journal(BlackjackVelmoraMaster& game, std::string_view result, std::int64_t bet,
                    std::int64_t net) {
    hand_journal::record_hand_journal(game.journal, game.round, game.progress.stats.total_games, result, bet,
                                      net);
}

bool is_natural(const BlackjackVelmoraMaster& game) {
    // Only the first hand on the classic table is checked; no hands means no natural.
    return !game.round.player_hands.empty() &&
           hand_rules::paid_as_natural(game.round, hand_rules::Table::Classic, 0);
}

} // namespace

void end_round(BlackjackVelmoraMaster& game, const std::string& result) {
    if (game.round.game_mode == GAME_MODE_TUTORIAL) {
        tutorial_flow::finish_tutorial_round(game, result);
        return;
    }
    const std::string insurance_summary = open_settlement(game);
    const std::int64_t stake = game.round.current_bet;
    // Starts as the whole stake lost; the win and push branches overwrite it.
    std::int64_t net = -stake;
    // The insurance bet is read here, before clear_stakes clears it.
    game.progress.stats.total_bet += stake + game.round.insurance_bet;
    const bool natural = is_natural(game);

    if (result == "WIN") {
        // The payout includes the stake, since net is payout minus stake: a payout of 250 on a
        // stake of 100 gives a net of 150.
        const std::int64_t payout = hand_rules::returned(hand_rules::Outcome::Win, stake, natural);
        game.round.balance += payout;
        net = payout - stake;
        // The theme is credited with the whole payout, stake included.
        ps::add_active_theme_winnings(game.progress, game.profile.settings.theme, payout);
        profile_flow::ensure_profile_fields(game);
        const std::int64_t points = ps::award_career_points(
            game.progress, game.round.game_mode, BlackjackEngine::calculate_career_points(stake, natural));
        const std::int64_t xp = add_hand_xp(game, ps::calculate_round_xp(game.round, "WIN", natural));
        game.round.status_message = "TEBRİKLER!\n+" + text::dollars(payout) + "\n+" + std::to_string(points) +
                                    " Puan\n" + ps::format_xp_delta(xp);
        game.progress.stats.wins += 1;
        if (natural)
            game.progress.stats.blackjacks += 1;
        if (game.round.round_used_double)
            game.progress.stats.double_wins += 1;
        win_streak_up(game);
        // Rolls shards for exactly one won hand; their lines follow the experience line.
        append(game.round.status_message, shard_drops_for_wins(game, 1));
        dealer_persona::dealer_say(game.dealer, game.random, natural ? "blackjack" : "player_win");
        game.play_sound("win");
    } else if (result == "PUSH") {
        game.round.balance += hand_rules::returned(hand_rules::Outcome::Push, stake, false);
        // Net is set to 0 directly, whatever returned gives back for a push.
        net = 0;
        const std::int64_t xp = add_hand_xp(game, ps::calculate_round_xp(game.round, "PUSH"));
        game.round.status_message = "BERABERE\nİADE EDİLDİ\n" + ps::format_xp_delta(xp);
        game.progress.stats.pushes += 1;
        dealer_persona::dealer_say(game.dealer, game.random, "push");
    } else if (result == "BUST") {
        const std::int64_t xp = add_hand_xp(game, ps::calculate_round_xp(game.round, "BUST"));
        game.round.status_message = "PATTADIN!\n21'İ GEÇTİN\n" + ps::format_xp_delta(xp);
        game.progress.stats.losses += 1;
        game.progress.stats.current_win_streak = 0;
        dealer_persona::dealer_say(game.dealer, game.random, "bust");
    } else {
        const std::int64_t xp = add_hand_xp(game, ps::calculate_round_xp(game.round, "LOSE"));
        game.round.status_message = "KASA KAZANDI\n" + ps::format_xp_delta(xp);
        game.progress.stats.losses += 1;
        game.progress.stats.current_win_streak = 0;
        dealer_persona::dealer_say(game.dealer, game.random, "dealer_win");
    }

    raise_highest_balance(game);
    // Run completion is checked only once the balance is final, and its text comes after a blank
    // line.
    append(game.round.status_message,
           ps::complete_run_if_needed(game.progress, game.round, game.run.level_cash), "\n\n");
    append(game.round.status_message, insurance_summary);
    // The journal gets the stake and the net, e.g. a lost stake of 100 is recorded with net -100.
    record_journal(game, result, stake, net);
    progress_flow::update_achievements(game);
    clear_stakes(game);
    close_settlement(game);
}

void end_round_split(BlackjackVelmoraMaster& game, const std::string& res1, const std::string& res2) {
    if (game.round.game_mode == GAME_MODE_TUTORIAL) {
        tutorial_flow::finish_tutorial_round(game, "SPLIT", std::pair(res1, res2));
        return;
    }
    const std::string insurance_summary = open_settlement(game);
    const std::int64_t stake = game.round.current_bet; // the stake of each hand
    // Both hands are staked, so a stake of 50 starts net at -100; each won or pushed hand then
    // adds back what returned gives for it.
    std::int64_t net = -2 * stake;
    game.progress.stats.total_bet += 2 * stake + game.round.insurance_bet;
    std::string text = "1. EL: " + res1 + "\n2. EL: " + res2;

    std::int64_t won_hands = 0;
    std::int64_t xp = 0;
    for (const std::string& result : {res1, res2}) {
        if (result == "WIN") {
            // Split hands are never paid as naturals.
            const std::int64_t payout = hand_rules::returned(hand_rules::Outcome::Win, stake, false);
            game.round.balance += payout;
            net += payout;
            ps::add_active_theme_winnings(game.progress, game.profile.settings.theme, payout);
            game.progress.stats.wins += 1;
            won_hands += 1;
            // Raw table values are summed here; the mode bonus is applied once to the total
            // further down, where end_round uses calculate_round_xp instead.
            xp += xp_reward("WIN");
        } else if (result == "PUSH") {
            const std::int64_t back = hand_rules::returned(hand_rules::Outcome::Push, stake, false);
            game.round.balance += back;
            net += back;
            game.progress.stats.pushes += 1;
            xp += xp_reward("PUSH");
        } else {
            game.progress.stats.losses += 1;
            xp += xp_reward("LOSE");
        }
    }
    const bool both_pushed = res1 == "PUSH" && res2 == "PUSH";
    // The split win and the streak count once per round, however many hands won.
    if (won_hands > 0) {
        xp += xp_reward("SPLIT_WIN_BONUS");
        game.progress.stats.split_wins += 1;
        win_streak_up(game);
    } else {
        game.progress.stats.current_win_streak = 0;
    }
    // One push and one loss picks "dealer_win"; "push" needs both hands pushed.
    dealer_persona::dealer_say(game.dealer, game.random,
                               both_pushed     ? "push"
                               : won_hands > 0 ? "player_win"
                                               : "dealer_win");

    raise_highest_balance(game);
    // Computed after the balance is final, but placed after the experience and shard lines in the
    // text.
    const std::string run_text = ps::complete_run_if_needed(game.progress, game.round, game.run.level_cash);
    const std::int64_t xp_delta = add_hand_xp(game, ps::apply_mode_xp_bonus(game.round.game_mode, xp));
    // Rolls 0, 1 or 2 times, once for each won hand.
    const std::string shard_text = shard_drops_for_wins(game, won_hands);
    progress_flow::update_achievements(game);
    append(text, ps::format_xp_delta(xp_delta));
    append(text, shard_text);
    append(text, run_text, "\n\n");
    append(text, insurance_summary);
    game.round.status_message = text;

    // The round is recorded as one entry: "WIN" if either hand won, "PUSH" only if both pushed,
    // otherwise "LOSE", with the stake of both hands.
    record_journal(game, won_hands > 0 ? "WIN" : both_pushed ? "PUSH" : "LOSE", 2 * stake, net);
    clear_stakes(game);
    close_settlement(game);
}

void settle_surrender(BlackjackVelmoraMaster& game) {
    dealer_persona::dealer_say(game.dealer, game.random, "surrender");
    const std::int64_t stake = game.round.current_bet;
    const std::int64_t refund = hand_rules::returned(hand_rules::Outcome::Surrender, stake, false);
    // The part of the stake that is not refunded is the loss, recorded below as a negative net.
    const std::int64_t lost = stake - refund;
    // The refund reaches the balance before open_settlement, so everything that follows sees it.
    game.round.balance += refund;

    const std::string insurance_summary = open_settlement(game);
    game.progress.stats.losses += 1;
    game.progress.stats.surrenders += 1;
    game.progress.stats.total_bet += stake + game.round.insurance_bet;
    game.progress.stats.current_win_streak = 0;

    const std::int64_t xp = add_hand_xp(game, ps::calculate_round_xp(game.round, "SURRENDER"));
    game.round.status_message = "PES ETTİN\n" + text::dollars(refund) + " iade edildi\n-" +
                                text::dollars(lost) + " kayıp\n" + ps::format_xp_delta(xp);
    append(game.round.status_message, insurance_summary);

    record_journal(game, "SURRENDER", stake, -lost);
    clear_stakes(game);
    progress_flow::update_achievements(game);
    close_settlement(game);
}

std::string shard_drops_for_wins(BlackjackVelmoraMaster& game, std::int64_t won_hands) {
    // Rolls first, then turns the drops into text lines.
    return accessory_shard_service::format_shard_drop_messages(
        accessory_shard_service::roll_accessory_shards_for_wins(game.progress, game.round.game_mode,
                                                                game.random, won_hands));
}

bool ensure_playable_balance(BlackjackVelmoraMaster& game) {
    // A stake on the table is the player's money too: the table is refilled only when there is
    // no game left in all of it, so no stake can be on it then.
    if (money_at_table(game.round) >= MIN_BET)
        return false;
    game.round.balance = constants::INITIAL_BALANCE;
    // The refill also clears the bankruptcy flag and awaiting_new_bet.
    game.round.awaiting_new_bet = false;
    game.round.is_bankrupt = false;
    raise_highest_balance(game);
    return true;
}

} // namespace orvik::settlement
