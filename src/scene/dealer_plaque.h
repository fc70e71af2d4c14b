#pragma once

#include "scene/table_view.h"

namespace orvik::dealer_plaque {

// The dealer's comment plaque at the top centre of the table canvas `w` pixels wide, tagged
// "dealer_comment". Nothing when there is no canvas or nothing to say.
void draw_dealer_comment(const TableView& view, double w, double h);

} // namespace orvik::dealer_plaque
