#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QPointF>
#include <QRectF>

#include "scene/table_view.h"

namespace orvik {

class VisualManager;

// The accessories the player has equipped, standing in four slots in front of the player's hand,
// each as a photo with its shadows; and the smoke that rises when a cigarette pack is clicked.
namespace table_accessories {

inline constexpr std::string_view ACCESSORY_TAG = "accessory";
inline constexpr std::string_view PUFF_TAG = "cigarette_dynamic";
// Photos on the table are this much larger than their base box.
inline constexpr double TABLE_SCALE = 1.15;
// The puff: frames 0 to 18, 45 ms apart; the last one stays 220 ms before the smoke goes.
inline constexpr int PUFF_LAST_FRAME = 18;
inline constexpr int PUFF_FRAME_MS = 45;
inline constexpr int PUFF_CLEAR_MS = 220;

// "accessory_slot_{slot}": every item of that slot, and its click area.
std::string slot_tag(int slot);
// The centre of slot 0 to 3 on a canvas of w by h; at a split table clear of the hands' totals.
QPointF slot_centre(int slot, double w, double h, bool split = false);

// The four cigarette packs, compared upper-cased.
bool is_smokable_accessory(std::string_view accessory_id);

// Every equipped accessory in its slot, as one picture of what draw_slot_accessory draws there,
// tagged ACCESSORY_TAG and slot_tag(slot). A smokable one answers a left click (GameActions'
// trigger_cigarette_puff) and shows the hand cursor; the others ignore the pointer.
void draw_table_accessories(const TableView& view, double w, double h);
// What draw_slot_accessory covers at `centre` on the table.
QRectF slot_area(std::string_view accessory_id, QPointF centre);

// An accessory standing in a slot centred at `centre`: the slot's shadow under the accessory.
// Its items carry ACCESSORY_TAG and `tag`.
void draw_slot_accessory(Canvas& canvas, VisualManager& vm, std::string_view accessory_id, QPointF centre,
                         const std::string& tag);

// One accessory centred at (cx, cy): a shadow and its photo in its box at `scale`, or the
// factory's "ERROR" placard when it has no usable photo. Its items carry ACCESSORY_TAG and
// `extra_tag` when given.
void draw_canvas_accessory(Canvas& canvas, VisualManager& vm, std::string_view accessory_id, double cx,
                           double cy, double scale = 1.0,
                           const std::optional<std::string>& extra_tag = std::nullopt);

// Draws puff frame `frame` (0 to PUFF_LAST_FRAME) and schedules the next, or after the last
// one the clearing. Nothing more happens once the table is gone.
void animate_cigarette_puff(const TableView& view, int frame);
// The puff's frame again, after a render has cleared the table.
void redraw_cigarette_puff(const TableView& view);
// Removes the puff's items and forgets its frame.
void clear_cigarette_dynamic(const TableView& view);
// Cancels the puff's next frame and removes it.
void stop_cigarette_animation(const TableView& view);

} // namespace table_accessories
} // namespace orvik
