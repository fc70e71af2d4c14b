#pragma once

#include "platform/canvas.h"

namespace orvik {

// Tk's colours for an item that names none: black fill for lines, text and polygons, a black
// outline for rectangles, ovals and arcs, nothing otherwise. An item's colours are resolved as it
// is made, so that it compares equal to one made with the same colours spelled out.
inline void take_default_colours(CanvasItem& item) {
    const ItemType type = item.type;
    ItemOptions& o = item.options;
    if (!o.fill)
        o.fill = (type == ItemType::Line || type == ItemType::Text || type == ItemType::Polygon) ? "black" : "";
    if (!o.outline)
        o.outline = (type == ItemType::Rectangle || type == ItemType::Oval || type == ItemType::Arc) ? "black" : "";
}

} // namespace orvik
