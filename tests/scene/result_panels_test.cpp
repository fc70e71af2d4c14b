/*
 * Tests the panels the table screen draws once a hand is over: the hand result panel, the race
 * result panel, the level reward panel and the bankrupt panel. They check each panel's border and
 * ornaments, its layout, and how its buttons are wired to the game actions. The ResultPanels
 * fixture extends testing::TableScreen, and settle_hand fills the round with a finished hand and
 * redraws. Each test sets game state, redraws, and then reads canvas items back by tag, fill and
 * outline to measure the panel body, count frames and ornaments, and find the floating button.
 * RaceResult adds a three-player race standing on top of the same helpers.
 */
#include "scene/result_panels.h"

#include <algorithm>

#include "scene/table_screen.h"
#include "ui/ui_layout.h"

namespace orvik {
namespace {

using testing::card;

// Default status for settle_hand; its first line is a win headline, which the border test expects
// to give a gold frame.
constexpr char WIN_TEXT[] = "TEBRİKLER!\n+$200\n+6 Puan\n+30 XP";

class ResultPanels : public testing::TableScreen {
protected:
    // Deals a fixed dealer hand and one player hand, then marks the round over and awaiting a new
    // bet before redrawing. game_over must be true for the hand panel to appear; the "hand in
    // play" case of WhichPanelsTheSceneShows shows none without it.
    void settle_hand(const std::string& status = WIN_TEXT) {
        game.round.dealer_hand = {card("K", "♠"), card("7", "♥")};
        game.round.player_hands = {{card("10", "♦"), card("Q", "♣")}};
        game.round.status_message = status;
        game.round.game_over = true;
        game.round.awaiting_new_bet = true;
        redraw();
    }

    // The rectangle of the shapes filled with `fill` (a rounded rectangle's six parts).
    Rect body(const std::string& fill, const std::string& tag = "result_panel") {
        // Bounds start inverted so the first match sets them. If nothing matches, the result is
        // {1e9, 1e9, -2e9, -2e9}, a negative-size rectangle that fails any layout comparison.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const CanvasItem* item : items(tag)) {
            // Only rectangles of the given fill count; coords are read as the x1, y1, x2, y2
            // corners of each part.
            if (item->type != ItemType::Rectangle || item->fill() != fill)
                continue;
            left = std::min(left, item->coords[0]);
            top = std::min(top, item->coords[1]);
            right = std::max(right, item->coords[2]);
            bottom = std::max(bottom, item->coords[3]);
        }
        // Converts the union of corners to x, y, width and height.
        return {left, top, right - left, bottom - top};
    }

    // Outline of the first result_panel item filled with the body colour #151515. It returns an
    // empty string when there is no panel, so the comparison fails instead of crashing.
    std::string border() {
        for (const CanvasItem* item : items("result_panel"))
            if (item->fill() == "#151515")
                return item->outline();
        return "";
    }

    // Unfilled rounded frames outlined in `color`: six shapes each.
    std::size_t rings(const std::string& color) {
        // Counts unfilled items outlined in the colour and divides by six, one frame per six
        // shapes. Integer division rounds a partial frame down, so 11 shapes count as 1.
        return std::ranges::count_if(
                   items("result_panel"),
                   [&](const CanvasItem* item) { return item->fill().empty() && item->outline() == color; }) /
               6;
    }

    // Number of result_panel items of the given type that pass the predicate.
    std::size_t count(ItemType type, const std::function<bool(const CanvasItem&)>& test) {
        return std::ranges::count_if(items("result_panel", type),
                                     [&](const CanvasItem* item) { return test(*item); });
    }

    // Where the floating next-hand button stands on the table.
    QRectF button_rect() {
        // window_at gives a widget's window centre, so the rectangle is the centre minus half the
        // size. For example, a 150x48 button at (500, 600) gives (425, 576, 150, 48). The first
        // live widget with a two-value position is used; with none, an empty QRectF is returned,
        // which the journal test checks with isEmpty.
        for (const QPointer<QWidget>& widget : game.table_widgets.result_widgets) {
            const auto centre = window_at(widget);
            if (widget && centre.size() == 2)
                return {centre[0] - widget->width() / 2.0, centre[1] - widget->height() / 2.0,
                        double(widget->width()), double(widget->height())};
        }
        return {};
    }

    // Index of the item in the canvas list, which is its stacking order, with later items drawn
    // over earlier ones. An item that is absent yields the list's size.
    std::size_t position(const CanvasItem* wanted) {
        const auto all = table().items();
        return static_cast<std::size_t>(std::ranges::find(all, wanted) - all.begin());
    }
};

// The border colour comes from the player's own result in the status: gold for a win, red for a
// loss, blue for a push, grey for a surrender. Split hands combine their results: WIN+LOSE is
// blue, PUSH+WIN is gold, LOSE+PUSH is red. Multiplayer statuses go by the SEN line alone.
TEST_F(ResultPanels, BorderFollowsThePlayersOwnResult) {
    struct Case {
        std::string status;
        std::string border;
    };
    for (const Case& c : {
             Case{WIN_TEXT, "gold"},
             {"KASA KAZANDI\n-10 XP", "#e74c3c"},
             {"BERABERE\nİADE EDİLDİ\nXP degismedi", "#3498db"},
             {"PES ETTİN\n$50 iade edildi\n-$50 kayıp\n-6 XP", "#a0a0a0"},
             {"1. EL: WIN\n2. EL: LOSE\n+40 XP", "#3498db"},
             {"1. EL: WIN\n2. EL: WIN\n+80 XP", "gold"},
             {"1. EL: PUSH\n2. EL: WIN\n+40 XP", "gold"},
             {"1. EL: LOSE\n2. EL: PUSH\n-10 XP", "#e74c3c"},
             {"SEN: KAZANDIN +$200 +6 P\nMuhammed: KAYBETTİ\nAyşe: BERABERE\n+30 XP", "gold"},
             {"SEN: KAYBETTİN\nMuhammed: BERABERE\nAyşe: KAZANDI +$100\n-10 XP", "#e74c3c"},
             {"SEN: BERABERE\nMuhammed: KAYBETTİ\nAyşe: KAYBETTİ\n+0 XP", "#3498db"},
             {"YARIŞI KAZANDIN!\n+250 bonus", "gold"},
         }) {
        settle_hand(c.status);
        EXPECT_EQ(border(), c.border) << c.status;
        // The whole status is one text item, found by its leading text; it must be white and
        // centred.
        const CanvasItem* line = text("result_panel", c.status);
        ASSERT_NE(line, nullptr) << c.status;
        EXPECT_EQ(line->fill(), "white");
        EXPECT_EQ(line->options.justify, Justify::Center);
    }
    // A dressed look wins over every result.
    game.profile.settings.theme = "ALTIN";
    settle_hand("BERABERE");
    EXPECT_EQ(border(), "#ff4fd8");
}

// Each case sets the card look, the table look and the devil card's winnings, settles a lost hand,
// and counts frames and ornaments.
TEST_F(ResultPanels, DressingByTheEquippedLook) {
    struct Case {
        std::string card;
        std::string table;
        std::int64_t devil_winnings;
        std::vector<std::string> rings; // every listed colour frames the panel once
        // Expected counts: flames are stippled polygons, embers are #ff3300 ovals, horns are
        // #ff1919 polygons, stars are ✦ texts, and sparkles are outline-less stippled ovals.
        std::size_t flames, embers, horns, stars, sparkles;
        std::string label;
        std::string devil_line;
    };
    for (const Case& c : {
             // The KLASİK and ELMAS looks on the standard table add no frame, ornament or rarity
             // label.
             Case{"KLASİK", "STANDART", 0, {}, 0, 0, 0, 0, 0, "", ""},
             {"ELMAS", "STANDART", 0, {}, 0, 0, 0, 0, 0, "", ""},
             {"ALTIN", "STANDART", 0, {"#40123a", "#ff4fd8"}, 0, 0, 0, 0, 34, "ULTRA", ""},
             // Two bottom stars give way to the next-hand button.
             {"LAS_VEGAS", "STANDART", 0, {"#6f5412", "#d4af37", "#fff0a8"}, 0, 0, 0, 10, 34, "BULUNMAZ", ""},
             {"ŞEYTAN", "STANDART", 0, {"#300000", "#ff1919"}, 0, 0, 2, 0, 34, "EPIK", "ŞEYTAN KARTI LV 1"},
             {"ŞEYTAN",
              "STANDART",
              25000,
              {"#300000", "#ff1919", "#ffcf66"},
              0,
              0,
              2,
              0,
              34,
              "EPIK",
              "ŞEYTAN KARTI LV 4"},
             {"KLASİK", "CEHENNEM MASASI", 0, {"#4b0500", "#ff3b1f", "#ff9b1f"}, 8, 5, 0, 0, 34, "EPIK", ""},
         }) {
        const std::string name = c.card + " / " + c.table;
        game.profile.settings.theme = c.card;
        game.profile.settings.table_theme = c.table;
        // Written on every case, even as 0, so a level reached in one case does not carry into the
        // next. 0 gives LV 1, while 25000 gives LV 4 and an extra #ffcf66 frame.
        game.progress.skin_progress.theme_winnings["ŞEYTAN"] = c.devil_winnings;
        settle_hand("KASA KAZANDI\n-10 XP");

        for (const std::string& color : c.rings)
            EXPECT_EQ(rings(color), 1u) << name << " " << color;
        EXPECT_EQ(count(ItemType::Polygon, [](auto& i) { return i.options.stipple == Stipple::Gray50; }),
                  c.flames)
            << name;
        EXPECT_EQ(count(ItemType::Oval, [](auto& i) { return i.fill() == "#ff3300"; }), c.embers) << name;
        EXPECT_EQ(count(ItemType::Polygon, [](auto& i) { return i.fill() == "#ff1919"; }), c.horns) << name;
        EXPECT_EQ(count(ItemType::Text, [](auto& i) { return i.options.text == "✦"; }), c.stars) << name;
        EXPECT_EQ(count(ItemType::Oval,
                        [](auto& i) { return i.outline().empty() && i.options.stipple == Stipple::Gray50; }),
                  c.sparkles)
            << name;

        const Rect panel = body("#151515");
        // The rarity sits on the top edge, the devil card's level on the bottom one: clear of the
        // stars, the horns and the next-hand button on the panel's face.
        const CanvasItem* label = nullptr;
        // The rarity label is taken as the text whose y equals the panel's top edge; the last such
        // item wins.
        for (const CanvasItem* item : items("result_panel", ItemType::Text))
            if (item->coords[1] == panel.y)
                label = item;
        EXPECT_EQ(label ? label->options.text : "", c.label) << name;
        const QRectF button = button_rect();
        if (label) {
            // The label's right edge stays at least 34 pixels inside the panel's right edge, with
            // one pixel of tolerance.
            EXPECT_LE(table().bbox(label->id)->right(), panel.right() - 34 + 1) << name;
            // The label takes the border's colour.
            EXPECT_EQ(label->fill(), border());
            for (const CanvasItem* star : items("result_panel", ItemType::Text)) {
                if (star->options.text == "✦") {
                    // No star may overlap the rarity label.
                    EXPECT_FALSE(table().bbox(star->id)->intersects(*table().bbox(label->id))) << name;
                }
            }
        }
        // The devil line is found by its prefix and must stay clear of the next-hand button's
        // rectangle.
        const CanvasItem* devil = text("result_panel", "ŞEYTAN KARTI");
        EXPECT_EQ(devil ? devil->options.text : "", c.devil_line) << name;
        if (devil) {
            EXPECT_FALSE(table().bbox(devil->id)->intersects(button)) << name;
        }
    }
}

TEST_F(ResultPanels, RingsStepOutwardsAndOrnamentsLieOnThePanelsFace) {
    game.profile.settings.theme = "LAS_VEGAS";
    settle_hand();
    const Rect panel = body("#151515");
    // The three gold rings: 5, 10 and 15 pixels out, their corner ovals 44 pixels wide.
    for (const auto& [color, out] : {std::pair{"#6f5412", 5.0}, {"#d4af37", 10.0}, {"#fff0a8", 15.0}}) {
        const CanvasItem* corner = nullptr;
        for (const CanvasItem* item : items("result_panel", ItemType::Oval))
            if (item->fill().empty() && item->outline() == color && !corner)
                corner = item;
        ASSERT_NE(corner, nullptr) << color;
        EXPECT_EQ(corner->coords, (std::vector<double>{panel.x - out, panel.y - out, panel.x - out + 44,
                                                       panel.y - out + 44}));
    }
    // The stars are drawn over the panel's body, or it would hide them.
    const auto all = items("result_panel");
    // Both searches dereference their result, so a missing star or missing body would be undefined
    // rather than a clean failure.
    const CanvasItem* star = *std::ranges::find_if(all, [](auto* i) { return i->options.text == "✦"; });
    const CanvasItem* face = *std::ranges::find_if(all, [](auto* i) { return i->fill() == "#151515"; });
    // The star must come later in stacking order than the body, otherwise the body would cover it.
    EXPECT_GT(position(star), position(face));
    // The first star is anchored 40 pixels right of and 26 pixels below the panel's top-left
    // corner.
    EXPECT_EQ(star->coords, (std::vector<double>{panel.x + 40, panel.y + 26}));
}

// Only RUN with a completed run gives a 170-pixel "YENİ RUN" button that calls reset_current_mode.
// In CLASSIC the run flag is ignored and the button stays "YENİ EL", 150 pixels wide.
TEST_F(ResultPanels, NextHandButtonOrNewRun) {
    std::vector<std::string> called;
    // Actions are replaced by recorders so a click can be checked by name.
    game.game_actions.prepare_next_hand = [&] { called.push_back("prepare_next_hand"); };
    game.game_actions.reset_current_mode = [&] { called.push_back("reset_current_mode"); };
    struct Case {
        std::string mode;
        bool run_complete;
        std::string text;
        int width;
        std::string action;
    };
    for (const Case& c : {Case{"CLASSIC", false, "YENİ EL", 150, "prepare_next_hand"},
                          {"RUN", false, "YENİ EL", 150, "prepare_next_hand"},
                          {"RUN", true, "YENİ RUN", 170, "reset_current_mode"},
                          {"CLASSIC", true, "YENİ EL", 150, "prepare_next_hand"}}) {
        game.round.game_mode = c.mode;
        game.round.is_run_complete = c.run_complete;
        settle_hand();
        // A settled hand must make exactly one floating widget.
        ASSERT_EQ(game.table_widgets.result_widgets.size(), 1u) << c.text;
        OrvikButton& next = button(game.table_widgets.result_widgets.front());
        EXPECT_EQ(next.text(), c.text);
        EXPECT_EQ(next.size(), QSize(c.width, 48));
        const Rect panel = body("#151515");
        // The button is centred horizontally on the panel, 44 pixels above its bottom edge.
        EXPECT_EQ(window_at(&next), (std::vector<double>{panel.cx(), panel.bottom() - 44}));
        // Its canvas window is the only round_widget item and also carries result_panel, so
        // clearing the panel clears the button.
        const auto windows = items("round_widget", ItemType::Window);
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_TRUE(windows.front()->has_tag("result_panel"));
        // Cleared before each click so that every case checks only its own call.
        called.clear();
        click(next);
        EXPECT_EQ(called, std::vector<std::string>{c.action});
    }
    // A redraw makes the button anew; the old one goes.
    QPointer<QWidget> old = game.table_widgets.result_widgets.front();
    redraw();
    EXPECT_FALSE(old);
    EXPECT_EQ(game.table_widgets.result_widgets.size(), 1u);
}

TEST_F(ResultPanels, TheJournalNeverHidesAResultNorShowsItsButtonThrough) {
    // A hand settled behind the open journal: the book closes so that the result shows.
    game.table_widgets.journal_open = true;
    // Settling a hand while the journal is open closes it, and the button is then placed.
    settle_hand();
    EXPECT_FALSE(game.table_widgets.journal_open);
    ASSERT_FALSE(button_rect().isEmpty());

    // Opened over a result: the book is on top and the next-hand button is hidden under it.
    game.table_widgets.journal_open = true;
    redraw();
    EXPECT_TRUE(game.table_widgets.journal_open);
    // Every canvas window must be hidden and every live result widget invisible while the journal
    // is open.
    for (const CanvasItem* item : table().items()) {
        if (item->type == ItemType::Window) {
            EXPECT_TRUE(item->options.hidden);
        }
    }
    for (const QPointer<QWidget>& widget : game.table_widgets.result_widgets) {
        if (widget) {
            EXPECT_FALSE(widget->isVisible());
        }
    }
}

TEST_F(ResultPanels, PlayersCardsStayInSightBelowThePanel) {
    struct Case {
        std::string name;
        std::vector<Hand> hands;
        std::string status;
    };
    for (const Case& c :
         {Case{"one hand", {{card("10", "♦"), card("Q", "♣")}}, WIN_TEXT},
          Case{"five cards",
               {{card("2", "♦"), card("3", "♣"), card("4", "♥"), card("5", "♠"), card("6", "♦")}},
               WIN_TEXT},
          Case{"split hands",
               {{card("8", "♦"), card("3", "♣"), card("10", "♥")}, {card("8", "♠"), card("9", "♦")}},
               "1. EL: WIN\n2. EL: WIN\n+80 XP"}}) {
        // settle_hand writes its own hands, so the case's hands and split flag are applied
        // afterwards, followed by a second redraw.
        settle_hand(c.status);
        game.round.player_hands = c.hands;
        game.round.is_split = c.hands.size() > 1;
        redraw();
        const Rect panel = body("#151515");
        std::size_t cards = 0;
        for (const CanvasItem* item : items("card")) {
            const auto box = table().bbox(item->id);
            // Cards centred in the upper half are the dealer's row; items without a bounding box
            // are skipped as well.
            if (!box || box->center().y() < h() / 2) // the dealer's row
                continue;
            ++cards;
            // Seven pixels of margin leave room for the card shadow, and the card's top must lie
            // strictly below that.
            EXPECT_LT(panel.bottom() + 7, box->top()) << c.name; // the shadow too
        }
        // At least one card per hand must be counted, so an empty check cannot pass.
        EXPECT_GE(cards, c.hands.size()) << c.name;
    }
}

TEST_F(ResultPanels, PanelGrowsWithItsTextUpToTheCanvas) {
    settle_hand("TEBRİKLER!");
    // A single line gives a 330-pixel body with a 23-point heading font.
    EXPECT_EQ(body("#151515").h, 330);
    EXPECT_EQ(text("result_panel", "TEBRİKLER!")->options.font, (Font{"Segoe UI", 23, true}));

    std::string long_text;
    for (int i = 1; i <= 30; ++i)
        long_text += "Satır " + std::to_string(i) + "\n";
    settle_hand(long_text);
    // Thirty lines cap the body at the canvas height minus 80, and the font shrinks to 13 points.
    EXPECT_EQ(body("#151515").h, h() - 80);
    EXPECT_EQ(text("result_panel", "Satır 1")->options.font, (Font{"Segoe UI", 13, true}));
    // Wider with a level reward beside the result, whose block sits under a gold rule.
    const double plain_width = body("#151515").w;
    // The reward message stays set for the settle below, which reuses WIN_TEXT.
    game.round.level_reward_message = "LEVEL 2: Masa Müdavimi\n+$250 bonus bakiye";
    settle_hand();
    // Width is w times 0.46, clamped to 620..880 and truncated. A 1600-pixel canvas gives 736,
    // 1200 gives 620, and 2000 gives 880.
    EXPECT_EQ(body("#151515").w, static_cast<int>(std::min(880.0, std::max(620.0, w() * 0.46))));
    EXPECT_GT(body("#151515").w, plain_width);
    // The reward block has a "LEVEL ÖDÜLÜ" heading, and its lines are drawn in #fff7df.
    EXPECT_NE(text("result_panel", "LEVEL ÖDÜLÜ"), nullptr);
    EXPECT_EQ(text("result_panel", "LEVEL 2")->fill(), "#fff7df");
}

TEST_F(ResultPanels, WhichPanelsTheSceneShows) {
    struct Case {
        std::string name;
        std::string mode;
        std::string status;
        bool game_over, awaiting, bankrupt, reward;
        std::optional<std::string> race_winner;
        bool hand_panel, race_panel, reward_panel, bankrupt_panel;
    };
    for (
        const Case& c : {
            // Fields in order: name, mode, status, game_over, awaiting_new_bet, bankrupt, reward,
            // race winner, then whether the hand, race, reward and bankrupt panels should appear.
            // An empty status or TUTORIAL mode shows no hand panel. A reward with a hand result
            // goes inside the hand panel, and it shows alone only with no status and no awaited
            // bet.
            Case{
                "settled hand", "CLASSIC", WIN_TEXT, true, true, false, false, {}, true, false, false, false},
            {"hand in play", "CLASSIC", WIN_TEXT, false, true, false, false, {}, false, false, false, false},
            {"no text", "CLASSIC", "", true, true, false, false, {}, false, false, false, false},
            {"tutorial", "TUTORIAL", WIN_TEXT, true, true, false, false, {}, false, false, false, false},
            {"reward in the result", "RUN", WIN_TEXT, true, true, false, true, {}, true, false, false, false},
            {"reward after prestige", "CLASSIC", "", true, false, false, true, {}, false, false, true, false},
            {"reward during a hand",
             "CLASSIC",
             "",
             false,
             false,
             false,
             true,
             {},
             false,
             false,
             false,
             false},
            // The bankrupt panel takes the hand panel's place rather than lying over it.
            {"bankrupt", "RUN", "KASA KAZANDI", true, true, true, false, {}, false, false, false, true},
            {"race decided", "RACE", "YARIŞI KAYBETTİN", true, true, false, false, "Kemal", false, true,
             false, false},
            {"race hand", "RACE", "SEN: KAZANDI", true, true, false, false, {}, true, false, false, false},
        }) {
        game.round.game_mode = c.mode;
        game.round.status_message = c.status;
        game.round.game_over = c.game_over;
        game.round.awaiting_new_bet = c.awaiting;
        game.round.is_bankrupt = c.bankrupt;
        // The reward is set or cleared on every case so that it cannot leak between cases.
        game.round.level_reward_message =
            c.reward ? std::optional<std::string>("PRESTIJ 1\nLevel 1'e donuldu") : std::nullopt;
        game.race.winner = c.race_winner;
        redraw();
        // The race panel shares the result_panel tag, so the hand panel counts as shown only when
        // no "YARIŞ" text is present.
        EXPECT_EQ(!items("result_panel").empty() && !text("result_panel", "YARIŞ"), c.hand_panel) << c.name;
        EXPECT_EQ(text("result_panel", "YARIŞ KAYBEDİLDİ") != nullptr, c.race_panel) << c.name;
        EXPECT_EQ(!items("level_reward").empty(), c.reward_panel) << c.name;
        EXPECT_EQ(!items("bankrupt_panel").empty(), c.bankrupt_panel) << c.name;
    }
}

TEST_F(ResultPanels, LevelRewardPanelAlone) {
    game.round.level_reward_message = "PRESTIJ 1\nLevel 1'e donuldu\n+$2500 bonus bakiye";
    redraw();
    // The expected rectangle is computed with the same helper and a 520x230 size. The reward text
    // sits 120 pixels down, wrapped at 520 - 52 = 468.
    const Rect panel = ui_layout::canvas_modal_rect(w(), h(), 520, 230, 34, 34);
    EXPECT_EQ(body("#101010", "level_reward"), panel);
    EXPECT_EQ(text("level_reward", "LEVEL ÖDÜLÜ")->coords, (std::vector<double>{panel.cx(), panel.y + 34}));
    const CanvasItem* reward = text("level_reward", "PRESTIJ 1");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->coords, (std::vector<double>{panel.cx(), panel.y + 120}));
    EXPECT_EQ(reward->options.font, (Font{"Segoe UI", 12, true}));
    EXPECT_EQ(reward->options.wrap_width, 520 - 52);
    // The reward panel alone makes no button.
    EXPECT_TRUE(game.table_widgets.result_widgets.empty());
}

TEST_F(ResultPanels, BankruptPanelOffersOnlyTheWayBack) {
    std::vector<std::string> called;
    game.game_actions.reset_game = [&] { called.push_back("reset_game"); };
    struct Case {
        std::string mode;
        std::string lines;
    };
    // Each mode gets its own closing line under the same first line.
    for (const Case& c : {Case{"CLASSIC", "Tüm bakiyen tükendi.\nKlasik oyun sona erdi."},
                          {"RUN", "Tüm bakiyen tükendi.\nBu run burada sona erdi."},
                          {"RACE", "Tüm bakiyen tükendi.\nYarış masasından elendin."}}) {
        game.round.game_mode = c.mode;
        game.round.is_bankrupt = true;
        settle_hand("KASA KAZANDI\n-10 XP");
        // The bankrupt panel is a 560x320 modal replacing the hand panel, even though a lost hand
        // was settled.
        const Rect panel = ui_layout::canvas_modal_rect(w(), h(), 560, 320, 34, 34);
        EXPECT_EQ(body("#121212", "bankrupt_panel"), panel);
        EXPECT_EQ(text("bankrupt_panel", "İFLAS ETTİN!")->coords,
                  (std::vector<double>{panel.cx(), panel.y + 92}));
        const CanvasItem* lines = text("bankrupt_panel", "Tüm bakiyen");
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->options.text, c.lines);
        EXPECT_EQ(lines->coords, (std::vector<double>{panel.cx(), panel.y + 172}));

        ASSERT_EQ(game.table_widgets.result_widgets.size(), 1u) << c.mode;
        OrvikButton& back = button(game.table_widgets.result_widgets.front());
        EXPECT_EQ(back.text(), "ANA MENÜYE DÖN");
        EXPECT_EQ(back.size(), QSize(200, 50));
        // The 200x50 back button is centred 70 pixels above the panel's bottom.
        EXPECT_EQ(window_at(&back), (std::vector<double>{panel.cx(), panel.bottom() - 70}));
        // No round_widget item exists here, unlike the next-hand button.
        EXPECT_TRUE(items("round_widget").empty());
    }
    // Clicks the button left by the last case, the RACE one.
    click(button(game.table_widgets.result_widgets.front()));
    EXPECT_EQ(called, std::vector<std::string>{"reset_game"});
}

class RaceResult : public ResultPanels {
protected:
    // Sets up a race to 10000: Kemal, labelled Agresif, at 10350 and Selin, with no label, at
    // 7400. The winner is a name or "PLAYER", which also picks the status line.
    void decide(const std::string& winner, std::int64_t balance) {
        game.round.game_mode = "RACE";
        game.round.balance = balance;
        game.race.target_balance = 10000;
        game.race.round_count = 23;
        game.race.ai_players.assign(2, RaceOpponent{});
        game.race.ai_players[0].name = "Kemal";
        game.race.ai_players[0].personality_label = "Agresif";
        game.race.ai_players[0].balance = 10350;
        game.race.ai_players[1].name = "Selin";
        game.race.ai_players[1].balance = 7400;
        game.race.winner = winner;
        settle_hand(winner == "PLAYER" ? "YARIŞI KAZANDIN!" : "YARIŞI KAYBETTİN");
    }

    // The rows' names from the top, and the one highlighted as the winner's.
    std::vector<std::string> row_names() {
        // Collects west-anchored texts whose second character is '.', such as "1. Kemal"; only
        // single-digit ranks match.
        std::vector<std::string> names;
        for (const CanvasItem* item : items("result_panel", ItemType::Text))
            if (item->options.anchor == Anchor::W && item->options.text.size() > 1 &&
                item->options.text[1] == '.')
                names.push_back(item->options.text);
        return names;
    }
};

TEST_F(RaceResult, LostToAnOpponent) {
    // The player and Selin both hold 7400, which tests the tie order on the next rows.
    decide("Kemal", 7400);
    EXPECT_EQ(text("result_panel", "YARIŞ")->options.text, "YARIŞ KAYBEDİLDİ");
    EXPECT_NE(text("result_panel", "Kemal hedefe önce ulaştı."), nullptr);
    // Equal balances keep the player ahead; an opponent without a role is a "Rakip".
    EXPECT_EQ(row_names(), (std::vector<std::string>{"1. Kemal", "2. SEN", "3. Selin"}));
    EXPECT_NE(text("result_panel", "Rakip"), nullptr);
    // Only the winner's row is highlighted, in the accent.
    std::vector<const CanvasItem*> highlighted;
    // Exactly one row is filled #102116, outlined red, and its top lies 23 pixels above the
    // winner's row text.
    for (const CanvasItem* item : items("result_panel", ItemType::Rectangle))
        if (item->fill() == "#102116")
            highlighted.push_back(item);
    ASSERT_EQ(highlighted.size(), 1u);
    EXPECT_EQ(highlighted.front()->outline(), "#e74c3c");
    EXPECT_EQ(highlighted.front()->coords[1], text("result_panel", "1. Kemal")->coords[1] - 23);
    // The player's own balance line is drawn in yellow.
    EXPECT_EQ(text("result_panel", "Sen: $7400")->fill(), "#f1c40f");
    EXPECT_NE(text("result_panel", "Yeni yarışta"), nullptr);
    // The race panel's buttons are canvas items, so no floating widget is made.
    EXPECT_TRUE(game.table_widgets.result_widgets.empty());
}

TEST_F(RaceResult, WonAndTheButtonsCallTheController) {
    std::vector<std::string> called;
    game.game_actions.reset_current_mode = [&] { called.push_back("reset_current_mode"); };
    game.game_actions.reset_game = [&] { called.push_back("reset_game"); };
    decide("PLAYER", 10400);
    const CanvasItem* title = text("result_panel", "YARIŞ KAZANILDI");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fill(), "#2ecc71");
    EXPECT_NE(text("result_panel", "Hedefe ilk sen ulaştın. Masa senin."), nullptr);
    EXPECT_NE(text("result_panel", "+1000 kariyer puanı ve Yarış Çıkışı teması."), nullptr);
    EXPECT_EQ(row_names(), (std::vector<std::string>{"1. SEN", "2. Kemal", "3. Selin"}));

    // Progress bars: the winner's full in the accent, the others by balance over the target.
    std::vector<std::pair<double, std::string>> bars;
    // Bars are outline-less rectangles in green or blue, and their width is x2 minus x1.
    for (const CanvasItem* item : items("result_panel", ItemType::Rectangle))
        if (item->outline().empty() && (item->fill() == "#2ecc71" || item->fill() == "#3498db"))
            bars.emplace_back(item->coords[2] - item->coords[0], item->fill());
    ASSERT_EQ(bars.size(), 3u);
    const double full = bars[0].first;
    EXPECT_EQ(bars[0].second, "#2ecc71");
    // Kemal's 10350 of 10000 is clamped to a full bar.
    EXPECT_DOUBLE_EQ(bars[1].first, full); // 10350 of 10000, kept at the end
    // Selin's 7400 of 10000 gives 0.74 of the full width.
    EXPECT_DOUBLE_EQ(bars[2].first, full * 0.74);
    EXPECT_EQ(bars[2].second, "#3498db");

    // Each button is a tagged canvas group; a press and release at its centre fires it, restart
    // first and then menu.
    for (const std::string tag : {"race_result_restart", "race_result_menu"}) {
        ASSERT_FALSE(items(tag).empty()) << tag;
        EXPECT_TRUE(items(tag).front()->has_tag("result_panel"));
        const auto box = *table().bbox(Target(tag));
        table().dispatch(CanvasEventType::LeftPress, box.center().x(), box.center().y());
        table().dispatch(CanvasEventType::LeftRelease, box.center().x(), box.center().y());
    }
    EXPECT_EQ(called, (std::vector<std::string>{"reset_current_mode", "reset_game"}));
}

// The canvas is emptied before the direct draw, so any item afterwards would have to come from a
// panel drawn without a winner.
TEST_F(RaceResult, NothingWithoutAWinner) {
    decide("Kemal", 5000);
    game.race.winner.reset();
    table().delete_items("all");
    result_panels::draw_race_result_panel(game.table, w(), h());
    EXPECT_TRUE(table().items().empty());
}

} // namespace
} // namespace orvik
