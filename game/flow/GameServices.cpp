/*
 * Returns the game's process-wide state to empty through static calls alone, so no service object
 * has to be held. GameServices calls Release from both its constructor and its destructor, so it
 * also runs when nothing has been set up.
 */
#include "game/flow/GameServices.h"

#include "game/assets/InstInstance.h"
#include "game/battle_screens/BattleScreens.h"
#include "game/data/ConfigManager.h"
#include "game/data/EventManager.h"
#include "game/data/GameOptions.h"
#include "game/data/UserDataManager.h"
#include "game/flow/GameLauncher.h"
#include "game/flow/GameplayFlowHandler.h"
#include "game/level/PropManager.h"
#include "game/platform/AnalyticsUtil.h"
#include "game/platform/FirebaseManager.h"
#include "game/platform/PlatformAPI.h"
#include "game/scenes/SceneLoader.h"
#include "game/ui/BattleDialogs.h"
#include "game/ui/DialogUtil.h"

namespace game {

void GameServices::Release() {
    InstInstance::Shutdown();
    DialogUtil::Destroy();
    DialogUtil::Startup(nullptr);
    BattleScreens::Uninstall();
    BattleDialogs::Get() = {};
    SceneLoader::Reset();
    ConfigManager::ResetInstance();
    FirebaseManager::ResetInstance();
    AnalyticsUtil::Reset();
    PlatformAPI::SetAPI(nullptr);
    UserDataManager::Reset();
    PropManager::ResetInstance();
    GameplayFlowHandler::ResetInstance();
    GameOptions::ResetInstance();
    EventManager::ResetInstance();
    // StartupError keeps the first reason it is given, so an error left here would hide the next
    // run's own failure.
    GameLauncher::StartupError().reset();
}

}  // namespace game
