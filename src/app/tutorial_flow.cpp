/*
 * Runs the tutorial as a small state machine kept in game.tutorial: a stage name, the set of
 * actions allowed now and the hint message, each replaced together by set_step. A session goes
 * setup_tutorial_mode (intro), start_tutorial, begin_tutorial_lesson (bet or ready),
 * load_lesson_deck (dealing), advance_tutorial_after_deal (play), the after_* steps within the
 * hand, then finish_tutorial_round (result), and next_tutorial_lesson or finish_tutorial. Every
 * button press is gated by tutorial_action_allowed, and chips by lesson_takes_chip. A
 * self-rescheduling scheduler job animates the glow on the highlighted button until the result or
 * intro panel is up.
 */
#include "app/tutorial_flow.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/blackjack_velmora_master.h"
#include "app/insurance.h"
#include "app/profile_flow.h"
#include "app/round_flow.h"
#include "app/screen_flow.h"
#include "app/table_money.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "data/tutorial_lessons.h"
#include "game/engine.h"
#include "game/hand_rules.h"
#include "platform/text.h"
#include "scene/game_screen_ui.h"

namespace orvik::tutorial_flow {

namespace {

// Only "WIN" and "PUSH" are recognised; every other text, an empty one included, is paid as a
// loss.
std::int64_t returned_for(std::string_view result, std::int64_t stake, bool natural) {
    const hand_rules::Outcome outcome = result == "WIN"    ? hand_rules::Outcome::Win
                                        : result == "PUSH" ? hand_rules::Outcome::Push
                                                           : hand_rules::Outcome::Lose;
    return hand_rules::returned(outcome, stake, natural);
}

using game_data::TutorialLesson;
using game_screen_ui::render_scene;
using game_screen_ui::update_labels;

// The hint tutorial_action_allowed puts up in place of the status message whenever it refuses an
// action.
constexpr std::string_view REFUSAL = "Bu derste vurgulanan hamleyi dene. Böylece senaryo bozulmadan ilerler.";
// The highlight priority for tutorial_primary_action: the first entry found in the allowed set
// wins, so while both "split" and "hit" are allowed, SPLIT glows.
constexpr std::array<std::string_view, 5> PRIMARY_ORDER{"start_round", "split", "double", "hit", "stay"};

int lesson_count() {
    return static_cast<int>(game_data::tutorial_scenarios().size());
}

// The step is clamped into the table's range, so a step of N+2 with N lessons reads the last
// lesson and a negative step reads the first.
const TutorialLesson& lesson(const BlackjackVelmoraMaster& game) {
    return game_data::tutorial_scenarios()[static_cast<std::size_t>(
        std::clamp(game.tutorial.step, 0, lesson_count() - 1))];
}

// The allowed set is replaced rather than merged: whatever the previous step allowed is gone.
void set_step(BlackjackVelmoraMaster& game, std::string stage, std::set<std::string> allowed,
              std::string message) {
    game.tutorial.stage = std::move(stage);
    game.tutorial.allowed_actions = std::move(allowed);
    game.tutorial.message = std::move(message);
}

void enter_play(BlackjackVelmoraMaster& game) {
    // Only the lesson's own move is allowed, and its prompt becomes the hint.
    set_step(game, "play", {std::string(lesson(game).move)}, std::string(lesson(game).prompt));
}

// What the lesson's hand gives back, as the classic table would pay it.
std::int64_t lesson_return(const BlackjackVelmoraMaster& game, const std::string& result,
                           const std::optional<std::pair<std::string, std::string>>& split_results) {
    // Each split hand is paid on the same current_bet, and a split hand is never counted as a
    // natural.
    const std::int64_t stake = game.round.current_bet;
    if (split_results)
        return returned_for(split_results->first, stake, false) +
               returned_for(split_results->second, stake, false);
    return returned_for(result, stake, hand_rules::is_natural(game.round.player_hands.front()));
}

// Reads the first player hand, so player_hands is expected to hold at least one hand.
bool hand_on_table(const BlackjackVelmoraMaster& game) {
    return !game.round.player_hands.front().empty() && !game.round.dealer_hand.empty();
}

} // namespace

bool in_tutorial(const BlackjackVelmoraMaster& game) {
    return game.round.game_mode == game_config::GAME_MODE_TUTORIAL;
}

void setup_tutorial_mode(BlackjackVelmoraMaster& game) {
    // Stored only on the first entry: setting up again while a value is held keeps the player's
    // real balance instead of the lesson's.
    if (!game.tutorial.original_balance)
        game.tutorial.original_balance = table_money::give_back_classic_table(game);
    game.round.game_mode = game_config::GAME_MODE_TUTORIAL;
    game.round.balance = constants::INITIAL_BALANCE;
    // The lesson is resumed from the saved progress, clamped in case it is out of range.
    game.tutorial.step = std::clamp(game.progress.tutorial_step, 0, lesson_count() - 1);
    game.tutorial.round_result.reset();
    game.tutorial.intro_visible = true;
    set_step(game, "intro", {"intro"}, "");
}

void start_tutorial(BlackjackVelmoraMaster& game) {
    // The intro flag makes this a one-shot per setup; a second press does nothing.
    if (!in_tutorial(game) || !game.tutorial.intro_visible)
        return;
    game.tutorial.intro_visible = false;
    begin_tutorial_lesson(game);
}

void begin_tutorial_lesson(BlackjackVelmoraMaster& game) {
    screen_flow::clear_table(game);
    // Every lesson starts from the same balance, so earlier lessons' winnings never carry over.
    game.round.balance = constants::INITIAL_BALANCE;
    if (game.tutorial.step == 0) {
        set_step(game, "bet", {"bet"},
                 "Önce masaya bahis koy. Alttaki çiplerden birine tıkla, sonra DAĞIT ile eli başlat.");
    } else {
        // From the second lesson on, the bet is placed automatically: auto_bet moves from the
        // balance onto the table and the player only deals.
        game.round.balance -= game.tutorial.auto_bet;
        game.round.current_bet = game.tutorial.auto_bet;
        set_step(game, "ready", {"start_round"},
                 "Eğitim bahsi hazır: " + text::dollars(game.tutorial.auto_bet) +
                     ". Şimdi DAĞIT ile derse başla.");
    }
    // Clearing the result lets the glow run again and keeps next_tutorial_lesson from skipping
    // ahead.
    game.tutorial.round_result.reset();
    update_labels(game.table);
    render_scene(game.table);
}

void next_tutorial_lesson(BlackjackVelmoraMaster& game) {
    // Without a finished hand there is nothing to move past, so an early press is ignored.
    if (!in_tutorial(game) || !game.tutorial.round_result)
        return;
    if (game.tutorial.step + 1 < lesson_count()) {
        game.tutorial.step += 1;
        begin_tutorial_lesson(game);
    } else {
        finish_tutorial(game);
    }
}

void finish_tutorial(BlackjackVelmoraMaster& game) {
    if (!in_tutorial(game))
        return;
    // The running round is voided before the balance mode is left, and progress is saved before
    // returning to the menu.
    screen_flow::void_round(game);
    screen_flow::leave_own_balance_mode(game);
    profile_flow::save_game(game);
    screen_flow::back_to_menu(game);
}

bool tutorial_action_open(const BlackjackVelmoraMaster& game, const std::string& action) {
    if (!in_tutorial(game))
        return true;
    // The play stage also accepts the lesson's move even after a guided step has narrowed the
    // allowed set.
    return game.tutorial.allowed_actions.contains(action) ||
           (game.tutorial.stage == "play" && action == lesson(game).move);
}

bool tutorial_action_allowed(BlackjackVelmoraMaster& game, const std::string& action) {
    if (tutorial_action_open(game, action)) {
        if (in_tutorial(game))
            game.tutorial.allowed_actions.insert(action);
        return true;
    }
    // A refusal clears the status message so only the hint shows, and plays a click.
    game.round.status_message.clear();
    game.tutorial.message = std::string(REFUSAL);
    game.play_sound("click");
    render_scene(game.table, game.round.game_over);
    return false;
}

bool lesson_takes_chip(BlackjackVelmoraMaster& game, std::int64_t value) {
    const std::string_view move = lesson(game).move;
    // Only DOUBLE and SPLIT lessons stake the bet a second time, so only they limit chip size.
    const bool stakes_again = move == "double" || move == "split";
    const std::int64_t left = game.round.balance - value;
    // Example: balance 1000, bet 0, chip 500 leaves 500 against a 500 bet and is taken; a second
    // 500 chip leaves 0 against 1000 and is refused. A negative remainder is let through for other
    // checks.
    if (!in_tutorial(game) || !stakes_again || left < 0 || left >= game.round.current_bet + value)
        return true;
    game.round.status_message.clear();
    game.tutorial.message =
        tutorial_action_label(std::string(move)) +
        " için bakiyende bahis kadar para kalmalı. Bu çip çok büyük; daha küçük bir çip seç.";
    game.play_sound("click");
    render_scene(game.table);
    return false;
}

void after_bet_change(BlackjackVelmoraMaster& game) {
    const std::string& stage = game.tutorial.stage;
    // Only bet and ready react; in any other stage a bet change neither switches steps nor
    // re-renders.
    if (stage == "bet" && game.round.current_bet > 0)
        set_step(game, "ready", {"start_round"}, "Bahis masaya kondu. Şimdi DAĞIT butonuna bas.");
    else if (stage == "ready" && game.round.current_bet <= 0)
        set_step(game, "bet", {"bet"}, "Bahsi sıfırladın. Eğitim için tekrar bir çip koy.");
    else
        return;
    render_scene(game.table);
}

void load_lesson_deck(BlackjackVelmoraMaster& game) {
    const Hand& deck = lesson(game).deck;
    // The deck is copied in reverse, so its first card ends up last, where dealing takes it from.
    game.round.deck.assign(deck.rbegin(), deck.rend());
    // An empty allowed set blocks every button while the cards are being dealt.
    set_step(game, "dealing", {}, "");
}

void advance_tutorial_after_deal(BlackjackVelmoraMaster& game) {
    // The flags a deal may leave set are cleared before play is allowed, so the move cannot be
    // blocked as busy.
    game.round.animating = false;
    game.round.game_over = false;
    game.round.insurance_pending = false;
    enter_play(game);
    render_scene(game.table);
}

void tutorial_recover_play_state(BlackjackVelmoraMaster& game) {
    // Once the dealer has turned the hole card the hand is past the player's turn: recovering
    // then would start the dealer a second time.
    if (!in_tutorial(game) || !hand_on_table(game) || game.round.dealer_revealed || game.round.pending_step ||
        game.tutorial.round_result)
        return;
    // Only a lesson stuck before play is moved to play; a play stage keeps whatever narrower set a
    // guided step left.
    if (game.tutorial.stage == "ready" || game.tutorial.stage == "dealing")
        enter_play(game);
    game.round.game_over = false;
    game.round.animating = false;
}

void after_double(BlackjackVelmoraMaster& game) {
    // After a double, only standing remains.
    game.tutorial.allowed_actions = {"stay"};
}

void after_split(BlackjackVelmoraMaster& game) {
    // The stage is kept as it is; only the allowed move and the hint change.
    set_step(game, game.tutorial.stage, {"hit"},
             "Kartlar iki ele ayrıldı. İlk ele otomatik bir kart geliyor.");
}

void after_split_card(BlackjackVelmoraMaster& game) {
    set_step(game, game.tutorial.stage, {"stay"},
             game.round.active_hand_index == 0 ? "İlk split eline kart geldi. Şimdi KAL ve ikinci ele geç."
                                               : "İkinci el de tamam. KAL ve kasanın sonucunu gör.");
}

void after_first_split_stand(BlackjackVelmoraMaster& game) {
    set_step(game, game.tutorial.stage, {"hit"}, "Şimdi ikinci eldesin. KART ÇEK ve bu eli tamamla.");
}

void explain_busy_table(BlackjackVelmoraMaster& game) {
    // Causes are checked in this order, so a pending insurance decision is named before an
    // animation. With none of them, nothing is shown or drawn.
    if (game.round.insurance_pending)
        game.tutorial.message = "Önce sigorta kararını tamamla.";
    else if (game.round.animating)
        game.tutorial.message = "Kart dağıtımı tamamlanıyor. Bir an bekleyip tekrar KAL'a bas.";
    else if (game.round.game_over && !hand_on_table(game))
        game.tutorial.message = "Önce bahis koyup DAĞIT ile eli başlat.";
    else
        return;
    render_scene(game.table, game.round.dealer_revealed);
}

void finish_tutorial_round(BlackjackVelmoraMaster& game, const std::string& result,
                           const std::optional<std::pair<std::string, std::string>>& split_results) {
    game.round.game_over = true;
    game.round.animating = false;
    // Clears insurance before the result panel is built.
    game.round.dealer_revealed = true;
    insurance::clear_insurance(game);
    game.round.awaiting_new_bet = false;
    const TutorialLesson& done = lesson(game);
    game.tutorial.round_result =
        TutorialResult{result, split_results, std::string(done.title), std::string(done.done)};
    // The hint shown during the hand stays as the message; only "next" can be pressed.
    set_step(game, "result", {"next"}, game.tutorial.message);
    game.round.status_message.clear();
    // Paid into the lesson's own balance only: nothing of it is the player's.
    game.round.balance += lesson_return(game, result, split_results);
    game.round.current_bet = 0;
    // A lesson finished is a lesson the tutorial need not give again.
    game.progress.tutorial_step = game.tutorial.step + 1 < lesson_count() ? game.tutorial.step + 1 : 0;
    profile_flow::save_game(game);
    update_labels(game.table);
    render_scene(game.table, true);
}

std::string tutorial_primary_action(const BlackjackVelmoraMaster& game) {
    if (!in_tutorial(game))
        return "";
    // While a chip is awaited, "bet" is returned whatever else the set holds.
    if (game.tutorial.stage == "bet")
        return "bet";
    for (const std::string_view action : PRIMARY_ORDER)
        if (game.tutorial.allowed_actions.contains(std::string(action)))
            return std::string(action);
    return "";
}

std::string tutorial_action_label(const std::string& action) {
    static const std::array<std::pair<std::string_view, std::string_view>, 6> LABELS{
        {{"bet", "ÇİP SEÇ"},
         {"start_round", "DAĞIT"},
         {"hit", "KART ÇEK"},
         {"stay", "KAL"},
         {"double", "DOUBLE"},
         {"split", "SPLIT"}}};
    // An action with no entry, such as "next" or "intro", gets an empty label.
    for (const auto& [key, label] : LABELS)
        if (key == action)
            return std::string(label);
    return "";
}

bool tutorial_should_glow_button(const BlackjackVelmoraMaster& game, const std::string& text) {
    if (!in_tutorial(game) || game.tutorial.intro_visible || game.tutorial.round_result)
        return false;
    const std::string primary = tutorial_primary_action(game);
    // The button text is upper-cased before it is compared with the label. "bet" is excluded, so
    // no button glows while a chip is awaited.
    return !primary.empty() && primary != "bet" && text::upper(text) == tutorial_action_label(primary);
}

void ensure_tutorial_button_glow(BlackjackVelmoraMaster& game) {
    // A held job means a timer already runs, so repeated calls never start a second one.
    if (!in_tutorial(game) || game.tutorial.intro_visible || game.tutorial.round_result ||
        game.tutorial.glow_job)
        return;
    game.tutorial.glow_job =
        game.scheduler.after(GLOW_FIRST_MS, [&game] { refresh_tutorial_button_glow(game); });
}

void refresh_tutorial_button_glow(BlackjackVelmoraMaster& game) {
    // The handle is dropped first, so a stop below leaves ensure_tutorial_button_glow free to
    // start a new timer.
    game.tutorial.glow_job.reset();
    if (!in_tutorial(game) || game.screen.in_menu)
        return;
    if (game.tutorial.intro_visible || game.tutorial.round_result) {
        // Drawn once more without it, or the glow's last frame stays on the button beside the
        // result panel.
        game_screen_ui::rerender_buttons(game.table);
        return;
    }
    // The phase steps through 0 to GLOW_PHASES-1 and wraps: with 8 phases, 7 becomes 0.
    game.tutorial.glow_phase =
        static_cast<double>((static_cast<int>(game.tutorial.glow_phase) + 1) % GLOW_PHASES);
    game_screen_ui::rerender_buttons(game.table);
    game.tutorial.glow_job =
        game.scheduler.after(GLOW_TICK_MS, [&game] { refresh_tutorial_button_glow(game); });
}

} // namespace orvik::tutorial_flow
