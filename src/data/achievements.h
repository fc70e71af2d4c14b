/*
 * Holds the achievement tables as compile-time data. Statistic goals and run-card stages are
 * declared apart, then merged at compile time into ACHIEVEMENTS. Statistic entries come first,
 * followed by each run stage turned into an ordinary entry on the "successful_runs" counter, so
 * every entry can be checked the same way: counter against goal.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

// The one-time goals on the player's statistics, with their career-point rewards.
namespace orvik::game_data {

struct Achievement {
    std::string_view key; // the profile's achievements record is keyed by this
    std::string_view name;
    std::string_view desc;
    std::string_view stat; // the counter of the stats record compared with `goal`
    // Reached once the named counter is at least this value.
    std::int64_t goal = 0;
    // Career points paid once on reaching the goal; zero is allowed, as for "first_set".
    std::int64_t reward = 0;
};

// The run card's five stages; each is reached by a number of successful runs.
struct RunAchievement {
    std::string_view key;
    std::string_view name;
    std::string_view desc;
    // Successful runs needed. The stages rise 1, 10, 50, 100, 500, the same numbers as the
    // run-card level thresholds.
    std::int64_t goal = 0;
    std::int64_t reward = 0;
};

// Ordered by goal, so a stage is never reached before the ones below it.
inline constexpr std::array<RunAchievement, 5> RUN_ACHIEVEMENTS{{
    {"run_card_1", "Run Kartı I", "1 başarılı run tamamla ve Run Kartı temasını aç.", 1, 150},
    {"run_card_2", "Run Kartı II", "10 başarılı run tamamla.", 10, 400},
    {"run_card_3", "Run Kartı III", "50 başarılı run tamamla.", 50, 1200},
    {"run_card_4", "Run Kartı IV", "100 başarılı run tamamla.", 100, 2500},
    {"run_card_5", "Run Kartı V", "500 başarılı run tamamla.", 500, 10000},
}};

namespace detail {
// Several entries share a counter with rising goals ("wins" at 1, 10, 50 and 100), so one good
// hand can reach more than one of them at once.
inline constexpr std::array<Achievement, 38> STAT_ACHIEVEMENTS{{
    {"first_win", "İlk Galibiyet", "İlk el galibiyetini al.", "wins", 1, 50},
    {"first_blackjack", "Blackjack!", "Doğal 21 ile bir el kazan.", "blackjacks", 1, 75},
    {"ten_wins", "Masa Hakimi", "10 el galibiyeti al.", "wins", 10, 150},
    {"fifty_games", "Müdavim", "50 el tamamla.", "total_games", 50, 200},
    {"split_master", "Böl ve Kazan", "Split yapılan bir turda el kazan.", "split_wins", 1, 100},
    {"double_down", "Cesur Double", "Double sonrası bir el kazan.", "double_wins", 1, 100},
    {"high_roller", "Yüksek Bahisçi", "Toplam 5000$ bahis oyna.", "total_bet", 5000, 250},
    {"blackjack_hunter", "Blackjack Avcısı", "5 kez doğal blackjack yap.", "blackjacks", 5, 300},
    {"royal_streak", "Royal Seri", "Üst üste 3 el kazan.", "best_win_streak", 3, 250},
    {"golden_streak", "Altın Seri", "Üst üste 5 el kazan.", "best_win_streak", 5, 600},
    {"comeback", "Masaya Dönüş", "Toplam 10 mağlubiyetten sonra devam et.", "losses", 10, 150},
    {"push_collector", "Beraberlik Ustası", "5 kez berabere kal.", "pushes", 5, 180},
    {"table_grinder", "Gece Mesaisi", "100 el tamamla.", "total_games", 100, 500},
    {"whale", "Balina", "Toplam 50000$ bahis oyna.", "total_bet", 50000, 1000},
    {"vault_builder", "Kasa Kurucu", "En yüksek bakiyeni 10000$ yap.", "highest_bal", 10000, 750},
    {"double_specialist", "Double Uzmanı", "Double ile 5 el kazan.", "double_wins", 5, 450},
    {"split_specialist", "Split Uzmanı", "Split yapılan 5 turda el kazan.", "split_wins", 5, 450},
    {"collector", "Koleksiyoncu", "Toplam 5 tema veya aksesuar sahibi ol.", "collection_count", 5, 300},
    {"casino_legend", "Casino Efsanesi", "6. seviyeye ulaş.", "current_level", 6, 1500},
    {"veteran_player", "Emektar Oyuncu", "250 el tamamla.", "total_games", 250, 900},
    {"table_marathon", "Masa Maratonu", "500 el tamamla.", "total_games", 500, 1800},
    {"pit_boss_hunter", "Kasa Avcısı", "50 el galibiyeti al.", "wins", 50, 700},
    {"house_breaker", "Kasayı Zorlayan", "100 el galibiyeti al.", "wins", 100, 1400},
    {"blackjack_master", "Blackjack Ustası", "10 kez doğal blackjack yap.", "blackjacks", 10, 800},
    {"push_legend", "Beraberlik Efsanesi", "15 kez berabere kal.", "pushes", 15, 500},
    {"smart_exit", "Akıllı Geri Çekilme", "5 kez pes et.", "surrenders", 5, 150},
    {"calm_under_pressure", "Soğukkanlı Oyuncu", "20 kez pes et ve masada kalmaya devam et.", "surrenders",
     20, 450},
    {"double_master", "Double Ustası", "Double ile 10 el kazan.", "double_wins", 10, 650},
    {"split_mastery", "Split Ustası", "Split yapılan 10 turda el kazan.", "split_wins", 10, 700},
    {"seven_streak", "Yedi El Ateşi", "Üst üste 7 el kazan.", "best_win_streak", 7, 1200},
    {"ten_streak", "Onluk Seri", "Üst üste 10 el kazan.", "best_win_streak", 10, 2200},
    {"six_figure_bettor", "Altı Haneli Bahis", "Toplam 100000$ bahis oyna.", "total_bet", 100000, 1500},
    {"million_table", "Milyonluk Masa", "Toplam 1000000$ bahis oyna.", "total_bet", 1000000, 6000},
    {"first_prestige", "Prestij İlk Adım", "İlk kez prestij yap.", "prestige", 1, 1000},
    {"prestige_regular", "Prestij Müdavimi", "3. prestije ulaş.", "prestige", 3, 3000},
    {"run_apprentice", "Run Çırağı", "10 run denemesi yap.", "total_runs", 10, 500},
    {"run_finisher", "Run Bitirici", "5 başarılı run tamamla.", "successful_runs", 5, 1200},
    {"first_set", "Set Sahibi", "Herhangi bir koleksiyon setini tamamla.", "completed_sets", 1, 0},
}};
} // namespace detail

// Evaluated, paid and announced in this order, which the achievements screen lists too: the
// goals on the statistics, then the run card's stages.
inline constexpr std::array<Achievement, detail::STAT_ACHIEVEMENTS.size() + RUN_ACHIEVEMENTS.size()>
    ACHIEVEMENTS = [] {
        // The array's size is the two tables' sizes added, so adding a row to either one resizes
        // it with no other change.
        std::array<Achievement, detail::STAT_ACHIEVEMENTS.size() + RUN_ACHIEVEMENTS.size()> all{};
        // copy returns the position just past the statistic entries, so the run stages are written
        // straight after them.
        auto next = std::ranges::copy(detail::STAT_ACHIEVEMENTS, all.begin()).out;
        for (const RunAchievement& run : RUN_ACHIEVEMENTS)
            *next++ = {run.key, run.name, run.desc, "successful_runs", run.goal, run.reward};
        return all;
    }();

} // namespace orvik::game_data
