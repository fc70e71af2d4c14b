#pragma once

#include <array>
#include <span>
#include <string_view>

// Accessory records and item sets.
namespace orvik::game_data {

// The ids of ACCESSORIES are the valid accessory ids; their order lists shard candidates.
struct Accessory {
    std::string_view id;
    std::string_view name;
    // What the inventory shows for an owned accessory; the shop shows its shop item's text.
    std::string_view desc;
};

inline constexpr std::array<Accessory, 26> ACCESSORIES{{
    {"MARLBORO_GOLD", "Marlboro Gold", "Altın detaylı sigara paketi"},
    {"VISKI", "Viski", "Buzlu viski bardağı"},
    {"KEHRIBAR_TESBIH", "Kehribar Tesbih", "Masanın kenarında parlak kehribar tesbih"},
    {"PARLIAMENT", "Parliament", "Lacivert Parliament sigarası"},
    {"ALTIN_ZIPPO", "Altın Zippo", "Parlak altın kaplama casino çakmağı"},
    {"PURO_KUTUSU", "Puro Kutusu", "Koyu ahşap premium puro kutusu"},
    {"DERI_CUZDAN", "Deri Cüzdan", "Eskitilmiş koyu deri cüzdan"},
    {"KRISTAL_KULLUK", "Kristal Küllük", "Keskin yansımalı ağır kristal küllük"},
    {"NAZAR_BONCUGU", "Nazar Boncuğu", "Masaya şans getiren mavi nazar boncuğu"},
    {"KRAVAT_IGNESI", "Kravat İğnesi", "VIP masalara yakışan zarif kravat iğnesi"},
    {"TOFAS_ANAHTAR", "TOFAŞ Anahtarı", "Klasik Doğan anahtarı ve eski tip kumanda"},
    {"BMW_ANAHTAR", "BMW Anahtarı", "Metal detaylı lüks BMW anahtarı"},
    {"TABANCA_MERMISI", "Tabanca Mermisi", "Pirinç gövdeli tek tabanca mermisi"},
    {"OKEY_TASI", "Okey Taşı", "Masada duran kırmızı 13 okey taşı"},
    {"RENAULT_ANAHTAR", "Renault Anahtarı", "Sarı logolu Renault araba anahtarı"},
    {"GUMUS_ZIPPO", "Gümüş Zippo", "Fırçalanmış metal gövdeli gümüş Zippo"},
    {"YUZ_DOLAR", "100 Dolar", "Masanın kenarında duran katlanmış 100 dolar"},
    {"AMERICAN_EXPRESS", "American Express", "Premium metal görünümlü American Express kartı"},
    {"CASIO_SAAT", "Casio Saat", "Masaya bırakılmış retro dijital Casio saat"},
    {"DOLMA_KALEM", "Dolma Kalem", "Altın uçlu klasik dolma kalem"},
    {"IPHONE_17", "iPhone 17", "Parlak kasalı yeni nesil telefon"},
    {"TEKEL_2000", "Tekel 2000", "Klasik Tekel 2000 sigara paketi"},
    {"WINSTON", "Winston", "Kırmızı detaylı Winston sigara paketi"},
    {"SEYTAN_TESBIHI", "Şeytan Tesbihi", "Koyu kırmızı taşlı, alev detaylı şeytan tesbihi"},
    {"PLASTIK_CAKMAK", "Plastik Çakmak", "Ucuz plastik gövdeli basit masa çakmağı"},
    {"PLATIN_CASINO_ANAHTARI", "Platin Casino Anahtarı",
     "Suite 777 yazılı lüks Las Vegas casino oda anahtarı"},
}};

using IdList = std::span<const std::string_view>;

// A set is complete when every listed item is owned. Card and table ids are compared after
// normalising them, accessory ids exactly.
struct ItemSet {
    std::string_view id;
    std::string_view name;
    IdList cards;
    IdList tables;
    IdList accessories;

    // The ids listed under an item type ("CARD", "TABLE", "ACCESSORY"); none for another type.
    constexpr IdList items(std::string_view type) const {
        if (type == "CARD") {
            return cards;
        }
        if (type == "TABLE") {
            return tables;
        }
        if (type == "ACCESSORY") {
            return accessories;
        }
        return {};
    }
};

namespace set_items {
inline constexpr std::string_view CEHENNEM_CARDS[] = {"SEYTAN"};
inline constexpr std::string_view CEHENNEM_TABLES[] = {"CEHENNEM MASASI"};
inline constexpr std::string_view CEHENNEM_ACCESSORIES[] = {"SEYTAN_TESBIHI"};
inline constexpr std::string_view SIGARA_ACCESSORIES[] = {"WINSTON", "PARLIAMENT", "TEKEL_2000",
                                                          "MARLBORO_GOLD"};
inline constexpr std::string_view ARABA_ACCESSORIES[] = {"BMW_ANAHTAR", "RENAULT_ANAHTAR", "TOFAS_ANAHTAR"};
inline constexpr std::string_view KARANLIK_BAR_CARDS[] = {"KARANLIK_BAR"};
inline constexpr std::string_view KARANLIK_BAR_TABLES[] = {"KARANLIK BAR MASASI"};
inline constexpr std::string_view KARANLIK_BAR_ACCESSORIES[] = {"VISKI", "ALTIN_ZIPPO", "PURO_KUTUSU",
                                                                "DERI_CUZDAN"};
inline constexpr std::string_view LAS_VEGAS_CARDS[] = {"LAS_VEGAS"};
inline constexpr std::string_view LAS_VEGAS_ACCESSORIES[] = {"PLATIN_CASINO_ANAHTARI"};
} // namespace set_items

// Evaluated in this order. "BASLANGIC_SETI" lists nothing: it is never complete and names the
// set of every item that belongs to no other.
inline constexpr std::array<ItemSet, 6> ITEM_SETS{{
    {"BASLANGIC_SETI", "Başlangıç Seti", {}, {}, {}},
    {"CEHENNEM_SETI", "Cehennem Seti", set_items::CEHENNEM_CARDS, set_items::CEHENNEM_TABLES,
     set_items::CEHENNEM_ACCESSORIES},
    {"SIGARA_SETI", "Sigara Seti", {}, {}, set_items::SIGARA_ACCESSORIES},
    {"ARABA_SETI", "Araba Seti", {}, {}, set_items::ARABA_ACCESSORIES},
    {"KARANLIK_BAR_SETI", "Karanlık Bar Seti", set_items::KARANLIK_BAR_CARDS, set_items::KARANLIK_BAR_TABLES,
     set_items::KARANLIK_BAR_ACCESSORIES},
    {"LAS_VEGAS_SETI", "Las Vegas Seti", set_items::LAS_VEGAS_CARDS, {}, set_items::LAS_VEGAS_ACCESSORIES},
}};

} // namespace orvik::game_data
