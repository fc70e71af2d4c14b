#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/journal_state.h"
#include "game/round_state.h"

namespace orvik {

// The journal of settled hands that the table's little book shows and the profile keeps.
namespace hand_journal {

// Only the newest hands are kept.
inline constexpr std::size_t HAND_JOURNAL_LIMIT = 30;

// "KAZANDI", "KAYBETTİ", "BERABERE", "BUST" or "PES" for a settled result; any other text as it is.
std::string result_label(std::string_view result);

// "+{amount}" or "-{amount}"; no change is "+0".
std::string format_net(std::int64_t net);

// Appends entry `hand_no` (the count of games with this hand) for the hand of `round` and keeps
// the last 30. Without a player score the totals of the non-empty hands are joined by "/" ("-"
// for none); without a dealer score the dealer's total is taken ("-" when the dealer holds no
// cards). Race hands pass both totals as numbers. The coach's lines of the hand come along.
void record_hand_journal(JournalState& journal, const RoundState& round, std::int64_t hand_no,
                         std::string_view result, std::int64_t bet, std::int64_t net,
                         std::optional<nlohmann::ordered_json> player_score = std::nullopt,
                         std::optional<nlohmann::ordered_json> dealer_score = std::nullopt);

} // namespace hand_journal
} // namespace orvik
