#include "services/json_values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace orvik::json_values {

namespace {

// Both ends of the int64 range as reals: a cut real converts only strictly inside them.
constexpr double INT64_LOW = -9223372036854775808.0;
constexpr double INT64_HIGH = 9223372036854775808.0;

std::optional<std::int64_t> cut_toward_zero(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double cut = std::trunc(value);
    if (cut < INT64_LOW || cut >= INT64_HIGH)
        return std::nullopt;
    return static_cast<std::int64_t>(cut);
}

std::optional<std::int64_t> parse_int(std::string_view text) {
    std::string trimmed = text::trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return parsed;
}

std::optional<double> parse_real(std::string_view text) {
    std::string trimmed = text::trim(text);
    std::string_view number = trimmed;
    if (!number.empty() && number.front() == '+')
        number.remove_prefix(1);
    double parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

std::string shown(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::optional<std::int64_t> as_int(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const auto unsigned_value = value.get<std::uint64_t>();
        if (unsigned_value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(unsigned_value);
    }
    case Json::value_t::number_float:
        return cut_toward_zero(value.get<double>());
    case Json::value_t::boolean:
        return value.get<bool>() ? 1 : 0;
    case Json::value_t::string:
        return parse_int(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

std::optional<double> as_real(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::boolean:
        return value.get<bool>() ? 1.0 : 0.0;
    case Json::value_t::string:
        return parse_real(value.get_ref<const std::string&>());
    default:
        return std::nullopt;
    }
}

std::int64_t require_int(const Json& value, std::string_view key) {
    if (auto number = as_int(value))
        return *number;
    throw ValueError("\"" + std::string(key) + "\" tam sayıya çevrilemedi: " + shown(value));
}

double require_real(const Json& value, std::string_view key) {
    if (auto number = as_real(value))
        return *number;
    throw ValueError("\"" + std::string(key) + "\" sayıya çevrilemedi: " + shown(value));
}

bool truthy(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return false;
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return value.get<double>() != 0.0;
    case Json::value_t::string:
        return !value.get_ref<const std::string&>().empty();
    case Json::value_t::array:
    case Json::value_t::object:
        return !value.empty();
    default:
        return true;
    }
}

std::string as_text(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return "";
    return shown(value);
}

} // namespace orvik::json_values
