#pragma once

#include <functional>

class QWidget;

namespace orvik {

// Runs the program's body; a failure that escapes it prints the fatal start-up line and gives
// exit status 1.
int run_guarded(const std::function<int()>& body);

// Ends the event loop right after `widget` has been painted while `drawn()` holds.
void quit_after_first_frame(QWidget& widget, std::function<bool()> drawn);

// Ctrl+C in the terminal prints the interruption line and ends the process with status 0.
void install_interrupt_handler();

} // namespace orvik
