/*
 * Tests the race opponent AI: bet sizing by choose_ai_bet, play decisions by decide_ai_action, and
 * the memories kept of opponents and of the player. Randomness enters only through a Uniform
 * callable. ScriptedDraws supplies one that answers with the middle of each asked range or replays
 * scripted fractions, so exact bets and actions can be asserted and draws counted. Seeded property
 * tests then pass uniform_from over a real Random to check bounds that must hold for any draw: bet
 * ranges, the ruin cap, and when doubling or standing is allowed.
 */
#include "services/race_ai_service.h"

#include <deque>
#include <set>

#include <gtest/gtest.h>

#include "../seed_count.h"
#include "game/engine.h"

namespace orvik {
namespace {

using namespace race_ai_service;

Card card(const std::string& rank) {
    // Every rank passed in these tests is a real card rank, so the result is dereferenced without
    // a check.
    return *BlackjackEngine::make_card(rank, "♠");
}

Hand hand(std::initializer_list<const char*> ranks) {
    Hand h;
    for (const char* r : ranks)
        h.push_back(card(r));
    return h;
}

// Draws that return the middle of each asked range, or scripted values in 0..1 scaled to it.
struct ScriptedDraws {
    // Fractions in 0..1, consumed front to back, one for each draw.
    std::deque<double> script;
    // Counts every draw, scripted or not, so a test can assert how many random decisions a call
    // made.
    int calls = 0;
    Uniform uniform() {
        // The lambda captures this, so the ScriptedDraws must stay alive while the returned
        // Uniform is used; each test keeps it in scope for the whole call.
        return [this](double low, double high) {
            ++calls;
            if (script.empty())
                return (low + high) / 2;
            const double t = script.front();
            script.pop_front();
            // Worked example: a scripted 0.25 over the range 100..200 gives 125, and with the
            // script empty the same range gives 150.
            return low + t * (high - low);
        };
    }
};

// Memory defaults to empty, meaning no hands played and no streaks.
RaceOpponent opponent(std::string personality, std::int64_t balance, RaceOpponentMemory memory = {}) {
    return RaceOpponent{
        .name = "Rakip", .personality = std::move(personality), .balance = balance, .memory = memory};
}

TEST(RaceAiBetTest, WorkedBetsComeOutExactly) {
    struct Case {
        std::string personality;
        std::int64_t balance;
        std::vector<std::int64_t> rivals;
        std::int64_t player_bet;
        RaceOpponentMemory memory;
        std::string_view state;
        std::int64_t bet;
    };
    // Fields in order: personality, balance, the two rival balances, the player's bet, the
    // opponent's memory, the race state expected from get_race_state and the expected bet. A
    // balance of 9 under ten bets nothing.
    const std::vector<Case> cases{
        {"balanced", 3000, {2900, 3000}, 100, {}, "chase", 540},
        {"safe", 3000, {2900, 3000}, 100, {}, "chase", 390},
        {"aggressive", 3000, {2900, 3000}, 100, {}, "chase", 750},
        {"balanced", 3000, {2900, 3000}, 0, {.hands = 4}, "chase", 1140},
        {"balanced", 9000, {8000, 7000}, 0, {}, "protect", 1390},
        {"safe", 8200, {5000, 5000}, 0, {}, "chase", 1620},
        {"aggressive", 2000, {6000, 3000}, 0, {.hands = 2, .loss_streak = 2}, "pressure", 1760},
        {"safe", 300, {3000, 5000}, 0, {}, "last_chance", 200},
        // Rounding up past the balance stakes all of it; a half rounds to the even ten.
        {"aggressive", 19, {3000, 3000}, 0, {}, "last_chance", 19},
        {"aggressive", 127, {3000, 3000}, 0, {}, "last_chance", 120},
        {"safe", 9, {3000, 3000}, 100, {}, "last_chance", 0},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws; // the bankroll factor's middle is 1.0
        const RaceOpponent ai = opponent(c.personality, c.balance, c.memory);
        // The race state is asserted separately, so a change in how the situation is classified
        // fails apart from a change in sizing.
        EXPECT_EQ(get_race_state(c.balance, c.rivals).state, c.state) << c.personality << " " << c.balance;
        EXPECT_EQ(
            choose_ai_bet(ai, c.rivals, RACE_TARGET_BALANCE, c.player_bet, PlayerMemory{}, draws.uniform()),
            c.bet)
            << c.personality << " " << c.balance;
    }
}

TEST(RaceAiBetTest, FollowsALargePlayerBetAndStreaksRaiseTheShare) {
    ScriptedDraws draws;
    // A balanced opponent's own bet is 540; following 1000 × 0.93 = 930 wins.
    EXPECT_EQ(choose_ai_bet(opponent("balanced", 3000), {3000, 3000}, RACE_TARGET_BALANCE, 1000,
                            PlayerMemory{}, draws.uniform()),
              930);
    // With a large player bet the whole call takes exactly two draws, both answered by the middle
    // of their range.
    EXPECT_EQ(draws.calls, 2);
    // Four losses: safe × 1.45, aggressive × 1.55 (the cap), from 390 and 750.
    const RaceOpponentMemory losing{.hands = 3, .loss_streak = 4};
    EXPECT_EQ(choose_ai_bet(opponent("safe", 3000, losing), {3000, 3000}, RACE_TARGET_BALANCE, 0,
                            PlayerMemory{}, draws.uniform()),
              560); // 3000 × 0.13 × 1.45 = 565, and 56.5 tens round to the even 56
    EXPECT_EQ(choose_ai_bet(opponent("aggressive", 3000, losing), {3000, 3000}, RACE_TARGET_BALANCE, 0,
                            PlayerMemory{}, draws.uniform()),
              1160); // 3000 × 0.25 × 1.55 = 1162
}

TEST(RaceAiBetTest, RuinCapHoldsWhateverTheFloorsAsk) {
    // A safe opponent at 9000 protecting its lead: the distance floor asks 900, a huge player bet
    // asks more, the cap is 2880.
    ScriptedDraws draws{{1.0, 1.0}};
    EXPECT_EQ(choose_ai_bet(opponent("safe", 9000, {.hands = 9, .win_streak = 5}), {1000, 1000},
                            RACE_TARGET_BALANCE, 100000, PlayerMemory{}, draws.uniform()),
              2880);
}

TEST(RaceAiBetTest, BetsStayWithinTheirBoundsOverManySeeds) {
    // testing::seed_count decides how many seeds run, with 300 passed in.
    const int seeds = testing::seed_count(300);
    for (int seed = 0; seed < seeds; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        for (int k = 0; k < 40; ++k) {
            const std::string_view personality =
                game_data::AI_PERSONALITIES[static_cast<std::size_t>(random.randint(0, 2))].key;
            // One balance in three is drawn from 0..40, so balances under ten and the rounding of
            // small stakes come up often.
            const std::int64_t balance =
                random.randint(0, 2) == 0 ? random.randint(0, 40) : random.randint(0, 12000);
            const RaceOpponentMemory memory{random.randint(0, 30), random.randint(0, 6),
                                            random.randint(0, 6)};
            const std::vector<std::int64_t> rivals{random.randint(0, 12000), random.randint(0, 12000)};
            // One target in four is random rather than RACE_TARGET_BALANCE, so the bounds must
            // hold for any target.
            const std::int64_t target =
                random.randint(0, 3) == 0 ? random.randint(1, 20000) : RACE_TARGET_BALANCE;
            PlayerMemory seen{.samples = random.randint(0, 60),
                              .avg_bet_ratio = random.uniform(0, 1),
                              .double_rate = random.uniform(0, 1),
                              .comeback_rate = random.uniform(0, 1),
                              .bust_rate = random.uniform(0, 1)};
            const RaceOpponent ai = opponent(std::string(personality), balance, memory);
            const std::int64_t bet =
                choose_ai_bet(ai, rivals, target, random.randint(0, 3000), seen, uniform_from(random));
            const std::string where = "seed " + std::to_string(seed) + " balance " + std::to_string(balance);
            // An opponent with less than ten must bet nothing, whatever else is drawn.
            if (balance < 10) {
                EXPECT_EQ(bet, 0) << where;
                continue;
            }
            EXPECT_GE(bet, 10) << where;
            EXPECT_LE(bet, balance) << where;
            // A bet is a multiple of ten unless it is the whole balance, which happens when
            // rounding would pass the balance.
            EXPECT_TRUE(bet % 10 == 0 || bet == balance) << where << " bet " << bet;
            const RaceSituation situation = get_race_state(balance, rivals, target);
            // The five of slack allows for rounding to the nearest ten, which can lift a capped
            // amount by at most five.
            EXPECT_LE(bet, ruin_cap(balance, situation.state, personality) + 5) << where << " bet " << bet;
        }
    }
}

TEST(RaceAiPlayTest, StrategyTableDecidesAsWritten) {
    struct Case {
        Hand hand;
        std::optional<std::string> up;
        std::string personality;
        std::deque<double> draws;
        std::string action;
    };
    // Scripted draws come in pairs on either side of a threshold: 0.54 doubles and 0.56 hits on
    // soft 17 against a 5, so that double chance lies between them. The pairs 0.919/0.921,
    // 0.77/0.79 and 0.13/0.15 bracket the other chances the same way.
    const std::vector<Case> cases{
        {hand({"A", "A", "9"}), "10", "balanced", {}, "stand"},
        {hand({"10", "Q", "5"}), "10", "aggressive", {}, "stand"},
        {hand({"A", "6"}), "10", "balanced", {}, "hit"},
        {hand({"A", "6", "10"}), "10", "balanced", {}, "stand"}, // hard 17
        {hand({"A", "6"}), "5", "balanced", {0.54}, "double"},
        {hand({"A", "6"}), "5", "balanced", {0.56}, "hit"},
        {hand({"6", "5"}), "10", "balanced", {0.919}, "double"},
        {hand({"6", "5"}), "10", "balanced", {0.921}, "hit"},
        {hand({"6", "5"}), "A", "aggressive", {}, "hit"},
        {hand({"6", "4"}), "9", "aggressive", {0.999}, "double"},
        {hand({"A", "7"}), "9", "safe", {0.77}, "hit"},
        {hand({"A", "7"}), "9", "safe", {0.79}, "stand"},
        {hand({"A", "7"}), "9", "balanced", {}, "hit"},
        {hand({"A", "7"}), "7", "aggressive", {}, "stand"},
        {hand({"10", "2"}), "5", "safe", {}, "stand"},
        {hand({"10", "2"}), "3", "safe", {}, "hit"},
        {hand({"10", "6"}), "9", "safe", {0.13}, "stand"},
        {hand({"10", "6"}), "9", "safe", {0.15}, "hit"},
        {hand({"10", "6"}), "9", "balanced", {}, "hit"},
        {hand({"10", "5"}), std::nullopt, "balanced", {}, "hit"}, // no up card counts 10
        {hand({"5", "3"}), "6", "aggressive", {}, "hit"},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws{c.draws};
        const std::optional<Card> up = c.up ? std::optional(card(*c.up)) : std::nullopt;
        // A balance of 1000 against a bet of 100 makes doubling affordable in every case, so only
        // the table and the draws decide.
        EXPECT_EQ(decide_ai_action(c.hand, up, 1000, 100, c.personality, draws.uniform()), c.action)
            << hand_value(c.hand) << " against " << c.up.value_or("none") << " " << c.personality;
        // The call must use exactly the scripted draws; cases with no script must make no random
        // draw at all.
        EXPECT_EQ(draws.calls, static_cast<int>(c.draws.size())) << "draws for " << hand_value(c.hand);
    }
    EXPECT_TRUE(is_soft(hand({"A", "6"})));
    EXPECT_FALSE(is_soft(hand({"A", "6", "10"})));
    EXPECT_EQ(dealer_up_value(std::nullopt), 10);
}

TEST(RaceAiPlayTest, NeverDoublesWithoutTwoCardsAndTheMoneyAndStandsFromTwentyOne) {
    const int seeds = testing::seed_count(200);
    const std::vector<std::string> ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int seed = 0; seed < seeds; ++seed) {
        Random random(static_cast<std::uint64_t>(seed) + 1000);
        for (int k = 0; k < 50; ++k) {
            Hand h;
            const auto size = random.randint(1, 5);
            for (int i = 0; i < size; ++i)
                h.push_back(card(random.choice(ranks)));
            const std::int64_t bet = random.randint(0, 500);
            const std::int64_t balance = random.randint(0, 1000);
            const std::string personality(
                game_data::AI_PERSONALITIES[static_cast<std::size_t>(random.randint(0, 2))].key);
            // The up card is drawn fresh and never empty, so the no-up-card rule is left to the
            // table test.
            const std::string action = decide_ai_action(h, card(random.choice(ranks)), balance, bet,
                                                        personality, uniform_from(random));
            if (action == "double") {
                // Doubling needs exactly two cards, a bet above zero and a balance that covers a
                // second bet.
                EXPECT_TRUE(h.size() == 2 && bet > 0 && balance >= bet) << "seed " << seed;
            }
            // This covers busted hands too: any total of 21 or more stands.
            if (hand_value(h) >= 21) {
                EXPECT_EQ(action, "stand") << "seed " << seed;
            }
        }
    }
}

TEST(RaceAiMemoryTest, OpponentsDifferAndStreaksFollowResults) {
    Random random(7);
    // The same Random runs twenty times, so different personality draws are tried while the
    // asserted facts must hold in each one.
    for (int k = 0; k < 20; ++k) {
        // Three names yield two opponents, the second named Kemal, with personalities that differ.
        const std::vector<RaceOpponent> ais = create_ai_players({"Ayşegül", "Kemal", "Nur"}, random);
        ASSERT_EQ(ais.size(), 2u);
        EXPECT_NE(ais[0].personality, ais[1].personality);
        EXPECT_EQ(ais[1].name, "Kemal");
        EXPECT_EQ(ais[0].personality_label, personality_of(ais[0].personality).label);
    }
    RaceOpponent ai = opponent("safe", 100);
    // WIN and BLACKJACK both count toward the win streak.
    for (const char* result : {"WIN", "BLACKJACK"})
        update_ai_after_round(ai, result);
    EXPECT_EQ(ai.memory.win_streak, 2);
    update_ai_after_round(ai, "BUST");
    // Losses reset the win streak; BUST and LOSE both count as losses.
    update_ai_after_round(ai, "LOSE");
    EXPECT_EQ(ai.memory.loss_streak, 2);
    EXPECT_EQ(ai.memory.win_streak, 0);
    // A push ends the loss streak, yet every round, the push included, adds to hands: five in all.
    update_ai_after_round(ai, "PUSH");
    EXPECT_EQ(ai.memory.loss_streak, 0);
    EXPECT_EQ(ai.memory.hands, 5);
}

TEST(RaceAiMemoryTest, PlayerMemoryCopiesTheFirstHandThenMovesFourteenPercent) {
    // The first sample is copied, with clamping: a hit_rate of 2.0 is stored as 1.0, and
    // double_used true becomes a double_rate of 1.0.
    PlayerMemory memory = update_player_memory(
        default_player_memory(), {.bet_ratio = 0.5, .hit_rate = 2.0, .double_used = true, .race_won = true});
    EXPECT_EQ(memory.samples, 1);
    EXPECT_DOUBLE_EQ(memory.avg_bet_ratio, 0.5);
    EXPECT_DOUBLE_EQ(memory.hit_rate, 1.0);
    EXPECT_DOUBLE_EQ(memory.double_rate, 1.0);
    EXPECT_EQ(memory.race_wins, 1);
    // Worked step at weight 0.14: avg_bet_ratio 0.5 + 0.14 × (0 − 0.5) = 0.43, double_rate 1.0 ×
    // 0.86 = 0.86, bust_rate 0 + 0.14 × 1 = 0.14.
    memory = update_player_memory(memory, {.bet_ratio = 0.0, .bust = true, .race_lost = true});
    EXPECT_DOUBLE_EQ(memory.avg_bet_ratio, 0.43);
    EXPECT_DOUBLE_EQ(memory.double_rate, 0.86);
    EXPECT_DOUBLE_EQ(memory.bust_rate, 0.14);
    EXPECT_EQ(memory.race_losses, 1);
    // A seasoned memory of a player who bets big raises the opponents' bets, one who busts a lot
    // lowers them, within 0.85..1.2.
    EXPECT_NEAR(player_memory_modifier({.samples = 40, .avg_bet_ratio = 0.5}, "chase", "balanced"), 1.077,
                1e-9);
    EXPECT_NEAR(player_memory_modifier({.samples = 40, .bust_rate = 0.5}, "chase", "balanced"), 0.923, 1e-9);
    // With no samples the modifier is exactly 1.0, whatever the state and the personality.
    EXPECT_DOUBLE_EQ(player_memory_modifier({}, "chase", "safe"), 1.0);
}

} // namespace
} // namespace orvik
