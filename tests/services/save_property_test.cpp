// Property: whatever happens to the values inside the profiles of a save file (a disk fault, a
// hand edit), the file loads, every profile in it survives, and what the game writes back loads
// again unchanged.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "services/hand_codec.h"
#include "services/profile_codec.h"
#include "services/save_manager.h"

namespace orvik {
namespace {

namespace sm = save_manager;
namespace pc = profile_codec;
using Json = nlohmann::ordered_json;

// A hand dealt and waiting for the player, as a table keeps it.
TableHand dealt_hand(std::int64_t bet) {
    const auto cards = [](std::initializer_list<const char*> texts) {
        Hand hand;
        for (const char* text : texts)
            hand.push_back(*hand_codec::card_from_text(text));
        return hand;
    };
    // Two player hands with the second active, a dealer hand, and a three-card deck still to draw
    // from.
    return {.bet = bet,
            .insurance_bet = 0,
            .insurance_pending = false,
            .insurance_message = "",
            .player_hands = {cards({"8♠", "3♥"}), cards({"8♦"})},
            .active_hand_index = 1,
            .dealer_hand = cards({"A♣", "7♦"}),
            .deck = cards({"2♠", "K♥", "10♣"})};
}

// Five played profiles, written as the game writes them, some with a hand left on the table, a
// run under way with its own hand and the level cash it counts, or a tutorial under way.
std::string played_file() {
    // Five slots are filled, keyed "1" to "5".
    sm::ProfileSlots records = sm::empty_profile_slots();
    for (int slot = 1; slot <= 5; ++slot) {
        pc::ProfileFields fields;
        fields.player_name = "Oyuncu " + std::to_string(slot);
        fields.balance = 900 * slot;
        fields.current_level = slot;
        fields.stats.wins = 4 * slot;
        fields.achievements["first_win"] = true;
        fields.unlocked_themes.push_back("ŞEYTAN");
        fields.unlocked_accessories = {"VISKI"};
        fields.accessory_slots[1] = "VISKI";
        fields.accessory_shards["WINSTON"] = slot;
        fields.skin_progress.theme_winnings["ŞEYTAN"] = 250 * slot;
        fields.race_player_memory.hit_rate = 0.25;
        for (int no = 1; no <= 3; ++no)
            fields.hand_journal.push_back({no, "KAZANDI", 50, "+50", 20, "19/22", "Klasik"});
        // Even slots get a hand left on the table, staked at 50 × slot.
        if (slot % 2 == 0)
            fields.hand_in_play = dealt_hand(50 * slot);
        // Slots 3 to 5 carry a run; the level cash works out to 0, 250 and 500 for those slots.
        if (slot >= 3) {
            fields.run = KeptTable{1200 * slot, dealt_hand(100)};
            fields.run_level_cash = 250 * (slot - 3);
        }
        // Tutorial steps run 0 to 4, so one profile is at the start and the others are part way
        // through.
        fields.tutorial_step = slot - 1;
        records[std::to_string(slot)] = pc::write_profile(fields);
    }
    // Slot "2" is written as the active one, the same argument that loaded.active feeds back
    // below.
    return sm::save_file_text(records, "2", false);
}

// What a damaged value may turn into.
const std::vector<Json>& damage() {
    // Covers every JSON type plus edge numbers: empty and non-ASCII strings, numeric strings, an
    // exponent no double can hold, the largest double, and the extremes of 64-bit integers, along
    // with nested containers.
    static const std::vector<Json> values = {
        nullptr,
        true,
        false,
        "",
        "çok",
        "12",
        " -7 ",
        "1e999",
        -5,
        0,
        3,
        2.5,
        -2.5,
        1e30,
        -1e30,
        1.7976931348623157e308,
        Json(18446744073709551615ull),
        Json(-9223372036854775807ll - 1),
        Json::array(),
        Json::object(),
        Json::parse(R"([1, "a", null])"),
        Json::parse(R"({"a": {"b": [1]}})"),
    };
    return values;
}

void collect_pointers(const Json& value, const Json::json_pointer& at,
                      std::vector<Json::json_pointer>& into) {
    // Pre-order: the node itself is recorded before its children, so containers and the profile
    // root can be chosen as well as leaves.
    into.push_back(at);
    if (value.is_object()) {
        for (auto item = value.begin(); item != value.end(); ++item)
            collect_pointers(item.value(), at / item.key(), into);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            collect_pointers(value[i], at / i, into);
    }
}

// Replaces, removes or wraps one value somewhere inside the profiles.
void damage_one_value(Json& file, std::mt19937& random) {
    std::vector<Json::json_pointer> pointers;
    // Pointers start at each profile, so the profiles object is never chosen, but a whole profile
    // can be.
    for (auto slot = file["profiles"].begin(); slot != file["profiles"].end(); ++slot)
        collect_pointers(slot.value(), Json::json_pointer("/profiles") / slot.key(), pointers);
    const Json::json_pointer at =
        pointers[std::uniform_int_distribution<std::size_t>(0, pointers.size() - 1)(random)];
    // Action 0, one draw in ten, removes the value, action 1 wraps it in an array, and the other
    // eight replace it from the damage list.
    const int action = std::uniform_int_distribution<int>(0, 9)(random);
    Json& target = file[at];
    // A whole profile is never erased, only its members; an array element is nulled rather than
    // erased, so the indexes after it keep their place.
    if (action == 0 && at.parent_pointer() != Json::json_pointer("/profiles")) {
        Json& parent = file[at.parent_pointer()];
        if (parent.is_object())
            parent.erase(at.back());
        else
            target = nullptr;
    } else if (action == 1) {
        target = Json::array({target});
    } else {
        target = damage()[std::uniform_int_distribution<std::size_t>(0, damage().size() - 1)(random)];
    }
}

void expect_usable(const pc::ProfileFields& fields) {
    EXPECT_GE(fields.balance, 0);
    EXPECT_LE(fields.balance, pc::AMOUNT_CEILING);
    EXPECT_GE(fields.current_level, 1);
    EXPECT_LE(fields.current_level, pc::LEVEL_CEILING);
    for (const auto& [key, counter] : StatsRecord::counters()) {
        EXPECT_GE(fields.stats.*counter, 0) << key;
        EXPECT_LE(fields.stats.*counter, pc::AMOUNT_CEILING) << key;
    }
    for (const double rate : {fields.race_player_memory.avg_bet_ratio, fields.race_player_memory.hit_rate,
                              fields.race_player_memory.double_rate, fields.race_player_memory.bust_rate,
                              fields.race_player_memory.comeback_rate}) {
        EXPECT_GE(rate, 0.0);
        EXPECT_LE(rate, 1.0);
    }
    EXPECT_GE(fields.settings.deck_count, 1);
    EXPECT_LE(fields.settings.deck_count, 8);
}

TEST(SaveProperty, DamagedProfileValuesLoadRepairedAndWriteBackStable) {
    constexpr int FILES = 400;
    const Json played = Json::parse(played_file());
    std::mt19937 random(6112);
    // The loop stops after the first failing round, since each failure carries the whole damaged
    // file as its trace.
    for (int round = 0; round < FILES && !HasFailure(); ++round) {
        Json file = played;
        const int damages = std::uniform_int_distribution<int>(1, 4)(random);
        for (int i = 0; i < damages; ++i)
            damage_one_value(file, random);
        // The dump passes false for ensure_ascii, so non-ASCII text such as ŞEYTAN stays as UTF-8
        // in the file.
        const std::string text = file.dump(4, ' ', false);
        SCOPED_TRACE(text);

        sm::SaveFile loaded;
        ASSERT_NO_THROW(loaded = sm::load_save_text(text));
        for (auto slot = file["profiles"].begin(); slot != file["profiles"].end(); ++slot) {
            // A slot keeps a record only if its damaged value is still a non-empty object; null,
            // scalars, arrays and empty objects load as no profile.
            const bool a_profile = slot.value().is_object() && !slot.value().empty();
            EXPECT_EQ(loaded.slot_records.at(slot.key()).has_value(), a_profile) << slot.key();
        }
        for (const auto& [key, record] : loaded.slot_records) {
            if (!record)
                continue;
            // A loaded record must already be normalized: normalizing it again must need no
            // repairs and leave it equal.
            const pc::NormalizedProfile again =
                pc::normalize_profile_data(*record, sm::fallback_profile_name(key));
            EXPECT_TRUE(again.repairs.empty()) << key << ": " << again.repairs.front().key;
            EXPECT_EQ(again.record, *record) << key;
            expect_usable(pc::read_profile(*record, sm::fallback_profile_name(key), false));
        }

        // Writing the loaded save, reading it back with no warnings and writing again must give
        // identical text, so the repairs are stable.
        const std::string written = sm::save_file_text(loaded.slot_records, loaded.active, false);
        const sm::SaveFile reread = sm::load_save_text(written);
        EXPECT_TRUE(reread.warnings.empty());
        EXPECT_EQ(sm::save_file_text(reread.slot_records, reread.active, false), written);
    }
}

} // namespace
} // namespace orvik
