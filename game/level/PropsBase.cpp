/*
 * Stores a prop's values, counts the props now acting and plays effects in turn. Init raises the
 * shared count before PlayAni, and StopActing lowers it when the object is disabled or destroyed.
 */
#include "game/level/PropsBase.h"

#include "engine/core/GameObject.h"
#include "game/board/EffectBase.h"
#include "game/assets/InstInstance.h"

namespace game {

void PropsBase::Init(glm::vec3 start, float dis, GridIndex cell, std::vector<std::string> names) {
    startPoint = start;
    flyDis = dis;
    index = cell;
    effectNames = std::move(names);
    // The flag ties each object to one count: a second Init while acting adds nothing, and a
    // disable followed by a destroy subtracts once.
    if (!isActing_) {
        isActing_ = true;
        ++acting_;
    }
    PlayAni();
}

void PropsBase::StopActing() {
    if (!isActing_) return;
    isActing_ = false;
    --acting_;
}

// The names are taken by value because the coroutine still reads them after each wait.
engine::Task<void> PropsBase::PlayEffect(std::vector<std::string> names, glm::vec3 origin) {
    const glm::vec3 at = origin + effectOffset;
    for (const std::string& name : names) {
        // An effect that cannot be made is skipped.
        auto loading = InstInstance::Instantiate<EffectBase>(name, at);  // not inside the co_await (g++ 12)
        engine::Ref<EffectBase> effect = co_await loading;
        if (!effect) continue;
        effect->transform().SetPosition(at);
        effect->PlayEffect();
    }
}

}  // namespace game
