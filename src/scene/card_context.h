#pragma once

#include "scene/card_renderer.h"
#include "scene/table_view.h"

namespace orvik {

namespace card_context {

// What drawing a card on `canvas` reads from the table now: the equipped card theme with
// its rarity, the devil and run card levels, the effect phases and the card-back pictures.
CardDrawContext for_table(const TableView& view, Canvas& canvas);
// The same for cards lying still on the table: what does not move of each is kept as a picture.
CardDrawContext for_cards_at_rest(const TableView& view, Canvas& canvas);

// Drawing a card of `theme_id` at run-card level `run_level` on `canvas`, whatever theme the
// player has equipped: the catalogue's previews show a theme without putting it on.
CardDrawContext for_theme(const ProgressState& progress, const GameAssets& assets, Canvas& canvas,
                          std::string_view theme_id, std::int64_t run_level);

} // namespace card_context
} // namespace orvik
