#include "images/game_assets.h"

namespace orvik {

GameAssets load_game_assets(const std::filesystem::path& asset_dir) {
    GameAssets assets;
    assets.vm = std::make_unique<VisualManager>(asset_dir);
    auto chips = assets.vm->load_chip_images();
    assets.chip_images = std::move(chips.chip_images);
    assets.mini_chip_images = std::move(chips.mini_chip_images);
    assets.panel_pattern_img = assets.vm->load_panel_background();
    assets.card_back_pixel = assets.vm->load_card_back("klas_back.png");
    assets.card_back_retro = assets.vm->load_card_back("retro_back.png");
    return assets;
}

} // namespace orvik
