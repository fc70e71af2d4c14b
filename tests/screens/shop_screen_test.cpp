/*
 * Drives the shop screen through the MenuScreens fixture. Each test sets career points and opens a
 * category. It then presses tagged items or dispatches wheel and click events, and checks the
 * catalogue state in game.menu_widgets.catalogue, the drawn texts, the saved profile and the
 * recorded beeps. The helpers read the canvas by tag, so a test sees only what is drawn after
 * settle(). The item window, the rarity legend and the card preview are separate canvases reached
 * through the catalogue state or the preview window's functions. While one of them lies over the
 * screen, wheel events on the screen beneath must not scroll it.
 */
#include "screens/shop_screen.h"

#include "menu_fixture.h"
#include "screens/card_preview_window.h"
#include "screens/collection_screen.h"
#include "screens/item_detail_window.h"
#include "ui/line_crossings.h"

namespace orvik {
namespace {

using namespace shop_screen;

class ShopScreen : public testing::MenuScreens {
protected:
    // Shows the menus, opens the shop on the given category and settles, so every test starts from
    // a drawn screen. The category defaults to CARD.
    void open(std::string_view category = "CARD") {
        show();
        open_shop(game.menus, category);
        settle();
    }

    // Selection, sort mode, scroll, the item window, the legend and the card preview all live in
    // this one catalogue record, which the windows share with the screen.
    CatalogueWidgets& state() { return game.menu_widgets.catalogue; }

    // The texts of the grid card at index i.
    std::vector<std::string> card_texts(int i) {
        std::vector<std::string> texts;
        // Only Text items are kept, in canvas order, so the expected vectors follow the card's
        // draw order.
        for (const CanvasItem* item : menu().items(Target("shop_grid_" + std::to_string(i))))
            if (item->type == ItemType::Text)
                texts.push_back(item->options.text);
        return texts;
    }

    bool panel_says(const std::string& words) {
        // True only when a text tagged shop_item equals words exactly; a partial match does not
        // count.
        for (const CanvasItem* item : menu().items(Target("shop_item")))
            if (item->type == ItemType::Text && item->options.text == words)
                return true;
        return false;
    }

    // Null whenever the item window is closed, which is how the tests observe it closing.
    Canvas* detail() { return qobject_cast<Canvas*>(state().shop_detail_overlay.data()); }

    std::vector<std::string> detail_texts() {
        std::vector<std::string> texts;
        for (const CanvasItem* item : detail()->items())
            if (item->type == ItemType::Text)
                texts.push_back(item->options.text);
        return texts;
    }

    long refusals() {
        // Counts only recorded tones equal to Tone{400, 200}, the one a refused action plays;
        // other tones are ignored.
        return std::count(t.beeper->tones.begin(), t.beeper->tones.end(), RecordingBeeper::Tone{400, 200});
    }

    void wheel(int delta) {
        // Dispatches at a fixed point on the menu canvas, then settles so the scroll and any
        // redraw are applied before the caller reads the state.
        menu().dispatch(CanvasEventType::Wheel, 700, 500, delta);
        settle();
    }
};

TEST_F(ShopScreen, OpensOnTheFirstCardThemeWithTheBalanceAndTheGridStatuses) {
    // 4000 is below ALTIN's 8500 price, yet the panel still reads SATIN ALINABİLİR, so that status
    // does not depend on the balance.
    game.progress.stats.career_points = 4000;
    open();
    EXPECT_EQ(state().shop_selected_item, "ALTIN");
    EXPECT_NE(text("BAKİYE: 4000 P"), nullptr);
    EXPECT_EQ(card_texts(0), (std::vector<std::string>{"ALTIN", "ULTRA", "8500 P"}));
    // ELMAS needs level 6; YARIS_CIKISI is won, never bought; KLASİK is not sold.
    EXPECT_EQ(card_texts(2).back(), "LVL 6");
    EXPECT_EQ(card_texts(12), (std::vector<std::string>{"YARIS CIKISI", "HOŞ", "ÖDÜL"}));
    // No card at index 14 is drawn at all.
    EXPECT_EQ(menu().find_withtag(Target("shop_grid_14")).size(), 0u);
    EXPECT_TRUE(panel_says("SATIN ALINABİLİR"));
    // Actions are numbered from 0, so action 2 exists only while SATIN AL is offered.
    EXPECT_TRUE(has("shop_detail_action_2")); // ÖNİZLE, DETAY, SATIN AL
}

TEST_F(ShopScreen, BuyingPaysSavesAndKeepsTheEquippedTheme) {
    game.progress.stats.career_points = 9000;
    open();
    press("shop_detail_action_2"); // SATIN AL on ALTIN
    // 9000 - 8500 leaves 500, and the saved profile must carry the same 500.
    EXPECT_EQ(game.progress.stats.career_points, 500);
    EXPECT_NE(std::find(game.progress.unlocked_themes.begin(), game.progress.unlocked_themes.end(), "ALTIN"),
              game.progress.unlocked_themes.end());
    // Buying unlocks the theme but does not equip it.
    EXPECT_EQ(game.profile.settings.theme, "KLASİK");
    EXPECT_EQ(card_texts(0).back(), "ALINDI");
    EXPECT_TRUE(panel_says("ALINDI"));
    EXPECT_FALSE(has("shop_detail_action_2"));
    EXPECT_EQ(saved()["profiles"]["1"]["career_points"], 500);
}

TEST_F(ShopScreen, AShortPurseBeepsAndChangesNothing) {
    game.progress.stats.career_points = 100;
    open();
    // The item count before the press lets the test show that the refused purchase neither added
    // nor removed anything.
    const std::size_t items = menu().items().size();
    press("shop_detail_action_2");
    EXPECT_EQ(game.progress.stats.career_points, 100);
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(menu().items().size(), items);
}

TEST_F(ShopScreen, TabsSelectTheFirstItemAndSortsResetTheScroll) {
    open("ACCESSORY");
    // 26 accessories: 5 rows, 3 shown; three notches reach the end.
    for (int notch = 0; notch < 3; ++notch)
        wheel(-120);
    // Three notches of -120 would reach -360, but the scroll stops at -345, and a fourth notch
    // leaves it there.
    EXPECT_EQ(state().shop_scroll_y, -345);
    wheel(-120);
    EXPECT_EQ(state().shop_scroll_y, -345);
    // Rows cut by the viewport are not drawn at all.
    EXPECT_FALSE(has("shop_grid_0"));
    press("sort_za");
    // A new sort returns the scroll to the top and selects the first item in the new order.
    EXPECT_EQ(state().shop_scroll_y, 0);
    EXPECT_EQ(state().shop_sort_mode, "za");
    EXPECT_EQ(state().shop_selected_item, "YUZ_DOLAR");
    press("shop_tab_TABLE_1");
    EXPECT_EQ(state().shop_selected_category, "TABLE");
    // A tab press switches the category and selects that category's first item.
    EXPECT_EQ(state().shop_selected_item, "SIYAH MERMER");
}

// Beside the two rows of tables the item panel still shows its description whole above its
// buttons.
TEST_F(ShopScreen, TheItemPanelsDescriptionClearsItsButtonsBesideAShortGrid) {
    game.progress.stats.career_points = 1000;
    open("TABLE");
    press("shop_grid_1"); // ESKI MUSAMBA: the description, its set, and DETAY and SATIN AL
    ASSERT_TRUE(has("shop_detail_action_1"));
    std::optional<QRectF> description;
    for (const CanvasItem* item : menu().items(Target("shop_item")))
        if (item->type == ItemType::Text && item->options.text.find("Set: ") != std::string::npos)
            description = menu().bbox(Target(item->id));
    ASSERT_TRUE(description);
    // The description may touch the first button but must not overlap it.
    EXPECT_LE(description->bottom(), menu().bbox(Target("shop_detail_action_0"))->top());
}

TEST_F(ShopScreen, ADoubleClickSelectsAndOpensTheItemWindowWhichHoldsTheWheel) {
    open("ACCESSORY");
    const auto box = menu().bbox(Target("shop_grid_3"));
    ASSERT_TRUE(box);
    // Press, release and double-click at the card's centre, as a real double click arrives.
    menu().dispatch(CanvasEventType::LeftPress, box->center().x(), box->center().y());
    menu().dispatch(CanvasEventType::LeftRelease, box->center().x(), box->center().y());
    menu().dispatch(CanvasEventType::DoubleClick, box->center().x(), box->center().y());
    settle();
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(state().shop_selected_item, "CASIO_SAAT"); // the fourth in A-Z
    // The screen beneath neither scrolls nor redraws while the window lies over it.
    wheel(-120);
    // The scroll stays 0 and the window stays open, so the wheel reached the window, not the
    // screen.
    EXPECT_EQ(state().shop_scroll_y, 0);
    EXPECT_NE(detail(), nullptr);
    const auto texts = detail_texts();
    EXPECT_NE(
        std::find_if(texts.begin(), texts.end(),
                     [](const std::string& t) { return t.starts_with("SHARD 0/") && t.ends_with(" SHARD"); }),
        texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SHARD GEREKLİ"), texts.end());
    // The close target is pressed on the window's own canvas, not on the screen's.
    detail()->dispatch(CanvasEventType::LeftPress, detail()->bbox(Target("shop_detail_close"))->center().x(),
                       detail()->bbox(Target("shop_detail_close"))->center().y());
    settle();
    EXPECT_EQ(detail(), nullptr);
}

TEST_F(ShopScreen, ItemWindowVerdicts) {
    game.progress.stats.career_points = 1000;
    struct Case {
        std::string id;
        std::string status;
        std::string button;
        bool buys;
    };
    for (const Case& c : {Case{"YARIS_CIKISI", "YARIŞ ÖDÜLÜ", "YARIŞ ÖDÜLÜ", false},
                          Case{"ELMAS", "KİLİTLİ", "LVL 6 GEREKLİ", false},
                          Case{"ALTIN", "SATIN ALINABİLİR", "SATIN AL - 8500 P", true},
                          // Not sold: the default and the run card show as owned, never for sale.
                          Case{"KLASİK", "ALINDI", "KOLEKSİYONDA", false},
                          Case{"RUN_KARTI", "ALINDI", "KOLEKSİYONDA", false}}) {
        // The verdict is computed straight from progress, without opening a window. Each row
        // checks the status, the button text and whether the button buys.
        const item_detail_window::Verdict v = item_detail_window::verdict(game.progress, c.id);
        EXPECT_EQ(v.status, c.status) << c.id;
        EXPECT_EQ(v.button, c.button) << c.id;
        EXPECT_EQ(v.buys, c.buys) << c.id;
    }
    open();
    // With 1000 points the window reports 7500 P missing, the 8500 price less the balance.
    item_detail_window::open_shop_item_detail(game.menus, "ALTIN", "CARD");
    const auto texts = detail_texts();
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), "VIP Altın Deste\nSet: Başlangıç Seti\nEksik puan: 7500 P"),
        texts.end());
    // A refused purchase beeps and leaves the window open.
    const auto buy = detail()->bbox(Target("shop_big_detail_action_1"));
    detail()->dispatch(CanvasEventType::LeftPress, buy->center().x(), buy->center().y());
    settle();
    EXPECT_EQ(refusals(), 1);
    EXPECT_NE(detail(), nullptr);
}

// The "i" beside the title opens the legend of the six rarities below it; a second click on the
// "i", its X, a right click on it and any redraw of the screen each close it.
TEST_F(ShopScreen, TheRarityLegendOpensBelowTheIconAndClosesEveryWay) {
    open();
    const auto legend = [this] { return qobject_cast<Canvas*>(state().rarity_info_widget.data()); };
    press("rarity_info_icon");
    ASSERT_NE(legend(), nullptr);
    // The legend is placed with this exact geometry: x 400, y 128, 600 wide and 136 tall.
    EXPECT_EQ(legend()->geometry(), QRect(400, 128, 600, 136));
    std::vector<std::string> texts;
    for (const CanvasItem* item : legend()->items())
        if (item->type == ItemType::Text)
            texts.push_back(item->options.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"ENDERLİK SIRALAMASI", "X", "SIRADAN", "HOŞ", "ENDER", "ULTRA",
                                               "EPIK", "BULUNMAZ"}));
    // A second press on the icon toggles the legend shut.
    press("rarity_info_icon");
    EXPECT_EQ(legend(), nullptr);

    press("rarity_info_icon");
    const QRectF close = *legend()->bbox(Target("rarity_info_close"));
    legend()->dispatch(CanvasEventType::LeftPress, close.center().x(), close.center().y());
    settle();
    EXPECT_EQ(legend(), nullptr);
    press("rarity_info_icon");
    // A right press anywhere on the legend closes it, here at (300, 100) in the legend's own
    // coordinates.
    legend()->dispatch(CanvasEventType::RightPress, 300, 100);
    settle();
    EXPECT_EQ(legend(), nullptr);
    press("rarity_info_icon");
    // The tab switch redraws the screen, and that redraw closes the legend.
    press("shop_tab_TABLE_1");
    EXPECT_EQ(legend(), nullptr);
}

TEST_F(ShopScreen, ShardBoxesReportTheirDropAndARefusal) {
    game.progress.stats.career_points = 250;
    open("SHARD");
    press("shard_buy_AHSAP");
    // 250 - 200 for the AHSAP box leaves 50, too little for a second box.
    EXPECT_EQ(game.progress.stats.career_points, 50);
    EXPECT_NE(state().last_shard_box_message.find("shard çıktı!"), std::string::npos);
    EXPECT_NE(text(state().last_shard_box_message), nullptr);
    press("shard_buy_AHSAP");
    // A refused box shows this message and plays exactly one refusal tone.
    EXPECT_EQ(state().last_shard_box_message, "Puan yetersiz veya açılacak shard kalmadı.");
    EXPECT_EQ(refusals(), 1);
}

// The shelf's title and its result band, a two-line drop among them, stand clear of the frames'
// lines.
TEST_F(ShopScreen, NoFrameLineRunsThroughTheShardShelfsTexts) {
    game.progress.stats.career_points = 250;
    open("SHARD");
    // texts_crossed_by_lines lists the text of every item that a frame line passes through; an
    // empty list means none is crossed.
    EXPECT_EQ(testing::texts_crossed_by_lines(menu()), std::vector<std::string>{});
    press("shard_buy_AHSAP");
    // The drop message spans two lines here, so the second check covers the taller result band.
    ASSERT_NE(state().last_shard_box_message.find('\n'), std::string::npos);
    EXPECT_EQ(testing::texts_crossed_by_lines(menu()), std::vector<std::string>{});
}

TEST_F(ShopScreen, CardPreviewTurnsOnAClickAndSwaysWithoutTouchingTheTable) {
    open();
    card_preview_window::open_card_preview_window(game.menus, "ŞEYTAN");
    Canvas* preview = card_preview_window::preview_canvas(game.menus);
    ASSERT_NE(preview, nullptr);
    // Opening the preview leaves the equipped theme unchanged.
    EXPECT_EQ(game.profile.settings.theme, "KLASİK");
    const double phase = game.effects.devil_shine.phase;
    // After 500 ticks the angle is still near 0 and the table's devil_shine phase is unchanged.
    t.scheduler->advance(500 * card_preview_window::TICK_MS);
    EXPECT_NEAR(state().card_preview.angle, 0.0, 1e-6);
    EXPECT_EQ(game.effects.devil_shine.phase, phase);
    EXPECT_TRUE(state().card_preview.face_up);
    // A left press anywhere on the preview turns the card face down.
    preview->dispatch(CanvasEventType::LeftPress, 5, 5);
    EXPECT_FALSE(state().card_preview.face_up);
    // The screen beneath does not scroll while the preview is open.
    open("ACCESSORY");
    // The preview opens over the ACCESSORY tab, and the screen beneath still must not scroll.
    card_preview_window::open_card_preview_window(game.menus, "RUN_KARTI", 3);
    wheel(-120);
    EXPECT_EQ(state().shop_scroll_y, 0);
    card_preview_window::close_card_preview(game.menus);
    // Closing the preview also clears its scheduled job.
    EXPECT_FALSE(state().card_preview_job.has_value());
    // An unknown theme opens nothing, so preview_canvas returns null.
    card_preview_window::open_card_preview_window(game.menus, "NO_SUCH_THEME");
    EXPECT_EQ(card_preview_window::preview_canvas(game.menus), nullptr);
}

} // namespace
} // namespace orvik
