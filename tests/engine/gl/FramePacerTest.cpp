// The window backend is optional (CB_BUILD_WINDOW); these tests need it.
#ifdef CB_HAVE_WINDOW
#include <gtest/gtest.h>

#include "engine/gl/FramePacer.h"

namespace {

// Only the paths that never sleep: the first frame, and frames that ran late.
TEST(FramePacer, ReportsLateFramesAndRestartsTheSchedule) {
    engine::ManualClock clock;
    engine::gl::FramePacer pacer(clock);
    EXPECT_DOUBLE_EQ(pacer.Wait(30), 1.0 / 30.0);  // the first frame gets one period
    clock.Advance(0.5);                             // a stall of half a second
    EXPECT_NEAR(pacer.Wait(30), 0.5, 1e-9);
    clock.Advance(0.04);  // past the new deadline (0.5 + 1/30) too, but by less than a frame
    EXPECT_NEAR(pacer.Wait(30), 0.04, 1e-9);
}

}  // namespace
#endif  // CB_HAVE_WINDOW
