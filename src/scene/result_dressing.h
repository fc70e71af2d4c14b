#pragma once

#include <string>
#include <vector>

#include "scene/table_view.h"
#include "ui/ui_layout.h"

namespace orvik {

class Canvas;

// The hand result panel's dressing by the equipped look: sparkles over the table, and rings,
// flames, horns or stars around the panel.
namespace result_dressing {

struct ResultDressing {
    std::string tier;   // "EPIC_THEME", "BULUNMAZ", "ULTRA" or "NONE"
    std::string rarity; // the highest equipped rarity
    std::string color;  // its colour
    bool hell_table = false;
    bool devil_card = false;
    int devil_level = 1;

    bool dressed() const { return tier != "NONE"; }
};

ResultDressing active_dressing(const TableView& view);

// 34 sparkles strewn over the w x h canvas in the dressing's colours.
void draw_sparkles(Canvas& canvas, const ResultDressing& dressing, double w, double h);
// The frames around the panel, drawn before it: the hell table's rings, then the devil card's
// (two or three by its level), or the ULTRA or the BULUNMAZ rings.
void draw_rings(Canvas& canvas, const ResultDressing& dressing, const Rect& panel);
// What lies on the panel's face, drawn over its body so that it shows: the hell table's flames
// and embers, then the devil card's horns and level, or the BULUNMAZ stars.
void draw_ornaments(Canvas& canvas, const ResultDressing& dressing, const Rect& panel);
// The rarity's name at the panel's top right.
void draw_rarity_label(Canvas& canvas, const ResultDressing& dressing, const Rect& panel);

} // namespace result_dressing
} // namespace orvik
