// One won CLASSIC hand settled through the controller on virtual time: the payout, the stats,
// experience, rewards, the journal and the save handed to the writer.
#include <benchmark/benchmark.h>

#include "app/settlement.h"
#include "bench_game.h"
#include "data/game_data.h"

namespace {

using namespace orvik;
using bench::card;

// A player some way into a career: a few themes and accessories, shards under way, most of the
// early goals behind them. The first settlement, outside the timing, pays what is already due.
struct Career : bench::BenchGame {
    Career() {
        BlackjackVelmoraMaster& g = *game;
        g.round.game_mode = "CLASSIC";
        g.round.balance = 4200;
        g.progress.current_level = 4;
        StatsRecord& stats = g.progress.stats;
        stats.xp = 700;
        stats.total_games = 180;
        stats.wins = 90;
        stats.losses = 80;
        stats.pushes = 10;
        stats.blackjacks = 7;
        stats.double_wins = 6;
        stats.split_wins = 4;
        stats.total_bet = 42000;
        stats.best_win_streak = 6;
        stats.career_points = 5200;
        g.progress.unlocked_themes = {"KLASİK", "PARA", "NEON_NOIR", "KIZIL KADIFE"};
        g.progress.unlocked_accessories = {"MARLBORO_GOLD", "NAZAR_BONCUGU"};
        for (std::size_t i = 0; i < game_data::ACCESSORIES.size(); ++i)
            g.progress.accessory_shards[std::string(game_data::ACCESSORIES[i].id)] =
                static_cast<std::int64_t>(i % 3);
        settle_won_hand();
        game->save_writer.wait();
        progress = g.progress;
        journal = g.journal;
        // Wins enough since the last shard that every hand rolls for one.
        progress.stats.accessory_shard_win_counter = 6;
    }

    void deal_won_hand() {
        BlackjackVelmoraMaster& g = *game;
        g.round.player_hands = {{card("K", "♣"), card("9", "♦")}};
        g.round.dealer_hand = {card("10", "♠"), card("7", "♥")};
        g.round.current_bet = 100;
        g.round.balance -= 100;
        g.round.game_over = false;
        g.round.animating = true;
    }

    void settle_won_hand() {
        deal_won_hand();
        settlement::end_round(*game, "WIN");
    }

    // Back to the same career before every hand, so that each one settles alike.
    void restore() {
        game->progress = progress;
        game->journal = journal;
        game->round.balance = 4200;
        deal_won_hand();
    }

    ProgressState progress;
    JournalState journal;
};

void BM_SettleHand(benchmark::State& state) {
    Career career;
    for (auto _ : state) {
        state.PauseTiming();
        career.game->save_writer.wait();
        career.restore();
        state.ResumeTiming();
        settlement::end_round(*career.game, "WIN");
    }
}
BENCHMARK(BM_SettleHand)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
