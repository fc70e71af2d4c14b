#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/test_game.h"
#include "scene/casino_button.h"

namespace orvik::testing {

// A headless game on a shown 1400 x 950 window, with the helpers the menu tests share: finding
// and clicking the casino buttons a screen shows, clicking canvas items, reading the save file.
class MenuScreens : public ::testing::Test {
protected:
    explicit MenuScreens(const std::optional<std::string>& save_file = std::nullopt) : t(1234, save_file) {}

    void show() {
        t.root.show();
        settle();
    }

    // Lets the layouts place the widgets and the screens' deferred deletions happen.
    void settle() { t.settle(); }

    Canvas& menu() { return *game.menu_widgets.menu_canvas; }

    // The casino button with this label that the window shows now, or null.
    OrvikButton* button(const std::string& label) {
        for (OrvikButton* b : game.window.main_container->findChildren<OrvikButton*>())
            if (b->text() == label && b->isVisibleTo(&t.root))
                return b;
        return nullptr;
    }

    std::vector<std::string> button_labels() {
        std::vector<std::string> labels;
        for (OrvikButton* b : game.window.main_container->findChildren<OrvikButton*>())
            if (b->isVisibleTo(&t.root))
                labels.push_back(b->text());
        return labels;
    }

    // A click as the player makes it: press and release on the button, then the event loop.
    void click(const std::string& label) {
        OrvikButton* b = button(label);
        ASSERT_NE(b, nullptr) << label;
        b->dispatch(CanvasEventType::LeftPress, 5, 5);
        b->dispatch(CanvasEventType::LeftRelease, 5, 5);
        settle();
    }

    // A left (or right) press on the middle of the topmost item carrying `tag`.
    void press(const std::string& tag, CanvasEventType type = CanvasEventType::LeftPress) {
        const auto box = menu().bbox(Target(tag));
        ASSERT_TRUE(box.has_value()) << tag;
        menu().dispatch(type, box->center().x(), box->center().y());
        if (type == CanvasEventType::LeftPress)
            menu().dispatch(CanvasEventType::LeftRelease, box->center().x(), box->center().y());
        settle();
    }

    // The first text item of the menu canvas that reads `words`.
    const CanvasItem* text(const std::string& words) {
        for (const CanvasItem* item : menu().items())
            if (item->type == ItemType::Text && item->options.text == words)
                return item;
        return nullptr;
    }

    bool has(const std::string& tag) { return !menu().find_withtag(Target(tag)).empty(); }

    nlohmann::ordered_json saved() { return t.saved(); }

    TestGame t;
    BlackjackVelmoraMaster& game = *t.game;
};

} // namespace orvik::testing
