/*
 * Runs the table coach. follow_hand queues the odds of the current spot on the worker and keeps
 * the finished result in CoachState. judge scores each move against those stored odds, or against
 * odds worked out at once when the stored ones belong to another spot. CoachState holds two
 * things: pending, the spot and round token of the work in flight, and worked, the last finished
 * spot with its odds. A completion is kept only while it is still the pending work and the round
 * token, the advice state and the spot are all unchanged. toggle_hint flips the saved switch, then
 * calls follow_hand, so turning the panel on starts the work at once.
 */
#include "app/coach_flow.h"

#include <exception>
#include <memory>
#include <string>

#include "app/blackjack_velmora_master.h"
#include "app/profile_flow.h"
#include "game/coach.h"
#include "platform/diagnostics.h"
#include "scene/game_screen_ui.h"

namespace orvik::coach_flow {

namespace {

coach::Spot current_spot(const BlackjackVelmoraMaster& game) {
    // The spot depends on the deck count as well as the round, so changing the number of decks
    // gives a different spot and new work.
    return coach::spot_of(game.round, static_cast<int>(game.profile.settings.deck_count));
}

// The odds of the spot, or nothing with one line saying why (a hand the shoe cannot hold).
std::optional<odds::HandOdds> work_out(const coach::Spot& spot, std::string& error) {
    // Any exception from the odds calculation becomes an empty result plus its message, so neither
    // the worker nor a click handler sees it thrown.
    try {
        return odds::hand_odds(spot.hand, spot.decks);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

void report(const std::string& error) {
    log_line("[UYARI] İpucu hesaplanamadı: " + error);
}

// What the worker hands back.
struct Outcome {
    // Written only by the worker's first callback and read by the second. It is held in a
    // shared_ptr because both callbacks keep it after follow_hand has returned.
    std::optional<odds::HandOdds> odds;
    std::string error;
};

} // namespace

void toggle_hint(BlackjackVelmoraMaster& game) {
    game.profile.settings.hint_on = !game.profile.settings.hint_on;
    profile_flow::save_game(game);
    follow_hand(game);
    game_screen_ui::render_scene(game.table);
}

void follow_hand(BlackjackVelmoraMaster& game) {
    // No table on screen, no panel to show.
    if (!game.profile.settings.hint_on || !game.table_widgets.canvas || !coach::advises(game.round))
        return;
    const coach::Spot spot = current_spot(game);
    CoachState& coach = game.coach;
    const std::int64_t round = game.round.round_token;
    // Nothing is queued when this spot's odds are already stored, or when the same spot is already
    // being worked out in this round. A spot that comes back in a later round is queued again
    // unless its odds are stored.
    if ((coach.worked && coach.worked->spot == spot) ||
        (coach.pending == spot && coach.pending_round == round))
        return;
    coach.pending = spot;
    coach.pending_round = round;
    auto outcome = std::make_shared<Outcome>();
    // The first callback touches only its own copy of the spot and the shared outcome, never the
    // game; all reads and writes of game state are in the second.
    game.worker.run([spot, outcome] { outcome->odds = work_out(spot, outcome->error); },
                    [&game, spot, round, outcome] {
                        CoachState& coach = game.coach;
                        if (coach.pending != spot || coach.pending_round != round)
                            return; // newer work has taken its place
                        // Pending is cleared only here, by the completion that owns it. Later
                        // checks may still discard the result, but they leave the way open for new
                        // work.
                        coach.pending.reset();
                        // A new hand, the table left, a profile switched, or a card since.
                        if (round != game.round.round_token || !coach::advises(game.round) ||
                            current_spot(game) != spot)
                            return;
                        if (!outcome->odds) {
                            report(outcome->error);
                            return;
                        }
                        // The odds are stored even when the hint has been switched off since; only
                        // the redraw depends on the switch.
                        coach.worked = CoachState::Worked{spot, *outcome->odds};
                        if (game.profile.settings.hint_on)
                            game_screen_ui::render_scene(game.table);
                    });
}

void judge(BlackjackVelmoraMaster& game, hand_rules::Move move) {
    if (!coach::advises(game.round))
        return;
    const coach::Spot spot = current_spot(game);
    const std::optional<CoachState::Worked>& worked = game.coach.worked;
    std::string error;
    // The panel's odds when they are in; else worked out now, within the click.
    const std::optional<odds::HandOdds> odds =
        worked && worked->spot == spot ? std::optional(worked->odds) : work_out(spot, error);
    if (!odds) {
        report(error);
        return;
    }
    const coach::Advice advice = coach::advise(game.round, *odds);
    // Nothing is counted when the advice has a single legal move, or when it does not list the
    // move made.
    if (!coach::is_decision(advice) || !coach::find(advice, move))
        return;
    StatsRecord& stats = game.progress.stats;
    // Every counted decision raises decisions, and only a best move raises best_decisions, so
    // their ratio is the share of best moves. A move that is not the best leaves its hint line on
    // the round.
    stats.decisions += 1;
    if (coach::is_best(advice, move))
        stats.best_decisions += 1;
    else
        game.round.hints.push_back(coach::hint_line(advice, move));
}

} // namespace orvik::coach_flow
