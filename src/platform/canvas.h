#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QBrush>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/sprite_cache.h"
#include "platform/text_layouts.h"

namespace orvik {

using ItemId = std::int64_t;

enum class ItemType { Line, Rectangle, Oval, Arc, Polygon, Text, Image, Window };
enum class Anchor { Center, N, NE, E, SE, S, SW, W, NW };
enum class Justify { Left, Center, Right };
enum class ArcStyle { PieSlice, Chord, Arc };
// Stipple patterns are drawn as alpha of the same coverage.
enum class Stipple { None, Gray12, Gray25, Gray50, Gray75 };
enum class CursorShape { Default, Hand };

// Options of a canvas item, flat as in Tk. `fill` and `outline` left unset take the item type's
// default: black fill for lines, text and polygons, black 1 px outline for rectangles, ovals and
// arcs, nothing otherwise. An empty colour text means "none". Colours are texts as the game
// writes them ("#rgb", "#rrggbb" or a Tk colour name); an unknown one is drawn black.
struct ItemOptions {
    std::optional<std::string> fill;
    std::optional<std::string> outline;
    double width = 1.0;
    // On fill and outline alike; a shape without fill ignores it.
    Stipple stipple = Stipple::None;
    std::vector<std::string> tags;
    bool hidden = false;
    // line and polygon: a quadratic B-spline through the segments' midpoints, as Tk's smooth
    bool smooth = false;
    // arc: degrees, counter-clockwise from 3 o'clock, the extent signed
    double start = 0.0;
    double extent = 90.0;
    ArcStyle style = ArcStyle::PieSlice;
    // text, image and window
    Anchor anchor = Anchor::Center;
    std::string text;
    Font font;
    double wrap_width = 0.0; // 0: no wrapping
    Justify justify = Justify::Left;
    QPixmap image;
    QPointer<QWidget> widget;
    // window: the widget's size; unset keeps a size the caller gave it, else its size hint
    std::optional<int> window_width;
    std::optional<int> window_height;
};

// The options of a shape: fill and outline colours (an empty text for none), the outline's
// width and the tags.
ItemOptions shape_options(std::string_view fill, std::string_view outline, double width = 1.0,
                          std::vector<std::string> tags = {});

// A stored item, for drawing and for tests that inspect the scene. Colours are resolved: the
// type's default stands where none was given, and an empty text means no fill or no outline.
struct CanvasItem {
    ItemId id = 0;
    ItemType type = ItemType::Line;
    std::vector<double> coords;
    ItemOptions options;

    std::string fill() const { return options.fill.value_or(""); }
    std::string outline() const { return options.outline.value_or(""); }
    bool has_tag(std::string_view tag) const;
};

// An item id, a tag, or "all", as every Tk canvas operation takes it.
class Target {
public:
    Target(ItemId id) : id_(id) {}
    Target(int id) : id_(id) {}
    Target(const char* tag) : tag_(tag) {}
    Target(std::string tag) : tag_(std::move(tag)) {}
    Target(std::string_view tag) : tag_(tag) {}

    bool matches(const CanvasItem& item) const;

private:
    std::optional<ItemId> id_;
    std::string tag_;
};

enum class CanvasEventType {
    LeftPress,
    LeftRelease,
    DoubleClick,
    Drag, // pointer moved with the left button held
    RightPress,
    Enter,
    Leave,
    Wheel,
    Motion,
    Resize,
};

struct CanvasEvent {
    CanvasEventType type = CanvasEventType::LeftPress;
    double x = 0;               // Resize: the new width
    double y = 0;               // Resize: the new height
    int wheel_delta = 0;        // in Qt's eighths of a degree; 120 is one notch, positive away from the user
    std::optional<ItemId> item; // the item the event is about, if any (it may be gone by now)
};

using CanvasHandler = std::function<void(const CanvasEvent&)>;

// A retained-mode item canvas with Tk's semantics: an ordered list of items painted in order,
// later items on top, embedded widgets above all items.
//
// Events go to the item under the pointer, the topmost visible item that contains the point: a
// filled shape (or one with neither fill nor outline) by its area, an unfilled one by its outline,
// a line by its stroke, text and images by their box, all with Tk's 1 px of slack. A pointer
// event on an item runs the bindings of "all", then of each of its tags in order, then the
// canvas-wide binding; an event on no item runs only the canvas-wide one. As in Tk a left press
// holds on to its item: Drag and LeftRelease go to it wherever the pointer is, and while the
// button is down the pointer only leaves items, entering the new one after the release. Item
// Enter/Leave also follow scene changes under a still pointer (checked once the event loop
// runs), and a current item that is deleted still gets its Leave. A DoubleClick runs, for each
// tag and for the canvas, its DoubleClick binding or else its LeftPress one, since the second
// press of a double click arrives as the double click alone. Canvas-wide Enter/Leave mean the
// pointer entering and leaving the widget; Resize is canvas-wide only.
//
// Handlers may change or clear the scene, rebind, or destroy the canvas: each event's handlers
// are chosen before the first runs, and nothing more happens once the canvas is gone. (Inside a
// real Qt mouse event, destroy it with deleteLater(), as any widget.)
//
// Window items: the widget becomes a child of the canvas while embedded. Deleting the item, or
// destroying the canvas, hides it and gives it back to the parent it had; a widget that had no
// parent stays a hidden child of the canvas and is deleted with it. Widgets the caller deletes
// itself simply vanish from their items.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr, const std::string& background = "#000000");
    ~Canvas() override;

    ItemId create_line(std::vector<double> points, ItemOptions options = {});
    ItemId create_rectangle(double x1, double y1, double x2, double y2, ItemOptions options = {});
    ItemId create_oval(double x1, double y1, double x2, double y2, ItemOptions options = {});
    ItemId create_arc(double x1, double y1, double x2, double y2, ItemOptions options = {});
    ItemId create_polygon(std::vector<double> points, ItemOptions options = {});
    ItemId create_text(double x, double y, ItemOptions options = {});
    ItemId create_image(double x, double y, ItemOptions options = {});
    ItemId create_window(double x, double y, ItemOptions options = {});

    void delete_items(const Target& target);
    // Clears the canvas and lets `draw` lay its items anew. An item made just as one that was
    // cleared (same type, coordinates and options, in the same order among the others kept)
    // keeps what was derived and painted for it, and only the pixels of what differs are
    // repainted: a table laid anew after every change repaints only where the change lies.
    // Window items are never kept.
    void redraw(const std::function<void()>& draw);
    // Lays the items of `target` anew in their places, leaving the others as they are: of what
    // `draw` makes, the items matching `target` (windows aside) replace the cleared ones one for
    // one in display order, and the rest are dropped; only what differs is repainted. `draw` only
    // makes items. When it makes a different number of them, or inside another redraw, nothing
    // changes and the answer is false.
    bool redraw(const Target& target, const std::function<void()>& draw);
    void move(const Target& target, double dx, double dy);
    // Moves each item by its own offset (items gone are passed over).
    void move_each(const std::vector<std::pair<ItemId, QPointF>>& moves);
    // Scales coordinates about (ox, oy); fonts, widths and images keep their size.
    void scale(const Target& target, double ox, double oy, double sx, double sy);
    // Raises to the top, or just above the topmost item of `above`; the raised items keep their
    // order among themselves.
    void raise(const Target& target, const std::optional<Target>& above = std::nullopt);
    // Lowers to the bottom, or just below the lowest item of `below`.
    void lower(const Target& target, const std::optional<Target>& below = std::nullopt);
    // Coordinates of the first matching item in display order (empty when none matches).
    std::vector<double> coords(const Target& target) const;
    // Replaces the coordinates of the first matching item in display order.
    void set_coords(const Target& target, std::vector<double> coords);
    // Runs `change` on the options of every matching item. It must not call the canvas.
    void configure(const Target& target, const std::function<void(ItemOptions&)>& change);
    void addtag(const Target& target, const std::string& tag);
    void dtag(const Target& target, const std::string& tag);
    std::vector<ItemId> find_withtag(const Target& target) const;
    // Union of the visible matching items' bounds (outlines included, not Tk's integer rounding).
    std::optional<QRectF> bbox(const Target& target) const;
    std::optional<ItemType> type(ItemId id) const;

    // The topmost visible item containing the point, as the pointer sees it.
    std::optional<ItemId> item_at(double x, double y) const;

    // A tag binding outlives its items; binding the same tag and event again replaces it.
    void bind(const std::string& tag, CanvasEventType type, CanvasHandler handler);
    void unbind(const std::string& tag, CanvasEventType type);
    // Canvas-wide bindings fire after the tag bindings of the item under the pointer; an empty
    // handler removes one.
    void bind_canvas(CanvasEventType type, CanvasHandler handler);

    void set_cursor(CursorShape shape);
    CursorShape cursor_shape() const { return cursor_shape_; }
    // An empty colour leaves the background to whatever lies beneath the canvas.
    void set_background(const std::string& colour);
    // Paints from one picture of all its items, made again after any change: for a small canvas
    // that seldom changes yet is repainted whenever something moves beneath it (a button over a
    // moving backdrop), it copies pixels instead of drawing its items, letters and all, again.
    void paint_from_picture();
    QColor background() const { return background_; }

    // Tk's font measure and linespace, in whole pixels, with the font painting uses.
    double measure(const std::string& text, const Font& font) const;
    double line_spacing(const Font& font) const;
    // How far the painted glyphs of a one-line text reach above (top) and below (bottom) the
    // centre of its line, as a centre-anchored text item draws it.
    QMarginsF ink_extent(const std::string& text, const Font& font) const;

    // Introspection: items in display order, optionally those matching a target. A pointer stays
    // valid until its item is deleted.
    std::vector<const CanvasItem*> items(const std::optional<Target>& target = std::nullopt) const;
    const CanvasItem* item(ItemId id) const;
    // The lines a text item is laid out in, after wrapping.
    std::vector<std::string> text_lines(ItemId id) const;

    // Delivers an event as the pointer would (for tests and for synthetic input). Enter and Leave
    // mean the pointer entering and leaving the widget; Resize takes the new size as (x, y).
    void dispatch(CanvasEventType type, double x, double y, int wheel_delta = 0);

    // Device pixels per unit of the canvas as it is shown: the screen's density, times the scale
    // of a view the window is drawn through. Pictures made for the canvas are drawn at it.
    qreal pixel_ratio() const;

    // Paints the items into an image of the canvas's size (widgets excluded).
    QImage render_to_image() const;
    // Paints the items over `area` into an image of its size at `pixel_ratio`, for a picture that
    // another canvas shows (widgets excluded): over `ground` as an opaque image, else transparent.
    QImage render_area(const QRectF& area, qreal pixel_ratio,
                       std::optional<QColor> ground = std::nullopt) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An item and what painting and hit testing derive from it, rebuilt whenever it changes.
    struct Entry {
        CanvasItem item;
        bool filled = false;
        bool outlined = false;
        QPen pen;
        QBrush brush;
        QPainterPath path;          // lines, arcs and polygons
        QRectF shape_rect;          // rectangles and ovals, normalised
        bool pixel_aligned = false; // a rectangle on whole pixels: the same pixels without antialiasing
        std::shared_ptr<const TextLayout> layout;
        std::vector<double> line_x; // each line's offset from the block's left edge (justification)
        double line_height = 0;
        double ascent = 0;
        QSizeF block;   // text and image size
        QPointF origin; // top-left corner of the text, image or widget
        QRectF bounds;  // what bbox reports; empty when nothing shows
        QRectF ink;     // every pixel painting may touch (antialiasing, joins, accents)
        // Shapes are drawn once into an image that later paints only copy, which makes a repaint
        // of a full table several times faster. Any change of look or place drops it, except a
        // move by whole pixels. The image comes from the canvas's sprite cache, shared with every
        // item that looks the same, so that a scene rebuilt after every change paints by copying.
        mutable QImage sprite;
        mutable QPointF sprite_at;
        QPointer<QWidget> former_parent;
    };

    ItemId add(ItemType type, std::vector<double> coords, ItemOptions options);
    // The items a redraw cleared, offered to the items it makes. Kept items keep their order:
    // only an item after the last one taken may be taken.
    // What the new items cover is repainted once the redraw is done, with what the cleared ones
    // left.
    struct Cleared {
        std::vector<std::unique_ptr<Entry>> entries;
        // (look hash, place among the entries), sorted: one block for a whole scene rather than
        // a list for each look.
        std::vector<std::pair<std::size_t, std::size_t>> by_look;
        std::size_t next = 0;
        std::vector<QRectF> changed;
    };
    std::unique_ptr<Entry> take_cleared(const CanvasItem& item);
    // The items a redraw of a target lays anew: where the cleared ones lie among the entries,
    // and what was made for each in turn (none when it looks just as the cleared one).
    struct Replacing {
        Target target;
        std::vector<std::size_t> places;
        std::vector<std::pair<ItemId, std::unique_ptr<Entry>>> made;
    };
    // Keeps an item a redraw of a target made, or drops it when the target does not match it.
    void take_replacement(CanvasItem item);
    // Repaints what items covered or cover.
    void repaint_areas(const std::vector<QRectF>& areas);
    Entry* find(ItemId id) const;
    std::vector<Entry*> matching(const Target& target) const;
    // Repaints the canvas, or only `area` when given, and lets the pointer see what is now under it.
    void changed(const std::optional<QRectF>& area = std::nullopt);
    // Keeps `pixels` among the pieces asked for since the last paint; false when those cover
    // them already.
    bool note_asked(const QRect& pixels);
    // Moves the entry's coordinates; returns what it covered and covers.
    QRectF shift(Entry& entry, double dx, double dy);

    // canvas_paint.cpp
    // All that follows from an item's options and coordinates: its style, text block and geometry.
    void derive(Entry& entry) const;
    void derive_style(Entry& entry) const;
    void derive_block(Entry& entry) const;
    void derive_geometry(Entry& entry) const;
    void derive_bounds(Entry& entry) const;
    struct ResolvedFont {
        Font font;
        QFont qfont;
        int ascent = 0;
        int line_spacing = 0;
    };
    const ResolvedFont& resolve(const Font& font) const;
    std::size_t first_shown(const QRectF& exposed) const;
    // Paints the items over `exposed`, on `under` unless an opaque picture covers it all.
    void paint(QPainter& painter, const QRectF& exposed, std::optional<QColor> under) const;
    static void draw_item(QPainter& painter, const Entry& entry);
    static SpriteKey sprite_key(const Entry& entry, QPointF at, QSize pixels, qreal pixel_ratio);
    void make_sprite(const Entry& entry, const QRect& pixels, qreal pixel_ratio,
                     std::optional<QPainter>& painter) const;
    bool contains(const Entry& entry, const QPointF& point) const;

    // canvas_window.cpp
    void embed(Entry& entry);
    void place(Entry& entry);
    void release(Entry& entry);
    void restack_widgets();

    // canvas_events.cpp
    std::vector<std::string> event_tags(ItemId id) const;
    void fire(CanvasEventType type, std::optional<ItemId> item, const std::vector<std::string>& tags,
              bool canvas_wide, double x, double y, int wheel_delta = 0);
    void repick();
    void schedule_repick();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::optional<Cleared> cleared_;
    std::optional<Replacing> replacing_;
    // What the canvas asked to repaint since its last paint, piece by piece as it asked, and the
    // union of the first `asked_joined_` of them, kept from what was handed to Qt.
    std::vector<QRect> asked_;
    QRegion asked_region_;
    std::size_t asked_joined_ = 0;
    void forget_asked();
    std::unordered_map<ItemId, Entry*> by_id_;
    ItemId next_id_ = 1;
    QColor background_;
    CursorShape cursor_shape_ = CursorShape::Default;
    mutable QImage scratch_; // where sprites are drawn
    bool from_picture_ = false;
    QImage picture_; // paint_from_picture's, null until painted after a change
    mutable SpriteCache sprites_;
    mutable TextLayouts layouts_;
    mutable std::deque<ResolvedFont> fonts_; // deque: references stay valid as it grows

    std::map<std::pair<std::string, CanvasEventType>, CanvasHandler> tag_bindings_;
    std::map<CanvasEventType, CanvasHandler> canvas_bindings_;

    // Pointer state, as Tk keeps it for its "current" item.
    QPointF pointer_;
    bool pointer_inside_ = false;
    bool button_down_ = false;
    bool left_grabbed_ = false; // the pressed item got its Leave while the button was down
    std::optional<ItemId> current_;
    std::vector<std::string> current_tags_;
    bool repick_scheduled_ = false;
    bool repicking_ = false;
};

} // namespace orvik
