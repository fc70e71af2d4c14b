/*
 * Turns JSON text into nlohmann::ordered_json and converts single values into the numbers, flags
 * and texts the game needs. parse runs the library's SAX parser through DepthLimitedBuilder. If
 * that fails with the library's number-overflow error, the text is rewritten by
 * hold_overflowing_numbers and parsed once more. The converters share parse_whole for number
 * texts: as_int rejects texts beyond the 64-bit range, while bounded_int clamps them. require_int
 * and require_real wrap as_int and as_real in a ValueError built with shown.
 */
#include "services/json_values.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include <locale.h>

#include "platform/text.h"

namespace orvik::json_values {

namespace {

// Both ends of the int64 range as reals: a cut real converts only strictly inside them.
constexpr double INT64_LOW = -9223372036854775808.0;
// This is 2^63 exactly, one past the largest int64, hence the >= test below. INT64_LOW is itself
// an int64 and is allowed.
constexpr double INT64_HIGH = 9223372036854775808.0;

// NaN and infinities are absent. -3.7 cuts to -3, and 9.3e18 lies past 2^63, so it is absent
// rather than converted.
std::optional<std::int64_t> cut_toward_zero(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double cut = std::trunc(value);
    if (cut < INT64_LOW || cut >= INT64_HIGH)
        return std::nullopt;
    return static_cast<std::int64_t>(cut);
}

// A text holding a whole number: the number, or which end of the 64-bit range it lies past.
struct WholeText {
    std::int64_t value = 0;
    bool out_of_range = false;
};

// Blanks around the number and one leading '+' are accepted, since std::from_chars takes neither.
// The whole text must be consumed: " +12 " gives 12, "12a" and "" give nothing, and
// "99999999999999999999" gives INT64_MAX marked out of range.
std::optional<WholeText> parse_whole(std::string_view text) {
    std::string trimmed = text::trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (digits.empty() || end != digits.data() + digits.size())
        return std::nullopt;
    // from_chars reports overflow after consuming all the digits, so the end check above has
    // already passed. The sign picks which end is reported.
    if (error == std::errc::result_out_of_range) {
        const bool negative = digits.front() == '-';
        return WholeText{negative ? std::numeric_limits<std::int64_t>::min()
                                  : std::numeric_limits<std::int64_t>::max(),
                         true};
    }
    if (error != std::errc())
        return std::nullopt;
    return WholeText{parsed, false};
}

// Overflow is treated as unreadable here; only bounded_int keeps the clamped end.
std::optional<std::int64_t> parse_int(std::string_view text) {
    const auto whole = parse_whole(text);
    if (!whole || whole->out_of_range)
        return std::nullopt;
    return whole->value;
}

// Uses the same trimming and '+' handling as parse_whole. Texts such as "inf" or "nan" parse but
// fail the finiteness test, and a value past a double's range fails on from_chars's error.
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

// Longest text, as text::length counts it, that shown prints before cutting.
constexpr std::size_t SHOWN_LIMIT = 40;

// Builds the value as the library's own parser does, and stops at the first value nested too
// deep, before the deep part exists.
class DepthLimitedBuilder {
public:
    // The wrapped DOM parser builds the parsed value into `root` as the events arrive.
    explicit DepthLimitedBuilder(Json& root) : dom_(root) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return dom_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return dom_.string(value); }
    bool binary(Json::binary_t& value) { return dom_.binary(value); }
    // Containers count their depth on entry, before the DOM parser starts them, so the level past
    // MAX_DEPTH throws before any of it is built.
    bool start_object(std::size_t size) {
        enter();
        return dom_.start_object(size);
    }
    bool key(Json::string_t& name) { return dom_.key(name); }
    bool end_object() {
        // Closing a container lowers the depth again, so sibling containers at the same level do
        // not add up.
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) {
        enter();
        return dom_.start_array(size);
    }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        return dom_.parse_error(position, token, error);
    }

private:
    // With MAX_DEPTH at 64, sixty-four nested arrays parse and the sixty-fifth opening throws
    // TooDeep out through sax_parse.
    void enter() {
        if (++depth_ > MAX_DEPTH)
            throw TooDeep("değerler " + std::to_string(MAX_DEPTH) + " düzeyden derin iç içe");
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
};

// Syntax errors reach parse_error, which the DOM parser turns into a thrown Json::parse_error.
Json parse_limited(std::string_view text) {
    Json root;
    DepthLimitedBuilder builder(root);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return root;
}

// Whether a number token overflows a double, read as the library reads it but in the C locale.
bool overflows(std::string_view token) {
    // One C-locale object, created on first use, so '.' is the decimal point whatever the process
    // locale says.
    static const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const std::string copy(token);
    // strtod_l returns an infinity of the token's sign when the value is too large, as for "1e400"
    // or "-1e400".
    return std::isinf(strtod_l(copy.c_str(), nullptr, c_numbers));
}

// `text` with every number token outside strings that overflows a double replaced by the
// largest double of its sign.
std::string hold_overflowing_numbers(std::string_view text) {
    // Characters a JSON number token can contain. The scan takes the longest run of them.
    constexpr std::string_view NUMBER_CHARS = "0123456789+-.eE";
    std::string out;
    out.reserve(text.size());
    bool in_string = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (in_string) {
            // Inside a string, a backslash is copied together with the next character, so an
            // escaped quote does not end the string.
            const std::size_t length = c == '\\' && i + 1 < text.size() ? 2 : 1;
            // in_string stays true for a backslash pair and turns false only on the closing quote.
            in_string = c != '"';
            out.append(text.substr(i, length));
            i += length;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // Outside strings, a token starting with '-' or a digit runs to the first character
            // outside NUMBER_CHARS or to the end of the text. The letters of true, false and null
            // fall to the last branch.
            const std::size_t end = std::min(text.find_first_not_of(NUMBER_CHARS, i), text.size());
            const std::string_view token = text.substr(i, end - i);
            // Only overflowing tokens change. Every other token, and all text between tokens, is
            // copied as it is.
            if (overflows(token))
                out.append(c == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308");
            else
                out.append(token);
            i = end;
        } else {
            in_string = c == '"';
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// std::cmp_less and std::cmp_greater compare across signedness, so an unsigned
// 18446744073709551615 is held at `high` instead of wrapping to a negative value.
template <class Whole> Bounded hold_whole(Whole number, std::int64_t low, std::int64_t high) {
    if (std::cmp_less(number, low))
        return {low, true};
    if (std::cmp_greater(number, high))
        return {high, true};
    return {static_cast<std::int64_t>(number), false};
}

} // namespace

std::string shown(const Json& value) {
    // The replace handler writes invalid UTF-8 as replacement characters instead of throwing.
    const std::string whole = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // A text longer than SHOWN_LIMIT is cut to 40 characters and followed by an ellipsis.
    return text::length(whole) <= SHOWN_LIMIT ? whole : text::cut(whole, SHOWN_LIMIT) + "…";
}

Json parse(std::string_view text) {
    try {
        return parse_limited(text);
    } catch (const Json::out_of_range& error) {
        // Only error 406, the library's number-overflow out_of_range, leads to the second parse.
        // Other errors, and TooDeep, propagate to the caller.
        constexpr int NUMBER_OVERFLOW = 406;
        if (error.id != NUMBER_OVERFLOW)
            throw;
    }
    // The second pass works on the rewritten text, so each overflowing number becomes plus or
    // minus 1.7976931348623157e308.
    return parse_limited(hold_overflowing_numbers(text));
}

// Unsigned values above INT64_MAX are absent. Floats go through cut_toward_zero and texts through
// parse_int.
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

// Every JSON number converts to a double, so very large integers may be rounded.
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

// The thrown message quotes `key` and the value as shown prints it.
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

// The float branch cuts toward zero and then compares against the bounds as doubles. The string
// branch keeps parse_whole's out-of-range mark as held, so "99999999999999999999" with high
// INT64_MAX gives INT64_MAX, held.
std::optional<Bounded> bounded_int(const Json& value, std::int64_t low, std::int64_t high) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return hold_whole(value.get<std::int64_t>(), low, high);
    case Json::value_t::number_unsigned:
        return hold_whole(value.get<std::uint64_t>(), low, high);
    case Json::value_t::number_float: {
        const double cut = std::trunc(value.get<double>());
        if (!std::isfinite(cut))
            return std::nullopt;
        if (cut < static_cast<double>(low))
            return Bounded{low, true};
        if (cut > static_cast<double>(high))
            return Bounded{high, true};
        return Bounded{static_cast<std::int64_t>(cut), false};
    }
    case Json::value_t::boolean:
        return hold_whole(value.get<bool>() ? 1 : 0, low, high);
    case Json::value_t::string: {
        const auto whole = parse_whole(value.get_ref<const std::string&>());
        if (!whole)
            return std::nullopt;
        Bounded held = hold_whole(whole->value, low, high);
        held.held = held.held || whole->out_of_range;
        return held;
    }
    default:
        return std::nullopt;
    }
}

// Numbers compare as doubles against 0, so 0.0 is false. Types outside the listed ones, such as
// binary, count as true.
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

// Strings come back without quotes. Other values go through shown, so long ones are cut.
std::string as_text(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return "";
    return shown(value);
}

} // namespace orvik::json_values
