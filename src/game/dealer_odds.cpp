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
// chance of each order does, and it is the same for every order of one hand: the ways to take
// those cards from the shoe over the ways to take as many cards. So the dealer's play is worked
// out once per up-card as a tree of hands, each child holding one card more of a rank no lower
// than its parent's last, and a shoe only weighs it: a child's ways are its parent's times the
// cards of its rank still there, one multiplication per node.
struct DealerHand {
    std::size_t final = 0;
    // The orders in which the dealer draws exactly these cards.
    double orders = 0;
};

// Bounds of the tables a shoe fills, well above the dealer's longest hands.
constexpr int MOST_CARDS = 16;
constexpr int MOST_OF_A_RANK = 12;

struct DealerNode {
    std::uint16_t parent = 0;
    // rank × MOST_OF_A_RANK + the cards of that rank the parent holds.
    std::uint8_t card = 0;
};

// Where the dealer stops: the nodes of one final hand and one number of cards.
struct DealerStops {
    std::size_t final = 0;
    int cards = 0;
    // (node, orders)
    std::vector<std::pair<std::uint16_t, double>> nodes;
};

// Node 0 is the up-card alone; parents come before their children.
struct DealerTree {
    std::vector<DealerNode> nodes{DealerNode{}};
    std::vector<DealerStops> stops;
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
    std::map<std::pair<std::size_t, int>, DealerStops> stops;
    for (const auto& [counts, hand] : hands) {
        std::size_t node = 0;
        int cards = 0;
        for (RankIndex rank = 0; rank < RANK_COUNT; ++rank) {
            const int of_rank = counts[static_cast<std::size_t>(rank)];
            if (of_rank > MOST_OF_A_RANK)
                throw std::logic_error("a dealer's hand past the odds' tables");
            for (int before = 0; before < of_rank; ++before, ++cards) {
                auto [child, added] = children.try_emplace({node, rank}, tree.nodes.size());
                if (added)
                    tree.nodes.push_back({static_cast<std::uint16_t>(node),
                                          static_cast<std::uint8_t>(rank * MOST_OF_A_RANK + before)});
                node = child->second;
            }
        }
        if (cards > MOST_CARDS)
            throw std::logic_error("a dealer's hand past the odds' tables");
        DealerStops& group = stops[{hand.final, cards}];
        group.final = hand.final;
        group.cards = cards;
        group.nodes.emplace_back(static_cast<std::uint16_t>(node), hand.orders);
    }
    for (auto& [key, group] : stops)
        tree.stops.push_back(std::move(group));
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
    std::array<double, RANK_COUNT * MOST_OF_A_RANK> left_of_rank{};
    for (RankIndex rank = 0; rank < RANK_COUNT; ++rank)
        for (int before = 0; before < MOST_OF_A_RANK; ++before)
            left_of_rank[static_cast<std::size_t>(rank * MOST_OF_A_RANK + before)] =
                std::max(0, shoe.count(rank) - before);
    // One over the ways to take k cards from the shoe, in order.
    std::array<double, MOST_CARDS + 1> per_ways{};
    per_ways[0] = 1;
    for (int k = 1; k <= MOST_CARDS; ++k)
        per_ways[static_cast<std::size_t>(k)] =
            per_ways[static_cast<std::size_t>(k - 1)] / std::max(1, shoe.total() - k + 1);
    thread_local std::vector<double> ways;
    ways.resize(tree.nodes.size());
    ways[0] = 1;
    for (std::size_t i = 1; i < ways.size(); ++i)
        ways[i] = ways[tree.nodes[i].parent] * left_of_rank[tree.nodes[i].card];
    DealerFinal final{};
    for (const DealerStops& group : tree.stops) {
        double sum = 0;
        for (const auto& [node, orders] : group.nodes)
            sum += orders * ways[node];
        final[group.final] += sum * per_ways[static_cast<std::size_t>(group.cards)];
    }
    finals_.insert(key, final);
    return final;
}

} // namespace orvik::odds
