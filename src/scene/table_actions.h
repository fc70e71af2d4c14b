#pragma once

#include <cstdint>
#include <functional>

#include "game/game_actions.h"
#include "scene/table_view.h"

namespace orvik {

// What the game screen's buttons can do now, read from the state as the flows decide it, so
// that a button whose press the flow would refuse is drawn dimmed. A dimmed button still passes
// its press on: the flow refuses it as before, with its beep where it has one.
namespace table_actions {

// Whether the action button with this command would act if pressed now.
bool can_act(const TableView& view, std::function<void()> GameActions::*command);
// Whether a chip of `value` would go onto the bet if pressed now.
bool can_bet(const TableView& view, std::int64_t value);

} // namespace table_actions
} // namespace orvik
