#pragma once

#include "platform/canvas.h"

namespace orvik {

// A rounded rectangle made of four corner ovals and two crossing rectangles, all with the same
// options. With an outline the seams of the six shapes show; every card is drawn with that look.
void draw_round_rect(Canvas& canvas, double x, double y, double w, double h, double r,
                     const ItemOptions& options);

} // namespace orvik
