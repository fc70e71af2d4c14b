#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "platform/canvas_defaults.h"
#include "platform/colors.h"
#include "platform/region_union.h"

namespace orvik {

namespace {

// A full table paints from some 60 sprites of 3 MB together; a menu screen full of labels needs
// more, and these bounds leave room for several screens.
constexpr std::size_t SPRITE_CACHE_BYTES = std::size_t{16} << 20;
constexpr std::size_t SPRITE_CACHE_KEYS = 4096;
// Far more distinct texts than any screen shows.
constexpr std::size_t TEXT_LAYOUTS = 2048;
// More pieces than a paint would take one by one.
constexpr std::size_t MAX_ASKED_PIECES = 1000;

// The pixels an area touches, a pixel around it for antialiasing.
QRect pixels_of(const QRectF& area) {
    return area.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// Which item lies over which: restacking that leaves it as it was (a screen that puts its layers
// back in order after every change) repaints nothing.
template <class Entries> std::vector<const void*> stacking_order(const Entries& entries) {
    std::vector<const void*> order;
    order.reserve(entries.size());
    for (const auto& entry : entries)
        order.push_back(entry.get());
    return order;
}

template <class T> void mix(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// What tells most items of a scene apart, for finding the cleared item a new one repeats.
std::size_t look_hash(const CanvasItem& item) {
    std::size_t seed = static_cast<std::size_t>(item.type);
    for (double c : item.coords)
        mix(seed, c);
    const ItemOptions& o = item.options;
    mix(seed, o.text);
    mix(seed, o.fill.value_or("-"));
    mix(seed, o.image.cacheKey());
    return seed;
}

// Everything but the id: two such items are painted and hit alike.
bool same_look(const CanvasItem& a, const CanvasItem& b) {
    const ItemOptions& x = a.options;
    const ItemOptions& y = b.options;
    return a.type == b.type && a.coords == b.coords && x.fill == y.fill && x.outline == y.outline &&
           x.width == y.width && x.stipple == y.stipple && x.tags == y.tags && x.hidden == y.hidden &&
           x.smooth == y.smooth && x.start == y.start && x.extent == y.extent && x.style == y.style &&
           x.anchor == y.anchor && x.text == y.text && x.font == y.font && x.wrap_width == y.wrap_width &&
           x.justify == y.justify && x.image.cacheKey() == y.image.cacheKey();
}

} // namespace

ItemOptions shape_options(std::string_view fill, std::string_view outline, double width,
                          std::vector<std::string> tags) {
    ItemOptions o;
    o.fill = std::string(fill);
    o.outline = std::string(outline);
    o.width = width;
    o.tags = std::move(tags);
    return o;
}

bool CanvasItem::has_tag(std::string_view tag) const {
    return std::find(options.tags.begin(), options.tags.end(), tag) != options.tags.end();
}

bool Target::matches(const CanvasItem& item) const {
    if (id_)
        return item.id == *id_;
    return tag_ == "all" || item.has_tag(tag_);
}

Canvas::Canvas(QWidget* parent, const std::string& background)
    : QWidget(parent), sprites_(SPRITE_CACHE_BYTES, SPRITE_CACHE_KEYS), layouts_(TEXT_LAYOUTS) {
    setMouseTracking(true);
    set_background(background);
}

Canvas::~Canvas() {
    for (auto& entry : entries_)
        release(*entry);
}

ItemId Canvas::create_line(std::vector<double> points, ItemOptions options) {
    return add(ItemType::Line, std::move(points), std::move(options));
}

ItemId Canvas::create_rectangle(double x1, double y1, double x2, double y2, ItemOptions options) {
    return add(ItemType::Rectangle, {x1, y1, x2, y2}, std::move(options));
}

ItemId Canvas::create_oval(double x1, double y1, double x2, double y2, ItemOptions options) {
    return add(ItemType::Oval, {x1, y1, x2, y2}, std::move(options));
}

ItemId Canvas::create_arc(double x1, double y1, double x2, double y2, ItemOptions options) {
    return add(ItemType::Arc, {x1, y1, x2, y2}, std::move(options));
}

ItemId Canvas::create_polygon(std::vector<double> points, ItemOptions options) {
    return add(ItemType::Polygon, std::move(points), std::move(options));
}

ItemId Canvas::create_text(double x, double y, ItemOptions options) {
    return add(ItemType::Text, {x, y}, std::move(options));
}

ItemId Canvas::create_image(double x, double y, ItemOptions options) {
    return add(ItemType::Image, {x, y}, std::move(options));
}

ItemId Canvas::create_window(double x, double y, ItemOptions options) {
    return add(ItemType::Window, {x, y}, std::move(options));
}

ItemId Canvas::add(ItemType type, std::vector<double> coords, ItemOptions options) {
    CanvasItem item{next_id_++, type, std::move(coords), std::move(options)};
    take_default_colours(item);
    if (replacing_) {
        const ItemId id = item.id;
        take_replacement(std::move(item));
        return id;
    }
    std::unique_ptr<Entry> kept = cleared_ && type != ItemType::Window ? take_cleared(item) : nullptr;
    if (kept) {
        kept->item.id = item.id;
        by_id_[item.id] = kept.get();
        entries_.push_back(std::move(kept));
        return item.id;
    }
    auto entry = std::make_unique<Entry>();
    entry->item = std::move(item);
    Entry& e = *entry;
    by_id_[e.item.id] = &e;
    entries_.push_back(std::move(entry));
    derive(e);
    if (type == ItemType::Window)
        embed(e);
    if (cleared_)
        cleared_->changed.push_back(e.ink);
    else
        changed(e.ink);
    return e.item.id;
}

std::unique_ptr<Canvas::Entry> Canvas::take_cleared(const CanvasItem& item) {
    const auto& by_look = cleared_->by_look;
    const std::size_t look = look_hash(item);
    const auto last = std::upper_bound(by_look.begin(), by_look.end(),
                                       std::pair(look, std::numeric_limits<std::size_t>::max()));
    for (auto at = std::lower_bound(by_look.begin(), by_look.end(), std::pair(look, cleared_->next));
         at != last; ++at) {
        std::unique_ptr<Entry>& entry = cleared_->entries[at->second];
        if (entry && same_look(entry->item, item)) {
            cleared_->next = at->second + 1;
            return std::move(entry);
        }
    }
    return nullptr;
}

void Canvas::redraw(const std::function<void()>& draw) {
    if (cleared_) {
        // Inside another redraw: what that one has laid so far simply goes.
        delete_items("all");
        draw();
        return;
    }
    Cleared& cleared = cleared_.emplace();
    cleared.entries.reserve(entries_.size());
    cleared.by_look.reserve(entries_.size());
    for (auto& entry : entries_) {
        by_id_.erase(entry->item.id);
        if (entry->item.type == ItemType::Window) {
            cleared.changed.push_back(entry->ink);
            release(*entry);
            continue;
        }
        cleared.by_look.emplace_back(look_hash(entry->item), cleared.entries.size());
        cleared.entries.push_back(std::move(entry));
    }
    entries_.clear();
    std::sort(cleared.by_look.begin(), cleared.by_look.end());
    draw();
    std::vector<QRectF> areas = std::move(cleared.changed);
    for (const auto& entry : cleared.entries) {
        if (entry)
            areas.push_back(entry->ink);
    }
    cleared_.reset();
    repaint_areas(areas);
    // Kept items have new ids: the pointer's item is found again.
    schedule_repick();
}

bool Canvas::redraw(const Target& target, const std::function<void()>& draw) {
    if (cleared_ || replacing_)
        return false;
    Replacing& replacing = replacing_.emplace(Replacing{target, {}, {}});
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (target.matches(entries_[i]->item))
            replacing.places.push_back(i);
    }
    draw();
    Replacing done = std::move(replacing);
    replacing_.reset();
    if (done.made.size() != done.places.size())
        return false;
    std::vector<QRectF> areas;
    for (std::size_t k = 0; k < done.places.size(); ++k) {
        auto& [id, made] = done.made[k];
        std::unique_ptr<Entry>& slot = entries_[done.places[k]];
        by_id_.erase(slot->item.id);
        if (made) {
            // An item laid a little off its old place (a light moving down a card) repaints
            // one piece for both.
            if (slot->ink.intersects(made->ink)) {
                areas.push_back(slot->ink | made->ink);
            } else {
                areas.push_back(slot->ink);
                areas.push_back(made->ink);
            }
            release(*slot);
            slot = std::move(made);
        } else {
            slot->item.id = id;
        }
        by_id_[id] = slot.get();
    }
    repaint_areas(areas);
    schedule_repick();
    return true;
}

void Canvas::take_replacement(CanvasItem item) {
    Replacing& replacing = *replacing_;
    if (item.type == ItemType::Window || !replacing.target.matches(item))
        return;
    const std::size_t k = replacing.made.size();
    if (k < replacing.places.size() && same_look(entries_[replacing.places[k]]->item, item)) {
        replacing.made.emplace_back(item.id, nullptr);
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->item = std::move(item);
    derive(*entry);
    replacing.made.emplace_back(entry->item.id, std::move(entry));
}

Canvas::Entry* Canvas::find(ItemId id) const {
    const auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

std::vector<Canvas::Entry*> Canvas::matching(const Target& target) const {
    std::vector<Entry*> found;
    for (const auto& entry : entries_) {
        if (target.matches(entry->item))
            found.push_back(entry.get());
    }
    return found;
}

// An item changes only the pixels it covered before and covers now: a card in flight repaints
// its own path, not the whole table, which is most of what a frame costs on screen.
void Canvas::changed(const std::optional<QRectF>& area) {
    schedule_repick();
    picture_ = QImage();
    if (area && area->isEmpty())
        return;
    const QRect pixels = area ? pixels_of(*area) : rect();
    if (note_asked(pixels))
        update(pixels);
}

bool Canvas::note_asked(const QRect& pixels) {
    // A hidden canvas is never painted, and one long without a paint (a minimised window)
    // starts its list afresh: a list that misses pieces of the region is not used.
    if (!isVisible())
        return true;
    // Pixels already asked for since the last paint add nothing to it: a moved item that is
    // then restacked asks again for where it lies.
    if (std::any_of(asked_.begin(), asked_.end(), [&](const QRect& asked) { return asked.contains(pixels); }))
        return false;
    if (asked_.size() >= MAX_ASKED_PIECES)
        forget_asked();
    asked_.push_back(pixels);
    return true;
}

void Canvas::forget_asked() {
    asked_.clear();
    asked_region_ = QRegion();
    asked_joined_ = 0;
}

void Canvas::delete_items(const Target& target) {
    std::vector<QRectF> areas;
    for (auto& entry : entries_) {
        if (target.matches(entry->item)) {
            areas.push_back(entry->ink);
            release(*entry);
            by_id_.erase(entry->item.id);
            entry.reset();
        }
    }
    if (areas.empty())
        return;
    std::erase(entries_, nullptr);
    repaint_areas(areas);
}

// Scattered areas are repainted each on their own, not the bounds of them all: the menu's
// falling cards, moved a little lower at every frame, lie all over the window. They are handed
// to Qt as one region, which Qt joins into what it will repaint at once rather than passing over
// everything asked before for each. Areas that fill most of their bounds (a whole scene cleared)
// repaint those bounds as one rectangle: painting through a region of many pieces costs far more
// than through one.
void Canvas::repaint_areas(const std::vector<QRectF>& areas) {
    if (areas.empty())
        return;
    picture_ = QImage();
    QRectF bounds;
    double covered = 0;
    for (const QRectF& area : areas) {
        bounds |= area;
        covered += area.width() * area.height();
    }
    if (covered * 2 > bounds.width() * bounds.height()) {
        changed(bounds);
        return;
    }
    schedule_repick();
    std::vector<QRect> pieces;
    for (const QRectF& area : areas) {
        if (area.isEmpty())
            continue;
        if (const QRect pixels = pixels_of(area); note_asked(pixels))
            pieces.push_back(pixels);
    }
    if (pieces.empty())
        return;
    const QRegion joined = united(pieces);
    update(joined);
    // The paint checks that the asked pieces make up its region: when these were the last asked,
    // their union is kept for it.
    if (asked_joined_ + pieces.size() == asked_.size() &&
        std::equal(pieces.begin(), pieces.end(), asked_.end() - static_cast<std::ptrdiff_t>(pieces.size()))) {
        asked_region_ |= joined;
        asked_joined_ = asked_.size();
    }
}

QRectF Canvas::shift(Entry& entry, double dx, double dy) {
    // A move by whole pixels keeps the drawn look, only shifted.
    const bool whole = dx == std::floor(dx) && dy == std::floor(dy);
    const QRectF area = entry.ink;
    auto& c = entry.item.coords;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
        c[i] += dx;
        c[i + 1] += dy;
    }
    QImage sprite = std::move(entry.sprite);
    derive_geometry(entry);
    if (whole) {
        entry.sprite = std::move(sprite);
        entry.sprite_at += QPointF(dx, dy);
    }
    place(entry);
    return area | entry.ink;
}

void Canvas::move(const Target& target, double dx, double dy) {
    std::vector<QRectF> areas;
    for (Entry* entry : matching(target))
        areas.push_back(shift(*entry, dx, dy));
    repaint_areas(areas);
}

void Canvas::move_each(const std::vector<std::pair<ItemId, QPointF>>& moves) {
    std::vector<QRectF> areas;
    for (const auto& [id, by] : moves) {
        if (Entry* entry = find(id))
            areas.push_back(shift(*entry, by.x(), by.y()));
    }
    repaint_areas(areas);
}

void Canvas::scale(const Target& target, double ox, double oy, double sx, double sy) {
    if (sx == 1 && sy == 1)
        return;
    for (Entry* entry : matching(target)) {
        const QRectF area = entry->ink;
        auto& c = entry->item.coords;
        for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
            c[i] = ox + (c[i] - ox) * sx;
            c[i + 1] = oy + (c[i + 1] - oy) * sy;
        }
        derive_geometry(*entry);
        place(*entry);
        changed(area | entry->ink);
    }
}

void Canvas::raise(const Target& target, const std::optional<Target>& above) {
    auto is_moving = [&](const auto& e) { return target.matches(e->item); };
    auto is_mark = [&](const auto& e) { return above && !is_moving(e) && above->matches(e->item); };
    if (above && std::none_of(entries_.begin(), entries_.end(), is_mark))
        return;
    // The raised items go to the end in their own order, then back down to just above the mark.
    const std::vector<const void*> before = stacking_order(entries_);
    auto moving =
        std::stable_partition(entries_.begin(), entries_.end(), [&](const auto& e) { return !is_moving(e); });
    if (above) {
        auto mark = std::find_if(std::make_reverse_iterator(moving), entries_.rend(), is_mark);
        std::rotate(mark.base(), moving, entries_.end());
    }
    if (stacking_order(entries_) == before)
        return;
    restack_widgets();
    // Only where a restacked item lies can the order show.
    for (const Entry* entry : matching(target))
        changed(entry->ink);
}

void Canvas::lower(const Target& target, const std::optional<Target>& below) {
    auto is_moving = [&](const auto& e) { return target.matches(e->item); };
    auto is_mark = [&](const auto& e) { return below && !is_moving(e) && below->matches(e->item); };
    if (below && std::none_of(entries_.begin(), entries_.end(), is_mark))
        return;
    // The lowered items go to the front in their own order, then up to just below the mark.
    const std::vector<const void*> before = stacking_order(entries_);
    auto staying = std::stable_partition(entries_.begin(), entries_.end(), is_moving);
    if (below)
        std::rotate(entries_.begin(), staying, std::find_if(staying, entries_.end(), is_mark));
    if (stacking_order(entries_) == before)
        return;
    restack_widgets();
    // Only where a restacked item lies can the order show.
    for (const Entry* entry : matching(target))
        changed(entry->ink);
}

std::vector<double> Canvas::coords(const Target& target) const {
    for (const auto& entry : entries_) {
        if (target.matches(entry->item))
            return entry->item.coords;
    }
    return {};
}

void Canvas::set_coords(const Target& target, std::vector<double> coords) {
    for (auto& entry : entries_) {
        if (target.matches(entry->item)) {
            QRectF area = entry->ink;
            entry->item.coords = std::move(coords);
            derive_geometry(*entry);
            place(*entry);
            changed(area | entry->ink);
            return;
        }
    }
}

void Canvas::configure(const Target& target, const std::function<void(ItemOptions&)>& change) {
    std::vector<ItemId> ids;
    for (Entry* entry : matching(target))
        ids.push_back(entry->item.id);
    QRectF area;
    for (ItemId id : ids) {
        Entry* entry = find(id);
        if (!entry)
            continue;
        area |= entry->ink;
        ItemOptions& options = entry->item.options;
        const QPointer<QWidget> old_widget = options.widget;
        change(options);
        if (entry->item.type == ItemType::Window && options.widget != old_widget) {
            // Hand the old widget back before taking the new one.
            const QPointer<QWidget> new_widget = options.widget;
            options.widget = old_widget;
            release(*entry);
            options.widget = new_widget;
        }
        derive(*entry);
        if (entry->item.type == ItemType::Window)
            embed(*entry);
        area |= entry->ink;
    }
    changed(area);
}

void Canvas::addtag(const Target& target, const std::string& tag) {
    for (Entry* entry : matching(target)) {
        if (!entry->item.has_tag(tag))
            entry->item.options.tags.push_back(tag);
    }
}

void Canvas::dtag(const Target& target, const std::string& tag) {
    for (Entry* entry : matching(target))
        std::erase(entry->item.options.tags, tag);
}

std::vector<ItemId> Canvas::find_withtag(const Target& target) const {
    std::vector<ItemId> ids;
    for (Entry* entry : matching(target))
        ids.push_back(entry->item.id);
    return ids;
}

std::optional<QRectF> Canvas::bbox(const Target& target) const {
    std::optional<QRectF> box;
    for (Entry* entry : matching(target)) {
        const bool lost_widget = entry->item.type == ItemType::Window && !entry->item.options.widget;
        if (entry->item.options.hidden || entry->bounds.isNull() || lost_widget)
            continue;
        box = box ? box->united(entry->bounds) : entry->bounds;
    }
    return box;
}

std::optional<ItemType> Canvas::type(ItemId id) const {
    const Entry* entry = find(id);
    return entry ? std::optional(entry->item.type) : std::nullopt;
}

void Canvas::set_cursor(CursorShape shape) {
    cursor_shape_ = shape;
    if (shape == CursorShape::Hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void Canvas::set_background(const std::string& colour) {
    background_ = colour.empty() ? QColor(Qt::transparent) : colors::to_qcolor(colour);
    setAttribute(Qt::WA_OpaquePaintEvent, background_.alpha() == 255);
    picture_ = QImage();
    update();
}

void Canvas::paint_from_picture() {
    from_picture_ = true;
    update();
}

qreal Canvas::pixel_ratio() const {
    qreal ratio = devicePixelRatioF();
    const QGraphicsProxyWidget* proxy = window()->graphicsProxyWidget();
    if (proxy && proxy->scene() && !proxy->scene()->views().isEmpty())
        ratio *= proxy->scene()->views().constFirst()->transform().m11();
    return ratio;
}

std::vector<const CanvasItem*> Canvas::items(const std::optional<Target>& target) const {
    std::vector<const CanvasItem*> found;
    for (const auto& entry : entries_) {
        if (!target || target->matches(entry->item))
            found.push_back(&entry->item);
    }
    return found;
}

const CanvasItem* Canvas::item(ItemId id) const {
    const Entry* entry = find(id);
    return entry ? &entry->item : nullptr;
}

} // namespace orvik
