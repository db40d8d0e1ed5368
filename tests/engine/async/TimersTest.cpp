/*
 * Runs timers through an Engine that is ticked by hand in fixed steps, then checks which callbacks
 * have fired. The fixture's `timers` refers into its own `engine`, so no test sees another's
 * timers. Game time moves only through Frames, so each expected count follows from the number of
 * steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Timers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
struct TimersTest : testing::Test {
    Engine engine;
    Timers& timers = engine.timers();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
};
}  // namespace

TEST_F(TimersTest, OneShotFiresOnceAfterItsGameTime) {
    int fired = 0;
    TimerHandle h = timers.After(0.3, [&] { ++fired; });
    // Checked at 0.2 s and 0.7 s, clear of 0.3 s, so rounding in the summed steps cannot matter.
    Frames(2);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(h.IsActive());
    Frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TimersTest, RepeatingTimerKeepsItsCadence) {
    std::vector<int64_t> frames;
    timers.Every(0.5, [&] { frames.push_back(engine.frameCount()); });
    Frames(16);
    // 0.5 s is five steps of 0.1; sixteen steps end before a fourth firing at frame 20.
    EXPECT_EQ(frames, (std::vector<int64_t>{5, 10, 15}));
}

TEST_F(TimersTest, RepeatingTimerCancelledInItsOwnCallbackNeverFiresAgain) {
    int fired = 0;
    TimerHandle h;
    // The callback captures `h` by reference because the handle is assigned only after the lambda
    // is built; a copy would still be empty.
    h = timers.Every(0.1, [&] {
        ++fired;
        h.Cancel();
    });
    Frames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(timers.activeCount(), 0u);
}

TEST_F(TimersTest, CancelledTimerDoesNotFireAndStaleHandlesAreHarmless) {
    int fired = 0;
    TimerHandle h = timers.After(0.1, [&] { ++fired; });
    h.Cancel();
    Frames(3);
    EXPECT_EQ(fired, 0);
    h.Cancel();  // already ended
    TimerHandle none;
    none.Cancel();
    EXPECT_FALSE(none.IsActive());
}

TEST_F(TimersTest, ScaledTimersStallAtTimeScaleZeroUnscaledOnesDoNot) {
    engine.SetTimeScale(0.0f);
    int scaled = 0, unscaled = 0;
    timers.After(0.2, [&] { ++scaled; });
    timers.After(0.2, [&] { ++unscaled; }, {.unscaled = true});
    Frames(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TimersTest, TimerMadeDuringAFrameWaitsForTheNextEvenWhenZeroLong) {
    int fired = 0;
    timers.After(0.0, [&] {
        // If a new timer could run in the same frame, a zero-long one that re-arms itself would
        // never let the frame end.
        timers.After(0.0, [&] { ++fired; });
    });
    Frames(1);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, TimerDiesWithItsOwner) {
    GameObject* owner = GameObject::Create("owner");
    int fired = 0;
    TimerHandle h = timers.Every(0.1, [&] { ++fired; }, {.owner = owner});
    Frames(1);
    EXPECT_EQ(fired, 1);
    Destroy(owner);
    // Checked before the next tick: the handle goes inactive with Destroy itself.
    EXPECT_FALSE(h.IsActive());
    Frames(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, FailingCallbackIsLoggedAndOtherTimersStillRun) {
    std::vector<std::string> errors;
    log::Capture capture([&](spdlog::level::level_enum level, const std::string& text) {
        if (level >= spdlog::level::err) errors.push_back(text);
    });
    int fired = 0;
    timers.After(0.1, [] { throw std::runtime_error("bad tick"); });
    timers.After(0.1, [&] { ++fired; });
    Frames(2);
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad tick"), std::string::npos);
}
