/*
 * Clears the triggers still set on an animator and then sets the requested one; in the other order
 * the reset would wipe the new trigger too, while parameters of other types keep their values.
 */
#include "game/board/AnimatorSetter.h"

#include "engine/anim/Animator.h"

namespace game {

void AnimatorSetter::SmartSetTrigger(engine::Animator& animator, std::string_view trigger) {
    ResetAllActiveTriggers(animator);
    animator.SetTrigger(trigger);
}

void AnimatorSetter::SmartSetTrigger(engine::Animator& animator, int triggerCode) {
    ResetAllActiveTriggers(animator);
    animator.SetTrigger(triggerCode);
}

void AnimatorSetter::ResetAllActiveTriggers(engine::Animator& animator) {
    for (const engine::AnimatorParameter& p : animator.parameters())
        if (p.type == engine::AnimatorParameterType::Trigger && p.value != 0.0f) animator.ResetTrigger(p.nameHash);
}

}  // namespace game
