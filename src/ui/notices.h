#pragma once

#include <string>

#include "platform/scheduler.h"
#include "ui/game_window.h"

// Short notices laid over whatever screen is shown, at the top of the window: a save that was
// kept aside or could not be written. Each goes by itself after a while; none waits for a
// click or takes one.
namespace orvik::notices {

inline constexpr int NOTICE_MS = 12000;

// The hidden label the notices appear in, over the window's screens.
void create_notice_label(GameWindow& window);

// Shows `text` for NOTICE_MS, below the notices already shown.
void show_notice(GameWindow& window, Scheduler& scheduler, std::string text);

} // namespace orvik::notices
