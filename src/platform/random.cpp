/*
 * Seeds Random from ORVIK_SEED or from system entropy, parses seed text strictly, and draws
 * weighted indices by walking running sums of the weights.
 */
#include "platform/random.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/diagnostics.h"

namespace orvik {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::uint64_t entropy_seed() {
    std::random_device device;
    // The first draw goes into the high half, shifted by 32 bits, and the second is xored into the
    // low bits.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

Random Random::from_environment() {
    const char* text = std::getenv("ORVIK_SEED");
    if (const auto seed = parse_seed(text))
        return Random(*seed);
    if (text)
        log_line(std::string("[UYARI] ORVIK_SEED tam sayı değil, yok sayıldı: ") + text);
    return Random(entropy_seed());
}

std::optional<std::uint64_t> Random::parse_seed(const char* text) {
    if (!text)
        return std::nullopt;
    std::string_view view(text);
    while (!view.empty() && is_blank(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && is_blank(view.back()))
        view.remove_suffix(1);
    // Digits only: no sign, no base prefix.
    if (view.empty() || view.front() < '0' || view.front() > '9')
        return std::nullopt;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), seed);
    // Overflow past 64 bits, as in 18446744073709551616, or trailing text, as in 12x, gives
    // nothing; " 42\n" gives 42.
    if (error != std::errc() || end != view.data() + view.size())
        return std::nullopt;
    return seed;
}

std::size_t Random::weighted_index(const std::vector<double>& weights) {
    double total = 0.0;
    for (const double weight : weights) {
        if (!std::isfinite(weight) || weight < 0.0)
            throw std::invalid_argument("weighted_index: weights must be finite and not negative");
        total += weight;
    }
    // An empty list also ends here.
    if (total == 0.0)
        throw std::invalid_argument("weighted_index: no weight above zero");
    if (!std::isfinite(total))
        throw std::invalid_argument("weighted_index: the weights add up past the largest double");
    const double point = uniform(0.0, total);
    double running = 0.0;
    std::size_t last_positive = 0;
    // Example: weights {1, 0, 3} give a total of 4. A point of 0.5 falls below running 1 and picks
    // 0, while 2.7 skips the zero and picks 2 at running 4.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Zero weights are skipped, so the point never lands on them, even at a boundary.
        if (weights[i] <= 0.0)
            continue;
        running += weights[i];
        last_positive = i;
        if (point < running)
            return i;
    }
    // Rounding in the running sum can leave the point just past it.
    return last_positive;
}

} // namespace orvik
