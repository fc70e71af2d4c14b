#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include "platform/fonts.h"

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
// arcs, nothing otherwise. An empty text means "none".
struct ItemOptions {
    std::optional<std::string> fill;
    std::optional<std::string> outline;
    double width = 1.0;
    Stipple stipple = Stipple::None;
    std::vector<std::string> tags;
    bool hidden = false;
    // line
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
};

// A stored item, for drawing and for tests that inspect the scene. Colours are resolved: an
// empty text means no fill or no outline.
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
    double x = 0;
    double y = 0;
    int wheel_delta = 0; // in Qt's eighths of a degree; 120 is one notch, positive away from the user
    std::optional<ItemId> item; // the item under the pointer, if any
};

using CanvasHandler = std::function<void(const CanvasEvent&)>;

// A retained-mode item canvas with Tk's semantics: an ordered list of items painted in order,
// later items on top, embedded widgets above all items.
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
    void move(const Target& target, double dx, double dy);
    // Scales coordinates about (ox, oy); fonts, widths and images keep their size.
    void scale(const Target& target, double ox, double oy, double sx, double sy);
    // Raises to the top, or just above the topmost item of `above`.
    void raise(const Target& target, const std::optional<Target>& above = std::nullopt);
    // Lowers to the bottom, or just below the lowest item of `below`.
    void lower(const Target& target, const std::optional<Target>& below = std::nullopt);
    std::vector<double> coords(const Target& target) const;
    void set_coords(const Target& target, std::vector<double> coords);
    void configure(const Target& target, const std::function<void(ItemOptions&)>& change);
    void addtag(const Target& target, const std::string& tag);
    void dtag(const Target& target, const std::string& tag);
    std::vector<ItemId> find_withtag(const Target& target) const;
    std::optional<QRectF> bbox(const Target& target) const;
    std::optional<ItemType> type(ItemId id) const;

    // The topmost visible item containing the point, as the pointer sees it.
    std::optional<ItemId> item_at(double x, double y) const;

    // A tag binding outlives its items; binding the same tag and event again replaces it.
    void bind(const std::string& tag, CanvasEventType type, CanvasHandler handler);
    void unbind(const std::string& tag, CanvasEventType type);
    // Canvas-wide bindings fire after the tag bindings of the item under the pointer.
    void bind_canvas(CanvasEventType type, CanvasHandler handler);

    void set_cursor(CursorShape shape);
    CursorShape cursor_shape() const { return cursor_shape_; }
    void set_background(const std::string& colour);

    double measure(const std::string& text, const Font& font) const;
    double line_spacing(const Font& font) const;

    // Introspection: items in display order, optionally those matching a target.
    std::vector<const CanvasItem*> items(const std::optional<Target>& target = std::nullopt) const;
    const CanvasItem* item(ItemId id) const;

    // Delivers an event as the pointer would (for tests and for synthetic input).
    void dispatch(CanvasEventType type, double x, double y, int wheel_delta = 0);

    // Paints the items into an image of the canvas's size (widgets excluded).
    QImage render_to_image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CursorShape cursor_shape_ = CursorShape::Default;
};

} // namespace orvik
