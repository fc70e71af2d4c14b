/*
 * Animates cards and chips on the table canvas by redrawing or moving canvas items on scheduled
 * steps. A dealt card flies from the shoe near the top right along an eased arc (move_step), then
 * bobs through SETTLE_OFFSETS (settle_step) before its callback runs. The dealer's hole card turns
 * by squeezing its width, showing the back and then the face (reveal_step). Each card animation
 * takes a token from animation_service and every step checks it, so a newer animation, a cancel, a
 * lost canvas or the menu ends an older chain without running its callback. Chips carry value tags
 * so take_back_chip can find them by value.
 */
#include "scene/card_flight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "data/constants.h"
#include "scene/card_context.h"
#include "scene/card_renderer.h"
#include "scene/card_spots.h"
#include "scene/game_screen_ui.h"
#include "services/animation_service.h"

namespace orvik::card_flight {

namespace {

using animation_service::ease_out_cubic;
using animation_service::schedule_animation;

// Every flying-card frame carries this tag besides its own, so one delete clears any card in the
// air.
constexpr std::string_view SHARED_TAG = "card_animation";
constexpr double HALF_W = constants::CARD_SIZE.width / 2.0;
constexpr double HALF_H = constants::CARD_SIZE.height / 2.0;
// The top card of the shoe, measured from the canvas's right edge.
constexpr double SHOE_RIGHT = 140;
constexpr double SHOE_Y = 60;
constexpr double ARC_HEIGHT = 34;
// Vertical offsets from the target for each settle frame: -8, +4, -2, then exactly on target.
constexpr std::array<double, 4> SETTLE_OFFSETS{-8, 4, -2, 0};
// The landed card keeps a little of its sway until the flight ends.
constexpr double WOBBLE_TURNS = 2.25;
constexpr double WOBBLE_WIDEN = 0.045;
constexpr double WOBBLE_FLATTEN = 0.012;
// A turning card never gets thinner than this share of its width.
constexpr double REVEAL_MIN_WIDTH = 0.08;
// Chips leave the rail at the bottom right and land around the middle of the table.
constexpr double CHIP_START_RIGHT = 100;
constexpr double CHIP_START_BOTTOM = 20;
constexpr int CHIP_SPREAD = 60;
constexpr double CHIP_RADIUS = 15;

// The animation with `token` is still the current one, and the table is there to draw it on.
bool animation_active(const TableView& view, std::int64_t token) {
    // A false result stops the step chain silently, so the callback of an overtaken or interrupted
    // animation never runs.
    return animation_service::animation_active(view.effects.cards, token) && view.widgets.canvas &&
           !view.screen.in_menu;
}

void remove_flying_cards(const TableView& view) {
    if (view.widgets.canvas)
        view.widgets.canvas->delete_items(std::string(SHARED_TAG));
}

// Ends the running animation with its card and starts a new one; returns its token.
std::int64_t begin_animation(const TableView& view) {
    // The previous card is removed before a new token is taken, so a half-finished flight never
    // lingers on the canvas.
    remove_flying_cards(view);
    return animation_service::begin_card_animation(view.effects.cards, view.scheduler);
}

std::string frame_tag(const TableView& view, std::string_view prefix) {
    // The frame's own tag is the prefix plus a random number from 1000 to 999999.
    return std::string(prefix) + std::to_string(view.random.randint(1000, 999999));
}

// Replaces the frame's items by the card at (x, y), scaled by (sx, sy) about its centre and
// raised over everything else.
void draw_frame(const TableView& view, const std::string& tag, double x, double y,
                const std::optional<Card>& card, bool hid, double sx, double sy) {
    // Callers reach this only after animation_active has confirmed the canvas exists.
    Canvas& canvas = *view.widgets.canvas;
    canvas.delete_items(tag);
    // A fresh table context each frame, so effect phases that change during the flight show on the
    // moving card.
    draw_card_obj(card_context::for_table(view, canvas), x, y, card, hid, tag);
    // The shared tag is added after drawing, so remove_flying_cards and end_animation can find
    // every item of this frame.
    canvas.addtag(tag, std::string(SHARED_TAG));
    // Scaling about the card's centre keeps it in place while it narrows or widens.
    canvas.scale(tag, x + HALF_W, y + HALF_H, sx, sy);
    canvas.raise(tag);
}

void draw_flying_card(const TableView& view, const std::string& tag, double x, double y, const Card& card,
                      bool hid, double progress) {
    // Three-quarters of the way through the flight the sine reaches 1. At progress 1 it is
    // sin(2.25π) ≈ 0.707, so settle frames stay about 3.2% wider and 0.85% flatter.
    const double wobble = std::sin(progress * std::numbers::pi * WOBBLE_TURNS);
    draw_frame(view, tag, x, y, card, hid, 1 + WOBBLE_WIDEN * wobble, 1 - WOBBLE_FLATTEN * std::abs(wobble));
}

// sx and sy are where the flight starts, tx and ty where it lands. The struct is immutable and
// shared by every scheduled step through FlightPtr.
struct Flight {
    std::int64_t token;
    std::string tag;
    Card card;
    bool hid;
    double sx, sy, tx, ty;
    std::function<void()> cb;
};
using FlightPtr = std::shared_ptr<const Flight>;

// Shared by the flight and the turn: the animation is over, its card goes, its caller goes on.
void end_animation(const TableView& view, const std::string& tag) {
    view.widgets.canvas->delete_items(tag);
    view.effects.cards.jobs.clear();
}

// i indexes SETTLE_OFFSETS; once all four frames are drawn, the card is removed and the callback
// runs.
void settle_step(const TableView& view, const FlightPtr& f, std::size_t i) {
    if (!animation_active(view, f->token))
        return;
    if (i == SETTLE_OFFSETS.size()) {
        end_animation(view, f->tag);
        f->cb();
        return;
    }
    draw_flying_card(view, f->tag, f->tx, f->ty + SETTLE_OFFSETS[i], f->card, f->hid, 1.0);
    // view is captured by reference, so it must outlive every scheduled step; f is captured by
    // value, which keeps the flight alive.
    schedule_animation(view.effects.cards, view.scheduler, SETTLE_STEP_MS,
                       [&view, f, i] { settle_step(view, f, i + 1); });
}

void move_step(const TableView& view, const FlightPtr& f, int i) {
    if (!animation_active(view, f->token))
        return;
    const double progress = std::min(1.0, static_cast<double>(i) / FLIGHT_STEPS);
    const double eased = ease_out_cubic(progress);
    // Zero at both ends of the flight and -34 at progress 0.5, lifting the card off the straight
    // path midway.
    const double arc = -ARC_HEIGHT * std::sin(std::numbers::pi * progress);
    draw_flying_card(view, f->tag, f->sx + (f->tx - f->sx) * eased, f->sy + (f->ty - f->sy) * eased + arc,
                     f->card, f->hid, progress);
    // The last flight frame hands over to settle_step at once, without waiting another step.
    if (i < FLIGHT_STEPS)
        schedule_animation(view.effects.cards, view.scheduler, FLIGHT_STEP_MS,
                           [&view, f, i] { move_step(view, f, i + 1); });
    else
        settle_step(view, f, 0);
}

// x and y are the hole card's spot, taken once when the turn starts.
struct Reveal {
    std::int64_t token;
    std::string tag;
    Card card;
    double x, y;
    std::function<void()> cb;
};
using RevealPtr = std::shared_ptr<const Reveal>;

void reveal_step(const TableView& view, const RevealPtr& r, int i) {
    if (!animation_active(view, r->token))
        return;
    const double progress = std::min(1.0, static_cast<double>(i) / REVEAL_STEPS);
    const bool back = progress < 0.5;
    // The first half draws the back, shrinking from full width; the second half draws the face,
    // growing back to full width.
    const double visible = back ? 1 - ease_out_cubic(progress * 2) : ease_out_cubic((progress - 0.5) * 2);
    // The clamp keeps at least 8% of the width whatever the easing yields near the midpoint.
    draw_frame(view, r->tag, r->x, r->y, r->card, back, std::max(REVEAL_MIN_WIDTH, visible), 1.0);
    if (i < REVEAL_STEPS) {
        schedule_animation(view.effects.cards, view.scheduler, REVEAL_STEP_MS,
                           [&view, r, i] { reveal_step(view, r, i + 1); });
        return;
    }
    end_animation(view, r->tag);
    // Cleared before the final render, which redraws the scene with the card lying face up.
    view.effects.cards.revealing_dealer_card = false;
    game_screen_ui::render_scene(view, true);
    r->cb();
}

constexpr std::string_view BET_CHIP_TAG = "bet_chip";

std::string bet_chip_value_tag(std::int64_t val) {
    // A chip worth 25, for instance, gets the tag "bet_chip_25".
    return std::string(BET_CHIP_TAG) + "_" + std::to_string(val);
}

void chip_step(const TableView& view, const QPointer<Canvas>& canvas, const std::string& tag, double dx,
               double dy, int i) {
    // The QPointer turns null if the canvas is destroyed, ending the chain. Chips take no
    // animation token, so card cancels do not stop them.
    if (!canvas || i == CHIP_STEPS)
        return;
    canvas->move(tag, dx, dy);
    view.scheduler.after(CHIP_STEP_MS,
                         [&view, canvas, tag, dx, dy, i] { chip_step(view, canvas, tag, dx, dy, i + 1); });
}

} // namespace

void cancel_card_animations(const TableView& view) {
    animation_service::cancel_card_animations(view.effects.cards, view.scheduler);
    remove_flying_cards(view);
}

void animate_card(const TableView& view, const Card& card, double tx, double ty, bool hid,
                  std::function<void()> cb) {
    // The token is taken before the canvas check, so any running card animation ends even when no
    // canvas exists; cb is then never called.
    const std::int64_t token = begin_animation(view);
    if (!view.widgets.canvas)
        return;
    const double w = view.widgets.canvas->width();
    auto flight = std::make_shared<const Flight>(Flight{.token = token,
                                                        .tag = frame_tag(view, "card_anim_"),
                                                        .card = card,
                                                        .hid = hid,
                                                        .sx = w - SHOE_RIGHT,
                                                        .sy = SHOE_Y,
                                                        .tx = tx,
                                                        .ty = ty,
                                                        .cb = std::move(cb)});
    move_step(view, flight, 0);
}

void animate_dealer_reveal(const TableView& view, std::function<void()> cb) {
    // With fewer than two dealer cards there is no hole card to turn, so the caller continues at
    // once.
    if (view.round.dealer_hand.size() < 2) {
        cb();
        return;
    }
    const std::int64_t token = begin_animation(view);
    // The flag is set before this render_scene call and cleared in reveal_step before the final
    // render.
    view.effects.cards.revealing_dealer_card = true;
    game_screen_ui::render_scene(view);
    if (!view.widgets.canvas)
        return;
    // Spot index 1 matches dealer_hand[1], the card being turned.
    const QPointF hole = card_spots::dealer_card(view.widgets.canvas->width(), 1);
    auto reveal = std::make_shared<const Reveal>(Reveal{.token = token,
                                                        .tag = frame_tag(view, "dealer_reveal_"),
                                                        .card = view.round.dealer_hand[1],
                                                        .x = hole.x(),
                                                        .y = hole.y(),
                                                        .cb = std::move(cb)});
    reveal_step(view, reveal, 0);
}

void animate_chip(const TableView& view, std::int64_t val, const std::string& color) {
    const QPointer<Canvas> canvas = view.widgets.canvas;
    if (!canvas)
        return;
    const double w = canvas->width();
    const double h = canvas->height();
    const double sx = w - CHIP_START_RIGHT;
    const double sy = h - CHIP_START_BOTTOM;
    // The landing point is within 60 units of the canvas centre on each axis.
    const double tx = w / 2 + static_cast<double>(view.random.randint(-CHIP_SPREAD, CHIP_SPREAD));
    const double ty = h / 2 + static_cast<double>(view.random.randint(-CHIP_SPREAD, CHIP_SPREAD));
    const std::string tag = "chip_" + std::to_string(view.random.randint(0, 9999));

    ItemOptions chip;
    chip.tags = {tag, std::string(BET_CHIP_TAG), bet_chip_value_tag(val)};
    // A chip image is used when available; otherwise an oval of radius 15 in the given colour with
    // a white outline is drawn.
    if (const auto image = view.assets.vm->chip_image(val, constants::MINI_CHIP_SIZE)) {
        chip.image = *image;
        canvas->create_image(sx, sy, std::move(chip));
    } else {
        chip.fill = color;
        chip.outline = "white";
        canvas->create_oval(sx - CHIP_RADIUS, sy - CHIP_RADIUS, sx + CHIP_RADIUS, sy + CHIP_RADIUS,
                            std::move(chip));
    }
    // Each step moves one CHIP_STEPS-th of the way, so after CHIP_STEPS moves the chip rests on
    // its target.
    chip_step(view, canvas, tag, (tx - sx) / CHIP_STEPS, (ty - sy) / CHIP_STEPS, 0);
}

void take_back_chip(const TableView& view, std::int64_t val) {
    Canvas* canvas = view.widgets.canvas;
    if (!canvas)
        return;
    // A chip of exactly this value is taken first: the last of the matches.
    if (const auto same = canvas->find_withtag(bet_chip_value_tag(val)); !same.empty()) {
        canvas->delete_items(same.back());
        return;
    }
    const auto thrown = canvas->find_withtag(std::string(BET_CHIP_TAG));
    std::int64_t left = val;
    // Otherwise, chips are walked from last to first, removing each that fits in what is left.
    // Taking 30 from chips 10, 25 and 5 removes 5, then 25, and skips 10.
    for (auto it = thrown.rbegin(); it != thrown.rend(); ++it) {
        const CanvasItem* chip = canvas->item(*it);
        std::int64_t chip_value = 0;
        // The value comes from a tag starting "bet_chip_"; the bare "bet_chip" tag does not match,
        // and a chip without a value tag counts as 0 and is skipped.
        for (const std::string& tag : chip->options.tags)
            if (tag.starts_with(std::string(BET_CHIP_TAG) + "_"))
                chip_value = std::stoll(tag.substr(BET_CHIP_TAG.size() + 1));
        if (chip_value <= 0 || chip_value > left)
            continue;
        left -= chip_value;
        canvas->delete_items(*it);
    }
}

} // namespace orvik::card_flight
