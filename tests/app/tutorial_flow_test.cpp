// The tutorial at the controller: five lessons on their fixed decks, only the taught move
// allowed, no lesson stuck whatever is pressed, and the profile untouched afterwards.
#include <gtest/gtest.h>

#include "../seed_count.h"
#include "app/profile_flow.h"
#include "app/table_fixture.h"
#include "app/tutorial_flow.h"
#include "data/progression_config.h"
#include "data/tutorial_lessons.h"
#include "scene/casino_button.h"
#include "scene/game_screen_ui.h"

namespace orvik {
namespace {

// Fixture that first sets the CLASSIC profile to 5000 with a 200 stake down, records its stats, xp
// and journal size, then enters TUTORIAL, so each test can check that the tutorial hands the
// profile back as it found it.
class TutorialFlow : public testing::TableTest {
protected:
    void SetUp() override {
        // Overrides the base SetUp, so it enters CLASSIC itself before changing the balance.
        enter("CLASSIC");
        game.round.balance = 5000;
        bet(200);
        before_stats = game.progress.stats;
        // xp is kept apart from before_stats because the random-press test moves it per seed and
        // updates only this copy.
        before_xp = game.progress.stats.xp;
        before_journal = game.journal.entries.size();
        // Entering TUTORIAL swaps in the lesson balance of 1000, which later checks compare to the
        // 5000 kept as original_balance.
        enter("TUTORIAL");
    }

    // Presses what the lesson highlights (a chip of 10 while a bet is awaited) and lets the
    // table run; true once the lesson has its result.
    bool press_primary() {
        // The highlighted action arrives as a string; an action not listed here presses nothing,
        // and the table still gets its time.
        const std::string action = tutorial_flow::tutorial_primary_action(game);
        if (action == "bet")
            bet(10);
        else if (action == "start_round")
            game.game_actions.start_round();
        else if (action == "hit")
            game.game_actions.hit();
        else if (action == "stay")
            game.game_actions.stay();
        else if (action == "double")
            game.game_actions.player_double();
        else if (action == "split")
            game.game_actions.player_split();
        // Each press gets 700 ms of virtual time for the flights and pauses it starts.
        advance(700);
        return game.tutorial.round_result.has_value();
    }

    void play_lesson() {
        // At most 40 presses; press_primary does the work inside the condition, which stops as
        // soon as a result is in.
        for (int press = 0; press < 40 && !press_primary(); ++press) {
        }
        // step counts from zero, hence the + 1 in the message.
        ASSERT_TRUE(game.tutorial.round_result) << "lesson " << game.tutorial.step + 1 << " got stuck";
    }

    // The profile as it was before the tutorial, but for its mode.
    void expect_profile_as_before() {
        EXPECT_EQ(game.round.game_mode, "CLASSIC");
        // The 200 stake left down in CLASSIC is expected back in this 5000.
        EXPECT_EQ(game.round.balance, 5000);
        EXPECT_EQ(game.progress.stats.total_games, before_stats.total_games);
        EXPECT_EQ(game.progress.stats.wins, before_stats.wins);
        EXPECT_EQ(game.progress.stats.career_points, before_stats.career_points);
        EXPECT_EQ(game.progress.stats.decisions, before_stats.decisions);
        EXPECT_EQ(game.progress.stats.xp, before_xp);
        EXPECT_EQ(game.journal.entries.size(), before_journal);
        // t.saved() waits for the save writer, so the file read is the last save asked for, looked
        // up under the active slot.
        const auto saved = t.saved()["profiles"][game.profile.active_profile_slot];
        EXPECT_EQ(saved["balance"], 5000);
        EXPECT_EQ(saved["game_mode"], "CLASSIC");
    }

    StatsRecord before_stats;
    std::int64_t before_xp = 0;
    std::size_t before_journal = 0;
};

TEST_F(TutorialFlow, FiveLessonsEndAsTheirScriptsAndGiveTheProfileBack) {
    EXPECT_TRUE(game.tutorial.intro_visible);
    // The lesson balance of 1000 is shown while the profile's 5000 is kept aside.
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_EQ(game.tutorial.original_balance, 5000);
    game.game_actions.start_tutorial();
    struct Script {
        std::string result;
        std::optional<std::pair<std::string, std::string>> split;
        std::int64_t balance; // the lesson's own, paid as the classic table pays the hand
    };
    // Lesson 1 bets the 10 chip pressed by press_primary, leaving 990, and a win pays 20; lessons
    // 2 to 5 start with 100 already down from 1000, so a bust leaves 900, a push returns to 1000,
    // a won double stakes 200 and gets 400, and two won split hands of 100 each pay 200.
    const std::vector<Script> scripts{{"WIN", {}, 990 + 20},
                                      {"BUST", {}, 900},
                                      {"PUSH", {}, 1000},
                                      {"WIN", {}, 800 + 400},
                                      {"SPLIT", {{"WIN", "WIN"}}, 800 + 2 * 200}};
    for (std::size_t k = 0; k < scripts.size(); ++k) {
        SCOPED_TRACE(k + 1);
        // From the second lesson on, each lesson opens with its own 100 stake taken from the 1000,
        // and the run label counts lessons from one.
        if (k > 0) {
            EXPECT_EQ(game.round.balance, 900);
            EXPECT_EQ(game.round.current_bet, 100);
            EXPECT_EQ(game.table_widgets.lbl_run->text().toStdString(),
                      "EĞİTİM: " + std::to_string(k + 1) + "/5");
        }
        play_lesson();
        EXPECT_EQ(game.tutorial.round_result->result, scripts[k].result);
        EXPECT_EQ(game.tutorial.round_result->split_results, scripts[k].split);
        EXPECT_EQ(game.tutorial.round_result->title, game_data::tutorial_scenarios()[k].title);
        // The deck empty at the end shows the lesson drew only the cards it was given.
        EXPECT_TRUE(game.round.deck.empty()) << "every card came from the lesson's deck";
        EXPECT_EQ(game.round.balance, scripts[k].balance);
        EXPECT_EQ(game.round.current_bet, 0);
        EXPECT_EQ(game.table_widgets.lbl_bal->text().toStdString(),
                  "BAKİYE: $" + std::to_string(scripts[k].balance));
        // Redraws so the result panel and its buttons exist before they are searched for.
        game_screen_ui::render_scene(game.table, true);
        const std::string button = k + 1 == scripts.size() ? "EĞİTİMİ BİTİR" : "SONRAKİ DERS";
        EXPECT_FALSE(table().items(Target("tutorial_result")).empty());
        // qobject_cast yields null for widgets that are not OrvikButtons, which then do not match.
        EXPECT_TRUE(
            std::ranges::any_of(game.table_widgets.result_widgets, [&](const QPointer<QWidget>& widget) {
                const auto* shown = qobject_cast<OrvikButton*>(widget.data());
                return shown && shown->text() == button;
            }));
        // After the fifth lesson this returns to the menu instead of starting a sixth.
        game.game_actions.next_tutorial_lesson();
    }
    EXPECT_TRUE(game.screen.in_menu);
    expect_profile_as_before();
}

// Left in the middle, the tutorial starts again at the lesson the player reached, after a save
// and a load too; once the last lesson is done it starts at the first again.
TEST_F(TutorialFlow, ResumesAtTheLessonReachedUntilTheLastIsDone) {
    game.game_actions.start_tutorial();
    play_lesson();
    game.game_actions.next_tutorial_lesson();
    play_lesson();
    // progress.tutorial_step counts the lessons finished, two here, while the third has not
    // started.
    EXPECT_EQ(game.progress.tutorial_step, 2);
    const auto saved = t.saved()["profiles"]["1"];
    // ordered_json keeps the file's key order, so this checks that tutorial_step is the profile's
    // last key.
    EXPECT_EQ(std::prev(saved.end()).key(), "tutorial_step");
    EXPECT_EQ(saved["tutorial_step"], 2);
    // The save holds the profile's balance, not the lesson's 1000.
    EXPECT_EQ(saved["balance"], 5000);

    // Left before the third lesson; entering again resumes there, step being zero-based.
    game.game_actions.back_to_menu(); // MENÜ
    enter("TUTORIAL");
    game.game_actions.start_tutorial();
    EXPECT_EQ(game.tutorial.step, 2);
    EXPECT_EQ(game.table_widgets.lbl_run->text().toStdString(), "EĞİTİM: 3/5");

    game.game_actions.back_to_menu();
    // Reloading from the save file makes the resumed step come from disk, not from memory.
    profile_flow::load_profiles(game, profile_flow::save_file_path(game));
    enter("TUTORIAL");
    game.game_actions.start_tutorial();
    ASSERT_EQ(game.tutorial.step, 2);
    for (std::size_t k = 2; k < game_data::tutorial_scenarios().size(); ++k) {
        play_lesson();
        game.game_actions.next_tutorial_lesson();
    }
    EXPECT_TRUE(game.screen.in_menu);
    // Finishing the last lesson resets the step and drops the key from the save, so the next start
    // is the first lesson.
    EXPECT_EQ(game.progress.tutorial_step, 0);
    EXPECT_FALSE(t.saved()["profiles"]["1"].contains("tutorial_step"));
    enter("TUTORIAL");
    game.game_actions.start_tutorial();
    EXPECT_EQ(game.tutorial.step, 0);
}

TEST_F(TutorialFlow, TakingChipsBackOrAChipTooLargeNeverSticksALesson) {
    game.game_actions.start_tutorial();
    bet(5000); // more than the lesson's balance: nothing placed, still waiting for a chip
    EXPECT_EQ(game.round.current_bet, 0);
    EXPECT_EQ(game.tutorial.stage, "bet");
    // A chip the lesson balance can pay is placed and the lesson becomes ready to deal.
    bet(25);
    EXPECT_EQ(game.tutorial.stage, "ready");
    bet(25); // a second chip is refused
    EXPECT_EQ(game.round.current_bet, 25);
    game.game_actions.add_bet(-25, "#c0392b"); // right-click
    EXPECT_EQ(game.tutorial.stage, "bet");
    EXPECT_EQ(game.tutorial.message, "Bahsi sıfırladın. Eğitim için tekrar bir çip koy.");
    // Clearing a placed chip also sends the lesson back to waiting for a bet.
    bet(10);
    game.game_actions.clear_all_bet();
    EXPECT_EQ(game.tutorial.stage, "bet");
    // play_lesson's first press bets a 10 chip again, and the lesson still ends as scripted.
    play_lesson();
    EXPECT_EQ(game.tutorial.round_result->result, "WIN");

    // A later lesson's own stake taken back asks for a chip, and the lesson goes on.
    game.game_actions.next_tutorial_lesson();
    // Lesson 2's own 100 stake goes back into the balance, making it 1000 again, and the lesson
    // asks for a chip.
    game.game_actions.clear_all_bet();
    EXPECT_EQ(game.round.balance, 1000);
    EXPECT_EQ(tutorial_flow::tutorial_primary_action(game), "bet");
    play_lesson();
    EXPECT_EQ(game.tutorial.round_result->result, "BUST");
}

// A lesson whose move stakes the bet again refuses a chip that would leave the balance short of
// the bet, says why, and takes a smaller one; no lesson can be left with its move unaffordable.
TEST_F(TutorialFlow, AChipThatWouldLeaveTooLittleForTheLessonsMoveIsRefusedWithTheReason) {
    game.progress.current_level = 2; // the rail shows the $1000 chip
    // Set together with the level; entering CLASSIC and then TUTORIAL again builds the rail for
    // them.
    game.progress.stats.xp = 120;
    enter("CLASSIC");
    enter("TUTORIAL");
    game.game_actions.start_tutorial();
    struct Case {
        int lesson;
        std::string hint; // empty: the $1000 chip is taken
        std::string result;
    };
    const std::string too_large =
        " için bakiyende bahis kadar para kalmalı. Bu çip çok büyük; daha küçük bir çip seç.";
    // Lessons 4 and 5 move with a second stake, so a 1000 chip from a 1000 balance is refused
    // there; lessons 2 and 3 take it.
    const std::vector<Case> cases{{4, "DOUBLE" + too_large, "WIN"},
                                  {5, "SPLIT" + too_large, "SPLIT"},
                                  {2, "", "BUST"},
                                  {3, "", "PUSH"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson);
        // step is zero-based, and the lesson is begun directly instead of through the lessons
        // before it.
        game.tutorial.step = c.lesson - 1;
        tutorial_flow::begin_tutorial_lesson(game);
        // Takes back the lesson's own stake so each case bets from the full 1000.
        game.game_actions.clear_all_bet();
        ASSERT_EQ(game.round.balance, 1000);
        bet(1000);
        if (!c.hint.empty()) {
            EXPECT_EQ(game.round.current_bet, 0);
            EXPECT_EQ(game.round.balance, 1000);
            EXPECT_EQ(game.tutorial.message, c.hint);
            EXPECT_EQ(tutorial_flow::tutorial_primary_action(game), "bet");
            // 500 leaves 500 in the balance, enough to stake the bet again for the lesson's move.
            bet(500);
            EXPECT_EQ(game.round.current_bet, 500);
        } else {
            EXPECT_EQ(game.round.current_bet, 1000);
        }
        play_lesson();
        EXPECT_EQ(game.tutorial.round_result->result, c.result);
    }
}

// Outside the player's turn a move does nothing, but KAL says what the table waits for; within
// it the lesson takes its own move and answers any other with its hint.
TEST_F(TutorialFlow, AMoveOutsideThePlayersTurnIsSilentAndWithinItOnlyTheLessonsMoveIsTaken) {
    // The hint a wrong move gets inside the player's turn; the cases below compare messages with
    // it exactly.
    const std::string hint = "Bu derste vurgulanan hamleyi dene. Böylece senaryo bozulmadan ilerler.";
    const std::string silence; // nothing said, heard or dealt
    const std::string taken = "taken";
    struct Case {
        int lesson;
        std::string stage;
        std::string button;
        std::string answer;
    };
    // Stage "bet" presses before any stake, "deal" presses while the deal's cards are still
    // flying, and "play" presses once the deal is done.
    const std::vector<Case> cases{
        {1, "bet", "stay", "Önce bahis koyup DAĞIT ile eli başlat."},
        {1, "bet", "hit", silence},
        {4, "bet", "double", silence},
        {5, "bet", "split", silence},
        {1, "deal", "stay", "Kart dağıtımı tamamlanıyor. Bir an bekleyip tekrar KAL'a bas."},
        {2, "deal", "hit", silence},
        {4, "deal", "double", silence},
        {5, "deal", "split", silence},
        {1, "play", "stay", taken},
        {1, "play", "hit", hint},
        {2, "play", "hit", taken},
        {2, "play", "double", hint},
        {4, "play", "double", taken},
        {4, "play", "stay", hint},
        {5, "play", "split", taken},
        {5, "play", "hit", hint},
    };
    game.game_actions.start_tutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lesson) + " " + c.stage + " " + c.button);
        game.tutorial.step = c.lesson - 1;
        tutorial_flow::begin_tutorial_lesson(game);
        game.game_actions.clear_all_bet();
        if (c.stage != "bet") {
            bet(10);
            game.game_actions.start_round();
            // One and a half flights lands the first card but leaves the deal running; 2000 ms
            // lets it finish.
            advance(c.stage == "deal" ? card_flight::FLIGHT_MS + card_flight::FLIGHT_MS / 2 : 2000);
        }
        // Message, tone count, cards left and hands are taken before the press so the answer can
        // be told apart from no effect.
        const std::string message = game.tutorial.message;
        const std::size_t tones = t.beeper->tones.size();
        const std::size_t cards_left = game.round.deck.size();
        const auto pressed = game.round.player_hands;
        if (c.button == "hit")
            game.game_actions.hit();
        else if (c.button == "stay")
            game.game_actions.stay();
        else if (c.button == "double")
            game.game_actions.player_double();
        else
            game.game_actions.player_split();
        if (c.answer == taken) {
            EXPECT_NE(game.tutorial.message, hint);
            // A taken move shows by a changed hand, a revealed dealer or a step pending in the
            // scheduler.
            EXPECT_TRUE(game.round.player_hands != pressed || game.round.dealer_revealed ||
                        game.round.pending_step);
        } else {
            EXPECT_EQ(game.tutorial.message, c.answer.empty() ? message : c.answer);
            EXPECT_EQ(t.beeper->tones.size() > tones, c.answer == hint); // the hint's click
            EXPECT_EQ(game.round.deck.size(), cards_left);
            EXPECT_EQ(game.round.player_hands, pressed);
        }
        // Lets a taken move run out before the next case begins its lesson again.
        advance(3000);
    }
}

TEST_F(TutorialFlow, KalDuringTheDealersPausesNeverStartsASecondDealer) {
    game.game_actions.start_tutorial();
    bet(10);
    game.game_actions.start_round();
    // 2000 ms is enough for the deal to end and the lesson to reach "play".
    advance(2000);
    ASSERT_EQ(game.tutorial.stage, "play");
    // This first KAL is the lesson's move and starts the dealer's turn.
    game.game_actions.stay();
    int results = 0;
    // KAL and hit are pressed every 20 ms, for at most 4000 ms, through the dealer's pauses until
    // the result is in.
    for (int ms = 0; ms < 4000 && !game.tutorial.round_result; ms += 20) {
        game.game_actions.stay();
        game.game_actions.hit();
        advance(20);
    }
    ASSERT_TRUE(game.tutorial.round_result);
    results += 1;
    EXPECT_EQ(game.tutorial.round_result->result, "WIN");
    // Three dealer cards and an empty deck mean one dealer turn drew one card, not two.
    EXPECT_EQ(game.round.dealer_hand.size(), 3u);
    EXPECT_TRUE(game.round.deck.empty());
    // KAL after the result must not set off another dealer turn.
    game.game_actions.stay();
    advance(3000);
    EXPECT_EQ(game.round.dealer_hand.size(), 3u);
    EXPECT_EQ(results, 1);
}

TEST_F(TutorialFlow, GlowTicksFirstAfter120MsThenEvery140WithOneTimer) {
    game.game_actions.start_tutorial();
    ASSERT_TRUE(game.tutorial.glow_job);
    const double phase = game.tutorial.glow_phase;
    // Just short of the first tick at 120 ms the phase has not moved.
    advance(119);
    EXPECT_EQ(game.tutorial.glow_phase, phase);
    advance(1);
    EXPECT_EQ(game.tutorial.glow_phase, phase + 1);
    // Redraws meanwhile add no second timer.
    for (int i = 0; i < 5; ++i)
        game_screen_ui::render_scene(game.table);
    // The second tick is due 140 ms after the first: 139 ms does nothing, the 140th moves it.
    advance(139);
    EXPECT_EQ(game.tutorial.glow_phase, phase + 1);
    advance(1);
    EXPECT_EQ(game.tutorial.glow_phase, phase + 2);
    // The chips glow while a bet is awaited; DAĞIT after it.
    EXPECT_FALSE(tutorial_flow::tutorial_should_glow_button(game, "DAĞIT"));
    bet(10);
    EXPECT_TRUE(tutorial_flow::tutorial_should_glow_button(game, "DAĞIT"));
    EXPECT_FALSE(tutorial_flow::tutorial_should_glow_button(game, "KAL"));
}

// The lesson ends on a KAL that was glowing: the glow's next tick draws the buttons once more
// without it, and then stops.
TEST_F(TutorialFlow, GlowLeavesTheButtonsWhenTheLessonEnds) {
    game.game_actions.start_tutorial();
    // Counts the action buttons that carry a "tutorial_glow" item.
    const auto glowing = [this] {
        int count = 0;
        for (const auto& widget : game.table_widgets.game_action_buttons)
            if (const auto* button = qobject_cast<const OrvikButton*>(widget.data()))
                count += button->find_withtag("tutorial_glow").empty() ? 0 : 1;
        return count;
    };
    // Presses until KAL is the highlighted move; no press on the way may end the lesson.
    while (tutorial_flow::tutorial_primary_action(game) != "stay")
        ASSERT_FALSE(press_primary());
    // One tick draws the glow on KAL alone.
    advance(tutorial_flow::GLOW_TICK_MS);
    EXPECT_EQ(glowing(), 1);
    play_lesson();
    // The tick after the lesson ends redraws without the glow and leaves no glow job.
    advance(tutorial_flow::GLOW_TICK_MS);
    EXPECT_EQ(glowing(), 0);
    EXPECT_FALSE(game.tutorial.glow_job);
}

// Random presses of every button, every chip of the rail and its right-click, and SIFIRLA
// between the primary actions, KAL during the dealer's pauses among them, at every level's rail:
// each lesson still ends as its script says, and the profile is as it was.
TEST_F(TutorialFlow, RandomPressesNeverStickOrChangeALesson) {
    const std::vector<std::string> results{"WIN", "BUST", "PUSH", "WIN", "SPLIT"};
    // The number of seeds comes from seed_count, called with 5.
    const int seeds = testing::seed_count(5);
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE(seed);
        Random chaos(static_cast<std::uint64_t>(seed));
        // Levels 2 to 6 in turn, so each level's rail is used.
        const int level = 2 + seed % 5;
        game.progress.current_level = level;
        // xp is taken from the level's XP_THRESHOLDS entry, and before_xp follows it so the
        // profile check compares against this seed's value.
        game.progress.stats.xp = XP_THRESHOLDS[static_cast<std::size_t>(level - 1)].second;
        before_xp = game.progress.stats.xp;
        // Entering CLASSIC and then TUTORIAL rebuilds the rail for the new level.
        enter("CLASSIC");
        enter("TUTORIAL");
        std::vector<std::int64_t> chips;
        for (const QPointer<QWidget>& widget : game.table_widgets.game_chip_buttons)
            if (const auto* chip = qobject_cast<const ChipButton*>(widget.data()))
                chips.push_back(chip->value());
        // The 1000 chip must be on the rail at each of these levels so that oversized chips are
        // tried.
        ASSERT_NE(std::ranges::find(chips, 1000), chips.end()) << "the rail of level " << level;
        game.game_actions.start_tutorial();
        for (std::size_t k = 0; k < results.size(); ++k) {
            // At most 60 random presses per lesson, ending early if one finishes it.
            for (int press = 0; press < 60 && !game.tutorial.round_result; ++press) {
                // Values past 7 fall to press_primary, so the taught move is also pressed among
                // the others.
                switch (chaos.randint(0, 9)) {
                case 0:
                    game.game_actions.hit();
                    break;
                case 1:
                    game.game_actions.stay();
                    break;
                case 2:
                    game.game_actions.player_double();
                    break;
                case 3:
                    game.game_actions.player_split();
                    break;
                case 4:
                    game.game_actions.surrender();
                    break;
                case 5:
                    bet(chaos.choice(chips));
                    break;
                case 6:
                    game.game_actions.add_bet(-chaos.choice(chips), "#fff");
                    break;
                case 7:
                    game.game_actions.clear_all_bet();
                    break;
                default:
                    press_primary();
                    break;
                }
                // Random gaps let presses land during flights and the dealer's pauses.
                advance(chaos.randint(0, 300));
            }
            // After the random presses, play_lesson must still reach the scripted result.
            play_lesson();
            EXPECT_EQ(game.tutorial.round_result->result, results[k]) << "lesson " << k + 1;
            game.game_actions.next_tutorial_lesson();
        }
        expect_profile_as_before();
    }
}

// Through every lesson, press by press: the lesson panel leaves every card and the marker over
// the hand in play in sight, and the button the lesson asks for is never drawn dimmed.
TEST_F(TutorialFlow, TheLessonPanelCoversNoCardAndItsButtonIsLit) {
    Canvas& canvas = table();
    // The panel's box is the union of its rectangles filled with #071018.
    const auto panel_box = [&]() -> std::optional<QRectF> {
        std::optional<QRectF> box;
        for (const CanvasItem* item : canvas.items(Target("tutorial_panel")))
            if (item->fill() == "#071018" && item->type == ItemType::Rectangle)
                box = box ? box->united(*canvas.bbox(item->id)) : *canvas.bbox(item->id);
        return box;
    };
    game.game_actions.start_tutorial();
    std::size_t looked = 0;
    for (std::size_t lesson = 0; lesson < game_data::tutorial_scenarios().size(); ++lesson) {
        for (int press = 0; press < 40 && !game.tutorial.round_result; ++press) {
            game_screen_ui::render_scene(game.table);
            // Checked only while the lesson panel is drawn.
            if (const auto panel = panel_box()) {
                for (const CanvasItem* item : canvas.items()) {
                    const bool card = item->has_tag("card");
                    const bool marker =
                        item->type == ItemType::Text && item->options.text == "▼ ŞU ANKİ EL ▼";
                    if (!card && !marker)
                        continue;
                    // Counts the items compared, so the test fails if nothing was ever looked at.
                    ++looked;
                    EXPECT_FALSE(panel->intersects(*canvas.bbox(item->id)))
                        << "lesson " << lesson + 1 << ", press " << press;
                }
            }
            const std::string label =
                tutorial_flow::tutorial_action_label(tutorial_flow::tutorial_primary_action(game));
            for (const auto& widget : game.table_widgets.game_action_buttons) {
                const auto* button = static_cast<OrvikButton*>(widget.data());
                // Skipped while a card is in flight, when the buttons are not judged.
                if (button->text() == label && !game.round.animating) {
                    EXPECT_TRUE(button->drawn_active()) << label << " in lesson " << lesson + 1;
                }
            }
            press_primary();
        }
        ASSERT_TRUE(game.tutorial.round_result) << "lesson " << lesson + 1 << " got stuck";
        game.game_actions.next_tutorial_lesson();
        // Lets the layouts place the next lesson's widgets before its first redraw.
        settle();
    }
    EXPECT_GT(looked, 0u);
}

// Each lesson's result, the split lesson's two hands among them, stands above the player's cards
// and totals, its shadow too, so that the hand it speaks of stays in sight.
TEST_F(TutorialFlow, TheLessonsResultLeavesThePlayersHandInSight) {
    Canvas& canvas = table();
    game.game_actions.start_tutorial();
    bool split_seen = false;
    for (std::size_t lesson = 0; lesson < game_data::tutorial_scenarios().size(); ++lesson) {
        play_lesson();
        game_screen_ui::render_scene(game.table);
        std::optional<QRectF> panel;
        // The result panel's box is the union of its rectangles filled with #071018.
        for (const CanvasItem* item : canvas.items(Target("tutorial_result")))
            if (item->type == ItemType::Rectangle && item->fill() == "#071018")
                panel = panel ? panel->united(*canvas.bbox(item->id)) : *canvas.bbox(item->id);
        ASSERT_TRUE(panel) << "lesson " << lesson + 1;
        // Widened 5 to the right and 6 down to cover the panel's shadow.
        const QRectF with_shadow = panel->adjusted(0, 0, 5, 6);
        split_seen |= game.round.is_split;
        std::size_t looked = 0;
        for (const CanvasItem* item : canvas.items()) {
            const auto box = canvas.bbox(item->id);
            // Only cards centred in the lower half of the table count as the player's.
            const bool card = item->has_tag("card") && box->center().y() > canvas.height() / 2.0;
            const bool total = item->type == ItemType::Text && (item->options.text.starts_with("EL ") ||
                                                                item->options.text.starts_with("OYUNCU: "));
            if (!card && !total)
                continue;
            ++looked;
            EXPECT_FALSE(with_shadow.intersects(*box))
                << "lesson " << lesson + 1 << ": " << item->options.text;
        }
        // A plain hand gives at least two cards and its total; a split gives two such hands.
        EXPECT_GE(looked, game.round.is_split ? 6u : 3u) << "lesson " << lesson + 1;
        game.game_actions.next_tutorial_lesson();
        settle();
    }
    // Makes sure the split lesson was among those checked.
    EXPECT_TRUE(split_seen);
}

} // namespace
} // namespace orvik
