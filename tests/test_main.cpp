#include <QApplication>

#include <gtest/gtest.h>

#include "platform/event_dispatcher.h"
#include "platform/fonts.h"

// Every test runs headless with a QApplication, so widgets, fonts and pixmaps are available.
int main(int argc, char** argv) {
    orvik::use_qt_event_dispatcher(); // the game's event loop
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvik::install_font_substitutions();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
