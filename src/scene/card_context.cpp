/*
 * Builds the CardDrawContext that a card draw reads. for_theme fills the theme-dependent parts
 * from progress and assets, for_table calls it with the equipped theme and run-card level and then
 * adds the current effect phases, and for_cards_at_rest adds still pictures on top of for_table.
 */
#include "scene/card_context.h"

#include "data/game_config.h"
#include "services/item_service.h"
#include "services/progression_service.h"

namespace orvik::card_context {

CardDrawContext for_table(const TableView& view, Canvas& canvas) {
    // The theme comes from the profile's settings and the level from the run stats, so a table
    // draw always shows the equipped theme.
    CardDrawContext context = for_theme(view.progress, view.assets, canvas, view.profile.settings.theme,
                                        view.progress.stats.run_card_level);
    context.neon_phase = view.effects.vegas_neon.phase;
    context.shine_phase = view.effects.devil_shine.phase;
    return context;
}

CardDrawContext for_cards_at_rest(const TableView& view, Canvas& canvas) {
    CardDrawContext context = for_table(view, canvas);
    // Only an address is stored, so the object still_pictures returns must outlive this context.
    context.pictures = &still_pictures(view);
    return context;
}

CardDrawContext for_theme(const ProgressState& progress, const GameAssets& assets, Canvas& canvas,
                          std::string_view theme_id, std::int64_t run_level) {
    CardDrawContext context{.canvas = canvas};
    // The normalized id is both stored and used for the rarity lookup, so the two always refer to
    // the same theme.
    context.theme_id = game_config::normalize_theme_id(theme_id);
    context.rarity = item_service::get_item_rarity(progress, context.theme_id);
    context.devil_level = progression_service::get_devil_card_level(progress);
    context.run_level = run_level;
    context.card_back_pixel = assets.card_back_pixel;
    context.card_back_retro = assets.card_back_retro;
    return context;
}

} // namespace orvik::card_context
