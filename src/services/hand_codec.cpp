/*
 * Reads and writes an unfinished table hand and a kept run as ordered JSON for the save file.
 * write_table_hand and write_run produce the stored shapes. read_table_hand and read_run rebuild
 * them, rejecting the whole value when a field is missing, out of range, or at odds with the rules
 * state. claimed_stakes still reads the bet from a hand that was rejected. Cards pass through
 * card_text and card_from_text, and the coach's lines through read_hints.
 */
#include "services/hand_codec.h"

#include <algorithm>

#include "game/engine.h"
#include "platform/text.h"
#include "services/json_values.h"

namespace orvik::hand_codec {

namespace {

using json_values::as_int;
using json_values::truthy;

Json cards_to_json(const Hand& hand) {
    Json out = Json::array();
    for (const Card& card : hand)
        out.push_back(card_text(card));
    return out;
}

std::optional<Hand> read_cards(const Json& stored) {
    if (!stored.is_array())
        return std::nullopt;
    Hand hand;
    for (const Json& item : stored) {
        std::optional<Card> card =
            item.is_string() ? card_from_text(item.get_ref<const std::string&>()) : std::nullopt;
        if (!card)
            return std::nullopt;
        hand.push_back(std::move(*card));
    }
    return hand;
}

const Json* member(const Json& object, std::string_view key) {
    // A missing key gives nullptr, so callers can tell an absent field from one that is present
    // but wrong.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::int64_t> int_member(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    // A present value that as_int cannot read is treated like an absent one.
    return value ? as_int(*value) : std::nullopt;
}

} // namespace

std::string card_text(const Card& card) {
    return card.rank + card.suit;
}

std::optional<Card> card_from_text(std::string_view text) {
    // The suit symbols are several bytes long: try each split that leaves a rank of one or two.
    for (std::size_t rank_size : {std::size_t{1}, std::size_t{2}}) {
        // The size check keeps the suit part non-empty. A two-character rank such as "10" is
        // reached only when make_card refuses the one-byte split.
        if (text.size() > rank_size) {
            if (auto card = BlackjackEngine::make_card(text.substr(0, rank_size), text.substr(rank_size)))
                return card;
        }
    }
    return std::nullopt;
}

Json write_table_hand(const TableHand& hand) {
    Json out = Json::object();
    out["bet"] = hand.bet;
    out["insurance_bet"] = hand.insurance_bet;
    // The member insurance_pending is stored under "insurance_offer", and read_table_hand reads
    // that same key.
    out["insurance_offer"] = hand.insurance_pending;
    out["insurance_message"] = hand.insurance_message;
    Json player_hands = Json::array();
    for (const Hand& cards : hand.player_hands)
        player_hands.push_back(cards_to_json(cards));
    out["player_hands"] = std::move(player_hands);
    out["active_hand"] = hand.active_hand_index;
    out["dealer_hand"] = cards_to_json(hand.dealer_hand);
    out["shoe"] = cards_to_json(hand.deck);
    // Only a hand with a pending decision stores one. A pending decision that holds no move is
    // written as DEAL_DECISION.
    if (decision_pending(hand))
        out["decision"] = hand.decision ? hand_rules::move_key(*hand.decision) : DEAL_DECISION;
    if (!hand.hints.empty())
        out[HINTS_KEY] = hand.hints;
    return out;
}

std::optional<TableHand> read_table_hand(const Json& stored) {
    if (!stored.is_object())
        return std::nullopt;
    TableHand hand;
    const auto bet = int_member(stored, "bet");
    const auto insurance_bet = int_member(stored, "insurance_bet");
    const auto active = int_member(stored, "active_hand");
    // The bet must be at least 1 and the insurance at least 0. The active index need only be
    // present here; its range is checked once the hands are read.
    if (!bet || *bet < 1 || !insurance_bet || *insurance_bet < 0 || !active)
        return std::nullopt;
    hand.bet = *bet;
    hand.insurance_bet = *insurance_bet;
    // A missing offer reads as null and so counts as no pending insurance.
    hand.insurance_pending = truthy(stored.value("insurance_offer", Json()));
    const Json* message = member(stored, "insurance_message");
    hand.insurance_message = message ? json_values::as_text(*message) : "";

    // No key: the hand waits for the player. A decision the game had still to play must be one
    // the rules allow on this hand, or the hand is not the one the player decided on.
    bool deal = false;
    if (const Json* decision = member(stored, "decision")) {
        // A non-string decision reads as the empty key, which survives only if it is the deal
        // marker or move_from_key accepts it.
        const std::string key = decision->is_string() ? decision->get<std::string>() : "";
        deal = key == DEAL_DECISION;
        hand.decision = hand_rules::move_from_key(key);
        if (!deal && !hand.decision)
            return std::nullopt;
    }

    const Json* player_hands = member(stored, "player_hands");
    // The save must hold one or two player hands; any other count, including none, rejects it.
    if (!player_hands || !player_hands->is_array() || player_hands->empty() || player_hands->size() > 2)
        return std::nullopt;
    for (const Json& stored_hand : *player_hands) {
        std::optional<Hand> cards = read_cards(stored_hand);
        // For a pending deal every player hand must be empty, and otherwise every one must hold
        // cards. A deal whose hand already has a card is refused.
        if (!cards || cards->empty() != deal)
            return std::nullopt;
        hand.player_hands.push_back(std::move(*cards));
    }
    if (*active < 0 || *active >= static_cast<std::int64_t>(hand.player_hands.size()))
        return std::nullopt;
    hand.active_hand_index = static_cast<int>(*active);

    const Json* dealer = member(stored, "dealer_hand");
    const Json* shoe = member(stored, "shoe");
    std::optional<Hand> dealer_hand = dealer ? read_cards(*dealer) : std::nullopt;
    std::optional<Hand> deck = shoe ? read_cards(*shoe) : std::nullopt;
    // Both the dealer hand and the shoe must be present lists, though either may be empty.
    if (!dealer_hand || !deck)
        return std::nullopt;
    hand.dealer_hand = std::move(*dealer_hand);
    hand.deck = std::move(*deck);
    if (const Json* hints = member(stored, HINTS_KEY))
        hand.hints = read_hints(*hints);
    // A deal still to come also needs a single empty player hand, no dealer cards and no insurance
    // offer.
    if (deal)
        return hand.player_hands.size() == 1 && hand.dealer_hand.empty() && !hand.insurance_pending
                   ? std::optional(hand)
                   : std::nullopt;
    // The player acts once the four cards are out; only a split hand holds one card, the first
    // of them only while it is the active one.
    const std::vector<Hand>& hands = hand.player_hands;
    const bool split = hands.size() == 2;
    // The dealer must hold exactly two cards. Any pending move must be legal under the classic
    // table rules for rules_state of the restored hand.
    if (hand.dealer_hand.size() != 2 || hands.front().size() < (split && *active == 0 ? 1u : 2u) ||
        (hand.decision &&
         !hand_rules::is_legal(rules_state(hand), hand_rules::Table::Classic, *hand.decision)))
        return std::nullopt;
    return hand;
}

std::int64_t claimed_stakes(const Json& stored) {
    if (!stored.is_object())
        return 0;
    // A missing, unreadable or negative bet counts as 0. A two-element player_hands doubles the
    // bet, so a split hand betting 50 claims 100.
    const std::int64_t bet = std::max<std::int64_t>(0, int_member(stored, "bet").value_or(0));
    const Json* player_hands = member(stored, "player_hands");
    return bet * (player_hands && player_hands->is_array() && player_hands->size() == 2 ? 2 : 1);
}

std::vector<std::string> read_hints(const Json& stored) {
    std::vector<std::string> hints;
    if (!stored.is_array())
        return hints;
    for (const Json& line : stored) {
        // Reading stops once HINTS_LIMIT lines are kept. Non-string entries are skipped without
        // counting toward the limit.
        if (hints.size() == HINTS_LIMIT)
            break;
        if (line.is_string())
            hints.push_back(text::cut(line.get_ref<const std::string&>(), HINT_LENGTH_LIMIT));
    }
    return hints;
}

Json write_run(const KeptTable& run, std::int64_t level_cash) {
    Json out = Json::object();
    out["balance"] = run.balance;
    if (run.hand)
        out[HAND_KEY] = write_table_hand(*run.hand);
    // The key is written only for positive cash, and read_run_level_cash gives 0 when it is
    // absent.
    if (level_cash > 0)
        out[LEVEL_CASH_KEY] = level_cash;
    return out;
}

std::optional<KeptTable> read_run(const Json& stored) {
    // A non-object, or a missing or negative balance, rejects the run.
    const std::optional<std::int64_t> balance =
        stored.is_object() ? int_member(stored, "balance") : std::nullopt;
    if (!balance || *balance < 0)
        return std::nullopt;
    KeptTable run{*balance, std::nullopt};
    // A hand key that is present but unreadable rejects the whole run instead of dropping the
    // hand; without the key the run has no hand.
    if (const Json* hand = member(stored, HAND_KEY)) {
        run.hand = read_table_hand(*hand);
        if (!run.hand)
            return std::nullopt;
    }
    return run;
}

std::int64_t read_run_level_cash(const Json& stored) {
    const std::optional<std::int64_t> cash =
        stored.is_object() ? int_member(stored, LEVEL_CASH_KEY) : std::nullopt;
    return std::max<std::int64_t>(0, cash.value_or(0));
}

} // namespace orvik::hand_codec
