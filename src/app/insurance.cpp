#include "app/insurance.h"

#include <algorithm>
#include <string>

#include "app/blackjack_velmora_master.h"
#include "app/round_flow.h"
#include "app/settlement.h"
#include "data/game_config.h"
#include "game/engine.h"
#include "platform/text.h"
#include "scene/game_screen_ui.h"
#include "scene/panel_widgets.h"
#include "services/dealer_persona.h"

namespace orvik::insurance {

namespace {

using game_screen_ui::render_scene;
using game_screen_ui::update_labels;

std::int64_t offered_stake(const BlackjackVelmoraMaster& game) {
    return hand_rules::insurance_offer(game.round.current_bet, game.round.balance);
}

bool is_race(const BlackjackVelmoraMaster& game) {
    return game.round.game_mode == game_config::GAME_MODE_RACE;
}

bool offer_answerable(const BlackjackVelmoraMaster& game) {
    return game.round.insurance_pending && !game.round.game_over && !game.round.animating;
}

bool player_has_natural(const BlackjackVelmoraMaster& game) {
    const Hand& first = game.round.player_hands.front();
    return first.size() == 2 && BlackjackEngine::calc_score(first) == 21;
}

} // namespace

bool dealer_upcard_is_ace(const BlackjackVelmoraMaster& game) {
    return !game.round.dealer_hand.empty() && game.round.dealer_hand.front().rank == "A";
}

bool dealer_has_blackjack(const BlackjackVelmoraMaster& game) {
    return game.round.dealer_hand.size() == 2 && BlackjackEngine::calc_score(game.round.dealer_hand) == 21;
}

std::int64_t max_insurance_bet(const BlackjackVelmoraMaster& game) {
    return std::max<std::int64_t>(0, game.round.current_bet / 2);
}

bool offer_insurance_if_needed(BlackjackVelmoraMaster& game, std::int64_t round_token) {
    if (round_token != game.round.round_token)
        return true;
    if (is_race(game) || !dealer_upcard_is_ace(game))
        return false;
    if (max_insurance_bet(game) == 0 || game.round.balance <= 0) {
        resolve_dealer_blackjack_peek(game, false, round_token);
        return true;
    }
    game.round.insurance_pending = true;
    game.round.insurance_message =
        "Krupiye As gösteriyor. Sigorta bahsi: " + text::dollars(offered_stake(game));
    dealer_persona::dealer_say(game.dealer, game.random, "insurance");
    update_labels(game.table);
    render_scene(game.table);
    round_flow::await_player(game);
    return true;
}

void take_insurance(BlackjackVelmoraMaster& game) {
    if (is_race(game) || !offer_answerable(game))
        return;
    const std::int64_t wager = offered_stake(game);
    if (wager <= 0) {
        decline_insurance(game);
        return;
    }
    game.play_sound("chip");
    game.round.balance -= wager;
    game.round.insurance_bet = wager;
    game.round.insurance_pending = false;
    game.round.insurance_message = "Sigorta alındı: " + text::dollars(wager);
    update_labels(game.table);
    resolve_dealer_blackjack_peek(game, true, game.round.round_token);
}

void decline_insurance(BlackjackVelmoraMaster& game) {
    if (!offer_answerable(game))
        return;
    game.round.insurance_bet = 0;
    game.round.insurance_pending = false;
    game.round.insurance_message = "Sigorta pas geçildi.";
    game.play_sound("click");
    update_labels(game.table);
    resolve_dealer_blackjack_peek(game, false, game.round.round_token);
}

void resolve_dealer_blackjack_peek(BlackjackVelmoraMaster& game, bool accepted, std::int64_t round_token) {
    if (round_token != game.round.round_token)
        return;
    const bool dealer_natural = dealer_has_blackjack(game);
    if (accepted) {
        if (dealer_natural) {
            // The stake back plus 2:1.
            const std::int64_t payout = game.round.insurance_bet * 3;
            game.round.balance += payout;
            game.round.insurance_message = "SİGORTA KAZANDI: +" + text::dollars(payout);
            game.play_sound("win");
        } else {
            game.round.insurance_message = "SİGORTA KAYBETTİ: -" + text::dollars(game.round.insurance_bet);
        }
    }
    panel_widgets::clear_insurance_widgets(game.table_widgets);
    update_labels(game.table);

    if (dealer_natural) {
        game.round.dealer_revealed = true;
        game.round.game_over = true;
        render_scene(game.table, true);
        const std::string result = player_has_natural(game) ? "PUSH" : "LOSE";
        round_flow::hold_table(game, DEALER_NATURAL_SETTLE_MS,
                               [&game, result] { settlement::end_round(game, result); });
        return;
    }
    render_scene(game.table);
    if (player_has_natural(game))
        round_flow::hold_table(game, PLAYER_NATURAL_STAND_MS, [&game] { round_flow::stay(game); });
    else
        round_flow::await_player(game);
}

void clear_insurance(BlackjackVelmoraMaster& game) {
    game.round.insurance_bet = 0;
    game.round.insurance_pending = false;
    game.round.insurance_message.clear();
    panel_widgets::clear_insurance_widgets(game.table_widgets);
}

} // namespace orvik::insurance
