#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <QWidget>

#include "game/coach_state.h"
#include "game/dealer_state.h"
#include "game/effect_state.h"
#include "game/engine.h"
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
#include "platform/beeper.h"
#include "platform/dialogs.h"
#include "platform/file_writer.h"
#include "platform/folder_lock.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/worker.h"
#include "scene/table_view.h"
#include "screens/menu_view.h"
#include "ui/achievement_toast.h"
#include "ui/game_window.h"

namespace orvik {

// Everything outside the process that the game talks to, chosen when the game is built: the
// real window system and sound card in the program, doubles and virtual time in tests.
struct Platform {
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Beeper> beeper;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Worker> worker;
    Random random{0};
    std::filesystem::path asset_dir = std::filesystem::current_path();
    std::filesystem::path save_dir = std::filesystem::current_path();
};

// The hub of the game: it composes the state of every subsystem and the platform seams. The
// behaviour lives in the modules: the services take the state they work on, the scene and the
// screens their views below, and the flows of src/app, which cross subsystems, take the hub.
class BlackjackVelmoraMaster {
    // First, so that the seam references below bind to constructed objects.
    Platform platform_;

public:
    BlackjackVelmoraMaster(QWidget& root, Platform platform);
    ~BlackjackVelmoraMaster();
    BlackjackVelmoraMaster(const BlackjackVelmoraMaster&) = delete;
    BlackjackVelmoraMaster& operator=(const BlackjackVelmoraMaster&) = delete;

    // Plays one of the sound kinds "click", "card", "chip", "win"; nothing when sound is off.
    void play_sound(const std::string& kind);
    // The refusal beep of an action refused for money or a lock; it sounds even with sound off.
    void play_refusal_beep();

    // Platform seams.
    Scheduler& scheduler;
    Beeper& beeper;
    Dialogs& dialogs;
    Worker& worker;
    Random& random;
    const std::filesystem::path asset_dir;
    const std::filesystem::path save_dir;
    // One game per save folder: held from start to end, let go after the last save is written.
    files::FolderLock save_lock;
    // Saves reach the disk on its thread; quitting waits for them.
    files::FileWriter save_writer;
    BlackjackEngine engine;

    GameWindow window;
    GameAssets assets;

    // The state of each subsystem.
    RoundState round;
    DealerState dealer;
    JournalState journal;
    ProgressState progress;
    ProfileState profile;
    RaceState race;
    RunState run;
    TutorialState tutorial;
    CoachState coach;
    EffectTimers effects;
    ScreenState screen;

    // What the buttons of every screen call, and what the table asks the tutorial.
    GameActions game_actions;
    TutorialQueries tutorial_queries;

    // The screens' own widgets, and what they see of the game.
    GameScreenWidgets table_widgets;
    MenuWidgets menu_widgets;
    AchievementToasts toasts;
    const TableView table;
    const MenuView menus;
    const ToastView toast_view;
};

} // namespace orvik
