/*
 * Proves that every non-plain key of the rarity and theme repair tables is a known re-encoding of
 * its target id. The helpers rebuild four re-encodings from first principles: dropping the Turkish
 * marks, Windows-1254 bytes read as Windows-1252, UTF-8 bytes read as Windows-1254, and that last
 * step done twice. expect_keys_derived looks up each derived key in the table, then requires every
 * key outside plain capitals to be one of them, so a stray or mistyped key fails. A second test
 * checks the table sizes, that keys are unique and that rarity aliases point at real rarities.
 */
#include "data/game_config.h"
#include "data/lookup.h"

#include <QString>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvik {
namespace {

// The re-encodings the repair tables undo, computed here from byte tables so that a wrong
// code point in a stored key shows up.
std::u32string code_points(std::string_view s) {
    // Decodes the UTF-8 through QString into whole code points, so a multi-byte letter such as Ş
    // counts as one element.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toStdU32String();
}

std::string utf8(const std::u32string& points) {
    return QString::fromStdU32String(points).toStdString();
}

std::string utf8_of(char32_t point) {
    return utf8(std::u32string(1, point));
}

// Windows-1254 bytes of the capitals that occur in current ids.
std::string windows_1254_bytes(std::string_view name) {
    // Only the four capitals and ASCII have bytes here; any other letter records a failure but is
    // still appended, so the remaining names are still checked.
    std::string bytes;
    for (char32_t p : code_points(name)) {
        switch (p) {
        case U'Ş':
            bytes += '\xDE';
            break;
        case U'İ':
            bytes += '\xDD';
            break;
        case U'Ü':
            bytes += '\xDC';
            break;
        case U'Ç':
            bytes += '\xC7';
            break;
        default:
            EXPECT_LT(p, 0x80u) << "no Windows-1254 byte in this test for U+" << std::hex
                                << static_cast<std::uint32_t>(p);
            bytes += static_cast<char>(p);
        }
    }
    return bytes;
}

// 0x80..0x9F of Windows-1254; undefined bytes stay the C1 control of the same number.
constexpr char32_t WINDOWS_1254_HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// Maps each byte to one code point: bytes 0x80 to 0x9F go through the table at index b - 0x80, the
// six Turkish letters go through the switch, and every other byte becomes the code point of the
// same value; the result is then written as UTF-8.
std::string read_as_windows_1254(std::string_view bytes) {
    std::u32string points;
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b < 0xA0) {
            points += WINDOWS_1254_HIGH_CONTROLS[b - 0x80];
            continue;
        }
        switch (b) {
        case 0xD0:
            points += U'Ğ';
            break;
        case 0xDD:
            points += U'İ';
            break;
        case 0xDE:
            points += U'Ş';
            break;
        case 0xF0:
            points += U'ğ';
            break;
        case 0xFD:
            points += U'ı';
            break;
        case 0xFE:
            points += U'ş';
            break;
        default:
            points += static_cast<char32_t>(b);
        }
    }
    return utf8(points);
}

// Only the Latin-1 half of Windows-1252 is needed: the bytes of Ş, İ, Ü and Ç lie there.
std::string read_as_windows_1252(std::string_view bytes) {
    std::u32string points;
    for (unsigned char b : bytes) {
        // Flags any byte in 0x80 to 0x9F, the range where Windows-1252 differs from Latin-1 and
        // this helper has no table; every other byte becomes the code point of the same value.
        EXPECT_FALSE(b >= 0x80 && b < 0xA0) << "byte outside this test's Windows-1252 table";
        points += static_cast<char32_t>(b);
    }
    return utf8(points);
}

std::string plain_latin(std::string_view name) {
    std::u32string points = code_points(name);
    for (char32_t& p : points) {
        // Replaces only Ş, İ, Ü and Ç with their bare Latin letters, so HOŞ becomes HOS.
        p = p == U'Ş' ? U'S' : p == U'İ' ? U'I' : p == U'Ü' ? U'U' : p == U'Ç' ? U'C' : p;
    }
    return utf8(points);
}

// Rule 1 drops the marks, rule 2 encodes as Windows-1254 and reads the bytes back as Windows-1252,
// rule 3 reads the UTF-8 bytes as Windows-1254, and rule 4 applies rule 3 to its own output.
// Worked: under rule 2, EPİK becomes the bytes E, P, 0xDD, K, and reading them back turns 0xDD
// into U+00DD.
std::string reencode(int rule, std::string_view name) {
    switch (rule) {
    case 1:
        return plain_latin(name);
    case 2:
        return read_as_windows_1252(windows_1254_bytes(name));
    case 3:
        return read_as_windows_1254(name);
    case 4:
        return read_as_windows_1254(read_as_windows_1254(name));
    }
    // An unknown rule number fails the test and yields an empty key.
    ADD_FAILURE() << "no rule " << rule;
    return {};
}

// One expected alias: applying rule to name must give a key that the table maps to target.
struct Derived {
    std::string_view name;
    int rule;
    std::string_view target;
};

template <std::size_t N>
void expect_keys_derived(const std::array<game_config::Alias, N>& table,
                         const std::vector<Derived>& derived) {
    std::vector<std::string> derived_keys;
    for (const Derived& d : derived) {
        const std::string key = reencode(d.rule, d.name);
        derived_keys.push_back(key);
        // Wrapping target in an optional lets it compare with lookup::value's result, which is
        // nullopt when the key is absent.
        EXPECT_EQ(lookup::value(table, key), std::optional(d.target))
            << "rule " << d.rule << " of " << d.name;
    }
    // Every key that is not plain text plus Turkish capitals must be one of the re-encodings.
    for (const auto& [key, value] : table) {
        // A key is plain when every code point is a space, an underscore, an ASCII capital, a
        // digit or one of the four Turkish capitals; such keys need no derivation, and every other
        // key must appear among the derived ones.
        const bool plain = code_points(key).find_first_not_of(
                               U" _ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ŞİÜÇ") == std::u32string::npos;
        if (!plain) {
            EXPECT_THAT(derived_keys, testing::Contains(std::string(key))) << "key without a known origin";
        }
    }
}

TEST(RepairTables, KeysAreTheReEncodingsOfTheirTargets) {
    // Pins rule 3 on a single letter first: each of the two UTF-8 bytes of Ş becomes one code
    // point, so a slip in the byte helpers shows up here before the table checks run.
    EXPECT_EQ(reencode(3, "Ş"), utf8_of(0xC5) + utf8_of(0x9E));

    // The rarity aliases cover HOŞ and EPİK under all four rules.
    expect_keys_derived(game_config::RARITY_ALIASES, {
                                                         {"HOŞ", 1, "HOŞ"},
                                                         {"EPİK", 1, "EPİK"},
                                                         {"HOŞ", 2, "HOŞ"},
                                                         {"EPİK", 2, "EPİK"},
                                                         {"HOŞ", 3, "HOŞ"},
                                                         {"EPİK", 3, "EPİK"},
                                                         {"HOŞ", 4, "HOŞ"},
                                                         {"EPİK", 4, "EPİK"},
                                                     });
    // The theme aliases use only rules 1 and 3, applied to both the spaced and the underscored
    // forms where both exist.
    expect_keys_derived(game_config::THEME_ALIASES, {
                                                        {"KLASİK", 1, "KLASİK"},
                                                        {"KLASİK", 3, "KLASİK"},
                                                        {"ANTİK", 1, "ANTİK"},
                                                        {"ANTİK", 3, "ANTİK"},
                                                        {"TÜRK BAYRAGI", 1, "NEON_NOIR"},
                                                        {"TÜRK_BAYRAGI", 1, "NEON_NOIR"},
                                                        {"TÜRK BAYRAGI", 3, "NEON_NOIR"},
                                                        {"TÜRK_BAYRAGI", 3, "NEON_NOIR"},
                                                        {"YARIŞ ÇIKIŞI", 1, "YARIS_CIKISI"},
                                                        {"YARIŞ_CIKIŞI", 1, "YARIS_CIKISI"},
                                                        {"YARIŞ ÇIKIŞI", 3, "YARIS_CIKISI"},
                                                        {"YARIŞ_CIKIŞI", 3, "YARIS_CIKISI"},
                                                        {"ŞEYTAN", 1, "ŞEYTAN"},
                                                        {"ŞEYTAN", 3, "ŞEYTAN"},
                                                    });
}

TEST(RepairTables, HaveTheirFullSizeWithUniqueKeys) {
    EXPECT_EQ(game_config::RARITY_ALIASES.size(), 14u);
    EXPECT_EQ(game_config::THEME_ALIASES.size(), 22u);
    auto expect_unique = [](const auto& table) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                // Compares every pair of keys once, with i always below j.
                EXPECT_NE(table[i].first, table[j].first);
            }
        }
    };
    expect_unique(game_config::RARITY_ALIASES);
    expect_unique(game_config::THEME_ALIASES);
    for (const auto& [key, value] : game_config::RARITY_ALIASES) {
        // Each rarity alias must point at an exact RARITIES id.
        EXPECT_TRUE(lookup::record(game_config::RARITIES, value)) << key;
    }
}

} // namespace
} // namespace orvik
