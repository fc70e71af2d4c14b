#pragma once

namespace orvik {

// Runs the game's event loop on Qt's own dispatcher rather than GLib's. GLib wakes its loop with a
// system call for every event posted, and a card's landing posts several (its repaint, the search
// for the item under the pointer): on a machine where system calls are dear that was a fifth of
// the frame. Qt's dispatcher wakes once until the loop has run. Call before the QApplication is
// made; a QT_NO_GLIB the player set is left as it is.
void use_qt_event_dispatcher();

} // namespace orvik
