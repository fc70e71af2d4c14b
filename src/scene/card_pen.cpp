/*
 * Turns card-relative offsets into canvas coordinates and creates the canvas items of one card.
 * Each drawing method adds the pen's corner (x_, y_) to its offsets and forwards to the matching
 * Canvas create call. All shapes get their colours, width and the single card tag from one options
 * builder, so every item of a card carries the same tag. circle is reduced to oval, and polygon
 * shifts its coordinates in alternation.
 */
#include "scene/card_pen.h"

#include <vector>

#include "ui/round_rect.h"

namespace orvik {

CardPen::CardPen(Canvas& canvas, double x, double y, std::string tag)
    : canvas_(canvas), x_(x), y_(y), tag_(std::move(tag)) {}

// Common options of every shape: the fill and outline colours, the stroke width and the card tag
// as the only tag, so each item drawn by this pen shares the tag.
ItemOptions CardPen::options(std::string_view fill, std::string_view outline, double width) const {
    ItemOptions options;
    options.fill = std::string(fill);
    options.outline = std::string(outline);
    options.width = width;
    options.tags = {tag_};
    return options;
}

void CardPen::round_rect(double a, double b, double w, double h, double r, std::string_view fill,
                         std::string_view outline, double width) const {
    draw_round_rect(canvas_, x_ + a, y_ + b, w, h, r, options(fill, outline, width));
}

void CardPen::rectangle(double a1, double b1, double a2, double b2, std::string_view fill,
                        std::string_view outline, double width) const {
    canvas_.create_rectangle(x_ + a1, y_ + b1, x_ + a2, y_ + b2, options(fill, outline, width));
}

void CardPen::oval(double a1, double b1, double a2, double b2, std::string_view fill,
                   std::string_view outline, double width) const {
    canvas_.create_oval(x_ + a1, y_ + b1, x_ + a2, y_ + b2, options(fill, outline, width));
}

void CardPen::circle(double ca, double cb, double radius, std::string_view fill, std::string_view outline,
                     double width) const {
    // A circle is the oval of its square bounding box: centre (10, 20) with radius 5 spans (5, 15)
    // to (15, 25).
    oval(ca - radius, cb - radius, ca + radius, cb + radius, fill, outline, width);
}

void CardPen::arc(double a1, double b1, double a2, double b2, double start, double extent,
                  std::string_view outline, double width) const {
    // The fill is left empty, so only the outline colour draws the curve.
    ItemOptions arc_options = options("", outline, width);
    arc_options.style = ArcStyle::Arc;
    arc_options.start = start;
    arc_options.extent = extent;
    canvas_.create_arc(x_ + a1, y_ + b1, x_ + a2, y_ + b2, std::move(arc_options));
}

void CardPen::line(double a1, double b1, double a2, double b2, std::string_view colour, double width,
                   Stipple stipple) const {
    // A line's colour is passed as its fill, and its outline stays empty.
    ItemOptions line_options = options(colour, "", width);
    line_options.stipple = stipple;
    canvas_.create_line({x_ + a1, y_ + b1, x_ + a2, y_ + b2}, std::move(line_options));
}

void CardPen::polygon(std::initializer_list<double> points, std::string_view fill, std::string_view outline,
                      double width) const {
    std::vector<double> coords(points);
    for (std::size_t i = 0; i < coords.size(); ++i) {
        // Coordinates alternate x, y, so even indices get the pen's x and odd ones its y: {0,0,
        // 10,5} at corner (100,200) becomes {100,200, 110,205}.
        coords[i] += i % 2 == 0 ? x_ : y_;
    }
    canvas_.create_polygon(std::move(coords), options(fill, outline, width));
}

void CardPen::text(double a, double b, std::string_view text, std::string_view colour,
                   const Font& font) const {
    // The text colour goes in as the fill.
    ItemOptions text_options = options(colour, "", 1);
    text_options.text = std::string(text);
    text_options.font = font;
    canvas_.create_text(x_ + a, y_ + b, std::move(text_options));
}

void CardPen::image(double a, double b, const QPixmap& image) const {
    // An image gets only the card tag, with no colours or width; its anchor stays at the
    // ItemOptions default.
    ItemOptions image_options;
    image_options.image = image;
    image_options.tags = {tag_};
    canvas_.create_image(x_ + a, y_ + b, std::move(image_options));
}

} // namespace orvik
