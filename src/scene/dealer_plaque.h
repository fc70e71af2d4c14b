#pragma once

#include <string>

#include "scene/table_view.h"

namespace orvik::dealer_plaque {

// The dealer's comment plaque at the top centre of the table canvas `w` pixels wide, tagged
// "dealer_comment". Nothing when there is no canvas or nothing to say.
void draw_dealer_comment(const TableView& view, double w, double h);

// The plaque without its line, on `canvas`: the body at (x, y) `bw` wide, in the `accent` of the
// comment's kind. The table keeps it as a picture.
void draw_plaque_frame(Canvas& canvas, double x, double y, double bw, const std::string& accent);

} // namespace orvik::dealer_plaque
