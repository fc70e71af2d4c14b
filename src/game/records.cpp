/*
 * Names the whole-number members of StatsRecord by their save-file keys through one table of
 * pointers to member, built on the first call to `counters()`. `counter(key)` searches that table
 * in order and resolves the match against this record, so achievements and the save code can read
 * or write a counter by its name alone.
 */
#include "game/records.h"

#include <algorithm>

namespace orvik {

const std::array<std::pair<std::string_view, std::int64_t StatsRecord::*>, 25>& StatsRecord::counters() {
    // A function-local static, built once and then shared by every record. The 25 in the type must
    // equal the number of entries: a shorter list would still compile, leaving empty pairs at the
    // end.
    static const std::array<std::pair<std::string_view, std::int64_t StatsRecord::*>, 25> table = {{
        {"total_games", &StatsRecord::total_games},
        {"wins", &StatsRecord::wins},
        {"losses", &StatsRecord::losses},
        {"pushes", &StatsRecord::pushes},
        {"highest_bal", &StatsRecord::highest_bal},
        {"blackjacks", &StatsRecord::blackjacks},
        {"career_points", &StatsRecord::career_points},
        {"xp", &StatsRecord::xp},
        {"surrenders", &StatsRecord::surrenders},
        {"accessory_shard_win_counter", &StatsRecord::accessory_shard_win_counter},
        {"total_runs", &StatsRecord::total_runs},
        {"successful_runs", &StatsRecord::successful_runs},
        {"best_run_balance", &StatsRecord::best_run_balance},
        {"run_card_level", &StatsRecord::run_card_level},
        {"total_bet", &StatsRecord::total_bet},
        {"double_wins", &StatsRecord::double_wins},
        {"split_wins", &StatsRecord::split_wins},
        {"current_win_streak", &StatsRecord::current_win_streak},
        {"best_win_streak", &StatsRecord::best_win_streak},
        {"collection_count", &StatsRecord::collection_count},
        {"current_level", &StatsRecord::current_level},
        {"prestige", &StatsRecord::prestige},
        {"completed_sets", &StatsRecord::completed_sets},
        {"decisions", &StatsRecord::decisions},
        {"best_decisions", &StatsRecord::best_decisions},
    }};
    return table;
}

std::int64_t* StatsRecord::counter(std::string_view key) {
    // Calls the const overload and only takes away the const that the `std::as_const` call itself
    // added, so the two overloads cannot drift apart.
    return const_cast<std::int64_t*>(std::as_const(*this).counter(key));
}

const std::int64_t* StatsRecord::counter(std::string_view key) const {
    const auto& table = counters();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == key; });
    // The first match wins. For example, "wins" resolves to `&this->wins`, while
    // "current_run_completed" is not in the table and gives null. The pointer is valid only as
    // long as this record lives.
    return found == table.end() ? nullptr : &(this->*(found->second));
}

} // namespace orvik
