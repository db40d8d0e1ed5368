/*
 * Opens the start page on entering the hall and passes its button's click on to
 * GameplayFlowHandler.
 */
#include "game/flow/HallScene.h"

#include "engine/core/Ref.h"
#include "game/flow/GameplayFlowHandler.h"
#include "game/scenes/HallSceneContext.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/StartDialog.h"

namespace game {

engine::Task<> HallScene::Startup(std::shared_ptr<ISceneContext>) { co_return; }

engine::Task<> HallScene::OnEntered(std::shared_ptr<ISceneContext> context) {
    auto start = std::make_shared<StartDialogContext>();
    // The button holds a Ref and tests it on each click, so the dialog does not rely on the hall
    // still being there.
    start->StartBtnAction = [hall = engine::Ref<HallScene>(this)] {
        if (hall) hall->OnStartBtnClick();
    };
    DialogUtil::ShowDialog<StartDialog>(start, DialogShowOption::kStack);
    // A null context or one of another kind fails the cast and is skipped.
    if (auto hall = std::dynamic_pointer_cast<HallSceneContext>(context); hall && hall->OnSceneLoadDone)
        hall->OnSceneLoadDone();
    co_return;
}

void HallScene::EnterBattle() { GameplayFlowHandler::Instance().EnterGame(GameplayContext{}); }

}  // namespace game
