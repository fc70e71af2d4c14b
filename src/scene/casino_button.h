#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QPixmap>

#include "data/constants.h"
#include "platform/canvas.h"

namespace orvik {

class VisualManager;

// The image-backed casino button of every screen: a plate from the image factory with a fitted
// label, drawn "normal", "hover" or "pressed". A click runs the command on the release.
class OrvikButton final : public Canvas {
    Q_OBJECT
public:
    OrvikButton(VisualManager& vm, QWidget* parent, std::string text, std::string color,
                std::function<void()> cmd, int w, int h, const std::string& background);

    // Redraws the whole button in a state; the tutorial's glow timer calls it too.
    void render(const std::string& state);
    const std::string& state() const { return state_; }
    const std::string& text() const { return text_; }

    // The tutorial's glow, asked at every drawing: whether this label is the action to press,
    // and the phase of the pulse. Unset, the button never glows.
    std::function<bool(const std::string& label)> should_glow;
    std::function<double()> glow_phase;
    // Whether a press would act now, asked at every drawing; unset, always. A button that cannot
    // act is drawn dimmed and shows no hover, yet still passes its press on, so that the game can
    // refuse it aloud where it does.
    std::function<bool()> available;
    // Draws the button again when whether it can act has changed since it was last drawn.
    void refresh();
    bool drawn_active() const { return drawn_active_; }

private:
    VisualManager& vm_;
    std::string text_;
    std::string color_;
    constants::ButtonColors scheme_;
    std::function<void()> cmd_;
    int w_;
    int h_;
    std::string state_ = "normal";
    bool drawn_active_ = true;
};

// A 68 x 68 chip of the rail: the 65 px chip image, or a drawn chip when there is none.
class ChipButton final : public Canvas {
    Q_OBJECT
public:
    ChipButton(QWidget* parent, std::int64_t value, std::string color, std::function<void()> cmd,
               std::function<void()> right_click_cmd, std::optional<QPixmap> image);

    void render(const std::string& state);
    const std::string& state() const { return state_; }
    std::int64_t value() const { return value_; }

    // The tutorial's glow, asked at every drawing: whether the next action is betting, and the
    // phase of the pulse. Unset, the chip never glows.
    std::function<bool()> should_glow;
    std::function<double()> glow_phase;
    // As the casino button's: a chip that cannot go onto the bet now is dimmed without hover.
    std::function<bool()> available;
    void refresh();
    bool drawn_active() const { return drawn_active_; }

private:
    std::int64_t value_;
    std::string color_;
    constants::ButtonColors scheme_;
    std::function<void()> cmd_;
    std::function<void()> right_click_cmd_;
    std::optional<QPixmap> image_;
    std::string state_ = "normal";
    bool drawn_active_ = true;
};

namespace casino_button {

inline constexpr int DEFAULT_WIDTH = 150;
inline constexpr int DEFAULT_HEIGHT = 60;
inline constexpr int CHIP_BUTTON_SIZE = 68;

// A casino button of w x h on `parent`, with `bg_color` behind the plate; when absent the
// plate stands on whatever surface it is placed on.
OrvikButton* create_orvik_button(VisualManager& vm, QWidget* parent, const std::string& text,
                                 const std::string& color, std::function<void()> cmd, int w = DEFAULT_WIDTH,
                                 int h = DEFAULT_HEIGHT,
                                 const std::optional<std::string>& bg_color = std::nullopt);

// A chip button on `parent`: a click runs `cmd`, a right click `right_click_cmd`.
ChipButton* create_chip_button(QWidget* parent, std::int64_t val, const std::string& color,
                               std::function<void()> cmd, std::function<void()> right_click_cmd,
                               std::optional<QPixmap> image);

// A button label fitted into a w x h button: upper-cased, on one or two lines (joined by "\n"),
// in bold Georgia of the size it fits at, or cut and ended with "..." at size 7.
struct FittedLabel {
    std::string text;
    Font font;
};
FittedLabel fit_label(const Canvas& canvas, std::string_view label, int w, int h);

} // namespace casino_button
} // namespace orvik
