#include "services/dealer_persona.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "app/blackjack_velmora_master.h"
#include "data/dealer_phrases.h"
#include "data/lookup.h"
#include "ui/round_rect.h"

namespace orvik::dealer_persona {

namespace {

constexpr std::string_view TAG = "dealer_comment";

// Every entry but `current`; the whole list when that leaves nothing.
template <std::size_t N>
std::vector<std::string_view> all_but(const std::array<std::string_view, N>& list, std::string_view current) {
    std::vector<std::string_view> rest;
    std::copy_if(list.begin(), list.end(), std::back_inserter(rest),
                 [&](std::string_view entry) { return entry != current; });
    if (rest.empty())
        rest.assign(list.begin(), list.end());
    return rest;
}

ItemOptions shape(std::string fill, std::string outline, double width = 1.0) {
    ItemOptions options;
    options.fill = std::move(fill);
    options.outline = std::move(outline);
    options.width = width;
    options.tags = {std::string(TAG)};
    return options;
}

ItemOptions stroke(std::string colour) {
    ItemOptions options;
    options.fill = std::move(colour);
    options.tags = {std::string(TAG)};
    return options;
}

ItemOptions label(std::string text, std::string colour, double wrap_width) {
    ItemOptions options = stroke(std::move(colour));
    options.text = std::move(text);
    options.font = Font{"Segoe UI", 12, true};
    options.wrap_width = wrap_width;
    options.justify = Justify::Center;
    return options;
}

} // namespace

void dealer_say(BlackjackVelmoraMaster& game, std::string_view purpose) {
    const auto phrases = lookup::value(game_data::DEALER_PHRASES, purpose)
                             .value_or(*lookup::value(game_data::DEALER_PHRASES, "welcome"));
    game.dealer_message = std::string(game.random.choice(all_but(phrases, game.dealer_message)));
    game.dealer_message_kind = std::string(purpose);
}

void choose_dealer_name(BlackjackVelmoraMaster& game) {
    game.dealer_name = std::string(game.random.choice(all_but(game_data::DEALER_NAMES, game.dealer_name)));
}

void draw_dealer_comment(BlackjackVelmoraMaster& game, double w, double /*h*/) {
    if (!game.canvas || game.dealer_message.empty())
        return;
    Canvas& canvas = *game.canvas;

    const double bw = std::min(700, std::max(440, static_cast<int>(w * 0.42)));
    const double bh = 48;
    const double x = w / 2 - bw / 2;
    const double y = 20;
    const std::string accent(game_data::dealer_accent(game.dealer_message_kind));

    draw_round_rect(canvas, x + 5, y + 6, bw, bh, 16, shape("#000000", ""));
    draw_round_rect(canvas, x - 2, y - 2, bw + 4, bh + 4, 17, shape("#050505", "#fff0b0"));
    draw_round_rect(canvas, x, y, bw, bh, 15, shape("#101010", accent, 2));
    draw_round_rect(canvas, x + 8, y + 7, bw - 16, 34, 10, shape("#050505", "#3a3320"));

    canvas.create_line({x + 24, y + 10, x + bw - 24, y + 10}, stroke("#fff7cf"));
    canvas.create_line({x + 24, y + 38, x + bw - 24, y + 38}, stroke(accent));

    for (double cx : {x + 18, x + bw - 18}) {
        const double cy = y + 24;
        canvas.create_oval(cx - 5, cy - 5, cx + 5, cy + 5, shape(accent, "#fff7cf"));
        canvas.create_oval(cx - 2, cy - 2, cx + 2, cy + 2, shape("#050505", ""));
    }

    const std::string text = game.dealer_name + ": " + game.dealer_message;
    canvas.create_text(x + bw / 2 + 1, y + 26, label(text, "#000000", bw - 70));
    canvas.create_text(x + bw / 2, y + 24, label(text, "#fff7df", bw - 70));
}

} // namespace orvik::dealer_persona
