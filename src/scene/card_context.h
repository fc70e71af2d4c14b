#pragma once

#include "scene/card_renderer.h"
#include "scene/table_view.h"

namespace orvik {

namespace card_context {

// What drawing a card on `canvas` reads from the table now: the equipped card theme with
// its rarity, the devil and run card levels, the effect phases and the card-back pictures.
CardDrawContext for_table(const TableView& view, Canvas& canvas);

} // namespace card_context
} // namespace orvik
