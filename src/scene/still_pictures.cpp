/*
 * Renders static table parts once on a private canvas and keeps the results in Qt's QPixmapCache.
 * picture() extends the caller's key with a suffix for the pixel ratio and ground, then returns
 * the cached picture or renders the draw callback and stores it. place() first adds the rounded
 * box to the key, then puts the picture on the visible canvas at that box's corner.
 */
#include "scene/still_pictures.h"

#include <algorithm>

#include <QLocale>
#include <QPixmapCache>

namespace orvik {

namespace {

// A full table's cloth and every card of a race table in a few themes, at twice the pixels of a
// scaled screen as well, with room to spare.
constexpr int PIXMAP_CACHE_KB = 48 * 1024;

} // namespace

StillPictures::StillPictures() {
    // Only raises the limit: a larger limit already set is kept.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), PIXMAP_CACHE_KB));
}

QPixmap StillPictures::picture(QString key, const QRectF& area, qreal pixel_ratio,
                               const std::function<void(Canvas&)>& draw, std::optional<QColor> ground) {
    // The suffix is rebuilt only when the ratio or ground differs from the last call; a ratio of 2
    // with no ground gives "@2/none".
    if (!key_end_ || key_end_->pixel_ratio != pixel_ratio || key_end_->ground != ground)
        key_end_ = KeyEnd{pixel_ratio, ground,
                          u'@' + QString::number(pixel_ratio, 'g', QLocale::FloatingPointShortest) + u'/' +
                              (ground ? ground->name(QColor::HexArgb) : QStringLiteral("none"))};
    key += key_end_->text;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    // Clearing before and after drawing keeps a previous picture's items out of this one, and this
    // one's out of the next.
    canvas_.delete_items("all");
    draw(canvas_);
    picture = QPixmap::fromImage(canvas_.render_area(area, pixel_ratio, ground));
    canvas_.delete_items("all");
    QPixmapCache::insert(key, picture);
    return picture;
}

ItemId StillPictures::place(Canvas& canvas, const QString& key, const QRectF& box,
                            std::vector<std::string> tags, const std::function<void(Canvas&)>& draw) {
    // The box is rounded out to whole pixels, and those pixels enter the key, so the same look at
    // another place or size is a separate picture.
    const QRect area = box.toAlignedRect();
    QString placed = key + u'|' + QString::number(area.x()) + u',' + QString::number(area.y()) + u',' +
                     QString::number(area.width()) + u'x' + QString::number(area.height());
    ItemOptions options;
    options.image = picture(std::move(placed), area, canvas.pixel_ratio(), draw);
    options.anchor = Anchor::NW;
    options.tags = std::move(tags);
    return canvas.create_image(area.x(), area.y(), std::move(options));
}

std::string text_picture_tag(const std::string& line) {
    return "text:" + line;
}

} // namespace orvik
