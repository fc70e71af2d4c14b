// Making a full-screen table cloth from nothing: what the first render at a new size costs.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "images/table_texture.h"
#include "images/visual_manager.h"

namespace {

void BM_TableTextureCold(benchmark::State& state) {
    for (auto _ : state) {
        orvik::VisualManager vm(std::filesystem::temp_directory_path(), 1.0);
        benchmark::DoNotOptimize(
            orvik::table_texture::create_table_texture_image(vm, "CEHENNEM MASASI", 1400, 870));
    }
}
BENCHMARK(BM_TableTextureCold)->Unit(benchmark::kMillisecond);

} // namespace
