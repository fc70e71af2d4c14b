#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "game/coach_state.h"
#include "game/dealer_state.h"
#include "game/effect_state.h"
#include "game/game_actions.h"
#include "game/journal_state.h"
#include "game/profile_state.h"
#include "game/progress_state.h"
#include "game/race_state.h"
#include "game/round_state.h"
#include "game/run_state.h"
#include "game/screen_state.h"
#include "game/tutorial_state.h"
#include "images/game_assets.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "scene/still_pictures.h"
#include "ui/game_window.h"

namespace orvik {

// The game screen's widgets. They keep their handles after the screen is left; a handle whose
// widget is gone reads null.
struct GameScreenWidgets {
    QPointer<Canvas> canvas; // the table canvas
    QPointer<QWidget> top_ui;
    QPointer<QWidget> info_f;
    QPointer<QLabel> lbl_bal;
    QPointer<QLabel> lbl_puan;
    QPointer<QLabel> lbl_title;
    QPointer<QLabel> lbl_run;
    QPointer<QLabel> lbl_bet;
    std::optional<TimerId> resize_job;
    QPointer<QWidget> bot_ui;
    QPointer<QWidget> act_f;
    QPointer<QWidget> chip_f;
    std::vector<QPointer<QWidget>> game_action_buttons;
    std::vector<QPointer<QWidget>> game_chip_buttons;
    // The floating buttons of the result panels and of the insurance offer.
    std::vector<QPointer<QWidget>> result_widgets;
    std::vector<QPointer<QWidget>> insurance_widgets;
    bool journal_open = false;
    // Whether the last redraw showed a result panel, so that its coming can close the journal.
    bool result_was_shown = false;
    std::unique_ptr<StillPictures> still_pictures; // see still_pictures(view)
};

// What the table scene sees of the game. It reads the game's state and changes only its own:
// its widgets and the phases of its animations. Clicks go out through `actions`.
struct TableView {
    const RoundState& round;
    const DealerState& dealer;
    const JournalState& journal;
    const ProgressState& progress;
    const ProfileState& profile;
    const RaceState& race;
    const RunState& run;
    const TutorialState& tutorial;
    const CoachState& coach;
    const ScreenState& screen;
    const GameActions& actions;
    const TutorialQueries& tutorial_queries;

    GameScreenWidgets& widgets;
    EffectTimers& effects;

    GameWindow& window;
    const GameAssets& assets;
    Scheduler& scheduler;
    Random& random;
};

// The table's still pictures, made with the first table drawn and kept across redraws and screens.
inline StillPictures& still_pictures(const TableView& view) {
    if (!view.widgets.still_pictures)
        view.widgets.still_pictures = std::make_unique<StillPictures>();
    return *view.widgets.still_pictures;
}

} // namespace orvik
