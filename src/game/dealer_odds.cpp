#include "game/dealer_odds.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace orvik::odds {

namespace {

// The dealer's cards after the up-card, from the hole card to the one that stands or busts. Which
// hands the dealer can end with, and in how many orders, does not depend on the shoe; only the
// chance of each order does, and it is the same for every order of one hand. So the dealer's
// play is worked out once per up-card as a tree of hands, each child holding one card more of a
// rank no lower than its parent's last, and a shoe only weighs its nodes: a child's chance is its
// parent's times the chance of its card, one multiplication per node.
struct DealerHand {
    std::size_t final = 0;
    // The orders in which the dealer draws exactly these cards.
    double orders = 0;
};

// Bounds of the tables a shoe fills, well above the dealer's longest hands.
constexpr int MOST_CARDS = 16;
constexpr int MOST_OF_A_RANK = 12;

// The tree, flat: node i > 0 adds a card of rank `rank[i]` to node `parent[i]`, which held
// `rank_before[i]` cards of that rank and `cards_before[i]` cards in all. Node 0 is the up-card
// alone; parents come before their children.
struct DealerTree {
    std::vector<std::uint16_t> parent{0};
    std::vector<std::uint8_t> rank{0};
    std::vector<std::uint8_t> rank_before{0};
    std::vector<std::uint8_t> cards_before{0};
    // Per final hand: the nodes where the dealer stops with it, and in how many orders.
    std::array<std::vector<std::pair<std::uint16_t, double>>, std::tuple_size_v<DealerFinal>> stops;
};

using Counts = std::array<int, RANK_COUNT>;

void collect(int hard, bool has_ace, Counts& drawn, int cards, std::map<Counts, DealerHand>& hands) {
    for (RankIndex card = 0; card < RANK_COUNT; ++card) {
        const int next_hard = hard + hard_value(card);
        const bool next_ace = has_ace || card == ACE;
        const int total = best_total(next_hard, next_ace);
        ++drawn[static_cast<std::size_t>(card)];
        if (cards == 0 && total == 21) {
            hands[drawn].final = DEALER_NATURAL;
            hands[drawn].orders += 1;
        } else if (total >= DEALER_LOWEST_FINAL) {
            DealerHand& hand = hands[drawn];
            hand.final = total > 21 ? DEALER_BUST : static_cast<std::size_t>(total - DEALER_LOWEST_FINAL);
            hand.orders += 1;
        } else {
            collect(next_hard, next_ace, drawn, cards + 1, hands);
        }
        --drawn[static_cast<std::size_t>(card)];
    }
}

DealerTree dealer_tree(RankIndex up) {
    std::map<Counts, DealerHand> hands;
    Counts drawn{};
    collect(hard_value(up), up == ACE, drawn, 0, hands);
    DealerTree tree;
    std::map<std::pair<std::size_t, RankIndex>, std::size_t> children;
    for (const auto& [counts, hand] : hands) {
        std::size_t node = 0;
        int cards = 0;
        for (RankIndex rank = 0; rank < RANK_COUNT; ++rank) {
            const int of_rank = counts[static_cast<std::size_t>(rank)];
            for (int before = 0; before < of_rank; ++before, ++cards) {
                auto [child, added] = children.try_emplace({node, rank}, tree.parent.size());
                if (added) {
                    tree.parent.push_back(static_cast<std::uint16_t>(node));
                    tree.rank.push_back(static_cast<std::uint8_t>(rank));
                    tree.rank_before.push_back(static_cast<std::uint8_t>(before));
                    tree.cards_before.push_back(static_cast<std::uint8_t>(cards));
                }
                node = child->second;
            }
            if (of_rank > MOST_OF_A_RANK)
                throw std::logic_error("a dealer's hand past the odds' tables");
        }
        if (cards > MOST_CARDS)
            throw std::logic_error("a dealer's hand past the odds' tables");
        tree.stops[hand.final].emplace_back(static_cast<std::uint16_t>(node), hand.orders);
    }
    return tree;
}

const DealerTree& tree_for(RankIndex up) {
    static const std::array<DealerTree, RANK_COUNT> ALL = [] {
        std::array<DealerTree, RANK_COUNT> all;
        for (RankIndex up_card = 0; up_card < RANK_COUNT; ++up_card)
            all[static_cast<std::size_t>(up_card)] = dealer_tree(up_card);
        return all;
    }();
    return ALL[static_cast<std::size_t>(up)];
}

} // namespace

DealerFinal DealerOdds::final_from(const ShoeCounts& shoe, RankIndex up) {
    const MemoKey key{shoe.key(), static_cast<std::uint32_t>(up)};
    if (const DealerFinal* known = finals_.find(key))
        return *known;
    const DealerTree& tree = tree_for(up);
    // The chance of a node's card, given its parent: the cards of its rank left over the cards
    // left, as two factors.
    std::array<std::array<double, MOST_OF_A_RANK>, RANK_COUNT> of_rank_left{};
    for (RankIndex rank = 0; rank < RANK_COUNT; ++rank)
        for (int before = 0; before < MOST_OF_A_RANK; ++before)
            of_rank_left[static_cast<std::size_t>(rank)][static_cast<std::size_t>(before)] =
                std::max(0, shoe.count(rank) - before);
    std::array<double, MOST_CARDS> per_cards_left{};
    for (int before = 0; before < MOST_CARDS; ++before)
        per_cards_left[static_cast<std::size_t>(before)] = 1.0 / std::max(1, shoe.total() - before);
    thread_local std::vector<double> chances;
    chances.resize(tree.parent.size());
    chances[0] = 1;
    for (std::size_t i = 1; i < chances.size(); ++i)
        chances[i] = chances[tree.parent[i]] * of_rank_left[tree.rank[i]][tree.rank_before[i]] *
                     per_cards_left[tree.cards_before[i]];
    DealerFinal final{};
    for (std::size_t end = 0; end < final.size(); ++end) {
        double sum = 0;
        for (const auto& [node, orders] : tree.stops[end])
            sum += orders * chances[node];
        final[end] = sum;
    }
    finals_.insert(key, final);
    return final;
}

} // namespace orvik::odds
