/*
 * Helpers for showing one catalogue item the same way in several places. They filter the shop list
 * by category, give the item's display name and rarity colours, make its small picture, draw a
 * real card back, and build a one-line description. Pictures come from the visual manager; the
 * card back is drawn on a fresh canvas by the table's own card drawing. No state is kept between
 * calls.
 */
#include "screens/catalogue_items.h"

#include <algorithm>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "scene/card_context.h"
#include "services/item_service.h"
#include "services/progression_service.h"
#include "ui/ui_layout.h"

namespace orvik::catalogue_items {

namespace {

constexpr double CARD_BACK_SCALE = 0.68;

} // namespace

std::vector<themes::ShopItem> shop_items_of(std::string_view category) {
    std::vector<themes::ShopItem> items;
    for (const themes::ShopItem& item : themes::SHOP_ITEMS)
        if (item.type.value_or("CARD") == category)
            items.push_back(item);
    return items;
}

// The accessory's catalogue name is used only when one exists and is not empty. Otherwise e.g.
// "gold_chip" becomes "GOLD CHIP".
std::string display_name(std::string_view item_id) {
    if (const auto accessory = lookup::record(game_data::ACCESSORIES, item_id);
        accessory && !accessory->name.empty())
        return text::upper(accessory->name);
    std::string name(item_id);
    std::replace(name.begin(), name.end(), '_', ' ');
    return text::upper(name);
}

RarityLook rarity_look(const ProgressState& progress, std::string_view item_id,
                       const std::optional<themes::ShopItem>& entry) {
    // When game_config has no label for the rarity, the rarity id itself is upper-cased as the
    // label.
    const std::string rarity = item_service::get_item_rarity(progress, item_id, entry);
    return {rarity, item_service::get_rarity_color(rarity),
            text::upper(game_config::rarity_label(rarity).value_or(rarity))};
}

// Any category other than ACCESSORY or TABLE is handled as a card theme. A theme the card-theme
// table lacks still gets a badge, built from a default record.
std::optional<QPixmap> item_preview(VisualManager& vm, const ProgressState& progress,
                                    std::string_view category, std::string_view item_id, QSize size) {
    if (category == "ACCESSORY")
        return vm.create_accessory_preview(item_id, size);
    if (category == "TABLE")
        return vm.create_table_preview(DEFAULT_TABLE_CLOTH, size, item_id);
    const std::string theme = game_config::normalize_theme_id(item_id);
    catalogue_previews::ThemeRecord record;
    if (const auto entry = card_themes::find_card_theme(theme))
        record = {std::string(entry->bg), std::string(entry->back), std::string(entry->border)};
    // Only the two themes that grow carry their level, so the others keep one picture each.
    if (theme == card_themes::RUN_THEME_ID)
        record.run_level = static_cast<int>(std::max<std::int64_t>(1, progress.stats.run_card_level));
    if (theme == card_themes::DEVIL_CARD_THEME_ID)
        record.devil_level = progression_service::get_devil_card_level(progress);
    return vm.create_card_grid_badge(theme, record, size);
}

// The canvas becomes a child of `parent`. The back is drawn at the origin, shrunk to 0.68 about
// the origin and moved 16, 8 inward.
QWidget* card_back_widget(const MenuView& view, QWidget* parent, std::string_view theme_id) {
    auto* canvas = new Canvas(parent, "#050505");
    canvas->setFixedSize(96, 110);
    canvas->create_rectangle(0, 0, 96, 110, shape_options("#050505", ""));
    const std::int64_t run_level = std::max<std::int64_t>(1, view.progress.stats.run_card_level);
    const CardDrawContext context =
        card_context::for_theme(view.progress, view.assets, *canvas, theme_id, run_level);
    draw_card_obj(context, 0, 0, std::nullopt, true, "shop_real_card_back");
    canvas->scale("shop_real_card_back", 0, 0, CARD_BACK_SCALE, CARD_BACK_SCALE);
    canvas->move("shop_real_card_back", 16, 8);
    return canvas;
}

// Empty parts are skipped and the rest are joined by newlines, and each newline then becomes "  |
// ". E.g. {"A", "", "B"} gives "A  |  B" before trimming.
std::string joined_description(const std::vector<std::string>& parts, int max_chars) {
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        joined += (joined.empty() ? "" : "\n") + part;
    }
    if (joined.empty())
        joined = "Detay bilgisi yok.";
    std::string flat;
    for (const char c : joined)
        flat += c == '\n' ? std::string("  |  ") : std::string(1, c);
    return ui_layout::trim_label(flat, max_chars);
}

} // namespace orvik::catalogue_items
