#include "app/insurance.h"

#include <algorithm>
#include <string>

#include "app/blackjack_velmora_master.h"
#include "app/engine.h"
#include "app/round_flow.h"
#include "app/settlement.h"
#include "data/game_config.h"
#include "platform/text.h"
#include "scene/game_screen_ui.h"
#include "scene/panel_widgets.h"
#include "services/dealer_persona.h"

namespace orvik::insurance {

namespace {

using game_screen_ui::render_scene;
using game_screen_ui::update_labels;

std::int64_t offered_stake(const BlackjackVelmoraMaster& game) {
    return BlackjackEngine::insurance_offer(game.current_bet, game.balance);
}

bool is_race(const BlackjackVelmoraMaster& game) {
    return game.game_mode == game_config::GAME_MODE_RACE;
}

bool offer_answerable(const BlackjackVelmoraMaster& game) {
    return game.insurance_pending && !game.game_over && !game.animating;
}

bool player_has_natural(const BlackjackVelmoraMaster& game) {
    const Hand& first = game.player_hands.front();
    return first.size() == 2 && BlackjackEngine::calc_score(first) == 21;
}

} // namespace

bool dealer_upcard_is_ace(const BlackjackVelmoraMaster& game) {
    return !game.dealer_hand.empty() && game.dealer_hand.front().rank == "A";
}

bool dealer_has_blackjack(const BlackjackVelmoraMaster& game) {
    return game.dealer_hand.size() == 2 && BlackjackEngine::calc_score(game.dealer_hand) == 21;
}

std::int64_t max_insurance_bet(const BlackjackVelmoraMaster& game) {
    return std::max<std::int64_t>(0, game.current_bet / 2);
}

bool offer_insurance_if_needed(BlackjackVelmoraMaster& game, std::int64_t round_token) {
    if (round_token != game.round_token)
        return true;
    if (is_race(game) || !dealer_upcard_is_ace(game))
        return false;
    if (max_insurance_bet(game) == 0 || game.balance <= 0) {
        resolve_dealer_blackjack_peek(game, false, round_token);
        return true;
    }
    game.insurance_pending = true;
    game.insurance_message = "Krupiye As gösteriyor. Sigorta bahsi: " + text::dollars(offered_stake(game));
    dealer_persona::dealer_say(game, "insurance");
    update_labels(game);
    render_scene(game);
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
    game.balance -= wager;
    game.insurance_bet = wager;
    game.insurance_pending = false;
    game.insurance_message = "Sigorta alındı: " + text::dollars(wager);
    update_labels(game);
    resolve_dealer_blackjack_peek(game, true, game.round_token);
}

void decline_insurance(BlackjackVelmoraMaster& game) {
    if (!offer_answerable(game))
        return;
    game.insurance_bet = 0;
    game.insurance_pending = false;
    game.insurance_message = "Sigorta pas geçildi.";
    game.play_sound("click");
    update_labels(game);
    resolve_dealer_blackjack_peek(game, false, game.round_token);
}

void resolve_dealer_blackjack_peek(BlackjackVelmoraMaster& game, bool accepted, std::int64_t round_token) {
    if (round_token != game.round_token)
        return;
    const bool dealer_natural = dealer_has_blackjack(game);
    if (accepted) {
        if (dealer_natural) {
            // The stake back plus 2:1.
            const std::int64_t payout = game.insurance_bet * 3;
            game.balance += payout;
            game.insurance_message = "SİGORTA KAZANDI: +" + text::dollars(payout);
            game.play_sound("win");
        } else {
            game.insurance_message = "SİGORTA KAYBETTİ: -" + text::dollars(game.insurance_bet);
        }
    }
    panel_widgets::clear_insurance_widgets(game);
    update_labels(game);

    if (dealer_natural) {
        game.dealer_revealed = true;
        game.game_over = true;
        render_scene(game, true);
        const std::string result = player_has_natural(game) ? "PUSH" : "LOSE";
        round_flow::hold_table(game, DEALER_NATURAL_SETTLE_MS,
                               [&game, result] { settlement::end_round(game, result); });
        return;
    }
    render_scene(game);
    if (player_has_natural(game))
        round_flow::hold_table(game, PLAYER_NATURAL_STAND_MS, [&game] { round_flow::stay(game); });
}

void clear_insurance(BlackjackVelmoraMaster& game) {
    game.insurance_bet = 0;
    game.insurance_pending = false;
    game.insurance_message.clear();
    panel_widgets::clear_insurance_widgets(game);
}

} // namespace orvik::insurance
