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
    EXPECT_FALSE(p.javaBridge().CallStatic(engine::JavaClass{1}, "m", args, engine::JavaType::Int).has_value());

    p.haptics().Init();
    p.haptics().Vibrate(40);
    p.haptics().Vibrate(0);
    auto& haptics = dynamic_cast<engine::DesktopHaptics&>(p.haptics());
    EXPECT_EQ(haptics.initCount(), 1);
    EXPECT_EQ(haptics.vibrations(), std::vector<int>{40});
}

}  // namespace
