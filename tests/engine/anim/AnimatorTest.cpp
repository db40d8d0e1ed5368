/*
 * Drives a small state machine through Ticks: triggers are set from outside, taken by a transition
 * on the next step, and finished clips pass on to their next state. All tests share one fixture
 * graph of Idle, Victory and Wave.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

class AnimatorTest : public testing::Test {
protected:
    // Idle is added first and is the state the animator starts in. Victory can be entered from any
    // state, but Wave only from Idle, which lets a Wave trigger hang while Victory plays.
    AnimatorTest() {
        animator = GameObject::Create("Figure")->AddComponent<Animator>();
        animator->AddState({.name = "Idle", .length = 1.0f, .loop = true});
        animator->AddState({.name = "Victory",
                            .length = 0.5f,
                            .next = "Idle",
                            .pose = [this](GameObject&, float t) { lastVictoryPose = t; }});
        animator->AddState({.name = "Wave", .length = 0.5f});
        animator->AddTrigger("Victory");
        animator->AddTrigger("Wave");
        animator->AddAnyStateTransition("Victory", "Victory");
        animator->AddTransition("Idle", "Wave", "Wave");
    }
    Engine e;
    Animator* animator = nullptr;
    float lastVictoryPose = -1.0f;
};

TEST_F(AnimatorTest, TriggerIsTakenOnTheNextStepAndConsumed) {
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Victory");
    EXPECT_TRUE(animator->IsTriggerSet("Victory"));
    EXPECT_EQ(animator->currentState(), "Idle");
    e.Tick(0.1f);
    EXPECT_EQ(animator->currentState(), "Victory");
    EXPECT_FALSE(animator->IsTriggerSet("Victory"));
}

TEST_F(AnimatorTest, FinishedClipGoesOnToItsNextStateAfterPosingItsEnd) {
    animator->SetTrigger(Animator::StringToHash("Victory"));
    // The step that takes the trigger also advances the clip, so five steps cover its 0.5 s and
    // the sixth is spare.
    for (int i = 0; i < 6; ++i) e.Tick(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");
    // The last pose is given exactly the clip's length, not a time past it.
    EXPECT_FLOAT_EQ(lastVictoryPose, 0.5f);
}

TEST_F(AnimatorTest, TriggerNoTransitionTakesStaysPendingUntilReset) {
    animator->SetTrigger("Victory");
    e.Tick(0.1f);  // now in Victory, where Wave leads nowhere
    animator->SetTrigger("Wave");
    e.Tick(0.1f);
    EXPECT_EQ(animator->currentState(), "Victory");
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
    // Without this, the pending Wave would be taken once the animator is back in Idle.
    animator->ResetTrigger("Wave");
    for (int i = 0; i < 5; ++i) e.Tick(0.1f);
    EXPECT_EQ(animator->currentState(), "Idle");  // back in Idle, the old Wave is gone
}

TEST_F(AnimatorTest, SpeedScalesTheClip) {
    animator->SetSpeed(2.0f);
    animator->SetTrigger("Victory");
    e.Tick(0.1f);
    e.Tick(0.1f);
    // Two steps of 0.1 at double speed give 0.4, still short of the clip's 0.5 end.
    EXPECT_NEAR(animator->stateTime(), 0.4f, 1e-5f);
}

}  // namespace
}  // namespace engine
