#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading hand-editable JSON the way the save file has always been read: lenient where a value
// is merely written differently, explicit where it is not a value of the wanted kind at all.
namespace orvik::json_values {

using Json = nlohmann::ordered_json;

// A stored value that the game cannot turn into what it needs.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Deeper than any save the game writes, and shallow enough that copying, comparing and writing
// a value, which recurse, stay far from the end of the stack.
inline constexpr int MAX_DEPTH = 64;

// Values nested deeper than `MAX_DEPTH`.
struct TooDeep : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses a JSON text. A number past the range of a double is read as the largest double of its
// sign instead of failing the text. Throws Json::parse_error for text that is not JSON and
// TooDeep, before building the deep part, for values nested deeper than `MAX_DEPTH`.
Json parse(std::string_view text);

// A whole number: integers as they are, fractions cut toward zero, true/false as 1/0, a text
// holding a whole number (blanks around it allowed). Anything else is absent.
std::optional<std::int64_t> as_int(const Json& value);
// A finite real: numbers, true/false as 1/0, a text holding a number.
std::optional<double> as_real(const Json& value);
// as_int or as_real, or a ValueError naming `key` and the value.
std::int64_t require_int(const Json& value, std::string_view key);
double require_real(const Json& value, std::string_view key);

// A whole number held within [low, high]: as_int's conversions, except that a number (or a text
// holding a whole number) past either end, the 64-bit range included, is held at that end.
struct Bounded {
    std::int64_t value = 0;
    bool held = false; // the stored number lay outside [low, high]
};
std::optional<Bounded> bounded_int(const Json& value, std::int64_t low, std::int64_t high);
// Empty texts, zero, false, null and empty lists and objects are false.
bool truthy(const Json& value);
// A text as it is, null as "", anything else as its JSON form.
std::string as_text(const Json& value);
// A value as a diagnostic line shows it: its JSON form, cut to a few dozen characters.
std::string shown(const Json& value);

} // namespace orvik::json_values
