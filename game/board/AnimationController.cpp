/*
 * Drives a figure's animator with triggers named after the EnAnimationType values, and picks idle
 * variants at random.
 */
#include "game/board/AnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/board/AnimatorSetter.h"

namespace game {

void AnimationController::Start() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void AnimationController::OnDestroy() { idleRegister.Cancel(); }

void AnimationController::ChangeCondition(EnAnimationType type) {
    if (engine::Animator* a = animator.Get()) AnimatorSetter::SmartSetTrigger(*a, EnumName(type));
}

EnAnimationType AnimationController::RandomIdle() {
    // The integer range leaves out its upper bound: 98 to 102, less 98, gives 0 to 4, the five
    // idles from Idle_a to Idle_e.
    return static_cast<EnAnimationType>(engine::Random::Range(98, 103) - 98);
}

void AnimationController::ChangeIdleAni() { ChangeCondition(RandomIdle()); }

}  // namespace game
