/*
 * Tests how the game loads, repairs, writes and guards its save file. Each test builds a
 * `testing::TestGame`, optionally seeded with a save text and a folder, and captures diagnostic
 * lines with `DiagnosticCapture`. It then checks the captured lines, the loaded game state, the
 * on-screen notices and the bytes the next save writes. The small helpers build version-2 save
 * texts and read back folders and captured lines. Load cases run at start-up, where the load's
 * lines come last, so tests compare only the tail of the capture. Writes can run in the background
 * through `save_writer`, so tests wait on it before reading the file.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "app/profile_flow.h"
#include "app/progress_flow.h"
#include "app/screen_flow.h"
#include "app/test_game.h"
#include "platform/diagnostics.h"
#include "services/json_values.h"
#include "services/progression_service.h"
#include "services/save_manager.h"
#include "ui/notices.h"

namespace orvik {
namespace {

namespace sm = save_manager;
using Json = nlohmann::ordered_json;
using Game = BlackjackVelmoraMaster;

// Reads in binary mode so the text comes back byte for byte with no newline translation, as the
// byte-exact comparisons below need; a missing file reads as an empty string.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes the text unchanged in binary mode with no trailing newline, so a later `read_text`
// returns exactly `text`.
void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Path of the save file the game under test reads and writes in its save folder.
std::filesystem::path save_path(const testing::TestGame& t) {
    return t.save_dir() / "kayit.json";
}

// The files of a save folder besides the lock the game holds there.
std::vector<std::string> folder_entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // Only the folder's direct entries are listed; the lock file is left out because a running
    // game always holds it, and including it would make every count one larger.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "kayit.json.kilit")
            names.push_back(entry.path().filename().string());
    }
    // Sorting makes the result independent of directory iteration order, so lists compare equal
    // regardless of the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// The last `count` diagnostic lines: those of the load, which comes last at start-up.
std::vector<std::string> last_lines(const DiagnosticCapture& capture, std::size_t count) {
    // Capped at the number of lines captured, so asking for more lines than exist returns all of
    // them rather than stepping before `begin()`.
    const auto& lines = capture.lines();
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
}

// A version-2 file whose active slot is `active`, `profiles` being the text of its "profiles".
std::string v2(const std::string& active, const std::string& profiles) {
    // Pastes `active` and `profiles` in unescaped, so callers must pass valid JSON fragments; the
    // "profiles" text may be any JSON value, which lets tests feed lists, nulls and texts in its
    // place.
    return R"({"save_version": 2, "active_profile": ")" + active + R"(", "profiles": )" + profiles + "}";
}

// A version-2 file with one profile, in the active slot "1".
std::string one_profile(const std::string& profile) {
    // Wraps a single profile object as slot "1" of a version-2 file that names "1" as active.
    return v2("1", R"({"1": )" + profile + "}");
}

// One start-up load case: a label for the trace, the file text to load, and checks run against the
// loaded game.
struct LoadCase {
    const char* name;
    std::string file;
    // Called with the game after its load finished; it holds the case's own expectations beyond
    // the success line checked for every case.
    std::function<void(const Game&)> expect;
};

// Files as players and older versions leave them, each loaded at start-up.
TEST(SaveLoad, RepairsEveryStoredValue) {
    // Each case loads a file that should load without error, so every case must end with the
    // success line and must not ask for a first-profile setup.
    const std::vector<LoadCase> cases = {
        {"active key outside the slots falls back to slot 1",
         v2("7", R"({"1": {"name": "Bir"}, "2": {"name": "İki"}})"),
         [](const Game& g) {
             // Slot "7" is not one of the slots, so the active slot falls back to "1", which holds
             // a profile.
             EXPECT_EQ(g.profile.active_profile_slot, "1");
             EXPECT_EQ(g.profile.player_name, "Bir");
         }},
        {"active key outside the slots with slot 1 empty takes the first filled slot",
         v2("7", R"({"1": null, "4": {"name": "Dört"}, "5": {"name": "Beş"}})"),
         [](const Game& g) {
             // Slot "1" is null, so the fallback takes the lowest filled slot, "4", not "5".
             EXPECT_EQ(g.profile.active_profile_slot, "4");
             EXPECT_EQ(g.profile.player_name, "Dört");
         }},
        {"an empty active slot gives way to the first filled one",
         v2("1", R"({"3": {"name": "Üç"}, "5": {"name": "Beş"}})"),
         [](const Game& g) {
             // The named active slot "1" is missing from the file, so it stays empty and the
             // lowest filled slot "3" becomes active.
             EXPECT_EQ(g.profile.active_profile_slot, "3");
             EXPECT_EQ(g.profile.player_name, "Üç");
             EXPECT_FALSE(g.profile.profile_slots.at("1").has_value());
             EXPECT_TRUE(g.profile.profile_slots.at("5").has_value());
         }},
        {"slots that are not objects, empty objects and unknown keys are empty",
         v2("1", R"({"1": [], "2": {}, "3": "dolu", "6": {"name": "Altı"}, "4": {"name": "D"}})"),
         [](const Game& g) {
             // "1", "2" and "3" hold a list, an empty object and a text, and "6" is no slot, so
             // "4" is the only filled slot and becomes active.
             EXPECT_EQ(g.profile.active_profile_slot, "4");
             // The slot map always holds the five slots "1" to "5" whatever keys the file has, so
             // "6" is dropped rather than added.
             EXPECT_EQ(g.profile.profile_slots.size(), 5u);
             for (const char* empty : {"1", "2", "3", "5"})
                 EXPECT_FALSE(g.profile.profile_slots.at(empty).has_value()) << empty;
         }},
        {"a profile from before the coach has it off, no decisions and hands without lines",
         one_profile(R"({"stats": {"wins": 2}, "settings": {"sound_on": false},
                         "hand_journal": [{"no": 1, "result": "KAZANDI", "bet": 10, "net": "+10"}]})"),
         [](const Game& g) {
             // The profile's settings lack `hint_on`, so the coach comes up off; the stored
             // `sound_on` of false does not affect it.
             EXPECT_FALSE(g.profile.settings.hint_on);
             EXPECT_EQ(g.progress.stats.decisions, 0);
             EXPECT_EQ(g.progress.stats.best_decisions, 0);
             ASSERT_EQ(g.journal.entries.size(), 1u);
             // A journal record without "hints" loads with an empty hint list rather than being
             // dropped.
             EXPECT_TRUE(g.journal.entries.front().hints.empty());
         }},
        {"a negative balance is 0", one_profile(R"({"balance": -50})"),
         [](const Game& g) { EXPECT_EQ(g.round.balance, 0); }},
        {"a balance that is no number is 1000", one_profile(R"({"balance": "abc"})"),
         [](const Game& g) { EXPECT_EQ(g.round.balance, 1000); }},
        {"a fractional balance is cut toward zero", one_profile(R"({"balance": 2500.9})"),
         [](const Game& g) { EXPECT_EQ(g.round.balance, 2500); }},
        {"a balance written as text is read", one_profile(R"({"balance": " 250 "})"),
         [](const Game& g) { EXPECT_EQ(g.round.balance, 250); }},
        {"blanks in a name collapse", one_profile(R"({"name": "  Ali \t  Veli  "})"),
         [](const Game& g) { EXPECT_EQ(g.profile.player_name, "Ali Veli"); }},
        {"a name is cut to 18 letters, not bytes", one_profile(R"({"name": "ŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞ"})"),
         [](const Game& g) { EXPECT_EQ(g.profile.player_name, "ŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞŞ"); }},
        {"a name of blanks is Oyuncu", one_profile(R"({"name": "   "})"),
         [](const Game& g) { EXPECT_EQ(g.profile.player_name, "Oyuncu"); }},
        {"a profile without a name is named after its slot", v2("2", R"({"2": {"balance": 5}})"),
         [](const Game& g) {
             EXPECT_EQ(g.profile.player_name, "Oyuncu 2");
             EXPECT_EQ(g.profile.profile_slots.at("2")->at("name"), "Oyuncu 2");
         }},
        {"old theme ids are renamed and merged",
         one_profile(R"({"unlocked_themes": ["TURK BAYRAGI", "KLASİK", "NEON_NOIR", ""]})"),
         [](const Game& g) {
             // Expected list after the old ids are renamed, duplicates merged and the empty id
             // dropped.
             EXPECT_EQ(g.progress.unlocked_themes, (std::vector<std::string>{"NEON_NOIR", "KLASİK"}));
         }},
        {"a completed run below the target is open again",
         one_profile(R"({"balance": 3000, "stats": {"current_run_completed": true}})"),
         [](const Game& g) {
             EXPECT_FALSE(g.progress.stats.current_run_completed);
             EXPECT_FALSE(g.round.is_run_complete);
         }},
        {"a completed run at the target stays complete",
         one_profile(R"({"balance": 6000, "stats": {"current_run_completed": true}})"),
         [](const Game& g) {
             EXPECT_TRUE(g.progress.stats.current_run_completed);
             EXPECT_TRUE(g.round.is_run_complete);
             // Keeping a completed run also lifts the highest and best-run balances to the stored
             // balance of 6000.
             EXPECT_EQ(g.progress.stats.highest_bal, 6000);
             EXPECT_EQ(g.progress.stats.best_run_balance, 6000);
         }},
        {"an older single-profile file becomes slot 1", R"({"player_name": "Eski", "balance": 2500})",
         [](const Game& g) {
             EXPECT_EQ(g.profile.player_name, "Eski");
             EXPECT_EQ(g.round.balance, 2500);
             // The older layout's "player_name" becomes the "name" key of the slot-1 record.
             EXPECT_EQ(g.profile.profile_slots.at("1")->at("name"), "Eski");
             for (const char* empty : {"2", "3", "4", "5"})
                 EXPECT_FALSE(g.profile.profile_slots.at(empty).has_value()) << empty;
         }},
        {"full screen stored in the profile's settings starts windowed",
         one_profile(R"({"settings": {"borderless_fullscreen": true}})"),
         [](const Game& g) {
             EXPECT_FALSE(g.profile.settings.borderless_fullscreen);
             // A full-screen flag stored per profile is ignored, and the installation-wide setting
             // comes up false.
             EXPECT_EQ(g.profile.global_settings["borderless_fullscreen"], false);
         }},
        {"full screen is the installation's setting",
         R"({"active_profile": "1", "global_settings": {"borderless_fullscreen": 1}, "profiles": {"1": {}}})",
         [](const Game& g) {
             // The integer 1 in `global_settings` is taken as true. This file has no
             // "save_version" key, yet its "profiles" are still read as slots.
             EXPECT_TRUE(g.profile.settings.borderless_fullscreen);
             EXPECT_EQ(g.profile.global_settings["borderless_fullscreen"], true);
         }},
        {"the journal keeps its last 30 records",
         [] {
             // Builds 50 well-formed records numbered 1 to 50, plus one malformed entry.
             Json journal = Json::array();
             for (int no = 1; no <= 50; ++no)
                 journal.push_back({{"no", no}, {"result", "KAZANDI"}});
             // A text at the front is not a record; it must be skipped and must not count toward
             // the 30 kept.
             journal.insert(journal.begin(), "not a record");
             return one_profile(Json{{"hand_journal", journal}}.dump());
         }(),
         [](const Game& g) {
             ASSERT_EQ(g.journal.entries.size(), 30u);
             // Of records 1 to 50, the last 30 are kept: 50 − 30 + 1 = 21 is the first.
             EXPECT_EQ(g.journal.entries.front().no, 21);
             EXPECT_EQ(g.journal.entries.back().no, 50);
             // A record without "net" loads with "+0".
             EXPECT_EQ(g.journal.entries.back().net, "+0");
         }},
        {"the deck count of the profile builds the shoe", one_profile(R"({"settings": {"deck_count": 8}})"),
         [](const Game& g) {
             EXPECT_EQ(g.engine.deck_count, 8);
             // The shoe is built from the deck count: 8 decks × 52 cards = 416 cards.
             EXPECT_EQ(g.round.deck.size(), 416u);
         }},
        {"a deck count of none still deals from one deck", one_profile(R"({"settings": {"deck_count": 0}})"),
         [](const Game& g) { EXPECT_EQ(g.round.deck.size(), 52u); }},
        {"a deck count that is no number is 6", one_profile(R"({"settings": {"deck_count": "çok"}})"),
         [](const Game& g) { EXPECT_EQ(g.engine.deck_count, 6); }},
        {"the race memory is bounded",
         one_profile(
             R"({"race_player_memory": {"bust_rate": 3.5, "samples": -3, "hit_rate": "0.5", "x": 1}})"),
         [](const Game& g) {
             // Out-of-range and wrong-kind values in the race memory: 3.5 is clamped to 1.0, −3
             // samples become 0, and the text "0.5" is read as a number.
             EXPECT_DOUBLE_EQ(g.race.player_memory.bust_rate, 1.0);
             EXPECT_EQ(g.race.player_memory.samples, 0);
             EXPECT_DOUBLE_EQ(g.race.player_memory.hit_rate, 0.5);
             // `avg_bet_ratio` is absent from the file, so it takes 0.1; the unknown key "x" is
             // ignored.
             EXPECT_DOUBLE_EQ(g.race.player_memory.avg_bet_ratio, 0.1);
         }},
        {"shards hold one count of at least 0 for every accessory",
         one_profile(R"({"accessory_shards": {"VISKI": "4", "YOK": 3, "WINSTON": -2, "PARLIAMENT": "x"},
                         "stats": {"accessory_shard_win_counter": -4}})"),
         [](const Game& g) {
             // Every accessory gets one count, 26 in all, whether or not the file names it; the
             // unknown key "YOK" is dropped.
             EXPECT_EQ(g.progress.accessory_shards.size(), 26u);
             // The text "4" is read as the number 4, while the negative count and the non-numeric
             // text both become 0.
             EXPECT_EQ(g.progress.accessory_shards.at("VISKI"), 4);
             EXPECT_EQ(g.progress.accessory_shards.at("WINSTON"), 0);
             EXPECT_EQ(g.progress.accessory_shards.at("PARLIAMENT"), 0);
             EXPECT_FALSE(g.progress.accessory_shards.contains("YOK"));
             EXPECT_EQ(g.progress.stats.accessory_shard_win_counter, 0);
         }},
        {"experience below the level's floor is raised to it",
         one_profile(R"({"current_level": 3, "stats": {"xp": 10, "current_level": 1, "prestige": -2}})"),
         [](const Game& g) {
             EXPECT_EQ(g.progress.current_level, 3);
             EXPECT_EQ(g.progress.stats.current_level, 3);
             // Level 3 has an experience floor of 300, so a stored xp of 10 is raised to it. The
             // top-level "current_level" wins over the level in "stats".
             EXPECT_EQ(g.progress.stats.xp, 300);
             EXPECT_EQ(g.progress.stats.prestige, 0);
         }},
        {"a level above the table has no floor", one_profile(R"({"current_level": 9, "stats": {"xp": 7}})"),
         [](const Game& g) {
             // Level 9 lies past the floor table, so xp 7 is kept as it is.
             EXPECT_EQ(g.progress.current_level, 9);
             EXPECT_EQ(g.progress.stats.xp, 7);
         }},
        {"the profile's career points outrank its stats",
         one_profile(R"({"career_points": 500, "stats": {"career_points": 20}})"),
         [](const Game& g) { EXPECT_EQ(g.progress.stats.career_points, 500); }},
        {"an unknown card theme is the classic one, an old id is renamed",
         v2("2", R"({"1": {"settings": {"theme": "YOK"}}, "2": {"settings": {"theme": "SEYTAN"}}})"),
         [](const Game& g) {
             // The active slot "2" gets its stored old id renamed; the inactive slot "1" keeps its
             // unknown theme unchanged in its record, since only the applied settings are
             // repaired.
             EXPECT_EQ(g.profile.settings.theme, "ŞEYTAN");
             EXPECT_EQ(g.profile.profile_slots.at("1")->at("settings").at("theme"), "YOK");
         }},
        {"a tutorial is never resumed", one_profile(R"({"game_mode": "TUTORIAL"})"),
         [](const Game& g) { EXPECT_EQ(g.round.game_mode, "CLASSIC"); }},
        {"a race is never resumed", one_profile(R"({"game_mode": "RACE", "balance": 4321})"),
         [](const Game& g) {
             EXPECT_EQ(g.round.game_mode, "CLASSIC");
             // The race mode is dropped on load, yet the balance it was saved with is still what
             // the next snapshot writes.
             EXPECT_EQ(profile_flow::snapshot_profile_data(g)["balance"], 4321);
         }},
        {"ten successful runs own the level-2 run card",
         one_profile(R"({"balance": 1200, "stats": {"successful_runs": 10}})"),
         [](const Game& g) {
             // Ten successful runs grant run-card level 2, which also unlocks the run-card theme
             // after the classic one.
             EXPECT_EQ(g.progress.stats.run_card_level, 2);
             EXPECT_EQ(g.progress.unlocked_themes, (std::vector<std::string>{"KLASİK", "RUN_KARTI"}));
         }},
        {"the collection counts distinct owned themes and accessories",
         one_profile(R"({"unlocked_themes": ["KLASİK", "PARA", "KLASIK"],
                         "unlocked_accessories": ["VISKI", "YOK", "VISKI", 7]})"),
         [](const Game& g) { EXPECT_EQ(g.progress.stats.collection_count, 3); }},
    };
    // Each case gets a fresh capture and a fresh game with the same seed, so lines and state never
    // leak from one case to the next.
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        DiagnosticCapture capture;
        // Seed 1234 fixes the shoe's shuffle; the second argument is the save text the game loads
        // at construction.
        testing::TestGame t(1234, c.file);
        // A successful load ends the start-up diagnostics with exactly one success line.
        EXPECT_EQ(last_lines(capture, 1),
                  std::vector<std::string>{"[OK] Profil ilerlemesi başarıyla yüklendi!"});
        // A loaded profile never triggers the first-profile setup.
        EXPECT_FALSE(t.game->profile.first_profile_setup);
        c.expect(*t.game);
    }
}

// A save file that cannot be loaded, together with the prefix its first error line must start with
// and the info line that ends its output.
struct FailureCase {
    const char* name;
    std::string file;
    const char* error_line;
    const char* info_line;
};

// A file the game cannot use starts a fresh profile, and the file is kept beside the save
// under a new name, so that the next save cannot destroy the player's progress.
TEST(SaveLoad, UnusableFileIsKeptAndAFreshProfileStarts) {
    // Prefix for text that does not parse as JSON. The other prefix below is for text that parses
    // but has no usable layout.
    const char* const damaged = "[HATA] JSON dosyası bozuk: ";
    const char* const damaged_info = "[INFO] Bozuk kayıt yerine güvenli yeni profil başlatılıyor...";
    const char* const failed = "[HATA] Yükleme sırasında hata: ";
    const char* const failed_info = "[INFO] Kayıt yüklenemediği için güvenli yeni profil başlatılıyor...";
    const std::vector<FailureCase> cases = {
        {"cut-off text", R"({"save_version": 2, "profiles": {"1": {"name": "Ya)", damaged, damaged_info},
        {"a top value that is no object", "[1, 2]", failed, failed_info},
        {"profiles that are a list", R"({"save_version": 2, "profiles": [{"name": "Bir"}]})", failed,
         failed_info},
        {"profiles that are null", R"({"save_version": 2, "active_profile": "1", "profiles": null})", failed,
         failed_info},
        {"profiles that are a text", R"({"save_version": 2, "profiles": "1"})", failed, failed_info},
        {"a versioned file without profiles", R"({"save_version": 2, "balance": 5000})", failed, failed_info},
        {"a value nested a million levels deep",
         one_profile(R"({"name": "Derin", "eski": )" + std::string(1'000'000, '[') +
                     std::string(1'000'000, ']') + "}"),
         failed, failed_info},
    };
    // Name the kept copy must have: the save file name, ".bozuk-", then eight date digits and six
    // time digits.
    const std::regex kept_name(R"(kayit\.json\.bozuk-\d{8}-\d{6})");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        DiagnosticCapture capture;
        testing::TestGame t(1234, c.file);
        const Game& g = *t.game;

        // An unusable file ends start-up with three lines: the error, the warning naming the kept
        // copy, and the info line.
        const std::vector<std::string> lines = last_lines(capture, 3);
        ASSERT_EQ(lines.size(), 3u);
        // `rfind(prefix, 0)` returns 0 only when the line starts with the prefix; the rest of the
        // line carries the parser's own message.
        EXPECT_EQ(lines[0].rfind(c.error_line, 0), 0u) << lines[0];
        EXPECT_EQ(lines[2], c.info_line);
        const std::vector<std::string> files = folder_entries(t.save_dir());
        // Besides the lock, the folder holds only the kept copy: the damaged save was moved aside,
        // and the fresh profile has not been written yet.
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(std::regex_match(files[0], kept_name)) << files[0];
        EXPECT_EQ(lines[1],
                  "[UYARI] Bozuk kayıt dosyası şu adla saklandı: " + (t.save_dir() / files[0]).string());
        // The kept copy holds the damaged text byte for byte, including the million-level nesting.
        EXPECT_EQ(read_text(t.save_dir() / files[0]), c.file);

        // One notice on screen names the kept file; it goes by itself.
        EXPECT_EQ(g.window.notices, std::vector<std::string>{
                                        "Kayıt dosyası bozuktu; yeni bir profille başlandı. Eski dosya \"" +
                                        files[0] + "\" adıyla saklandı."});
        // Above every screen, also those built after it.
        EXPECT_EQ(t.root.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), g.window.notice_label);
        // Lets the notice's display time pass so that it hides itself.
        t.settle(notices::NOTICE_MS);
        EXPECT_TRUE(g.window.notices.empty());
        EXPECT_FALSE(g.window.notice_label->isVisibleTo(&t.root));

        // The fresh profile asks for a first-profile setup, sits in slot "1" with default name and
        // balance, and leaves slots "2" to "5" empty.
        EXPECT_TRUE(g.profile.first_profile_setup);
        EXPECT_EQ(g.profile.player_name, "Oyuncu 1");
        EXPECT_EQ(g.round.balance, 1000);
        EXPECT_EQ(g.profile.active_profile_slot, "1");
        EXPECT_TRUE(g.profile.profile_slots.at("1").has_value());
        EXPECT_FALSE(g.profile.profile_slots.at("2").has_value());

        // The next save writes a new file and leaves the kept one alone.
        profile_flow::save_game(*t.game);
        // The save creates a new "kayit.json" next to the kept copy instead of overwriting it.
        EXPECT_EQ(t.saved()["profiles"]["1"]["name"], "Oyuncu 1");
        // The kept copy is unchanged after the save.
        EXPECT_EQ(read_text(t.save_dir() / files[0]), c.file);
    }
}

// A file that loads with some values repaired; `warnings` lists the exact warning lines expected,
// in the order the load emits them.
struct RepairCase {
    const char* name;
    std::string file;
    std::vector<std::string> warnings;
    std::function<void(const Game&)> expect;
};

// A value the load cannot take as it is costs only that value: it is repaired with one warning
// naming the profile and the key, and every profile of the file loads.
TEST(SaveLoad, BadValuesAreRepairedOneByOneWithAWarningEach) {
    // Repairs of out-of-range amounts and levels clamp to these ceilings, and the warning text
    // prints the same decimal number.
    const std::string ceiling = std::to_string(profile_codec::AMOUNT_CEILING);
    const std::string level_ceiling = std::to_string(profile_codec::LEVEL_CEILING);
    // Builds the expected warning text: the profile as "slot (name)", the dotted key path, the
    // stored value as compact JSON, and the value used in its place.
    const auto warning = [](const std::string& profile, const std::string& key, const std::string& stored,
                            const std::string& repaired) {
        return "[UYARI] Profil " + profile + ": \"" + key + "\" değeri " + stored +
               " kullanılamadı; yerine " + repaired + " alındı.";
    };
    // The warnings follow the load's own key order, not the file's; for example, the race memory's
    // "samples" comes before "bust_rate".
    const std::vector<RepairCase> cases = {
        {"a prestige that is no number",
         one_profile(R"({"name": "Bir", "stats": {"prestige": "çok"}})"),
         {warning("1 (Bir)", "stats.prestige", R"("çok")", "0")},
         [](const Game& g) { EXPECT_EQ(g.progress.stats.prestige, 0); }},
        {"counters of the wrong kind in a profile not played now",
         v2("1", R"({"1": {"name": "İyi", "balance": 700},
                     "2": {"name": "Kötü", "stats": {"wins": {"çok": 1}, "losses": null, "xp": [3]}}})"),
         {warning("2 (Kötü)", "stats.wins", R"({"çok":1})", "0"),
          warning("2 (Kötü)", "stats.losses", "null", "0"), warning("2 (Kötü)", "stats.xp", "[3]", "0")},
         [](const Game& g) {
             EXPECT_EQ(g.round.balance, 700);
             // The inactive slot "2" is repaired in its stored record too, not only in the profile
             // in play.
             const Json& other = *g.profile.profile_slots.at("2");
             EXPECT_EQ(other["stats"]["wins"], 0);
             EXPECT_EQ(other["stats"]["losses"], 0);
         }},
        {"money and levels past the 64-bit range are held at their ceilings",
         one_profile(R"({"name": "Zengin", "balance": 1e30, "career_points": 18446744073709551615,
                         "current_level": 9223372036854775807, "stats": {"total_bet": 1e400}})"),
         {warning("1 (Zengin)", "balance", "1e+30", ceiling),
          warning("1 (Zengin)", "career_points", "18446744073709551615", ceiling),
          warning("1 (Zengin)", "current_level", "9223372036854775807", level_ceiling),
          warning("1 (Zengin)", "stats.total_bet", "1.7976931348623157e+308", ceiling)},
         [](const Game& g) {
             // Each overflowing number is clamped to its ceiling rather than wrapped or rejected.
             EXPECT_EQ(g.round.balance, profile_codec::AMOUNT_CEILING);
             EXPECT_EQ(g.progress.stats.career_points, profile_codec::AMOUNT_CEILING);
             EXPECT_EQ(g.progress.current_level, profile_codec::LEVEL_CEILING);
             EXPECT_EQ(g.progress.stats.total_bet, profile_codec::AMOUNT_CEILING);
         }},
        {"a negative balance and a text that is no number",
         one_profile(R"({"name": "Eksi", "balance": -50, "career_points": "bol"})"),
         {warning("1 (Eksi)", "balance", "-50", "0"),
          warning("1 (Eksi)", "career_points", R"("bol")", "100")},
         [](const Game& g) {
             EXPECT_EQ(g.round.balance, 0);
             // A non-numeric career_points text falls back to 100, its default, while the negative
             // balance is raised to 0.
             EXPECT_EQ(g.progress.stats.career_points, 100);
         }},
        {"race memory of the wrong kinds",
         one_profile(R"({"name": "Yarış", "race_player_memory": {"bust_rate": "yüksek", "samples": null,
                         "hit_rate": [0.5], "double_rate": 1.5, "race_wins": 2}})"),
         {warning("1 (Yarış)", "race_player_memory.samples", "null", "0"),
          warning("1 (Yarış)", "race_player_memory.double_rate", "1.5", "1.0"),
          warning("1 (Yarış)", "race_player_memory.hit_rate", "[0.5]", "0.0"),
          warning("1 (Yarış)", "race_player_memory.bust_rate", R"("yüksek")", "0.0")},
         [](const Game& g) {
             // The wrong-kind rates become 0.0 and 1.5 is clamped to 1.0; the valid "race_wins" of
             // 2 is kept.
             EXPECT_EQ(g.race.player_memory.samples, 0);
             EXPECT_DOUBLE_EQ(g.race.player_memory.double_rate, 1.0);
             EXPECT_DOUBLE_EQ(g.race.player_memory.bust_rate, 0.0);
             EXPECT_EQ(g.race.player_memory.race_wins, 2);
         }},
        {"records of the wrong kind",
         one_profile(R"({"name": "Tür", "stats": "bozuk", "race_player_memory": null, "settings": [6],
                         "skin_progress": {"theme_winnings": {"ŞEYTAN": "çok", "KLASİK": 40}},
                         "accessory_shards": {"VISKI": "dört"}})"),
         {warning("1 (Tür)", "stats", R"("bozuk")", "{}"),
          warning("1 (Tür)", "accessory_shards.VISKI", R"("dört")", "0"),
          warning("1 (Tür)", "skin_progress.theme_winnings.ŞEYTAN", R"("çok")", "0"),
          warning("1 (Tür)", "race_player_memory", "null", "{}"),
          warning("1 (Tür)", "settings", "[6]", "{}")},
         [](const Game& g) {
             // "stats" was a text, so it is replaced with an empty object, and each counter takes
             // its default.
             EXPECT_EQ(g.progress.stats.total_games, 0);
             EXPECT_EQ(g.progress.skin_progress.theme_winnings.at("ŞEYTAN"), 0);
             EXPECT_EQ(g.progress.skin_progress.theme_winnings.at("KLASİK"), 40);
             // "settings" was a list, so the deck count takes its default of 6.
             EXPECT_EQ(g.profile.settings.deck_count, 6);
         }},
        {"a coach switch that is no yes or no",
         one_profile(R"({"name": "İpucu", "settings": {"hint_on": "evet"}})"),
         {warning("1 (İpucu)", "settings.hint_on", R"("evet")", "false")},
         [](const Game& g) { EXPECT_FALSE(g.profile.settings.hint_on); }},
        {"decision counters of the wrong kind, and more best decisions than decisions",
         v2("1", R"({"1": {"name": "Bir", "stats": {"decisions": "on", "best_decisions": 5}},
                     "2": {"name": "İki", "stats": {"decisions": 4, "best_decisions": 9}}})"),
         {warning("1 (Bir)", "stats.decisions", R"("on")", "0"),
          warning("1 (Bir)", "stats.best_decisions", "5", "0"),
          warning("2 (İki)", "stats.best_decisions", "9", "4")},
         [](const Game& g) {
             EXPECT_EQ(g.progress.stats.decisions, 0);
             EXPECT_EQ(g.progress.stats.best_decisions, 0);
             // Best decisions can never exceed decisions: 9 is cut to 4 in slot "2". In slot "1",
             // decisions fall to 0, so the 5 becomes 0 as well.
             EXPECT_EQ((*g.profile.profile_slots.at("2"))["stats"]["best_decisions"], 4);
         }},
        {"a deck count past what a shoe holds",
         one_profile(R"({"name": "Deste", "settings": {"deck_count": 600}})"),
         {warning("1 (Deste)", "settings.deck_count", "600", "8")},
         [](const Game& g) { EXPECT_EQ(g.round.deck.size(), 416u); }},
        {"a name that is no text",
         v2("4", R"({"4": {"name": 42}})"),
         {warning("4 (Oyuncu 4)", "name", "42", R"("Oyuncu 4")")},
         [](const Game& g) { EXPECT_EQ(g.profile.player_name, "Oyuncu 4"); }},
        {"slots that are no profiles are named",
         v2("1", R"({"1": {"name": "Bir"}, "2": "dolu", "3": null, "7": {"name": "Yedi"}})"),
         {R"([UYARI] Profil 2: kayıt bir profil değil ("dolu"); yuva boş sayıldı.)",
          R"([UYARI] Profil 7: kayıt tanınmayan yuva ({"name":"Yedi"}); yuva boş sayıldı.)"},
         [](const Game& g) { EXPECT_FALSE(g.profile.profile_slots.at("2").has_value()); }},
    };
    // Each case is loaded, saved, and then loaded again from the saved text.
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        DiagnosticCapture capture;
        testing::TestGame t(1234, c.file);
        std::vector<std::string> warnings;
        // Only warning lines are compared; info and success lines around them are ignored.
        std::ranges::copy_if(capture.lines(), std::back_inserter(warnings),
                             [](const std::string& line) { return line.starts_with("[UYARI]"); });
        EXPECT_EQ(warnings, c.warnings);
        // Repairs never stop the load: the last line is still the success line.
        EXPECT_EQ(capture.lines().back(), "[OK] Profil ilerlemesi başarıyla yüklendi!");
        EXPECT_FALSE(t.game->profile.first_profile_setup);
        // Repairs are reported only as diagnostic lines, never as an on-screen notice.
        EXPECT_TRUE(t.game->window.notices.empty());
        c.expect(*t.game);

        // The repaired values are what the next save writes; read again, nothing is left to repair.
        profile_flow::save_game(*t.game);
        DiagnosticCapture again;
        // Loads the text just written into a second game, with its own capture opened before it.
        testing::TestGame reread(1234, t.saved_text());
        // The saved values are the repaired ones, so the second load finds nothing to warn about.
        EXPECT_FALSE(again.contains("[UYARI]"));
    }
}

// With no save file, start-up logs the missing file and asks for a first-profile setup, and
// nothing is written to the folder beyond the lock.
TEST(SaveLoad, NoFileStartsAFreshProfile) {
    DiagnosticCapture capture;
    testing::TestGame t;
    EXPECT_EQ(last_lines(capture, 1),
              std::vector<std::string>{"[INFO] Kayıt dosyası bulunamadı. Yeni profil başlatılıyor..."});
    EXPECT_TRUE(t.game->profile.first_profile_setup);
    EXPECT_TRUE(folder_entries(t.save_dir()).empty());
}

// Moves the save aside twice at the same moment; the second copy must get a new name.
TEST(SaveLoad, KeptCopiesNeverOverwriteEachOther) {
    testing::TestGame t;
    // A fixed moment makes the kept names predictable; only their date and time digits come from
    // it.
    const QDateTime moment(QDate(2026, 12, 16), QTime(10, 15, 0));
    write_text(save_path(t), "birinci");
    DiagnosticCapture capture;
    // Returns the kept path as text, or an empty string when `keep_damaged_save` returns no path.
    const auto kept = [&] { return sm::keep_damaged_save(save_path(t), moment).value_or("").string(); };
    EXPECT_EQ(kept(), (t.save_dir() / "kayit.json.bozuk-20261216-101500").string());
    write_text(save_path(t), "ikinci");
    // Same moment again: the name is taken, so "-2" is appended instead of overwriting the first
    // copy.
    EXPECT_EQ(kept(), (t.save_dir() / "kayit.json.bozuk-20261216-101500-2").string());

    EXPECT_EQ(read_text(t.save_dir() / "kayit.json.bozuk-20261216-101500"), "birinci");
    EXPECT_EQ(read_text(t.save_dir() / "kayit.json.bozuk-20261216-101500-2"), "ikinci");
    // Keeping a copy moves the save file away rather than copying it, so no save file remains.
    EXPECT_FALSE(std::filesystem::exists(save_path(t)));
    // Each copy kept logs exactly one line.
    EXPECT_EQ(capture.lines().size(), 2u);
}

// A file exactly as the game writes it: 4-space indent, letters as they are, keys in the file's
// order, no line break at the end; one played profile in slot 2.
const char* const CANONICAL_FILE = R"json({
    "save_version": 2,
    "active_profile": "2",
    "global_settings": {
        "borderless_fullscreen": false
    },
    "profiles": {
        "1": null,
        "2": {
            "name": "Ayşe",
            "balance": 2750,
            "career_points": 340,
            "current_level": 3,
            "stats": {
                "total_games": 12,
                "wins": 7,
                "losses": 4,
                "pushes": 1,
                "highest_bal": 3100,
                "blackjacks": 1,
                "career_points": 340,
                "xp": 420,
                "surrenders": 1,
                "accessory_shard_win_counter": 3,
                "total_runs": 0,
                "successful_runs": 0,
                "current_run_completed": false,
                "best_run_balance": 3100,
                "run_card_level": 0,
                "total_bet": 1450,
                "double_wins": 1,
                "split_wins": 0,
                "current_win_streak": 2,
                "best_win_streak": 3,
                "collection_count": 4,
                "current_level": 3,
                "prestige": 0,
                "completed_sets": 0,
                "decisions": 9,
                "best_decisions": 7
            },
            "achievements": {
                "blackjack_hunter": false,
                "blackjack_master": false,
                "calm_under_pressure": false,
                "casino_legend": false,
                "collector": false,
                "comeback": false,
                "double_down": false,
                "double_master": false,
                "double_specialist": false,
                "fifty_games": false,
                "first_blackjack": false,
                "first_prestige": false,
                "first_set": false,
                "first_win": true,
                "golden_streak": false,
                "high_roller": false,
                "house_breaker": false,
                "million_table": false,
                "pit_boss_hunter": false,
                "prestige_regular": false,
                "push_collector": false,
                "push_legend": false,
                "royal_streak": false,
                "run_apprentice": false,
                "run_card_1": false,
                "run_card_2": false,
                "run_card_3": false,
                "run_card_4": false,
                "run_card_5": false,
                "run_finisher": false,
                "seven_streak": false,
                "six_figure_bettor": false,
                "smart_exit": false,
                "split_master": false,
                "split_mastery": false,
                "split_specialist": false,
                "table_grinder": false,
                "table_marathon": false,
                "ten_streak": false,
                "ten_wins": false,
                "vault_builder": false,
                "veteran_player": false,
                "whale": false
            },
            "unlocked_themes": [
                "KLASİK",
                "ŞEYTAN",
                "KIZIL KADIFE"
            ],
            "unlocked_accessories": [
                "VISKI"
            ],
            "accessory_shards": {
                "MARLBORO_GOLD": 0,
                "VISKI": 8,
                "KEHRIBAR_TESBIH": 0,
                "PARLIAMENT": 0,
                "ALTIN_ZIPPO": 0,
                "PURO_KUTUSU": 0,
                "DERI_CUZDAN": 0,
                "KRISTAL_KULLUK": 0,
                "NAZAR_BONCUGU": 0,
                "KRAVAT_IGNESI": 0,
                "TOFAS_ANAHTAR": 0,
                "BMW_ANAHTAR": 0,
                "TABANCA_MERMISI": 0,
                "OKEY_TASI": 0,
                "RENAULT_ANAHTAR": 0,
                "GUMUS_ZIPPO": 0,
                "YUZ_DOLAR": 0,
                "AMERICAN_EXPRESS": 0,
                "CASIO_SAAT": 0,
                "DOLMA_KALEM": 0,
                "IPHONE_17": 0,
                "TEKEL_2000": 0,
                "WINSTON": 2,
                "SEYTAN_TESBIHI": 0,
                "PLASTIK_CAKMAK": 0,
                "PLATIN_CASINO_ANAHTARI": 0
            },
            "accessory_slots": [
                null,
                "VISKI",
                null,
                null
            ],
            "hand_journal": [
                {
                    "no": 11,
                    "result": "KAZANDI",
                    "bet": 100,
                    "net": "+100",
                    "player": 20,
                    "dealer": 18,
                    "mode": "Klasik",
                    "hints": [
                        "İpucu: PES ET daha iyiydi (-%50.0, KAL -%54.3)"
                    ]
                },
                {
                    "no": 12,
                    "result": "KAYBETTİ",
                    "bet": 50,
                    "net": "-50",
                    "player": "19/22",
                    "dealer": 20,
                    "mode": "Run",
                    "hints": []
                }
            ],
            "skin_progress": {
                "theme_winnings": {
                    "ŞEYTAN": 450
                }
            },
            "race_player_memory": {
                "samples": 4,
                "avg_bet_ratio": 0.25,
                "double_rate": 0.5,
                "hit_rate": 0.3333333333333333,
                "comeback_rate": 0.0,
                "bust_rate": 0.125,
                "race_wins": 1,
                "race_losses": 2
            },
            "game_mode": "RUN",
            "settings": {
                "deck_count": 4,
                "sound_on": false,
                "theme": "ŞEYTAN",
                "table_theme": "KIZIL KADIFE",
                "hint_on": true
            }
        },
        "3": null,
        "4": null,
        "5": null
    }
})json";

// Loading and saving a file in the game's own layout reproduces it exactly: the same key order,
// indent, unescaped letters and no trailing newline.
TEST(SaveRoundTrip, CanonicalFileIsWrittenBackByteForByte) {
    testing::TestGame t(1234, CANONICAL_FILE);
    profile_flow::save_game(*t.game);
    // The output must match exactly; any added key, change of order or change of escaping fails
    // the test.
    EXPECT_EQ(t.saved_text(), CANONICAL_FILE);
}

// Five profiles played a little, each written, read back and written again unchanged.
TEST(SaveRoundTrip, PlayedProfilesSurviveLoadAndSave) {
    // A game with no save file, then filled slot by slot; each iteration writes its slot, and the
    // last one leaves slot "5" active.
    testing::TestGame first;
    Game& g = *first.game;
    for (int slot = 1; slot <= 5; ++slot) {
        // Resets the live profile to defaults before each slot, so values set for one slot do not
        // carry into the next.
        profile_flow::apply_profile_data(g, sm::get_default_profile_data("Oyuncu " + std::to_string(slot)));
        g.profile.active_profile_slot = std::to_string(slot);
        // Each slot gets distinct values; for example, slot 3 gets balance 1000 + 137 × 3 = 1411.
        g.round.balance = 1000 + 137 * slot;
        g.progress.current_level = slot;
        g.progress.stats.wins = 3 * slot;
        g.progress.stats.xp = 50 * slot;
        g.progress.achievements["first_win"] = true;
        g.progress.unlocked_themes.push_back("ŞEYTAN");
        g.progress.unlocked_accessories = {"VISKI"};
        g.progress.accessory_slots[2] = "VISKI";
        g.progress.accessory_shards["WINSTON"] = slot;
        g.progress.skin_progress.theme_winnings["ŞEYTAN"] = 2500 * slot;
        g.race.player_memory.hit_rate = 0.3;
        g.profile.settings.deck_count = slot == 5 ? 8 : 4;
        // 31 records, one more than the journal keeps, so the save must trim to 30.
        for (int no = 1; no <= 31; ++no)
            g.journal.entries.push_back({no, "KAZANDI", 100, "+100", Json(21), Json("-"), "Klasik"});
        // Fills any missing profile fields before the save, so the written record is complete.
        profile_flow::ensure_profile_fields(g);
        profile_flow::save_game(g);
    }
    const std::string written = first.saved_text();
    // The 31st record is trimmed on save, leaving 30 in the written slot.
    EXPECT_EQ(first.saved()["profiles"]["3"]["hand_journal"].size(), 30u);

    // A different seed shows the text alone restores the state: the active slot and the deck count
    // of 8 come from the file.
    testing::TestGame second(99, written);
    EXPECT_EQ(second.game->profile.active_profile_slot, "5");
    EXPECT_EQ(second.game->engine.deck_count, 8);
    profile_flow::save_game(*second.game);
    // Saving the reloaded game writes the same bytes, so nothing drifts across a load–save cycle.
    EXPECT_EQ(second.saved_text(), written);
}

// Keys the game does not know, at the profile, stats, settings and skin_progress levels, and in an
// inactive slot, are written back unchanged.
TEST(SaveRoundTrip, UnknownKeysOfOlderVersionsSurvive) {
    const std::string file = v2("1", R"({
        "1": {"name": "Eski", "favori_renk": "mor", "stats": {"wins": 2, "eski_sayac": 7},
              "settings": {"sound_on": false, "ses_seviyesi": 3, "borderless_fullscreen": true},
              "skin_progress": {"theme_winnings": {"ŞEYTAN": 40}, "parlaklik": 2}},
        "2": {"name": "Diğer", "notlar": ["a", "b"]}})");
    testing::TestGame t(1234, file);
    profile_flow::save_game(*t.game);
    const Json out = t.saved();
    const Json& active = out["profiles"]["1"];

    EXPECT_EQ(active["favori_renk"], "mor");
    EXPECT_EQ(active["stats"]["eski_sayac"], 7);
    EXPECT_EQ(active["stats"]["wins"], 2);
    EXPECT_EQ(active["settings"]["ses_seviyesi"], 3);
    EXPECT_EQ(active["settings"]["sound_on"], false);
    // Full screen is the one known setting that leaves the profile's settings; it is not kept as
    // an unknown key.
    EXPECT_FALSE(active["settings"].contains("borderless_fullscreen"));
    EXPECT_EQ(active["skin_progress"]["parlaklik"], 2);
    EXPECT_EQ(active["skin_progress"]["theme_winnings"]["ŞEYTAN"], 40);
    EXPECT_EQ(out["profiles"]["2"]["notlar"], Json::parse(R"(["a", "b"])"));
    // Unknown keys come after the ones the game writes.
    EXPECT_EQ(std::prev(active.end()).key(), "favori_renk");
}

// A single-profile file of the older layout is written back as version 2, with its profile in slot
// "1".
TEST(SaveRoundTrip, OlderFileIsWrittenInTheSlotLayout) {
    testing::TestGame t(1234, R"({"player_name": "Eski", "balance": 2500, "eski_anahtar": 1})");
    profile_flow::save_game(*t.game);
    const Json out = t.saved();

    std::vector<std::string> keys;
    for (auto item = out.begin(); item != out.end(); ++item)
        keys.push_back(item.key());
    // The top-level keys are written in exactly this order, and the older file's top-level keys do
    // not survive at the top.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"save_version", "active_profile", "global_settings", "profiles"}));
    EXPECT_EQ(out["save_version"], 2);
    EXPECT_EQ(out["active_profile"], "1");
    EXPECT_EQ(out["global_settings"], Json::parse(R"({"borderless_fullscreen": false})"));
    EXPECT_EQ(out["profiles"]["1"]["name"], "Eski");
    EXPECT_EQ(out["profiles"]["1"]["balance"], 2500);
    // The older file's unknown key moves into the slot-1 record instead of being lost.
    EXPECT_EQ(out["profiles"]["1"]["eski_anahtar"], 1);
    for (const char* empty : {"2", "3", "4", "5"})
        EXPECT_TRUE(out["profiles"][empty].is_null()) << empty;
}

// A mode, the balance held aside before it began (none when unset), and the balance and mode the
// snapshot must record.
struct SnapshotCase {
    const char* mode;
    std::optional<std::int64_t> held_before;
    std::int64_t saved_balance;
    const char* saved_mode;
};

// A race or a tutorial plays with a balance of its own; the profile keeps the one it had, 0
// included. One that set nothing aside plays on the profile's own balance.
TEST(SaveSnapshot, ModesWithABalanceOfTheirOwnStoreTheBalanceBefore) {
    // RACE and TUTORIAL record the held balance, 0 included, and come back as CLASSIC. With
    // nothing held, the live 7000 is stored, and RUN is kept as it is.
    const std::vector<SnapshotCase> cases = {
        {"RACE", 2500, 2500, "CLASSIC"},         {"RACE", 0, 0, "CLASSIC"},
        {"RACE", std::nullopt, 7000, "CLASSIC"}, {"TUTORIAL", 0, 0, "CLASSIC"},
        {"TUTORIAL", 800, 800, "CLASSIC"},       {"RUN", std::nullopt, 7000, "RUN"},
    };
    for (const SnapshotCase& c : cases) {
        SCOPED_TRACE(c.mode);
        testing::TestGame t;
        Game& g = *t.game;
        g.round.game_mode = c.mode;
        g.round.balance = 7000;
        // Only the mode in play gets a held balance, so the other mode's holder cannot affect the
        // result.
        g.race.original_balance = g.round.game_mode == "RACE" ? c.held_before : std::nullopt;
        g.tutorial.original_balance = g.round.game_mode == "TUTORIAL" ? c.held_before : std::nullopt;
        const Json record = profile_flow::snapshot_profile_data(g);
        EXPECT_EQ(record["balance"], c.saved_balance);
        EXPECT_EQ(record["game_mode"], c.saved_mode);
        // Taking a snapshot leaves the live balance untouched.
        EXPECT_EQ(g.round.balance, 7000);
    }
}

// Each name cleans to the expected text, and the cleaned text cleans to itself, so a stored name
// is stable across loads.
TEST(SaveProfile, NamesAreCleanedAsTheSlotsScreenStoresThem) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  Ali \n  Veli ", "Ali Veli"},
        {"", "Oyuncu"},
        {" \t ", "Oyuncu"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQR"},
        {"Çağrı Şenol Öztürkoğlu", "Çağrı Şenol Öztürk"},
        // Cut at a blank: the name must clean to itself when it is loaded again.
        {"Bozglobal_settiuk El", "Bozglobal_settiuk"},
    };
    for (const auto& [given, cleaned] : cases) {
        // Whitespace runs collapse to one blank, empty or blank names become "Oyuncu", and names
        // are cut to 18 letters. For example, "Çağrı Şenol Öztürk" is exactly 18 letters, so the
        // rest of the last word is dropped.
        EXPECT_EQ(sm::sanitize_profile_name(given), cleaned) << given;
        // "Bozglobal_settiuk El" is cut to its first 18 letters, "Bozglobal_settiuk " with a
        // trailing blank; trimming leaves 17 letters, which clean to themselves.
        EXPECT_EQ(sm::sanitize_profile_name(cleaned), cleaned) << given;
    }
}

// A record with bad values, as a profile switch might meet one, is applied repaired.
TEST(SaveProfile, AProfileWithBadValuesIsAppliedRepaired) {
    // A game that starts with no save file, whose live profile is replaced below.
    testing::TestGame t;
    Game& g = *t.game;
    const Json bad =
        Json::parse(R"({"name": "Yeni", "balance": "çok", "current_level": 3, "stats": {"xp": [1]}})");
    // Applying a record outside of start-up goes through the same repairs as a load.
    profile_flow::apply_profile_data(g, bad);
    EXPECT_EQ(g.profile.player_name, "Yeni");
    EXPECT_EQ(g.round.balance, 1000);
    // The list xp of [1] is repaired to 0, then raised to level 3's floor of 300; the non-numeric
    // balance falls back to 1000.
    EXPECT_EQ(g.progress.stats.xp, 300);
}

// Levelling up and prestige each write the save without an explicit save call.
TEST(SaveWrite, WritesAreAnnouncedAndTheLevelUpAndPrestigeSave) {
    testing::TestGame t;
    Game& g = *t.game;
    // 130 xp is enough for level 2, so `check_level` levels up and saves.
    g.progress.stats.xp = 130;
    DiagnosticCapture capture;
    progress_flow::check_level(g);
    // The save runs in the background, so the test waits before checking the success line and the
    // file.
    g.save_writer.wait();
    EXPECT_EQ(capture.lines().back(), "[OK] İlerleme başarıyla kaydedildi!");
    EXPECT_EQ(t.saved()["profiles"]["1"]["current_level"], 2);

    // Level 6 is set so that the prestige goes ahead; afterwards the saved file shows prestige 1
    // and the level reset to 1.
    g.progress.current_level = 6;
    progress_flow::perform_prestige(g);
    EXPECT_EQ(t.saved()["profiles"]["1"]["stats"]["prestige"], 1);
    EXPECT_EQ(t.saved()["profiles"]["1"]["current_level"], 1);
}

// Resets the limit of the size of files this process writes when it goes.
struct FileSizeLimit {
    // Lowers only the soft limit, keeping the hard limit. Raising it back in the destructor needs
    // a hard limit at least as high as the old soft one, which is kept.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // test process.
        previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Restores the old limit and the old signal handler, in the reverse order of the constructor.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous_handler);
    }
    // Limits in force before the constructor ran, restored by the destructor.
    rlimit before{};
    void (*previous_handler)(int) = nullptr;
};

// A disk that fills up in the middle of a save leaves the old file whole.
TEST(SaveWrite, AFailedWriteLeavesTheOldFileWhole) {
    // The first save writes a small default file; its text is the baseline.
    testing::TestGame t;
    Game& g = *t.game;
    profile_flow::save_game(g);
    // The limit below is sized from this text: 100 bytes more than the old file.
    const std::string before = t.saved_text();

    // Thirty long journal records make the next file more than 100 bytes larger than the old one,
    // so that write must hit the limit.
    for (int no = 1; no <= 30; ++no)
        g.journal.entries.push_back({no, "KAYBETTİ", 250, "-250", Json("20/22"), Json(19), "Klasik"});
    g.round.balance = 5;
    DiagnosticCapture capture;
    {
        // The limit applies only inside this block, including the wait for the background write to
        // finish.
        FileSizeLimit limit(before.size() + 100);
        profile_flow::save_game(g);
        g.save_writer.wait();
    }
    // The failed write logs one error line and nothing else: no success line and no second
    // attempt.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].rfind("[HATA] Dosya yazma hatası: ", 0), 0u) << capture.lines()[0];
    EXPECT_EQ(t.saved_text(), before);
    // The old file is byte-identical, and the partial write left no temporary file in the folder.
    EXPECT_EQ(folder_entries(t.save_dir()), std::vector<std::string>{"kayit.json"});

    // With the limit lifted, the next save writes the pending state, so the failure lost nothing.
    profile_flow::save_game(g);
    EXPECT_EQ(t.saved()["profiles"]["1"]["balance"], 5);
}

// Every failed save prints its line; the first of the run also shows a notice, which goes by
// itself.
TEST(SaveWrite, AnUnwritableFolderIsReportedAndTheGameGoesOn) {
    // A game whose save is aimed at a path under a plain file, which cannot be created as a
    // folder.
    testing::TestGame t;
    Game& g = *t.game;
    // A regular file takes the place where the save path needs a folder, so every write under it
    // fails.
    write_text(t.save_dir() / "dosya", "bir klasör değil");
    g.round.balance = 777;
    DiagnosticCapture capture;
    // Two saves, each waited for and settled, so both failures are reported before the checks.
    for (int save = 0; save < 2; ++save) {
        profile_flow::save_profiles(g, t.save_dir() / "dosya" / "kayit.json");
        g.save_writer.wait();
        t.settle();
    }
    // Each failed save logs its own error line.
    ASSERT_EQ(capture.lines().size(), 2u);
    for (const std::string& line : capture.lines())
        EXPECT_TRUE(line.starts_with("[HATA] Dosya yazma hatası: ")) << line;
    // A failed save leaves the game state as it was; play goes on.
    EXPECT_EQ(g.round.balance, 777);
    // The file standing in the way is never overwritten or removed.
    EXPECT_EQ(read_text(t.save_dir() / "dosya"), "bir klasör değil");
    // Only the first failure shows a notice; the second adds none.
    ASSERT_EQ(g.window.notices.size(), 1u);
    EXPECT_TRUE(g.window.notices[0].starts_with("İlerleme kaydedilemedi (")) << g.window.notices[0];
    EXPECT_TRUE(g.window.notice_label->isVisibleTo(&t.root));
    EXPECT_EQ(g.window.notice_label->text().toStdString(), g.window.notices[0]);
    // After its display time, the notice hides itself and is removed from the list.
    t.settle(notices::NOTICE_MS);
    EXPECT_TRUE(g.window.notices.empty());
}

// A second copy of the game on the same folder says so and never writes over the first one's
// save, nor clears what the first one is writing; the first one's lock goes with it.
TEST(SaveFolder, OneGameAtATimeWritesTheFolder) {
    // Both games use this one temporary folder, so they contend for the same lock.
    const QTemporaryDir shared;
    const std::filesystem::path folder = shared.path().toStdString();
    // A leftover in-progress write; the second game must leave it alone, and a later owner must
    // remove it.
    const std::filesystem::path stale = folder / "kayit.json.yaziliyor-1-0";
    auto first = std::make_unique<testing::TestGame>(
        1234, one_profile(R"({"name": "Birinci", "balance": 2500})"), folder);
    // Save text the first game wrote at start-up, used to show the second game never changes it.
    const std::string before = read_text(save_path(*first));
    write_text(stale, "ilk oyunun yazdığı");
    {
        DiagnosticCapture capture;
        // Opening the second copy while the first still holds the lock.
        testing::TestGame second(99, std::nullopt, folder);
        Game& g = *second.game;
        // The second copy logs that it will not save, and it still loads the first copy's profile.
        EXPECT_TRUE(capture.contains(
            "[UYARI] Oyun bu kayıt klasöründe zaten açık; bu kopya ilerlemeyi kaydetmeyecek."));
        EXPECT_EQ(g.profile.player_name, "Birinci");
        ASSERT_EQ(g.window.notices.size(), 1u);
        EXPECT_TRUE(g.window.notices[0].starts_with("Oyun bu klasörde başka bir pencerede zaten açık."))
            << g.window.notices[0];
        g.round.balance = 5;
        profile_flow::save_game(g);
        // The save attempt is refused with a warning line, not a write error.
        g.save_writer.wait();
        EXPECT_EQ(capture.lines().back(),
                  "[UYARI] İlerleme kaydedilmedi: oyun bu kayıt klasöründe başka bir pencerede açık");
    }
    // The first copy's save and its in-progress file are both unchanged after the second copy
    // closes.
    EXPECT_EQ(read_text(save_path(*first)), before);
    EXPECT_EQ(read_text(stale), "ilk oyunun yazdığı");
    first->game->round.balance = 2600;
    profile_flow::save_game(*first->game);
    EXPECT_EQ(first->saved()["profiles"]["1"]["balance"], 2600);
    // Destroying the first game releases its lock on the folder.
    first.reset();

    // Once the first game is gone, the next one owns the folder and clears the stale write.
    DiagnosticCapture capture;
    testing::TestGame third(7, std::nullopt, folder);
    // The third game owns the folder, so saving is not switched off.
    EXPECT_FALSE(third.game->profile.saving_off.has_value());
    // Owning the folder, the third game removes the leftover write at start-up and logs its path.
    EXPECT_TRUE(capture.contains("[INFO] Yarım kalmış kayıt yazımı silindi: " + stale.string()));
    EXPECT_FALSE(std::filesystem::exists(stale));
    third.game->round.balance = 3333;
    profile_flow::save_game(*third.game);
    EXPECT_EQ(third.saved()["profiles"]["1"]["balance"], 3333);
}

// A second copy says that it will not save wherever the player can play: at every table it is
// sat down at, not only over the menus at its start; once at a time, and never in the copy that
// saves.
TEST(SaveFolder, ASecondCopySaysSoAtEveryTableToo) {
    // The first game takes the lock, so `second` runs with saving off.
    const QTemporaryDir shared;
    const std::filesystem::path folder = shared.path().toStdString();
    testing::TestGame first(1234, std::nullopt, folder);
    testing::TestGame second(99, std::nullopt, folder);
    Game& g = *second.game;
    // The notice shown at start-up; each table must show this same text again.
    const std::vector<std::string> at_start = g.window.notices;
    ASSERT_EQ(at_start.size(), 1u);
    second.root.show();
    for (const char* mode : {"CLASSIC", "RUN", "RACE", "TUTORIAL"}) {
        SCOPED_TRACE(mode);
        // Waits for the current notice to expire, so the check below proves the table showed it
        // anew.
        second.settle(notices::NOTICE_MS);
        ASSERT_TRUE(g.window.notices.empty());
        // Entering the same table twice must still show the notice only once.
        screen_flow::transition_to_game(g, mode);
        screen_flow::transition_to_game(g, mode);
        second.settle();
        // Exactly the start-up notice is shown again, no more and no less.
        EXPECT_EQ(g.window.notices, at_start);
        EXPECT_TRUE(g.window.notice_label->isVisibleTo(&second.root));
        screen_flow::back_to_menu(g);
    }
    // The copy that saves never shows the notice at a table.
    screen_flow::transition_to_game(*first.game, "CLASSIC");
    EXPECT_TRUE(first.game->window.notices.empty());
}

} // namespace
} // namespace orvik
