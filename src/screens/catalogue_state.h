#pragma once

#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "images/visual_manager.h"
#include "platform/scheduler.h"
#include "ui/menu_scroll.h"
#include "ui/ui_sorting.h"

namespace orvik {

// The card preview's own record while it is open. It keeps its own effect phases, so the
// preview's shine never moves the table's.
struct CardPreviewState {
    std::string theme_id;
    std::int64_t run_level = 1;
    bool face_up = true;
    double angle = 0.0; // degrees
    double devil_shine_phase = 0.0;
    double vegas_neon_phase = 0.0;
};

// What the shop and the collection remember between their redraws for the rest of the run (none
// of it is saved), and the windows they open over themselves.
struct CatalogueWidgets {
    // The shop.
    int shop_scroll_y = 0;
    std::string shop_sort_mode = "az";
    std::optional<std::string> shop_selected_item; // an entry's id
    std::string shop_selected_category;
    std::string last_shard_box_message;

    // The collection.
    std::string inventory_category = "CARD";
    int inv_scroll_y = 0;
    std::string inventory_sort_mode = "az";
    std::optional<ui_sorting::InventoryItem> inventory_selected;

    // Both grids: the wheel's gathered deltas and a scrollbar drag in progress.
    menu_scroll::WheelSteps wheel;
    menu_scroll::ScrollDrag scroll_drag;

    // The item window, the card preview and the rarity legend, while open.
    QPointer<QWidget> shop_detail_overlay;
    QPointer<QWidget> card_preview_window;
    std::optional<TimerId> card_preview_job;
    CardPreviewState card_preview;
    PreviewBackCache card_preview_image_cache;
    QPointer<QWidget> rarity_info_widget;
};

} // namespace orvik
