/*
 * Builds the game controller and its window: it takes its services from the Platform, ties the
 * shared state objects into the table and menu views, loads the save, lays out the window and
 * wires the actions, in that order. Sounds are played as beeps, looked up by kind name in a fixed
 * table.
 */
#include "app/blackjack_velmora_master.h"

#include <QPalette>
#include <QVBoxLayout>

#include "app/action_wiring.h"
#include "app/profile_flow.h"
#include "data/constants.h"
#include "platform/diagnostics.h"
#include "platform/startup_phases.h"
#include "services/dealer_persona.h"
#include "services/save_manager.h"
#include "ui/notices.h"
#include "ui/window_fit.h"

namespace orvik {

using namespace constants;

namespace {

// The refusal beep plays through play_refusal_beep, which, unlike play_sound, ignores the sound
// setting.
constexpr int REFUSAL_BEEP_HZ = 400;
constexpr int REFUSAL_BEEP_MS = 200;

// A named sound and the tones it plays, in order.
struct SoundKind {
    std::string_view kind;
    std::vector<std::pair<int, int>> tones; // frequency in Hz, duration in ms
};

const std::vector<SoundKind>& sound_kinds() {
    static const std::vector<SoundKind> kinds = {
        {"click", {{600, 50}}},
        {"card", {{800, 30}}},
        {"chip", {{1200, 40}}},
        {"win", {{500, 80}, {700, 80}, {900, 80}}},
    };
    return kinds;
}

// Window colour only shows if the widget fills its background, hence setAutoFillBackground.
void paint_background(QWidget& widget, const char* colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

// The scheduler, beeper, dialogs and worker references point into objects held by platform_; the
// engine starts at 6 decks until the loaded settings replace it, and main_container and fit stay
// null until the body creates them.
BlackjackVelmoraMaster::BlackjackVelmoraMaster(QWidget& root_window, Platform platform)
    : platform_(std::move(platform)), scheduler(*platform_.scheduler), beeper(*platform_.beeper),
      dialogs(*platform_.dialogs), worker(*platform_.worker), random(platform_.random),
      asset_dir(platform_.asset_dir), save_dir(platform_.save_dir),
      save_lock(save_dir / save_manager::LOCK_FILE),
      engine(random, 6), window{.root = root_window,
                                .main_container = nullptr,
                                .windowed_geometry =
                                    std::to_string(WINDOW_WIDTH) + "x" + std::to_string(WINDOW_HEIGHT),
                                .notice_label = nullptr,
                                .notices = {},
                                .fit = nullptr},
      assets(load_game_assets(asset_dir)), table{round,         dealer,  journal,      progress,
                                                 profile,       race,    run,          tutorial,
                                                 coach,         screen,  game_actions, tutorial_queries,
                                                 table_widgets, effects, window,       assets,
                                                 scheduler,     random},
      menus{profile, run, progress, game_actions, menu_widgets, screen, window, assets, scheduler, random},
      toast_view{toasts, root_window, scheduler} {
    QWidget& root = window.root;
    root.setWindowTitle("Blackjack Orvik");
    root.resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    paint_background(root, WINDOW_BG_COLOR.data());

    notices::create_notice_label(window);
    profile.profile_slots = save_manager::empty_profile_slots();
    dealer_persona::choose_dealer_name(dealer, random);
    dealer_persona::dealer_say(dealer, random, "welcome");

    // The save must load before ensure_profile_fields fills gaps, and both before the engine takes
    // its deck count from the settings.
    profile_flow::load_game(*this);
    startup_phases::mark("kayıt");
    profile_flow::ensure_profile_fields(*this);
    engine.deck_count = static_cast<int>(profile.settings.deck_count);

    // The container is a Qt child of the root, and the zero-margin layout makes it cover the whole
    // window.
    window.main_container = new QWidget(&root);
    paint_background(*window.main_container, WINDOW_BG_COLOR.data());
    auto* layout = new QVBoxLayout(&root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window.main_container);
    // Screens are laid out for a window of this size; a smaller one shows them scaled down.
    window.fit = new WindowFit(root, *window.main_container, QSize(WINDOW_WIDTH, WINDOW_HEIGHT));

    // Wired last, so every action finds the table, menus and loaded profile ready.
    action_wiring::wire_game_actions(*this);
    startup_phases::mark("oyun");
}

// The label is where the writer's thread reports a failed save, so it goes only once every
// write has been reported; its reports still waiting on the event loop go with it.
BlackjackVelmoraMaster::~BlackjackVelmoraMaster() {
    save_writer.wait();
    delete window.notice_label.data();
}

// With sound off nothing plays; an unknown kind logs a warning. For example, "win" beeps 500, 700
// then 900 Hz, 80 ms each.
void BlackjackVelmoraMaster::play_sound(const std::string& kind) {
    if (!profile.settings.sound_on)
        return;
    for (const SoundKind& known : sound_kinds()) {
        if (known.kind != kind)
            continue;
        for (auto [hz, ms] : known.tones)
            beeper.beep(hz, ms);
        return;
    }
    log_line("[UYARI] Bilinmeyen ses türü: " + kind);
}

void BlackjackVelmoraMaster::play_refusal_beep() {
    beeper.beep(REFUSAL_BEEP_HZ, REFUSAL_BEEP_MS);
}

} // namespace orvik
