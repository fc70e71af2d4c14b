// Paints the pictures the game loads from its asset folder: the KLASİK and RETRO card backs, the
// menu backdrop, the desktop icon, and a photo of every accessory and shard box of the catalogue. They are
// ours to draw, and drawing them in code keeps them reproducible:
//
//     build/orvik_asset_painter [FOLDER]     (the current folder by default)
//
// The photos go to FOLDER/assets/accessories/ and FOLDER/assets/shard_boxes/, named after the id
// in lower case, as the game looks them up.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "data/game_data.h"
#include "data/shard_tables.h"
#include "pictures.h"

namespace {

using orvik::asset_painter::Photo;

bool save(const QImage& image, const std::filesystem::path& path) {
    if (image.save(QString::fromStdString(path.string()), "PNG"))
        return true;
    std::fprintf(stderr, "%s could not be written\n", path.string().c_str());
    return false;
}

// One photo per catalogue id. A catalogue id without a photo, or a photo no id asks for, is
// reported: the catalogue and the painter must move together.
template <typename Records>
bool save_photos(const Records& records, std::span<const Photo> photos, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    bool saved = records.size() == photos.size();
    if (!saved)
        std::fprintf(stderr, "%zu photos for %zu ids in %s\n", photos.size(), records.size(),
                     folder.string().c_str());
    for (const auto& record : records) {
        const auto photo = std::ranges::find(photos, record.id, &Photo::id);
        if (photo == photos.end()) {
            std::fprintf(stderr, "no photo for %.*s\n", int(record.id.size()), record.id.data());
            saved = false;
            continue;
        }
        std::string name(record.id);
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        saved = save(photo->paint(), folder / (name + ".png")) && saved;
    }
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    namespace painter = orvik::asset_painter;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    bool saved = save(painter::classic_back(), folder / "klas_back.png") &&
                 save(painter::retro_back(), folder / "retro_back.png") &&
                 save(painter::menu_backdrop(), folder / "submenu_background1.png");
    std::filesystem::create_directories(folder / "assets" / "desktop");
    // The sizes the package installs into the hicolor icon theme.
    for (const int size : {64, 128, 256})
        saved = save(painter::icon(size),
                     folder / "assets" / "desktop" / ("blackjack-orvik-" + std::to_string(size) + ".png")) &&
                saved;

    std::vector<Photo> accessories;
    for (const auto family : {painter::smoking_photos(), painter::key_photos(), painter::pocket_photos(),
                              painter::charm_photos()})
        accessories.insert(accessories.end(), family.begin(), family.end());
    saved =
        save_photos(orvik::game_data::ACCESSORIES, accessories, folder / "assets" / "accessories") && saved;
    saved = save_photos(orvik::shard_tables::ACCESSORY_SHARD_BOXES, painter::shard_box_photos(),
                        folder / "assets" / "shard_boxes") &&
            saved;
    return saved ? 0 : 1;
}
