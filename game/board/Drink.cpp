/*
 * Drives a figure's sway, cheer and removal; Anim starts the effect and the shrink together, and
 * the object is destroyed when the shrink completes.
 */
#include "game/board/Drink.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/board/AnimationController.h"
#include "game/board/EffectBase.h"
#include "game/board/SwayBone.h"
#include "game/assets/InstInstance.h"

namespace game {
namespace {

engine::Task<void> PlaySmoke(engine::Ref<Drink> drink) {
    // Without a ready pool the figure simply goes without smoke.
    if (!InstInstance::IsReady() || !drink) co_return;
    const glm::vec3 at = drink->transform().position();
    auto loading = InstInstance::Instantiate<EffectBase>("Smoke", at, &drink->transform());  // not inside the co_await (g++ 12)
    engine::Ref<EffectBase> smoke = co_await loading;
    if (smoke) smoke->PlayEffect();
}

}  // namespace

void Drink::ChangeSwayBoneState(bool state) {
    for (const auto& bone : SwayBones)
        if (bone) bone->SetEnabled(state);
}

void Drink::AddLidAnim() {
    // The type needs its namespace here because Drink has a method of the same name that hides it.
    if (game::AnimationController* c = animationController.Get()) c->ChangeCondition(EnAnimationType::Victory);
}

void Drink::PlayEffect() {
    // The smoke is not waited for, so the shrink in Anim starts at once.
    if (type_ == DrinkType::Key) PlaySmoke(this).Forget();
}

void Drink::Anim() {
    PlayEffect();
    engine::GameObject* self = &gameObject();
    engine::tween::Scale(transform(), glm::vec3(0.1f), kRemoveSeconds).OnComplete([self] { engine::Destroy(self); });
}

}  // namespace game
