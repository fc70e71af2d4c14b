#pragma once

#include "platform/canvas.h"

namespace orvik {

class VisualManager;

inline constexpr int ACCESSORY_SHEET_WIDTH = 1400;
inline constexpr int ACCESSORY_SHEET_HEIGHT = 1660;

// A sheet of every accessory and shard box picture for screenshots: each accessory as it stands
// in a table slot, with the shop's detail and grid previews beside it; each shard box at the
// shop's size; then the drawn stand-ins (the chest and the "ERROR" placard) at the sizes where
// they are hardest to draw.
void draw_accessory_sheet(Canvas& canvas, VisualManager& vm);

} // namespace orvik
