#pragma once
// Scene registry and loading. Scenes are registered by name with a path (the "build
// list") and a builder that creates their objects. Loads complete on a later frame:
// the builder runs at the start of the next Tick, then the operation reports done and
// its completion callbacks run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneLoadOperation {
public:
    bool isDone() const { return done_; }
    Scene* scene() const { return scene_; }
    // Runs at completion (at once if already done).
    void OnCompleted(std::function<void(SceneLoadOperation&)> callback);

private:
    friend class SceneManager;
    bool done_ = false;
    Scene* scene_ = nullptr;
    std::vector<std::function<void(SceneLoadOperation&)>> callbacks_;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Adds a scene to the build list. `path` like "Assets/Scenes/Battle.unity".
    void Register(std::string name, std::string path, SceneBuilder builder);

    int sceneCountInBuildSettings() const { return static_cast<int>(entries_.size()); }
    std::string GetScenePathByBuildIndex(int index) const;

    // Loads by name or path; an unknown scene completes with a null scene and logs an error.
    std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view nameOrPath, LoadSceneMode mode);

    // A loaded scene by name or by path, or null.
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByPath(std::string_view path) const;
    std::vector<Scene*> loadedScenes() const;

    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* scene);

    // The scene that survives single loads; objects moved there outlive scene changes.
    Scene& dontDestroyScene() { return *dontDestroy_; }
    void DontDestroyOnLoad(class GameObject* object);

    // Called by the engine at the start of each frame: runs queued loads.
    void ProcessPendingLoads();
    bool hasPendingLoads() const { return !pending_.empty(); }

private:
    struct Entry {
        std::string name;
        std::string path;
        SceneBuilder builder;
    };
    struct Pending {
        const Entry* entry;  // null for an unknown scene
        LoadSceneMode mode;
        std::shared_ptr<SceneLoadOperation> op;
    };
    const Entry* FindEntry(std::string_view nameOrPath) const;
    void UnloadAllExceptPersistent();

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace engine
