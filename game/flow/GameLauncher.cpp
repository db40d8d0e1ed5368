/*
 * Runs the game's start-up as two coroutines that share the list steps_: RunStartup, and
 * RunInitDone behind OnInitDone. Each names a step through Begin before doing its work, so when an
 * exception is thrown the last name in the list is the step that failed. Both hand a caught
 * std::exception to Fail, which skips the rest of that coroutine and leaves the reason in
 * StartupError.
 */
#include "game/flow/GameLauncher.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserDataManager.h"
#include "game/assets/AssetLoadPipeline.h"
#include "game/assets/DevicePerformanceUtil.h"
#include "game/flow/DialogPipeline.h"
#include "game/assets/InstInstance.h"
#include "game/scenes/SceneDefines.h"
#include "game/scenes/SceneLoader.h"
#include "game/platform/AnalyticsUtil.h"
#include "game/platform/FirebaseManager.h"
#include "game/platform/PlatformAPI.h"
#include "game/ui/DialogUtil.h"
#include "game/ui/GameLanguage.h"
#include "game/battle_screens/BattleScreens.h"

namespace game {

// One error shared by all launchers, made on first use and returned by reference so that other
// code can set or clear it.
std::optional<std::string>& GameLauncher::StartupError() {
    static std::optional<std::string> error;
    return error;
}

void GameLauncher::Start() { RunStartup().Forget(*this); }

// Joins the last begun step and the reason, for example "asset store: the launcher has no Startup
// component". Only the first failure is kept; a later one is logged but does not replace it.
void GameLauncher::Fail(const std::string& reason) {
    const std::string step = steps_.empty() ? "start-up" : steps_.back();
    engine::log::Debug("start-up stopped at {}: {}", step, reason);  // StartupError() reports it
    if (!StartupError()) StartupError() = step + ": " + reason;
}

engine::Task<> GameLauncher::RunStartup() {
    engine::Engine& engine = engine::Engine::Get();
    try {
        Begin("platform bridge");
        IPlatformAPI& api = PlatformAPI::API();
        api.Initialize();
        api.HidePlatformSplash();

        Begin("frame rate");
        engine.SetTargetFrameRate(Fps);

        Begin("keep launcher");
        engine.scenes().DontDestroyOnLoad(&gameObject());

        Begin("quality level");
        DevicePerformanceUtil::ModifySettingsBasedOnPerformance();

        Begin("asset store");
        if (!startup) throw std::runtime_error("the launcher has no Startup component");
        // Awaited inside the try, so an exception from the asset store ends in the catch below and
        // no later step runs.
        co_await startup->OnStart();

        Begin("process-wide objects");
        if (!dontDestroyLoader) throw std::runtime_error("the launcher has no DontDestroyLoader");
        dontDestroyLoader->Load();

        Begin("user data");
        UserDataManager::SetLanguageSource([] { return std::optional<std::string>(GameLanguage::SystemDefault()); });
        UserDataManager::LoadUserData();

        Begin("language");
        GameLanguage::Apply();

        Begin("analytics");
        FirebaseManager::Instance().Init();

        Begin("haptics");
        engine.platform().haptics().Init();

        Begin("dialog pipeline");
        DialogUtil::Startup(std::make_shared<DialogPipeline>());
        BattleScreens::Install();

        Begin("instantiation library");
        InstInstance::Init(-1, std::make_shared<AssetLoadPipeline>());

        Begin("init completed");
        onInitCompleted.Raise();
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

engine::Task<> GameLauncher::OnInitDone() { return RunInitDone(); }

engine::Task<> GameLauncher::RunInitDone() {
    try {
        Begin("configuration");
        ConfigManager::Instance().Init();

        Begin("loading bar");
        if (!loadingDialog) throw std::runtime_error("the launcher has no loading bar");
        // The action runs when the bar is full, after this coroutine has ended, so a throw from it
        // would miss the catch below. That is why a missing hall is written straight to
        // StartupError.
        loadingDialog->Init([] {
            if (!SceneLoader::LoadSingleScene(SceneInfo{SceneDefines::Hall, nullptr}))
                StartupError() = std::string("hall: the scene \"") + SceneDefines::Hall + "\" is not in the build list";
        });
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    co_return;
}

}  // namespace game
