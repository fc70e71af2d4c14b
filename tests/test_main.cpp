#include <QApplication>

#include <gtest/gtest.h>

#include "platform/fonts.h"

// Every test runs headless with a QApplication, so widgets, fonts and pixmaps are available.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvik::install_font_substitutions();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
