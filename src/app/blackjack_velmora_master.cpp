#include "app/blackjack_velmora_master.h"

#include <QPalette>
#include <QVBoxLayout>

#include "app/action_wiring.h"
#include "data/constants.h"
#include "data/game_config.h"
#include "data/progression_config.h"
#include "images/visual_manager.h"
#include "platform/diagnostics.h"
#include "services/dealer_persona.h"
#include "services/save_manager.h"

namespace orvik {

using namespace constants;
using namespace game_config;

namespace {

constexpr int REFUSAL_BEEP_HZ = 400;
constexpr int REFUSAL_BEEP_MS = 200;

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

void paint_background(QWidget& widget, const char* colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(colour));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

BlackjackVelmoraMaster::BlackjackVelmoraMaster(QWidget& root_window, Platform platform)
    : platform_(std::move(platform)), scheduler(*platform_.scheduler), beeper(*platform_.beeper),
      dialogs(*platform_.dialogs), random(platform_.random), asset_dir(platform_.asset_dir),
      save_dir(platform_.save_dir), root(root_window), engine(random, 6), balance(INITIAL_BALANCE),
      game_mode(std::string(GAME_MODE_CLASSIC)), race_target_balance(RACE_TARGET_BALANCE) {
    root.setWindowTitle("Blackjack Orvik");
    root.resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    paint_background(root, WINDOW_BG_COLOR.data());
    windowed_geometry = std::to_string(WINDOW_WIDTH) + "x" + std::to_string(WINDOW_HEIGHT);

    vm = std::make_unique<VisualManager>(asset_dir);
    shop_items.assign(themes::SHOP_ITEMS.begin(), themes::SHOP_ITEMS.end());

    auto chips = vm->load_chip_images();
    chip_images = std::move(chips.chip_images);
    mini_chip_images = std::move(chips.mini_chip_images);
    panel_pattern_img = vm->load_panel_background();
    card_back_pixel = vm->load_card_back("klas_back.png");
    card_back_retro = vm->load_card_back("retro_back.png");

    for (const auto& slot : {"1", "2", "3", "4", "5"})
        profile_slots[slot] = std::nullopt;
    dealer_persona::choose_dealer_name(*this);
    dealer_persona::dealer_say(*this, "welcome");

    save_manager::load_game(*this);
    save_manager::ensure_profile_fields(*this);
    engine.deck_count = static_cast<int>(settings.deck_count);

    main_container = new QWidget(&root);
    paint_background(*main_container, WINDOW_BG_COLOR.data());
    auto* layout = new QVBoxLayout(&root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(main_container);

    action_wiring::wire_game_actions(*this);
}

BlackjackVelmoraMaster::~BlackjackVelmoraMaster() = default;

void BlackjackVelmoraMaster::play_sound(const std::string& kind) {
    if (!settings.sound_on)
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
