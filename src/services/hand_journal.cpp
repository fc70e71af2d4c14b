/*
 * Turns a settled round into a journal entry and appends it. The entry carries Turkish result and
 * mode labels, a signed net, and player and dealer scores that are given or worked out from the
 * round's cards. The list is then trimmed to the newest HAND_JOURNAL_LIMIT entries.
 */
#include "services/hand_journal.h"

#include <array>
#include <utility>

#include "data/game_config.h"
#include "data/lookup.h"
#include "game/engine.h"

namespace orvik::hand_journal {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> RESULT_LABELS{{
    {"WIN", "KAZANDI"},
    {"LOSE", "KAYBETTİ"},
    {"PUSH", "BERABERE"},
    {"BUST", "BUST"},
    {"SURRENDER", "PES"},
}};

std::string player_totals(const RoundState& round) {
    std::string totals;
    for (const Hand& hand : round.player_hands) {
        // Empty hands are skipped, so a split round with totals 18 and 21 writes "18/21".
        if (hand.empty())
            continue;
        if (!totals.empty())
            totals += "/";
        totals += std::to_string(BlackjackEngine::calc_score(hand));
    }
    return totals.empty() ? "-" : totals;
}

// Returns JSON so the dealer column can hold a number or the "-" text, like the player column.
nlohmann::ordered_json dealer_total(const RoundState& round) {
    if (round.dealer_hand.empty())
        return "-";
    return BlackjackEngine::calc_score(round.dealer_hand);
}

std::string mode_label(std::string_view mode) {
    if (mode == game_config::GAME_MODE_RACE)
        return "Yarış";
    if (mode == game_config::GAME_MODE_RUN)
        return "Run";
    // Every mode other than race and run gets the classic label.
    return "Klasik";
}

} // namespace

std::string result_label(std::string_view result) {
    // A result with no label is passed through as it was given.
    return std::string(lookup::value(RESULT_LABELS, result).value_or(result));
}

std::string format_net(std::int64_t net) {
    // The sign and the magnitude are chosen apart: -25 gives "-25", 25 gives "+25" and 0 gives
    // "+0".
    return (net < 0 ? "-" : "+") + std::to_string(net < 0 ? -net : net);
}

void record_hand_journal(JournalState& journal, const RoundState& round, std::int64_t hand_no,
                         std::string_view result, std::int64_t bet, std::int64_t net,
                         std::optional<nlohmann::ordered_json> player_score,
                         std::optional<nlohmann::ordered_json> dealer_score) {
    std::vector<JournalEntry>& entries = journal.entries;
    entries.push_back(JournalEntry{
        .no = hand_no,
        .result = result_label(result),
        .bet = bet,
        .net = format_net(net),
        .player = player_score ? std::move(*player_score) : nlohmann::ordered_json(player_totals(round)),
        .dealer = dealer_score ? std::move(*dealer_score) : dealer_total(round),
        .mode = mode_label(round.game_mode),
        .hints = round.hints,
    });
    // Erasing from the front keeps the newest entries: with 31 entries only the oldest one is
    // removed.
    if (entries.size() > HAND_JOURNAL_LIMIT)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(HAND_JOURNAL_LIMIT));
}

} // namespace orvik::hand_journal
