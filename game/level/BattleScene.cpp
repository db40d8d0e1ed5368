/*
 * Turns scene and event-bus calls into level starts and clean-ups on `ctrl`. Both the first start
 * and a next level launch the controller's Init without awaiting it, so these methods return while
 * it may still be running. The way home does not touch the level: it closes the dialogs and loads
 * the hall, and the bench is cleared in OnExit.
 */
#include "game/level/BattleScene.h"

#include "engine/async/Wait.h"
#include "game/data/EventManager.h"
#include "game/scenes/BattleSceneContext.h"
#include "game/scenes/SceneDefines.h"
#include "game/scenes/SceneLoader.h"
#include "game/level/BattleController.h"
#include "game/ui/BattleDialogs.h"
#include "game/ui/BattleDialogContext.h"
#include "game/ui/DialogUtil.h"

namespace game {

engine::Task<> BattleScene::Startup(std::shared_ptr<ISceneContext> /*context*/) { co_return; }

engine::Task<> BattleScene::OnEntered(std::shared_ptr<ISceneContext> context) {
    auto battle = std::dynamic_pointer_cast<BattleSceneContext>(context);
    if (!battle) co_return;
    ctx_ = context;
    // Reported even when `ctrl` is empty and InitGame then does nothing.
    if (battle->OnSceneLoadDone) battle->OnSceneLoadDone();
    InitGame();
}

void BattleScene::InitGame() {
    if (!ctrl) return;
    ctrl->Init().Forget(*ctrl);
    auto screen = std::make_shared<BattleDialogContext>();
    screen->BattleController = ctrl;
    BattleDialogs::Get().ShowBattle(screen);
}

void BattleScene::OnNextLevel() {
    if (!ctrl) return;
    // The old bench goes before Init builds another. InitGame is not reused, since it would call
    // ShowBattle again.
    ctrl->ClearAll();
    ctrl->Init().Forget(*ctrl);
}

// Not bound to this component: GoHome uses no member.
void BattleScene::Exit() { GoHome().Forget(); }

engine::Task<void> BattleScene::GoHome() {
    // The rest of this OnBackHome broadcast runs first.
    co_await engine::NextFrame();
    DialogUtil::CloseAll();
    std::vector<SceneInfo> hall{SceneInfo{std::string(SceneDefines::Hall), nullptr}};
    co_await SceneLoader::LoadScenes(std::move(hall));
}

void BattleScene::OnExit() {
    if (ctrl) ctrl->ClearAll();
}

void BattleScene::OnEnable() {
    EventManager::Instance().OnAddListener(EventEnum::OnBackHome, this, &BattleScene::Exit);
    EventManager::Instance().OnAddListener(EventEnum::OnNextLevel, this, &BattleScene::OnNextLevel);
}

void BattleScene::OnDisable() {
    EventManager::Instance().OnRemoveListener(EventEnum::OnBackHome, this, &BattleScene::Exit);
    EventManager::Instance().OnRemoveListener(EventEnum::OnNextLevel, this, &BattleScene::OnNextLevel);
}

}  // namespace game
