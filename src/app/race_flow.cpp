/*
 * Runs race rounds. setup_race_mode sets the player's own money aside and seats two opponents.
 * start_race_round picks their bets and deals by flying cards to the targets in order.
 * run_race_ai_turns plays each opponent in seat order through timed steps and hands over to
 * dealer_logic. Every scheduled step carries the round_token from when it was queued and stops
 * once the token has moved on, so a reset round drops its pending flights and turns.
 * get_race_winner judges the balances against the target and MIN_BET.
 */
#include "app/race_flow.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "app/blackjack_velmora_master.h"
#include "app/round_flow.h"
#include "app/table_money.h"
#include "data/constants.h"
#include "data/dealer_phrases.h"
#include "data/progression_config.h"
#include "game/engine.h"
#include "game/hand_rules.h"
#include "scene/game_screen_ui.h"
#include "scene/race_table.h"
#include "services/dealer_persona.h"
#include "services/race_ai_service.h"

namespace orvik::race_flow {

namespace {

using constants::MIN_BET;
using dealer_persona::dealer_say;
using game_screen_ui::render_scene;

constexpr std::string_view PLAYER = "PLAYER";
constexpr double DEALER_ROW_Y = 90;
// Layout in canvas units; the player's row is measured up from the bottom edge.
constexpr double PLAYER_ROW_FROM_BOTTOM = 240;
constexpr double FIRST_CARD_X = -70;
constexpr double SECOND_CARD_X = -30;

// One card of the deal: where it goes, and into whose hand.
struct DealTarget {
    enum class Owner { Player, Dealer, Opponent } owner;
    std::size_t opponent = 0;
    double x = 0;
    double y = 0;
    // True for the card dealt face down.
    bool hid = false;
};

double table_width(const BlackjackVelmoraMaster& game) {
    // 0 when the canvas is absent, so every target then sits at the origin.
    return game.table_widgets.canvas ? game.table_widgets.canvas->width() : 0;
}
double table_height(const BlackjackVelmoraMaster& game) {
    return game.table_widgets.canvas ? game.table_widgets.canvas->height() : 0;
}

// Player, dealer, the opponents in the hand; then the second round, the dealer's face down.
std::vector<DealTarget> deal_targets(const BlackjackVelmoraMaster& game) {
    const double w = table_width(game);
    const double h = table_height(game);
    const double cx = w / 2;
    std::vector<DealTarget> targets;
    for (const double offset : {FIRST_CARD_X, SECOND_CARD_X}) {
        const bool second = offset == SECOND_CARD_X;
        targets.push_back({DealTarget::Owner::Player, 0, cx + offset, h - PLAYER_ROW_FROM_BOTTOM});
        targets.push_back({DealTarget::Owner::Dealer, 0, cx + offset, DEALER_ROW_Y, second});
        for (std::size_t k = 0; k < game.race.ai_players.size(); ++k)
            if (game.race.ai_players[k].bet > 0)
                targets.push_back({DealTarget::Owner::Opponent, k,
                                   race_table::seat_x(static_cast<int>(k), w) +
                                       (second ? race_table::SEAT_CARD_SPACING : 0),
                                   race_table::seat_y(h)});
    }
    return targets;
}

// Two names from the dealers' list, neither the player's own.
std::vector<std::string> opponent_names(BlackjackVelmoraMaster& game) {
    std::vector<std::string> names;
    for (const std::string_view name : game_data::DEALER_NAMES)
        if (name != game.profile.player_name)
            names.emplace_back(name);
    return game.random.sample(names, 2);
}

void choose_race_ai_bets(BlackjackVelmoraMaster& game) {
    const race_ai_service::Uniform uniform = race_ai_service::uniform_from(game.random);
    for (std::size_t k = 0; k < game.race.ai_players.size(); ++k) {
        RaceOpponent& ai = game.race.ai_players[k];
        ai.hand.clear();
        ai.done = false;
        ai.result.clear();
        // An opponent below MIN_BET sits out with bet 0, which race_ai_turn later treats as
        // eliminated.
        if (ai.balance < MIN_BET) {
            ai.bet = 0;
            ai.done = true;
            ai.result = "ELENDİ";
            continue;
        }
        // The player's stake is already off the balance each rival sees.
        std::vector<std::int64_t> rivals{game.round.balance};
        for (std::size_t other = 0; other < game.race.ai_players.size(); ++other)
            if (other != k)
                rivals.push_back(game.race.ai_players[other].balance);
        // The bet is capped at the opponent's balance and taken off it, matching the player's
        // stake being off the player's balance.
        ai.bet = std::min(ai.balance, race_ai_service::choose_ai_bet(ai, rivals, game.race.target_balance,
                                                                     game.round.current_bet,
                                                                     game.race.player_memory, uniform));
        ai.balance -= ai.bet;
    }
}

void race_deal_cycle(BlackjackVelmoraMaster& game, std::size_t step, std::int64_t token);

void after_race_deal(BlackjackVelmoraMaster& game, const DealTarget& target, std::size_t step,
                     std::int64_t token) {
    // A flight that lands after the round was reset adds nothing.
    if (token != game.round.round_token)
        return;
    // The card placed is drawn from the shoe only when the flight lands.
    Card card = hand_rules::draw(game.round);
    if (target.owner == DealTarget::Owner::Player)
        game.round.player_hands.front().push_back(std::move(card));
    else if (target.owner == DealTarget::Owner::Dealer)
        game.round.dealer_hand.push_back(std::move(card));
    else
        game.race.ai_players[target.opponent].hand.push_back(std::move(card));
    render_scene(game.table);
    race_deal_cycle(game, step + 1, token);
}

void race_deal_cycle(BlackjackVelmoraMaster& game, std::size_t step, std::int64_t token) {
    // Also stops once the round is over, so a finished round deals nothing more.
    if (token != game.round.round_token || game.round.game_over)
        return;
    const std::vector<DealTarget> targets = deal_targets(game);
    if (step < targets.size()) {
        const DealTarget target = targets[step];
        const Card card = round_flow::next_card(game);
        game.play_sound("card");
        round_flow::fly_card(game, card, target.x, target.y, target.hid,
                             [&game, target, step, token] { after_race_deal(game, target, step, token); });
        return;
    }
    // With every card dealt, a natural makes the player stand at once; otherwise the game waits
    // for the player.
    if (hand_rules::after_deal(game.round, hand_rules::Table::Race, false) == hand_rules::Next::StandNatural)
        round_flow::stay(game);
    else
        round_flow::await_player(game);
}

void say(BlackjackVelmoraMaster& game, std::string message, std::string_view kind) {
    game.dealer.message = std::move(message);
    game.dealer.message_kind = std::string(kind);
}

void race_ai_turn(BlackjackVelmoraMaster& game, std::size_t index, std::int64_t token);

void next_turn(BlackjackVelmoraMaster& game, std::size_t index, int ms) {
    // The token is captured when the turn is scheduled, so a round reset during the hold cancels
    // the turn.
    const std::int64_t token = game.round.round_token;
    round_flow::hold_table(game, ms, [&game, index, token] { race_ai_turn(game, index, token); });
}

void race_ai_turn(BlackjackVelmoraMaster& game, std::size_t index, std::int64_t token) {
    if (token != game.round.round_token)
        return;
    // Past the last opponent, the round is marked over and the dealer plays.
    if (index >= game.race.ai_players.size()) {
        game.round.game_over = true;
        round_flow::dealer_logic(game);
        return;
    }
    RaceOpponent& ai = game.race.ai_players[index];
    if (ai.bet == 0) {
        ai.done = true;
        ai.result = "ELENDİ";
        next_turn(game, index + 1, AI_SITS_OUT_MS);
        return;
    }
    // A seat that is already finished moves on after AI_HAS_21_MS.
    if (hand_rules::seat_done(ai.hand)) {
        ai.done = true;
        next_turn(game, index + 1, AI_HAS_21_MS);
        return;
    }
    const std::optional<Card> up =
        game.round.dealer_hand.empty() ? std::nullopt : std::optional(game.round.dealer_hand.front());
    const std::string action = race_ai_service::decide_ai_action(
        ai.hand, up, ai.balance, ai.bet, ai.personality, race_ai_service::uniform_from(game.random));
    // A double needs the balance to cover a second stake. For example, balance 300 with bet 100
    // becomes balance 200 with bet 200; one card follows, then play passes to the next seat.
    if (action == "double" && ai.balance >= ai.bet) {
        ai.balance -= ai.bet;
        ai.bet *= 2;
        round_flow::keep_shoe_filled(game);
        ai.done = hand_rules::apply_seat_move(game.round, ai.hand, hand_rules::Move::Double);
        game.play_sound("card");
        say(game, ai.name + " double denedi.", "double");
        render_scene(game.table);
        next_turn(game, index + 1, AI_CARD_MS);
    } else if (action == "hit") {
        round_flow::keep_shoe_filled(game);
        hand_rules::apply_seat_move(game.round, ai.hand, hand_rules::Move::Hit);
        game.play_sound("card");
        say(game, ai.name + " kart çekti.", "hit");
        render_scene(game.table);
        next_turn(game, index, AI_CARD_MS);
    } else {
        ai.done = true;
        say(game, ai.name + " kaldı.", "stand");
        render_scene(game.table);
        next_turn(game, index + 1, AI_STAND_MS);
    }
}

} // namespace

void setup_race_mode(BlackjackVelmoraMaster& game) {
    // The player's money is set aside only once; a repeated setup keeps the first set-aside
    // balance instead of storing race money as the player's.
    if (!game.race.original_balance)
        game.race.original_balance = table_money::give_back_classic_table(game);
    game.round.balance = RACE_START_BALANCE;
    game.race.ai_players = race_ai_service::create_ai_players(opponent_names(game), game.random);
    for (RaceOpponent& ai : game.race.ai_players)
        ai.balance = RACE_START_BALANCE;
    game.race.round_active = false;
    game.race.winner.reset();
    game.race.round_count = 0;
    game.round.game_mode = game_config::GAME_MODE_RACE;
}

void start_race_round(BlackjackVelmoraMaster& game) {
    // Starts only between rounds, with no animation, a bet placed and no winner yet.
    if (!game.round.game_over || game.round.animating || game.round.current_bet <= 0 || game.race.winner)
        return;
    round_flow::reset_hands(game);
    choose_race_ai_bets(game);
    // The bet is already off the balance, so it is added back to record the balance before the
    // round.
    game.race.round_start_balance = game.round.balance + game.round.current_bet;
    game.round.status_message.clear();
    game.round.game_over = false;
    game.round.dealer_revealed = false;
    game.race.round_active = true;
    dealer_say(game.dealer, game.random, "deal");
    game.round.awaiting_new_bet = false;
    game.round.deck = game.engine.create_deck();
    // Incremented before dealing, so callbacks from any earlier round see a stale token.
    ++game.round.round_token;
    render_scene(game.table);
    race_deal_cycle(game, 0, game.round.round_token);
}

void run_race_ai_turns(BlackjackVelmoraMaster& game) {
    dealer_say(game.dealer, game.random, "dealer_draw");
    // The first opponent's turn starts with no delay.
    next_turn(game, 0, 0);
}

std::optional<RaceWinner> get_race_winner(const BlackjackVelmoraMaster& game) {
    const std::int64_t target = game.race.target_balance;
    const std::int64_t player = game.round.balance;
    const auto& opponents = game.race.ai_players;
    // The player reaching the target wins first, even when an opponent has reached it too;
    // opponents are then checked in seat order.
    if (player >= target)
        return RaceWinner{std::string(PLAYER), true};
    for (const RaceOpponent& ai : opponents)
        if (ai.balance >= target)
            return RaceWinner{ai.name.empty() ? "Rakip" : ai.name, true};
    // With no opponents there is no win by elimination.
    if (opponents.empty())
        return std::nullopt;
    const bool all_out =
        std::ranges::all_of(opponents, [](const RaceOpponent& ai) { return ai.balance < MIN_BET; });
    if (!all_out)
        return std::nullopt;
    // Once every opponent is below MIN_BET, a player who can still bet wins, marked false as not
    // having reached the target.
    if (player >= MIN_BET)
        return RaceWinner{std::string(PLAYER), false};
    // When nobody can bet, the largest balance wins. A tie keeps the earlier one, with the player
    // ahead of every opponent.
    RaceWinner richest{std::string(PLAYER), false};
    std::int64_t best = player;
    for (const RaceOpponent& ai : opponents)
        if (ai.balance > best) {
            best = ai.balance;
            richest.name = ai.name.empty() ? "Rakip" : ai.name;
        }
    return richest;
}

} // namespace orvik::race_flow
