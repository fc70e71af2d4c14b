#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <QPixmap>

#include "images/visual_manager.h"

namespace orvik {

// The pictures made or loaded once at start-up, and the image factory that makes the rest.
struct GameAssets {
    std::unique_ptr<VisualManager> vm;
    std::map<std::int64_t, QPixmap> chip_images;
    std::map<std::int64_t, QPixmap> mini_chip_images;
    std::optional<QPixmap> panel_pattern_img;
    std::optional<QPixmap> card_back_pixel;
    std::optional<QPixmap> card_back_retro;
};

// The factory for `asset_dir` and everything the first screens draw with.
GameAssets load_game_assets(const std::filesystem::path& asset_dir);

} // namespace orvik
