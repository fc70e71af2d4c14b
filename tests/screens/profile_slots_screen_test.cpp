/*
 * Tests the profile-slot screen and the slot_flow actions behind its buttons: the cards drawn for
 * filled and empty slots, switching, deleting after a confirmation, creating and renaming with
 * name clean-up, the back button, and relayout on resize. Each fixture builds a save file with
 * save_with(), loads it and opens the screen in its constructor. Subclasses only choose which
 * slots are filled. saved() reads the written file back, and t.dialogs supplies scripted answers
 * while recording the title of every dialog asked.
 */
#include "screens/profile_slots_screen.h"

#include "app/slot_flow.h"
#include "menu_fixture.h"

namespace orvik {
namespace {

using namespace slot_flow;
using Json = nlohmann::ordered_json;

// A save file with profiles in the given slots, each named after its slot ("Bir", "İki", ...)
// and holding 1000 dollars more per slot number.
std::string save_with(const std::vector<int>& filled, int active) {
    // Indexed by slot number; index 0 is never used because slots run from 1 to 5.
    static const char* names[] = {"", "Bir", "İki", "Üç", "Dört", "Beş"};
    Json profiles = Json::object();
    for (int slot = 1; slot <= 5; ++slot) {
        const bool used = std::find(filled.begin(), filled.end(), slot) != filled.end();
        // Balance is 1000 * slot + 1000: slot 1 holds 2000 and slot 3 holds 4000, the balance the
        // switch test expects. Unused slots are written as JSON null.
        profiles[std::to_string(slot)] =
            used ? Json{{"name", names[slot]}, {"balance", 1000 * slot + 1000}} : Json(nullptr);
    }
    return Json{{"save_version", 2},
                {"active_profile", std::to_string(active)},
                {"global_settings", {{"borderless_fullscreen", false}}},
                {"profiles", profiles}}
        .dump();
}

class ProfileSlots : public testing::MenuScreens {
protected:
    // The screen opens in the constructor, so every test starts with it drawn and the file already
    // saved once by that opening.
    explicit ProfileSlots(const std::vector<int>& filled = {1}, int active = 1)
        : MenuScreens(save_with(filled, active)) {
        show();
        profile_slots_screen::open_profile_slots(game.menus);
        settle();
    }

    // Lists "slot:name" for each non-null profile, in the order the saved file lists them, since
    // ordered_json keeps that order.
    std::vector<std::string> filled_slots() {
        std::vector<std::string> names;
        const Json file = saved();
        for (const auto& [key, profile] : file["profiles"].items())
            if (!profile.is_null())
                names.push_back(key + ":" + profile["name"].get<std::string>());
        return names;
    }

    // Returns the first text starting with "AKTİF PROFİL", or an empty string when the heading is
    // missing.
    std::string title() {
        for (const CanvasItem* item : menu().items(Target("profile_slots")))
            if (item->type == ItemType::Text && item->options.text.starts_with("AKTİF PROFİL"))
                return item->options.text;
        return "";
    }
};

class OneProfile : public ProfileSlots {};

class ProfilesInOneThreeFive : public ProfileSlots {
protected:
    ProfilesInOneThreeFive() : ProfileSlots({1, 3, 5}, 1) {}
};

class OnlyProfileInTwo : public ProfileSlots {
protected:
    OnlyProfileInTwo() : ProfileSlots({2}, 2) {}
};

TEST_F(ProfilesInOneThreeFive, CardsShowEverySlot) {
    // Names are upper-cased in the heading: "Bir" becomes "BIR" with a plain capital I.
    EXPECT_EQ(title(), "AKTİF PROFİL: SLOT 1 - BIR");
    for (const std::string slot : {"1", "3", "5"}) {
        EXPECT_TRUE(has("profile_switch_" + slot)) << slot;
        EXPECT_TRUE(has("profile_rename_" + slot)) << slot;
        EXPECT_TRUE(has("profile_delete_" + slot)) << slot;
        EXPECT_FALSE(has("profile_create_" + slot)) << slot;
    }
    for (const std::string slot : {"2", "4"}) {
        EXPECT_TRUE(has("profile_create_" + slot)) << slot;
        EXPECT_FALSE(has("profile_switch_" + slot)) << slot;
    }
    EXPECT_NE(text("Bakiye: $4000"), nullptr);
    EXPECT_NE(text("Kariyer: 100 P"), nullptr);
    EXPECT_NE(text("AKTİF"), nullptr);
    // Opening the screen saves.
    EXPECT_EQ(filled_slots(), (std::vector<std::string>{"1:Bir", "3:Üç", "5:Beş"}));
}

TEST_F(ProfilesInOneThreeFive, SwitchingKeepsTheOldProfileAndRunsTheNewOne) {
    game.round.balance = 1234;
    press("profile_switch_3");
    EXPECT_EQ(game.profile.active_profile_slot, "3");
    EXPECT_EQ(game.profile.player_name, "Üç");
    EXPECT_EQ(game.round.balance, 4000);
    const Json file = saved();
    EXPECT_EQ(file["active_profile"], "3");
    // The old profile's live balance of 1234 is written back to slot 1 before slot 3's stored 4000
    // is loaded.
    EXPECT_EQ(file["profiles"]["1"]["balance"], 1234);
    EXPECT_EQ(title(), "AKTİF PROFİL: SLOT 3 - ÜÇ");
}

TEST_F(ProfilesInOneThreeFive, SwitchingToTheActiveOrAnEmptySlotOnlyRedraws) {
    game.round.balance = 1500;
    // Slot "1" is the active slot and "2" is empty; neither changes the active profile or the
    // balance.
    for (const std::string slot : {"1", "2"}) {
        switch_profile_slot(game, slot);
        EXPECT_EQ(game.profile.active_profile_slot, "1") << slot;
        EXPECT_EQ(game.round.balance, 1500) << slot;
        // The redraw saves first, as every opening of the screen.
        EXPECT_EQ(saved()["profiles"]["1"]["balance"], 1500) << slot;
    }
}

TEST_F(ProfilesInOneThreeFive, DeletingTheActiveProfileHandsOverToTheFirstOther) {
    t.dialogs->yes_no_answers = {true};
    press("profile_delete_1");
    EXPECT_EQ(t.dialogs->asked, (std::vector<std::string>{"Profil Sil"}));
    // Slot 3 is the first filled slot left after removing slot 1, so it becomes active.
    EXPECT_EQ(game.profile.active_profile_slot, "3");
    EXPECT_EQ(game.profile.player_name, "Üç");
    EXPECT_EQ(filled_slots(), (std::vector<std::string>{"3:Üç", "5:Beş"}));
    EXPECT_TRUE(has("profile_create_1"));
}

TEST_F(ProfilesInOneThreeFive, DeletingAnotherProfileKeepsTheUnsavedProgress) {
    game.round.balance = 7777;
    t.dialogs->yes_no_answers = {true};
    delete_profile_slot(game, "5");
    EXPECT_EQ(game.profile.active_profile_slot, "1");
    // The unsaved balance of 7777 on the active profile survives and is written out by the delete.
    EXPECT_EQ(game.round.balance, 7777);
    EXPECT_EQ(filled_slots(), (std::vector<std::string>{"1:Bir", "3:Üç"}));
    EXPECT_EQ(saved()["profiles"]["1"]["balance"], 7777);
}

TEST_F(ProfilesInOneThreeFive, DeclinedDeleteOnlyRedraws) {
    t.dialogs->yes_no_answers = {false};
    delete_profile_slot(game, "3");
    EXPECT_EQ(filled_slots(), (std::vector<std::string>{"1:Bir", "3:Üç", "5:Beş"}));
    // An empty slot is not even asked about.
    delete_profile_slot(game, "2");
    // Only the declined question for slot 3 was asked.
    EXPECT_EQ(t.dialogs->asked.size(), 1u);
}

TEST_F(OnlyProfileInTwo, DeletingTheLastProfileLeavesAFreshOneInItsPlace) {
    game.round.balance = 9000;
    t.dialogs->yes_no_answers = {true};
    delete_profile_slot(game, "2");
    EXPECT_EQ(game.profile.active_profile_slot, "2");
    // The only profile is replaced in the same slot by a default one: "Oyuncu 2" with a balance of
    // 1000.
    EXPECT_EQ(game.profile.player_name, "Oyuncu 2");
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_EQ(filled_slots(), (std::vector<std::string>{"2:Oyuncu 2"}));
}

TEST_F(OneProfile, NewProfileTakesTheSanitisedNameAndBecomesActive) {
    struct Case {
        std::string slot;
        std::string entered;
        std::string stored;
    };
    // An empty entry becomes "Oyuncu". Spaces are trimmed and inner runs collapsed to one. The
    // long name is cut to 18 characters, "Çokuzunbirisimbudu", counted as characters even though Ç
    // takes two bytes.
    for (const Case& c : {Case{"3", "", "Oyuncu"}, Case{"4", "   Ada    Nur  ", "Ada Nur"},
                          Case{"5", "Çokuzunbirisimbudurgerçekten123", "Çokuzunbirisimbudu"}}) {
        t.dialogs->text_answers = {c.entered};
        press("profile_create_" + c.slot);
        EXPECT_EQ(game.profile.active_profile_slot, c.slot) << c.entered;
        EXPECT_EQ(game.profile.player_name, c.stored) << c.entered;
        EXPECT_EQ(saved()["profiles"][c.slot]["name"], c.stored) << c.entered;
        EXPECT_EQ(saved()["active_profile"], c.slot) << c.entered;
    }
    EXPECT_EQ(t.dialogs->asked, (std::vector<std::string>(3, "Yeni Profil")));
}

TEST_F(OneProfile, CancelledNameChangesNothing) {
    const Json before = saved();
    // nullopt answers play the part of cancelled dialogs, for the create and then the rename.
    t.dialogs->text_answers = {std::nullopt, std::nullopt};
    create_profile_slot(game, "2");
    rename_profile_slot(game, "1");
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(game.profile.player_name, "Bir");
    EXPECT_TRUE(has("profile_create_2"));
    // A filled slot is never created over, and an empty one is not renamed.
    create_profile_slot(game, "1");
    rename_profile_slot(game, "2");
    // Only the first two calls opened a dialog; creating over slot 1 and renaming empty slot 2
    // returned without asking.
    EXPECT_EQ(t.dialogs->asked, (std::vector<std::string>{"Yeni Profil", "Profil İsmi"}));
}

TEST_F(OneProfile, RenamingTheActiveProfileRenamesThePlayer) {
    t.dialogs->text_answers = {"deniz  su"};
    press("profile_rename_1");
    EXPECT_EQ(game.profile.player_name, "deniz su");
    EXPECT_EQ(saved()["profiles"]["1"]["name"], "deniz su");
    // The double space collapses to one, and the heading upper-cases the new name.
    EXPECT_EQ(title(), "AKTİF PROFİL: SLOT 1 - DENIZ SU");
}

TEST_F(OneProfile, BackButtonShowsTheMainMenuAfterAMoment) {
    press("profile_back");
    // The back press does not return to the main menu at once; it does so only after
    // BACK_DELAY_MS.
    EXPECT_FALSE(game.screen.in_menu);
    t.scheduler->advance(profile_slots_screen::BACK_DELAY_MS);
    settle();
    EXPECT_TRUE(game.screen.in_menu);
    EXPECT_TRUE(game.menu_widgets.menu_btn_frame);
}

TEST_F(OneProfile, LaidOutAgainWhenTheWindowChangesSizeWithoutSavingAgain) {
    const auto before = menu().bbox(Target("profile_back"));
    ASSERT_TRUE(before.has_value());
    int saves = 0;
    // save_game is replaced by a counter so the test can show that relayout on resize does not
    // save.
    game.game_actions.save_game = [&saves] { ++saves; };
    t.root.resize(1800, 1000);
    settle();
    const auto after = menu().bbox(Target("profile_back"));
    ASSERT_TRUE(after.has_value());
    // Centred at x 900, half of the new 1800 width.
    EXPECT_NEAR(after->center().x(), 900, 1);
    EXPECT_NE(after->center().y(), before->center().y());
    EXPECT_EQ(saves, 0);
}

} // namespace
} // namespace orvik
