#pragma once

#include <optional>
#include <string_view>

#include <QPixmap>

#include "platform/canvas.h"

namespace orvik {
class StillPictures;
class VisualManager;
} // namespace orvik

// The table cloth under every scene, and the theme embers and arcs drawn just above it.
namespace orvik::table_surface {

// What the surface reads from the game for one render; the table scene fills it.
struct SurfaceContext {
    Canvas& canvas;
    VisualManager& vm;
    // The setting "table_theme" as stored (the cloth upper-cases it, the effects do not).
    std::string_view table_theme = "STANDART";
    // The setting "theme" as stored; the effects normalise it.
    std::string_view card_theme = "KLASİK";
    // The devil card level, 1 to 5; only read with the ŞEYTAN card theme.
    int devil_level = 1;
    int width = 0;
    int height = 0;
};

// Puts the cloth image on the canvas (tag "table_texture") and returns it, for the caller to
// keep while the canvas shows it. When the image cannot be made, draws the cloth from canvas
// items instead and returns nothing.
std::optional<QPixmap> draw_table_texture(const SurfaceContext& context);

// The cloth as plain canvas items, stipple standing in for alpha.
void draw_table_fallback(Canvas& canvas, std::string_view table_theme, int w, int h);

// The cloth and the embers and arcs above it, none of which moves, as one opaque picture over the
// canvas's background (tag "table_texture"), drawn once per look and size and then copied.
void draw_ground(const SurfaceContext& context, StillPictures& pictures);

// Embers for the CEHENNEM MASASI table or the ŞEYTAN cards, and with ŞEYTAN the glowing arcs
// under the player's hand; tag "skin_fx".
void draw_skin_special_effects(const SurfaceContext& context);

} // namespace orvik::table_surface
