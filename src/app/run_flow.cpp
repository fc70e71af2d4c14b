/*
 * Moves the player between the classic table and the run's table while keeping the two balances
 * apart. enter_run stores the classic balance handed back by table_money in run.original_balance,
 * and run_at_table reads the presence of that value as "the run is at the table". leave_run
 * empties it again and returns that balance to the classic table; between visits, an unfinished
 * run's table waits in run.kept.
 */
#include "app/run_flow.h"

#include <utility>

#include "app/blackjack_velmora_master.h"
#include "app/table_money.h"
#include "data/constants.h"
#include "data/game_config.h"

namespace orvik::run_flow {

bool run_at_table(const BlackjackVelmoraMaster& game) {
    return game.run.original_balance.has_value();
}

void enter_run(BlackjackVelmoraMaster& game) {
    game.run.original_balance = table_money::give_back_classic_table(game);
    if (game.run.kept) {
        // std::exchange empties run.kept as the table is restored, so a kept run comes back only
        // once.
        table_money::restore_table(game, *std::exchange(game.run.kept, std::nullopt));
    } else {
        game.round.balance = constants::INITIAL_BALANCE;
        game.run.level_cash = 0;
    }
    game.round.game_mode = game_config::GAME_MODE_RUN;
    game.progress.stats.current_run_completed = false;
    game.round.is_run_complete = false;
}

void leave_run(BlackjackVelmoraMaster& game) {
    // This is read before take_table moves the run's table out, because the flags belong to that
    // table.
    const bool finished = game.round.is_run_complete || game.round.is_bankrupt;
    KeptTable run = table_money::take_table(game);
    if (finished) {
        game.run.kept.reset();
        game.run.level_cash = 0;
    } else {
        game.run.kept = std::move(run);
    }
    table_money::return_classic_table(game, *std::exchange(game.run.original_balance, std::nullopt));
}

} // namespace orvik::run_flow
