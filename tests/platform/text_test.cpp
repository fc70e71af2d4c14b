/*
 * Checks the UTF-8 helpers in namespace text against tables of input and expected output, printing
 * the input on failure. Results are measured in code points, so multi-byte letters must neither be
 * split nor counted as several characters.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

struct TextCase {
    std::string_view input;
    std::string_view expected;
};

TEST(TextUpper, FollowsGeneralUnicodeRulesNotTurkishOnes) {
    const TextCase cases[] = {
        {"epik", "EPIK"},
        {"Epik", "EPIK"},
        {"ı", "I"},
        {"ş", "Ş"},
        {"ğüöç", "ĞÜÖÇ"},
        {"Türk Bayragı", "TÜRK BAYRAGI"},
        {"straße", "STRASSE"},
        {"KLASİK", "KLASİK"},
        {"", ""},
        {"x\u00C5\u009E9", "X\u00C5\u009E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::upper(c.input), c.expected) << c.input;
    }
}

// Non-breaking, ideographic and em spaces count as white space too; blanks inside the text are
// kept.
TEST(TextTrim, RemovesUnicodeWhiteSpaceAtBothEndsOnly) {
    const TextCase cases[] = {
        {"  retro  ", "retro"},
        {"\t\n ultra \r\n", "ultra"},
        {"\u00A0\u3000şey tan\u2003", "şey tan"},
        {"a  b", "a  b"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::trim(c.input), c.expected) << c.input;
    }
}

// A run at either end becomes one blank rather than being removed, and non-breaking spaces count
// as blanks.
TEST(TextCollapseBlanks, TurnsEveryRunIntoOneBlankAndKeepsTheEnds) {
    const TextCase cases[] = {
        {"Ali   Veli", "Ali Veli"},
        {"  Ali\t\n Veli ", " Ali Veli "},
        {"Ayşe\u00A0\u00A0Nur", "Ayşe Nur"},
        {"tek", "tek"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::collapse_blanks(c.input), c.expected) << c.input;
    }
}

TEST(TextLength, CountsCodePointsNotBytes) {
    EXPECT_EQ(text::length(""), 0u);
    EXPECT_EQ(text::length("abc"), 3u);
    // Ş takes two bytes in UTF-8, so the text is 7 bytes long but 6 characters long.
    EXPECT_EQ(text::length("ŞEYTAN"), 6u);
    EXPECT_EQ(text::length("HO\u00C3\u2026\u00C2\u009E"), 6u);
    // Each of these signs takes several bytes but counts as one character.
    EXPECT_EQ(text::length("𓂀☥"), 2u);
}

// n counts characters: "ŞÇĞÜÖİ" cut at 3 keeps three two-byte letters, six bytes in all. An n
// equal to the length or more returns the whole text, and 0 returns an empty one.
TEST(TextCut, KeepsTheFirstCharactersWithoutSplittingLetters) {
    struct CutCase {
        std::string_view input;
        std::size_t n;
        std::string_view expected;
    };
    const CutCase cases[] = {
        {"ŞÇĞÜÖİ", 3, "ŞÇĞ"}, {"PLATIN_CASINO_ANAHTARI", 18, "PLATIN_CASINO_ANAH"},
        {"𓂀𓂀𓂀", 2, "𓂀𓂀"},     {"kısa", 10, "kısa"},
        {"kısa", 4, "kısa"},  {"kısa", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text::cut(c.input, c.n), c.expected) << c.input << " / " << c.n;
    }
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

TEST(Text, SplitsWordsAtAnyBlankRunAndJoinsThemBack) {
    // Leading, trailing and mixed blank runs separate words without producing empty ones.
    const auto words = text::split_words("  yeni \t bir\n  profil ");
    EXPECT_EQ(words, (std::vector<std::string>{"yeni", "bir", "profil"}));
    // Arguments 1 and 3 give the words at indices 1 and 2, joined by single blanks.
    EXPECT_EQ(text::join_words(words, 1, 3), "bir profil");
    // Text made only of blanks has no words.
    EXPECT_TRUE(text::split_words("   ").empty());
}

} // namespace
} // namespace orvik
