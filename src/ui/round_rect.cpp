/*
 * Builds a rounded rectangle from six shapes sharing one set of options: an oval of diameter 2r in
 * each corner, plus two rectangles, one inset by r at the sides and one at top and bottom, that
 * cover the middle between them.
 */
#include "ui/round_rect.h"

namespace orvik {

void draw_round_rect(Canvas& canvas, double x, double y, double w, double h, double r,
                     const ItemOptions& options) {
    const double d = 2 * r;
    canvas.create_oval(x, y, x + d, y + d, options);
    canvas.create_oval(x + w - d, y, x + w, y + d, options);
    canvas.create_oval(x, y + h - d, x + d, y + h, options);
    canvas.create_oval(x + w - d, y + h - d, x + w, y + h, options);
    canvas.create_rectangle(x + r, y, x + w - r, y + h, options);
    canvas.create_rectangle(x, y + r, x + w, y + h - r, options);
}

} // namespace orvik
