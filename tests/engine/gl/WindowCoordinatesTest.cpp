// The window backend is optional (CB_BUILD_WINDOW); these tests need it.
#ifdef CB_HAVE_WINDOW
#include <gtest/gtest.h>

#include "engine/gl/WindowCoordinates.h"

using engine::gl::TouchToScreen;
using engine::gl::WindowToScreen;

namespace {

// Window points count y down from the top in window units; screen points count y up from the
// bottom in drawable pixels.
struct Case {
    const char* name;
    glm::vec2 window;
    glm::ivec2 windowSize;
    glm::ivec2 drawable;
    glm::vec2 screen;
};

TEST(WindowCoordinates, WindowPointsBecomeBottomUpDrawablePixels) {
    // Each row scales by drawable over window size, then turns y over. In the high-DPI row the
    // scale is 2, so {100, 200} lands 200 across and 1920 - 400 = 1520 up.
    const Case cases[] = {
        {"top-left corner", {0, 0}, {540, 960}, {540, 960}, {0, 960}},
        {"bottom-right corner", {540, 960}, {540, 960}, {540, 960}, {540, 0}},
        {"centre", {270, 480}, {540, 960}, {540, 960}, {270, 480}},
        {"high-DPI doubles", {100, 200}, {540, 960}, {1080, 1920}, {200, 1520}},
        {"resized wide", {400, 100}, {800, 600}, {800, 600}, {400, 500}},
        {"fractional scale", {10, 10}, {100, 100}, {150, 150}, {15, 135}},
    };
    for (const Case& c : cases) {
        const glm::vec2 s = WindowToScreen(c.window, c.windowSize, c.drawable);
        EXPECT_NEAR(s.x, c.screen.x, 1e-4f) << c.name;
        EXPECT_NEAR(s.y, c.screen.y, 1e-4f) << c.name;
    }
}

TEST(WindowCoordinates, DegenerateWindowSizeDoesNotDivideByZero) {
    // A zero window size leaves no ratio to scale by; the test asks only for finite numbers, not
    // for a particular point.
    const glm::vec2 s = WindowToScreen({5, 5}, {0, 0}, {10, 10});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

TEST(WindowCoordinates, TouchesAreNormalisedFromTheTopLeft) {
    EXPECT_EQ(TouchToScreen({0, 0}, {540, 960}), glm::vec2(0, 960));
    EXPECT_EQ(TouchToScreen({1, 1}, {540, 960}), glm::vec2(540, 0));
    // 0.25 of 1920 is 480 down from the top, hence 1920 - 480 = 1440 up.
    EXPECT_EQ(TouchToScreen({0.5f, 0.25f}, {1080, 1920}), glm::vec2(540, 1440));
    // Fingers sliding off the edge stay on the screen.
    EXPECT_EQ(TouchToScreen({-0.2f, 1.3f}, {540, 960}), glm::vec2(0, 0));
}

}  // namespace
#endif  // CB_HAVE_WINDOW
