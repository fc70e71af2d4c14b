/*
 * Picks dealer phrases and names at random from the phrase tables. Whatever the dealer state
 * already shows is excluded, so two picks in a row differ whenever the list has another entry.
 */
#include "services/dealer_persona.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "data/dealer_phrases.h"
#include "data/lookup.h"

namespace orvik::dealer_persona {

namespace {

// Every entry but `current`; the whole list when that leaves nothing.
template <std::size_t N>
std::vector<std::string_view> all_but(const std::array<std::string_view, N>& list, std::string_view current) {
    std::vector<std::string_view> rest;
    std::copy_if(list.begin(), list.end(), std::back_inserter(rest),
                 [&](std::string_view entry) { return entry != current; });
    // When every entry equals current, the repeat is allowed so that there is still something to
    // choose.
    if (rest.empty())
        rest.assign(list.begin(), list.end());
    return rest;
}

} // namespace

void dealer_say(DealerState& dealer, Random& random, std::string_view purpose) {
    // An unknown purpose draws from the welcome phrases, yet message_kind still records the
    // purpose given.
    const auto phrases = lookup::value(game_data::DEALER_PHRASES, purpose)
                             .value_or(*lookup::value(game_data::DEALER_PHRASES, "welcome"));
    // The exclusion compares the sentence itself, so the shown sentence is avoided even when it
    // came from another purpose's list.
    dealer.message = std::string(random.choice(all_but(phrases, dealer.message)));
    dealer.message_kind = std::string(purpose);
}

void choose_dealer_name(DealerState& dealer, Random& random) {
    dealer.name = std::string(random.choice(all_but(game_data::DEALER_NAMES, dealer.name)));
}

} // namespace orvik::dealer_persona
