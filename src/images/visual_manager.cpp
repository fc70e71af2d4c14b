#include "images/visual_manager.h"

#include <cmath>
#include <exception>
#include <system_error>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>

#include "images/chip_image.h"
#include "images/raster.h"
#include "platform/diagnostics.h"

namespace orvik {

namespace {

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

std::variant<QImage, ReadFailure> read_image(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return ReadFailure{true, "No such file or directory: '" + path.string() + "'"};
    }
    QImageReader reader(to_qstring(path));
    QImage image = reader.read();
    if (image.isNull()) {
        return ReadFailure{false, reader.errorString().toStdString() + ": '" + path.string() + "'"};
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Plain RGB at a quarter of the brightness; transparency is dropped, the stored colour kept.
QImage darkened_opaque(const QImage& image) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            row[x] = qRgb(qRed(row[x]) / 4, qGreen(row[x]) / 4, qBlue(row[x]) / 4);
        }
    }
    return out;
}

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
        log_line("[UYARI] Yazı tipi dosyası okunamadı: " + font_file.string());
    }
    if (QFontDatabase::hasFamily("Liberation Sans")) {
        QFont font("Liberation Sans");
        font.setBold(true);
        return font;
    }
    log_line("[UYARI] Kalın yazı tipi bulunamadı, varsayılan yazı tipi kullanılıyor.");
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

QPixmap to_canvas_pixmap(const QImage& image) {
    return QPixmap::fromImage(image);
}

VisualManager::VisualManager(std::filesystem::path asset_base, std::optional<double> device_pixel_ratio)
    : asset_base_(std::filesystem::absolute(asset_base)),
      device_pixel_ratio_(device_pixel_ratio.value_or(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)) {}

std::filesystem::path VisualManager::resource_path(std::string_view relative) const {
    return asset_base_ / std::filesystem::path(relative);
}

std::optional<QPixmap> VisualManager::cached(const ImageKey& key,
                                             const std::function<std::optional<QImage>()>& make) {
    if (const auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    std::optional<QImage> image = make();
    if (!image) {
        return std::nullopt;
    }
    return cache_.emplace(key, to_canvas_pixmap(*image)).first->second;
}

QImage VisualManager::finish_supersampled(const QImage& big, int w, int h) const {
    QImage image = raster::lanczos_resize(big, static_cast<int>(std::lround(w * device_pixel_ratio_)),
                                          static_cast<int>(std::lround(h * device_pixel_ratio_)));
    image.setDevicePixelRatio(device_pixel_ratio_);
    return image;
}

const QFont& VisualManager::label_face() {
    if (!label_face_) {
        label_face_ = find_label_face(resource_path("arialbd.ttf"));
    }
    return *label_face_;
}

QPixmap VisualManager::create_chip_image(int value, const std::string& colour, int size) {
    return *cached({"chip", {value, colour, size}}, [&] {
        return finish_supersampled(draw_chip_image(value, colour, size, label_face()), size, size);
    });
}

QPixmap VisualManager::create_casino_button_image(int w, int h, const std::string& colour,
                                                  const ButtonScheme& scheme, const std::string& state) {
    ImageKey key{"button_plate", {w, h, colour}};
    for (const auto& [name, value] : scheme) {
        key.values.insert(key.values.end(), {name, value});
    }
    key.values.push_back(state);
    return *cached(key,
                   [&] { return finish_supersampled(draw_button_plate(w, h, colour, scheme, state), w, h); });
}

std::optional<QPixmap> VisualManager::load_panel_background() const {
    try {
        auto loaded = read_image(resource_path("submenu_background1.png"));
        if (const auto* failure = std::get_if<ReadFailure>(&loaded)) {
            log_line(failure->missing ? "[UYARI] Panel deseni bulunamadı: " + failure->error
                                      : "[HATA] Panel deseni yükleme hatası: " + failure->error);
            return std::nullopt;
        }
        const QImage backdrop = raster::lanczos_resize(darkened_opaque(std::get<QImage>(loaded)),
                                                       BACKDROP_WIDTH, BACKDROP_HEIGHT);
        log_line("[OK] Panel deseni yüklendi.");
        return to_canvas_pixmap(backdrop);
    } catch (const std::exception& e) {
        log_line(std::string("[HATA] Panel deseni yükleme hatası: ") + e.what());
        return std::nullopt;
    }
}

} // namespace orvik
