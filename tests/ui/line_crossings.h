#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <QLineF>
#include <QRectF>

#include "platform/canvas.h"

namespace orvik::testing {

// The texts on a canvas that a frame's line runs through: a rectangle's edge or a line item that
// crosses the painted glyphs of a text drawn after it, where no filled rectangle drawn between the
// two hides the line. A line running beside a text, above or below its glyphs, crosses nothing.
inline std::vector<std::string> texts_crossed_by_lines(const Canvas& canvas) {
    const std::vector<const CanvasItem*> items = canvas.items();
    // The glyphs' reach: each line centred in its line box, its ink above and below that centre
    // (the first line's above, the last line's below).
    const auto ink_box = [&](const CanvasItem& text) {
        const QRectF box = *canvas.bbox(text.id);
        const std::string& words = text.options.text;
        const std::string first = words.substr(0, words.find('\n'));
        const std::string last =
            words.substr(words.rfind('\n') == std::string::npos ? 0 : words.rfind('\n') + 1);
        const double spacing = canvas.line_spacing(text.options.font);
        const double top = box.top() + spacing / 2 - canvas.ink_extent(first, text.options.font).top();
        const double bottom =
            box.bottom() - spacing / 2 + canvas.ink_extent(last, text.options.font).bottom();
        return QRectF(QPointF(box.left(), std::max(box.top(), top)),
                      QPointF(box.right(), std::min(box.bottom(), bottom)));
    };
    const auto segments = [](const CanvasItem& item) {
        std::vector<QLineF> out;
        const std::vector<double>& c = item.coords;
        if (item.type == ItemType::Rectangle && !item.outline().empty()) {
            out = {{c[0], c[1], c[2], c[1]},
                   {c[0], c[3], c[2], c[3]},
                   {c[0], c[1], c[0], c[3]},
                   {c[2], c[1], c[2], c[3]}};
        } else if (item.type == ItemType::Line) {
            for (std::size_t i = 0; i + 3 < c.size(); i += 2)
                out.emplace_back(c[i], c[i + 1], c[i + 2], c[i + 3]);
        }
        return out;
    };
    // The part of a straight segment within a box, if any (axis-aligned segments only).
    const auto clip = [](const QLineF& line, const QRectF& box) -> std::optional<QLineF> {
        const double x0 = std::max(std::min(line.x1(), line.x2()), box.left());
        const double x1 = std::min(std::max(line.x1(), line.x2()), box.right());
        const double y0 = std::max(std::min(line.y1(), line.y2()), box.top());
        const double y1 = std::min(std::max(line.y1(), line.y2()), box.bottom());
        if (x0 > x1 || y0 > y1)
            return std::nullopt;
        const bool flat = line.y1() == line.y2();
        const bool upright = line.x1() == line.x2();
        if ((flat && (line.y1() <= box.top() || line.y1() >= box.bottom())) ||
            (upright && (line.x1() <= box.left() || line.x1() >= box.right())))
            return std::nullopt;
        return QLineF(x0, y0, x1, y1);
    };
    std::vector<std::string> crossed;
    for (std::size_t t = 0; t < items.size(); ++t) {
        const CanvasItem& text = *items[t];
        if (text.type != ItemType::Text || text.options.text.empty() || text.options.hidden)
            continue;
        const QRectF glyphs = ink_box(text);
        for (std::size_t l = 0; l < t; ++l) {
            if (items[l]->options.hidden)
                continue;
            for (const QLineF& segment : segments(*items[l])) {
                const std::optional<QLineF> through = clip(segment, glyphs);
                if (!through)
                    continue;
                const bool hidden =
                    std::any_of(items.begin() + l + 1, items.begin() + t, [&](const CanvasItem* p) {
                        if (p->type != ItemType::Rectangle || p->fill().empty() || p->options.hidden ||
                            p->options.stipple != Stipple::None)
                            return false;
                        const QRectF plate(QPointF(p->coords[0], p->coords[1]),
                                           QPointF(p->coords[2], p->coords[3]));
                        return plate.contains(through->p1()) && plate.contains(through->p2());
                    });
                if (!hidden)
                    crossed.push_back(text.options.text);
            }
        }
    }
    return crossed;
}

} // namespace orvik::testing
