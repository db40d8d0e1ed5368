#pragma once
// Switches between the game's scenes and tells each scene's controlling component
// (IScene) when it is started, entered and left. A scene loaded once stays loaded:
// leaving it deactivates the root objects it had when it finished loading, and coming
// back reactivates the same objects. Static state for the whole process, main thread.
//
// LoadScenes (hall <-> battle): closes the instantiation library's queue, leaves the
// scenes of the last switch (deactivate, OnExit), loads or re-activates the new ones
// with their objects inactive, makes the first the active scene, then for each in
// order activates it and awaits Startup then OnEntered. LoadSingleScene (the launcher's
// first hall) loads a scene as the only one and enters it without waiting.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/SceneInfo.h"

namespace game {

class SceneLoader {
public:
    static engine::Task<> LoadScenes(std::optional<std::vector<SceneInfo>> infos);
    // The scene load, or null when the scene is not in the build list (logged).
    static std::shared_ptr<engine::SceneLoadOperation> LoadSingleScene(SceneInfo info);
    static engine::Task<> LoadScene(std::string sceneName, bool active);
    static engine::Task<> LoadAdditiveScene(std::string sceneName, std::function<void(LoadedSceneInfo&)> completed);
    static engine::Task<> UnloadScene(std::string sceneName);
    static engine::Task<> UnloadPreviousScenes();
    static void SetRootObjectsState(const LoadedSceneInfo& info, bool state);
    static LoadedSceneInfo& InitLoadedScene(engine::Scene& scene, const std::string& sceneName);
    // A loaded scene by name, else by path; null when neither is loaded.
    static engine::Scene* GetSceneByNameOrPath(const std::string& nameOrPath);
    // The first build-list path whose file name without extension is `nameOrPath`;
    // `nameOrPath` itself when there is none.
    static std::string GetScenePath(const std::string& nameOrPath);

    static const std::string& CurrentScene() { return State().currentScene; }
    static const std::string& CurrentSceneName() { return State().currentSceneName; }
    static const std::map<std::string, LoadedSceneInfo>& scenes() { return State().scenes; }
    static const std::optional<std::vector<SceneInfo>>& previousScenes() { return State().previousScenes; }

    // Forgets everything (tests, a new engine).
    static void Reset();

private:
    struct StateData {
        std::map<std::string, LoadedSceneInfo> scenes;
        std::optional<std::vector<SceneInfo>> previousScenes;
        std::string currentScene;
        std::string currentSceneName;
    };
    static StateData& State();
};

}  // namespace game
