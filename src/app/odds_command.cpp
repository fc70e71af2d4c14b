/*
 * Reads the odds options, computes the answer and writes it as one JSON object. `parse` turns the
 * arguments into a `Request` and throws `BadInput` for the first problem it finds. `run` then
 * chooses exact odds for one hand, the house edge under best play, or a seeded simulation. Each
 * answer is built by hand as a string, with numbers printed to six decimals. A `BadInput` becomes
 * one line on the error stream and exit code 2, and nothing is written to standard output.
 */
#include "app/odds_command.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <random>

#include "game/best_play.h"
#include "game/odds.h"
#include "game/simulator.h"
#include "platform/random.h"

namespace orvik::odds_command {

namespace {

constexpr int DEFAULT_DECKS = 6;
// This is the largest count `--simulate` takes; its error message states the same bound.
constexpr std::int64_t MOST_HANDS = 10'000'000'000;
// The dealer's final outcomes are named by position: the value at index i of a `DealerFinal` is
// written under the key at index i.
constexpr std::array<std::string_view, 7> FINAL_KEYS = {"17", "18", "19", "20", "21", "blackjack", "bust"};

// Bad input: its one line for standard error.
struct BadInput {
    std::string line;
};

struct Request {
    // `Odds` is only the starting value: `run` parses only when some command argument is present,
    // and that argument then sets the command.
    enum class Command { Odds, HouseEdge, Simulate } command = Command::Odds;
    int decks = DEFAULT_DECKS;
    std::optional<std::string> player;
    std::optional<std::string> dealer;
    // Stays 0 unless `--simulate` gave a count.
    std::int64_t hands = 0;
    // When absent, the simulation draws its seed from `std::random_device`.
    std::optional<std::uint64_t> seed;
};

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

bool is_command(std::string_view argument) {
    return argument == "--odds" || argument == "--house-edge" || argument == "--simulate";
}

// A whole number of decimal digits only, at most `most`.
std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t most) {
    std::int64_t value = 0;
    // The digit check comes first, so signs, spaces and "0x" are all rejected; for example "-1"
    // and "+5" fail here, while "08" passes and becomes 8.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` reports an error for a value past the int64 range, so a very long digit string
    // is rejected instead of wrapping.
    if (error != std::errc{} || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

Request parse(const std::vector<std::string>& arguments) {
    Request request;
    std::optional<std::string_view> command;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Consumes the next argument as this option's value and moves `i` past it, so the value is
        // never read as an option itself. An option with no value left is an error.
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= arguments.size())
                throw BadInput{"Hata: " + std::string(option) + " bir değer bekliyor."};
            return arguments[++i];
        };
        // Repeating the same command is allowed; two different commands are an error, whichever
        // order they come in.
        if (is_command(option) && command && *command != option)
            throw BadInput{"Hata: " + std::string(*command) + " ve " + std::string(option) +
                           " birlikte kullanılamaz."};
        if (option == "--odds") {
            command = option;
            request.command = Request::Command::Odds;
        } else if (option == "--house-edge") {
            command = option;
            request.command = Request::Command::HouseEdge;
        } else if (option == "--simulate") {
            command = option;
            request.command = Request::Command::Simulate;
            const std::string_view count = value();
            const std::optional<std::int64_t> hands = whole_number(count, MOST_HANDS);
            if (!hands || *hands < 1)
                throw BadInput{"Hata: el sayısı 1 ile 10000000000 arasında bir tam sayı olmalı (" +
                               quoted(count) + " verildi)."};
            request.hands = *hands;
        } else if (option == "--decks") {
            const std::string_view count = value();
            // The cap of 8 is checked before `is_deck_count`, so the cast to int cannot overflow;
            // "9" or "12" fail at this step.
            const std::optional<std::int64_t> decks = whole_number(count, 8);
            if (!decks || !odds::is_deck_count(static_cast<int>(*decks)))
                throw BadInput{"Hata: deste sayısı 1, 4, 6 ya da 8 olmalı (" + quoted(count) + " verildi)."};
            request.decks = static_cast<int>(*decks);
        } else if (option == "--player") {
            request.player = std::string(value());
        } else if (option == "--dealer") {
            request.dealer = std::string(value());
        } else if (option == "--seed") {
            const std::string_view seed = value();
            request.seed = Random::parse_seed(std::string(seed).c_str());
            if (!request.seed)
                throw BadInput{"Hata: tohum 64 bite sığan bir tam sayı olmalı (" + quoted(seed) +
                               " verildi)."};
        } else {
            throw BadInput{"Hata: bilinmeyen seçenek " + quoted(option) + "."};
        }
    }
    // These checks run after the loop, so options may come in any order; for example "--player
    // 10,6 --odds" is accepted.
    const auto only_with = [&](bool given, std::string_view option, Request::Command with,
                               std::string_view name) {
        if (given && request.command != with)
            throw BadInput{"Hata: " + std::string(option) + " yalnızca " + std::string(name) +
                           " ile kullanılır."};
    };
    only_with(request.player.has_value(), "--player", Request::Command::Odds, "--odds");
    only_with(request.dealer.has_value(), "--dealer", Request::Command::Odds, "--odds");
    only_with(request.seed.has_value(), "--seed", Request::Command::Simulate, "--simulate");
    // `--odds` needs the dealer's card even when no player cards are given.
    if (request.command == Request::Command::Odds && !request.dealer)
        throw BadInput{"Hata: --odds krupiyenin açık kartını ister: --dealer KART (ör. --dealer 9)."};
    return request;
}

// A rank as the game writes it; lower-case letters are taken too.
std::string_view known_rank(std::string_view text) {
    // Only ASCII letters are upper-cased, so "q" matches "Q", while other characters are left as
    // they are.
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    const auto rank = std::ranges::find(odds::GAME_RANKS, upper);
    if (rank == odds::GAME_RANKS.end())
        throw BadInput{"Hata: bilinmeyen kart " + quoted(text) + "; kartlar A, 2-10, J, Q ya da K olur."};
    // The view returned points into `GAME_RANKS`, not into the local `upper`, so it stays valid
    // after this function returns.
    return *rank;
}

std::vector<std::string_view> player_ranks(std::string_view list) {
    std::vector<std::string_view> ranks;
    // Splits on commas. Empty pieces, as in "10,,6" or a trailing comma, reach `known_rank` as ""
    // and are rejected there.
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // When no comma is left, `comma - start` wraps to a very large count, and `substr` then
        // takes the rest of the list.
        ranks.push_back(known_rank(list.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (ranks.size() < 2)
        throw BadInput{"Hata: --player en az iki kart ister, virgülle ayrılmış (ör. --player 10,6)."};
    return ranks;
}

void check_cards(const std::vector<std::string_view>& player, std::string_view dealer, int decks) {
    // The dealer's card is counted with the player's cards, because all of them come from the same
    // shoe.
    std::map<std::string_view, int> counts;
    ++counts[dealer];
    for (std::string_view rank : player)
        ++counts[rank];
    for (const auto& [rank, count] : counts)
        if (count > odds::CARDS_OF_A_RANK_PER_DECK * decks)
            throw BadInput{"Hata: " + std::to_string(decks) + " destelik ayakkabıda " +
                           std::to_string(odds::CARDS_OF_A_RANK_PER_DECK * decks) + " tane " + quoted(rank) +
                           " var, " + std::to_string(count) + " tane verildi."};
    // The hand is built from ranks only, with empty suit fields; the total needs no more than
    // that. For example "10,6,9" totals 25 and is rejected.
    Hand hand;
    for (std::string_view rank : player)
        hand.push_back(Card{std::string(rank), "", ""});
    if (const int total = hand_rules::total(hand); total > 21)
        throw BadInput{"Hata: oyuncunun eli 21'i geçiyor (" + std::to_string(total) + ")."};
}

// Six decimals; a value that rounds to zero is written without a sign.
std::string decimal(double value) {
    std::array<char, 32> text{};
    // 5e-7 is half of the last printed place, so a value such as -3e-7 prints as "0.000000"
    // instead of "-0.000000".
    std::snprintf(text.data(), text.size(), "%.6f", std::abs(value) < 5e-7 ? 0.0 : value);
    return text.data();
}

std::string decimal_or_null(const std::optional<double>& value) {
    return value ? decimal(*value) : "null";
}

std::string final_json(const odds::DealerFinal& final) {
    std::string json = "{";
    for (std::size_t i = 0; i < final.size(); ++i)
        json += (i ? ", " : "") + quoted(FINAL_KEYS[i]) + ": " + decimal(final[i]);
    return json + "}";
}

std::string odds_json(const Request& request) {
    // The dealer's card is checked before the player's, so a bad dealer card is the one reported
    // when both are bad.
    const std::string_view dealer = known_rank(*request.dealer);
    std::string json = "{\"decks\": " + std::to_string(request.decks);
    // With no player cards, the answer is only the dealer's final outcomes for that up card, after
    // checking that the card fits the shoe.
    if (!request.player) {
        check_cards({}, dealer, request.decks);
        return json + ", \"dealer\": " + quoted(dealer) +
               ", \"dealer_final\": " + final_json(odds::up_card_final(request.decks, dealer)) + "}";
    }
    const std::vector<std::string_view> player = player_ranks(*request.player);
    check_cards(player, dealer, request.decks);
    const odds::HandOdds odds = odds::hand_odds(request.decks, player, dealer);
    json += ", \"player\": [";
    for (std::size_t i = 0; i < player.size(); ++i)
        json += (i ? ", " : "") + quoted(player[i]);
    json += "], \"dealer\": " + quoted(dealer) + ", \"dealer_final\": " + final_json(odds.dealer_final);
    const odds::MoveValues& ev = odds.ev;
    // A move with no value for this hand is written as null, so every key is always present.
    json += ", \"ev\": {\"stand\": " + decimal_or_null(ev.stand) + ", \"hit\": " + decimal_or_null(ev.hit) +
            ", \"double\": " + decimal_or_null(ev.double_down) + ", \"split\": " + decimal_or_null(ev.split) +
            ", \"surrender\": " + decimal_or_null(ev.surrender) +
            ", \"insurance\": " + decimal_or_null(ev.insurance) + "}";
    json += ", \"best\": " + (odds.best ? quoted(hand_rules::move_key(*odds.best)) : std::string("null"));
    return json + "}";
}

std::string simulation_json(const Request& request, std::ostream& err, bool progress) {
    odds::BestPlay play(request.decks);
    // The seed is either the given one or a fresh one from `std::random_device`, so the same
    // `--seed` replays the same hands.
    Random random(request.seed ? *request.seed : std::random_device{}());
    simulator::Progress report;
    // With no progress wanted, `report` stays empty, and the simulator gets an empty callback.
    if (progress)
        report = [&](std::int64_t played) {
            // The leading carriage return rewrites the same terminal line on each report.
            err << "\rSimülasyon: " << played << " / " << request.hands << " el" << std::flush;
        };
    const simulator::Results results = simulator::simulate(play, request.hands, random, report);
    if (progress)
        err << "\rSimülasyon: " << request.hands << " / " << request.hands << " el" << std::endl;
    std::string json = "{\"hands\": " + std::to_string(results.hands) +
                       ", \"return_per_hand\": " + decimal(results.return_per_hand) +
                       ", \"standard_error\": " + decimal(results.standard_error) +
                       ", \"hands_per_second\": " + std::to_string(std::llround(results.hands_per_second)) +
                       ", \"dealer_bust_rate\": {";
    // "2" to "10", then "A".
    for (std::size_t i = 1; i <= odds::RANK_COUNT; ++i) {
        // The modulo puts index 0 last: if there are 10 ranks, i = 1..9 give indices 1..9 and i =
        // 10 gives 0, which is written as "A".
        const std::size_t up = i % odds::RANK_COUNT;
        const std::int64_t dealt = results.up_cards[up];
        // An up card that was never dealt gets null instead of a division by zero.
        json += (i > 1 ? ", " : "") + quoted(odds::rank_text(static_cast<odds::RankIndex>(up))) + ": " +
                (dealt ? decimal(static_cast<double>(results.dealer_busts[up]) / static_cast<double>(dealt))
                       : std::string("null"));
    }
    // Closes the bust-rate object and then the outer object.
    return json + "}}";
}

} // namespace

std::optional<int> run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                       bool progress) {
    // Without any command argument, an option such as `--decks 4` alone does not count as an odds
    // request, and the game starts.
    if (std::ranges::none_of(arguments, is_command))
        return std::nullopt;
    try {
        const Request request = parse(arguments);
        switch (request.command) {
        case Request::Command::Odds:
            out << odds_json(request) << std::endl;
            break;
        case Request::Command::HouseEdge:
            out << "{\"decks\": " << request.decks
                << ", \"expected_return\": " << decimal(odds::BestPlay(request.decks).expected_return())
                << "}" << std::endl;
            break;
        case Request::Command::Simulate:
            out << simulation_json(request, err, progress) << std::endl;
            break;
        }
        // Only `BadInput` is caught here; any other exception passes on to the caller.
        return 0;
    } catch (const BadInput& bad) {
        err << bad.line << std::endl;
        return 2;
    }
}

std::optional<int> run(int argc, const char* const* argv) {
    // `min(argc, 1)` skips the program's name, and with an argc of 0 it gives an empty list
    // instead of starting past the end.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    // Progress goes to standard error only when it is a terminal, so redirected error output holds
    // no progress lines.
    return run(arguments, std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1);
}

} // namespace orvik::odds_command
