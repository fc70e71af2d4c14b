/*
 * Checks the JSON form that hand_codec gives to cards, table hands and kept runs. It covers round
 * trips through write and read, the exact shape of some written keys, the cleaning of stored coach
 * hint lines, and the refusal of records no table could hold. A card is written as its rank text
 * followed by its suit symbol. The read functions return a result that tests false when the record
 * is refused.
 */
#include <gtest/gtest.h>

#include "game/engine.h"
#include "platform/random.h"
#include "services/hand_codec.h"

namespace orvik {
namespace {

using Json = hand_codec::Json;

TEST(HandCodec, EveryCardOfAShoeIsWrittenAsRankAndSuitAndReadBack) {
    Random random(7);
    // A full one-deck shoe from the engine covers every rank and suit combination the codec must
    // handle.
    const Hand deck = BlackjackEngine(random, 1).create_deck();
    for (const Card& card : deck) {
        const std::string text = hand_codec::card_text(card);
        EXPECT_EQ(hand_codec::card_from_text(text), card) << text;
    }
    // Each malformed text is refused: empty, a suit alone, ranks 1 and 11, a missing suit, a
    // doubled suit, a lower-case rank, an unknown suit sign, and a number with no suit.
    for (const char* text : {"", "♠", "1♠", "11♥", "A", "A♠♠", "a♠", "Q*", "10"})
        EXPECT_FALSE(hand_codec::card_from_text(text)) << text;
}

TEST(HandCodec, AHandIsReadBackAsItWasWritten) {
    const auto card = [](const char* text) { return *hand_codec::card_from_text(text); };
    // Designated initialisers fill every field, so the equality check after reading covers all of
    // them, including the split hands and the active index 1.
    const TableHand hand{.bet = 250,
                         .insurance_bet = 125,
                         .insurance_pending = false,
                         .insurance_message = "SİGORTA KAYBETTİ: -$125",
                         .player_hands = {{card("8♠"), card("3♥")}, {card("8♦")}},
                         .active_hand_index = 1,
                         .dealer_hand = {card("A♣"), card("7♦")},
                         .deck = {card("2♠"), card("K♥")},
                         .hints = {"İpucu: KART ÇEK daha iyiydi (-%12.0, KAL -%15.4)"}};
    const Json written = hand_codec::write_table_hand(hand);
    // Player hands are written as nested arrays of card texts, one inner array per hand.
    EXPECT_EQ(written["player_hands"], Json::parse(R"([["8♠", "3♥"], ["8♦"]])"));
    EXPECT_EQ(hand_codec::read_table_hand(written), hand);
    // A hand without the coach's lines is written as before them.
    TableHand plain = hand;
    plain.hints.clear();
    EXPECT_FALSE(hand_codec::write_table_hand(plain).contains(hand_codec::HINTS_KEY));

    const KeptTable run{4200, hand};
    EXPECT_EQ(hand_codec::read_run(hand_codec::write_run(run)), run);
    // A run record holding only a balance reads back with no hand in play.
    EXPECT_EQ(hand_codec::read_run(Json::parse(R"({"balance": 1000})")), (KeptTable{1000, std::nullopt}));

    // The level cash a run counts comes after the run's other keys, only when there is some.
    const Json counting = hand_codec::write_run(run, 250);
    // std::prev of end() yields the last key in the object's iteration order.
    EXPECT_EQ(std::prev(counting.end()).key(), "level_cash");
    EXPECT_EQ(hand_codec::read_run(counting), run);
    EXPECT_EQ(hand_codec::read_run_level_cash(counting), 250);
    EXPECT_FALSE(hand_codec::write_run(run, 0).contains("level_cash"));
    // Missing level cash reads as 0, the same value that write_run leaves out.
    EXPECT_EQ(hand_codec::read_run_level_cash(Json::parse(R"({"balance": 1000})")), 0);
}

// The coach's lines are only shown: texts are taken, cut to a length, up to a count; the rest is
// left out.
TEST(HandCodec, StoredLinesOfTheCoachAreTakenAsFarAsTheyAreLines) {
    const std::string long_line(500, 'x');
    // Non-string entries are dropped and a non-array value gives no lines. A 500-character line is
    // cut to HINT_LENGTH_LIMIT, and 100 entries are cut to HINTS_LIMIT.
    const struct {
        Json stored;
        std::vector<std::string> read;
    } cases[] = {
        {Json::parse(R"(["a", 3, null, ["b"], "c"])"), {"a", "c"}},
        {Json("a"), {}},
        {Json::object(), {}},
        {Json::array({long_line}), {long_line.substr(0, hand_codec::HINT_LENGTH_LIMIT)}},
        {Json(std::vector<std::string>(100, "d")), std::vector<std::string>(hand_codec::HINTS_LIMIT, "d")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hand_codec::read_hints(c.stored), c.read) << c.stored.dump().substr(0, 60);
}

TEST(HandCodec, RecordsNoTableCouldHoldAreRefused) {
    // The good record must be accepted first, so each refusal below comes only from the one key it
    // replaces.
    const Json good = Json::parse(R"({"bet": 100, "insurance_bet": 0, "insurance_offer": true,
        "insurance_message": "", "player_hands": [["9♠", "5♥"]], "active_hand": 0,
        "dealer_hand": ["A♣", "7♦"], "shoe": ["2♠"]})");
    ASSERT_TRUE(hand_codec::read_table_hand(good));
    // The stored key insurance_offer is read into insurance_pending.
    EXPECT_TRUE(hand_codec::read_table_hand(good)->insurance_pending);
    // Each broken record replaces one key with one of these: a zero or text bet, a negative
    // insurance bet, no hands, three hands, a lone one-card hand, an empty second hand, an active
    // index past the last hand, a one-card dealer hand, or a shoe that is a string instead of an
    // array.
    const std::vector<std::pair<std::string, Json>> broken{
        {"bet", 0},
        {"bet", "yüz"},
        {"insurance_bet", -5},
        {"player_hands", Json::array()},
        {"player_hands", Json::parse(R"([["9♠", "5♥"], ["8♦"], ["8♣"]])")},
        {"player_hands", Json::parse(R"([["9♠"]])")},
        {"player_hands", Json::parse(R"([["9♠", "5♥"], []])")},
        {"active_hand", 1},
        {"dealer_hand", Json::parse(R"(["A♣"])")},
        {"shoe", "2♠"},
    };
    for (const auto& [key, value] : broken) {
        Json stored = good;
        stored[key] = value;
        EXPECT_FALSE(hand_codec::read_table_hand(stored)) << key << " " << value.dump();
    }
    // As a run, a negative balance is refused, and so is a record that has a hand but no balance.
    EXPECT_FALSE(hand_codec::read_run(Json::parse(R"({"balance": -1})")));
    EXPECT_FALSE(hand_codec::read_run(Json::parse(R"({"hand_in_play": {}})")));
}

} // namespace
} // namespace orvik
