#pragma once

#include <cstdint>
#include <string>

namespace orvik {

class BlackjackVelmoraMaster;

// Paying out a decided hand: the money, the stats, experience and career points, shards, run
// completion, the journal, achievements, level-ups, bankruptcy and the result text the result
// panel shows.
namespace settlement {

// A hand without a split: "WIN", "LOSE", "PUSH" or "BUST" (any other text settles as a loss).
void end_round(BlackjackVelmoraMaster& game, const std::string& result);
// A split round, "WIN", "LOSE" or "PUSH" for each hand, each staked with `current_bet`.
void end_round_split(BlackjackVelmoraMaster& game, const std::string& res1, const std::string& res2);
// The money part of a surrender, once the round flow has accepted it: half the stake back.
void settle_surrender(BlackjackVelmoraMaster& game);

// Rolls for accessory shards once per hand won in this settlement; the drops' lines for the
// result text, "" when none dropped. Every settlement that pays won hands calls it, and the
// achievements after it (progress_flow::update_achievements); the race hand's settlement, once
// it lands, calls both for the player's hand the same way.
std::string shard_drops_for_wins(BlackjackVelmoraMaster& game, std::int64_t won_hands);

// The steps every settlement shares, in the order it takes them. open_settlement: the hand is
// decided, no more actions, and it counts as a game; returns the insurance summary that closes
// the result text.
std::string open_settlement(BlackjackVelmoraMaster& game);
// The hand's experience, after the profile is repaired so that the level floor and the run's
// flags follow the money the hand has just moved; returns the change.
std::int64_t add_hand_xp(BlackjackVelmoraMaster& game, std::int64_t amount);
void win_streak_up(BlackjackVelmoraMaster& game);
void raise_highest_balance(BlackjackVelmoraMaster& game);
// Nothing stays on the table; only the next bet can follow.
void clear_stakes(BlackjackVelmoraMaster& game);
// Level-ups, bankruptcy (never after a decided race), the save, and the settled table on screen.
void close_settlement(BlackjackVelmoraMaster& game);

// Gives a fresh balance of 1000 when all the player's money at the table, the balance and the
// stakes on it, is below the minimum bet, before a mode is entered; true when it did, and the
// caller saves.
bool ensure_playable_balance(BlackjackVelmoraMaster& game);

} // namespace settlement
} // namespace orvik
