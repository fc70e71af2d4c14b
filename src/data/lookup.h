#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The game's maps are small ordered tables; a linear scan keeps their order and costs nothing.
namespace orvik::lookup {

// The value stored under `key` in a table of (key, value) pairs.
template <typename Key, typename Value, std::size_t N>
constexpr std::optional<Value> value(const std::array<std::pair<Key, Value>, N>& table,
                                     const std::type_identity_t<Key>& key) {
    for (const auto& [k, v] : table) {
        if (k == key) {
            return v;
        }
    }
    return std::nullopt;
}

// The first record whose `id` is `id`.
template <typename Record, std::size_t N>
constexpr std::optional<Record> record(const std::array<Record, N>& table, std::string_view id) {
    for (const Record& r : table) {
        if (r.id == id) {
            return r;
        }
    }
    return std::nullopt;
}

} // namespace orvik::lookup
