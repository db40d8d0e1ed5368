#include "content/level/BattleObjects.h"

#include "engine/core/GameObject.h"
#include "game/level/BattleController.h"
#include "game/level/BattleDialogs.h"
#include "game/level/BattleScene.h"
#include "game/battle_screens/GameEndDialog.h"
#include "game/ui/DialogUtil.h"
#include "game/level/DebugTool.h"
#include "game/level/Desk.h"

namespace game::content {

namespace {

// The level's dialogs that the game has, opened by class through the dialog framework.
void WireDialogs() {
    BattleDialogs& dialogs = BattleDialogs::Get();
    if (!dialogs.gameEnd)
        dialogs.gameEnd = [](std::shared_ptr<GameEndDialogCtx> ctx) {
            DialogUtil::ShowDialog<GameEndDialog>(std::move(ctx), DialogShowOption::kStack);
        };
}

}  // namespace

BattleController* BattleObjects::Build(engine::Scene* scene) {
    WireDialogs();
    engine::GameObject* root =
        scene ? engine::GameObject::CreateIn(*scene, "BattleScene") : engine::GameObject::Create("BattleScene");
    auto* ctrl = root->AddComponent<BattleController>();
    ctrl->desk = engine::GameObject::Create("Desk", &root->transform())->AddComponent<Desk>();
    root->AddComponent<BattleScene>()->ctrl = ctrl;
    root->AddComponent<DebugTool>();
    return ctrl;
}

}  // namespace game::content
