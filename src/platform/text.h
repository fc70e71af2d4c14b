#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text helpers. Upper-casing follows the general Unicode rules, not the Turkish ones
// ("i" becomes "I", "ş" becomes "Ş"); lengths and cuts count characters, not bytes.
namespace orvik::text {

std::string upper(std::string_view s);
std::string lower(std::string_view s);
std::string trim(std::string_view s);
// Collapses every run of white space into one blank.
std::string collapse_blanks(std::string_view s);
std::size_t length(std::string_view s);
// The first `n` characters.
std::string cut(std::string_view s, std::size_t n);
// The words of a text, split at white space.
std::vector<std::string> split_words(std::string_view s);
// words[from, to) joined with single blanks.
std::string join_words(const std::vector<std::string>& words, std::size_t from, std::size_t to);

// An amount of money as the game writes it: "$250", "$-5".
std::string dollars(std::int64_t amount);

} // namespace orvik::text
