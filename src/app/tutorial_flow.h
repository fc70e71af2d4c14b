#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace orvik {

class BlackjackVelmoraMaster;

// The tutorial: five scripted lessons on fixed decks, each allowing only the move it teaches,
// ending with a result panel, its hand paid into the lesson's own balance. The player's balance
// is set aside while it runs and given back, untouched, with the rest of the profile; only the
// lesson reached is the player's to keep.
namespace tutorial_flow {

inline constexpr int GLOW_FIRST_MS = 120;
inline constexpr int GLOW_TICK_MS = 140;
inline constexpr int GLOW_PHASES = 8;

bool in_tutorial(const BlackjackVelmoraMaster& game);

// Entering the mode: the classic table given back and its balance set aside, 1000 to play
// with, the lesson the player reached last time, and the welcome panel up.
void setup_tutorial_mode(BlackjackVelmoraMaster& game);
// "EĞİTİMİ BAŞLAT": the welcome panel goes and the current lesson is laid out.
void start_tutorial(BlackjackVelmoraMaster& game);
void begin_tutorial_lesson(BlackjackVelmoraMaster& game);
// "SONRAKİ DERS", or after the last lesson "EĞİTİMİ BİTİR".
void next_tutorial_lesson(BlackjackVelmoraMaster& game);
// Gives the player's balance back, saves, and returns to the main menu.
void finish_tutorial(BlackjackVelmoraMaster& game);

// Whether the lesson would take the action now, asked without touching anything: the buttons
// it would refuse are drawn dimmed. Outside the tutorial always.
bool tutorial_action_open(const BlackjackVelmoraMaster& game, const std::string& action);
// Whether the action may happen now; outside the tutorial always. A refusal shows the hint.
bool tutorial_action_allowed(BlackjackVelmoraMaster& game, const std::string& action);
// Whether a chip of `value` may join the lesson's bet: a lesson whose move stakes the bet once
// more (DOUBLE, SPLIT) refuses a chip that would leave less than the bet, with the hint that says
// why, so that its move can always be made. A chip the balance cannot pay is not refused here.
bool lesson_takes_chip(BlackjackVelmoraMaster& game, std::int64_t value);
// A chip placed or taken back before the deal: the lesson waits for DAĞIT while a bet is on the
// table, and for a chip again when none is.
void after_bet_change(BlackjackVelmoraMaster& game);
// The lesson's cards for the shoe, reversed so that dealing from its end gives them in order.
void load_lesson_deck(BlackjackVelmoraMaster& game);
// The fourth card has landed: the lesson's move is allowed and its prompt shown.
void advance_tutorial_after_deal(BlackjackVelmoraMaster& game);
// Unsticks a lesson whose cards are on the table while the player still has the turn; never
// once the dealer's turn has begun.
void tutorial_recover_play_state(BlackjackVelmoraMaster& game);
// Guided steps within a hand, each setting what may be pressed next.
void after_double(BlackjackVelmoraMaster& game);
void after_split(BlackjackVelmoraMaster& game);
void after_split_card(BlackjackVelmoraMaster& game);
void after_first_split_stand(BlackjackVelmoraMaster& game);
// KAL pressed while the table cannot take it: says why.
void explain_busy_table(BlackjackVelmoraMaster& game);
// The hand is decided: its result panel, the hand paid as the classic table pays it but into
// the lesson's own balance, and nothing else of the profile touched but the lesson reached (the
// next one, or the first again after the last), which is saved.
void finish_tutorial_round(
    BlackjackVelmoraMaster& game, const std::string& result,
    const std::optional<std::pair<std::string, std::string>>& split_results = std::nullopt);

// The action to highlight: "bet" while a chip is awaited, else the first allowed of DAĞIT,
// SPLIT, DOUBLE, KART ÇEK, KAL; "" when none.
std::string tutorial_primary_action(const BlackjackVelmoraMaster& game);
// The game screen's label of an action ("" for none).
std::string tutorial_action_label(const std::string& action);
bool tutorial_should_glow_button(const BlackjackVelmoraMaster& game, const std::string& text);
// The glow's one timer: started by a lesson panel, it re-renders the buttons and the chips.
void ensure_tutorial_button_glow(BlackjackVelmoraMaster& game);
void refresh_tutorial_button_glow(BlackjackVelmoraMaster& game);

} // namespace tutorial_flow
} // namespace orvik
