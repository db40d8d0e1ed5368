/*
 * Turns a request to play into a switch to the battle scene, refusing it before anything is
 * changed when no level is loaded.
 */
#include "game/flow/GameplayFlowHandler.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/data/ConfigManager.h"
#include "game/scenes/BattleSceneContext.h"
#include "game/scenes/SceneDefines.h"
#include "game/scenes/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/ui/DialogUtil.h"

namespace game {

void GameplayFlowHandler::EnterGame(const GameplayContext&) { EnterBattleScene(); }

void GameplayFlowHandler::EnterBattleScene() {
    // A level whose tables were refused is never played (the hall has said so).
    if (!ConfigManager::Instance().LevelLoaded()) {
        engine::log::Warn("no level loaded; the battle is not entered");
        return;
    }
    engine::log::Info("进入战斗场景");
    // Comes after the level check, so a refused request leaves the open dialogs as they are.
    DialogUtil::CloseAll();
    auto context = std::make_shared<BattleSceneContext>();
    // The audio manager is looked up when the callback runs; without one the battle starts
    // silently.
    context->OnSceneLoadDone = [] {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgm(kBattleMusic, kBattleMusicVolume, true);
    };
    SceneLoader::LoadScenes(std::vector<SceneInfo>{{SceneDefines::Battle, context}}).Forget();
}

}  // namespace game
