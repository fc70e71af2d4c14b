/*
 * Makes, scales and keeps the game's raster images, resolving every asset file against the
 * absolute base folder fixed at construction. cached() is the one store: a hit stamps its entry
 * with the rising ask counter, and a miss runs the maker and keeps the pixmap it yields.
 * cached_latest() goes through cached() and then prunes the entries that share a key prefix down
 * to the most recently asked. Asset files are read by read_image, which tells a missing file from
 * an unreadable one, so loaders can log a warning or an error and return nothing. The preview
 * methods fall back in a chain (badge, card pair, card-back file; accessory photo, placard), and
 * unreadable_ keeps each failing photo version from being read and logged again.
 */
#include "images/visual_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <system_error>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>

#include "data/game_config.h"
#include "images/button_plate.h"
#include "images/chip_image.h"
#include "images/raster.h"
#include "platform/diagnostics.h"
#include "platform/text.h"

namespace orvik {

namespace {

// The fixed size the panel backdrop is resampled to, whatever the size of its file.
constexpr int BACKDROP_WIDTH = 1920;
constexpr int BACKDROP_HEIGHT = 1080;

QString to_qstring(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Why an asset file could not be read: missing, or present but unreadable.
struct ReadFailure {
    bool missing = false;
    std::string error;
};

// Returns the image or the reason it could not be read; the loaders below decide from `missing`
// whether to log a warning or an error.
std::variant<QImage, ReadFailure> read_image(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error_code, a path whose status cannot be read counts as missing instead of
    // throwing.
    if (!std::filesystem::exists(path, ec)) {
        return ReadFailure{true, "No such file or directory: '" + path.string() + "'"};
    }
    QImageReader reader(to_qstring(path));
    QImage image = reader.read();
    if (image.isNull()) {
        // Qt's reason followed by the path forms the text the callers append to their own
        // messages.
        return ReadFailure{false, reader.errorString().toStdString() + ": '" + path.string() + "'"};
    }
    // In place where it can be (an opaque picture is ARGB32 already in all but name): a copy of a
    // full-HD picture is thousands of fresh pages to fault in at start-up.
    image.convertTo(QImage::Format_ARGB32);
    return image;
}

// Plain RGB at a quarter of the brightness; transparency is dropped, the stored colour kept.
// Darkened in place when `image` is its pixels' only owner.
QImage darkened_opaque(QImage image) {
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Integer division rounds down, so a channel of 255 becomes 63 and 3 becomes 0; qRgb
            // sets alpha to 255, which is what makes the result opaque.
            row[x] = qRgb(qRed(row[x]) / 4, qGreen(row[x]) / 4, qBlue(row[x]) / 4);
        }
    }
    return image;
}

// Registers the font file with Qt's database on each call, so label_face() calls it only once and
// keeps the result.
QFont find_label_face(const std::filesystem::path& font_file) {
    std::error_code ec;
    if (std::filesystem::exists(font_file, ec)) {
        const int id = QFontDatabase::addApplicationFont(to_qstring(font_file));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            QFont font(families.first());
            font.setBold(true);
            return font;
        }
        // Reached only when the file exists but yields no family; a missing file falls through to
        // "arialbd" without a warning.
        log_line("[UYARI] Yazı tipi dosyası okunamadı: " + font_file.string());
    }
    QFont font("arialbd");
    font.setBold(true);
    return font;
}

// Rounds to the nearest device pixel and never goes below one: 100 logical at 1.25 gives 125, and
// 0.3 at 1.0 rounds to 0 and is raised to 1.
int device_pixels(double logical, double ratio) {
    return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

} // namespace

QPixmap to_canvas_pixmap(QImage image) {
    // Moved in, the pixels are converted for painting in place rather than into a copy.
    return QPixmap::fromImage(std::move(image));
}

// The base is made absolute here, so later changes of the working directory do not move asset
// lookups; with no application object the ratio is 1.0.
VisualManager::VisualManager(std::filesystem::path asset_base, std::optional<double> device_pixel_ratio)
    : asset_base_(std::filesystem::absolute(asset_base)),
      device_pixel_ratio_(device_pixel_ratio.value_or(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)) {}

std::filesystem::path VisualManager::resource_path(std::string_view relative) const {
    return asset_base_ / std::filesystem::path(relative);
}

// `make` runs before anything is stored, so when it throws the exception reaches the caller and
// the cache is left as it was.
std::optional<QPixmap> VisualManager::cached(const ImageKey& key,
                                             const std::function<std::optional<QImage>()>& make) {
    if (const auto it = cache_.find(key); it != cache_.end()) {
        // Each hit and each store takes the next counter value, so a larger `asked` means more
        // recently asked; cached_latest sorts on this.
        it->second.asked = ++asks_;
        return it->second.image;
    }
    std::optional<QImage> image = make();
    if (!image) {
        return std::nullopt;
    }
    // The find above missed, so emplace inserts; the returned pixmap shares the stored one's
    // pixels.
    return cache_.emplace(key, Cached{to_canvas_pixmap(std::move(*image)), ++asks_}).first->second.image;
}

// The asked key goes through cached() first, so it holds the highest `asked` value of its group
// and survives pruning whenever `keep` is at least one.
std::optional<QPixmap> VisualManager::cached_latest(const ImageKey& key, std::size_t group, std::size_t keep,
                                                    const std::function<std::optional<QImage>()>& make) {
    std::optional<QPixmap> image = cached(key, make);
    // Keys sort by kind, then value by value, so a group lies together.
    const ImageKey first{key.kind,
                         {key.values.begin(), key.values.begin() + std::min(group, key.values.size())}};
    // ImageKey orders by kind and then its values lexicographically, and a prefix sorts before its
    // longer keys, so lower_bound(first) lands on the group's first member and the loop ends at
    // the first key outside it. For table textures, with group 1 and values {theme, w, h}, the
    // group is every size of one theme.
    const auto in_group = [&](const ImageKey& other) {
        return other.kind == first.kind && other.values.size() >= first.values.size() &&
               std::equal(first.values.begin(), first.values.end(), other.values.begin());
    };
    std::vector<std::map<ImageKey, Cached>::iterator> members;
    for (auto it = cache_.lower_bound(first); it != cache_.end() && in_group(it->first); ++it) {
        members.push_back(it);
    }
    // Worked case: keep 3 and four members asked at 14, 12, 9 and 5; sorted newest first, the one
    // asked at 5 is erased. A key whose `make` gave nothing was never stored and takes no part.
    if (members.size() > keep) {
        std::sort(members.begin(), members.end(),
                  [](const auto& a, const auto& b) { return a->second.asked > b->second.asked; });
        // Erasing from a std::map invalidates only the erased iterator, so the remaining entries
        // of `members` stay valid through the loop.
        for (auto it = members.begin() + static_cast<std::ptrdiff_t>(keep); it != members.end(); ++it) {
            cache_.erase(*it);
        }
    }
    return image;
}

// The target is in device pixels, and the ratio set afterwards makes it draw at w by h logical
// pixels: w 1400 at ratio 1.5 gives 2100 pixels wide.
QImage VisualManager::finish_supersampled(const QImage& big, int w, int h) const {
    QImage image = raster::lanczos_resize(big, device_pixels(w, device_pixel_ratio_),
                                          device_pixels(h, device_pixel_ratio_));
    image.setDevicePixelRatio(device_pixel_ratio_);
    return image;
}

// Same sizing as above; the rows are pulled from `rows` as the resampler needs them, so `big`
// never exists in memory as a whole.
QImage VisualManager::finish_supersampled(QSize big_size, const raster::RowSource& rows, int w, int h) const {
    QImage image = raster::lanczos_resize(big_size, rows, device_pixels(w, device_pixel_ratio_),
                                          device_pixels(h, device_pixel_ratio_));
    image.setDevicePixelRatio(device_pixel_ratio_);
    return image;
}

// Found once on first use; the result, fallback included, is reused by every later chip, placard
// and badge.
const QFont& VisualManager::label_face() {
    if (!label_face_) {
        label_face_ = find_label_face(resource_path("arialbd.ttf"));
    }
    return *label_face_;
}

QPixmap VisualManager::create_chip_image(std::int64_t value, const std::string& colour, int size) {
    // The maker always yields an image, so the dereference holds unless drawing throws, in which
    // case the exception goes to the caller.
    return *cached({"chip", {value, colour, size}}, [&] {
        return finish_supersampled(draw_chip_image(value, colour, size, label_face()), size, size);
    });
}

std::optional<QPixmap> VisualManager::chip_image(std::int64_t value, int size) {
    // The first chip in LEVEL_CHIPS with this value decides the colour.
    for (const game_config::Chip& chip : game_config::LEVEL_CHIPS) {
        if (chip.value == value)
            return create_chip_image(value, std::string(chip.color), size);
    }
    return std::nullopt;
}

QPixmap VisualManager::create_casino_button_image(int w, int h, const std::string& colour,
                                                  const constants::ButtonColors& scheme,
                                                  const std::string& state) {
    // All four scheme colours join the key, so a caller's own scheme gets an entry apart from the
    // default one for the same colour.
    const ImageKey key{"button_plate",
                       {w, h, colour, std::string(scheme.dark), std::string(scheme.glow),
                        std::string(scheme.led), std::string(scheme.light), state}};
    return *cached(key,
                   [&] { return finish_supersampled(draw_button_plate(w, h, colour, scheme, state), w, h); });
}

// Not cached: each call reads and resamples the file again.
std::optional<QPixmap> VisualManager::load_panel_background() const {
    try {
        auto loaded = read_image(resource_path("submenu_background1.png"));
        if (const auto* failure = std::get_if<ReadFailure>(&loaded)) {
            // A missing file is logged as a warning and an unreadable one as an error; both give
            // nothing.
            log_line(failure->missing ? "[UYARI] Panel deseni bulunamadı: " + failure->error
                                      : "[HATA] Panel deseni yükleme hatası: " + failure->error);
            return std::nullopt;
        }
        // The loaded image is moved in, so darkened_opaque owns its pixels and can darken them
        // without a copy.
        QImage backdrop = raster::lanczos_resize(darkened_opaque(std::get<QImage>(std::move(loaded))),
                                                 BACKDROP_WIDTH, BACKDROP_HEIGHT);
        // Opaque through and through: told so, the screen takes its pixels as they are instead
        // of a premultiplied copy.
        backdrop.reinterpretAsFormat(QImage::Format_RGB32);
        log_line("[OK] Panel deseni yüklendi.");
        return to_canvas_pixmap(std::move(backdrop));
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Panel deseni yükleme hatası: ") + e.what());
        return std::nullopt;
    }
}

std::optional<QPixmap> VisualManager::load_card_back(const std::string& filename) const {
    try {
        auto loaded = read_image(resource_path(filename));
        if (const auto* failure = std::get_if<ReadFailure>(&loaded)) {
            log_line(failure->missing
                         ? "[UYARI] Kart arka yüzü bulunamadı: " + filename + " - " + failure->error
                         : "[HATA] Kart arka yüzü yükleme hatası (" + filename + "): " + failure->error);
            return std::nullopt;
        }
        // Scaled to the card size in device pixels with the aspect ratio ignored and
        // nearest-neighbour sampling.
        QImage back =
            std::get<QImage>(loaded).scaled(device_pixels(constants::CARD_SIZE.width, device_pixel_ratio_),
                                            device_pixels(constants::CARD_SIZE.height, device_pixel_ratio_),
                                            Qt::IgnoreAspectRatio, Qt::FastTransformation);
        back.setDevicePixelRatio(device_pixel_ratio_);
        return to_canvas_pixmap(std::move(back));
    } catch (const std::exception& e) {
        log_line("[HATA] Kart arka yüzü yükleme hatası (" + filename + "): " + e.what());
        return std::nullopt;
    }
}

std::optional<QPixmap> VisualManager::get_scaled_preview_card_back(std::string_view theme_id, double width,
                                                                   double height,
                                                                   PreviewBackCache& previews) const {
    const std::string theme = game_config::normalize_theme_id(theme_id);
    // RETRO must match exactly, while any normalised id starting with "KLAS" takes the klas back.
    const bool retro = theme == "RETRO";
    if (!retro && !theme.starts_with("KLAS")) {
        return std::nullopt;
    }
    const std::string filename = retro ? "retro_back.png" : "klas_back.png";
    // Sizes are truncated, not rounded, and at least one: 99.7 gives 99 and 0.4 gives 1.
    const int w = std::max(1, static_cast<int>(width));
    const int h = std::max(1, static_cast<int>(height));
    const auto key = std::make_tuple(filename, w, h);
    // The key holds logical sizes and the file name, and `previews` belongs to the caller, so this
    // factory's own cache never holds these backs.
    if (const auto it = previews.find(key); it != previews.end()) {
        return it->second;
    }
    try {
        auto loaded = read_image(resource_path(filename));
        if (const auto* failure = std::get_if<ReadFailure>(&loaded)) {
            // A failure is not remembered: the next call with the same key reads the file again.
            log_line("[UYARI] Kart önizleme görseli ölçeklenemedi (" + filename + "): " + failure->error);
            return std::nullopt;
        }
        const QImage& source = std::get<QImage>(loaded);
        const int dw = device_pixels(w, device_pixel_ratio_), dh = device_pixels(h, device_pixel_ratio_);
        // The retro back is pixel art: it keeps its hard pixels.
        QImage scaled = retro ? source.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              : raster::lanczos_resize(source, dw, dh);
        scaled.setDevicePixelRatio(device_pixel_ratio_);
        return previews.emplace(key, to_canvas_pixmap(std::move(scaled))).first->second;
    } catch (const std::exception& e) {
        log_line("[UYARI] Kart önizleme görseli ölçeklenemedi (" + filename + "): " + e.what());
        return std::nullopt;
    }
}

QSize VisualManager::device_size(QSize logical) const {
    return {device_pixels(logical.width(), device_pixel_ratio_),
            device_pixels(logical.height(), device_pixel_ratio_)};
}

std::optional<VisualManager::AssetFile>
VisualManager::first_existing(const std::vector<std::string>& candidates) const {
    for (const std::string& candidate : candidates) {
        const std::filesystem::path path = resource_path(candidate);
        std::error_code ec;
        // Only a regular file counts; candidates are tried in order and the first one that is one
        // wins.
        if (!std::filesystem::is_regular_file(path, ec))
            continue;
        const auto modified = std::filesystem::last_write_time(path, ec);
        // A modification time that cannot be read gives version 0. The version joins the photo
        // keys, so a replaced file gets a new key and is read anew.
        return AssetFile{path, ec ? 0 : static_cast<std::int64_t>(modified.time_since_epoch().count())};
    }
    return std::nullopt;
}

std::optional<QImage> VisualManager::read_photo(const AssetFile& file, const std::string& failure) {
    const auto version = std::make_pair(file.path, file.version);
    // A path and version that failed before give nothing at once, without reading or logging
    // again.
    if (unreadable_.contains(version))
        return std::nullopt;
    auto loaded = read_image(file.path);
    if (const auto* image = std::get_if<QImage>(&loaded))
        return std::move(*image);
    // Remembered before logging, so each failing version is logged exactly once.
    unreadable_.insert(version);
    log_line(failure + std::get<ReadFailure>(loaded).error);
    return std::nullopt;
}

std::optional<QPixmap> VisualManager::create_accessory_asset_photo(std::string_view accessory_id,
                                                                   QSize size) {
    const std::string id = text::upper(accessory_id);
    const std::optional<AssetFile> file = first_existing(accessory_photos::accessory_asset_candidates(id));
    if (!file)
        return std::nullopt;
    const std::string failure = "[HATA] Aksesuar asset yükleme hatası (" + id + "): ";
    const ImageKey key{"accessory_photo",
                       {id, size.width(), size.height(), file->path.string(), file->version}};
    try {
        // When read_photo gives nothing the maker does too, and cached() stores nothing;
        // unreadable_ then keeps the file from being read again.
        return cached(key, [&]() -> std::optional<QImage> {
            const std::optional<QImage> photo = read_photo(*file, failure);
            if (!photo)
                return std::nullopt;
            QImage fitted = accessory_photos::fit_accessory_photo(
                accessory_photos::trim_accessory_asset_image(*photo, id), device_size(size),
                device_pixel_ratio_);
            fitted.setDevicePixelRatio(device_pixel_ratio_);
            return fitted;
        });
    } catch (const std::exception& e) {
        // A throw from trimming or fitting also marks this file version unreadable, so it is not
        // tried again until the file changes.
        unreadable_.emplace(file->path, file->version);
        log_line(failure + e.what());
        return std::nullopt;
    }
}

QPixmap VisualManager::create_missing_accessory_photo(std::string_view accessory_id, QSize size) {
    const std::string id = text::upper(accessory_id);
    // Both sides are raised to at least one before forming the key, so sizes 0 and 1 share a
    // placard.
    const QSize box(std::max(1, size.width()), std::max(1, size.height()));
    return *cached({"accessory_placard", {id, box.width(), box.height()}}, [&] {
        QImage placard =
            accessory_photos::draw_missing_accessory_photo(id, box, device_pixel_ratio_, label_face());
        placard.setDevicePixelRatio(device_pixel_ratio_);
        return placard;
    });
}

QPixmap VisualManager::create_accessory_preview(std::string_view accessory_id, QSize size) {
    // Both an absent photo and an exception lead to the placard, so this method always returns an
    // image.
    try {
        if (std::optional<QPixmap> photo = create_accessory_asset_photo(accessory_id, size))
            return *photo;
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Aksesuar önizleme hatası: ") + e.what());
    }
    return create_missing_accessory_photo(accessory_id, size);
}

std::optional<QPixmap> VisualManager::create_shard_box_preview(std::optional<std::string_view> box_id,
                                                               QSize size) {
    const std::string id = text::upper(box_id.value_or(accessory_photos::DEFAULT_SHARD_BOX));
    const std::string failure = "[HATA] Shard kutusu onizleme hatasi: ";
    try {
        const std::optional<AssetFile> file =
            first_existing(accessory_photos::shard_box_asset_candidates(id));
        // With no file at all the drawn chest is kept under its own kind, so it can never be
        // confused with a box photo.
        if (!file) {
            return cached({"shard_chest", {id, size.width(), size.height()}}, [&] {
                QImage chest = accessory_photos::draw_shard_chest(id, device_size(size), label_face());
                chest.setDevicePixelRatio(device_pixel_ratio_);
                return chest;
            });
        }
        const ImageKey key{"shard_box_photo",
                           {id, size.width(), size.height(), file->path.string(), file->version}};
        // A file that exists but cannot be read gives nothing here rather than the chest.
        return cached(key, [&]() -> std::optional<QImage> {
            const std::optional<QImage> photo = read_photo(*file, failure);
            if (!photo)
                return std::nullopt;
            // Only the empty surroundings go: a box photo is not trimmed to its bright pixels.
            QImage fitted = accessory_photos::fit_shard_box_photo(
                accessory_photos::trim_accessory_asset_image(*photo, ""), device_size(size));
            fitted.setDevicePixelRatio(device_pixel_ratio_);
            return fitted;
        });
    } catch (const std::exception& e) {
        log_line(failure + e.what());
        return std::nullopt;
    }
}

namespace {

// A drawing that came out empty could not get its pixels.
QImage drawn(QImage image) {
    // Turning a null image into an exception sends it to the caller's catch, which logs and moves
    // to the next fallback instead of caching an empty pixmap.
    if (image.isNull())
        throw std::runtime_error("görüntü için bellek ayrılamadı");
    return image;
}

} // namespace

std::optional<QPixmap> VisualManager::create_card_grid_badge(std::string_view theme_id,
                                                             const catalogue_previews::ThemeRecord& theme,
                                                             QSize size) {
    const std::string id = game_config::normalize_theme_id(theme_id);
    // Run levels outside 1 to 5 share the entry of the nearest: 9 is keyed and drawn as 5. The
    // devil level goes into this key unclamped.
    const int level = std::clamp(theme.run_level, 1, 5);
    const ImageKey key{
        "card_grid_badge",
        {id, size.width(), size.height(), theme.bg, theme.back, theme.border, level, theme.devil_level}};
    try {
        // cached() yields an image whenever the maker returns; only a throw reaches the log and
        // the pair fallback below.
        if (auto badge = cached(key, [&] {
                const QImage big =
                    drawn(catalogue_previews::draw_card_grid_badge(id, theme, size, label_face()));
                return drawn(finish_supersampled(big, size.width(), size.height()));
            }))
            return badge;
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Kart grid rozeti hatasi: ") + e.what());
    }
    // No file name is passed, so if the pair fails too its own fallback is klas_back.png.
    return create_card_theme_preview(id, theme, std::nullopt, size);
}

std::optional<QPixmap> VisualManager::create_card_theme_preview(std::string_view theme_id,
                                                                const catalogue_previews::ThemeRecord& theme,
                                                                std::optional<std::string> filename,
                                                                QSize size) {
    const std::string id = game_config::normalize_theme_id(theme_id);
    // Both levels are clamped to 1 to 5 in this key; the file name is part of it as text, an
    // absent one as "".
    const ImageKey key{"card_theme_pair",
                       {id, size.width(), size.height(), filename.value_or(""), theme.bg, theme.back,
                        theme.border, std::clamp(theme.run_level, 1, 5),
                        std::clamp(theme.devil_level, 1, 5)}};
    try {
        if (auto pair = cached(key, [&] {
                const QImage big =
                    drawn(catalogue_previews::draw_card_theme_pair(id, theme, size, label_face()));
                return drawn(finish_supersampled(big, size.width(), size.height()));
            }))
            return pair;
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Kart tema onizleme hatasi: ") + e.what());
    }
    return create_card_preview(filename.value_or("klas_back.png"), size);
}

std::optional<QPixmap> VisualManager::create_card_preview(const std::string& filename, QSize size) {
    std::string name = filename;
    // Each "ı" or "İ" becomes "i", then the name is lower-cased and blanks become underscores:
    // "Kart Arkası.png" ends as "kart_arkasi.png".
    for (const std::string_view dotted : {"ı", "İ"})
        for (std::size_t at = name.find(dotted); at != std::string::npos; at = name.find(dotted))
            name.replace(at, dotted.size(), "i");
    name = text::lower(name);
    std::replace(name.begin(), name.end(), ' ', '_');
    std::error_code ec;
    // A name whose existence cannot be checked also falls back to klas_back.png.
    if (!std::filesystem::exists(resource_path(name), ec))
        name = "klas_back.png";
    try {
        auto loaded = read_image(resource_path(name));
        if (const auto* failure = std::get_if<ReadFailure>(&loaded)) {
            log_line(failure->missing ? "[UYARI] Kart dosyası bulunamadı: " + name + " - " + failure->error
                                      : "[HATA] Kart önizleme oluşturma hatası: " + failure->error);
            return std::nullopt;
        }
        // Scaled straight to the device size, aspect ignored; a null result is thrown and logged
        // by the catch below.
        QImage scaled = drawn(std::get<QImage>(loaded).scaled(device_size(size), Qt::IgnoreAspectRatio,
                                                              Qt::FastTransformation));
        scaled.setDevicePixelRatio(device_pixel_ratio_);
        return to_canvas_pixmap(std::move(scaled));
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Kart önizleme oluşturma hatası: ") + e.what());
        return std::nullopt;
    }
}

std::optional<QPixmap> VisualManager::create_table_preview(std::string_view color_code, QSize size,
                                                           std::string_view table_theme) {
    const ImageKey key{"table_preview",
                       {std::string(color_code), size.width(), size.height(), std::string(table_theme)}};
    try {
        return cached(key, [&] {
            QImage image = catalogue_previews::draw_table_preview(color_code, size, table_theme);
            // Drawn at the logical size; only at a ratio other than 1 is it resampled, so 200 by
            // 120 at 2.0 becomes 400 by 240 device pixels.
            if (device_pixel_ratio_ != 1.0)
                image = raster::lanczos_resize(image, device_pixels(size.width(), device_pixel_ratio_),
                                               device_pixels(size.height(), device_pixel_ratio_));
            image.setDevicePixelRatio(device_pixel_ratio_);
            return image;
        });
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Tablo önizleme oluşturma hatası: ") + e.what());
        return std::nullopt;
    }
}

} // namespace orvik
