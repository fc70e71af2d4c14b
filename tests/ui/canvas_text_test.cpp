#include "ui/canvas_text.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace orvik::canvas_text {
namespace {

using Lines = std::vector<std::string>;

// A monospaced face, so that widths are counted in characters.
const Font MONO{.family = "Consolas", .size = 12, .bold = true};

class CanvasText : public ::testing::Test {
protected:
    double chars(int n, const Font& font = MONO) const { return canvas.measure(std::string(n, 'M'), font); }
    double line_height(const Font& font) const { return canvas.line_spacing(font) + 3; }

    Canvas canvas;
};

TEST_F(CanvasText, WrappingRules) {
    struct Case {
        std::string text;
        int width; // in characters
        Lines lines;
    };
    for (const Case& c : {
             Case{"aa bb cc", 5, {"aa bb", "cc"}},
             {"aa   bb\tcc", 8, {"aa bb cc"}},              // words split at any white space
             {"aa\n\nbb cc", 8, {"aa", "", "bb cc"}},       // every paragraph by itself
             {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},     // a word too wide is cut
             {"ABCDEFGHIJ K", 4, {"ABCD", "EFGH", "IJ K"}}, // and its rest takes the next words
             {"aa ABCDEFGHIJ", 4, {"aa", "ABCD", "EFGH", "IJ"}},
             {"ÇĞİÖŞÜçğ", 3, {"ÇĞİ", "ÖŞÜ", "çğ"}}, // cut between characters, not bytes
             {"ab", 0, {"a", "b"}},                 // a head keeps at least one character
         }) {
        EXPECT_EQ(wrap_canvas_text(canvas, c.text, MONO, chars(c.width)), c.lines) << c.text;
    }
}

TEST_F(CanvasText, EmptyTextHasNoHeight) {
    for (const std::string text : {"", "  \n\t "}) {
        const FittedText fitted = fit_canvas_text(canvas, text, "Consolas", 20, 9, 100, 100, false);
        EXPECT_EQ(fitted.font, (Font{.family = "Consolas", .size = 9, .bold = false}));
        EXPECT_EQ(fitted.text, "");
        EXPECT_EQ(fitted.height, 0);
    }
}

TEST_F(CanvasText, LargestSizeThatFitsTheBox) {
    const FittedText fitted = fit_canvas_text(canvas, "  Kazandın\nBravo  ", "Segoe UI", 23, 13, 600, 400);
    const Font largest{.family = "Segoe UI", .size = 23, .bold = true};
    EXPECT_EQ(fitted.font, largest);
    EXPECT_EQ(fitted.text, "Kazandın\nBravo");
    EXPECT_EQ(fitted.height, 2 * line_height(largest));
}

TEST_F(CanvasText, ShrinksUntilTheWordFitsOnOneLine) {
    // At 14 points the word just fits one line; every larger size cuts it in two, too high.
    const Font at14{.family = "Consolas", .size = 14, .bold = true};
    const double width = chars(10, at14);
    const FittedText fitted =
        fit_canvas_text(canvas, "ABCDEFGHIJ", "Consolas", 20, 9, width, line_height(at14));
    EXPECT_EQ(fitted.font, at14);
    EXPECT_EQ(fitted.text, "ABCDEFGHIJ");
    EXPECT_EQ(fitted.height, line_height(at14));
}

TEST_F(CanvasText, WhenNothingFitsTheSmallestSizeIsKept) {
    const Font smallest{.family = "Consolas", .size = 9, .bold = true};
    // Too high at every size: four lines where one is allowed.
    FittedText fitted = fit_canvas_text(canvas, "a\nb\nc\nd", "Consolas", 14, 9, 500, 10);
    EXPECT_EQ(fitted.font, smallest);
    EXPECT_EQ(fitted.height, 4 * line_height(smallest));
    // Too narrow for a single character: one character a line.
    fitted = fit_canvas_text(canvas, "abc", "Consolas", 14, 9, 1, 500);
    EXPECT_EQ(fitted.font, smallest);
    EXPECT_EQ(fitted.text, "a\nb\nc");
}

} // namespace
} // namespace orvik::canvas_text
