#include "app/window_fit.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(WindowFit, SmallScreensScaleTheWindowDownKeepingItsProportionsLargeOnesLeaveItAlone) {
    struct Case {
        QSize available;
        double scale;
    };
    const Case cases[] = {
        {{1920, 1050}, 1.0},  // room to spare
        {{1400, 990}, 1.0},   // exactly the window and its title bar
        {{1366, 740}, 0.73},  // a 1366 x 768 laptop with a panel: the height decides
        {{1280, 1000}, 0.91}, // a narrow screen: the width decides
        {{0, 0}, 1.0},        // no screen to measure
    };
    for (const Case& c : cases) {
        const double scale = window_fit::content_scale(c.available);
        EXPECT_DOUBLE_EQ(scale, c.scale) << c.available.width() << "x" << c.available.height();
        EXPECT_LE(1400 * scale, std::max(c.available.width(), 1400));
        EXPECT_LE(950 * scale + 40, std::max(c.available.height(), 990));
    }
}

} // namespace
} // namespace orvik
