/*
 * Checks the table screen's keyboard shortcuts by sending key events to the table canvas and
 * recording which game action runs. The fixture replaces twelve GameActions entries with recorders
 * that push the action's name onto called, so a test compares names rather than game state. A
 * shortcut works only where its button would be shown: per game mode, on the hand result screen,
 * behind the open journal, and not at all while a text field has focus or a menu is shown.
 */
#include "scene/table_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "scene/table_screen.h"

namespace orvik {
namespace {

using testing::card;

class TableKeys : public testing::TableScreen {
protected:
    // Each member pointer is set to a lambda that keeps its own copy of the name, so the recorder
    // does not depend on the loop variable once the loop has ended.
    TableKeys() {
        for (auto [entry, name] : {std::pair{&GameActions::hit, "hit"},
                                   {&GameActions::stay, "stay"},
                                   {&GameActions::start_round, "start_round"},
                                   {&GameActions::player_double, "double"},
                                   {&GameActions::player_split, "split"},
                                   {&GameActions::surrender, "surrender"},
                                   {&GameActions::take_insurance, "take_insurance"},
                                   {&GameActions::decline_insurance, "decline_insurance"},
                                   {&GameActions::back_to_menu, "back_to_menu"},
                                   {&GameActions::prepare_next_hand, "prepare_next_hand"},
                                   {&GameActions::reset_current_mode, "reset_current_mode"},
                                   {&GameActions::reset_game, "reset_game"}})
            game.game_actions.*entry = [this, name = std::string(name)] { called.push_back(name); };
    }

    // The key as the window would deliver it.
    void type(int key) {
        // The event has no text, unlike the one the text field gets later, so only the key code
        // can pick the action.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the event synchronously, so called is complete as soon as type
        // returns.
        QApplication::sendEvent(&table(), &press);
    }

    // Puts the round into a finished hand that is waiting for a new bet. The flags choose which
    // result buttons appear, and the redraw with settle puts them on screen before a key is sent.
    void show_result(const std::string& mode, bool run_complete = false, bool bankrupt = false) {
        game.round.game_mode = mode;
        game.round.dealer_hand = {card("K", "♠"), card("7", "♥")};
        game.round.player_hands = {{card("10", "♦"), card("Q", "♣")}};
        game.round.status_message = "TEBRİKLER!";
        game.round.game_over = true;
        game.round.awaiting_new_bet = true;
        game.round.is_run_complete = run_complete;
        game.round.is_bankrupt = bankrupt;
        redraw();
    }

    std::vector<std::string> called;
};

TEST_F(TableKeys, EachKeyCallsTheActionOfItsButton) {
    struct Case {
        std::string mode;
        int key;
        std::vector<std::string> called;
    };
    // Space and Return both start the round during play, and an unmapped key such as X calls
    // nothing.
    for (const Case& c : {Case{"CLASSIC", Qt::Key_H, {"hit"}},
                          {"CLASSIC", Qt::Key_S, {"stay"}},
                          {"CLASSIC", Qt::Key_D, {"double"}},
                          {"CLASSIC", Qt::Key_P, {"split"}},
                          {"CLASSIC", Qt::Key_R, {"surrender"}},
                          {"CLASSIC", Qt::Key_Space, {"start_round"}},
                          {"CLASSIC", Qt::Key_Return, {"start_round"}},
                          {"CLASSIC", Qt::Key_I, {"take_insurance"}},
                          {"CLASSIC", Qt::Key_N, {"decline_insurance"}},
                          {"CLASSIC", Qt::Key_Escape, {"back_to_menu"}},
                          {"CLASSIC", Qt::Key_X, {}},
                          // No split button in a race, no surrender in the tutorial: no key for them.
                          {"RACE", Qt::Key_P, {}},
                          {"TUTORIAL", Qt::Key_R, {}},
                          {"TUTORIAL", Qt::Key_P, {"split"}}}) {
        // Only the mode changes between cases; called is cleared so each case sees just its own
        // key's calls.
        game.round.game_mode = c.mode;
        called.clear();
        type(c.key);
        EXPECT_EQ(called, c.called) << c.mode << " " << c.key;
    }
}

// On the result screen Space runs prepare_next_hand instead of start_round. When the run is
// complete or the player is bankrupt, Space does nothing.
TEST_F(TableKeys, DealKeyPressesOnlyTheHandResultsNextHand) {
    struct Case {
        std::string mode;
        bool run_complete;
        bool bankrupt;
        std::vector<std::string> called;
    };
    for (const Case& c : {Case{"CLASSIC", false, false, {"prepare_next_hand"}},
                          {"RUN", true, false, {}},        // YENİ RUN is left to the mouse
                          {"CLASSIC", false, true, {}}}) { // so is the way back after bankruptcy
        show_result(c.mode, c.run_complete, c.bankrupt);
        called.clear();
        type(Qt::Key_Space);
        EXPECT_EQ(called, c.called) << c.mode;
    }
}

TEST_F(TableKeys, JournalKeysAndEscapeCloseItFirst) {
    type(Qt::Key_J);
    EXPECT_TRUE(game.table_widgets.journal_open);
    // While the journal is open, Escape only closes it; back_to_menu must not run.
    type(Qt::Key_Escape);
    EXPECT_FALSE(game.table_widgets.journal_open);
    EXPECT_TRUE(called.empty());
    type(Qt::Key_Escape);
    EXPECT_EQ(called, std::vector<std::string>{"back_to_menu"});
}

TEST_F(TableKeys, NothingWhileATextFieldHasFocusOrInTheMenus) {
    // The field is a child of the test's root window, so once that window is active the
    // application's focus widget is the field itself.
    QLineEdit field(&t.root);
    field.show();
    field.setFocus();
    QApplication::setActiveWindow(&t.root);
    ASSERT_EQ(QApplication::focusWidget(), &field);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h");
    // The key goes to the field, which must take the character as text while no table action runs.
    QApplication::sendEvent(&field, &press);
    EXPECT_TRUE(called.empty());
    EXPECT_EQ(field.text(), "h");
    field.clearFocus();
    // With focus cleared, being in the menu alone must still stop the table's keys.
    game.screen.in_menu = true;
    type(Qt::Key_H);
    EXPECT_TRUE(called.empty());
}

} // namespace
} // namespace orvik
