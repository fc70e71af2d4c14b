/*
 * These tests check colors::parse on Tk-style colour specs and colors::to_qcolor. parse accepts
 * 3-, 6-, 9- and 12-digit hex forms and X11 colour names in any case. It rejects everything else
 * with an empty optional. to_qcolor draws unknown specs as black and logs exactly one warning that
 * names the bad text.
 */
#include "platform/colors.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(ColorsTest, ReadsHexFormsAndTkNames) {
    // Each case pairs a spec with its expected 24-bit RGB. The 9- and 12-digit forms keep the top
    // two hex digits of each channel, so #fff000fff gives ff,00,ff and #ffff80000000 gives
    // ff,80,00.
    const struct {
        const char* text;
        QRgb rgb;
    } cases[] = {
        {"#abc", 0xaabbcc},
        {"#444", 0x444444},
        {"#A0b1C2", 0xa0b1c2},
        {"#fff000fff", 0xff00ff},
        {"#ffff80000000", 0xff8000},
        // Tk's X11 values, not the web's
        {"gray", 0xbebebe},
        {"grey", 0xbebebe},
        {"green", 0x00ff00},
        {"purple", 0xa020f0},
        {"maroon", 0xb03060},
        // the names the game writes, and their neighbours
        {"gold", 0xffd700},
        {"Gold", 0xffd700},
        {"orange", 0xffa500},
        {"white", 0xffffff},
        {"black", 0x000000},
        {"red", 0xff0000},
        {"blue", 0x0000ff},
        {"yellow", 0xffff00},
        {"cyan", 0x00ffff},
        {"magenta", 0xff00ff},
        {"pink", 0xffc0cb},
        {"brown", 0xa52a2a},
        {"silver", 0xc0c0c0},
        {"navy", 0x000080},
        {"light gray", 0xd3d3d3},
        {"DarkGreen", 0x006400},
    };
    for (const auto& c : cases) {
        const auto colour = colors::parse(c.text);
        ASSERT_TRUE(colour.has_value()) << c.text;
        // The mask drops the alpha byte before comparing, and the next check requires every parsed
        // colour to be fully opaque.
        EXPECT_EQ(colour->rgb() & 0xffffff, c.rgb) << c.text;
        EXPECT_EQ(colour->alpha(), 255) << c.text;
    }
}

// Hex lengths other than 3, 6, 9 or 12 digits are rejected, as are non-hex digits, unknown names
// and "transparent".
TEST(ColorsTest, RejectsWhatTkRejects) {
    for (const char* text :
         {"", "#", "#12", "#1234", "#12345", "#aabbccdd", "#ggg", "no such colour", "transparent"})
        EXPECT_FALSE(colors::parse(text).has_value()) << text;
}

// The list is global because the handler must be a captureless lambda to convert to the
// QtMessageHandler function pointer.
QStringList warnings;

TEST(ColorsTest, DrawingFallsBackToBlackAndSaysWhy) {
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    const QColor unknown = colors::to_qcolor("goldish");
    const QColor gold = colors::to_qcolor("gold");
    // The previous handler is restored right after the two conversions, so only messages from
    // those calls are counted.
    qInstallMessageHandler(previous);
    EXPECT_EQ(unknown, QColor(Qt::black));
    EXPECT_EQ(gold, QColor(0xff, 0xd7, 0x00));
    // There is exactly one warning, because the known name "gold" logs nothing.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("goldish"));
}

} // namespace
} // namespace orvik
