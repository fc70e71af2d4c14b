/*
 * Converts between a profile's stored JSON and ProfileFields. normalize_profile_data repairs any
 * stored value into a record of known shape: it clamps numbers, replaces wrong kinds with empties
 * and refunds unreadable hands, collecting a Repair note for each change through Repairer.
 * read_profile reads from that repaired record, or from the default record when given a
 * non-object, and then converts it field by field. write_profile turns ProfileFields back into
 * JSON, and the default record is write_profile applied to default fields, built once by
 * default_profile. Keys no profile has pass through normalisation unchanged, and the extra maps of
 * stats, settings and skin progress keep unknown inner keys through a read and write.
 */
#include "services/profile_codec.h"

#include <algorithm>
#include <span>

#include "data/card_themes.h"
#include "data/game_config.h"
#include "data/game_data.h"
#include "data/lookup.h"
#include "data/tutorial_lessons.h"
#include "platform/text.h"
#include "services/hand_codec.h"
#include "services/json_values.h"
#include "services/race_ai_service.h"

namespace orvik::profile_codec {

namespace {

using json_values::as_int;
using json_values::as_text;
using json_values::require_int;
using json_values::truthy;

// Default and highest deck_count that normalize_profile_data allows; the lowest allowed is 1.
constexpr std::int64_t DEFAULT_DECK_COUNT = 6;
constexpr std::int64_t MAX_DECK_COUNT = 8;
// Keys of the file's top level that an older single-profile file may hold besides its profile.
constexpr std::array<std::string_view, 5> FILE_KEYS{"save_version", "active_profile", "global_settings",
                                                    "profiles", "player_name"};

// Null for a non-object or a missing key; otherwise the pointer refers into `object`.
const Json* find(const Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The value under `key`, or null.
const Json& member(const Json& object, std::string_view key) {
    // A single static null stands for every missing key, so the returned reference stays valid
    // after the call.
    static const Json absent;
    const Json* found = find(object, key);
    return found ? *found : absent;
}

// Returns a copy, either of the stored value or of `fallback`.
Json value_or(const Json& object, std::string_view key, Json fallback) {
    const Json* found = find(object, key);
    return found ? *found : fallback;
}

// A deep copy of `base` with every key of `stored`, if it is an object, laid over it.
Json _merge_dict(const Json& base, const Json& stored) {
    // Keys of `base` keep their order, and stored ones overwrite them in place; new keys follow.
    // Base {a:1,b:2} with stored {b:5,c:3} gives {a:1,b:5,c:3}.
    Json merged = base;
    if (stored.is_object()) {
        for (auto item = stored.begin(); item != stored.end(); ++item)
            merged[item.key()] = item.value();
    }
    return merged;
}

// A null pointer, or a value as_int cannot read, gives `fallback`.
std::int64_t _safe_int(const Json* value, std::int64_t fallback) {
    return value ? as_int(*value).value_or(fallback) : fallback;
}

// Built on first use from default ProfileFields. is_profile_key and the repairs take their default
// shapes from it.
const Json& default_profile() {
    static const Json profile = get_default_profile_data();
    return profile;
}

// Keys of `from` that no profile has, after those of `into`; `skipped` keys stay behind.
void carry_unknown_keys(const Json& from, Json& into, std::span<const std::string_view> skipped = {}) {
    // Copied keys overwrite any key of the same name already in `into`. Profile keys, which the
    // caller rebuilds itself, are never copied.
    for (auto item = from.begin(); item != from.end(); ++item) {
        const bool skip = std::ranges::find(skipped, item.key()) != skipped.end();
        if (!is_profile_key(item.key()) && !skip)
            into[item.key()] = item.value();
    }
}

// Index of the final tutorial scenario, the highest tutorial step that is kept.
std::int64_t last_lesson() {
    return static_cast<std::int64_t>(game_data::tutorial_scenarios().size()) - 1;
}

bool is_accessory(std::string_view id) {
    return lookup::record(game_data::ACCESSORIES, id).has_value();
}

// Null normalises as no id at all. Any other value is normalised in its text form, so a number
// becomes its digits.
std::string theme_id_of(const Json& value) {
    if (value.is_null())
        return game_config::normalize_theme_id(std::nullopt);
    return game_config::normalize_theme_id(as_text(value));
}

// Counters follow the order of StatsRecord::counters(). Extra keys come last and overwrite a
// counter of the same name.
Json stats_to_json(const StatsRecord& stats) {
    Json out = Json::object();
    for (const auto& [key, counter] : StatsRecord::counters()) {
        out[key] = stats.*counter;
        // The one flag sits among the counters in the file.
        if (key == "successful_runs")
            out["current_run_completed"] = stats.current_run_completed;
    }
    for (auto item = stats.extra.begin(); item != stats.extra.end(); ++item)
        out[item.key()] = item.value();
    return out;
}

// A non-object gives default stats. A counter that as_int cannot read throws ValueError. Unknown
// keys go to extra, so stats_to_json writes them back.
StatsRecord read_stats(const Json& stored) {
    StatsRecord stats;
    if (!stored.is_object())
        return stats;
    for (auto item = stored.begin(); item != stored.end(); ++item) {
        if (std::int64_t* counter = stats.counter(item.key()))
            *counter = require_int(item.value(), item.key());
        else if (item.key() == "current_run_completed")
            stats.current_run_completed = truthy(item.value());
        else
            stats.extra[item.key()] = item.value();
    }
    return stats;
}

// Only five keys are written before the extras. borderless_fullscreen is not among them, since
// read_settings takes it from its caller.
Json settings_to_json(const SettingsRecord& settings) {
    Json out = Json::object();
    out["deck_count"] = settings.deck_count;
    out["sound_on"] = settings.sound_on;
    out["theme"] = settings.theme;
    out["table_theme"] = settings.table_theme;
    out["hint_on"] = settings.hint_on;
    for (auto item = settings.extra.begin(); item != settings.extra.end(); ++item)
        out[item.key()] = item.value();
    return out;
}

// The window setting is the installation's, never the profile's.
SettingsRecord read_settings(const Json& stored, bool borderless_fullscreen) {
    SettingsRecord settings;
    if (stored.is_object()) {
        for (auto item = stored.begin(); item != stored.end(); ++item) {
            const std::string& key = item.key();
            const Json& value = item.value();
            // Any whole deck_count is taken here; its range comes from normalize_profile_data,
            // which read_profile runs first. hint_on is true only for a stored boolean true, so
            // "yes" or 1 read as false.
            if (key == "deck_count")
                settings.deck_count = require_int(value, key);
            else if (key == "sound_on")
                settings.sound_on = truthy(value);
            else if (key == "theme")
                settings.theme = theme_id_of(value);
            else if (key == "table_theme")
                settings.table_theme = value.is_null() ? SettingsRecord{}.table_theme : as_text(value);
            else if (key == "hint_on")
                settings.hint_on = value.is_boolean() && value.get<bool>();
            else if (key != "borderless_fullscreen")
                settings.extra[key] = value;
        }
    }
    // A theme the card catalogue does not know falls back to the classic theme. This runs after
    // the loop, so a settings object without a theme key is checked too.
    if (!card_themes::find_card_theme(settings.theme))
        settings.theme = std::string(card_themes::CLASSIC_THEME_ID);
    settings.borderless_fullscreen = borderless_fullscreen;
    return settings;
}

// Writes a fixed key set; player and dealer are stored as whatever JSON they hold.
Json journal_entry_to_json(const JournalEntry& entry) {
    Json out = Json::object();
    out["no"] = entry.no;
    out["result"] = entry.result;
    out["bet"] = entry.bet;
    out["net"] = entry.net;
    out["player"] = entry.player;
    out["dealer"] = entry.dealer;
    out["mode"] = entry.mode;
    out[hand_codec::HINTS_KEY] = entry.hints;
    return out;
}

// Entries are only ever shown, so any value is taken; a missing one reads as the journal
// shows a missing value.
JournalEntry read_journal_entry(const Json& stored) {
    // A value of another kind shows as its JSON text through as_text. Only a missing key takes the
    // fallback.
    const auto text = [&](std::string_view key, std::string_view fallback) {
        const Json* value = find(stored, key);
        return value ? as_text(*value) : std::string(fallback);
    };
    JournalEntry entry;
    // An unreadable number reads 0, the same as a missing one.
    entry.no = _safe_int(find(stored, "no"), 0);
    entry.result = text("result", "?");
    entry.bet = _safe_int(find(stored, "bet"), 0);
    entry.net = text("net", "+0");
    // player and dealer are copied as JSON values, and read "-" when missing.
    entry.player = value_or(stored, "player", "-");
    entry.dealer = value_or(stored, "dealer", "-");
    entry.mode = text("mode", "Klasik");
    // Hints are read only when the key is present; otherwise the entry keeps JournalEntry's own
    // default.
    if (const Json* hints = find(stored, hand_codec::HINTS_KEY))
        entry.hints = hand_codec::read_hints(*hints);
    return entry;
}

Json skin_progress_to_json(const SkinProgress& progress) {
    Json winnings = Json::object();
    for (const auto& [theme, dollars] : progress.theme_winnings)
        winnings[theme] = dollars;
    Json out = Json::object();
    out["theme_winnings"] = std::move(winnings);
    for (auto item = progress.extra.begin(); item != progress.extra.end(); ++item)
        out[item.key()] = item.value();
    return out;
}

// A theme_winnings that is not an object is dropped, not kept in extra. Each winning goes through
// require_int, so an unreadable one throws ValueError.
SkinProgress read_skin_progress(const Json& stored) {
    SkinProgress progress;
    if (!stored.is_object())
        return progress;
    for (auto item = stored.begin(); item != stored.end(); ++item) {
        if (item.key() != "theme_winnings") {
            progress.extra[item.key()] = item.value();
            continue;
        }
        if (!item.value().is_object())
            continue;
        for (auto won = item.value().begin(); won != item.value().end(); ++won)
            progress.theme_winnings[won.key()] = require_int(won.value(), won.key());
    }
    return progress;
}

// Every memory field is written. normalize_profile_data repairs these keys as they appear in the
// default record.
Json player_memory_to_json(const PlayerMemory& memory) {
    Json out = Json::object();
    out["samples"] = memory.samples;
    out["avg_bet_ratio"] = memory.avg_bet_ratio;
    out["double_rate"] = memory.double_rate;
    out["hit_rate"] = memory.hit_rate;
    out["comeback_rate"] = memory.comeback_rate;
    out["bust_rate"] = memory.bust_rate;
    out["race_wins"] = memory.race_wins;
    out["race_losses"] = memory.race_losses;
    return out;
}

// Shards in the accessory table's order, then any count for an id the table does not hold.
Json shards_to_json(const std::map<std::string, std::int64_t>& shards) {
    // Shards for two catalogue accessories and one unknown id come out as the catalogue pair in
    // table order, then the unknown id.
    Json out = Json::object();
    for (const game_data::Accessory& accessory : game_data::ACCESSORIES) {
        if (const auto found = shards.find(std::string(accessory.id)); found != shards.end())
            out[found->first] = found->second;
    }
    for (const auto& [id, count] : shards) {
        if (!is_accessory(id))
            out[id] = count;
    }
    return out;
}

// The top-level game_mode wins unless it is missing or falsy; in that case settings.game_mode is
// tried. A non-string reads as empty.
std::string read_game_mode(const Json& data) {
    const Json& settings = member(data, "settings");
    const Json* stored = find(data, "game_mode");
    if (!stored || !truthy(*stored))
        stored = find(settings, "game_mode");
    const std::string mode = stored && stored->is_string() ? stored->get<std::string>() : "";
    // A race is never resumed: it plays with a balance of its own that was never saved.
    for (std::string_view known : {game_config::GAME_MODE_CLASSIC, game_config::GAME_MODE_RUN}) {
        if (mode == known)
            return mode;
    }
    // Any mode other than classic or run, including an empty one, resumes as classic.
    return std::string(game_config::GAME_MODE_CLASSIC);
}

// Reads the values of a stored profile, each into the range the game can use, and notes every
// value it could not take as it was. An absent value takes its default without a note.
class Repairer {
public:
    // One entry for each changed value, in the order normalize_profile_data reads them.
    std::vector<Repair> repairs;

    // Both the stored and the repaired value are stored through shown, so long values are cut.
    void note(std::string_view key, const Json& stored, const Json& repaired) {
        repairs.push_back({std::string(key), json_values::shown(stored), json_values::shown(repaired)});
    }

    // A note whose replacement is told in words rather than shown as a value.
    void note_told(std::string_view key, const Json& stored, std::string told) {
        repairs.push_back({std::string(key), json_values::shown(stored), std::move(told)});
    }

    // The whole number under `key`; `path` names it in the note (the key when empty).
    std::int64_t whole(const Json& object, std::string_view key, std::int64_t fallback, std::int64_t low,
                       std::int64_t high, std::string_view path = {}) {
        // A missing key is not a repair and takes `fallback` silently. A value bounded_int cannot
        // read takes `fallback` with a note. One outside [low, high] takes the nearer bound with a
        // note, so a stored balance of "-50" becomes 0.
        const Json* value = find(object, key);
        if (!value)
            return fallback;
        const auto read = json_values::bounded_int(*value, low, high);
        const std::int64_t result = read ? read->value : fallback;
        if (!read || read->held)
            note(path.empty() ? key : path, *value, result);
        return result;
    }

    // A share between 0 and 1 under `key`.
    double rate(const Json& object, std::string_view key, double fallback, std::string_view path) {
        // A missing key is silent. A value as_real cannot read takes `fallback`, and one outside
        // [0, 1] is clamped, each with a note: 1.4 becomes 1.0.
        const Json* value = find(object, key);
        if (!value)
            return fallback;
        const auto read = json_values::as_real(*value);
        const double result = read ? std::clamp(*read, 0.0, 1.0) : fallback;
        if (!read || result != *read)
            note(path, *value, result);
        return result;
    }

    // The value under `key` when it is of `kind`; an empty value of that kind when it is absent
    // or, noted, of another kind.
    const Json& of_kind(const Json& object, std::string_view key, Json::value_t kind,
                        std::string_view path = {}) {
        // The empties are statics, so the returned reference stays valid after the call. Only the
        // object kind has its own empty; any other kind gets the empty array.
        static const Json empty_object = Json::object();
        static const Json empty_array = Json::array();
        const Json& empty = kind == Json::value_t::object ? empty_object : empty_array;
        const Json* value = find(object, key);
        if (value && value->type() == kind)
            return *value;
        // A missing key returns the empty value silently. A value of the wrong kind is noted, with
        // the empty value shown as its replacement.
        if (value)
            note(path.empty() ? key : path, *value, empty);
        return empty;
    }
};

// The hand in play under `key` of `record`, if any. One that cannot be read is noted and dropped,
// and the stakes it claims go back into `balance`: a damaged hand costs the player nothing and
// is never played on half-read.
std::optional<TableHand> hand_or_refund(Repairer& repair, const Json& record, std::int64_t& balance,
                                        std::string_view key) {
    // The hand is always looked up under hand_codec::HAND_KEY inside `record`; `key` only names
    // the note.
    const Json* stored = find(record, hand_codec::HAND_KEY);
    if (!stored)
        return std::nullopt;
    std::optional<TableHand> hand = hand_codec::read_table_hand(*stored);
    if (!hand) {
        const std::int64_t stakes = hand_codec::claimed_stakes(*stored);
        // The refund is capped at AMOUNT_CEILING, so with the balance already at the ceiling the
        // stakes add nothing.
        balance = std::min(AMOUNT_CEILING, balance + stakes);
        repair.note_told(key, *stored, "boş masa (bahis " + text::dollars(stakes) + " bakiyeye eklendi)");
    }
    // A readable hand passes through as hand_codec read it, with no note.
    return hand;
}

// The run under way, if any, with its own hand repaired as the profile's, written back; one whose
// balance cannot be read is noted and dropped, so that RUN starts a new run.
std::optional<Json> run_or_new(Repairer& repair, const Json& record) {
    // Without a run key there is no run, and nothing is noted.
    const Json* stored = find(record, hand_codec::RUN_KEY);
    if (!stored)
        return std::nullopt;
    const Json* balance = find(*stored, "balance");
    const auto read = balance ? json_values::bounded_int(*balance, 0, AMOUNT_CEILING) : std::nullopt;
    // A balance that is missing, unreadable or outside [0, AMOUNT_CEILING] drops the whole run
    // rather than being held at a bound.
    if (!read || read->held) {
        repair.note_told(hand_codec::RUN_KEY, *stored, "yeni run");
        return std::nullopt;
    }
    KeptTable run{read->value, std::nullopt};
    // The run's own hand refunds into the run's balance, not the profile's.
    run.hand = hand_or_refund(repair, *stored, run.balance, "run.hand_in_play");
    const std::int64_t level_cash =
        repair.whole(*stored, hand_codec::LEVEL_CASH_KEY, 0, 0, AMOUNT_CEILING, "run.level_cash");
    // The run is rebuilt by hand_codec::write_run from the repaired balance, hand and level cash.
    return hand_codec::write_run(run, level_cash);
}

} // namespace

// The default record's keys, plus the hand, run and tutorial step keys.
bool is_profile_key(std::string_view key) {
    return default_profile().contains(key) || key == hand_codec::HAND_KEY || key == hand_codec::RUN_KEY ||
           key == TUTORIAL_STEP_KEY;
}

std::string sanitize_profile_name(std::string_view name) {
    // Trimmed again after the cut, which can end on a blank: a clean name must clean to itself.
    const std::string cleaned =
        text::trim(text::cut(text::trim(text::collapse_blanks(name)), PROFILE_NAME_LIMIT));
    // An empty result, such as from a name made only of blanks, becomes "Oyuncu".
    return cleaned.empty() ? "Oyuncu" : cleaned;
}

// The name is sanitised, and the record has exactly the keys write_profile writes for default
// fields.
Json get_default_profile_data(std::string_view name) {
    ProfileFields fields;
    fields.player_name = sanitize_profile_name(name);
    return write_profile(fields);
}

NormalizedProfile normalize_profile_data(const Json& data, std::string_view fallback_name) {
    // A non-object is read as an empty object, so every value takes its default without notes.
    const Json stored = data.is_object() ? data : Json::object();
    const Json& defaults = default_profile();
    Repairer repair;
    Json out = Json::object();

    const Json* name = find(stored, "name");
    // A non-string name is noted and replaced by fallback_name as given. A missing name takes
    // fallback_name silently.
    if (name && !name->is_string())
        repair.note("name", *name, fallback_name);
    out["name"] = name && name->is_string() ? sanitize_profile_name(name->get_ref<const std::string&>())
                                            : std::string(fallback_name);
    // The balance is repaired first, so that a refund from an unreadable hand lands on a value
    // already in range.
    std::int64_t balance = repair.whole(stored, "balance", 1000, 0, AMOUNT_CEILING);
    const std::optional<TableHand> hand = hand_or_refund(repair, stored, balance, hand_codec::HAND_KEY);
    const std::int64_t career_points = repair.whole(stored, "career_points", 100, 0, AMOUNT_CEILING);
    // Held within [1, LEVEL_CEILING], so a stored 0 becomes 1 with a note.
    const std::int64_t level = repair.whole(stored, "current_level", 1, 1, LEVEL_CEILING);
    out["balance"] = balance;
    out["career_points"] = career_points;
    out["current_level"] = level;

    // Stored stats are laid over the defaults, so keys beyond the counters, such as
    // current_run_completed and extras, pass through unchecked. The loop then repairs each
    // counter.
    const Json& stored_stats = repair.of_kind(stored, "stats", Json::value_t::object);
    Json stats = _merge_dict(defaults["stats"], stored_stats);
    for (const auto& [key, counter] : StatsRecord::counters()) {
        const std::string path = "stats." + std::string(key);
        // Career points and level default to the profile's repaired top-level values. highest_bal
        // is never below the balance: a balance of 5000 with a stored 3000 gives 5000, with no
        // note.
        if (key == "career_points")
            stats[key] = repair.whole(stored_stats, key, career_points, 0, AMOUNT_CEILING, path);
        else if (key == "current_level")
            stats[key] = repair.whole(stored_stats, key, level, 1, LEVEL_CEILING, path);
        else if (key == "highest_bal")
            stats[key] = std::max(balance, repair.whole(stored_stats, key, 1000, 0, AMOUNT_CEILING, path));
        else
            stats[key] = repair.whole(stored_stats, key, StatsRecord{}.*counter, 0, AMOUNT_CEILING, path);
    }
    // Every best decision is a decision.
    if (const std::int64_t decisions = stats["decisions"].get<std::int64_t>();
        stats["best_decisions"].get<std::int64_t>() > decisions) {
        // The note shows best_decisions after its own counter repair, and the decisions count it
        // drops to.
        repair.note("stats.best_decisions", stats["best_decisions"], decisions);
        stats["best_decisions"] = decisions;
    }
    out["stats"] = std::move(stats);

    // Achievements are kept as an object of any values; read_profile reads each one through
    // truthy.
    out["achievements"] = repair.of_kind(stored, "achievements", Json::value_t::object);

    Json themes = Json::array();
    for (const Json& theme : repair.of_kind(stored, "unlocked_themes", Json::value_t::array)) {
        // Falsy entries (null, "", 0, false) are dropped and the rest are normalised. Duplicates
        // stay until read_profile removes them.
        if (truthy(theme))
            themes.push_back(theme_id_of(theme));
    }
    // If no usable theme is left, the default list is used.
    out["unlocked_themes"] = themes.empty() ? defaults["unlocked_themes"] : themes;

    Json accessories = Json::array();
    // Ids are kept in text form whether or not the catalogue knows them; read_profile drops the
    // unknown ones.
    for (const Json& id : repair.of_kind(stored, "unlocked_accessories", Json::value_t::array)) {
        if (truthy(id))
            accessories.push_back(as_text(id));
    }
    out["unlocked_accessories"] = std::move(accessories);

    const Json& stored_shards = repair.of_kind(stored, "accessory_shards", Json::value_t::object);
    Json shards = Json::object();
    // Each shard count is held within [0, AMOUNT_CEILING] and noted under its own path.
    for (auto item = stored_shards.begin(); item != stored_shards.end(); ++item)
        shards[item.key()] =
            repair.whole(stored_shards, item.key(), 0, 0, AMOUNT_CEILING, "accessory_shards." + item.key());
    out["accessory_shards"] = std::move(shards);

    const Json& stored_slots = repair.of_kind(stored, "accessory_slots", Json::value_t::array);
    Json slot_ids = Json::array();
    // Only the first four slots are kept, with falsy ones as null, and the list is padded with
    // nulls to four: ["x"] becomes ["x", null, null, null].
    for (std::size_t i = 0; i < std::min<std::size_t>(stored_slots.size(), 4); ++i)
        slot_ids.push_back(truthy(stored_slots[i]) ? stored_slots[i] : Json(nullptr));
    while (slot_ids.size() < 4)
        slot_ids.push_back(nullptr);
    out["accessory_slots"] = std::move(slot_ids);

    const Json& stored_journal = repair.of_kind(stored, "hand_journal", Json::value_t::array);
    // Keeps the newest HAND_JOURNAL_LIMIT entries, which are at the end: with a limit of 50, 70
    // stored entries skip the first 20. The entries themselves are not checked here.
    const std::size_t skip = stored_journal.size() - std::min(stored_journal.size(), HAND_JOURNAL_LIMIT);
    out["hand_journal"] =
        Json(stored_journal.begin() + static_cast<std::ptrdiff_t>(skip), stored_journal.end());

    const Json& stored_skin = repair.of_kind(stored, "skin_progress", Json::value_t::object);
    // Skin progress is laid over the defaults, then theme_winnings is replaced by its repaired
    // copy. A wrong kind there is noted under its full path.
    Json skin = _merge_dict(defaults["skin_progress"], stored_skin);
    const Json& stored_winnings =
        repair.of_kind(stored_skin, "theme_winnings", Json::value_t::object, "skin_progress.theme_winnings");
    Json winnings = Json::object();
    for (auto item = stored_winnings.begin(); item != stored_winnings.end(); ++item)
        winnings[item.key()] = repair.whole(stored_winnings, item.key(), 0, 0, AMOUNT_CEILING,
                                            "skin_progress.theme_winnings." + item.key());
    skin["theme_winnings"] = std::move(winnings);
    out["skin_progress"] = std::move(skin);

    const Json& stored_memory = repair.of_kind(stored, "race_player_memory", Json::value_t::object);
    Json memory = _merge_dict(defaults["race_player_memory"], stored_memory);
    const Json& default_memory = defaults["race_player_memory"];
    // Only keys of the default memory are repaired: integer ones as whole numbers and the rest as
    // rates in [0, 1]. Other stored keys pass through the merge.
    for (auto item = default_memory.begin(); item != default_memory.end(); ++item) {
        const std::string path = "race_player_memory." + item.key();
        if (item.value().is_number_integer())
            memory[item.key()] = repair.whole(stored_memory, item.key(), item.value().get<std::int64_t>(), 0,
                                              AMOUNT_CEILING, path);
        else
            memory[item.key()] = repair.rate(stored_memory, item.key(), item.value().get<double>(), path);
    }
    out["race_player_memory"] = std::move(memory);

    const Json* mode = find(stored, "game_mode");
    // Any truthy stored mode is kept as it is; read_game_mode checks it later.
    out["game_mode"] = mode && truthy(*mode) ? *mode : defaults["game_mode"];

    const Json& stored_settings = repair.of_kind(stored, "settings", Json::value_t::object);
    Json settings = _merge_dict(defaults["settings"], stored_settings);
    // Any deck count the engine can shuffle; the settings screen offers 1, 4, 6 and 8.
    settings["deck_count"] = repair.whole(stored_settings, "deck_count", DEFAULT_DECK_COUNT, 1,
                                          MAX_DECK_COUNT, "settings.deck_count");
    // The window flag belongs to the installation, so a stored one is removed without a note.
    settings.erase("borderless_fullscreen");
    // A non-boolean hint_on is noted and set to false; a missing one keeps the default.
    if (const Json* hint = find(stored_settings, "hint_on"); hint && !hint->is_boolean()) {
        repair.note("settings.hint_on", *hint, false);
        settings["hint_on"] = false;
    }
    out["settings"] = std::move(settings);

    // The hand is written back through write_table_hand, so the record holds it in hand_codec's
    // own form.
    if (hand)
        out[hand_codec::HAND_KEY] = hand_codec::write_table_hand(*hand);
    if (std::optional<Json> run = run_or_new(repair, stored))
        out[hand_codec::RUN_KEY] = std::move(*run);
    // The tutorial step is held within [0, last_lesson()] and written only when above 0, as
    // write_profile does.
    if (const std::int64_t step = repair.whole(stored, TUTORIAL_STEP_KEY, 0, 0, last_lesson()); step > 0)
        out[TUTORIAL_STEP_KEY] = step;

    // Runs last. Keys no profile has are copied unchanged and cannot overwrite a repaired key.
    carry_unknown_keys(stored, out);
    // The repair notes travel with the record; read_profile discards them.
    return {std::move(out), std::move(repair.repairs)};
}

NormalizedProfile legacy_save_to_profile(const Json& data) {
    // Starts from a default record and takes each profile key the old file holds, except the name,
    // which comes from player_name.
    Json profile = get_default_profile_data();
    if (data.is_object()) {
        profile["name"] = sanitize_profile_name(as_text(value_or(data, "player_name", "Oyuncu 1")));
        for (auto item = profile.begin(); item != profile.end(); ++item) {
            // Only default-record keys are taken here, and carry_unknown_keys leaves profile keys
            // behind, so a hand, run or tutorial step in the old file is not carried over.
            if (item.key() != "name" && data.contains(item.key()))
                item.value() = data[item.key()];
        }
        // The file-level keys are left out; every other unknown key is kept.
        carry_unknown_keys(data, profile, FILE_KEYS);
    }
    // The whole result is then repaired, and its notes returned, like any stored profile.
    return normalize_profile_data(profile, "Oyuncu 1");
}

ProfileFields read_profile(const Json& stored, std::string_view fallback_name, bool borderless_fullscreen) {
    // Even a stored object is repaired first, so the conversions below see only values of the
    // right kind and range. The repair notes are dropped.
    const Json data = stored.is_object() ? normalize_profile_data(stored, fallback_name).record
                                         : get_default_profile_data(fallback_name);
    ProfileFields fields;

    const Json* name = find(data, "name");
    // The repaired record always has a name. It is sanitised again here, which also cleans a
    // fallback_name that normalisation stored unchanged.
    fields.player_name = name ? sanitize_profile_name(as_text(*name)) : std::string(fallback_name);
    fields.balance = require_int(value_or(data, "balance", 1000), "balance");
    fields.race_player_memory = race_ai_service::normalize_player_memory(member(data, "race_player_memory"));

    fields.stats = read_stats(member(data, "stats"));
    // The profile's own career points outrank the copy in its stats.
    if (const Json* points = find(data, "career_points"))
        fields.stats.career_points = require_int(*points, "career_points");
    const Json* level = find(data, "current_level");
    // If the top-level level is missing, the copy in stats is used.
    fields.current_level = level ? require_int(*level, "current_level") : fields.stats.current_level;

    if (const Json& achievements = member(data, "achievements"); achievements.is_object()) {
        for (auto item = achievements.begin(); item != achievements.end(); ++item)
            fields.achievements[item.key()] = truthy(item.value());
    }

    if (const Json& themes = member(data, "unlocked_themes"); themes.is_array()) {
        // When the list exists it replaces the default entirely. Ids are normalised and kept once
        // each in first order, and an empty result gives the classic theme alone.
        fields.unlocked_themes.clear();
        for (const Json& theme : themes) {
            std::string id = theme_id_of(theme);
            if (std::ranges::find(fields.unlocked_themes, id) == fields.unlocked_themes.end())
                fields.unlocked_themes.push_back(std::move(id));
        }
        if (fields.unlocked_themes.empty())
            fields.unlocked_themes = {std::string(card_themes::CLASSIC_THEME_ID)};
    }

    if (const Json& accessories = member(data, "unlocked_accessories"); accessories.is_array()) {
        for (const Json& id : accessories) {
            // Only strings naming catalogue accessories are kept; duplicates are not removed here.
            if (id.is_string() && is_accessory(id.get_ref<const std::string&>()))
                fields.unlocked_accessories.push_back(id.get<std::string>());
        }
    }

    if (const Json& shards = member(data, "accessory_shards"); shards.is_object()) {
        // Counts go through require_int, which throws ValueError for a value it cannot read.
        for (auto item = shards.begin(); item != shards.end(); ++item)
            fields.accessory_shards[item.key()] = require_int(item.value(), item.key());
    }

    if (const Json& slot_ids = member(data, "accessory_slots"); slot_ids.is_array()) {
        // Fills at most as many slots as fields holds, and a falsy entry leaves its slot as it
        // was.
        for (std::size_t i = 0; i < std::min(slot_ids.size(), fields.accessory_slots.size()); ++i) {
            if (truthy(slot_ids[i]))
                fields.accessory_slots[i] = as_text(slot_ids[i]);
        }
    }

    if (const Json& journal = member(data, "hand_journal"); journal.is_array()) {
        for (const Json& entry : journal) {
            // Entries that are not objects are skipped, and then only the newest
            // HAND_JOURNAL_LIMIT are kept.
            if (entry.is_object())
                fields.hand_journal.push_back(read_journal_entry(entry));
        }
        const std::size_t excess =
            fields.hand_journal.size() - std::min(fields.hand_journal.size(), HAND_JOURNAL_LIMIT);
        fields.hand_journal.erase(fields.hand_journal.begin(),
                                  fields.hand_journal.begin() + static_cast<std::ptrdiff_t>(excess));
    }

    fields.skin_progress = read_skin_progress(member(data, "skin_progress"));
    // The borderless flag comes from the caller, never from the file.
    fields.settings = read_settings(member(data, "settings"), borderless_fullscreen);
    fields.game_mode = read_game_mode(data);
    // Repaired above: a hand or a run still there can be read.
    if (const Json* hand = find(data, hand_codec::HAND_KEY))
        fields.hand_in_play = hand_codec::read_table_hand(*hand);
    // The run's balance and its level cash are both read from the same run record.
    if (const Json* run = find(data, hand_codec::RUN_KEY)) {
        fields.run = hand_codec::read_run(*run);
        fields.run_level_cash = hand_codec::read_run_level_cash(*run);
    }
    // An unreadable step reads 0, the same as a missing one.
    fields.tutorial_step = static_cast<int>(_safe_int(find(data, TUTORIAL_STEP_KEY), 0));
    return fields;
}

Json write_profile(const ProfileFields& fields) {
    Json out = Json::object();
    // The name is sanitised on every write.
    out["name"] = sanitize_profile_name(fields.player_name);
    out["balance"] = fields.balance;
    // Career points are written from the stats copy, so the top-level value and the one inside
    // stats agree in the file.
    out["career_points"] = fields.stats.career_points;
    out["current_level"] = fields.current_level;
    out["stats"] = stats_to_json(fields.stats);

    Json achievements = Json::object();
    for (const auto& [id, unlocked] : fields.achievements)
        achievements[id] = unlocked;
    out["achievements"] = std::move(achievements);

    Json themes = Json::array();
    // Theme ids are normalised on write; duplicates are kept.
    for (const std::string& id : fields.unlocked_themes)
        themes.push_back(game_config::normalize_theme_id(id));
    out["unlocked_themes"] = std::move(themes);
    out["unlocked_accessories"] = fields.unlocked_accessories;
    // Shards are written in accessory table order, followed by unknown ids.
    out["accessory_shards"] = shards_to_json(fields.accessory_shards);

    Json slot_ids = Json::array();
    for (const auto& slot : fields.accessory_slots)
        slot_ids.push_back(slot ? Json(*slot) : Json(nullptr));
    out["accessory_slots"] = std::move(slot_ids);

    Json journal = Json::array();
    // Only the newest HAND_JOURNAL_LIMIT entries are written.
    const std::size_t skip =
        fields.hand_journal.size() - std::min(fields.hand_journal.size(), HAND_JOURNAL_LIMIT);
    for (std::size_t i = skip; i < fields.hand_journal.size(); ++i)
        journal.push_back(journal_entry_to_json(fields.hand_journal[i]));
    out["hand_journal"] = std::move(journal);

    out["skin_progress"] = skin_progress_to_json(fields.skin_progress);
    out["race_player_memory"] = player_memory_to_json(fields.race_player_memory);
    out["game_mode"] = fields.game_mode;
    out["settings"] = settings_to_json(fields.settings);
    // The hand, run and tutorial step are written only when present or above 0, so a default
    // profile holds none of them.
    if (fields.hand_in_play)
        out[hand_codec::HAND_KEY] = hand_codec::write_table_hand(*fields.hand_in_play);
    if (fields.run)
        out[hand_codec::RUN_KEY] = hand_codec::write_run(*fields.run, fields.run_level_cash);
    if (fields.tutorial_step > 0)
        out[TUTORIAL_STEP_KEY] = fields.tutorial_step;
    return out;
}

} // namespace orvik::profile_codec
