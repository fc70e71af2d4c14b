/*
 * Maps key presses at the table onto the same GameActions commands the buttons run. Keys is an
 * application-wide event filter parented to the table canvas. It lets through only fresh key
 * presses aimed at a widget in the game's window, without Ctrl or Alt, and never while a text
 * field has focus; press then decides what the key means. Space and Enter follow the result
 * panel's state, while H, S, D, P and R run a move only when the mode's action bar carries that
 * button. Escape closes the journal before it leaves for the menu.
 */
#include "scene/table_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "data/game_config.h"
#include "scene/game_screen_ui.h"
#include "scene/journal_book.h"
#include "scene/result_panels.h"

namespace orvik::table_keys {

namespace {

void run(const TableView& view, std::function<void()> GameActions::*entry) {
    // The entry is looked up in view.actions and run at once; whether the flow refuses it is left
    // to the action itself.
    action_command(view.actions, entry)();
}

// The letter keys stand for the action buttons of the bottom bar, and only where the mode's bar
// has that button.
std::function<void()> GameActions::*letter_action(int key) {
    switch (key) {
    case Qt::Key_H:
        return &GameActions::hit;
    case Qt::Key_S:
        return &GameActions::stay;
    case Qt::Key_D:
        return &GameActions::player_double;
    case Qt::Key_P:
        return &GameActions::player_split;
    case Qt::Key_R:
        return &GameActions::surrender;
    default:
        return nullptr;
    }
}

// The match is made by member pointer against the bar game_screen_ui builds for the current mode,
// so a letter whose button that mode's bar lacks does nothing.
bool on_bar(const TableView& view, std::function<void()> GameActions::*entry) {
    for (const auto& button : game_screen_ui::action_bar(view.round.game_mode).buttons)
        if (button.command == entry)
            return true;
    return false;
}

// Space and Enter: the hand result panel's YENİ EL while it shows, else DAĞIT. Any other panel's
// button (a new run, a new race, the way back after bankruptcy) is left to the mouse.
void deal_or_next_hand(const TableView& view) {
    // With no result panel showing, the key asks to deal, and start_round accepts or refuses as it
    // would for the button.
    if (!result_panels::result_panel_active(view)) {
        run(view, &GameActions::start_round);
        return;
    }
    const bool race_over = view.round.game_mode == game_config::GAME_MODE_RACE && view.race.winner;
    const bool run_over = view.round.game_mode == game_config::GAME_MODE_RUN && view.round.is_run_complete;
    // A finished race, a completed run or a bankruptcy runs nothing here, yet press still reports
    // the key as handled.
    if (!race_over && !run_over && view.round.awaiting_new_bet && !view.round.is_bankrupt)
        run(view, &GameActions::prepare_next_hand);
}

bool typing_into_a_field() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    // A combo box that is not editable takes no typing, so the table keeps its letters.
    if (const auto* combo = qobject_cast<const QComboBox*>(focus))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
           qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

// Sees every key pressed in the game's window while the table canvas, its parent, lives.
class Keys final : public QObject {
public:
    Keys(Canvas& canvas, const TableView& view) : QObject(&canvas), view_(view) {
        // Filtering at the application level sees keys whichever widget has focus; as a child of
        // the canvas, the filter is destroyed along with it.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* target = qobject_cast<QWidget*>(watched);
        // Auto-repeat is dropped, so holding H does not draw card after card. The window test
        // keeps keys pressed in other top-level windows away from the table.
        if (key->isAutoRepeat() || !target || target->window() != view_.window.root.window() ||
            typing_into_a_field() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // A key press is consumed only when it means something here, so a focused button does not
        // also act on Space.
        return press(view_, key->key());
    }

private:
    const TableView& view_;
};

} // namespace

bool press(const TableView& view, int key) {
    // While the menu shows, or before the canvas exists, no key is taken.
    if (view.screen.in_menu || !view.widgets.canvas)
        return false;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        deal_or_next_hand(view);
        return true;
    case Qt::Key_I:
        run(view, &GameActions::take_insurance);
        return true;
    case Qt::Key_N:
        run(view, &GameActions::decline_insurance);
        return true;
    case Qt::Key_T:
        run(view, &GameActions::toggle_hint);
        return true;
    case Qt::Key_J:
        journal_book::toggle_hand_journal(view);
        return true;
    case Qt::Key_Escape:
        // An open journal is closed first; only a second Escape leaves for the menu.
        if (view.widgets.journal_open)
            journal_book::toggle_hand_journal(view);
        else
            run(view, &GameActions::back_to_menu);
        return true;
    default:
        break;
    }
    const auto entry = letter_action(key);
    if (!entry)
        return false;
    // A move letter whose button the mode lacks is still swallowed, though nothing runs.
    if (on_bar(view, entry))
        run(view, entry);
    return true;
}

void bind(const TableView& view) {
    // Without a canvas nothing is bound; otherwise the canvas owns the filter.
    if (view.widgets.canvas)
        new Keys(*view.widgets.canvas, view);
}

} // namespace orvik::table_keys
