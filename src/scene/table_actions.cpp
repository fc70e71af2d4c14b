/*
 * Answers, from the round state alone, whether a button's command or a chip would be accepted
 * right now. can_act matches the member pointer against each known GameActions command and
 * combines three tests: whether it is the player's turn, whether hand_rules allows the move on the
 * mode's table, and whether the tutorial's takes query, when one is set, accepts the action's
 * name. Betting is open only between hands. Any command it does not list is reported as available.
 */
#include "scene/table_actions.h"

#include <string>

#include "data/game_config.h"
#include "game/hand_rules.h"

namespace orvik::table_actions {

namespace {

bool lesson_takes(const TableView& view, const std::string& action) {
    const auto& takes = view.tutorial_queries.takes;
    // With no lesson query set, every action is taken.
    return !takes || takes(action);
}

bool players_turn(const RoundState& round) {
    // An insurance offer still waiting for an answer blocks every ordinary move.
    return !round.game_over && !round.animating && !round.insurance_pending;
}

bool legal(const TableView& view, hand_rules::Move move) {
    return hand_rules::is_legal(view.round, hand_rules::table_for(view.round.game_mode), move);
}

// A move of the player's turn that the rules allow and the lesson, if any, takes.
bool move_open(const TableView& view, hand_rules::Move move, const std::string& action) {
    return players_turn(view.round) && legal(view, move) && lesson_takes(view, action);
}

// Chips and SIFIRLA move money only between hands.
bool betting(const RoundState& round) {
    // game_over alone is not enough: while awaiting_new_bet is still set, chips and clearing stay
    // refused.
    return round.game_over && !round.awaiting_new_bet && !round.animating;
}

bool can_deal(const TableView& view) {
    const RoundState& round = view.round;
    // A round with no stake cannot be dealt.
    if (!round.game_over || round.animating || round.current_bet <= 0)
        return false;
    // In race mode a decided winner ends dealing, and the lesson is not asked.
    if (round.game_mode == game_config::GAME_MODE_RACE)
        return !view.race.winner;
    if (round.game_mode == game_config::GAME_MODE_RUN && round.is_run_complete)
        return false;
    return lesson_takes(view, "start_round");
}

} // namespace

bool can_act(const TableView& view, std::function<void()> GameActions::*command) {
    using hand_rules::Move;
    const RoundState& round = view.round;
    // Doubling and splitting each need a second stake equal to current_bet: with a balance of 40
    // and a bet of 50, both stay dimmed.
    const bool second_stake = round.balance >= round.current_bet;
    if (command == &GameActions::hit)
        return move_open(view, Move::Hit, "hit");
    if (command == &GameActions::stay)
        return move_open(view, Move::Stand, "stay");
    if (command == &GameActions::player_double)
        return move_open(view, Move::Double, "double") && second_stake;
    if (command == &GameActions::player_split)
        return move_open(view, Move::Split, "split") && second_stake;
    if (command == &GameActions::surrender)
        return move_open(view, Move::Surrender, "surrender");
    // Insurance leaves out both the insurance_pending test that blocks the other moves and the
    // lesson query.
    if (command == &GameActions::take_insurance)
        return !round.game_over && !round.animating && legal(view, Move::TakeInsurance);
    if (command == &GameActions::start_round)
        return can_deal(view);
    if (command == &GameActions::clear_all_bet)
        return betting(round) && round.current_bet > 0;
    // Any other command is drawn active.
    return true;
}

bool can_bet(const TableView& view, std::int64_t value) {
    // The balance is compared with the chip's value alone: with a balance of 100, a 100 chip is
    // allowed and a 500 chip is refused.
    return betting(view.round) && view.round.balance >= value && lesson_takes(view, "bet");
}

} // namespace orvik::table_actions
