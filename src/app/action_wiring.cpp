#include "app/action_wiring.h"

#include "app/blackjack_velmora_master.h"
#include "app/insurance.h"
#include "app/round_flow.h"
#include "app/screen_flow.h"

namespace orvik::action_wiring {

void wire_game_actions(BlackjackVelmoraMaster& game) {
    GameActions& actions = game.game_actions;
    const auto bind = [&game](void (*operation)(BlackjackVelmoraMaster&)) {
        return [&game, operation] { operation(game); };
    };
    actions.hit = bind(round_flow::hit);
    actions.stay = bind(round_flow::stay);
    actions.start_round = bind(round_flow::start_round);
    actions.player_double = bind(round_flow::player_double);
    actions.player_split = bind(round_flow::player_split);
    actions.take_insurance = bind(insurance::take_insurance);
    actions.decline_insurance = bind(insurance::decline_insurance);
    actions.surrender = bind(round_flow::surrender);
    actions.clear_all_bet = bind(round_flow::clear_all_bet);
    actions.prepare_next_hand = bind(round_flow::prepare_next_hand);
    actions.reset_current_mode = bind(screen_flow::reset_current_mode);
    actions.back_to_menu = bind(screen_flow::back_to_menu);
    actions.reset_game = bind(screen_flow::reset_game);
    actions.quit_game = bind(screen_flow::quit_game);
    actions.transition_to_game = [&game](const std::string& mode) {
        screen_flow::transition_to_game(game, mode);
    };
    actions.add_bet = [&game](std::int64_t value, const std::string& color) {
        round_flow::add_bet(game, value, color);
    };
}

} // namespace orvik::action_wiring
