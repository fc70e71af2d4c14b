#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace orvik {

// Draws the items of one card at offsets (a, b) from its top-left corner, every item carrying
// the card's tag. An empty fill or outline colour means none.
class CardPen {
public:
    // The card's centre, as an offset.
    static constexpr double CX = 47;
    static constexpr double CY = 67;

    CardPen(Canvas& canvas, double x, double y, std::string tag);

    void round_rect(double a, double b, double w, double h, double r, std::string_view fill,
                    std::string_view outline, double width) const;
    void rectangle(double a1, double b1, double a2, double b2, std::string_view fill,
                   std::string_view outline, double width) const;
    void oval(double a1, double b1, double a2, double b2, std::string_view fill, std::string_view outline,
              double width) const;
    void circle(double ca, double cb, double radius, std::string_view fill, std::string_view outline,
                double width) const;
    // An outline-only arc of the oval's bounding box; angles in degrees counter-clockwise from 3 o'clock.
    void arc(double a1, double b1, double a2, double b2, double start, double extent,
             std::string_view outline, double width) const;
    void line(double a1, double b1, double a2, double b2, std::string_view colour, double width,
              Stipple stipple = Stipple::None) const;
    void polygon(std::initializer_list<double> points, std::string_view fill, std::string_view outline,
                 double width) const;
    // Centred on (a, b).
    void text(double a, double b, std::string_view text, std::string_view colour, const Font& font) const;
    void image(double a, double b, const QPixmap& image) const;

private:
    ItemOptions options(std::string_view fill, std::string_view outline, double width) const;

    Canvas& canvas_;
    double x_;
    double y_;
    std::string tag_;
};

} // namespace orvik
