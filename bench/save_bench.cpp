// The save file with five played profiles of 30 journal entries each: one load, one save.
#include <benchmark/benchmark.h>

#include "app/profile_flow.h"
#include "bench_game.h"
#include "data/game_data.h"
#include "services/save_manager.h"

namespace {

using namespace orvik;
namespace sm = save_manager;

// A controller on virtual time whose save folder holds five full profiles; slot 5 is active.
struct FullSave : bench::BenchGame {
    FullSave() {
        for (int slot = 1; slot <= 5; ++slot)
            play_profile(slot);
        path = profile_flow::save_file_path(*game);
    }

    void play_profile(int slot) {
        BlackjackVelmoraMaster& g = *game;
        profile_flow::apply_profile_data(g, sm::get_default_profile_data("Oyuncu " + std::to_string(slot)));
        g.profile.active_profile_slot = std::to_string(slot);
        g.round.balance = 2400 + 100 * slot;
        g.progress.current_level = 4;
        g.progress.stats.xp = 700;
        g.progress.stats.total_games = 240;
        g.progress.stats.wins = 120;
        for (int i = 0; i < 18; ++i)
            g.progress.achievements["basari_" + std::to_string(i)] = i % 2 == 0;
        g.progress.unlocked_themes = {"KLASİK",    "ŞEYTAN",       "ALTIN",
                                      "NEON_NOIR", "KIZIL KADIFE", "GECE MAVISI"};
        for (int i = 0; i < 6; ++i)
            g.progress.unlocked_accessories.emplace_back(
                game_data::ACCESSORIES[static_cast<std::size_t>(i)].id);
        g.progress.accessory_slots = {g.progress.unlocked_accessories[0], g.progress.unlocked_accessories[1],
                                      std::nullopt, g.progress.unlocked_accessories[2]};
        for (const auto& accessory : game_data::ACCESSORIES)
            g.progress.accessory_shards[std::string(accessory.id)] = slot + 2;
        g.progress.skin_progress.theme_winnings["ŞEYTAN"] = 12500;
        g.race.player_memory.samples = 40;
        g.race.player_memory.hit_rate = 0.4375;
        for (int no = 211; no <= 240; ++no)
            g.journal.entries.push_back(
                {no, no % 3 == 0 ? "KAYBETTİ" : "KAZANDI", 150, no % 3 == 0 ? "-150" : "+150",
                 no % 7 == 0 ? nlohmann::ordered_json("18/21") : nlohmann::ordered_json(19), 20, "Klasik"});
        profile_flow::ensure_profile_fields(g);
        profile_flow::save_game(g);
    }

    std::filesystem::path path;
};

void BM_LoadSave(benchmark::State& state) {
    FullSave full;
    for (auto _ : state)
        benchmark::DoNotOptimize(profile_flow::load_profiles(*full.game, full.path));
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a save costs the game: the file put together and handed to the writer. Each save is on
// disk before the next, outside the timing, so that none replaces another still waiting.
void BM_SaveSave(benchmark::State& state) {
    FullSave full;
    for (auto _ : state) {
        profile_flow::save_profiles(*full.game, full.path);
        state.PauseTiming();
        full.game->save_writer.wait();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(full.path));
}
BENCHMARK(BM_SaveSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Until the save is on disk, flushed and renamed: what the writer's thread spends besides.
void BM_SaveToDisk(benchmark::State& state) {
    FullSave full;
    for (auto _ : state) {
        profile_flow::save_profiles(*full.game, full.path);
        full.game->save_writer.wait();
    }
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
