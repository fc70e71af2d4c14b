#include "images/game_assets.h"

#include <gtest/gtest.h>

#include "data/constants.h"
#include "data/game_config.h"
#include "platform/scheduler.h"

namespace orvik {
namespace {

// The chips wait until the first screen is up, then come one value (both sizes) at a time with
// the event loop free in between, so that no step holds a click for long; the table then finds
// them made.
TEST(GameAssets, PaintAheadMakesTheChipsAfterTheFirstScreenOneValuePerStep) {
    GameAssets assets{std::make_unique<VisualManager>(".", 1.0), std::nullopt, std::nullopt, std::nullopt};
    ManualScheduler scheduler;
    paint_ahead(assets, scheduler);
    EXPECT_EQ(assets.vm->cached_images(), 0u);

    scheduler.advance(100);
    EXPECT_EQ(assets.vm->cached_images(), 0u) << "painted before the first frame was up";

    for (int ms = 0; ms < 10'000 && scheduler.pending() > 0; ++ms) {
        const std::size_t before = assets.vm->cached_images();
        scheduler.advance(1);
        EXPECT_LE(assets.vm->cached_images(), before + 2) << "more than one chip in one step";
    }
    EXPECT_EQ(scheduler.pending(), 0u);
    EXPECT_EQ(assets.vm->cached_images(), 2 * game_config::LEVEL_CHIPS.size());
    for (const game_config::Chip& chip : game_config::LEVEL_CHIPS) {
        assets.vm->chip_image(chip.value, constants::CHIP_SIZE);
        assets.vm->chip_image(chip.value, constants::MINI_CHIP_SIZE);
    }
    EXPECT_EQ(assets.vm->cached_images(), 2 * game_config::LEVEL_CHIPS.size());
}

} // namespace
} // namespace orvik
