#include "images/accessory_photos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "data/lookup.h"
#include "data/shard_tables.h"
#include "images/colors.h"
#include "images/image_draw.h"
#include "images/raster.h"
#include "platform/text.h"

namespace orvik::accessory_photos {

namespace {

constexpr std::string_view ACCESSORY_FOLDER = "assets/accessories/";
constexpr std::string_view SHARD_BOX_FOLDER = "assets/shard_boxes/";

// A photo pixel that belongs to the object: neither nearly transparent nor nearly black.
constexpr int OBJECT_MIN_ALPHA = 12;
// A pixel counts as the object only when its alpha exceeds 12 and its brightest channel exceeds
// 18. An opaque pixel of (10, 10, 10) therefore counts as background.
constexpr int OBJECT_MIN_CHANNEL = 18;
// The margin around the object is a share of its span, but at least 4 pixels. An object spanning
// 200 pixels gets 12, while one spanning 50 gets 4 instead of 3.
constexpr double TRIM_MARGIN_X = 0.06;
constexpr double TRIM_MARGIN_Y = 0.05;
constexpr int TRIM_MIN_MARGIN = 4;

// The photo keeps this much room to the edge of its box on every side.
constexpr int FIT_BORDER = 2;
// The share of the box that a shard-box photo may fill, width and height apart.
constexpr double SHARD_BOX_WIDTH_SHARE = 0.9;
constexpr double SHARD_BOX_HEIGHT_SHARE = 0.86;

// The chest is drawn at three times the default preview size.
constexpr int CHEST_SCALE = 3;
constexpr int CHEST_WIDTH = DEFAULT_SHARD_BOX_PREVIEW.width() * CHEST_SCALE;
constexpr int CHEST_HEIGHT = DEFAULT_SHARD_BOX_PREVIEW.height() * CHEST_SCALE;

// The two colours of a chest. `dark` fills the body and `light` outlines it, while the lid and
// band blend the two.
struct ChestColours {
    std::string_view dark;
    std::string_view light;
};

constexpr std::array<std::pair<std::string_view, ChestColours>, 5> CHEST_COLOURS{{
    {"AHSAP", {"#7a4a22", "#d8a04f"}},
    {"BRONZ", {"#8a4b20", "#cd7f32"}},
    {"GUMUS", {"#71808d", "#e6edf3"}},
    {"ALTIN", {"#b8860b", "#ffd86b"}},
    {"KRISTAL", {"#5ddcff", "#f3fdff"}},
}};

// The file named after the id, or nothing when the name could lead out of its folder.
std::optional<std::string> file_name(std::string_view id) {
    const std::string name = text::lower(text::upper(id)) + ".png";
    // The explicit length of 3 keeps the NUL in the set of rejected characters. Without it, the
    // literal would end at the NUL.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        return std::nullopt;
    return name;
}

std::vector<std::string> in_folders(std::string_view id, std::initializer_list<std::string_view> folders) {
    const std::optional<std::string> name = file_name(id);
    if (!name)
        return {};
    std::vector<std::string> candidates;
    for (const std::string_view folder : folders)
        candidates.push_back(std::string(folder) + *name);
    // Folders are tried in the given order, then the bare name. For folders A and B the list is
    // A+name, B+name, name. A rejected name gives an empty list.
    candidates.push_back(*name);
    return candidates;
}

bool is_shard_box(std::string_view id) {
    return lookup::record(shard_tables::ACCESSORY_SHARD_BOXES, id).has_value();
}

// The smallest rectangle holding every pixel for which `keep` holds; empty when none does.
template <typename Keep> QRect bounds_where(const QImage& image, Keep keep) {
    // QImage's size getters are calls into Qt, too dear for every pixel of a photo.
    const int width = image.width();
    const int height = image.height();
    // The bounds start past the far edges, so the first kept pixel sets all four. `right` still
    // being -1 at the end means no row had a kept pixel.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (keep(row[x])) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // Both corners are inclusive. Kept pixels at x 3 to 7 give a width of 5.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// `image` copied into the middle of a transparent image of `size`.
QImage centred(const QImage& image, QSize size) {
    QImage out = transparent_image(size.width(), size.height());
    // An image larger than `size` gets a negative offset and is cropped evenly on both sides. For
    // example, 10 wide into 6 gives dx = -2, and source columns 2 to 7 land on 0 to 5.
    const int dx = (size.width() - image.width()) / 2;
    const int dy = (size.height() - image.height()) / 2;
    for (int y = std::max(0, -dy); y < image.height() && y + dy < size.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.scanLine(y + dy));
        for (int x = std::max(0, -dx); x < image.width() && x + dx < size.width(); ++x)
            to[x + dx] = from[x];
    }
    return out;
}

// Scaled by `factor`, the sides cut to whole pixels; the limiting side fills its room exactly
// although the factor is rounded.
QImage resized(const QImage& image, double factor) {
    // Keeps a product that should be whole, such as 99.9999999 for 100, from truncating one pixel
    // short. The max with 1 keeps at least one pixel for tiny factors.
    constexpr double ROUNDING = 1e-9;
    const int w = std::max(1, static_cast<int>(image.width() * factor + ROUNDING));
    const int h = std::max(1, static_cast<int>(image.height() * factor + ROUNDING));
    return raster::lanczos_resize(image, w, h);
}

} // namespace

std::vector<std::string> accessory_asset_candidates(std::string_view accessory_id) {
    return in_folders(accessory_id, {ACCESSORY_FOLDER});
}

std::vector<std::string> shard_box_asset_candidates(std::string_view box_id) {
    // Ids that name a shard box are also searched among the accessories, after the shard-box
    // folder.
    if (is_shard_box(text::upper(box_id)))
        return in_folders(box_id, {SHARD_BOX_FOLDER, ACCESSORY_FOLDER});
    return in_folders(box_id, {SHARD_BOX_FOLDER});
}

QImage trim_accessory_asset_image(const QImage& source, std::string_view accessory_id) {
    // Converted so that rows can be read as 32-bit ARGB pixels.
    const QImage image =
        source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const QRect visible = bounds_where(image, [](QRgb p) { return qAlpha(p) > 0; });
    // A fully transparent photo keeps its whole rectangle.
    const QRect frame = visible.isEmpty() ? image.rect() : visible;
    // An id that is empty after uppercasing skips the object trim and cuts only the transparent
    // edges.
    if (text::upper(accessory_id).empty())
        return image.copy(frame);
    const QRect object = bounds_where(image, [](QRgb p) {
        return qAlpha(p) > OBJECT_MIN_ALPHA && std::max({qRed(p), qGreen(p), qBlue(p)}) > OBJECT_MIN_CHANNEL;
    });
    if (object.isEmpty())
        return image.copy(frame);
    // Every object pixel is visible, so the object lies inside the frame.
    const int mx =
        std::max(TRIM_MIN_MARGIN, static_cast<int>((object.right() - object.left()) * TRIM_MARGIN_X));
    const int my =
        std::max(TRIM_MIN_MARGIN, static_cast<int>((object.bottom() - object.top()) * TRIM_MARGIN_Y));
    // The widened object is clipped to the frame, so the copy never reaches outside the image.
    const QRect kept = object.adjusted(-mx, -my, mx, my) & frame;
    return image.copy(kept);
}

QImage fit_accessory_photo(const QImage& photo, QSize size, double pixel_ratio) {
    // The border applies to both sides, in device pixels. For a 64x64 box at ratio 1 the border is
    // 4, leaving 60. A 120x80 photo then scales by min(0.5, 0.75) to 60x40 and sits at (2, 12).
    const int border = 2 * static_cast<int>(std::lround(FIT_BORDER * pixel_ratio));
    const double free_w = std::max(1, size.width() - border);
    const double free_h = std::max(1, size.height() - border);
    const double factor = std::min(free_w / photo.width(), free_h / photo.height());
    return centred(resized(photo, factor), size);
}

QImage fit_shard_box_photo(const QImage& photo, QSize size) {
    // The room is cut to whole pixels. A 100x100 box allows 90x86: a 180x172 photo halves to
    // 90x86, while a 45x43 photo stays as it is.
    const double room_w = static_cast<int>(SHARD_BOX_WIDTH_SHARE * size.width());
    const double room_h = static_cast<int>(SHARD_BOX_HEIGHT_SHARE * size.height());
    const double factor = std::min({1.0, room_w / photo.width(), room_h / photo.height()});
    // Shard-box photos are only ever shrunk, never enlarged.
    return centred(factor < 1 ? resized(photo, factor) : photo, size);
}

QImage draw_missing_accessory_photo(std::string_view accessory_id, QSize size, double pixel_ratio,
                                    const QFont& face) {
    const int w = std::max(1, size.width());
    const int h = std::max(1, size.height());
    const int m = std::min(w, h);
    const double s = pixel_ratio;
    const auto device = [s](int logical) { return std::max(1, static_cast<int>(std::lround(logical * s))); };
    // Logical pixels x0..x1 (both included) cover these device pixels.
    const auto box = [s](double x0, double y0, double x1, double y1) {
        // With s = 2, logical pixels 1 to 3 give device 2 to 7, which is six device pixels for
        // three logical ones.
        return Box{x0 * s, y0 * s, (x1 + 1) * s - 1, (y1 + 1) * s - 1};
    };
    // The centre of a logical pixel's device block. With s = 2, x = 6 gives 12.5, between device
    // pixels 12 and 13.
    const auto point = [s](double x, double y) { return QPointF(x * s + (s - 1) / 2, y * s + (s - 1) / 2); };

    // `size` is logical, so the image itself is built in device pixels.
    QImage image = transparent_image(device(w), device(h));
    ImageDraw draw(image);
    Style plate = Style::filled(QColor(18, 6, 8, 235));
    plate.outline = QColor(255, 48, 48);
    plate.width = std::max(1, m / 22) * s;
    draw.rounded_rectangle(box(1, 1, w - 2, h - 2), std::max(4, m / 9) * s, plate);
    const QColor cross(255, 80, 80, 190);
    const double cross_width = std::max(1, m / 24) * s;
    draw.line({point(6, 6), point(w - 7, h - 7)}, cross, cross_width);
    draw.line({point(w - 7, 6), point(6, h - 7)}, cross, cross_width);

    QFont title = face;
    title.setPixelSize(std::max(1, static_cast<int>(std::max(9, m / 5) * s)));
    draw.centred_text(QPointF(w / 2.0, h / 2.0 - 4) * s, QStringLiteral("ERROR"), title,
                      QColor(255, 230, 210));
    // The id line is drawn only on plates at least 48 logical pixels tall, uppercased and cut to
    // 18 characters.
    if (h >= 48) {
        QFont id_font = face;
        id_font.setPixelSize(std::max(1, static_cast<int>(std::max(7, m / 9) * s)));
        const std::string id = text::cut(text::upper(accessory_id), 18);
        draw.centred_text(QPointF(w / 2.0, h - 10.0) * s, QString::fromStdString(id), id_font,
                          QColor(255, 150, 150, 230));
    }
    return image;
}

QImage draw_shard_chest(std::string_view box_id, QSize size, const QFont& face) {
    // Unknown ids take the colours of DEFAULT_SHARD_BOX, which must therefore be in CHEST_COLOURS
    // for the dereference to hold.
    const ChestColours colours = lookup::value(CHEST_COLOURS, text::upper(box_id))
                                     .value_or(*lookup::value(CHEST_COLOURS, DEFAULT_SHARD_BOX));
    const Rgb dark = _rgb(colours.dark);
    const Rgb light = _rgb(colours.light);
    // Every coordinate below is laid out at the preview size and multiplied by `k`.
    constexpr double k = CHEST_SCALE;
    constexpr double W = CHEST_WIDTH;
    constexpr double H = CHEST_HEIGHT;

    QImage image = transparent_image(CHEST_WIDTH, CHEST_HEIGHT);
    ImageDraw draw(image);
    draw.ellipse({20 * k, H - 22 * k, W - 20 * k, H - 4 * k}, Style::filled(QColor(0, 0, 0, 105)));
    Style body = Style::filled(dark.with_alpha());
    body.outline = light.with_alpha();
    body.width = 3 * k;
    draw.rounded_rectangle({22 * k, 25 * k, W - 22 * k, H - 18 * k}, 11 * k, body);
    Style lid = Style::filled(_blend(dark, light, 0.28).with_alpha());
    lid.outline = light.with_alpha();
    lid.width = k;
    // The lid is a trapezoid, narrower at its top edge than where it meets the body.
    draw.polygon({{34 * k, 25 * k}, {W - 34 * k, 25 * k}, {W - 52 * k, 8 * k}, {52 * k, 8 * k}}, lid);
    draw.rectangle({35 * k, 46 * k, W - 35 * k, 57 * k},
                   Style::filled(_blend(dark, light, 0.22).with_alpha()));
    // The word sits on the body below the band, large enough to read in the shop's small box.
    QFont word = face;
    word.setPixelSize(static_cast<int>(12 * k));
    draw.centred_text(QPointF(W / 2, 70 * k), QStringLiteral("SHARD"), word, QColor(255, 247, 207));
    // The chest is drawn full size, then scaled by the limiting side, up or down, and centred. A
    // box of the preview's own size gives a factor of 1/3.
    return centred(resized(image, std::min(size.width() / W, size.height() / H)), size);
}

} // namespace orvik::accessory_photos
