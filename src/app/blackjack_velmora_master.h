#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "app/engine.h"
#include "app/game_actions.h"
#include "app/game_records.h"
#include "data/themes.h"
#include "platform/beeper.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/file_writer.h"
#include "platform/random.h"
#include "platform/scheduler.h"

namespace orvik {

class VisualManager;

// Everything outside the process that the game talks to, chosen when the game is built: the
// real window system and sound card in the program, doubles and virtual time in tests.
struct Platform {
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Beeper> beeper;
    std::unique_ptr<Dialogs> dialogs;
    Random random{0};
    std::filesystem::path asset_dir = std::filesystem::current_path();
    std::filesystem::path save_dir = std::filesystem::current_path();
};

// The hub of the game: it owns every piece of state as plain fields. The behaviour lives in the
// service and screen modules, which take the controller as their first argument.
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
    Random& random;
    const std::filesystem::path asset_dir;
    const std::filesystem::path save_dir;
    // Saves reach the disk on its thread; quitting waits for them.
    files::FileWriter save_writer;

    // Window and assets.
    QWidget& root;
    std::string windowed_geometry;
    std::unique_ptr<VisualManager> vm;
    BlackjackEngine engine;
    std::vector<themes::ShopItem> shop_items;
    std::map<std::int64_t, QPixmap> chip_images;
    std::map<std::int64_t, QPixmap> mini_chip_images;
    std::map<std::string, QPixmap> accessory_asset_refs;
    std::optional<QPixmap> panel_pattern_img;
    std::optional<QPixmap> card_back_pixel;
    std::optional<QPixmap> card_back_retro;
    QPointer<QWidget> card_preview_window;
    std::optional<TimerId> card_preview_job;
    std::vector<QPointer<QWidget>> card_preview_widgets;
    std::map<std::string, QPixmap> card_preview_image_cache;

    // Money.
    std::int64_t balance;
    std::int64_t current_bet = 0;
    std::int64_t insurance_bet = 0;
    bool insurance_pending = false;
    std::string insurance_message;
    std::vector<QPointer<QWidget>> insurance_widgets;
    std::int64_t current_level = 1;

    // Round state.
    std::string game_mode;
    Hand deck;
    std::vector<Hand> player_hands{Hand{}};
    Hand dealer_hand;
    int active_hand_index = 0;
    bool is_split = false;
    bool game_over = true;
    bool animating = false;
    bool dealer_revealed = true;
    bool revealing_dealer_card = false;
    bool awaiting_new_bet = false;
    bool round_used_double = false;
    bool round_used_split = false;
    std::string status_message;
    std::optional<std::string> level_reward_message;
    bool is_bankrupt = false;
    bool is_run_complete = false;
    std::int64_t round_token = 0;
    std::int64_t animation_token = 0;
    std::set<TimerId> animation_jobs;

    // Dealer.
    std::string dealer_name;
    std::string dealer_message;
    std::string dealer_message_kind = "welcome";

    // Hand journal.
    std::vector<JournalEntry> hand_journal;
    bool journal_open = false;

    // Collection and progress.
    StatsRecord stats;
    std::map<std::string, bool> achievements;
    std::vector<std::string> unlocked_themes{"KLASİK"};
    std::vector<std::string> unlocked_accessories;
    std::map<std::string, std::int64_t> accessory_shards;
    std::array<std::optional<std::string>, 4> accessory_slots;
    SkinProgress skin_progress;
    std::vector<std::string> achievement_toast_queue; // achievement ids waiting for their toast
    bool achievement_toast_active = false;
    QPointer<QWidget> achievement_toast_window;

    // Effect timers.
    double diamond_glitter_phase = 0;
    std::optional<TimerId> diamond_glitter_job;
    double devil_shine_phase = 0;
    std::optional<TimerId> devil_shine_job;
    double vegas_neon_phase = 0;
    std::optional<TimerId> vegas_neon_job;
    std::optional<int> lit_cigarette_slot;
    double cigarette_phase = 0;
    std::optional<TimerId> cigarette_animation_job;
    std::optional<TimerId> cigarette_puff_job;
    double cigarette_spark_phase = 0;
    std::vector<std::pair<double, double>> cigarette_positions;

    // Race mode.
    std::vector<RaceOpponent> race_ai_players;
    std::int64_t race_target_balance;
    std::optional<std::int64_t> race_original_balance;
    bool race_round_active = false;
    std::optional<std::string> race_winner;
    PlayerMemory race_player_memory;
    std::int64_t race_round_start_balance = 1000;
    std::int64_t race_round_count = 0;

    // Tutorial.
    std::optional<std::int64_t> tutorial_original_balance;
    int tutorial_step = 0;
    std::string tutorial_stage = "intro";
    std::set<std::string> tutorial_allowed_actions;
    std::optional<std::string> tutorial_round_result;
    std::string tutorial_message;
    bool tutorial_intro_visible = false;
    std::int64_t tutorial_auto_bet = 100;
    std::optional<TimerId> tutorial_glow_job;
    double tutorial_glow_phase = 0;

    // Screens.
    bool in_menu = true;
    std::optional<TimerId> menu_animation_job;
    std::vector<FallingCard> falling_cards;
    std::optional<TimerId> press_start_job;
    int press_start_phase = 0;
    bool scroll_dragging = false;
    std::vector<QPointer<QWidget>> game_action_buttons;
    std::vector<QPointer<QWidget>> game_chip_buttons;
    std::vector<QPointer<QWidget>> result_widgets;
    QPointer<QWidget> main_container;
    QPointer<Canvas> canvas;      // the table canvas, or the canvas a screen draws cards on
    QPointer<Canvas> menu_canvas; // the full-window canvas of the menus
    QPointer<QWidget> menu_btn_frame;
    QPointer<QWidget> sett_f;              // the settings screen's frame
    bool _is_borderless_fullscreen = false; // the window is borderless full screen now

    // Game screen: its widgets keep their handles after the screen is left.
    QPointer<QWidget> top_ui;
    QPointer<QWidget> info_f;
    QPointer<QLabel> lbl_bal;
    QPointer<QLabel> lbl_puan;
    QPointer<QLabel> lbl_title;
    QPointer<QLabel> lbl_run;
    QPointer<QLabel> lbl_bet;
    std::optional<TimerId> _game_resize_job;
    QPointer<QWidget> bot_ui;
    QPointer<QWidget> act_f;
    QPointer<QWidget> chip_f;
    GameActions game_actions;
    TutorialQueries tutorial_queries;

    // Profiles.
    std::map<std::string, std::optional<nlohmann::ordered_json>> profile_slots;
    std::string active_profile_slot = "1";
    std::string player_name = "Oyuncu 1";
    bool first_profile_setup = false;
    nlohmann::ordered_json global_settings = {{"borderless_fullscreen", false}};

    SettingsRecord settings;
};

} // namespace orvik
