#pragma once

#include <QImage>

// Everything the asset painter draws, one family of pictures per source file.
namespace orvik::asset_painter {

// card_backs.cpp: pixel art on the card's grid, in whole 2 x 2 blocks.
QImage classic_back();
QImage retro_back();

// menu_backdrop.cpp
QImage menu_backdrop();

} // namespace orvik::asset_painter
