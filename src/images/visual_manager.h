#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPixmap>

#include "data/constants.h"
#include "images/accessory_photos.h"
#include "images/catalogue_previews.h"
#include "images/raster.h"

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
QPixmap to_canvas_pixmap(QImage image);

// The image factory: makes the game's raster images, keeps them for the whole run (all but the
// products that come in every window size, of which it keeps the latest few) and resolves
// asset files against one base folder.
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
    // How many images are kept now.
    std::size_t cached_images() const { return cache_.size(); }
    // The same for a product made anew for every size it is asked for: of the images whose keys
    // share the kind and the first `group` values, only the `keep` last asked for stay cached.
    // (A canvas that shows one of the others keeps its pixels alive.)
    std::optional<QPixmap> cached_latest(const ImageKey& key, std::size_t group, std::size_t keep,
                                         const std::function<std::optional<QImage>()>& make);

    // An image drawn at several times its size, scaled down with Lanczos-3 to w by h logical
    // pixels at the factory's pixel density.
    QImage finish_supersampled(const QImage& big, int w, int h) const;
    // The same for a supersampled image of `big_size` handed out row by row.
    QImage finish_supersampled(QSize big_size, const raster::RowSource& rows, int w, int h) const;

    QPixmap create_chip_image(std::int64_t value, const std::string& colour, int size);
    // The chip of `value` in its own colour at `size` (CHIP_SIZE on the rail, MINI_CHIP_SIZE in
    // flight); nothing for a value no chip has.
    std::optional<QPixmap> chip_image(std::int64_t value, int size);
    // `scheme` is constants::button_colors(colour) unless the caller has its own.
    QPixmap create_casino_button_image(int w, int h, const std::string& colour,
                                       const constants::ButtonColors& scheme,
                                       const std::string& state = "normal");

    // The face of the chip labels: "arialbd.ttf" in the asset folder if it loads, else the
    // installed stand-in for "arialbd" (see platform/fonts.h), else Qt's default font.
    const QFont& label_face();

    // Start-up images. Missing or unreadable files print their diagnostic and give nothing.
    // The darkened menu backdrop "submenu_background1.png" at 1920 by 1080.
    std::optional<QPixmap> load_panel_background() const;
    // A card-back file scaled to CARD_SIZE with nearest-neighbour sampling.
    std::optional<QPixmap> load_card_back(const std::string& filename) const;
    // The picture back of a KLASİK or RETRO card at the preview window's zoomed size; absent
    // for other themes. Kept in `previews` (the preview window's own cache).
    std::optional<QPixmap> get_scaled_preview_card_back(std::string_view theme_id, double width,
                                                        double height, PreviewBackCache& previews) const;

    // Accessory and shard box photos (see accessory_photos.h), at `size` logical pixels. Each is
    // made once per id, size and file version; a file replaced while the game runs is read anew.
    // The accessory's trimmed photo fitted into `size`, or nothing when it has no file or the
    // file cannot be read (said once per file version).
    std::optional<QPixmap> create_accessory_asset_photo(std::string_view accessory_id, QSize size);
    // The "ERROR" placard that stands in for a missing accessory photo.
    QPixmap create_missing_accessory_photo(std::string_view accessory_id, QSize size);
    // The photo, else the placard.
    QPixmap create_accessory_preview(std::string_view accessory_id,
                                     QSize size = accessory_photos::DEFAULT_ACCESSORY_PREVIEW);
    // The box's photo, else the drawn chest; nothing when its file cannot be read. An absent id
    // is the default box.
    std::optional<QPixmap> create_shard_box_preview(std::optional<std::string_view> box_id = std::nullopt,
                                                    QSize size = accessory_photos::DEFAULT_SHARD_BOX_PREVIEW);

    // A card theme's badge (see catalogue_previews.h). Each picture that cannot be drawn says so
    // and hands over to the next: the badge to the theme's card pair, the pair to the card-back
    // file, which gives nothing when it cannot be read.
    std::optional<QPixmap> create_card_grid_badge(std::string_view theme_id,
                                                  const catalogue_previews::ThemeRecord& theme,
                                                  QSize size = catalogue_previews::GRID_BADGE);
    std::optional<QPixmap> create_card_theme_preview(std::string_view theme_id,
                                                     const catalogue_previews::ThemeRecord& theme,
                                                     std::optional<std::string> filename = std::nullopt,
                                                     QSize size = catalogue_previews::CARD_PAIR);
    // The card-back file (lower-cased, "ı" and "İ" as "i", blanks as "_"; "klas_back.png" when no
    // such file exists) at `size` with nearest-neighbour sampling.
    std::optional<QPixmap> create_card_preview(const std::string& filename,
                                               QSize size = catalogue_previews::CARD_BACK_FILE);
    // A table theme's cloth swatch; nothing when it cannot be drawn.
    std::optional<QPixmap> create_table_preview(std::string_view color_code, QSize size,
                                                std::string_view table_theme);

private:
    // An asset file that exists, with its modification time as its version.
    struct AssetFile {
        std::filesystem::path path;
        std::int64_t version = 0;
    };
    std::optional<AssetFile> first_existing(const std::vector<std::string>& candidates) const;
    // The photo in `file`, or nothing when it cannot be read: then `failure` and the reason are
    // said, once for each version of the file.
    std::optional<QImage> read_photo(const AssetFile& file, const std::string& failure);
    QSize device_size(QSize logical) const;

    std::filesystem::path asset_base_;
    double device_pixel_ratio_;
    struct Cached {
        QPixmap image;
        std::uint64_t asked = 0; // when it was last asked for
    };
    std::map<ImageKey, Cached> cache_;
    std::uint64_t asks_ = 0;
    std::optional<QFont> label_face_;
    std::set<std::pair<std::filesystem::path, std::int64_t>> unreadable_;
};

} // namespace orvik
