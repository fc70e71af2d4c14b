// A seeded random walk over the shop, its item window, the card preview, the collection and the
// profile, clicking whatever the screens show as a player would: tabs, sorts, cards, wheel,
// scrollbar, purchases, boxes, equips, slots, windows opened and closed. After every action the
// points are never negative, everything equipped is owned or a default, the selection is the
// one the screen shows, and the save file on disk is the running profile.
#include <map>

#include <gtest/gtest.h>

#include "../seed_count.h"
#include "app/profile_flow.h"
#include "app/test_game.h"
#include "data/game_config.h"
#include "platform/random.h"
#include "scene/casino_button.h"
#include "screens/card_preview_window.h"
#include "screens/catalogue_items.h"
#include "screens/main_menu.h"
#include "ui/ui_layout.h"

namespace orvik {
namespace {

constexpr int ACTIONS_PER_SEED = 300;

// The tags of the things a player can click on the menus' canvases.
constexpr std::array<std::string_view, 22> CLICKABLE{"shop_tab_",
                                                     "sort_",
                                                     "shop_grid_",
                                                     "shop_detail_action_",
                                                     "shard_buy_",
                                                     "shop_back_btn",
                                                     "shop_shard_back",
                                                     "inv_tab_",
                                                     "inv_grid_",
                                                     "inv_equip_btn",
                                                     "inv_card_actions_",
                                                     "inv_slot_btn_",
                                                     "inv_clear_btn",
                                                     "inv_detail_btn",
                                                     "inv_back_btn",
                                                     "profile_achievements_btn",
                                                     "profile_prestige_btn",
                                                     "profile_back_btn",
                                                     "profile_modal_close",
                                                     "prestige_confirm_",
                                                     "prestige_reward_ok",
                                                     "rarity_info_icon"};

// The kind of control a tag names (its prefix above), or nothing.
std::optional<std::string_view> kind(const std::string& tag) {
    for (std::string_view prefix : CLICKABLE)
        if (tag.starts_with(prefix))
            return prefix;
    return std::nullopt;
}

// The clickable tags on a canvas by kind, so that a screen's many grid cards are not picked more
// often than its one equip button.
std::map<std::string_view, std::vector<std::string>> clickable_tags(const Canvas& canvas) {
    std::map<std::string_view, std::vector<std::string>> tags;
    for (const CanvasItem* item : canvas.items())
        for (const std::string& tag : item->options.tags)
            if (const auto k = kind(tag); k && std::ranges::find(tags[*k], tag) == tags[*k].end())
                tags[*k].push_back(tag);
    return tags;
}

class CatalogueWalk {
public:
    explicit CatalogueWalk(std::uint64_t seed) : t(seed), chaos(seed * 7919 + 17) {
        ProgressState& p = game.progress;
        p.stats.career_points = chaos.randint(0, 3) == 0 ? chaos.randint(0, 300) : chaos.randint(0, 60000);
        p.current_level = chaos.randint(1, 6);
        p.stats.current_level = p.current_level;
        p.stats.prestige = chaos.randint(0, 2);
        prestige_before = p.stats.prestige;
        // Some of the catalogue owned already, and shards towards some accessories.
        for (const std::string_view category : {"CARD", "TABLE"})
            for (const themes::ShopItem& item : catalogue_items::shop_items_of(category))
                if (chaos.randint(0, 4) == 0)
                    p.unlocked_themes.emplace_back(item.id);
        for (const themes::ShopItem& item : catalogue_items::shop_items_of("ACCESSORY")) {
            if (chaos.randint(0, 3) == 0)
                p.unlocked_accessories.emplace_back(item.id);
            else if (chaos.randint(0, 2) == 0)
                p.accessory_shards[std::string(item.id)] = chaos.randint(0, 12);
        }
        game.game_actions.save_game();
        t.root.show();
        main_menu::show_main_menu(game.menus);
        settle();
    }

    void step() {
        if (Canvas* preview = overlay(game.menu_widgets.catalogue.card_preview_window))
            return on_preview(*preview);
        if (Canvas* detail = overlay(game.menu_widgets.catalogue.shop_detail_overlay))
            return on_detail(*detail);
        if (Canvas* legend = overlay(game.menu_widgets.catalogue.rarity_info_widget);
            legend && chaos.randint(0, 2) == 0)
            return on_legend(*legend);
        Canvas* menu = game.menu_widgets.menu_canvas;
        const auto tags =
            menu ? clickable_tags(*menu) : std::map<std::string_view, std::vector<std::string>>{};
        if (tags.empty())
            return on_main_menu();
        switch (chaos.randint(0, 9)) {
        case 0:
            return wheel(*menu);
        case 1:
            return scrollbar(*menu);
        case 2:
            return double_click(*menu, tags);
        default:
            break;
        }
        std::vector<std::string_view> kinds;
        for (const auto& [k, _] : tags)
            // The ways back to the main menu are taken seldom, so the walk stays on the screens.
            if (!(k.ends_with("back_btn") || k == "shop_shard_back") || chaos.randint(0, 3) == 0)
                kinds.push_back(k);
        if (kinds.empty())
            return wheel(*menu);
        const std::string tag = chaos.choice(tags.at(chaos.choice(kinds)));
        action = "press " + tag;
        press(*menu, tag);
    }

    // What must hold after any action.
    void check() {
        SCOPED_TRACE(action);
        const ProgressState& p = game.progress;
        ASSERT_GE(p.stats.career_points, 0);
        // A prestige only as the answer to its question, and its rewards never for the table.
        const std::int64_t prestiges = p.stats.prestige - prestige_before;
        EXPECT_EQ(prestiges, action == "press prestige_confirm_yes" ? 1 : 0);
        prestige_before = p.stats.prestige;
        EXPECT_FALSE(game.round.level_reward_message.has_value());
        const auto owned_theme = [&](const std::string& id) {
            return std::ranges::any_of(p.unlocked_themes, [&](const std::string& owned) {
                return game_config::normalize_theme_id(owned) == game_config::normalize_theme_id(id);
            });
        };
        const std::string theme = game_config::normalize_theme_id(game.profile.settings.theme);
        EXPECT_TRUE(theme == "KLASİK" || owned_theme(theme)) << theme;
        const std::string& table = game.profile.settings.table_theme;
        EXPECT_TRUE(table == "STANDART" || owned_theme(table)) << table;
        for (const auto& slot : p.accessory_slots) {
            if (slot) {
                EXPECT_NE(std::ranges::find(p.unlocked_accessories, *slot), p.unlocked_accessories.end())
                    << *slot;
            }
        }
        check_selection();
        EXPECT_EQ(t.saved()["profiles"][game.profile.active_profile_slot],
                  profile_flow::snapshot_profile_data(game));
    }

    std::string action = "start";

private:
    void settle() { t.settle(200); }

    static Canvas* overlay(const QPointer<QWidget>& widget) {
        return widget && widget->isVisible() ? qobject_cast<Canvas*>(widget.data()) : nullptr;
    }

    void press(Canvas& canvas, const std::string& tag, CanvasEventType type = CanvasEventType::LeftPress) {
        const auto box = canvas.bbox(Target(tag));
        ASSERT_TRUE(box.has_value()) << tag;
        const double x = chaos.uniform(box->left() + 1, std::max(box->left() + 1, box->right() - 1));
        const double y = chaos.uniform(box->top() + 1, std::max(box->top() + 1, box->bottom() - 1));
        const QPointer<Canvas> alive = &canvas;
        canvas.dispatch(type, x, y);
        if (type == CanvasEventType::LeftPress && alive)
            alive->dispatch(CanvasEventType::LeftRelease, x, y);
        settle();
    }

    void click(OrvikButton& button) {
        button.dispatch(CanvasEventType::LeftPress, 5, 5);
        button.dispatch(CanvasEventType::LeftRelease, 5, 5);
        settle();
    }

    // A wheel turn by a mouse's notches or a touchpad's small steps. A window over the screen
    // keeps the screen beneath where it is.
    void wheel(Canvas& menu) {
        const int delta = chaos.choice(std::vector<int>{120, -120, 240, -360, 40, -40, -15});
        const int times = delta % 120 == 0 ? 1 : static_cast<int>(chaos.randint(1, 9));
        action = "wheel " + std::to_string(delta) + " x" + std::to_string(times);
        const auto& c = game.menu_widgets.catalogue;
        const bool covered = c.shop_detail_overlay || c.card_preview_window;
        const std::pair<int, int> before{c.shop_scroll_y, c.inv_scroll_y};
        const QPointer<Canvas> alive = &menu;
        for (int i = 0; i < times && alive; ++i)
            alive->dispatch(CanvasEventType::Wheel, chaos.uniform(100, 1300), chaos.uniform(200, 800), delta);
        settle();
        if (covered) {
            EXPECT_EQ(before, (std::pair<int, int>{c.shop_scroll_y, c.inv_scroll_y})) << action;
        }
    }

    // A press on the scrollbar, then a drag to a few places, perhaps past its ends, and the release.
    void scrollbar(Canvas& menu) {
        std::optional<std::string> bar;
        for (const std::string tag : {"shop_scrollbar", "inv_scrollbar"})
            if (menu.bbox(Target(tag)))
                bar = tag;
        if (!bar)
            return wheel(menu);
        action = "drag " + *bar;
        const QRectF box = *menu.bbox(Target(*bar));
        const QPointer<Canvas> alive = &menu;
        menu.dispatch(CanvasEventType::LeftPress, box.center().x(), chaos.uniform(box.top(), box.bottom()));
        settle();
        double y = box.center().y();
        for (int moves = static_cast<int>(chaos.randint(0, 4)); moves > 0 && alive; --moves) {
            y = chaos.uniform(box.top() - 80, box.bottom() + 80);
            alive->dispatch(CanvasEventType::Drag, box.center().x(), y);
            settle();
        }
        if (alive)
            alive->dispatch(CanvasEventType::LeftRelease, box.center().x(), y);
        settle();
    }

    void double_click(Canvas& menu, const std::map<std::string_view, std::vector<std::string>>& tags) {
        std::vector<std::string> cards;
        for (const std::string_view grid : {"shop_grid_", "inv_grid_"})
            if (const auto found = tags.find(grid); found != tags.end())
                cards.insert(cards.end(), found->second.begin(), found->second.end());
        if (cards.empty())
            return wheel(menu);
        const std::string tag = chaos.choice(cards);
        action = "double click " + tag;
        const QPointer<Canvas> alive = &menu;
        press(menu, tag);
        if (alive)
            press(*alive, tag, CanvasEventType::DoubleClick);
    }

    void on_main_menu() {
        const std::string label = chaos.choice(std::vector<std::string>{"DÜKKAN", "KOLEKSİYON", "PROFİL"});
        action = "menu " + label;
        for (OrvikButton* b : game.window.main_container->findChildren<OrvikButton*>())
            if (b->text() == label && b->isVisibleTo(&t.root))
                return click(*b);
        // Between screens: time runs on to the next one.
        t.settle(500);
    }

    void on_detail(Canvas& detail) {
        std::vector<std::string> tags{"shop_detail_close"};
        for (int i = 0; i < 3; ++i)
            if (detail.bbox(Target("shop_big_detail_action_" + std::to_string(i))))
                tags.push_back("shop_big_detail_action_" + std::to_string(i));
        if (chaos.randint(0, 3) == 0 && game.menu_widgets.menu_canvas)
            return wheel(*game.menu_widgets.menu_canvas);
        const std::string tag = chaos.choice(tags);
        action = "detail " + tag;
        press(detail, tag);
    }

    void on_preview(Canvas& layer) {
        std::vector<OrvikButton*> buttons;
        for (OrvikButton* b : layer.findChildren<OrvikButton*>())
            if (b->isVisibleTo(&t.root))
                buttons.push_back(b);
        switch (chaos.randint(0, 4)) {
        case 0:
            action = "preview turn";
            if (Canvas* card = card_preview_window::preview_canvas(game.menus))
                card->dispatch(CanvasEventType::LeftPress, 10, 10);
            return settle();
        case 1:
            action = "preview sway";
            return t.settle(chaos.randint(1, 60) * card_preview_window::TICK_MS);
        case 2:
            if (game.menu_widgets.menu_canvas)
                return wheel(*game.menu_widgets.menu_canvas);
            [[fallthrough]];
        default:
            if (buttons.empty())
                return settle();
            OrvikButton* b = chaos.choice(buttons);
            action = "preview " + b->text();
            click(*b);
        }
    }

    void on_legend(Canvas& legend) {
        action = "legend close";
        if (chaos.randint(0, 1) == 0)
            press(legend, "rarity_info_close");
        else
            press(legend, "rarity_info_close", CanvasEventType::RightPress);
    }

    // The shop's and the collection's detail panels show the selected item, which is one of the
    // category's items.
    void check_selection() {
        Canvas* menu = game.menu_widgets.menu_canvas;
        if (!menu)
            return;
        const CatalogueWidgets& c = game.menu_widgets.catalogue;
        const auto shows = [&](const std::string& tag, const std::string& words) {
            for (const CanvasItem* item : menu->items(Target(tag)))
                if (item->type == ItemType::Text && item->options.text == words)
                    return true;
            return false;
        };
        if (menu->bbox(Target("shop_back_btn"))) {
            const std::string& category = c.shop_selected_category;
            ASSERT_TRUE(c.shop_selected_item.has_value());
            const auto items = catalogue_items::shop_items_of(category);
            EXPECT_TRUE(
                std::ranges::any_of(items, [&](const auto& i) { return i.id == *c.shop_selected_item; }))
                << *c.shop_selected_item << " in " << category;
            EXPECT_TRUE(shows(
                "shop_item", ui_layout::trim_label(catalogue_items::display_name(*c.shop_selected_item), 24)))
                << *c.shop_selected_item;
        }
        if (menu->bbox(Target("inv_back_btn")) && c.inventory_selected) {
            EXPECT_TRUE(shows("inv_static", ui_layout::trim_label(
                                                catalogue_items::display_name(c.inventory_selected->id), 24)))
                << c.inventory_selected->id;
        }
    }

    testing::TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
    Random chaos;
    std::int64_t prestige_before = 0;
};

TEST(CatalogueWalk, RandomClicksKeepPointsOwnershipSelectionAndTheSaveSound) {
    const int seeds = testing::seed_count(2);
    for (int seed = 0; seed < seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CatalogueWalk walk(static_cast<std::uint64_t>(seed));
        for (int n = 0; n < ACTIONS_PER_SEED && !::testing::Test::HasFatalFailure(); ++n) {
            walk.step();
            walk.check();
            if (::testing::Test::HasFailure())
                FAIL() << "after action " << n << ": " << walk.action;
        }
    }
}

} // namespace
} // namespace orvik
