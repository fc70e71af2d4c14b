/*
 * Tests the mode-selection screen reached through the main menu's "OYNA" button. It checks where
 * the four mode buttons and the back button sit and how big they are, and the texts on the mode
 * cards. The information panel is covered too: how it opens, three ways to close it, its width per
 * canvas size, its layout after a resize, and wrapped entries that never overlap. Further tests
 * cover the offer to continue a kept run and what each button enters. Where a test checks which
 * mode a button enters, transition_to_game is replaced by a lambda that only records the mode.
 */
#include "screens/play_menu.h"

#include <map>

#include "menu_fixture.h"
#include "screens/main_menu.h"

namespace orvik {
namespace {

using namespace play_menu;

class PlayMenu : public testing::MenuScreens {
protected:
    // The window is resized before the main menu is built, so the play menu is laid out for that
    // size from its first draw.
    void open(int width = 1400, int height = 950) {
        t.root.resize(width, height);
        main_menu::show_main_menu(game.menus);
        show();
        click("OYNA");
    }

    // Also true when no item carries the tag, so it only proves that nothing visible does.
    bool hidden(const std::string& tag) {
        for (const CanvasItem* item : menu().items(Target(tag)))
            if (!item->options.hidden)
                return false;
        return true;
    }
};

TEST_F(PlayMenu, ModeCardsAndButtonsAroundTheCentre) {
    open();
    EXPECT_FALSE(game.screen.in_menu);
    EXPECT_EQ(button_labels(),
              (std::vector<std::string>{"EĞİTİM", "KLASİK OYNA", "RUN BAŞLAT", "YARIŞ", "ANA MENÜYE DÖN"}));
    // py = 475 - 175 + 30 = 330.
    const std::vector<QPoint> centres{
        {700 - 435, 622}, {700 - 145, 622}, {845, 622}, {1135, 622}, {700, 735}};
    const auto labels = button_labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const QRect box = button(labels[i])->geometry();
        EXPECT_NEAR(box.center().x(), centres[i].x(), 1) << labels[i];
        EXPECT_NEAR(box.center().y(), centres[i].y(), 1) << labels[i];
        // The first four buttons are MODE_BUTTON_W wide, the back button BACK_BUTTON_W, and all
        // share MODE_BUTTON_H.
        EXPECT_EQ(box.size(), QSize(i < 4 ? MODE_BUTTON_W : BACK_BUTTON_W, MODE_BUTTON_H)) << labels[i];
    }
    const CanvasItem* run =
        text("Ayrı $1000 ile başla.\nHedef: $5000.\nKlasik bakiyen korunur.\nRun Kartı ilerler.");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->coords, (std::vector<double>{845, 506}));
    EXPECT_NE(text("2 rakibe karşı oyna.\nHedef: $10000.\nİlk ulaşan kazanır."), nullptr);
    EXPECT_EQ(text("MASAYA NASIL OTURACAKSIN?")->coords, (std::vector<double>{700, 372}));
    // The backdrop, when there is one, stays under everything; here the dark fill is first.
    EXPECT_TRUE(menu().items().front()->has_tag("overlay"));
}

TEST_F(PlayMenu, InformationPanelHidesTheModesUntilClosed) {
    struct Close {
        std::string how;
        std::function<void()> close;
    };
    const std::vector<Close> ways{
        {"close mark", [this] { press("mode_info_close"); }},
        {"right click", [this] { press("mode_info", CanvasEventType::RightPress); }},
        {"icon again", [this] { toggle_mode_info_panel(game.menus); }},
    };
    for (const Close& way : ways) {
        open();
        press("mode_info_icon");
        ASSERT_TRUE(has("mode_info")) << way.how;
        EXPECT_TRUE(hidden("mode_panel")) << way.how;
        EXPECT_TRUE(hidden("menu_window")) << way.how;
        EXPECT_TRUE(button_labels().empty()) << way.how;
        // The icon is hidden: a click where it was lands on the panel and opens nothing more.
        const std::size_t items = menu().items().size();
        const auto icon = menu().coords(Target("mode_info_icon"));
        menu().dispatch(CanvasEventType::LeftPress, (icon[0] + icon[2]) / 2, (icon[1] + icon[3]) / 2);
        EXPECT_EQ(menu().items().size(), items) << way.how;

        // Every way of closing runs on a freshly opened menu, and afterwards the modes and all
        // five buttons are back.
        way.close();
        EXPECT_FALSE(has("mode_info")) << way.how;
        EXPECT_FALSE(hidden("mode_panel")) << way.how;
        EXPECT_EQ(button_labels().size(), 5u) << way.how;
    }
}

TEST_F(PlayMenu, InformationPanelWidthFollowsTheCanvas) {
    struct Case {
        int width;
        double panel_w;
    };
    // A window narrower than 1400 shows the menu scaled down, laid out 1400 wide.
    for (const Case& c : {Case{1150, 1040}, Case{1400, 1040}, Case{1600, 1184}, Case{1920, 1320}}) {
        open(c.width, 950);
        toggle_mode_info_panel(game.menus);
        // The close mark sits 38 pixels in from the panel's right edge.
        const auto box = menu().bbox(Target("mode_info_close"));
        ASSERT_TRUE(box.has_value());
        // px is the panel's left edge on the centred panel. At width 1400 it is 700 - 520 = 180,
        // so the close mark's centre is at 180 + 1040 - 38 = 1182.
        const double px = menu().width() / 2.0 - c.panel_w / 2;
        EXPECT_NEAR(box->center().x(), px + c.panel_w - 38, 1) << c.width;
    }
}

TEST_F(PlayMenu, LaidOutAgainWhenTheWindowChangesSizeWithItsInformationPanel) {
    open();
    toggle_mode_info_panel(game.menus);
    t.root.resize(1920, 1080);
    settle();
    ASSERT_TRUE(has("mode_info"));
    const auto close = menu().bbox(Target("mode_info_close"));
    ASSERT_TRUE(close.has_value());
    // At 1920 x 1080 the centre is 960 and the panel is 1320 wide, so the close mark is at 960 +
    // 660 - 38 = 1582.
    EXPECT_NEAR(close->center().x(), 960 + 1320 / 2.0 - 38, 1);
    // Closing the panel after the resize must bring the buttons back in the new size's layout, not
    // the old one.
    toggle_mode_info_panel(game.menus);
    const QRect back = button("ANA MENÜYE DÖN")->geometry();
    EXPECT_NEAR(back.center().x(), 960, 1);
    // The same sum at the 950 height gives 475 - 175 + 30 + 350 + 55 = 735, the back button's y in
    // the first test.
    EXPECT_NEAR(back.center().y(), 540 - PANEL_H / 2.0 + 30 + PANEL_H + 55, 1);
}

// Wrapped entries stack by their own heights: no line of one entry reaches into the next, and
// every entry stays inside its column's box.
TEST_F(PlayMenu, InformationEntriesNeverOverlap) {
    open();
    toggle_mode_info_panel(game.menus);
    // Entry texts are the north-anchored text items of the panel, grouped by x into one list per
    // column.
    std::map<double, std::vector<QRectF>> columns;
    for (const CanvasItem* item : menu().items(Target("mode_info")))
        if (item->type == ItemType::Text && item->options.anchor == Anchor::N)
            columns[item->coords[0]].push_back(*menu().bbox(Target(item->id)));
    ASSERT_EQ(columns.size(), 3u);
    for (const auto& [x, boxes] : columns) {
        ASSERT_GE(boxes.size(), 4u) << x;
        for (std::size_t i = 1; i < boxes.size(); ++i)
            EXPECT_GT(boxes[i].top(), boxes[i - 1].bottom()) << x << " entry " << i;
    }
}

TEST_F(PlayMenu, ColumnsCarryTheRunAndRaceNumbers) {
    open();
    toggle_mode_info_panel(game.menus);
    for (const std::string line :
         {"KLASIK", "Ayrı $1000 ile $5000'e ulaş.", "+%25 pozitif XP.", "+%15 shard şansı.",
          "+220 bitirme puanı.", "Hedef: $10000.", "MOD FARKLARI"}) {
        const CanvasItem* item = text(line);
        ASSERT_NE(item, nullptr) << line;
        EXPECT_TRUE(item->has_tag("mode_info")) << line;
    }
    // Each column starts under its title at the same height and keeps inside its box.
    const double py = 475 - 500 / 2.0 + 16;
    const double box_bottom = py + 108 + 500 - 208;
    for (const std::string first : {"Güvenli ve istikrarlı oyun.", "Ayrı $1000 ile $5000'e ulaş."})
        EXPECT_DOUBLE_EQ(text(first)->coords[1], py + 108 + 16 + 58) << first;
    for (const std::string last :
         {"Rahat para, koleksiyon ve profil gelişimi.", "Run Kartı ilerlemesi sadece burada açılır.",
          "Profil bakiyen korunur; herkes eşit başlar."})
        EXPECT_LE(menu().bbox(Target(text(last)->id))->bottom(), box_bottom) << last;
}

TEST_F(PlayMenu, ARunUnderWayIsOfferedToGoOn) {
    // A kept table with 2300 makes the run card show that balance, and the run button reads "RUN'A
    // DEVAM".
    game.run.kept = KeptTable{2300, std::nullopt};
    std::vector<std::string> entered;
    game.game_actions.transition_to_game = [&](const std::string& mode) { entered.push_back(mode); };
    open();
    EXPECT_NE(text("Run sürüyor: $2300.\nHedef: $5000.\nKlasik bakiyen korunur.\nRun Kartı ilerler."),
              nullptr);
    click("RUN'A DEVAM");
    // Continuing enters the same "RUN" mode as starting a new run.
    EXPECT_EQ(entered, std::vector<std::string>{"RUN"});
}

TEST_F(PlayMenu, ButtonsEnterTheirModeOrGoBack) {
    std::vector<std::string> entered;
    game.game_actions.transition_to_game = [&](const std::string& mode) { entered.push_back(mode); };
    for (const std::string label : {"EĞİTİM", "KLASİK OYNA", "RUN BAŞLAT", "YARIŞ"}) {
        open();
        click(label);
    }
    // The recorder must hold exactly one mode per click, in the order the buttons were clicked.
    EXPECT_EQ(entered, (std::vector<std::string>{"TUTORIAL", "CLASSIC", "RUN", "RACE"}));

    open();
    click("ANA MENÜYE DÖN");
    EXPECT_TRUE(game.screen.in_menu);
    // Going back restores menu mode and rebuilds the main menu's button column.
    EXPECT_TRUE(game.menu_widgets.menu_btn_frame);
}

} // namespace
} // namespace orvik
