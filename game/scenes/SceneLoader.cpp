/*
 * Switches scenes by hiding and showing them: leaving a scene deactivates its root objects and
 * calls OnExit, while its entry in State stays, so a later additive load can reuse it. LoadScenes
 * is the awaited path: it leaves the previous scenes, loads the new ones together, then starts and
 * enters them one by one. LoadSingleScene does its work in a completion callback instead. Both
 * record what they loaded in previousScenes, which tells the next LoadScenes what to leave.
 */
#include "game/scenes/SceneLoader.h"

#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/assets/InstInstance.h"
#include "game/ui/DialogUtil.h"

namespace game {

namespace {

engine::SceneManager& Scenes() { return engine::Engine::Get().scenes(); }

// Turns the completion callback into something a coroutine can await. The operation is taken by
// value, so the coroutine itself keeps it alive until it is done.
engine::Task<engine::Scene*> AwaitLoad(std::shared_ptr<engine::SceneLoadOperation> op) {
    engine::CompletionSource<engine::Scene*> done;
    op->OnCompleted([done](engine::SceneLoadOperation& o) mutable { done.TrySetResult(o.scene()); });
    co_return co_await done.task();
}

// "Scenes/Hall.unity" gives "Hall". The dot is searched for only after the last slash, so dots in
// folder names do no harm. The result points into `path`, which must outlive it.
std::string_view FileStem(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
}

}  // namespace

SceneLoader::StateData& SceneLoader::State() {
    static StateData state;
    return state;
}

void SceneLoader::Reset() { State() = StateData{}; }

engine::Task<> SceneLoader::LoadScenes(std::optional<std::vector<SceneInfo>> infos) {
    // No list or an empty one leaves the present scenes untouched.
    if (!infos || infos->empty()) co_return;
    if (InstInstance::IsReady()) InstInstance::Close();
    co_await UnloadPreviousScenes();

    std::vector<engine::Task<>> loads;
    // Loaded with active false, so roots are switched off as each load finishes and come on again
    // only when it is that scene's turn below.
    for (const SceneInfo& info : *infos) loads.push_back(LoadScene(info.sceneName, false));
    co_await engine::WhenAll(std::move(loads));
    State().previousScenes = infos;

    // The first and last scenes have different roles. For {Hall, Battle}, Hall becomes the
    // engine's active scene and currentSceneName, while Battle becomes currentScene and the scene
    // given to DialogUtil.
    if (engine::Scene* first = GetSceneByNameOrPath(infos->front().sceneName)) Scenes().SetActiveScene(first);
    State().currentSceneName = infos->front().sceneName;
    State().currentScene = infos->back().sceneName;
    DialogUtil::SetActiveScene(State().currentScene);

    for (const SceneInfo& info : *infos) {
        // Looked up by name on each round, because the awaits below give other code a chance to
        // change the map.
        auto it = State().scenes.find(info.sceneName);
        if (it == State().scenes.end()) continue;
        SetRootObjectsState(it->second, true);
        IScene* scene = it->second.scene();
        if (!scene) continue;
        co_await scene->Startup(info.context);
        // Look again: the scene may have been torn down while it started.
        it = State().scenes.find(info.sceneName);
        // Comparing the controller as well as the name keeps a scene that was replaced during
        // Startup from being entered with the old step.
        if (it != State().scenes.end() && it->second.scene() == scene) {
            co_await scene->OnEntered(info.context);
            engine::log::Info("scene {} entered", info.sceneName);
        }
    }
}

// Returns at once with the running operation, or null when the scene is not in the build list;
// later failures are only logged.
std::shared_ptr<engine::SceneLoadOperation> SceneLoader::LoadSingleScene(SceneInfo info) {
    auto op = engine::Engine::Get().assets().LoadScene(GetScenePath(info.sceneName), engine::LoadSceneMode::Single);
    if (!op) {
        engine::log::Error("scene '{}' is not in the build list", info.sceneName);
        return nullptr;
    }
    op->OnCompleted([info](engine::SceneLoadOperation&) {
        engine::Scene* scene = GetSceneByNameOrPath(info.sceneName);
        if (!scene) {
            engine::log::Error("scene '{}' did not load", info.sceneName);
            return;
        }
        LoadedSceneInfo& entry = InitLoadedScene(*scene, info.sceneName);
        State().previousScenes = std::vector<SceneInfo>{info};
        IScene* controller = entry.scene();
        if (!controller) {
            engine::log::Error("scene '{}' has no scene component", info.sceneName);
            return;
        }
        // Dereferencing is valid because scene() gives a controller only while sceneComponent is
        // alive.
        const engine::Component& owner = *entry.sceneComponent;
        controller->Startup(info.context).Forget(owner);
        controller->OnEntered(info.context).Forget(owner);
        engine::log::Info("scene {} entered", info.sceneName);
    });
    return op;
}

engine::Task<> SceneLoader::LoadScene(std::string sceneName, bool active) {
    co_await LoadAdditiveScene(sceneName, [active](LoadedSceneInfo& info) { SetRootObjectsState(info, active); });
}

engine::Task<> SceneLoader::LoadAdditiveScene(std::string sceneName, std::function<void(LoadedSceneInfo&)> completed) {
    // Reuse needs both the engine's scene and an entry in State; with either missing, the scene is
    // loaded.
    if (GetSceneByNameOrPath(sceneName)) {
        if (auto it = State().scenes.find(sceneName); it != State().scenes.end()) {
            // Roots are switched on before the callback, so LoadScene with active false switches
            // them off again.
            SetRootObjectsState(it->second, true);
            if (completed) completed(it->second);
            co_return;
        }
    }
    auto op = engine::Engine::Get().assets().LoadScene(GetScenePath(sceneName), engine::LoadSceneMode::Additive);
    if (!op) throw std::runtime_error("scene '" + sceneName + "' is not in the build list");
    co_await AwaitLoad(op);
    engine::Scene* scene = GetSceneByNameOrPath(sceneName);
    if (!scene) throw std::runtime_error("scene '" + sceneName + "' did not load");
    LoadedSceneInfo& entry = InitLoadedScene(*scene, sceneName);
    if (completed) completed(entry);
}

engine::Task<> SceneLoader::UnloadScene(std::string sceneName) {
    if (!GetSceneByNameOrPath(sceneName)) co_return;
    auto it = State().scenes.find(sceneName);
    if (it == State().scenes.end()) co_return;
    // The roots go inactive first, so OnExit runs with the scene's objects already switched off.
    SetRootObjectsState(it->second, false);
    if (IScene* scene = it->second.scene()) scene->OnExit();
}

engine::Task<> SceneLoader::UnloadPreviousScenes() {
    if (!State().previousScenes) co_return;
    std::vector<engine::Task<>> unloads;
    for (const SceneInfo& info : *State().previousScenes) unloads.push_back(UnloadScene(info.sceneName));
    co_await engine::WhenAll(std::move(unloads));
    // Cleared only after all the unloads, so a second call in a row finds nothing to do and OnExit
    // is not repeated.
    State().previousScenes.reset();
}

void SceneLoader::SetRootObjectsState(const LoadedSceneInfo& info, bool state) {
    for (const auto& object : info.rootObjects) {
        // Skips roots destroyed since loading and those already in the wanted state.
        if (!object || object->activeSelf() == state) continue;
        object->SetActive(state);
    }
}

// Records every root, but only the first live component that implements IScene. The Ref is kept
// beside the raw interface pointer because only the Ref can tell that the component was destroyed.
// An older entry of the same name is overwritten.
LoadedSceneInfo& SceneLoader::InitLoadedScene(engine::Scene& scene, const std::string& sceneName) {
    LoadedSceneInfo info;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        info.rootObjects.emplace_back(root);
        // The controller is found already; the loop goes on just to collect the remaining roots.
        if (info.sceneInterface) continue;
        for (const auto& component : root->components())
            if (auto* controller = dynamic_cast<IScene*>(component.get()); controller && component->IsAlive()) {
                info.sceneComponent = engine::Ref<engine::Component>(component.get());
                info.sceneInterface = controller;
                break;
            }
    }
    LoadedSceneInfo& slot = State().scenes[sceneName];
    slot = std::move(info);
    return slot;
}

engine::Scene* SceneLoader::GetSceneByNameOrPath(const std::string& nameOrPath) {
    if (engine::Scene* scene = Scenes().GetSceneByName(nameOrPath)) return scene;
    return Scenes().GetSceneByPath(nameOrPath);
}

// The first build-list entry whose file stem equals the name wins. Anything unmatched, such as a
// full path, comes back unchanged, and the load decides whether it exists.
std::string SceneLoader::GetScenePath(const std::string& nameOrPath) {
    const int count = Scenes().sceneCountInBuildSettings();
    for (int i = 0; i < count; ++i) {
        const std::string path = Scenes().GetScenePathByBuildIndex(i);
        if (FileStem(path) == nameOrPath) return path;
    }
    return nameOrPath;
}

}  // namespace game
