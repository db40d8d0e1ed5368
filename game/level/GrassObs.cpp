/*
 * Removes grass that is still alive: it starts the effect, destroys the object, broadcasts the
 * refreshed target and runs the callback last.
 */
#include "game/level/GrassObs.h"

#include "engine/core/GameObject.h"
#include "game/data/DrinkType.h"
#include "game/data/EventManager.h"

namespace game {

void GrassObs::DestroyThis(std::function<void()> callback) {
    if (!IsAlive()) return;
    PlayEffect(transform().position()).Forget();
    engine::Destroy(&gameObject());
    EventManager::Instance().BroadCast(EventEnum::OnRefreshTarget, DrinkType::Grass);
    if (callback) callback();
}

}  // namespace game
