#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QFont>
#include <QImage>
#include <QSize>

// The photos of the table accessories and the shard boxes: where their files are looked for, how
// a photo is trimmed to its object, and the drawn stand-ins for a missing one. The image factory
// (VisualManager) reads the files and caches what these make.
namespace orvik::accessory_photos {

// What the catalogue screens ask for: the shop and inventory grids, the detail boxes, the
// inventory's equipped-item icon, the profile's showcase, the shop's item window; and the
// shop's shard boxes.
inline constexpr QSize GRID_PREVIEW{92, 66};
inline constexpr QSize DETAIL_PREVIEW{150, 84};
inline constexpr QSize EQUIPPED_ICON{54, 40};
inline constexpr QSize SHOWCASE_PREVIEW{52, 42};
inline constexpr QSize ITEM_WINDOW_PREVIEW{360, 220};
inline constexpr QSize SHOP_SHARD_BOX{86, 64};
// What the factory makes when the caller names no size.
inline constexpr QSize DEFAULT_ACCESSORY_PREVIEW{96, 58};
inline constexpr QSize DEFAULT_SHARD_BOX_PREVIEW{132, 100};

// An absent shard box id stands for this box, and an unknown one is drawn in its colours.
inline constexpr std::string_view DEFAULT_SHARD_BOX = "AHSAP";

// The files that may hold an id's photo, relative to the asset folder, in the order they are
// tried, without repeats. The id is upper-cased and the file named after it in lower case. An id
// that would reach outside its folder (a path separator in it) has none.
std::vector<std::string> accessory_asset_candidates(std::string_view accessory_id);
std::vector<std::string> shard_box_asset_candidates(std::string_view box_id);

// Crops a photo to its visible pixels and, for a named accessory, further to the pixels that are
// neither nearly transparent nor nearly black, with a margin of 6 % of their width and 5 % of
// their height (at least 4 pixels each way). ARGB32 in and out.
QImage trim_accessory_asset_image(const QImage& image, std::string_view accessory_id);

// `photo` shrunk or grown to fill `size` less 2 pixels on every side, centred on a transparent
// image of exactly `size`. Sizes are in device pixels; `pixel_ratio` scales the border.
QImage fit_accessory_photo(const QImage& photo, QSize size, double pixel_ratio);
// `photo` shrunk (never grown) to 90 % of the width and 86 % of the height of `size`, centred on
// a transparent image of exactly `size`.
QImage fit_shard_box_photo(const QImage& photo, QSize size);

// The red "ERROR" placard shown for an accessory without a usable photo, naming the id from a
// height of 48 up. Drawn at `size` times `pixel_ratio` device pixels, its text in `face`.
QImage draw_missing_accessory_photo(std::string_view accessory_id, QSize size, double pixel_ratio,
                                    const QFont& face);

// A simple chest in the box material's colours (an unknown box in the default box's), drawn in
// its design box of three times the default preview size and scaled into `size` (device pixels)
// keeping its proportions, so that it holds together in the shop's small box too.
QImage draw_shard_chest(std::string_view box_id, QSize size, const QFont& face);

} // namespace orvik::accessory_photos
