/*
 * Tests the settings screen and settings_flow: the choices shown, the sound and coach switches
 * that save at once, deck counts that rebuild the shoe, borderless full screen and the return to
 * the remembered window, save-and-return, and which settings follow the active profile. The
 * fixture inherits MenuScreens' constructors so SettingsAcrossProfiles can load its own save file.
 * t.beeper records every tone played, which lets the tests check both sounds and silence.
 */
#include "screens/settings_screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "app/settings_flow.h"
#include "app/slot_flow.h"
#include "menu_fixture.h"
#include "screens/profile_slots_screen.h"

namespace orvik {
namespace {

using namespace settings_screen;
using Tone = RecordingBeeper::Tone;

class Settings : public testing::MenuScreens {
protected:
    using MenuScreens::MenuScreens;

    void open() {
        show();
        open_settings(game.menus);
        settle();
    }

    // The deck count line of the settings frame.
    std::string label() {
        // Returns the text of the first QLabel in the settings frame that starts with "DESTE", or
        // an empty string if none does.
        for (const QLabel* line : game.menu_widgets.sett_f->findChildren<QLabel*>())
            if (line->text().startsWith("DESTE"))
                return line->text().toStdString();
        return "";
    }
};

TEST_F(Settings, ScreenShowsTheCurrentChoices) {
    game.profile.settings.deck_count = 4;
    open();
    EXPECT_FALSE(game.screen.in_menu);
    // The labels, in order: the sound switch, the coach switch in its current state, the
    // window-mode switch, the four offered deck counts and the return button.
    EXPECT_EQ(button_labels(),
              (std::vector<std::string>{"SES: AÇIK", "KAPALI", "PENCERESİZ FULLSCREEN: KAPALI", "1", "4", "6",
                                        "8", "KAYDET VE DÖN"}));
    EXPECT_TRUE(text("AYARLAR") != nullptr);
    const QRect frame = game.menu_widgets.sett_f->geometry();
    EXPECT_NEAR(frame.center().x(), 700, 1);
    // The frame is centred horizontally at 700 and sits 30 below 475.
    EXPECT_NEAR(frame.center().y(), 475 + 30, 1);
}

TEST_F(Settings, SoundSwitchSavesAtOnceAndSilencesAllButTheRefusal) {
    open();
    click("SES: AÇIK");
    EXPECT_FALSE(game.profile.settings.sound_on);
    EXPECT_EQ(saved()["profiles"]["1"]["settings"]["sound_on"], false);
    ASSERT_NE(button("SES: KAPALI"), nullptr);

    // With sound off, the card and win sounds are silent; only the refusal beep is recorded.
    game.play_sound("card");
    game.play_sound("win");
    game.play_refusal_beep();
    EXPECT_EQ(t.beeper->tones, (std::vector<Tone>{{400, 200}}));

    click("SES: KAPALI");
    EXPECT_TRUE(saved()["profiles"]["1"]["settings"]["sound_on"]);
}

// The coach's row: its switch saves at once, and the table's keys name T beside the others.
TEST_F(Settings, CoachSwitchSavesAtOnce) {
    open();
    const QRect frame = game.menu_widgets.sett_f->geometry();
    EXPECT_TRUE(game.menu_widgets.menu_canvas->rect().contains(frame));
    bool keys_listed = false;
    for (const QLabel* line : game.menu_widgets.sett_f->findChildren<QLabel*>())
        keys_listed = keys_listed || line->text().contains("T: İPUCU");
    EXPECT_TRUE(keys_listed);

    // The coach switch shows its current state: pressing "KAPALI" turns hints on and relabels it
    // "AÇIK", and pressing that turns them off again.
    click("KAPALI");
    EXPECT_TRUE(game.profile.settings.hint_on);
    EXPECT_EQ(saved()["profiles"]["1"]["settings"]["hint_on"], true);
    click("AÇIK");
    EXPECT_FALSE(game.profile.settings.hint_on);
    EXPECT_EQ(saved()["profiles"]["1"]["settings"]["hint_on"], false);
}

TEST_F(Settings, DeckCountMakesTheNextShoe) {
    open();
    click("4");
    EXPECT_EQ(game.profile.settings.deck_count, 4);
    EXPECT_EQ(game.engine.deck_count, 4);
    // Four decks give a new shoe of 4 × 52 = 208 cards, and the change plays one confirming tone.
    EXPECT_EQ(game.round.deck.size(), 208u);
    EXPECT_EQ(saved()["profiles"]["1"]["settings"]["deck_count"], 4);
    EXPECT_EQ(t.beeper->tones, (std::vector<Tone>{{600, 50}}));
    EXPECT_EQ(label(), "DESTE SAYISI: 4");

    // A hand in play keeps its shoe.
    game.round.game_over = false;
    const Hand shoe = game.round.deck;
    click("8");
    EXPECT_EQ(game.engine.deck_count, 8);
    EXPECT_EQ(game.round.deck, shoe);
}

TEST_F(Settings, OnlyTheOfferedDeckCountsAreTaken) {
    // Only the counts offered as buttons (1, 4, 6, 8) are taken. Every refused value leaves 6 in
    // place and plays no tone.
    for (const std::int64_t refused : {0, 2, 5, -6, 52}) {
        settings_flow::set_decks(game, refused);
        EXPECT_EQ(game.profile.settings.deck_count, 6) << refused;
        EXPECT_EQ(game.engine.deck_count, 6) << refused;
    }
    EXPECT_TRUE(t.beeper->tones.empty());
}

TEST_F(Settings, BorderlessModeCoversTheScreenAndGivesTheWindowBack) {
    open();
    // Moving the window away from the origin gives a position that must be restored when
    // borderless mode is switched off.
    t.root.move(120, 70);
    settle();
    const QRect windowed = t.root.geometry();
    const QPoint place = t.root.pos();

    click("PENCERESİZ FULLSCREEN: KAPALI");
    EXPECT_TRUE(game.profile.settings.borderless_fullscreen);
    EXPECT_TRUE(game.window.is_borderless_fullscreen);
    EXPECT_TRUE(t.root.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(t.root.isVisible());
    EXPECT_EQ(t.root.geometry(), QRect(QPoint(0, 0), t.root.screen()->size()));
    EXPECT_EQ(saved()["global_settings"]["borderless_fullscreen"], true);
    // The window mode is stored under global_settings and never in the profile's own settings.
    EXPECT_FALSE(saved()["profiles"]["1"]["settings"].contains("borderless_fullscreen"));
    ASSERT_NE(button("PENCERESİZ FULLSCREEN: AÇIK"), nullptr);

    // Switching on again keeps the remembered window, not the full-screen one.
    apply_window_mode(game.menus);
    click("PENCERESİZ FULLSCREEN: AÇIK");
    EXPECT_FALSE(t.root.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(t.root.size(), windowed.size());
    EXPECT_EQ(t.root.pos(), place);
    EXPECT_EQ(saved()["global_settings"]["borderless_fullscreen"], false);
}

TEST_F(Settings, AWindowedWindowKeepsThePlayersSize) {
    open();
    // A player-chosen size of 1000 × 700 must survive reapplying the windowed mode.
    t.root.resize(1000, 700);
    settle();
    apply_window_mode(game.menus);
    settle();
    EXPECT_EQ(t.root.size(), QSize(1000, 700));
}

TEST_F(Settings, SaveAndReturnGoesBackToTheMainMenu) {
    open();
    click("KAYDET VE DÖN");
    EXPECT_TRUE(game.screen.in_menu);
    EXPECT_TRUE(game.menu_widgets.menu_btn_frame);
    // The settings frame may be gone, leaving a null QPointer, or merely hidden.
    EXPECT_TRUE(game.menu_widgets.sett_f.isNull() || game.menu_widgets.sett_f->isHidden());
}

class SettingsAcrossProfiles : public Settings {
protected:
    // Two profiles with different deck counts and sound settings, so a switch shows which settings
    // follow the profile.
    SettingsAcrossProfiles()
        : Settings(R"({"save_version": 2, "active_profile": "1",
                       "global_settings": {"borderless_fullscreen": false},
                       "profiles": {"1": {"name": "Bir", "settings": {"deck_count": 8, "sound_on": true}},
                                    "2": {"name": "İki", "settings": {"deck_count": 1, "sound_on": false}},
                                    "3": null, "4": null, "5": null}})") {}
};

TEST_F(SettingsAcrossProfiles, WindowModeStaysSoundAndDecksFollowTheProfile) {
    EXPECT_EQ(game.engine.deck_count, 8);
    open();
    click("PENCERESİZ FULLSCREEN: KAPALI");
    slot_flow::switch_profile_slot(game, "2");
    EXPECT_EQ(game.profile.player_name, "İki");
    EXPECT_TRUE(game.profile.settings.borderless_fullscreen);
    EXPECT_TRUE(game.window.is_borderless_fullscreen);
    EXPECT_FALSE(game.profile.settings.sound_on);
    EXPECT_EQ(game.profile.settings.deck_count, 1);
    EXPECT_EQ(game.engine.deck_count, 1);
    // Profile 2's single deck builds a 52-card shoe, while the global window mode stays on.
    EXPECT_EQ(game.round.deck.size(), 52u);
    EXPECT_EQ(saved()["global_settings"]["borderless_fullscreen"], true);
}

} // namespace
} // namespace orvik
