#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

// Item options as the table's panels write them, so that their drawing reads like the layout.
namespace orvik::panel_items {

using Tags = std::vector<std::string>;

inline Font segoe(double size, bool bold = true) {
    return Font{.family = "Segoe UI", .size = size, .bold = bold};
}

inline Font georgia(double size) {
    return Font{.family = "Georgia", .size = size, .bold = true};
}

// An empty colour means none.
inline ItemOptions shape(std::string_view fill, std::string_view outline, const Tags& tags, double width = 1,
                         Stipple stipple = Stipple::None) {
    ItemOptions o;
    o.fill = std::string(fill);
    o.outline = std::string(outline);
    o.width = width;
    o.stipple = stipple;
    o.tags = tags;
    return o;
}

// A rectangle over the whole canvas that dims what lies below.
inline void dim_canvas(Canvas& canvas, double w, double h, std::string_view fill, Stipple stipple,
                       const Tags& tags) {
    ItemOptions o;
    o.fill = std::string(fill);
    o.stipple = stipple;
    o.tags = tags;
    canvas.create_rectangle(0, 0, w, h, o);
}

inline ItemOptions label(std::string text, std::string_view fill, const Font& font, const Tags& tags,
                         Anchor anchor = Anchor::Center) {
    ItemOptions o;
    o.text = std::move(text);
    o.fill = std::string(fill);
    o.font = font;
    o.anchor = anchor;
    o.tags = tags;
    return o;
}

// Centred lines wrapped at `wrap_width`.
inline ItemOptions block(std::string text, std::string_view fill, const Font& font, double wrap_width,
                         const Tags& tags) {
    ItemOptions o = label(std::move(text), fill, font, tags);
    o.justify = Justify::Center;
    o.wrap_width = wrap_width;
    return o;
}

} // namespace orvik::panel_items
