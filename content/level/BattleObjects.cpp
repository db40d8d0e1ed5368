/*
 * Puts the battle's controller, desk, scene and debug components under one root object and links
 * them; starting the controller is left to the caller.
 */
#include "content/level/BattleObjects.h"

#include <memory>

#include "content/board/BoardStage.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/board/TemplateBoardFactory.h"
#include "game/level/BattleController.h"
#include "game/level/BattleScene.h"
#include "game/level/DebugTool.h"
#include "game/level/Desk.h"

namespace game::content {

BattleController* BattleObjects::Build(engine::Scene* scene) {
    engine::GameObject* root =
        scene ? engine::GameObject::CreateIn(*scene, "BattleScene") : engine::GameObject::Create("BattleScene");
    auto* ctrl = root->AddComponent<BattleController>();
    // Without a scene boardFactory is not set here, so the caller gives its own before Init, as
    // the scenario runner does with CollidingCells.
    if (scene) {
        BuildBoardStage(*scene);
        ctrl->boardFactory = std::make_shared<TemplateBoardFactory>();
    }
    ctrl->desk = engine::GameObject::Create("Desk", &root->transform())->AddComponent<Desk>();
    root->AddComponent<BattleScene>()->ctrl = ctrl;
    root->AddComponent<DebugTool>();
    return ctrl;
}

}  // namespace game::content
