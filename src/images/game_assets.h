#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <QPixmap>

#include "images/visual_manager.h"

namespace orvik {

class Scheduler;

// The pictures loaded once at start-up, and the image factory that makes the rest.
struct GameAssets {
    std::unique_ptr<VisualManager> vm;
    std::optional<QPixmap> panel_pattern_img;
    std::optional<QPixmap> card_back_pixel;
    std::optional<QPixmap> card_back_retro;
};

// The factory for `asset_dir` and the files the first screens draw with.
GameAssets load_game_assets(const std::filesystem::path& asset_dir);

// Paints what later screens need and the first one does not (the chips of the rail and of a bet
// in flight), one picture per idle moment after the first frame: none of it delays that frame,
// and a screen that needs a picture before its turn simply paints it then.
void paint_ahead(const GameAssets& assets, Scheduler& scheduler);

} // namespace orvik
