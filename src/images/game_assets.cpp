#include "images/game_assets.h"

#include <cstddef>

#include "data/constants.h"
#include "data/game_config.h"
#include "platform/scheduler.h"
#include "platform/startup_phases.h"

namespace orvik {

namespace {

// Long enough for the first frame to be on screen. Each step takes a few milliseconds and the
// next one is a timer, not a queued call, so the clicks and paints waiting run in between.
constexpr int PAINT_AHEAD_DELAY_MS = 250;
constexpr int PAINT_AHEAD_STEP_MS = 1;

void paint_chip(const GameAssets& assets, Scheduler& scheduler, std::size_t index) {
    if (index >= game_config::LEVEL_CHIPS.size())
        return;
    const std::int64_t value = game_config::LEVEL_CHIPS[index].value;
    assets.vm->chip_image(value, constants::CHIP_SIZE);
    assets.vm->chip_image(value, constants::MINI_CHIP_SIZE);
    scheduler.after(PAINT_AHEAD_STEP_MS,
                    [&assets, &scheduler, index] { paint_chip(assets, scheduler, index + 1); });
}

} // namespace

GameAssets load_game_assets(const std::filesystem::path& asset_dir) {
    GameAssets assets;
    assets.vm = std::make_unique<VisualManager>(asset_dir);
    assets.panel_pattern_img = assets.vm->load_panel_background();
    startup_phases::mark("arka plan");
    assets.card_back_pixel = assets.vm->load_card_back("klas_back.png");
    assets.card_back_retro = assets.vm->load_card_back("retro_back.png");
    startup_phases::mark("kart arkaları");
    return assets;
}

void paint_ahead(const GameAssets& assets, Scheduler& scheduler) {
    scheduler.after(PAINT_AHEAD_DELAY_MS, [&assets, &scheduler] { paint_chip(assets, scheduler, 0); });
}

} // namespace orvik
