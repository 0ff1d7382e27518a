#include "framework/widgets/window_fit.h"

#include <gtest/gtest.h>

using namespace korvex::app;

TEST(WindowFit, WindowTakesTheSizeItWantsInsideTheArea) {
    const QRect area(0, 0, 1000, 700);
    const struct {
        QRect current;
        QSize wanted;
        QRect expected;
    } cases[] = {
        {{10, 20, 100, 80}, {400, 300}, {10, 20, 400, 300}},     // room enough where it is
        {{800, 600, 100, 80}, {400, 300}, {600, 400, 400, 300}},  // pushed back from the far edges
        {{-50, -10, 100, 80}, {400, 300}, {0, 0, 400, 300}},      // and from the near ones
        {{300, 200, 100, 80}, {1400, 900}, {0, 0, 1000, 700}},    // cut to the area
    };
    for (const auto& c : cases) EXPECT_EQ(FitInside(c.current, c.wanted, area), c.expected) << c.current.x();
}
