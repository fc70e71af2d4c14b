#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/card.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "game/hand_rules.h"
#include "game/table_hand.h"

namespace orvik {

// The hand at the table and the money around it: the hand as the rules see it (the shoe, the
// cards, how far it has come), the player's balance, the stakes, the phase flags and the round
// token that voids every step pending for an older hand.
struct RoundState : hand_rules::HandState {
    std::string game_mode{game_config::GAME_MODE_CLASSIC};

    std::int64_t balance = constants::INITIAL_BALANCE;
    std::int64_t current_bet = 0;
    std::int64_t insurance_bet = 0;
    std::string insurance_message;

    bool game_over = true;
    // The table is held: a card is flying or the dealer pauses, and every action waits.
    bool animating = false;
    // What the held table waits for: the landing of the card in the air, or the step after the
    // dealer's pause. Leaving the table runs it at once, with `steps_at_once` set, so that no
    // hand is left half-dealt or half-doubled.
    std::function<void()> pending_step;
    bool steps_at_once = false;
    bool awaiting_new_bet = false;
    std::string status_message;
    std::optional<std::string> level_reward_message;
    bool is_bankrupt = false;
    bool is_run_complete = false;
    std::int64_t round_token = 0;
    // The coach's lines for the decisions of this hand that were not the best, for its journal
    // entry.
    std::vector<std::string> hints;

    // A classic hand left unfinished, kept off the table while a mode with a balance of its own
    // plays; it comes back with the player's balance.
    std::optional<TableHand> classic_hand_aside;
    // The table as it stood when the player's last decision was made, with that decision: what
    // every save keeps until the hand waits for the player again or is settled, so that a quit
    // or a crash meanwhile plays the decision on instead of offering it again.
    std::optional<KeptTable> decided;
    // That decision is being made again on the table put back from a save.
    bool replaying_decision = false;
};

} // namespace orvik
