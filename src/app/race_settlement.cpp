// The settlement of a race hand: the player's hand pays and rewards as a classic one, the
// opponents' hands are paid beside it, and the race is checked for its winner.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/blackjack_velmora_master.h"
#include "app/progress_flow.h"
#include "app/race_flow.h"
#include "app/settlement.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "data/progression_config.h"
#include "game/engine.h"
#include "game/hand_rules.h"
#include "platform/text.h"
#include "services/dealer_persona.h"
#include "services/hand_journal.h"
#include "services/progression_service.h"
#include "services/race_ai_service.h"

namespace orvik::race_flow {

namespace {

namespace ps = progression_service;

// Theme id unlocked by a race win; it is matched against each owned theme only after that theme's
// id is normalized.
constexpr std::string_view RACE_THEME = "YARIS_CIKISI";
// Far behind: a win from under this share of the target counts as a comeback.
constexpr double COMEBACK_SHARE = 0.45;

// Outcome text under the race table's rules; both settlers branch on "WIN" and "PUSH", and every
// other text, "BUST" among them, falls to the loss branch.
std::string hand_result(const Hand& hand, const Hand& dealer) {
    return std::string(hand_rules::outcome_text(hand_rules::outcome(hand, dealer, hand_rules::Table::Race)));
}

// What a win gives back, stake included, so the net gain is this minus the bet.
std::int64_t payout_of(std::int64_t bet, bool blackjack) {
    return hand_rules::returned(hand_rules::Outcome::Win, bet, blackjack);
}

// net starts at minus the bet, so a lost hand needs no change to it.
struct PlayerOutcome {
    std::string result;
    std::string line;
    std::string shard_text;
    std::int64_t net = 0;
    std::int64_t xp = 0;
};

// The stake already left the balance when it was bet, so a win adds the whole payout, a push adds
// the stake back, and a loss adds nothing; total_bet grows on every hand.
PlayerOutcome settle_player(BlackjackVelmoraMaster& game) {
    const Hand& hand = game.round.player_hands.front();
    const std::int64_t bet = game.round.current_bet;
    const bool blackjack = hand_rules::is_natural(hand);
    PlayerOutcome out{hand_result(hand, game.round.dealer_hand), "", "", -bet, 0};
    game.progress.stats.total_bet += bet;
    if (out.result == "WIN") {
        const std::int64_t payout = payout_of(bet, blackjack);
        game.round.balance += payout;
        out.net = payout - bet;
        ps::add_active_theme_winnings(game.progress, game.profile.settings.theme, payout);
        const std::int64_t points = ps::award_career_points(
            game.progress, game.round.game_mode, BlackjackEngine::calculate_career_points(bet, blackjack));
        game.progress.stats.wins += 1;
        settlement::win_streak_up(game);
        if (blackjack)
            game.progress.stats.blackjacks += 1;
        if (game.round.round_used_double)
            game.progress.stats.double_wins += 1;
        // XP for the hand follows the same win, push or loss split as the money.
        out.xp = settlement::add_hand_xp(game, ps::calculate_round_xp(game.round, "WIN", blackjack));
        out.shard_text = settlement::shard_drops_for_wins(game, 1);
        out.line = "SEN: KAZANDIN +" + text::dollars(payout) + "  +" + std::to_string(points) + " P";
        dealer_persona::dealer_say(game.dealer, game.random, "player_win");
    } else if (out.result == "PUSH") {
        game.round.balance += hand_rules::returned(hand_rules::Outcome::Push, bet, false);
        out.net = 0;
        game.progress.stats.pushes += 1;
        out.xp = settlement::add_hand_xp(game, ps::calculate_round_xp(game.round, "PUSH"));
        out.line = "SEN: BERABERE";
        dealer_persona::dealer_say(game.dealer, game.random, "push");
    } else {
        // A loss ends the win streak here, beside the loss count.
        game.progress.stats.losses += 1;
        game.progress.stats.current_win_streak = 0;
        out.xp = settlement::add_hand_xp(game, ps::calculate_round_xp(game.round, out.result));
        out.line = "SEN: KAYBETTİN";
        dealer_persona::dealer_say(game.dealer, game.random, "dealer_win");
    }
    return out;
}

// An opponent with no bet and no cards sat the round out: it is marked done and ELENDİ, its
// balance stays as it was, and its AI state is not updated.
std::string settle_opponent(RaceOpponent& ai, const Hand& dealer) {
    if (ai.bet == 0 && ai.hand.empty()) {
        ai.done = true;
        ai.result = "ELENDİ";
        return ai.name + ": " + ai.result;
    }
    const std::string result = hand_result(ai.hand, dealer);
    if (result == "WIN") {
        const bool blackjack = hand_rules::is_natural(ai.hand);
        const std::int64_t payout = payout_of(ai.bet, blackjack);
        ai.balance += payout;
        ai.result = (blackjack ? "BLACKJACK +" : "KAZANDI +") + text::dollars(payout);
        // A natural is reported to the AI as "BLACKJACK" rather than "WIN", so it can be told
        // apart from a plain win.
        race_ai_service::update_ai_after_round(ai, blackjack ? "BLACKJACK" : "WIN");
    } else if (result == "PUSH") {
        ai.balance += hand_rules::returned(hand_rules::Outcome::Push, ai.bet, false);
        ai.result = "BERABERE";
        race_ai_service::update_ai_after_round(ai, "PUSH");
    } else {
        ai.result = "KAYBETTİ";
        // Any losing text, such as "BUST", is passed on unchanged.
        race_ai_service::update_ai_after_round(ai, result);
    }
    return ai.name + ": " + ai.result;
}

// The status of a decided race. A race won because nobody else has money left was not won at
// the target, and does not say so.
std::string decided_text(BlackjackVelmoraMaster& game, const RaceWinner& winner) {
    // The losing text tells a win at the target from a win by outlasting the others, using
    // reached_target.
    if (winner.name != "PLAYER") {
        if (!winner.reached_target)
            return "YARIŞI KAYBETTİN\n" + winner.name + " masada en çok parayla kaldı.";
        return "YARIŞI KAYBETTİN\n" + winner.name + " hedefe önce ulaştı.";
    }
    // The race bonus goes straight onto career_points, not through award_career_points.
    game.progress.stats.career_points += RACE_COMPLETION_POINT_BONUS;
    std::string status =
        winner.reached_target
            ? "YARIŞI KAZANDIN!\n" + text::dollars(game.race.target_balance) + " hedefine ilk sen ulaştın."
            : "YARIŞI KAZANDIN!\nRakiplerin elendi, masada sen kaldın.";
    status += "\n+" + std::to_string(RACE_COMPLETION_POINT_BONUS) + " yarış bonus puanı";
    auto& themes = game.progress.unlocked_themes;
    // The theme is added only once; a second race win adds the bonus but no theme and no unlock
    // line.
    const bool owned = std::ranges::any_of(themes, [](const std::string& theme) {
        return game_config::normalize_theme_id(theme) == RACE_THEME;
    });
    if (!owned) {
        themes.emplace_back(RACE_THEME);
        status += "\nYeni kart teması açıldı: YARIŞ ÇIKIŞI";
    }
    game.play_sound("win");
    return status;
}

// Sums up the player's hand for the opponents' memory of the player. hits leaves out the two dealt
// cards and, after a double, the double's card: a doubled three-card hand gives 0 hits, and five
// cards without a double give 3, so hit_rate is min(1, 3/3) = 1.0. bet_ratio divides by the
// round's starting balance, floored at 1 so that a zero start cannot divide by zero. comeback_win
// needs a win from a start below 45% of the target; with a target of 10000, that is a start under
// 4500.
race_ai_service::PlayerHandSummary hand_summary(const BlackjackVelmoraMaster& game, std::int64_t bet,
                                                const PlayerOutcome& outcome,
                                                const std::optional<RaceWinner>& winner) {
    const Hand& hand = game.round.player_hands.front();
    const auto cards = static_cast<std::int64_t>(hand.size());
    const bool doubled = game.round.round_used_double;
    const std::int64_t hits = std::max<std::int64_t>(0, cards - 2 - (doubled && cards > 2 ? 1 : 0));
    const auto start = game.race.round_start_balance;
    return {.bet_ratio = static_cast<double>(bet) / static_cast<double>(std::max<std::int64_t>(1, start)),
            .hit_rate = std::min(1.0, static_cast<double>(hits) / 3.0),
            .double_used = doubled,
            .comeback_win =
                outcome.result == "WIN" &&
                static_cast<double>(start) < static_cast<double>(game.race.target_balance) * COMEBACK_SHARE,
            .bust = outcome.result == "BUST",
            .race_won = winner && winner->name == "PLAYER",
            .race_lost = winner && winner->name != "PLAYER"};
}

} // namespace

// Order matters: the player is paid first and every opponent next, so all balances are final
// before the winner check; the memory update and the journal come after that, and clear_stakes and
// close_settlement come last.
void end_race_round(BlackjackVelmoraMaster& game) {
    settlement::open_settlement(game);
    game.race.round_active = false;
    game.race.round_count += 1;
    // The stake is read once here, before clear_stakes runs, for the summary and the journal.
    const std::int64_t bet = game.round.current_bet;

    const PlayerOutcome outcome = settle_player(game);
    std::vector<std::string> lines{outcome.line};
    for (RaceOpponent& ai : game.race.ai_players)
        lines.push_back(settle_opponent(ai, game.round.dealer_hand));

    // Checked only after every hand at the table has been paid.
    const std::optional<RaceWinner> winner = get_race_winner(game);
    if (winner) {
        game.race.winner = winner->name;
        // A decided race shows only its verdict, in place of the per-hand lines, XP and shards.
        game.round.status_message = decided_text(game, *winner);
    } else {
        std::string text;
        // Undecided: the player's line and each opponent's line, one per row, then the XP change
        // and any shard drops.
        for (const std::string& line : lines)
            text += (text.empty() ? "" : "\n") + line;
        text += "\n" + ps::format_xp_delta(outcome.xp);
        if (!outcome.shard_text.empty())
            text += "\n" + outcome.shard_text;
        game.round.status_message = text;
    }
    // The memory is updated every round, the deciding one too, which sets race_won or race_lost.
    game.race.player_memory = race_ai_service::update_player_memory(game.race.player_memory,
                                                                    hand_summary(game, bet, outcome, winner));

    // Only the player's first hand is journalled, against the dealer's final score.
    hand_journal::record_hand_journal(game.journal, game.round, game.progress.stats.total_games,
                                      outcome.result, bet, outcome.net,
                                      BlackjackEngine::calc_score(game.round.player_hands.front()),
                                      BlackjackEngine::calc_score(game.round.dealer_hand));
    progress_flow::update_achievements(game);
    settlement::clear_stakes(game);
    settlement::raise_highest_balance(game);
    settlement::close_settlement(game);
}

} // namespace orvik::race_flow
