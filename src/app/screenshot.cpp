#include "app/screenshot.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include "app/blackjack_velmora_master.h"
#include "app/coach_flow.h"
#include "app/menu_screenshots.h"
#include "app/screen_flow.h"
#include "app/settlement.h"
#include "app/tutorial_flow.h"
#include "data/game_config.h"
#include "data/tutorial_lessons.h"
#include "platform/diagnostics.h"
#include "scene/accessory_sheet.h"
#include "scene/card_context.h"
#include "scene/card_sheet.h"
#include "scene/game_screen_ui.h"
#include "scene/table_accessories.h"
#include "services/item_service.h"

namespace orvik::screenshot {

namespace {

Card card(std::string rank, std::string suit) {
    const bool red = suit == "♥" || suit == "♦";
    return {std::move(rank), std::move(suit), red ? "#e74c3c" : "#111"};
}

void deal_classic_hand(BlackjackVelmoraMaster& game) {
    game.round.balance = 900;
    game.round.current_bet = 100;
    game.round.dealer_hand = {card("K", "♠"), card("7", "♥")};
    game.round.player_hands = {{card("9", "♦"), card("5", "♣"), card("4", "♥")}};
    game.round.game_over = false;
    game.round.dealer_revealed = false;
}

void deal_split_hand(BlackjackVelmoraMaster& game) {
    game.round.balance = 800;
    game.round.current_bet = 100;
    game.round.dealer_hand = {card("10", "♦"), card("6", "♣")};
    game.round.player_hands = {{card("8", "♠"), card("3", "♥"), card("10", "♣")},
                               {card("8", "♥"), card("9", "♦")}};
    game.round.is_split = true;
    game.round.active_hand_index = 1;
    game.round.game_over = false;
    game.round.dealer_revealed = false;
}

// Fourteen settled hands of every kind, some with the coach's lines, the journal open over the
// table.
void open_journal(BlackjackVelmoraMaster& game) {
    const std::vector<std::string> one_hint{"İpucu: KAL daha iyiydi (-%15.4, KART ÇEK -%18.0)"};
    const std::vector<std::string> two_hints{"İpucu: KAL daha iyiydi (-%15.2, KART ÇEK -%21.9)",
                                             "İpucu: KAL daha iyiydi (+%12.2, KART ÇEK -%35.3)"};
    const JournalEntry kinds[] = {
        {0, "KAZANDI", 100, "+100", "20", 18, "Klasik"},
        {0, "KAYBETTİ", 50, "-50", "17", 19, "Klasik"},
        {0, "BERABERE", 100, "+0", "19", 19, "Run"},
        {0, "BUST", 200, "-200", "24", 10, "Run", one_hint},
        {0, "PES", 100, "-50", "16", 10, "Klasik"},
        {0, "KAZANDI", 200, "+0", "21/22", 20, "Klasik", two_hints},
        {0, "KAZANDI", 100, "+150", "21", 17, "Yarış"},
    };
    for (int no = 1; no <= 14; ++no) {
        JournalEntry entry = kinds[no % 7];
        entry.no = no;
        game.journal.entries.push_back(entry);
    }
    game.table_widgets.journal_open = true;
}

// A settled winning hand, its result panel waiting for the next bet.
void settle_won_hand(BlackjackVelmoraMaster& game) {
    game.round.balance = 1100;
    game.round.dealer_hand = {card("K", "♠"), card("7", "♥")};
    game.round.player_hands = {{card("9", "♦"), card("5", "♣"), card("6", "♥")}};
    game.round.status_message = "TEBRİKLER!\n+$200\n+6 Puan\n+30 XP";
    game.round.game_over = true;
    game.round.dealer_revealed = true;
    game.round.awaiting_new_bet = true;
}

void offer_insurance(BlackjackVelmoraMaster& game) {
    game.round.balance = 900;
    game.round.current_bet = 100;
    game.round.dealer_hand = {card("A", "♠"), card("K", "♦")};
    game.round.player_hands = {{card("10", "♣"), card("8", "♥")}};
    game.round.game_over = false;
    game.round.dealer_revealed = false;
    game.round.insurance_pending = true;
    game.round.insurance_message = "Krupiye As gösteriyor. Sigorta bahsi: $50";
}

// 10 and 6 against a 9, or against an ace with the insurance offer up.
void deal_sixteen(BlackjackVelmoraMaster& game, bool under_ace) {
    game.round.balance = 900;
    game.round.current_bet = 100;
    game.round.dealer_hand = {under_ace ? card("A", "♠") : card("9", "♣"), card("7", "♦")};
    game.round.player_hands = {{card("10", "♠"), card("6", "♥")}};
    game.round.game_over = false;
    game.round.dealer_revealed = false;
    game.round.insurance_pending = under_ace;
    if (under_ace)
        game.round.insurance_message = "Krupiye As gösteriyor. Sigorta bahsi: $50";
}

void go_bankrupt(BlackjackVelmoraMaster& game) {
    game.round.balance = 5;
    game.round.dealer_hand = {card("10", "♠"), card("Q", "♥")};
    game.round.player_hands = {{card("9", "♦"), card("8", "♣")}};
    game.round.status_message = "KASA KAZANDI\n-10 XP";
    game.round.game_over = true;
    game.round.dealer_revealed = true;
    game.round.awaiting_new_bet = true;
    game.round.is_bankrupt = true;
}

// The split lesson played out from its own deck: 8 and 8 split, 3 to the first hand, 10 to the
// second, and the dealer's 16 busting on a 10.
void play_split_lesson(BlackjackVelmoraMaster& game) {
    const std::vector<Card>& deck = game_data::tutorial_scenarios().back().deck;
    game.round.player_hands = {{deck[0], deck[4]}, {deck[2], deck[5]}};
    game.round.dealer_hand = {deck[1], deck[3], deck[6]};
    game.round.is_split = true;
    game.round.active_hand_index = 1;
    game.round.balance -= game.tutorial.auto_bet;
}

// Lets the event loop run the timers due within `ms`.
void run_events_for(int ms) {
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// A race mid-hand: the player has stood on 18 and the opponents have played; the dealer is next.
void deal_race_hand(BlackjackVelmoraMaster& game) {
    screen_flow::transition_to_game(game, game_config::GAME_MODE_RACE);
    game.race.ai_players[0].name = "Ayşegül";
    game.race.ai_players[1].name = "Muhammedali";
    deal_classic_hand(game);
    game.round.balance = 2900;
    const Hand hands[] = {{card("2", "♠"), card("3", "♥"), card("2", "♦"), card("4", "♣"), card("5", "♠")},
                          {card("A", "♦"), card("2", "♣"), card("3", "♠"), card("A", "♥"), card("9", "♥")}};
    const std::int64_t bets[] = {540, 750};
    for (std::size_t k = 0; k < 2; ++k) {
        RaceOpponent& ai = game.race.ai_players[k];
        ai.hand = hands[k];
        ai.bet = bets[k];
        ai.balance -= bets[k];
        ai.done = true;
    }
}

void decide_race(BlackjackVelmoraMaster& game) {
    screen_flow::transition_to_game(game, game_config::GAME_MODE_RACE);
    game.round.balance = 10150;
    game.race.ai_players[0].balance = 6240;
    game.race.ai_players[1].balance = 1870;
    game.race.round_count = 23;
    game.race.winner = "PLAYER";
    game.round.status_message = "YARIŞI KAZANDIN!";
    game.round.awaiting_new_bet = true;
}

// Four accessories of every shape in the slots, a cigarette pack among them.
void equip_accessories(BlackjackVelmoraMaster& game) {
    game.progress.accessory_slots = {"MARLBORO_GOLD", "ALTIN_ZIPPO", "IPHONE_17", "YUZ_DOLAR"};
    item_service::normalize_accessory_slots(game.progress);
}

// The smoke this many frames into its rise: strands up, curls opening.
constexpr int DRESSED_PUFF_FRAME = 12;

bool write(const QImage& image, const std::string& file) {
    if (image.save(QString::fromStdString(file), "PNG"))
        return true;
    log_line("[HATA] Ekran görüntüsü yazılamadı: " + file);
    return false;
}

// The game screen as it stands; with `puff_frame`, the smoke of a cigarette pack at that frame of
// its rise.
int shown_table(BlackjackVelmoraMaster& game, QWidget& root, const std::string& file,
                std::optional<int> puff_frame = std::nullopt) {
    menu_screenshots::show_settled(root);
    game_screen_ui::render_scene(game.table);
    if (puff_frame)
        table_accessories::animate_cigarette_puff(game.table, *puff_frame);
    return write(root.grab().toImage(), file) ? 0 : 1;
}

// The game screen built afresh around the state set up for it.
int table(BlackjackVelmoraMaster& game, QWidget& root, const std::string& file,
          std::optional<int> puff_frame = std::nullopt) {
    game.screen.in_menu = false;
    game_screen_ui::setup_game_ui(game.table);
    return shown_table(game, root, file, puff_frame);
}

// The game screen with the coach on, once the odds of the hand on it have come.
int coached_table(BlackjackVelmoraMaster& game, QWidget& root, const std::string& file) {
    game.profile.settings.hint_on = true;
    game.screen.in_menu = false;
    game_screen_ui::setup_game_ui(game.table);
    menu_screenshots::show_settled(root);
    coach_flow::follow_hand(game);
    constexpr int WAIT_STEP_MS = 10;
    constexpr int WAIT_LIMIT_MS = 5000;
    for (int waited = 0; game.coach.pending && waited < WAIT_LIMIT_MS; waited += WAIT_STEP_MS)
        run_events_for(WAIT_STEP_MS);
    if (!game.coach.worked)
        log_line("[HATA] İpucunun olasılıkları gelmedi.");
    return shown_table(game, root, file);
}

int accessories(BlackjackVelmoraMaster& game, const std::string& file) {
    Canvas canvas(nullptr, "#101010");
    canvas.resize(ACCESSORY_SHEET_WIDTH, ACCESSORY_SHEET_HEIGHT);
    draw_accessory_sheet(canvas, *game.assets.vm);
    return write(canvas.render_to_image(), file) ? 0 : 1;
}

// The first hand of a fresh profile won with a natural: once it is settled, the first of its two
// achievements slides in over the table. The toast is a window of its own, so it is laid over
// the table's picture where it stands on the screen.
int toast(BlackjackVelmoraMaster& game, QWidget& root, const std::string& file) {
    game.screen.in_menu = false;
    game_screen_ui::setup_game_ui(game.table);
    menu_screenshots::show_settled(root);
    game.round.balance = 900;
    game.round.current_bet = 100;
    game.round.dealer_hand = {card("K", "♠"), card("7", "♥")};
    game.round.player_hands = {{card("A", "♦"), card("K", "♣")}};
    game.round.game_over = false;
    settlement::end_round(game, "WIN");

    using namespace achievement_toast;
    run_events_for(TOAST_GAP_MS + TOAST_STEP_MS * (TOAST_FADE_IN_STEPS + 4));
    QImage image = root.grab().toImage();
    if (QWidget* shown = game.toasts.window) {
        QPainter painter(&image);
        painter.drawPixmap(shown->pos() - root.mapToGlobal(QPoint(0, 0)), shown->grab());
    } else {
        log_line("[HATA] Başarım bildirimi görünmedi.");
    }
    return write(image, file) ? 0 : 1;
}

int cards(BlackjackVelmoraMaster& game, const std::string& file) {
    Canvas canvas(nullptr, "#0a0a0a");
    canvas.resize(CARD_SHEET_WIDTH, CARD_SHEET_HEIGHT);
    draw_card_sheet(card_context::for_table(game.table, canvas), [&game](std::string_view theme) {
        return item_service::get_item_rarity(game.progress, theme);
    });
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
    if (screen == "journal") {
        deal_classic_hand(game);
        open_journal(game);
        return table(game, root, file);
    }
    if (screen == "result_win" || screen == "level_reward" || screen == "result_bulunmaz") {
        settle_won_hand(game);
        if (screen == "level_reward")
            game.round.level_reward_message =
                "LEVEL 2: Masa Müdavimi\n+$250 bonus bakiye\n+30 kariyer puanı\n"
                "Yeni çip açıldı: $1000\nKariyer puanı bonusu: %5";
        if (screen == "result_bulunmaz")
            game.profile.settings.theme = "LAS_VEGAS";
        return table(game, root, file);
    }
    if (screen == "insurance") {
        offer_insurance(game);
        return table(game, root, file);
    }
    if (screen == "coach" || screen == "coach_insurance") {
        deal_sixteen(game, screen == "coach_insurance");
        return coached_table(game, root, file);
    }
    if (screen == "bankrupt") {
        go_bankrupt(game);
        return table(game, root, file);
    }
    if (screen == "dressed") {
        deal_classic_hand(game);
        game.profile.settings.theme = "ELMAS";
        equip_accessories(game);
        return table(game, root, file, DRESSED_PUFF_FRAME);
    }
    // The race and the lessons are entered as the play menu enters them, and the labels follow
    // the state as the race's own steps have them follow it.
    if (screen == "race" || screen == "race_result") {
        if (screen == "race")
            deal_race_hand(game);
        else
            decide_race(game);
        game_screen_ui::update_labels(game.table);
        return shown_table(game, root, file);
    }
    if (screen == "tutorial_intro" || screen == "tutorial" || screen == "tutorial_result") {
        screen_flow::transition_to_game(game, game_config::GAME_MODE_TUTORIAL);
        if (screen != "tutorial_intro")
            tutorial_flow::start_tutorial(game);
        if (screen == "tutorial") {
            // The chips start to pulse with the glow's first tick.
            run_events_for(tutorial_flow::GLOW_FIRST_MS + tutorial_flow::GLOW_TICK_MS / 2);
        }
        if (screen == "tutorial_result") {
            game.tutorial.step = 4;
            tutorial_flow::begin_tutorial_lesson(game);
            play_split_lesson(game);
            tutorial_flow::finish_tutorial_round(game, "SPLIT", std::pair("WIN", "WIN"));
        }
        return shown_table(game, root, file);
    }
    if (screen == "cards")
        return cards(game, file);
    if (screen == "accessories")
        return accessories(game, file);
    if (screen == "toast")
        return toast(game, root, file);
    if (const auto menu = menu_screenshots::render(game, root, screen))
        return write(*menu, file) ? 0 : 1;
    log_line("[HATA] Bilinmeyen ekran: " + screen);
    return 1;
}

} // namespace orvik::screenshot
