#include "content/level/BattleObjects.h"

#include "engine/core/GameObject.h"
#include "game/level/BattleController.h"
#include "game/level/Desk.h"

namespace game::content {

BattleController* BattleObjects::Build() {
    engine::GameObject* level = engine::GameObject::Create("BattleController");
    auto* desk = engine::GameObject::Create("Desk", &level->transform())->AddComponent<Desk>();
    auto* ctrl = level->AddComponent<BattleController>();
    ctrl->desk = desk;
    return ctrl;
}

}  // namespace game::content
