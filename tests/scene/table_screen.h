#pragma once

#include <gtest/gtest.h>

#include "app/test_game.h"
#include "scene/casino_button.h"
#include "scene/game_screen_ui.h"

namespace orvik::testing {

inline Card card(std::string rank, std::string suit) {
    const bool red = suit == "♥" || suit == "♦";
    return {std::move(rank), std::move(suit), red ? "#e74c3c" : "#111"};
}

// The game screen shown headless, with helpers that read the table canvas's items.
class TableScreen : public ::testing::Test {
protected:
    TableScreen() {
        game.screen.in_menu = false;
        game_screen_ui::setup_game_ui(game.table);
        t.root.show();
        settle();
    }

    // Lets the layouts place the widgets, deferred deletions run and pending redraws happen.
    void settle() { t.settle(100); }

    void redraw() {
        game_screen_ui::render_scene(game.table);
        settle();
    }

    Canvas& table() { return *game.table_widgets.canvas; }
    double w() { return table().width(); }
    double h() { return table().height(); }

    std::vector<const CanvasItem*> items(const std::string& tag,
                                         std::optional<ItemType> type = std::nullopt) {
        std::vector<const CanvasItem*> out;
        for (const CanvasItem* item : table().items(Target(tag)))
            if (!type || item->type == *type)
                out.push_back(item);
        return out;
    }

    // The last text item of that tag whose text starts with `prefix`: a shadow copy comes first.
    const CanvasItem* text(const std::string& tag, const std::string& prefix) {
        const CanvasItem* found = nullptr;
        for (const CanvasItem* item : items(tag, ItemType::Text))
            if (item->options.text.starts_with(prefix))
                found = item;
        return found;
    }

    static OrvikButton& button(const QPointer<QWidget>& widget) {
        return *static_cast<OrvikButton*>(widget.data());
    }

    static void click(OrvikButton& button) {
        button.dispatch(CanvasEventType::LeftPress, 5, 5);
        button.dispatch(CanvasEventType::LeftRelease, 5, 5);
    }

    // The centre of the window item that embeds `widget`.
    std::vector<double> window_at(const QWidget* widget) {
        for (const CanvasItem* item : table().items())
            if (item->type == ItemType::Window && item->options.widget == widget)
                return item->coords;
        return {};
    }

    TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
};

} // namespace orvik::testing
