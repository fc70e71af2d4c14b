#pragma once

#include <span>
#include <string_view>

#include <QImage>

// Everything the asset painter draws, one family of pictures per source file.
namespace orvik::asset_painter {

// card_backs.cpp: pixel art on the card's grid, in whole 2 x 2 blocks.
QImage classic_back();
QImage retro_back();

// menu_backdrop.cpp
QImage menu_backdrop();

// icon.cpp: the desktop entry's icon, `size` pixels square.
QImage icon(int size);

// The photo of a catalogue entry (an accessory or a shard box), found by its id.
struct Photo {
    std::string_view id;
    QImage (*paint)();
};

std::span<const Photo> smoking_photos();   // smoking.cpp: packs, lighters, cigar box, ashtray
std::span<const Photo> key_photos();       // keys.cpp: car keys and the casino room key
std::span<const Photo> pocket_photos();    // pocket.cpp: wallet, money, card, watch, pen, phone, tie pin
std::span<const Photo> charm_photos();     // charms.cpp: whisky, prayer beads, evil eye, okey tile, bullet
std::span<const Photo> shard_box_photos(); // shard_boxes.cpp

} // namespace orvik::asset_painter
