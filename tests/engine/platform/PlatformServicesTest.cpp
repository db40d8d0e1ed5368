/*
 * Checks the services an engine gets on a desktop: details of the machine, a Java bridge that
 * finds nothing, and haptics that record requests instead of vibrating. The haptics list is
 * bounded, so the last test overfills it.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/Platform.h"

namespace {

TEST(DeviceInfo, ReportsTheMachinesProcessorsAndMemory) {
    const auto info = engine::DeviceInfo::Detect();
    EXPECT_EQ(info.processorCount(), static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_GT(info.systemMemoryMB(), 0);
    EXPECT_GE(info.graphicsMemoryMB(), 0);
}

TEST(Platform, DesktopJavaBridgeFindsNoClassAndHapticsAreRecorded) {
    engine::Engine e;
    auto& p = e.platform();
    EXPECT_FALSE(p.javaBridge().FindClass("com.unity3d.player.UnityPlayer").has_value());
    const engine::JavaValue args[] = {std::string("x"), int32_t{1}};
    // The class handle is made up because FindClass supplies none; the call must come back empty,
    // not crash.
    EXPECT_FALSE(p.javaBridge().CallStatic(engine::JavaClass{1}, "m", args, engine::JavaType::Int).has_value());

    p.haptics().Init();
    p.haptics().Vibrate(40);
    // A zero-length request leaves no record, so the list below holds 40 alone.
    p.haptics().Vibrate(0);
    auto& haptics = dynamic_cast<engine::DesktopHaptics&>(p.haptics());
    EXPECT_EQ(haptics.initCount(), 1);
    EXPECT_EQ(haptics.vibrations(), std::vector<int>{40});
}

TEST(DesktopHaptics, KeepsOnlyTheLatestRequests) {
    engine::DesktopHaptics haptics;
    // More than three times the bound, so old entries have to be dropped along the way.
    const int requests = static_cast<int>(engine::DesktopHaptics::kMaxKept) * 3 + 5;
    for (int i = 1; i <= requests; ++i) haptics.Vibrate(i);
    const auto& kept = haptics.vibrations();
    ASSERT_LE(kept.size(), engine::DesktopHaptics::kMaxKept);
    ASSERT_GE(kept.size(), engine::DesktopHaptics::kMaxKept / 2);
    EXPECT_EQ(kept.back(), requests);
    // Requests are numbered from 1, so with 305 made and 60 kept the first kept one must be 246.
    EXPECT_EQ(kept.front(), requests - static_cast<int>(kept.size()) + 1);  // in order, none skipped
}

}  // namespace
