#pragma once

#include <string>
#include <string_view>

#include <QFont>
#include <QImage>
#include <QSize>

// The small generated pictures of the catalogue screens: a card theme's badge and a table
// theme's cloth swatch. The image factory (VisualManager) caches what these draw.
namespace orvik::catalogue_previews {

// The sizes the screens ask for.
inline constexpr QSize GRID_BADGE{92, 66};
inline constexpr QSize EQUIPPED_ICON{54, 40};
inline constexpr QSize SHOWCASE_PREVIEW{86, 50};
inline constexpr QSize COLLECTION_TABLE_DETAIL{168, 104};
inline constexpr QSize SHOP_TABLE_DETAIL{178, 108};
inline constexpr QSize ITEM_WINDOW_TABLE{360, 210};
// The badge's fallbacks when asked without a size.
inline constexpr QSize CARD_PAIR{52, 72};
inline constexpr QSize CARD_BACK_FILE{30, 45};

// What the card theme previews read of a theme: its colours as texts from the card theme table
// (empty: the preview's default) and the levels of the run card and the devil card.
struct ThemeRecord {
    std::string bg;
    std::string back;
    std::string border;
    int run_level = 1;
    int devil_level = 1;
};

// The badge's label: a short name per theme, "RUN {level}" for the run card (level held within
// 1..5), else the id with blanks for underscores. The badge draws it smaller where it is too wide.
std::string badge_label(std::string_view theme_id, int run_level);

// A dark plaque with the theme's short name in its border colour, drawn at three times
// `size` (logical pixels); the caller scales it down to the device pixels of the screen.
QImage draw_card_grid_badge(std::string_view theme_id, const ThemeRecord& theme, QSize size,
                            const QFont& face);

// A miniature pair of cards in the theme, an ace face up and the back beside it over its right
// part, both tilted, in a thin frame; drawn at three times `size` (logical pixels) for the caller
// to scale down to the device pixels of the screen.
QImage draw_card_theme_pair(std::string_view theme_id, const ThemeRecord& theme, QSize size,
                            const QFont& face);

// A miniature of the table cloth of `table_theme` in `size` (device pixels), drawn at final size:
// the cloth shaded darker at the top, the theme's own dense pattern, an accent frame, arch and
// studs. A theme the colour table knows uses its cloth colour instead of `color_code`.
QImage draw_table_preview(std::string_view color_code, QSize size, std::string_view table_theme);

} // namespace orvik::catalogue_previews
