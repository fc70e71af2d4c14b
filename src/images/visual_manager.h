#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPixmap>

#include "images/button_plate.h"

namespace orvik {

// One parameter of a cache key.
using KeyValue = std::variant<std::int64_t, std::string>;

// What identifies a generated image: the kind of product, then every parameter that changes
// the picture. Keys are equal when all their values are.
struct ImageKey {
    std::string kind;
    std::vector<KeyValue> values;

    auto operator<=>(const ImageKey&) const = default;
};

// Scaled card backs of the card preview window, by (file name, width, height).
using PreviewBackCache = std::map<std::tuple<std::string, int, int>, QPixmap>;

// Turns an image into what the canvas shows. The image's device pixel ratio is kept, so an
// image made at the screen's density is drawn at its logical size and stays sharp.
QPixmap to_canvas_pixmap(const QImage& image);

// The image factory: makes the game's raster images, keeps every one of them for the whole run
// and resolves asset files against one base folder.
class VisualManager {
  public:
    // `asset_base`: the folder asset files are looked up in. `device_pixel_ratio`: the density
    // images are made at; absent means the application's.
    explicit VisualManager(std::filesystem::path asset_base = std::filesystem::current_path(),
                           std::optional<double> device_pixel_ratio = std::nullopt);

    // The full path of an asset file given relative to the asset base folder.
    std::filesystem::path resource_path(std::string_view relative) const;
    double device_pixel_ratio() const { return device_pixel_ratio_; }

    // The image cached under `key`; on a miss `make` draws it and it is kept for the whole run.
    // When `make` gives nothing or throws, nothing is kept. The pixmap handed out shares the
    // cached pixels, which are never changed: the same key always yields the same image.
    std::optional<QPixmap> cached(const ImageKey& key, const std::function<std::optional<QImage>()>& make);

    // An image drawn at several times its size, scaled down with Lanczos-3 to w by h logical
    // pixels at the factory's pixel density.
    QImage finish_supersampled(const QImage& big, int w, int h) const;

    QPixmap create_chip_image(int value, const std::string& colour, int size);
    QPixmap create_casino_button_image(int w, int h, const std::string& colour, const ButtonScheme& scheme,
                                       const std::string& state = "normal");

    // The face of the chip labels: "arialbd.ttf" in the asset folder, else the installed
    // Liberation Sans Bold, else Qt's default font. Looked up once.
    const QFont& label_face();

    // The darkened menu backdrop "submenu_background1.png" at 1920 by 1080, or absent.
    std::optional<QPixmap> load_panel_background() const;

  private:
    std::filesystem::path asset_base_;
    double device_pixel_ratio_;
    std::map<ImageKey, QPixmap> cache_;
    std::optional<QFont> label_face_;
};

} // namespace orvik
