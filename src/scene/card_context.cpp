#include "scene/card_context.h"

#include "data/game_config.h"
#include "services/item_service.h"
#include "services/progression_service.h"

namespace orvik::card_context {

CardDrawContext for_table(const TableView& view, Canvas& canvas) {
    CardDrawContext context{.canvas = canvas};
    context.theme_id = game_config::normalize_theme_id(view.profile.settings.theme);
    context.rarity = item_service::get_item_rarity(view.progress, context.theme_id);
    context.devil_level = progression_service::get_devil_card_level(view.progress);
    context.run_level = view.progress.stats.run_card_level;
    context.neon_phase = view.effects.vegas_neon.phase;
    context.shine_phase = view.effects.devil_shine.phase;
    context.card_back_pixel = view.assets.card_back_pixel;
    context.card_back_retro = view.assets.card_back_retro;
    return context;
}

} // namespace orvik::card_context
