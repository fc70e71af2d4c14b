// Plays one classic hand in real time from the save in a folder, the way a player would, for the
// test that kills the game in the middle of a decision: it bets and deals when the table is
// empty, and at each wait presses what a simple strategy says (insurance declined, any pair
// split, 9 to 11 doubled, below 17 hit). A hand that the save holds with a decision pending is
// played on by the game itself as the table opens.
//
// Usage: orvik_hand_player SAVE_FOLDER ASSET_FOLDER SEED
// Prints "karar MOVE" as it presses (MOVE as the save writes it, "deal" for DAĞIT), then
// "sonuç PLAYER | DEALER | BALANCE" once the hand is settled, and exits.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/blackjack_velmora_master.h"
#include "app/round_flow.h"
#include "app/screen_flow.h"
#include "game/hand_rules.h"
#include "platform/beeper.h"
#include "platform/dialogs.h"
#include "platform/scheduler.h"
#include "platform/worker.h"
#include "services/hand_codec.h"

namespace {

using namespace orvik;
using hand_rules::Move;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string cards_text(const Hand& hand) {
    std::string out;
    for (const Card& card : hand)
        out += (out.empty() ? "" : " ") + hand_codec::card_text(card);
    return out;
}

Move strategy(const RoundState& round) {
    if (round.insurance_pending)
        return Move::DeclineInsurance;
    const Hand& hand = round.player_hands[static_cast<std::size_t>(round.active_hand_index)];
    const int total = hand_rules::total(hand);
    const auto legal = [&](Move move) {
        return hand_rules::is_legal(round, hand_rules::Table::Classic, move);
    };
    if (legal(Move::Split))
        return Move::Split;
    if (total >= 9 && total <= 11 && legal(Move::Double))
        return Move::Double;
    return total < 17 || hand_rules::needs_card_first(round) ? Move::Hit : Move::Stand;
}

// One look at the table: the hand's end, the empty table's deal, or the player's turn.
void play(BlackjackVelmoraMaster& game) {
    RoundState& round = game.round;
    if (round.animating)
        return;
    if (round.game_over && round.awaiting_new_bet) {
        std::string hands;
        for (const Hand& hand : round.player_hands)
            hands += (hands.empty() ? "" : " / ") + cards_text(hand);
        say("sonuç " + hands + " | " + cards_text(round.dealer_hand) + " | " + std::to_string(round.balance));
        game.save_writer.wait();
        QApplication::quit();
    } else if (round.game_over) {
        say("karar " + std::string(hand_codec::DEAL_DECISION));
        game.game_actions.add_bet(100, "#c0392b");
        game.game_actions.start_round();
    } else {
        const Move move = strategy(round);
        say("karar " + std::string(hand_rules::move_key(move)));
        round_flow::play(game, move);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvik_hand_player SAVE_FOLDER ASSET_FOLDER SEED\n");
        return 2;
    }
    QApplication app(argc, argv);
    QWidget root;
    Platform platform;
    platform.scheduler = std::make_unique<QtScheduler>();
    platform.beeper = std::make_unique<RecordingBeeper>();
    platform.dialogs = std::make_unique<ScriptedDialogs>();
    platform.worker = std::make_unique<ThreadWorker>();
    platform.random = Random(std::strtoull(argv[3], nullptr, 10));
    platform.asset_dir = argv[2];
    platform.save_dir = argv[1];
    BlackjackVelmoraMaster game(root, std::move(platform));
    screen_flow::transition_to_game(game, "CLASSIC");
    root.show();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&game] { play(game); });
    look.start(10);
    return app.exec();
}
