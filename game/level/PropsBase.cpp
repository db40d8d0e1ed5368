#include "game/level/PropsBase.h"

#include "engine/core/GameObject.h"
#include "game/flow/InstInstance.h"

namespace game {

void PropsBase::Init(glm::vec3 start, float dis, GridIndex cell, std::vector<std::string> names) {
    startPoint = start;
    flyDis = dis;
    index = cell;
    effectNames = std::move(names);
    PlayAni();
}

engine::Task<void> PropsBase::PlayEffect(std::vector<std::string> names, glm::vec3 origin) {
    const glm::vec3 at = origin + effectOffset;
    for (const std::string& name : names) {
        // An effect that cannot be made is skipped.
        engine::Ref<engine::GameObject> effect = co_await InstInstance::Instantiate<engine::GameObject>(name, at);
        if (effect) effect->transform().SetPosition(at);
    }
}

}  // namespace game
