#pragma once

#include <functional>

#include <QImage>

// Resampling and blurring that Qt's QImage lacks. Images are QImage::Format_ARGB32 (straight
// alpha) unless said otherwise.
namespace orvik::raster {

// Gaussian blur with standard deviation `radius`, each channel on its own as stored, so the
// colourless surroundings of a shape darken its blurred edge. Takes ARGB32 or Alpha8; a radius
// of 0 or less returns the image unchanged.
QImage gaussian_blur(const QImage& image, double radius);

// Lanczos-3 resize to exactly width by height (aspect ratio ignored). Samples are weighted in
// premultiplied space so that transparent neighbours do not darken the edges of a shape. An
// image already of that size comes back as it is.
QImage lanczos_resize(const QImage& image, int width, int height);

// Hands out the rows of an image top to bottom: row(y) points at the pixels of row y, valid
// until the next call. Each row is asked for once, in order.
using RowSource = std::function<const QRgb*(int y)>;

// The same resize for an image of `source_size` that never exists whole: only a few rows of it
// are needed at a time.
QImage lanczos_resize(QSize source_size, const RowSource& rows, int width, int height);

} // namespace orvik::raster
