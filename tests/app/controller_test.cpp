/*
 * Tests the controller built by testing::TestGame. The areas covered are the defaults of a fresh
 * game without a save file, loading of the bundled images, lookup of stats counters by name, the
 * play_sound table, the refusal beep, and how run_guarded handles an exception that escapes.
 * Sounds are observed through the tones recorded by t.beeper. Diagnostic lines are collected by a
 * DiagnosticCapture that is alive while the code under test runs.
 */
#include <gtest/gtest.h>

#include "app/program.h"
#include "platform/diagnostics.h"
#include "test_game.h"

namespace orvik {
namespace {

using Tone = RecordingBeeper::Tone;

TEST(Controller, StartsWithEveryDefault) {
    testing::TestGame t;
    const auto& g = *t.game;

    EXPECT_EQ(t.root.windowTitle(), "Blackjack Orvik");
    EXPECT_EQ(t.root.size(), QSize(1400, 950));
    EXPECT_EQ(t.root.palette().color(QPalette::Window), QColor("#0a0a0a"));
    // The windowed geometry text matches the window's starting size of 1400 by 950.
    EXPECT_EQ(g.window.windowed_geometry, "1400x950");

    EXPECT_EQ(g.round.balance, 1000);
    EXPECT_EQ(g.round.current_bet, 0);
    EXPECT_EQ(g.progress.current_level, 1);
    EXPECT_EQ(g.round.game_mode, "CLASSIC");
    ASSERT_EQ(g.round.player_hands.size(), 1u);
    EXPECT_TRUE(g.round.player_hands[0].empty());
    // With one empty player hand, the round starts already over and revealed.
    EXPECT_TRUE(g.round.game_over);
    EXPECT_TRUE(g.round.dealer_revealed);
    EXPECT_FALSE(g.round.animating);
    EXPECT_FALSE(g.round.level_reward_message.has_value());
    EXPECT_EQ(g.dealer.message_kind, "welcome");

    // Career points start at 100, the base the counter test later raises to 105.
    EXPECT_EQ(g.progress.stats.career_points, 100);
    EXPECT_EQ(g.progress.stats.highest_bal, 1000);
    EXPECT_EQ(g.progress.stats.best_run_balance, 1000);
    EXPECT_EQ(g.progress.stats.collection_count, 1);
    EXPECT_FALSE(g.progress.stats.current_run_completed);
    EXPECT_EQ(g.progress.unlocked_themes, std::vector<std::string>{"KLASİK"});
    for (const auto& slot : g.progress.accessory_slots)
        EXPECT_FALSE(slot.has_value());

    EXPECT_EQ(g.profile.settings.deck_count, 6);
    EXPECT_TRUE(g.profile.settings.sound_on);
    EXPECT_EQ(g.profile.settings.theme, "KLASİK");
    EXPECT_EQ(g.profile.settings.table_theme, "STANDART");
    EXPECT_FALSE(g.profile.settings.borderless_fullscreen);
    // The engine's deck count matches the profile setting of 6.
    EXPECT_EQ(g.engine.deck_count, 6);

    EXPECT_EQ(g.race.target_balance, 10000);
    EXPECT_EQ(g.race.round_start_balance, 1000);
    EXPECT_DOUBLE_EQ(g.race.player_memory.avg_bet_ratio, 0.1);
    EXPECT_EQ(g.tutorial.stage, "intro");
    EXPECT_EQ(g.tutorial.auto_bet, 100);
    EXPECT_TRUE(g.screen.in_menu);

    // Without a save file: one new profile in slot "1", and the slots screen will ask for a name.
    EXPECT_EQ(g.profile.profile_slots.size(), 5u);
    for (const auto& [key, profile] : g.profile.profile_slots)
        EXPECT_EQ(profile.has_value(), key == "1") << key;
    EXPECT_TRUE(g.profile.first_profile_setup);
    EXPECT_EQ(g.profile.active_profile_slot, "1");
    EXPECT_EQ(g.profile.player_name, "Oyuncu 1");
    EXPECT_EQ(g.profile.global_settings, (nlohmann::ordered_json{{"borderless_fullscreen", false}}));
    ASSERT_TRUE(g.window.main_container);
}

// The card backs and the menu backdrop that come with the game load without a warning.
TEST(Controller, TheGamesOwnPicturesLoadAtStartUp) {
    // The capture is made before TestGame, so warnings printed while the game starts are collected
    // too.
    DiagnosticCapture capture;
    testing::TestGame t;
    const auto& g = *t.game;
    ASSERT_TRUE(g.assets.card_back_pixel && g.assets.card_back_retro && g.assets.panel_pattern_img);
    EXPECT_EQ(g.assets.card_back_pixel->size(), QSize(95, 135));
    EXPECT_EQ(g.assets.card_back_retro->size(), QSize(95, 135));
    EXPECT_EQ(g.assets.panel_pattern_img->size(), QSize(1920, 1080));
    for (const std::string& line : capture.lines())
        EXPECT_NE(line.rfind("[UYARI]", 0), 0u) << line;
}

TEST(Controller, StatsCountersAreReachableByName) {
    StatsRecord stats;
    // counter() returns a pointer into the record, so adding 5 through it changes career_points
    // from 100 to 105. current_run_completed is a field but not a counter, and like an unknown
    // name it gives nullptr.
    EXPECT_EQ(StatsRecord::counters().size(), 25u);
    ASSERT_NE(stats.counter("career_points"), nullptr);
    *stats.counter("career_points") += 5;
    EXPECT_EQ(stats.career_points, 105);
    EXPECT_EQ(stats.counter("current_run_completed"), nullptr);
    EXPECT_EQ(stats.counter("no_such_counter"), nullptr);
}

// Each case sets sound_on, plays one kind, and compares the beeper's recorded tones in order and
// whether the unknown-kind warning appeared.
struct SoundCase {
    const char* kind;
    bool sound_on;
    std::vector<Tone> tones;
    bool warns;
};

TEST(Controller, PlaySoundFollowsItsTable) {
    // "error" warns only with sound on; with sound off nothing plays and nothing warns, so
    // sound_on is checked before the kind is looked up.
    const std::vector<SoundCase> cases = {
        {"click", true, {{600, 50}}, false}, {"card", true, {{800, 30}}, false},
        {"chip", true, {{1200, 40}}, false}, {"win", true, {{500, 80}, {700, 80}, {900, 80}}, false},
        {"error", true, {}, true},           {"win", false, {}, false},
        {"error", false, {}, false},
    };
    for (const auto& c : cases) {
        // A new game for each case keeps tones from piling up in one beeper.
        testing::TestGame t;
        t.game->profile.settings.sound_on = c.sound_on;
        // The capture is made after the game is built, so start-up lines do not count.
        DiagnosticCapture capture;
        t.game->play_sound(c.kind);
        EXPECT_EQ(t.beeper->tones, c.tones) << c.kind << " sound_on=" << c.sound_on;
        EXPECT_EQ(capture.contains(std::string("[UYARI] Bilinmeyen ses türü: ") + c.kind), c.warns) << c.kind;
    }
}

TEST(Controller, RefusalBeepSoundsEvenWithSoundOff) {
    testing::TestGame t;
    t.game->profile.settings.sound_on = false;
    // Unlike play_sound, the refusal beep plays even though sound_on is false.
    t.game->play_refusal_beep();
    EXPECT_EQ(t.beeper->tones, (std::vector<Tone>{{400, 200}}));
}

// The fatal line, status 1, and the save queued before the failure reaches the disk first.
TEST(ProgramEntry, EscapedFailurePrintsTheFatalLineAndGivesStatusOne) {
    QTemporaryDir folder;
    const std::filesystem::path save = std::filesystem::path(folder.path().toStdString()) / "kayit.json";
    // 16 << 20 is 16,777,216 bytes. A smaller file after run_guarded returns would show the write
    // had not finished.
    const std::string bytes(16 << 20, 'k');
    files::FileWriter writer;
    DiagnosticCapture capture;
    // The lambda writes through FileWriter and then throws, so run_guarded must catch the
    // exception and return 1.
    EXPECT_EQ(run_guarded([&]() -> int {
                  writer.write(save, bytes, {});
                  throw std::runtime_error("pencere açılamadı");
              }),
              1);
    EXPECT_EQ(std::filesystem::file_size(save), bytes.size());
    // Exactly one line is printed: the fixed prefix followed by the exception's message.
    EXPECT_EQ(capture.lines(),
              std::vector<std::string>{"[KRİTİK HATA] Oyun başlatma hatası: pencere açılamadı"});
    // Without an exception, run_guarded returns the lambda's own result.
    EXPECT_EQ(run_guarded([] { return 0; }), 0);
}

} // namespace
} // namespace orvik
