/*
 * Checks what the pipeline keeps between loads of the same name: a found or missing template is
 * kept, while a load that timed out or was cancelled is not. Tests call LoadAsset on the fixture's
 * pipeline, which knows only "Tray", and read the returned task. Those that need a pending load
 * clear `immediate` before the call, then tick the engine or cancel.
 */
#include <gtest/gtest.h>

#include "game/assets/AssetsTestKit.h"

using namespace engine;
using assetstest::RunUntilDone;

namespace {
struct LoadPipelineTest : ::testing::Test {
    assetstest::ClockedEngine ce;
    Engine& e = ce.e;
    assetstest::FakePipeline pipeline;
    LoadPipelineTest() { pipeline.Add("Tray"); }
};
}  // namespace

TEST_F(LoadPipelineTest, ATemplateIsLoadedOnceAndKept) {
    auto first = pipeline.LoadAsset("Tray", {});
    auto second = pipeline.LoadAsset("Tray", {});
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_EQ(pipeline.loads, 1);
}

TEST_F(LoadPipelineTest, AMissingTemplateIsKeptAsMissing) {
    auto first = pipeline.LoadAsset("Nowhere", {});
    auto second = pipeline.LoadAsset("Nowhere", {});
    EXPECT_EQ(second.Result(), nullptr);
    EXPECT_TRUE(pipeline.IsKept("Nowhere"));
    EXPECT_EQ(pipeline.loads, 1);
}

TEST_F(LoadPipelineTest, ASlowLoadGivesNothingAfterTenSecondsOfGameTimeAndIsNotKept) {
    pipeline.immediate = false;
    auto task = pipeline.LoadAsset("Tray", {});
    e.SetTimeScale(0.0f);  // game time stands still: no timeout however long it takes
    for (int i = 0; i < 20; ++i) e.Tick(1.0f);
    EXPECT_FALSE(task.IsDone());
    e.SetTimeScale(1.0f);
    // The 20 paused seconds count for nothing, so 9 more still leave the load one second short of
    // its limit.
    for (int i = 0; i < 9; ++i) e.Tick(1.0f);
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(RunUntilDone(e, task, 5, 1.0f));
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_FALSE(pipeline.IsKept("Tray"));
}

TEST_F(LoadPipelineTest, ACallerCancellationIsPassedOnNotTakenForATimeout) {
    pipeline.immediate = false;
    CancellationSource cancel;
    auto task = pipeline.LoadAsset("Tray", cancel.token());
    cancel.Cancel();
    ASSERT_TRUE(RunUntilDone(e, task));
    // Cancellation throws when the result is read, whereas a timeout gives a null result.
    EXPECT_THROW(task.Result(), OperationCanceled);
    EXPECT_FALSE(pipeline.IsKept("Tray"));
    auto late = pipeline.LoadAsset("Tray", cancel.token());  // already cancelled: no load at all
    EXPECT_THROW(late.Result(), OperationCanceled);
    EXPECT_EQ(pipeline.loads, 1);
}
