/*
 * Registers the game's templates and its three scenes, and starts the game by loading the first of
 * them. Scenes are registered as builder functions, which create their objects in code when the
 * scene is loaded. BuildLaunch does the most: it makes the loading bar, the start-up component,
 * the loader of lasting objects and the launcher, then links them through references. It fetches
 * templates from the asset registry, so registration has to come before the launch scene is
 * loaded, the order StartGame keeps.
 */
#include "content/flow/GameScenes.h"

#include "content/battle_screens/WinTipTemplates.h"
#include "content/board/BoardTemplates.h"
#include "content/level/BattleObjects.h"
#include "content/level/LevelTemplates.h"
#include "content/screens/BattleTemplates.h"
#include "content/screens/GuideTemplates.h"
#include "content/screens/HallTemplates.h"
#include "content/screens/LevelEndTemplates.h"
#include "content/flow/UiKit.h"
#include "content/sound/AudioManagerObject.h"
#include "content/sound/SoundBank.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/localization/Localize.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameLauncher.h"
#include "game/flow/HallScene.h"
#include "game/scenes/SceneDefines.h"
#include "game/level/PhysicalPowerController.h"
#include "game/ui/LocTerms.h"
#include "game/ui/SaveFailureNotice.h"

namespace game::content {

namespace {

using engine::GameObject;

const glm::vec4 kBackdrop{0.99f, 0.93f, 0.84f, 1.0f};
const glm::vec4 kInk{0.36f, 0.22f, 0.16f, 1.0f};

void BuildLaunch(engine::Scene& scene) {
    engine::AssetRegistry& assets = engine::Engine::Get().assets();

    // A builder receives just the scene, so the registry comes from the global engine; StartGame's
    // registrations must have gone to that same engine.
    GameObject* canvas = GameObject::CreateIn(scene, "LoadingCanvas");
    canvas->AddComponent<engine::Canvas>();
    // The stretch replaces the 1080 by 1920 size, so the backdrop covers the canvas at other
    // aspect ratios too.
    Panel(canvas->transform(), "Backdrop", {0.5f, 0.5f}, {1080, 1920}, {0, 0}, kBackdrop, 0)->rectTransform().Stretch(0);
    engine::Text* title = Label(canvas->transform(), "", 96, kInk);
    title->rectTransform().Place({0.5f, 0.5f}, {1000, 200}, {0, 240});
    // The title starts empty and takes its text from the localization term, so no language is
    // fixed here.
    title->gameObject().AddComponent<engine::Localize>()->SetTerm(std::string(LocTerms::Loading::GameNane));
    auto* track = Panel(canvas->transform(), "Track", {0.5f, 0.0f}, {760, 44}, {0, 360}, {0.93f, 0.86f, 0.78f, 1}, 22);
    auto* fill = Panel(track->transform(), "Fill", {0.5f, 0.5f}, {760, 44}, {0, 0}, {0.42f, 0.78f, 0.46f, 1}, 22);
    fill->SetType(engine::ImageType::Filled);
    auto* percent = Label(track->transform(), "", 36, kInk);
    percent->rectTransform().Place({0.5f, 0.0f}, {400, 60}, {0, -50});
    auto* loading = canvas->AddComponent<LoadingDialog>();
    // LoadingDialog is given its bar and percentage text here; both have to be created before this
    // point.
    loading->slider = engine::Ref<engine::Image>(fill);
    loading->progress = engine::Ref<engine::Text>(percent);

    GameObject* startupObject = GameObject::CreateIn(scene, "Startup");
    auto* startup = startupObject->AddComponent<Startup>();

    GameObject* keep = GameObject::CreateIn(scene, "DontDestroy");
    auto* loader = keep->AddComponent<DontDestroyLoader>();
    keep->AddComponent<SaveFailureNotice>();  // kept for the whole run with the loader's object
    // Templates go into the loader's list and are not created here. One that cannot be loaded is
    // left out, and the scene is built without it.
    if (auto audio = assets.Load<engine::ObjectTemplate>(kAudioManagerTemplate))
        loader->dontDestroyTemplates.push_back(audio);
    // One tip banner for the whole game: the hall's refusals ("Insufficient Stamina!")
    // need it as much as the battle's, and a banner of a scene left behind would stay
    // the one tips go to while it is hidden.
    if (auto tips = assets.Load<engine::ObjectTemplate>("TipManager")) loader->dontDestroyTemplates.push_back(tips);

    GameObject* launcherObject = GameObject::CreateIn(scene, "GameLauncher");
    auto* launcher = launcherObject->AddComponent<GameLauncher>();
    launcher->startup = engine::Ref<Startup>(startup);
    launcher->dontDestroyLoader = engine::Ref<DontDestroyLoader>(loader);
    launcher->loadingDialog = engine::Ref<LoadingDialog>(loading);
    // The callback holds a Ref and tests it before use, so a launcher destroyed before
    // initialisation completes is not called.
    launcher->onInitCompleted.Add(CallBack<>([l = engine::Ref<GameLauncher>(launcher)] {
        if (l) l->OnInitDone().Forget(*l);
    }));
}

void BuildHall(engine::Scene& scene) {
    GameObject::CreateIn(scene, "HallScene")->AddComponent<HallScene>();
    GameObject::CreateIn(scene, "PhysicalPowerController")->AddComponent<PhysicalPowerController>();
    GameObject* canvas = GameObject::CreateIn(scene, "HallCanvas");
    // The canvas holds nothing but the backdrop; the pages come as dialogs with canvases of their
    // own.
    canvas->AddComponent<engine::Canvas>()->SetSortOrder(-10);  // beneath the dialogs
    Panel(canvas->transform(), "Backdrop", {0.5f, 0.5f}, {1080, 1920}, {0, 0}, kBackdrop, 0)->rectTransform().Stretch(0);
}

void BuildBattle(engine::Scene& scene) { BattleObjects::Build(&scene); }

}  // namespace

void RegisterGameScenes(engine::AssetRegistry& assets) {
    // The address is the constant that BuildLaunch loads by, so both sides stay in step if it
    // changes.
    assets.RegisterTemplate(kAudioManagerTemplate, [](engine::Transform* parent) { return CreateAudioManager(parent); });
    RegisterHallTemplates(assets);
    RegisterLevelEndTemplates(assets);
    RegisterGuideTemplates(assets);
    RegisterBattleTemplates(assets);
    RegisterBoardTemplates(assets);
    LevelTemplates::RegisterAll(assets);  // obstacles and the props' objects
    RegisterWinTipTemplates(assets);
    // The first name is the address scenes are loaded by, the second the path in the build list;
    // the builder runs on loading, not here.
    assets.RegisterScene("Launch", "Assets/Scenes/Launch.unity", BuildLaunch);
    assets.RegisterScene("Hall", "Assets/Scenes/Hall.unity", BuildHall);
    assets.RegisterScene("Battle", "Assets/Scenes/Battle.unity", BuildBattle);
}

void StartGame(engine::Engine& engine) {
    SoundBank::RegisterAll(engine.assets());
    RegisterGameScenes(engine.assets());
    // Has to come last: a template registered after the launch scene is built would be missing
    // from the loader's list. Single mode replaces whatever scene was loaded before.
    engine.assets().LoadScene(SceneDefines::Launch, engine::LoadSceneMode::Single);
}

}  // namespace game::content
