#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading numbers, flags and texts out of hand-editable JSON the way the save file has always
// been read: lenient where a value is merely written differently, explicit where it is not a
// value of the wanted kind at all.
namespace orvik::json_values {

using Json = nlohmann::ordered_json;

// A stored value that the game cannot turn into what it needs.
struct ValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A whole number: integers as they are, fractions cut toward zero, true/false as 1/0, a text
// holding a whole number (blanks around it allowed). Anything else is absent.
std::optional<std::int64_t> as_int(const Json& value);
// A finite real: numbers, true/false as 1/0, a text holding a number.
std::optional<double> as_real(const Json& value);
// as_int or as_real, or a ValueError naming `key` and the value.
std::int64_t require_int(const Json& value, std::string_view key);
double require_real(const Json& value, std::string_view key);
// Empty texts, zero, false, null and empty lists and objects are false.
bool truthy(const Json& value);
// A text as it is, null as "", anything else as its JSON form.
std::string as_text(const Json& value);

} // namespace orvik::json_values
