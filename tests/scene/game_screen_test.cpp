/*
 * Tests for the blackjack table screen that setup_game_ui builds. The fixture opens the screen in
 * a chosen mode on a TestGame. Each test then sets round, progress or tutorial state, calls
 * build_chip_controls, update_labels or render_scene, and checks the widgets and canvas items that
 * result. Helpers find canvas text by tag and prefix, find card faces by the centre of their
 * bounding box, and read the chip rail's scroll offset. Timed behaviour such as the layout retry
 * and the resize debounce is driven through the test scheduler's advance, so nothing waits on real
 * time.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "app/test_game.h"
#include "scene/casino_button.h"
#include "scene/game_screen_ui.h"

namespace orvik {
namespace {

using namespace game_screen_ui;

// Picks the card's colour from its suit: hearts and diamonds get "#e74c3c" and every other suit
// gets "#111". For example, card("7", "♥") is red and card("K", "♠") is dark.
Card card(std::string rank, std::string suit) {
    const bool red = suit == "♥" || suit == "♦";
    return {std::move(rank), std::move(suit), red ? "#e74c3c" : "#111"};
}

class GameScreen : public ::testing::Test {
protected:
    // The mode and in_menu are set before setup_game_ui runs, because the screen is built from
    // them. The root is then shown and settled, because the canvas draws nothing until it is
    // visible (see NothingIsDrawnInTheMenuOrBeforeTheCanvasIsShown).
    void open(const std::string& mode = "CLASSIC") {
        // As a screen switch does: whatever the container held goes first.
        for (QWidget* child : game.window.main_container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->deleteLater();
        // deleteLater only queues the deletion. Flushing DeferredDelete here removes the old
        // widgets before the new screen is built, so later child counts see only the new ones.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.round.game_mode = mode;
        game.screen.in_menu = false;
        setup_game_ui(game.table);
        t.root.show();
        settle();
    }

    // Lets the layouts place the widgets and the pending redraws run.
    void settle() { t.settle(100); }

    // Dereferences the canvas pointer without a check, so it is valid only after setup_game_ui has
    // run.
    Canvas& table() { return *game.table_widgets.canvas; }
    // Expected positions are written relative to cx() and h(), so they hold at whatever size the
    // layout gives the canvas.
    double cx() { return table().width() / 2.0; }
    double h() { return table().height(); }

    // The table's text of that tag whose text starts with `prefix`.
    const CanvasItem* text(const std::string& prefix, const std::string& tag = "ui_text") {
        // Returns the first match in stacking order, or nullptr, which tests use to assert that a
        // line is absent.
        for (const CanvasItem* item : table().items(Target(tag)))
            if (item->type == ItemType::Text && item->options.text.starts_with(prefix))
                return item;
        return nullptr;
    }

    // Whether a card face showing `rank` is drawn with its top-left corner at (x, y): its
    // picture is centred on the card's centre, give or take a few pixels of glow and shadow.
    bool face_at(double x, double y, const std::string& rank) {
        for (const CanvasItem* item : table().items(Target("card"))) {
            const auto box = table().bbox(item->id);
            // (47.5, 67.5) is half of a 95 by 135 card, so this turns the expected top-left corner
            // into the expected centre. An item without a box gets an offset of (99, 99), far
            // outside the 8-pixel tolerance, so it never matches.
            const QPointF off = box ? box->center() - QPointF(x + 47.5, y + 67.5) : QPointF(99, 99);
            if (testing::shows_rank(*item, rank) && std::abs(off.x()) < 8 && std::abs(off.y()) < 8)
                return true;
        }
        return false;
    }

    // Reads the labels in the order of game_action_buttons, so the tests also check the buttons'
    // left-to-right order.
    std::vector<std::string> button_texts() {
        std::vector<std::string> texts;
        for (const auto& widget : game.table_widgets.game_action_buttons)
            texts.push_back(static_cast<OrvikButton*>(widget.data())->text());
        return texts;
    }

    // The scrolling strip is the grandparent of the chip buttons. front() requires at least one
    // chip to exist.
    Canvas& rail() {
        return *static_cast<Canvas*>(
            game.table_widgets.game_chip_buttons.front()->parentWidget()->parentWidget());
    }
    // Every item on the rail moves together when it scrolls, so the first x coordinate tracks the
    // scroll: it is 0 at rest and negative once the rail has scrolled right.
    double rail_offset() { return rail().coords(Target("all"))[0]; }

    // t is declared before game, so t.game already exists when the reference is bound.
    testing::TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
};

// Each rebuild replaces the rail. The chip set grows with the level, from four chips at level 1 to
// seven at level 6.
TEST_F(GameScreen, RailHoldsTheChipsOfTheLevel) {
    struct Case {
        int level;
        std::vector<std::int64_t> chips;
    };
    open();
    for (const Case& c :
         {Case{1, {10, 50, 100, 500}}, Case{2, {10, 50, 100, 500, 1000}},
          Case{4, {10, 50, 100, 500, 1000, 2500}}, Case{6, {10, 50, 100, 500, 1000, 2500, 5000}}}) {
        game.progress.current_level = c.level;
        // The level is changed first and the rail is rebuilt afterwards, so it reflects the new
        // level. settle() then lets the new strip get its layout.
        build_chip_controls(game.table);
        settle();
        std::vector<std::int64_t> values;
        for (const auto& chip : game.table_widgets.game_chip_buttons)
            values.push_back(static_cast<ChipButton*>(chip.data())->value());
        EXPECT_EQ(values, c.chips) << "level " << c.level;
        // The old rail is gone: one strip and the reset button remain.
        EXPECT_EQ(game.table_widgets.chip_f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 2u);
    }
}

// At level 1, chip index 1 is the 50 chip. A left press and release bets +50 with the chip's
// colour, and a right press alone takes 50 back with the same colour.
TEST_F(GameScreen, ChipsBetTheirValueAndTakeItBackOnRightClick) {
    std::vector<std::pair<std::int64_t, std::string>> bets;
    game.game_actions.add_bet = [&](std::int64_t value, const std::string& color) {
        bets.push_back({value, color});
    };
    open();
    auto& chip = *static_cast<ChipButton*>(game.table_widgets.game_chip_buttons[1].data());
    chip.dispatch(CanvasEventType::LeftPress, 30, 30);
    chip.dispatch(CanvasEventType::LeftRelease, 30, 30);
    chip.dispatch(CanvasEventType::RightPress, 30, 30);
    EXPECT_EQ(bets, (std::vector<std::pair<std::int64_t, std::string>>{{50, "#2980b9"}, {-50, "#2980b9"}}));
}

// RACE drops SPLIT and SİGORTA, and TUTORIAL drops SİGORTA and PES ET. With five buttons each one
// is 136 wide with an 8-pixel gap, and with seven each is 116 wide with a 4-pixel gap.
TEST_F(GameScreen, ActionButtonsFollowTheMode) {
    struct Case {
        std::string mode;
        std::vector<std::string> texts;
        int width;
        int gap; // twice the side margin
    };
    const std::vector<std::string> all{"KART ÇEK", "DAĞIT", "KAL", "DOUBLE", "SPLIT", "SİGORTA", "PES ET"};
    for (const Case& c : {Case{"RACE", {"KART ÇEK", "DAĞIT", "KAL", "DOUBLE", "PES ET"}, 136, 8},
                          Case{"TUTORIAL", {"KART ÇEK", "DAĞIT", "KAL", "DOUBLE", "SPLIT"}, 136, 8},
                          Case{"CLASSIC", all, 116, 4}, Case{"RUN", all, 116, 4}}) {
        // Each case reopens the screen, so the buttons are rebuilt for that mode rather than
        // updated in place.
        open(c.mode);
        EXPECT_EQ(button_texts(), c.texts) << c.mode;
        for (std::size_t i = 0; i < game.table_widgets.game_action_buttons.size(); ++i) {
            QWidget& button = *game.table_widgets.game_action_buttons[i];
            EXPECT_EQ(button.size(), QSize(c.width, 52)) << c.mode;
            if (i > 0) {
                // QRect::right() is x + width - 1, so one more is subtracted to get the empty
                // pixels between two buttons.
                EXPECT_EQ(button.x() - game.table_widgets.game_action_buttons[i - 1]->geometry().right() - 1,
                          c.gap)
                    << c.mode;
            }
        }
    }
}

// The buttons call whatever game_actions holds at the moment of the click. Callbacks assigned
// after the screen is built still fire, and empty callbacks turn clicks into no-ops.
TEST_F(GameScreen, ButtonsCallTheControllersOperationsOnceSet) {
    std::vector<std::string> called;
    open();
    auto click = [](QWidget* widget) {
        auto& button = *static_cast<OrvikButton*>(widget);
        button.dispatch(CanvasEventType::LeftPress, 5, 5);
        button.dispatch(CanvasEventType::LeftRelease, 5, 5);
    };
    // Nothing set: the clicks do nothing.
    game.game_actions = {};
    for (const auto& button : game.table_widgets.game_action_buttons)
        click(button);

    game.game_actions.hit = [&] { called.push_back("hit"); };
    game.game_actions.surrender = [&] { called.push_back("surrender"); };
    game.game_actions.clear_all_bet = [&] { called.push_back("clear_all_bet"); };
    game.game_actions.back_to_menu = [&] { called.push_back("back_to_menu"); };
    // In CLASSIC the first action button is KART ÇEK, which calls hit, and the last is PES ET,
    // which calls surrender.
    click(game.table_widgets.game_action_buttons.front());
    click(game.table_widgets.game_action_buttons.back());
    for (OrvikButton* button : game.window.main_container->findChildren<OrvikButton*>()) {
        if (button->text() == "SIFIRLA" || button->text() == "MENÜ")
            click(button);
    }
    // The order in which findChildren returns SIFIRLA and MENÜ is not pinned, so only those two
    // entries are sorted. The first two follow the fixed order of the clicks.
    std::sort(called.begin() + 2, called.end());
    EXPECT_EQ(called, (std::vector<std::string>{"hit", "surrender", "back_to_menu", "clear_all_bet"}));
}

// Every visible button, mapped into root coordinates, must lie wholly inside the window.
TEST_F(GameScreen, BottomBarFitsTheWindowWithEveryButtonWhole) {
    open("CLASSIC");
    for (OrvikButton* button : game.window.main_container->findChildren<OrvikButton*>()) {
        if (!button->isVisible())
            continue;
        const QRect on_window(button->mapTo(&t.root, QPoint(0, 0)), button->size());
        EXPECT_TRUE(t.root.rect().contains(on_window)) << button->text();
    }
    // The width is pinned so the check cannot pass just because the window grew to fit the bar.
    EXPECT_EQ(t.root.width(), 1400);
}

// Levels 1 and 2 show every chip whole with no arrows. At level 6 the seven chips do not fit, so
// both "<" and ">" appear and at least one chip is clipped.
TEST_F(GameScreen, RailShowsEveryChipWholeAndScrollsOnlyWhenTheyCannotFit) {
    const auto arrows_shown = [&] {
        int shown = 0;
        for (OrvikButton* button : game.table_widgets.chip_f->findChildren<OrvikButton*>())
            if ((button->text() == "<" || button->text() == ">") && button->isVisible())
                ++shown;
        return shown;
    };
    struct Case {
        int level;
        bool scrolls;
    };
    open("CLASSIC");
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{6, true}}) {
        game.progress.current_level = c.level;
        build_chip_controls(game.table);
        settle();
        EXPECT_EQ(arrows_shown(), c.scrolls ? 2 : 0) << "level " << c.level;
        int whole = 0;
        for (const auto& chip : game.table_widgets.game_chip_buttons) {
            // Maps the chip into the rail's coordinates. A chip counts as whole only if its whole
            // rectangle lies within the strip.
            const QRect in_rail(chip->mapTo(&rail(), QPoint(0, 0)), chip->size());
            whole += rail().rect().contains(in_rail) ? 1 : 0;
        }
        const int count = static_cast<int>(game.table_widgets.game_chip_buttons.size());
        if (c.scrolls)
            EXPECT_LT(whole, count) << "level " << c.level;
        else
            EXPECT_EQ(whole, count) << "level " << c.level;
    }
}

TEST_F(GameScreen, LabelsShowMoneyPointsLevelAndMode) {
    struct Case {
        std::string mode;
        std::string first_line; // as the screen is built
    };
    // The goals are printed against the starting balance of $1000: RUN aims at $5000 and RACE at
    // $10000.
    for (const Case& c : {Case{"CLASSIC", "KLASİK MOD"}, Case{"RUN", "RUN HEDEFİ: $1000 / $5000"},
                          Case{"RACE", "YARIŞ HEDEFİ: $1000 / $10000"}, Case{"TUTORIAL", "EĞİTİM MODU"}}) {
        open(c.mode);
        EXPECT_EQ(game.table_widgets.lbl_run->text().toStdString(), c.first_line);
    }
    EXPECT_EQ(game.table_widgets.lbl_bal->text().toStdString(), "BAKİYE: $1000");
    EXPECT_EQ(game.table_widgets.lbl_puan->text().toStdString(), "PUAN: 100");
    EXPECT_TRUE(game.table_widgets.lbl_title->text().startsWith("LVL 1 - "));
    EXPECT_EQ(game.table_widgets.lbl_bet->text().toStdString(), "BAHİS: $0");
    EXPECT_EQ(game.table_widgets.lbl_bal->palette().color(QPalette::WindowText), QColor("gold"));

    // These values cover every label at once. Insurance adds a second line to the bet label,
    // prestige prefixes the title, and the tutorial step, which counts from zero, shows as step +
    // 1 out of lesson_count: step 1 gives "2/5".
    game.round.balance = 850;
    game.round.current_bet = 100;
    game.round.insurance_bet = 50;
    game.progress.stats.career_points = 140;
    game.progress.stats.prestige = 2;
    game.tutorial.step = 1;
    game.tutorial_queries.lesson_count = [] { return 5; };
    update_labels(game.table);
    EXPECT_EQ(game.table_widgets.lbl_bal->text().toStdString(), "BAKİYE: $850");
    EXPECT_EQ(game.table_widgets.lbl_bet->text().toStdString(), "BAHİS: $100\nSİGORTA: $50");
    EXPECT_EQ(game.table_widgets.lbl_puan->text().toStdString(), "PUAN: 140");
    EXPECT_TRUE(game.table_widgets.lbl_title->text().startsWith("PRESTIJ 2 | LVL 1 - "));
    EXPECT_EQ(game.table_widgets.lbl_run->text().toStdString(), "EĞİTİM: 2/5");

    struct Later {
        std::string mode;
        bool finished;
        std::string line;
    };
    for (const Later& c :
         {Later{"RUN", false, "RUN HEDEFİ: $850 / $5000"}, Later{"RUN", true, "RUN TAMAMLANDI"},
          Later{"RACE", false, "YARIŞ HEDEFİ: $850 / $10000"}, Later{"RACE", true, "YARIŞ BİTTİ"},
          Later{"CLASSIC", true, "KLASİK MOD"}}) {
        // Each case sets is_run_complete, the balance and race.winner together, so that both RUN
        // and RACE see a finished or unfinished game. CLASSIC keeps its fixed line either way.
        game.round.game_mode = c.mode;
        game.round.is_run_complete = c.finished;
        game.round.balance = c.finished ? 5000 : 850;
        game.race.winner = c.finished ? std::optional<std::string>("Oyuncu 1") : std::nullopt;
        update_labels(game.table);
        EXPECT_EQ(game.table_widgets.lbl_run->text().toStdString(), c.line);
    }
}

TEST_F(GameScreen, BetLabelShowsBothStakesOfASplitInPlay) {
    open();
    struct Case {
        bool split;
        std::int64_t bet;
        std::string line;
    };
    // With a split in play the stake shows twice, joined by " + ". A zero stake stays a single
    // "$0" even when the hand is split.
    for (const Case& c : {Case{false, 100, "BAHİS: $100"}, Case{true, 100, "BAHİS: $100 + $100"},
                          Case{true, 0, "BAHİS: $0"}}) {
        game.round.is_split = c.split;
        game.round.current_bet = c.bet;
        update_labels(game.table);
        EXPECT_EQ(game.table_widgets.lbl_bet->text().toStdString(), c.line);
    }
}

// lbl_bal becomes null once settle() has flushed its deletion. update_labels must skip the missing
// label and still update the others.
TEST_F(GameScreen, LabelsOfALeftScreenAreSkipped) {
    open();
    game.table_widgets.lbl_bal->deleteLater();
    settle();
    game.round.balance = 10;
    update_labels(game.table);
    EXPECT_FALSE(game.table_widgets.lbl_bal);
    EXPECT_EQ(game.table_widgets.lbl_puan->text().toStdString(), "PUAN: 100");
}

// The hole card (the 7) is drawn face up and counted only when show_all or game_over is set.
// dealer_revealed alone leaves it hidden. Hidden, only the K counts, giving "10+?"; shown, K + 7
// gives 17. The two dealer cards sit 40 pixels apart with their tops at y 90.
TEST_F(GameScreen, DealerTotalHidesTheHoleCardUntilTheHandIsOver) {
    open();
    game.round.dealer_hand = {card("K", "♠"), card("7", "♥")};
    game.round.player_hands = {{card("9", "♦"), card("9", "♣")}};

    struct Case {
        bool show_all;
        bool game_over;
        bool dealer_revealed;
        bool hole_face_up;
        std::string total;
    };
    for (const Case& c :
         {Case{false, false, false, false, "KASA: 10+?"}, Case{true, false, false, true, "KASA: 17"},
          Case{false, true, false, true, "KASA: 17"}, Case{false, false, true, true, "KASA: 10+?"}}) {
        game.round.game_over = c.game_over;
        game.round.dealer_revealed = c.dealer_revealed;
        render_scene(game.table, c.show_all);
        EXPECT_EQ(face_at(cx() - 30, 90, "7"), c.hole_face_up) << c.total;
        EXPECT_TRUE(face_at(cx() - 70, 90, "K"));
        const CanvasItem* total = text("KASA");
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->options.text, c.total);
        EXPECT_EQ(total->coords, (std::vector<double>{cx(), 245}));
        EXPECT_EQ(total->fill(), "#f1c40f");
        EXPECT_EQ(total->options.font, (Font{.family = "Segoe UI", .size = 14, .bold = true}));
    }
}

// While revealing_dealer_card is set, render_scene leaves the second dealer card undrawn, so the
// card count stays at its value for the one-card hand.
TEST_F(GameScreen, HoleCardIsLeftToItsTurnOverAnimation) {
    open();
    game.round.game_over = false;
    game.round.dealer_revealed = false;
    game.round.dealer_hand = {card("K", "♠")};
    render_scene(game.table);
    const std::size_t one_card = table().items(Target("card")).size();
    game.round.dealer_hand.push_back(card("7", "♥"));
    game.effects.cards.revealing_dealer_card = true;
    render_scene(game.table);
    EXPECT_EQ(table().items(Target("card")).size(), one_card);
}

// One hand: 10 + 8 = 18, drawn in gold at (cx, h - 88), with its first card 70 left of centre.
// Adding K makes 28, which is drawn in "#ff5555". After a split, EL 1 (8 + 3 + 10 = 21) and EL 2
// (8 + 9 = 17) sit at cx ∓ 180 and OYUNCU is gone. Each hand's first card is again 70 left of its
// total, and the marker sits above hand index 1.
TEST_F(GameScreen, PlayerTotalsAndTheSplitMarker) {
    open();
    game.round.game_over = false;
    game.round.dealer_hand = {card("10", "♠"), card("6", "♥")};
    game.round.player_hands = {{card("10", "♦"), card("8", "♣")}};
    render_scene(game.table);
    const CanvasItem* total = text("OYUNCU");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->options.text, "OYUNCU: 18");
    EXPECT_EQ(total->coords, (std::vector<double>{cx(), h() - 88}));
    EXPECT_EQ(total->fill(), "#f1c40f");
    EXPECT_EQ(text("▼"), nullptr);
    EXPECT_TRUE(face_at(cx() - 70, h() - 240, "10"));
    EXPECT_TRUE(face_at(cx() - 30, h() - 240, "8"));

    game.round.player_hands[0].push_back(card("K", "♥"));
    render_scene(game.table);
    EXPECT_EQ(text("OYUNCU")->options.text, "OYUNCU: 28");
    EXPECT_EQ(text("OYUNCU")->fill(), "#ff5555");

    game.round.is_split = true;
    game.round.active_hand_index = 1;
    game.round.player_hands = {{card("8", "♠"), card("3", "♥"), card("10", "♣")},
                               {card("8", "♥"), card("9", "♦")}};
    render_scene(game.table);
    const CanvasItem* first = text("EL 1");
    const CanvasItem* second = text("EL 2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->options.text, "EL 1: 21");
    EXPECT_EQ(second->options.text, "EL 2: 17");
    EXPECT_EQ(first->coords, (std::vector<double>{cx() - 180, h() - 88}));
    EXPECT_EQ(second->coords, (std::vector<double>{cx() + 180, h() - 88}));
    EXPECT_TRUE(face_at(cx() - 250, h() - 240, "8"));
    EXPECT_TRUE(face_at(cx() + 110, h() - 240, "8"));
    const CanvasItem* marker = text("▼");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->options.text, "▼ ŞU ANKİ EL ▼");
    EXPECT_EQ(marker->coords, (std::vector<double>{cx() + 180, h() - 290}));
    EXPECT_EQ(marker->fill(), "gold");
    EXPECT_EQ(marker->options.font, (Font{.family = "Segoe UI", .size = 12, .bold = true}));
    EXPECT_EQ(text("OYUNCU"), nullptr);
    // Settled, neither hand is the one in play.
    game.round.game_over = true;
    render_scene(game.table);
    EXPECT_EQ(text("▼"), nullptr);
    EXPECT_NE(text("EL 2"), nullptr);
}

// The insurance message is drawn at (cx, h - 34) only while the offer is no longer pending and the
// hand is not over.
TEST_F(GameScreen, InsuranceSummaryOnlyWhileTheHandIsPlayed) {
    open();
    game.round.dealer_hand = {card("A", "♠"), card("7", "♥")};
    game.round.player_hands = {{card("9", "♦"), card("9", "♣")}};
    game.round.insurance_message = "SİGORTA ALINDI";
    struct Case {
        bool pending;
        bool game_over;
        bool shown;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        game.round.insurance_pending = c.pending;
        game.round.game_over = c.game_over;
        render_scene(game.table);
        const CanvasItem* line = text("SİGORTA ALINDI");
        EXPECT_EQ(line != nullptr, c.shown);
        if (line) {
            EXPECT_EQ(line->coords, (std::vector<double>{cx(), h() - 34}));
            EXPECT_EQ(line->fill(), "#74c0f2");
        }
    }
}

// With empty hands, neither KASA nor OYUNCU is drawn.
TEST_F(GameScreen, SceneLayersAndTheShoe) {
    open();
    render_scene(game.table);
    const auto items = table().items();
    ASSERT_FALSE(items.empty());
    // The table texture is the first item in stacking order, so everything else lies on top of it.
    EXPECT_TRUE(items.front()->has_tag("table_texture"));
    // With empty hands only the shoe's five backs are cards: a pile at (w - 140, 60) sloping
    // two pixels per card to the lower left.
    const auto shoe = table().bbox(Target("card"));
    ASSERT_TRUE(shoe);
    const double w = table().width();
    // Worked from the pile: five backs sloping 2 pixels each put the lowest card 8 pixels further
    // left and lower, at x = w - 148 and y = 68. Its bottom is then 68 + 135, and the top card's
    // right edge is w - 140 + 95 = w - 45. The ranges leave room for extra drawing around the
    // cards.
    EXPECT_LE(shoe->left(), w - 148);
    EXPECT_GE(shoe->left(), w - 160);
    EXPECT_GE(shoe->right(), w - 45);
    EXPECT_LE(shoe->top(), 60);
    EXPECT_GE(shoe->bottom(), 68 + 135);
    EXPECT_EQ(text("KASA"), nullptr);
    EXPECT_EQ(text("OYUNCU"), nullptr);
}

// Nothing is drawn until the canvas is shown. After showing it, processing events and advancing by
// LAYOUT_RETRY_MS lets the pending retry draw the scene. Inside the menu, render_scene draws
// nothing.
TEST_F(GameScreen, NothingIsDrawnInTheMenuOrBeforeTheCanvasIsShown) {
    game.screen.in_menu = false;
    setup_game_ui(game.table);
    EXPECT_TRUE(table().items().empty()); // the window is not shown yet
    t.root.show();
    QApplication::processEvents();
    t.scheduler->advance(LAYOUT_RETRY_MS);
    EXPECT_FALSE(table().items().empty());

    game.screen.in_menu = true;
    table().delete_items("all");
    render_scene(game.table);
    EXPECT_TRUE(table().items().empty());
}

// render_scene hides any other Canvas sitting directly in the container and queues it for
// deletion. Once deletions are flushed, only the table canvas remains.
TEST_F(GameScreen, RedrawRemovesFloatingPanelCanvases) {
    open();
    auto* panel_button = new Canvas(game.window.main_container);
    panel_button->show();
    render_scene(game.table);
    EXPECT_TRUE(panel_button->isHidden());
    EXPECT_FALSE(table().isHidden());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(game.window.main_container->findChildren<Canvas*>(Qt::FindDirectChildrenOnly).size(), 1u);
}

// The second resize restarts the debounce. RESIZE_DEBOUNCE_MS / 2 + RESIZE_DEBOUNCE_MS - 1 has
// already passed since the first resize, yet nothing has been redrawn. The redraw comes exactly
// RESIZE_DEBOUNCE_MS after the last resize, and resize_job is cleared once it has run.
TEST_F(GameScreen, ResizeRedrawsOnceAfterTheWindowSettles) {
    open();
    game.round.dealer_hand = {card("K", "♠")};
    render_scene(game.table);
    const double old_cx = text("KASA")->coords[0];

    t.root.resize(1500, 950);
    QApplication::processEvents();
    t.scheduler->advance(RESIZE_DEBOUNCE_MS / 2);
    t.root.resize(1600, 950);
    QApplication::processEvents();
    t.scheduler->advance(RESIZE_DEBOUNCE_MS - 1);
    EXPECT_EQ(text("KASA")->coords[0], old_cx);
    EXPECT_TRUE(game.table_widgets.resize_job);
    t.scheduler->advance(1);
    EXPECT_EQ(text("KASA")->coords[0], cx());
    EXPECT_NE(cx(), old_cx);
    EXPECT_FALSE(game.table_widgets.resize_job);
}

// A resize during an animation schedules no job, even after 1000 ms. The next render_scene, after
// the animation ends, draws at the new size.
TEST_F(GameScreen, ResizeDuringAnAnimationWaitsForTheNextStateChange) {
    open();
    game.round.dealer_hand = {card("K", "♠")};
    render_scene(game.table);
    const double old_cx = text("KASA")->coords[0];

    game.round.animating = true;
    t.root.resize(1600, 950);
    QApplication::processEvents();
    t.scheduler->advance(1000);
    EXPECT_EQ(text("KASA")->coords[0], old_cx);
    EXPECT_FALSE(game.table_widgets.resize_job);

    game.round.animating = false;
    render_scene(game.table);
    EXPECT_EQ(text("KASA")->coords[0], cx());
}

TEST_F(GameScreen, WheelAndArrowsScrollTheRailWithinItsChips) {
    // The classic bar leaves the seven chips of level 6 the least room.
    game.progress.current_level = 6;
    open("CLASSIC");
    Canvas& strip = rail();
    const double visible = strip.width();
    // One wheel notch or arrow click moves the rail by this many pixels, truncated to an int.
    const int step = static_cast<int>(RAIL_SCROLL_UNITS * 0.1 * visible);
    // Seven 68-pixel chips, six 6-pixel gaps and a 6-pixel margin on each side make 524 pixels of
    // content. The offset can reach at most 524 minus the strip's width.
    const double furthest = 7 * 68 + 6 * 6 + 2 * 6 - visible; // seven chips, their gaps and margins
    EXPECT_EQ(rail_offset(), 0);

    // A wheel delta of -120 scrolls right by one step and +120 scrolls back. The offset is clamped
    // to between 0 and -furthest, so the extra +120 at 496 and the surplus of ten notches at 498
    // change nothing beyond the ends.
    strip.dispatch(CanvasEventType::Wheel, 20, 20, -120);
    EXPECT_EQ(rail_offset(), -step);
    // A wheel over a chip scrolls the rail too.
    static_cast<Canvas*>(game.table_widgets.game_chip_buttons[0].data())
        ->dispatch(CanvasEventType::Wheel, 20, 20, 120);
    EXPECT_EQ(rail_offset(), 0);
    strip.dispatch(CanvasEventType::Wheel, 20, 20, 120);
    EXPECT_EQ(rail_offset(), 0);
    for (int i = 0; i < 10; ++i)
        strip.dispatch(CanvasEventType::Wheel, 20, 20, -120);
    EXPECT_EQ(rail_offset(), -furthest);

    OrvikButton* left = nullptr;
    OrvikButton* right = nullptr;
    for (OrvikButton* button : game.table_widgets.chip_f->findChildren<OrvikButton*>()) {
        if (button->text() == "<")
            left = button;
        if (button->text() == ">")
            right = button;
    }
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // At the rail's end only the way back is lit.
    EXPECT_TRUE(left->drawn_active());
    EXPECT_FALSE(right->drawn_active());
    // The left arrow moves back by one step, which lights the right arrow again. Each arrow is lit
    // only while the rail can still move its way.
    left->dispatch(CanvasEventType::LeftPress, 5, 5);
    left->dispatch(CanvasEventType::LeftRelease, 5, 5);
    EXPECT_EQ(rail_offset(), -(furthest - step));
    EXPECT_TRUE(right->drawn_active());
    for (int i = 0; i < 10; ++i)
        strip.dispatch(CanvasEventType::Wheel, 20, 20, 120);
    EXPECT_EQ(rail_offset(), 0);
    EXPECT_FALSE(left->drawn_active());
    EXPECT_TRUE(right->drawn_active());
}

} // namespace
} // namespace orvik
