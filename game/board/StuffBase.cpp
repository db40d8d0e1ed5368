#include "game/board/StuffBase.h"

#include "engine/core/GameObject.h"
#include "game/board/DrinkType.h"
#include "game/data/EventManager.h"

namespace game {

void StuffBase::Init(StuffType type, int obsDestroyNum, GridIndex index) {
    type_ = type;
    obsDestroyNum_ = obsDestroyNum;
    index_ = index;
}

void StuffBase::DestroyThis(std::function<void()> /*callback*/) {}

void StuffBase::BackHome() {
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
