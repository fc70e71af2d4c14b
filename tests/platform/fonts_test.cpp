/*
 * These tests check the font layer. to_qfont turns a family, point size and style into a QFont
 * whose game family names resolve through start-up substitutions to installed faces. Other tests
 * check glyph coverage for every symbol the game draws, the point-to-pixel rule, and that
 * install_font_substitutions reports each missing face once.
 */
#include "platform/fonts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"

namespace orvik {
namespace {

// The test program installs the substitutions at start-up, as the game does.
TEST(FontsTest, GameFamiliesResolveToTheInstalledFaces) {
    const struct {
        const char* family;
        const char* face;
    } cases[] = {
        {"Georgia", "Caladea"},
        {"Segoe UI", "Open Sans"},
        {"Consolas", "Inconsolata"},
        {"Arial", "Liberation Sans"},
        {"arialbd", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Segoe UI Symbol", "DejaVu Sans"},
    };
    // QFontInfo gives the face actually resolved, not the family asked for.
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(to_qfont({c.family, 12, true})).family().toStdString(), c.face) << c.family;
}

TEST(FontsTest, SymbolsTheGameDrawsHaveGlyphsInEveryFamily) {
    const QString symbols = QString::fromUtf8("₺ ♠♥♦♣ ☥ ⚜ ⚖ ⚔ ◈ ☀ ☾ ✦ ◆ ◇ ▲ ● ■ ⬢ İŞĞÜÖÇışğüöç");
    for (const char* family : {"Georgia", "Segoe UI", "Consolas", "arialbd"}) {
        QTextLayout layout(symbols, to_qfont({family, 14}));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Glyph index 0 is the missing-glyph slot. Every run is checked, including runs that fell
        // back to another font.
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << family << " lacks a glyph in "
                                     << run.rawFont().familyName().toStdString();
    }
}

TEST(FontsTest, PixelSizeIsPointsTimesFourThirdsRoundedAndAtLeastOne) {
    const struct {
        double points;
        int pixels;
    } cases[] = {{9, 12}, {10, 13}, {11, 15}, {12, 16}, {48, 64}, {7.5, 10}, {0.2, 1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(to_qfont({"Georgia", c.points}).pixelSize(), c.pixels) << c.points;

    const QFont styled = to_qfont({"Segoe UI", 9, true, true});
    EXPECT_TRUE(styled.bold());
    EXPECT_TRUE(styled.italic());
    const QFont plain = to_qfont({"Segoe UI", 9});
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.italic());
    // The QFont keeps the requested family name, and substitution applies only when the face is
    // resolved.
    EXPECT_EQ(plain.family(), "Segoe UI");
}

TEST(FontsTest, MissingFaceIsReportedOnceAndStillGivesAFont) {
    const FontSubstitution table[] = {
        {"Orvik Test Display", "Orvik Missing Face"},
        {"Orvik Test Body", "Orvik Missing Face"},
    };
    DiagnosticCapture capture;
    install_font_substitutions(table);
    // Two families map to the same missing face, yet only one warning is logged.
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"[UYARI] Yazı tipi bulunamadı: Orvik Missing Face"}));
    const QFontInfo info(to_qfont({"Orvik Test Display", 12}));
    EXPECT_FALSE(info.family().isEmpty());
    // A font still resolves to some face, and 12 points still give 16 pixels.
    EXPECT_EQ(info.pixelSize(), 16);
    // Removing the substitutions keeps them from reaching later tests, since the table is
    // process-wide.
    QFont::removeSubstitutions("Orvik Test Display");
    QFont::removeSubstitutions("Orvik Test Body");
}

} // namespace
} // namespace orvik
