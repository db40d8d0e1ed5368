/*
 * Checks the frame rate label: how its text is formed from a frame time and a target, and that the
 * label exists only in developer mode.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/DebugTool.h"

namespace game {
namespace {

TEST(DebugTool, FrameRateText) {
    EXPECT_EQ(DebugTool::FpsText(1.0f / 30.0f, 30), "FPS: 30.0  Target FPS: 30");
    // 1 / 0.04 s = 25.0 frames a second; the zero frame time below reads 0.0, with no division by
    // zero.
    EXPECT_EQ(DebugTool::FpsText(0.04f, 60), "FPS: 25.0  Target FPS: 60");
    EXPECT_EQ(DebugTool::FpsText(0.0f, 30), "FPS: 0.0  Target FPS: 30");
}

TEST(DebugTool, ShownOnlyInDeveloperMode) {
    for (bool dev : {false, true}) {
        engine::Engine e;
        e.SetDevMode(dev);
        e.SetTargetFrameRate(30);
        auto* tool = engine::GameObject::Create("Battle")->AddComponent<DebugTool>();
        e.Tick(0.05f);
        e.Tick(0.05f);
        ASSERT_EQ(tool->label() != nullptr, dev);
        if (!dev) continue;
        EXPECT_EQ(tool->label()->text().rfind("FPS: ", 0), 0u);
    }
}

}  // namespace
}  // namespace game
