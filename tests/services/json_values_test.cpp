/*
 * Checks json_values, a parsing layer over the JSON library. Its parse throws TooDeep when nesting
 * passes MAX_DEPTH, even for a million levels. It holds numbers beyond the range of a double at
 * the largest finite value and reports syntax errors as the library does. bounded_int turns a
 * stored value into an integer within given bounds and reports whether it had to be held at a
 * bound.
 */
#include "services/json_values.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace orvik {
namespace {

namespace jv = json_values;
using Json = jv::Json;

// Builds depth copies of open, then inner, then depth copies of close. An empty close gives an
// unterminated text.
std::string nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(JsonParse, NestingIsBoundedBeforeTheDeepPartIsBuilt) {
    // MAX_DEPTH arrays around 1 dump as 2 x MAX_DEPTH brackets plus the digit, showing that every
    // level was kept.
    EXPECT_EQ(jv::parse(nested(jv::MAX_DEPTH, "[", "1", "]")).dump().size(), 2u * jv::MAX_DEPTH + 1);
    EXPECT_NO_THROW(jv::parse(nested(jv::MAX_DEPTH, R"({"a":)", "1", "}")));
    EXPECT_THROW(jv::parse(nested(jv::MAX_DEPTH + 1, "[", "", "]")), jv::TooDeep);
    // Each unit opens an object and an array, so MAX_DEPTH / 2 + 1 units go just past the limit;
    // objects and arrays count alike.
    EXPECT_THROW(jv::parse(nested(jv::MAX_DEPTH / 2 + 1, R"({"a":[)", "", "]}")), jv::TooDeep);
    // A million levels: this used to overflow the stack when the value was copied.
    EXPECT_THROW(jv::parse(nested(1'000'000, "[", "", "]")), jv::TooDeep);
    // A cut-off text is still a syntax error.
    EXPECT_THROW(jv::parse(nested(10, "[", "", "")), Json::parse_error);
}

TEST(JsonParse, NumbersPastTheRangeOfADoubleAreHeldAtItsEnds) {
    const double largest = std::numeric_limits<double>::max();
    // Overflowing numbers are held at plus or minus the largest double and underflow becomes 0.0.
    // Number-like text inside a string value or a key is left alone.
    const Json read =
        jv::parse(R"({"a": 1e400, "b": -2.5E+999, "c": "1e400", "d": [1e-400, 7], "e\"1e999": 3})");
    EXPECT_EQ(read["a"].get<double>(), largest);
    EXPECT_EQ(read["b"].get<double>(), -largest);
    EXPECT_EQ(read["c"], "1e400");
    EXPECT_EQ(read["d"], Json::parse("[0.0, 7]"));
    EXPECT_EQ(read["e\"1e999"], 3);
    // The repair never turns broken text into JSON.
    EXPECT_THROW(jv::parse(R"({"a": 1e400,})"), Json::parse_error);
}

struct BoundedCase {
    const char* stored;
    std::optional<std::int64_t> value;
    bool held;
};

TEST(JsonValues, BoundedIntConvertsAndHoldsAtTheEnds) {
    // With bounds 0 to 1000, fractions are truncated, true reads as 1, and integer strings with
    // spaces or a plus sign are accepted. Values far out of range are held at the nearer bound.
    // Fractional strings, words, null, arrays and objects are refused.
    const std::vector<BoundedCase> cases = {
        {"250", 250, false},
        {"-5", 0, true},
        {"2500.9", 1000, true},
        {"999.99", 999, false},
        {"true", 1, false},
        {R"(" 42 ")", 42, false},
        {R"("+7")", 7, false},
        {R"("99999999999999999999999")", 1000, true},
        {R"("-99999999999999999999999")", 0, true},
        {"18446744073709551615", 1000, true},
        {"9223372036854775807", 1000, true},
        {"-9223372036854775808", 0, true},
        {"1e300", 1000, true},
        {"-1e300", 0, true},
        {R"("12.5")", std::nullopt, false},
        {R"("çok")", std::nullopt, false},
        {"null", std::nullopt, false},
        {"[1]", std::nullopt, false},
        {R"({"a": 1})", std::nullopt, false},
    };
    for (const BoundedCase& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto read = jv::bounded_int(Json::parse(c.stored), 0, 1000);
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (read) {
            EXPECT_EQ(read->value, *c.value);
            EXPECT_EQ(read->held, c.held);
        }
    }
}

} // namespace
} // namespace orvik
