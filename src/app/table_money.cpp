/*
 * KeptTable carries a balance and an optional hand between the table and wherever it is kept.
 * take_table and restore_table both empty the table through screen_flow::clear_table first, and
 * the classic pair wraps them around round.classic_hand_aside. set_aside_in finds the mode that
 * holds the player's own balance, so players_balance can point at it.
 */
#include "app/table_money.h"

#include <utility>

#include "app/blackjack_velmora_master.h"
#include "app/screen_flow.h"
#include "data/game_config.h"

namespace orvik::table_money {

KeptTable take_table(BlackjackVelmoraMaster& game) {
    KeptTable kept = kept_table(game.round);
    screen_flow::clear_table(game);
    // Written back after clear_table, so the emptied table still holds the kept balance.
    game.round.balance = kept.balance;
    return kept;
}

void restore_table(BlackjackVelmoraMaster& game, const KeptTable& kept) {
    screen_flow::clear_table(game);
    put_on_table(game.round, kept);
}

std::int64_t give_back_classic_table(BlackjackVelmoraMaster& game) {
    KeptTable classic = take_table(game);
    game.round.classic_hand_aside = std::move(classic.hand);
    return classic.balance;
}

void return_classic_table(BlackjackVelmoraMaster& game, std::int64_t balance) {
    // std::exchange leaves classic_hand_aside empty, so a kept hand comes back only once.
    restore_table(game, {balance, std::exchange(game.round.classic_hand_aside, std::nullopt)});
    game.round.game_mode = game_config::GAME_MODE_CLASSIC;
}

namespace {

// The balance a run, a race or a lesson set aside, in the mode that set it aside (a const game
// gives a const balance).
template <class Game> auto set_aside_in(Game& game) -> decltype(&*game.run.original_balance) {
    const std::string& mode = game.round.game_mode;
    // The run's balance is found in any mode; the race and tutorial balances only in their own
    // modes.
    if (game.run.original_balance)
        return &*game.run.original_balance;
    if (mode == game_config::GAME_MODE_RACE && game.race.original_balance)
        return &*game.race.original_balance;
    if (mode == game_config::GAME_MODE_TUTORIAL && game.tutorial.original_balance)
        return &*game.tutorial.original_balance;
    return nullptr;
}

} // namespace

const std::int64_t* set_aside_balance(const BlackjackVelmoraMaster& game) {
    return set_aside_in(game);
}

std::int64_t& players_balance(BlackjackVelmoraMaster& game) {
    std::int64_t* aside = set_aside_in(game);
    return aside ? *aside : game.round.balance;
}

} // namespace orvik::table_money
