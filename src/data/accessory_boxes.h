#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "data/lookup.h"

// The box each accessory's photo is fitted into where it stands on the table, before the
// drawing's scale; sized to the object's proportions (packs tall, pens and notes wide).
namespace orvik::accessory_boxes {

struct BoxSize {
    int width = 0;
    int height = 0;

    bool operator==(const BoxSize&) const = default;
};

inline constexpr std::array<std::pair<std::string_view, BoxSize>, 20> ACCESSORY_PHOTO_BOXES{{
    {"MARLBORO_GOLD", {92, 116}},    {"PARLIAMENT", {92, 116}},
    {"ALTIN_ZIPPO", {76, 88}},       {"PURO_KUTUSU", {108, 74}},
    {"DERI_CUZDAN", {96, 72}},       {"KRISTAL_KULLUK", {94, 74}},
    {"BMW_ANAHTAR", {82, 92}},       {"TOFAS_ANAHTAR", {82, 92}},
    {"RENAULT_ANAHTAR", {82, 92}},   {"PLASTIK_CAKMAK", {54, 80}},
    {"GUMUS_ZIPPO", {76, 88}},       {"YUZ_DOLAR", {112, 58}},
    {"AMERICAN_EXPRESS", {108, 68}}, {"CASIO_SAAT", {92, 78}},
    {"DOLMA_KALEM", {118, 48}},      {"IPHONE_17", {76, 106}},
    {"TEKEL_2000", {92, 116}},       {"WINSTON", {92, 116}},
    {"SEYTAN_TESBIHI", {104, 72}},   {"PLATIN_CASINO_ANAHTARI", {112, 68}},
}};
inline constexpr BoxSize DEFAULT_PHOTO_BOX{86, 86};
// No side of a photo box is smaller than this, whatever the scale.
inline constexpr int MIN_PHOTO_SIDE = 54;

// The photo box of the (upper-case) accessory id at `scale`: each side of its base box times the
// scale, cut to whole pixels, at least MIN_PHOTO_SIDE. A product that is a whole number stays
// one although the scale is stored rounded (80 x 1.15 is 92, not 91).
constexpr BoxSize photo_box(std::string_view accessory_id, double scale) {
    constexpr double ROUNDING = 1e-9;
    const BoxSize base = lookup::value(ACCESSORY_PHOTO_BOXES, accessory_id).value_or(DEFAULT_PHOTO_BOX);
    return {std::max(MIN_PHOTO_SIDE, static_cast<int>(base.width * scale + ROUNDING)),
            std::max(MIN_PHOTO_SIDE, static_cast<int>(base.height * scale + ROUNDING))};
}

} // namespace orvik::accessory_boxes
