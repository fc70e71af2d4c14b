#include "app/screenshot.h"

#include <QApplication>
#include <QImage>

#include "app/blackjack_velmora_master.h"
#include "app/menu_screenshots.h"
#include "platform/diagnostics.h"
#include "scene/card_context.h"
#include "scene/card_sheet.h"
#include "scene/game_screen_ui.h"

namespace orvik::screenshot {

namespace {

Card card(std::string rank, std::string suit) {
    const bool red = suit == "♥" || suit == "♦";
    return {std::move(rank), std::move(suit), red ? "#e74c3c" : "#111"};
}

void deal_classic_hand(BlackjackVelmoraMaster& game) {
    game.balance = 900;
    game.current_bet = 100;
    game.dealer_hand = {card("K", "♠"), card("7", "♥")};
    game.player_hands = {{card("9", "♦"), card("5", "♣"), card("4", "♥")}};
    game.game_over = false;
    game.dealer_revealed = false;
}

void deal_split_hand(BlackjackVelmoraMaster& game) {
    game.balance = 800;
    game.current_bet = 100;
    game.dealer_hand = {card("10", "♦"), card("6", "♣")};
    game.player_hands = {{card("8", "♠"), card("3", "♥"), card("10", "♣")}, {card("8", "♥"), card("9", "♦")}};
    game.is_split = true;
    game.active_hand_index = 1;
    game.game_over = false;
    game.dealer_revealed = false;
}

bool write(const QImage& image, const std::string& file) {
    if (image.save(QString::fromStdString(file), "PNG"))
        return true;
    log_line("[HATA] Ekran görüntüsü yazılamadı: " + file);
    return false;
}

int table(BlackjackVelmoraMaster& game, QWidget& root, const std::string& file) {
    game.in_menu = false;
    game_screen_ui::setup_game_ui(game);
    root.show();
    // Lets the layouts place every widget before the picture is taken.
    QApplication::processEvents();
    game_screen_ui::render_scene(game);
    return write(root.grab().toImage(), file) ? 0 : 1;
}

int cards(BlackjackVelmoraMaster& game, const std::string& file) {
    Canvas canvas(nullptr, "#0a0a0a");
    canvas.resize(CARD_SHEET_WIDTH, CARD_SHEET_HEIGHT);
    draw_card_sheet(card_context::from_game(game, canvas),
                    [&game](std::string_view theme) { return card_context::theme_rarity(game, theme); });
    return write(canvas.render_to_image(), file) ? 0 : 1;
}

} // namespace

int save(BlackjackVelmoraMaster& game, QWidget& root, const std::string& screen, const std::string& file) {
    if (screen == "table") {
        deal_classic_hand(game);
        return table(game, root, file);
    }
    if (screen == "table_split") {
        deal_split_hand(game);
        return table(game, root, file);
    }
    if (screen == "cards")
        return cards(game, file);
    if (const auto menu = menu_screenshots::render(game, root, screen))
        return write(*menu, file) ? 0 : 1;
    log_line("[HATA] Bilinmeyen ekran: " + screen);
    return 1;
}

} // namespace orvik::screenshot
