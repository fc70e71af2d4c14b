#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include "platform/canvas.h"

namespace orvik {

// Pictures of what stands still on the table (the cloth, what does not move on a card), each
// drawn once on a canvas of its own and then copied: the table is composed anew after every
// change of the game, and painting a picture costs a fraction of painting its dozens of items.
// The pictures sit in Qt's pixmap cache, which drops the least recently used beyond its limit.
class StillPictures {
public:
    StillPictures();

    // The picture kept under `key`, or else `area` of what `draw` lays on a blank canvas, drawn
    // at `pixel_ratio` so that it stays sharp on a scaled screen: over `ground` when given, which
    // makes an opaque picture that paints as a plain copy, else over nothing. Equal keys must
    // draw alike.
    QPixmap picture(QString key, const QRectF& area, qreal pixel_ratio,
                    const std::function<void(Canvas&)>& draw, std::optional<QColor> ground = std::nullopt);

    // Puts on `canvas` one picture of what `draw` lays within `box` of a blank canvas, at the same
    // place and carrying `tags`; `key` names the look, the box makes it whole. Returns the item.
    ItemId place(Canvas& canvas, const QString& key, const QRectF& box, std::vector<std::string> tags,
                 const std::function<void(Canvas&)>& draw);

private:
    // The end of every key for the pixel ratio and ground last asked for, formatted once rather
    // than for every picture of every redraw.
    struct KeyEnd {
        qreal pixel_ratio;
        std::optional<QColor> ground;
        QString text;
    };

    Canvas canvas_; // never shown
    std::optional<KeyEnd> key_end_;
};

// The tag by which a picture names a line of text it shows, as a text item names it in its
// options: a test or a search finds the line either way.
std::string text_picture_tag(const std::string& line);

} // namespace orvik
