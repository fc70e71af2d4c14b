#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/card.h"
#include "game/table_hand.h"

// A hand left unfinished on a table, and a run under way, as the save file keeps them. Both sit
// in a profile after the keys older versions wrote, and only while there is one, so a file of
// an older version, or one without a hand in play, reads and writes as it always did.
namespace orvik::hand_codec {

using Json = nlohmann::ordered_json;

// Profile keys: the classic hand in play, and the run under way ({"balance": n} with its own
// "hand_in_play" when it has one, and the "level_cash" it counts toward its target when there
// is any).
inline constexpr std::string_view HAND_KEY = "hand_in_play";
inline constexpr std::string_view RUN_KEY = "run";
inline constexpr std::string_view LEVEL_CASH_KEY = "level_cash";
// A hand's "decision" the game has still to play: a move's key (hand_rules::move_key), or this
// for a deal asked for and not yet dealt.
inline constexpr std::string_view DEAL_DECISION = "deal";
// The coach's lines for a hand, written only when it has some.
inline constexpr std::string_view HINTS_KEY = "hints";
// More lines than the decisions of any hand, each longer than any line the coach writes: a hand
// edited into a save is read no further.
inline constexpr std::size_t HINTS_LIMIT = 40;
inline constexpr std::size_t HINT_LENGTH_LIMIT = 120;

// "A♠", "10♥": a card as the file writes it; nothing for a text that is no card of a shoe.
std::string card_text(const Card& card);
std::optional<Card> card_from_text(std::string_view text);

Json write_table_hand(const TableHand& hand);
// A stored hand, or nothing when it is not one a table could hold: a stake below 1, a card no
// shoe has, a player hand without cards, not one or two player hands, not two dealer cards.
std::optional<TableHand> read_table_hand(const Json& stored);

// The stakes a stored hand claims (its bet, twice over for a split), read as far as it can be:
// what goes back to the balance when the hand itself cannot be played on.
std::int64_t claimed_stakes(const Json& stored);

// The stored lines of the coach: the texts among them, cut to the limits; none for anything else.
std::vector<std::string> read_hints(const Json& stored);

Json write_run(const KeptTable& run, std::int64_t level_cash = 0);
// A stored run with its hand, or nothing when either cannot be read.
std::optional<KeptTable> read_run(const Json& stored);
// The level cash a stored run counts, 0 when it counts none or the value is no count.
std::int64_t read_run_level_cash(const Json& stored);

} // namespace orvik::hand_codec
