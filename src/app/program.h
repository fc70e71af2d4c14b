#pragma once

#include <functional>

class QWidget;

namespace orvik {

// Runs the program's body; a failure that escapes it prints the fatal start-up line and gives
// exit status 1.
int run_guarded(const std::function<int()>& body);

// Ends the event loop right after `widget` has been painted while `drawn()` holds.
void quit_after_first_frame(QWidget& widget, std::function<bool()> drawn);

// Ctrl+C in the terminal, or SIGTERM, prints the interruption line and ends the process with
// status 0 once the save it has queued is on disk (or a short wait has passed). Call it before
// anything starts a thread.
void install_stop_handling();

} // namespace orvik
