/*
 * Sets up, hits and removes the occupant of a cell and ties its life to the level. OnEnable and
 * OnDisable add and remove the same two listeners, so a disabled occupant no longer hears that the
 * level was left. Either event passes through the alive check to LeaveLevel, which ends in
 * BackHome unless a derived kind overrides it.
 */
#include "game/board/StuffBase.h"

#include "engine/core/GameObject.h"
#include "game/data/DrinkType.h"
#include "game/board/EffectBase.h"
#include "game/data/EventManager.h"
#include "game/assets/InstInstance.h"

namespace game {

void StuffBase::Init(StuffType type, int obsDestroyNum, GridIndex index) {
    type_ = type;
    obsDestroyNum_ = obsDestroyNum;
    index_ = index;
}

void StuffBase::DestroyThis(std::function<void()> /*callback*/) { PlayEffect(transform().position()).Forget(); }

engine::Task<void> StuffBase::PlayEffect(glm::vec3 origin) {
    if (!InstInstance::IsReady()) co_return;
    // Copied: the occupant may be gone before the first effect arrives.
    const std::vector<std::string> names = effectNames;
    // Fixed before the first wait for the same reason as the names: the loop then touches no
    // member once the occupant may be gone.
    const glm::vec3 at = origin + effectOffset;
    for (const std::string& name : names) {
        auto loading = InstInstance::Instantiate<EffectBase>(name);  // not inside the co_await (g++ 12)
        engine::Ref<EffectBase> effect = co_await loading;
        // A name that yields no effect is skipped, and the later ones still play.
        if (!effect) continue;
        effect->transform().SetPosition(at);
        effect->PlayEffect();
    }
}

void StuffBase::BackHome() {
    // The hits and the report are settled while the object still exists; destruction comes last.
    obsDestroyNum_ = 0;
    // Targets count grass on its own; every other obstacle counts as a box.
    EventManager::Instance().BroadCast(EventEnum::OnRefreshTarget,
                                       type_ == StuffType::Grass ? DrinkType::Grass : DrinkType::Box);
    engine::Destroy(&gameObject());
}

void StuffBase::OnEnable() {
    EventManager::Instance().OnAddListener(EventEnum::OnBackHome, this, &StuffBase::OnLevelLeft);
    EventManager::Instance().OnAddListener(EventEnum::OnNextLevel, this, &StuffBase::OnLevelLeft);
}

void StuffBase::OnDisable() {
    EventManager::Instance().OnRemoveListener(EventEnum::OnBackHome, this, &StuffBase::OnLevelLeft);
    EventManager::Instance().OnRemoveListener(EventEnum::OnNextLevel, this, &StuffBase::OnLevelLeft);
}

}  // namespace game
