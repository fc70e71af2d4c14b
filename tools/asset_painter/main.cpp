// Paints the pictures the game loads from its asset folder: the KLASİK and RETRO card backs and
// the menu backdrop. They are ours to draw, and drawing them in code keeps them reproducible:
//
//     build/orvik_asset_painter [FOLDER]     (the current folder by default)
#include <cstdio>
#include <filesystem>

#include <QGuiApplication>

#include "pictures.h"

namespace {

bool save(const QImage& image, const std::filesystem::path& path) {
    if (image.save(QString::fromStdString(path.string()), "PNG"))
        return true;
    std::fprintf(stderr, "%s could not be written\n", path.string().c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    namespace painter = orvik::asset_painter;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const bool saved = save(painter::classic_back(), folder / "klas_back.png") &&
                       save(painter::retro_back(), folder / "retro_back.png") &&
                       save(painter::menu_backdrop(), folder / "submenu_background1.png");
    return saved ? 0 : 1;
}
