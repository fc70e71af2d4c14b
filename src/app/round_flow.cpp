#include "app/round_flow.h"

#include <string_view>
#include <utility>

#include "app/blackjack_velmora_master.h"
#include "app/coach_flow.h"
#include "app/insurance.h"
#include "app/profile_flow.h"
#include "app/race_flow.h"
#include "app/settlement.h"
#include "app/tutorial_flow.h"
#include "data/game_config.h"
#include "game/engine.h"
#include "game/hand_rules.h"
#include "scene/card_flight.h"
#include "scene/game_screen_ui.h"
#include "scene/panel_widgets.h"
#include "services/dealer_persona.h"

namespace orvik::round_flow {

namespace {

using dealer_persona::dealer_say;
using game_screen_ui::render_scene;
using game_screen_ui::update_labels;

// Where cards land: rows of cards 40 px apart from 70 px left of the centre line; split hands
// sit 180 px to either side.
constexpr double ROW_LEFT = -70;
constexpr double CARD_SPACING = 40;
constexpr double SPLIT_OFFSET = 180;
constexpr double DEALER_ROW_Y = 90;
constexpr double PLAYER_ROW_FROM_BOTTOM = 240;

constexpr std::string_view CARD_FIRST_LINE = "Bu elde tek kart var: önce KART ÇEK.";

struct Spot {
    double x;
    double y;
};

double table_width(const BlackjackVelmoraMaster& game) {
    return game.table_widgets.canvas ? game.table_widgets.canvas->width() : 0;
}
double table_height(const BlackjackVelmoraMaster& game) {
    return game.table_widgets.canvas ? game.table_widgets.canvas->height() : 0;
}

Spot dealer_spot(const BlackjackVelmoraMaster& game, std::size_t slot) {
    return {table_width(game) / 2 + ROW_LEFT + CARD_SPACING * static_cast<double>(slot), DEALER_ROW_Y};
}

// The next free place of player hand `index`.
Spot player_spot(const BlackjackVelmoraMaster& game, int index) {
    const double offset = game.round.is_split ? (index == 0 ? -SPLIT_OFFSET : SPLIT_OFFSET) : 0;
    const auto slot = static_cast<double>(game.round.player_hands[static_cast<std::size_t>(index)].size());
    return {table_width(game) / 2 + ROW_LEFT + CARD_SPACING * slot + offset,
            table_height(game) - PLAYER_ROW_FROM_BOTTOM};
}

Hand& active_hand(BlackjackVelmoraMaster& game) {
    return game.round.player_hands[static_cast<std::size_t>(game.round.active_hand_index)];
}

hand_rules::Table table(const BlackjackVelmoraMaster& game) {
    return hand_rules::table_for(game.round.game_mode);
}

bool is_race(const BlackjackVelmoraMaster& game) {
    return table(game) == hand_rules::Table::Race;
}

bool is_tutorial(const BlackjackVelmoraMaster& game) {
    return tutorial_flow::in_tutorial(game);
}

bool busted(const Hand& hand) {
    return hand_rules::total(hand) > 21;
}

// A lesson first unsticks itself, then accepts only the move it teaches.
bool lesson_allows(BlackjackVelmoraMaster& game, const std::string& action) {
    if (!is_tutorial(game))
        return true;
    tutorial_flow::tutorial_recover_play_state(game);
    return tutorial_flow::tutorial_action_allowed(game, action);
}

bool players_turn(const BlackjackVelmoraMaster& game) {
    return !game.round.game_over && !game.round.animating && !game.round.insurance_pending;
}

// A press of the player's turn. A lesson first unsticks itself; outside the turn the press does
// nothing (KAL in a lesson says why), and within it a lesson takes only the move it teaches.
bool move_allowed(BlackjackVelmoraMaster& game, const std::string& action) {
    if (!is_tutorial(game))
        return players_turn(game);
    tutorial_flow::tutorial_recover_play_state(game);
    if (!players_turn(game)) {
        if (action == "stay")
            tutorial_flow::explain_busy_table(game);
        return false;
    }
    return tutorial_flow::tutorial_action_allowed(game, action);
}

// Chips may move only between hands. A hand whose dealer is still drawing counts as over, but
// holds the table until it is settled.
bool betting(const BlackjackVelmoraMaster& game) {
    return game.round.game_over && !game.round.awaiting_new_bet && !game.round.animating;
}

// The wait is over: the table is free again and the step it waited for runs.
void run_pending_step(BlackjackVelmoraMaster& game) {
    const std::function<void()> step = std::exchange(game.round.pending_step, nullptr);
    game.round.animating = false;
    if (step)
        step();
}

// Holds the table until `step` runs; the caller starts what ends the wait.
void hold_for(BlackjackVelmoraMaster& game, std::function<void()> step) {
    game.round.pending_step = std::move(step);
    game.round.animating = true;
}

// What ends a wait: the step runs unless the round has changed meanwhile.
std::function<void()> step_when_due(BlackjackVelmoraMaster& game) {
    return [&game, token = game.round.round_token] {
        if (token == game.round.round_token)
            run_pending_step(game);
    };
}

void fly_to(BlackjackVelmoraMaster& game, const Card& card, Spot spot, bool hid, std::function<void()> land) {
    round_flow::fly_card(game, card, spot.x, spot.y, hid, std::move(land));
}

// The shoe's next card flies face up to the active hand's next place; the move it belongs to is
// played when it lands.
void fly_to_active_hand(BlackjackVelmoraMaster& game, void (*land)(BlackjackVelmoraMaster&, std::int64_t)) {
    const Card card = next_card(game);
    const Spot spot = player_spot(game, game.round.active_hand_index);
    const std::int64_t token = game.round.round_token;
    fly_to(game, card, spot, false, [&game, token, land] { land(game, token); });
}

// KAL, DOUBLE or PES ET on a split hand of one card: refused aloud, and the dealer says why.
bool refused_before_card(BlackjackVelmoraMaster& game) {
    if (!hand_rules::needs_card_first(game.round))
        return false;
    game.play_refusal_beep();
    game.dealer.message = std::string(CARD_FIRST_LINE);
    game.dealer.message_kind = "hit";
    render_scene(game.table);
    return true;
}

// The player's turn is over, or the active hand's is: the rules said what follows.
void pass_turn(BlackjackVelmoraMaster& game, hand_rules::Next next) {
    using hand_rules::Next;
    switch (next) {
    case Next::NextHand:
        render_scene(game.table);
        await_player(game);
        return;
    case Next::Opponents:
        race_flow::run_race_ai_turns(game);
        return;
    case Next::DealerTurn:
        game.round.game_over = true;
        dealer_logic(game);
        return;
    case Next::Settle:
        settlement::end_round(game, "BUST");
        return;
    default:
        await_player(game);
    }
}

// The player's hands against the dealer's finished hand, to the settlement.
void settle_against_dealer(BlackjackVelmoraMaster& game) {
    const auto result = [&](std::size_t k) {
        return std::string(hand_rules::outcome_text(hand_rules::outcome(game.round, table(game), k)));
    };
    if (game.round.is_split)
        settlement::end_round_split(game, result(0), result(1));
    else
        settlement::end_round(game, result(0));
}

// The bet on the table is dealt the shoe on the table: DAĞIT, or a deal asked for before a quit.
void deal_hand(BlackjackVelmoraMaster& game) {
    commit_decision(game, std::nullopt);
    game.round.game_over = false;
    game.round.dealer_revealed = false;
    game.round.awaiting_new_bet = false;
    ++game.round.round_token;
    render_scene(game.table);
    deal_cycle(game, 0);
}

} // namespace

void keep_shoe_filled(BlackjackVelmoraMaster& game) {
    // A hand never empties a full shoe; a short fixed deck must not end the game.
    if (game.round.deck.empty())
        game.round.deck = game.engine.create_deck();
}

const Card& next_card(BlackjackVelmoraMaster& game) {
    keep_shoe_filled(game);
    return hand_rules::next_card(game.round);
}

void fly_card(BlackjackVelmoraMaster& game, const Card& card, double x, double y, bool hid,
              std::function<void()> land) {
    hold_for(game, std::move(land));
    if (!game.round.steps_at_once)
        card_flight::animate_card(game.table, card, x, y, hid, step_when_due(game));
}

void hold_table(BlackjackVelmoraMaster& game, int ms, std::function<void()> step) {
    hold_for(game, std::move(step));
    if (!game.round.steps_at_once)
        game.scheduler.after(ms, step_when_due(game));
}

void complete_pending_steps(BlackjackVelmoraMaster& game) {
    game.round.steps_at_once = true;
    while (game.round.pending_step)
        run_pending_step(game);
    game.round.steps_at_once = false;
}

void await_player(BlackjackVelmoraMaster& game) {
    game.round.decided.reset();
    profile_flow::save_game(game);
    coach_flow::follow_hand(game);
}

void commit_decision(BlackjackVelmoraMaster& game, std::optional<hand_rules::Move> decision) {
    // A decision played on from a save was committed and weighed when it was made.
    if (is_race(game) || is_tutorial(game) || game.round.replaying_decision)
        return;
    game.round.decided = table_at_decision(game.round, decision);
    profile_flow::save_game(game);
    // Weighed after the save, which thus holds neither its count nor its line: a game ended before
    // the next wait plays the decision on, and weighs it, once.
    if (decision)
        coach_flow::judge(game, *decision);
}

void play(BlackjackVelmoraMaster& game, hand_rules::Move move) {
    using hand_rules::Move;
    switch (move) {
    case Move::Hit:
        return hit(game);
    case Move::Stand:
        return stay(game);
    case Move::Double:
        return player_double(game);
    case Move::Split:
        return player_split(game);
    case Move::Surrender:
        return surrender(game);
    case Move::TakeInsurance:
        return insurance::take_insurance(game);
    case Move::DeclineInsurance:
        return insurance::decline_insurance(game);
    }
}

void resume_decision(BlackjackVelmoraMaster& game) {
    using hand_rules::Move;
    if (!game.round.decided || !game.round.decided->hand)
        return;
    const std::optional<Move> decision = game.round.decided->hand->decision;
    // The saved snapshot stays what every save keeps until the hand waits or is settled.
    game.round.replaying_decision = true;
    if (!decision)
        deal_hand(game);
    else
        play(game, *decision);
    game.round.replaying_decision = false;
}

void add_bet(BlackjackVelmoraMaster& game, std::int64_t value, const std::string& color) {
    if (!betting(game))
        return;
    if (value > 0 && (!lesson_allows(game, "bet") || !tutorial_flow::lesson_takes_chip(game, value)))
        return;
    if (value > 0) {
        if (game.round.balance >= value) {
            if (game.round.current_bet == 0)
                dealer_say(game.dealer, game.random, "bet");
            game.play_sound("chip");
            card_flight::animate_chip(game.table, value, color);
            game.round.balance -= value;
            game.round.current_bet += value;
        }
    } else if (game.round.current_bet >= -value) {
        game.play_sound("chip");
        card_flight::take_back_chip(game.table, -value);
        game.round.balance += -value;
        game.round.current_bet -= -value;
    }
    update_labels(game.table);
    if (is_tutorial(game))
        tutorial_flow::after_bet_change(game);
}

void clear_all_bet(BlackjackVelmoraMaster& game) {
    if (!betting(game) || game.round.current_bet <= 0)
        return;
    game.round.balance += game.round.current_bet;
    game.round.current_bet = 0;
    update_labels(game.table);
    game.play_sound("click");
    render_scene(game.table);
    if (is_tutorial(game))
        tutorial_flow::after_bet_change(game);
}

void start_round(BlackjackVelmoraMaster& game) {
    if (!game.round.game_over || game.round.animating)
        return;
    if (is_race(game)) {
        race_flow::start_race_round(game);
        return;
    }
    if (game.round.game_mode == game_config::GAME_MODE_RUN && game.round.is_run_complete)
        return;
    if (game.round.current_bet <= 0 || !lesson_allows(game, "start_round"))
        return;
    reset_hands(game);
    game.round.status_message.clear();
    dealer_say(game.dealer, game.random, "deal");
    game.round.deck = game.engine.create_deck();
    if (is_tutorial(game))
        tutorial_flow::load_lesson_deck(game);
    deal_hand(game);
}

void deal_cycle(BlackjackVelmoraMaster& game, int step, std::optional<std::int64_t> token) {
    const std::int64_t round = token.value_or(game.round.round_token);
    if (round != game.round.round_token || game.round.game_over)
        return;
    if (step < hand_rules::DEAL_CARDS) {
        const Card card = next_card(game);
        game.play_sound("card");
        const Spot spot = hand_rules::deal_seat(step) == hand_rules::Seat::Player
                              ? player_spot(game, 0)
                              : dealer_spot(game, game.round.dealer_hand.size());
        fly_to(game, card, spot, hand_rules::dealt_face_down(step),
               [&game, step, round] { after_deal(game, step, round); });
        return;
    }
    // A lesson takes the hand over: its prompt, and no natural stood for the player.
    if (is_tutorial(game)) {
        tutorial_flow::advance_tutorial_after_deal(game);
        return;
    }
    switch (hand_rules::after_deal(game.round, table(game), insurance::insurance_affordable(game))) {
    case hand_rules::Next::InsuranceOffer:
        insurance::offer_insurance(game);
        return;
    case hand_rules::Next::Peek:
        insurance::resolve_dealer_blackjack_peek(game, false, round);
        return;
    case hand_rules::Next::StandNatural:
        stay(game);
        return;
    default:
        await_player(game);
    }
}

void after_deal(BlackjackVelmoraMaster& game, int step, std::int64_t token) {
    if (token != game.round.round_token)
        return;
    hand_rules::deal_card(game.round, step);
    render_scene(game.table);
    deal_cycle(game, step + 1, token);
}

void hit(BlackjackVelmoraMaster& game) {
    if (!move_allowed(game, "hit"))
        return;
    commit_decision(game, hand_rules::Move::Hit);
    hand_rules::decide(game.round, hand_rules::Move::Hit);
    dealer_say(game.dealer, game.random, "hit");
    game.play_sound("card");
    fly_to_active_hand(game, after_hit);
}

void after_hit(BlackjackVelmoraMaster& game, std::int64_t token) {
    if (token != game.round.round_token)
        return;
    const hand_rules::Next next = hand_rules::apply(game.round, table(game), hand_rules::Move::Hit);
    render_scene(game.table);
    if (next != hand_rules::Next::PlayerTurn) {
        pass_turn(game, next);
        return;
    }
    if (is_tutorial(game) && game.round.is_split) {
        tutorial_flow::after_split_card(game);
        render_scene(game.table);
    }
    await_player(game);
}

void stay(BlackjackVelmoraMaster& game) {
    if (!move_allowed(game, "stay") || refused_before_card(game))
        return;
    commit_decision(game, hand_rules::Move::Stand);
    const bool bust = busted(active_hand(game));
    const hand_rules::Next next = hand_rules::apply(game.round, table(game), hand_rules::Move::Stand);
    if (!bust)
        dealer_say(game.dealer, game.random, "stand");
    if (next == hand_rules::Next::NextHand && is_tutorial(game))
        tutorial_flow::after_first_split_stand(game);
    pass_turn(game, next);
}

void player_double(BlackjackVelmoraMaster& game) {
    if (!move_allowed(game, "double") || refused_before_card(game) ||
        !hand_rules::is_legal(game.round, table(game), hand_rules::Move::Double))
        return;
    if (game.round.balance < game.round.current_bet) {
        game.play_refusal_beep();
        return;
    }
    commit_decision(game, hand_rules::Move::Double);
    game.play_sound("chip");
    hand_rules::decide(game.round, hand_rules::Move::Double);
    dealer_say(game.dealer, game.random, "double");
    game.round.balance -= game.round.current_bet;
    game.round.current_bet *= 2;
    update_labels(game.table);
    game.play_sound("card");
    fly_to_active_hand(game, after_double);
}

void after_double(BlackjackVelmoraMaster& game, std::int64_t token) {
    if (token != game.round.round_token)
        return;
    const hand_rules::Next next = hand_rules::apply(game.round, table(game), hand_rules::Move::Double);
    render_scene(game.table);
    if (!busted(active_hand(game))) {
        // The double's one card is in: the hand stands as if KAL were pressed.
        if (is_tutorial(game))
            tutorial_flow::after_double(game);
        dealer_say(game.dealer, game.random, "stand");
    }
    pass_turn(game, next);
}

void player_split(BlackjackVelmoraMaster& game) {
    if (!move_allowed(game, "split") || is_race(game) || game.round.player_hands.size() > 1 ||
        game.round.player_hands.front().size() != 2)
        return;
    // Two cards that are no pair, or no money for the second stake, are refused aloud.
    if (!hand_rules::is_legal(game.round, table(game), hand_rules::Move::Split) ||
        game.round.balance < game.round.current_bet) {
        game.play_refusal_beep();
        return;
    }
    commit_decision(game, hand_rules::Move::Split);
    game.play_sound("chip");
    hand_rules::apply(game.round, table(game), hand_rules::Move::Split);
    dealer_say(game.dealer, game.random, "split");
    game.round.balance -= game.round.current_bet;
    update_labels(game.table);
    if (is_tutorial(game))
        tutorial_flow::after_split(game);
    render_scene(game.table);
    hold_table(game, SPLIT_AUTO_HIT_MS, [&game] { hit(game); });
}

void surrender(BlackjackVelmoraMaster& game) {
    if (!move_allowed(game, "surrender") || refused_before_card(game) ||
        !hand_rules::is_legal(game.round, table(game), hand_rules::Move::Surrender))
        return;
    commit_decision(game, hand_rules::Move::Surrender);
    hand_rules::apply(game.round, table(game), hand_rules::Move::Surrender);
    settlement::settle_surrender(game);
}

void dealer_logic(BlackjackVelmoraMaster& game) {
    const std::int64_t token = game.round.round_token;
    if (!game.round.dealer_revealed && game.round.dealer_hand.size() > 1) {
        game.round.dealer_revealed = true;
        hold_for(game,
                 [&game] { hold_table(game, DEALER_REVEAL_PAUSE_MS, [&game] { dealer_logic(game); }); });
        if (!game.round.steps_at_once)
            card_flight::animate_dealer_reveal(game.table, step_when_due(game));
        return;
    }
    render_scene(game.table, true);
    if (hand_rules::dealer_draws(game.round.dealer_hand)) {
        dealer_say(game.dealer, game.random, "dealer_draw");
        const Card card = next_card(game);
        const Spot spot = dealer_spot(game, game.round.dealer_hand.size());
        fly_to(game, card, spot, false, [&game, token] { after_dealer_card(game, token); });
        return;
    }
    if (is_race(game))
        race_flow::end_race_round(game);
    else
        settle_against_dealer(game);
}

void after_dealer_card(BlackjackVelmoraMaster& game, std::int64_t token) {
    if (token != game.round.round_token)
        return;
    hand_rules::deal_dealer_card(game.round);
    render_scene(game.table, true);
    hold_table(game, DEALER_DRAW_PAUSE_MS, [&game] { dealer_logic(game); });
}

void cancel_card_animations(BlackjackVelmoraMaster& game) {
    card_flight::cancel_card_animations(game.table);
    game.round.pending_step = nullptr;
    game.round.animating = false;
}

void reset_hands(BlackjackVelmoraMaster& game) {
    game.round.player_hands = {Hand{}};
    game.round.active_hand_index = 0;
    game.round.is_split = false;
    game.round.round_used_double = false;
    game.round.round_used_split = false;
    game.round.decision.reset();
    game.round.decided.reset();
    game.round.hints.clear();
    insurance::clear_insurance(game);
    game.round.dealer_hand.clear();
}

void clear_hands(BlackjackVelmoraMaster& game) {
    game.round.current_bet = 0;
    reset_hands(game);
    for (RaceOpponent& opponent : game.race.ai_players) {
        opponent.hand.clear();
        opponent.bet = 0;
        opponent.done = false;
        opponent.result.clear();
    }
    game.round.dealer_revealed = true;
}

void prepare_next_hand(BlackjackVelmoraMaster& game) {
    // Only a settled hand is cleared: a bet placed for the next hand stays on the table.
    if (!game.round.awaiting_new_bet || game.round.is_bankrupt)
        return;
    // A decided race stays on its standings until a new race or the way out.
    if (is_race(game) && game.race.winner)
        return;
    if (game.round.game_mode == game_config::GAME_MODE_RUN && game.round.is_run_complete)
        return;
    panel_widgets::clear_result_widgets(game.table_widgets);
    game.round.status_message.clear();
    game.round.level_reward_message.reset();
    dealer_say(game.dealer, game.random, "new_hand");
    game.round.awaiting_new_bet = false;
    clear_hands(game);
    ++game.round.round_token;
    cancel_card_animations(game);
    update_labels(game.table);
    render_scene(game.table);
}

} // namespace orvik::round_flow
