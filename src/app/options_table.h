#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "data/game_config.h"

// What the program's --help and its manual page tell: the options, the keys and the files. Both
// are written from these tables, and the command line is read by them, so the three cannot
// disagree.
namespace orvik::options_table {

inline constexpr std::string_view SUMMARY = "kasaya karşı tek kişilik casino blackjack";

inline constexpr std::string_view DESCRIPTION =
    "Blackjack Orvik, adı olan ve her hamleyi yorumlayan bir krupiyeye karşı oynanan, Türkçe bir masaüstü "
    "blackjack oyunudur: kart çekme, kalma, double, split, pes etme ve sigorta. Masanın çevresinde deneyim "
    "ve altı seviye, başarımlar, dört mod (klasik, 1000'den 5000'e bir run, iki bilgisayar rakibe karşı "
    "10000'e yarış, öğretici), kariyer puanıyla alınan kart ve masa temaları ile aksesuarlar ve tek kayıt "
    "dosyasında beş profil vardır. Bahis, yarım kalan el ve süren run kayıtta durur; oyun kapatılıp açılınca "
    "kaldığı yerden sürer.";

enum class Group {
    game,      // for the player
    developer, // for looking at the game and measuring it
    odds,      // the odds command: answers on standard output, no window
};

struct Option {
    std::string_view name;                     // "mode", written --mode
    std::string_view short_name;               // "h", written -h; empty when there is none
    std::string_view value;                    // the value's placeholder; empty for a switch
    std::span<const std::string_view> allowed; // the only values taken; empty when any is
    Group group;
    std::string_view text;
};

inline constexpr std::string_view MODES[] = {game_config::GAME_MODE_CLASSIC, game_config::GAME_MODE_RUN};

// The screens --screenshot draws (app/screenshot.cpp and app/menu_screenshots.cpp).
inline constexpr std::string_view SCREENS[] = {
    "table",
    "table_split",
    "journal",
    "dressed",
    "cards",
    "accessories",
    "result_win",
    "level_reward",
    "result_bulunmaz",
    "insurance",
    "bankrupt",
    "race",
    "race_result",
    "tutorial_intro",
    "tutorial",
    "tutorial_result",
    "toast",
    "shop",
    "shop_accessories",
    "shop_shard",
    "detail",
    "card_preview",
    "inventory",
    "profile",
    "achievements",
    "prestige_confirm",
    "prestige_reward",
    "press_start",
    "main_menu",
    "play_menu",
    "mode_info",
    "settings",
    "profiles",
    "coach",
    "coach_insurance",
};

inline constexpr Option OPTIONS[] = {
    {"help", "h", "", {}, Group::game, "Bu yardımı yazar ve çıkar."},
    {"version", "", "", {}, Group::game, "Oyunun adını ve sürümünü yazar ve çıkar."},
    {"mode", "", "MOD", MODES, Group::game, "Menüyü atlayıp doğrudan masada o modda başlar."},
    {"screenshot",
     "",
     "DOSYA",
     {},
     Group::developer,
     "Bir ekranı pencere açmadan çizip PNG dosyasına yazar ve çıkar; oyuncunun kaydına dokunmaz."},
    {"screen", "", "EKRAN", SCREENS, Group::developer, "--screenshot'ın çizeceği ekran; verilmezse table."},
    {"exit-after-first-frame",
     "",
     "",
     {},
     Group::developer,
     "İlk ekran çizilir çizilmez çıkar; açılış süresi dışarıdan ölçülsün diye. Çıkarken açılışın "
     "aşamalarının sürelerini yazar."},
    {"odds",
     "",
     "",
     {},
     Group::odds,
     "Bir elin kesin olasılıklarını JSON olarak yazar: krupiyenin son eli ve her hamlenin beklenen değeri "
     "(--dealer gerekli, --player isteğe bağlı)."},
    {"house-edge", "", "", {}, Group::odds, "En iyi oyunla bir elin beklenen getirisini JSON olarak yazar."},
    {"simulate",
     "",
     "N",
     {},
     Group::odds,
     "N eli en iyi oyunla oynar; getiriyi, standart hatayı ve krupiyenin açık karta göre batma oranlarını "
     "JSON olarak yazar."},
    {"decks", "", "N", {}, Group::odds, "Ayakkabıdaki deste sayısı: 1, 4, 6 ya da 8 (varsayılan 6)."},
    {"player", "", "KARTLAR", {}, Group::odds, "Oyuncunun kartları, virgülle ayrılmış: 10,6."},
    {"dealer", "", "DEĞER", {}, Group::odds, "Krupiyenin açık kartı: 2-10, J, Q, K ya da A."},
    {"seed",
     "",
     "N",
     {},
     Group::odds,
     "Simülasyonun karıştırma tohumu; aynı tohum aynı elleri oynatır (varsayılan: rastgele)."},
};

// The option's text, and the values it takes when only some are.
inline std::string text_with_values(const Option& option) {
    std::string text(option.text);
    for (std::size_t i = 0; i < option.allowed.size(); ++i)
        text += (i == 0 ? " " + std::string(option.value) + ": " : ", ") + std::string(option.allowed[i]);
    return option.allowed.empty() ? text : text + ".";
}

struct GroupTitle {
    Group group;
    std::string_view title;
};

inline constexpr GroupTitle GROUP_TITLES[] = {
    {Group::game, "Seçenekler"},
    {Group::developer, "Geliştirici seçenekleri"},
    {Group::odds, "Olasılık hesabı (pencere açmaz, sonucu standart çıktıya yazar)"},
};

// Qt's own options, such as -platform, -style or -reverse, are taken as Qt documents them.
inline constexpr std::string_view QT_OPTIONS_NOTE =
    "Qt'nin kendi seçenekleri de geçerlidir: -platform AD, -style AD, -reverse, -qwindowtitle BAŞLIK ve "
    "ötekiler.";

struct Key {
    std::string_view keys;
    std::string_view text;
};

inline constexpr Key START_SCREEN_KEYS[] = {
    {"Enter, Boşluk", "Ana menüyü açar."},
};

inline constexpr Key TABLE_KEYS[] = {
    {"Boşluk, Enter", "DAĞIT; elin sonuç panelinde YENİ EL."},
    {"H", "KART ÇEK"},
    {"S", "KAL"},
    {"D", "DOUBLE"},
    {"P", "SPLIT"},
    {"R", "PES ET"},
    {"I", "Sigortayı alır (SİGORTA AL)."},
    {"N", "Sigortayı geri çevirir (PAS GEÇ)."},
    {"T", "İPUCU'nu açar ya da kapar."},
    {"J", "El günlüğünü açar ya da kapar."},
    {"Escape", "Açık günlüğü kapar; günlük kapalıysa menüye döner."},
};

struct File {
    std::string_view path;
    std::string_view text;
};

// An installed game keeps its save in the player's data folder; one run from a build keeps it
// in the working folder.
inline constexpr File FILES[] = {
    {"$XDG_DATA_HOME/blackjack-orvik/kayit.json",
     "Beş profil yuvası, ayarlar ve yarıda kalan el. XDG_DATA_HOME verilmemişse ~/.local/share. Kurulmamış, "
     "derlendiği yerden çalışan oyun bunu ve aşağıdakileri çalışma klasöründe tutar."},
    {"$XDG_DATA_HOME/blackjack-orvik/kayit.json.kilit",
     "Oyun açıkken tutulan kilit: aynı klasörde ikinci bir pencere kayıt yapmaz. Oyun düzgün kapanınca "
     "silinir; "
     "çöken bir oyunun kilidini sistem bırakır."},
    {"$XDG_DATA_HOME/blackjack-orvik/kayit.json.bozuk-*",
     "Okunamayan bir kaydın kenara konan kopyası (tarih ve saatle); oyun yeni bir profille sürer."},
    {"$XDG_DATA_HOME/blackjack-orvik/kayit.json.yaziliyor-*",
     "Yazılmakta olan kayıt; yarıda öldürülen bir oyunun bıraktığını sonraki açılış siler."},
    {"$XDG_CACHE_HOME/blackjack-orvik/",
     "Oyunun ürettiği resimlerin önbelleği. XDG_CACHE_HOME verilmemişse ~/.cache. Silinebilir; oyun "
     "resimleri yeniden çizer."},
    {"/usr/share/blackjack-orvik/",
     "Kart arkalıkları, menü arka planı, aksesuar ve parça kutusu resimleri: programın klasörüne göre "
     "../share/blackjack-orvik."},
};

struct Variable {
    std::string_view name;
    std::string_view text;
};

inline constexpr Variable ENVIRONMENT[] = {
    {"ORVIK_SEED", "Rastgele tohum: aynı tohumla aynı kartlar gelir; bir oyun tekrar oynanabilir."},
    {"XDG_DATA_HOME", "Kayıt klasörünün üst klasörü."},
    {"XDG_CACHE_HOME", "Resim önbelleğinin üst klasörü."},
};

} // namespace orvik::options_table
