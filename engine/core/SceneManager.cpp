/*
 * Keeps the list of registered scenes, queues load requests and carries them out in
 * ProcessPendingLoads. LoadScene only finds the entry and records an operation; the later pass
 * unloads old scenes for a Single load, runs the builder with the new scene active, and reports
 * through the operation's callbacks. The persistent scene is held outside scenes_, so name lookups
 * and unloading pass it by.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Turns "Assets/Scenes/Battle.unity" into "Battle". The result is a view into path and must not
// outlive it.
std::string_view FileStem(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    return dot == std::string_view::npos ? file : file.substr(0, dot);
}
}  // namespace

void SceneLoadOperation::OnCompleted(std::function<void(SceneLoadOperation&)> callback) {
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

SceneManager::SceneManager()
    : dontDestroy_(std::make_unique<Scene>("DontDestroyOnLoad", "", -1)) {
    // This scene never passes through ProcessPendingLoads, so it is marked loaded here; its index
    // is -1 because it has no entry in the build list.
    dontDestroy_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, std::string path, SceneBuilder builder) {
    entries_.push_back({std::move(name), std::move(path), std::move(builder)});
}

std::string SceneManager::GetScenePathByBuildIndex(int index) const {
    if (index < 0 || index >= sceneCountInBuildSettings()) return {};
    return entries_[static_cast<size_t>(index)].path;
}

// An exact path beats a name or file stem, hence the two passes. Among equal matches the one
// registered first wins.
const SceneManager::Entry* SceneManager::FindEntry(std::string_view nameOrPath) const {
    for (const Entry& e : entries_)
        if (e.path == nameOrPath) return &e;
    for (const Entry& e : entries_)
        if (e.name == nameOrPath || FileStem(e.path) == nameOrPath) return &e;
    return nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    const Entry* entry = FindEntry(nameOrPath);
    if (!entry) log::Error("Scene '{}' is not in the build list", nameOrPath);
    // A null entry is queued too, so a failed load completes in turn with the others.
    pending_.push_back({entry, mode, op});
    return op;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->loaded_ && s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByPath(std::string_view path) const {
    for (const auto& s : scenes_)
        if (s->loaded_ && s->path() == path) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_) return false;
    active_ = scene;
    return true;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!IsValid(object)) return;
    Transform& t = object->transform();
    // Only roots carry scene_, so a child is made a root first. SetParent then gives it the scene
    // of its old root, which is the one it leaves below.
    if (t.parent()) t.SetParent(nullptr, true);
    Scene* from = object->scene_;
    if (from == dontDestroy_.get()) return;
    if (from) {
        auto& roots = from->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    object->scene_ = dontDestroy_.get();
    dontDestroy_->roots_.push_back(object);
}

void SceneManager::UnloadAllExceptPersistent() {
    for (auto& s : scenes_) {
        if (!s->loaded_) continue;
        // Destroy removes each object from roots_, so the loop walks the copy from
        // GetRootGameObjects.
        for (GameObject* g : s->GetRootGameObjects()) Destroy(g);
        s->roots_.clear();
        s->loaded_ = false;
    }
    // May point at one of the scenes freed by the next statement.
    active_ = nullptr;
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [](const auto& s) { return !s->loaded_; }),
                  scenes_.end());
}

void SceneManager::ProcessPendingLoads() {
    // The queue is taken over first, so loads requested by a builder or callback wait for the next
    // call.
    auto pending = std::move(pending_);
    pending_.clear();
    for (Pending& p : pending) {
        Scene* scene = nullptr;
        if (p.entry) {
            if (p.mode == LoadSceneMode::Single) UnloadAllExceptPersistent();
            // The position in the build list, as GetScenePathByBuildIndex expects it: the third
            // entry gives 2.
            const int index = static_cast<int>(p.entry - entries_.data());
            scenes_.push_back(std::make_unique<Scene>(p.entry->name, p.entry->path, index));
            scene = scenes_.back().get();
            // Set before the builder runs, so lookups and SetActiveScene accept the scene while it
            // is being built.
            scene->loaded_ = true;
            Scene* previousActive = active_;
            // New objects made by the builder belong to the scene being built.
            active_ = scene;
            p.entry->builder(*scene);
            // An additive load gives the active role back to the earlier scene, if there was one.
            // This overrides a SetActiveScene made by the builder.
            active_ = (p.mode == LoadSceneMode::Single || !previousActive) ? scene : previousActive;
        }
        p.op->scene_ = scene;
        p.op->done_ = true;
        // With done_ already true, a callback that calls OnCompleted gets its function run at once
        // instead of growing the list being walked.
        auto callbacks = std::move(p.op->callbacks_);
        for (auto& cb : callbacks) cb(*p.op);
    }
}

}  // namespace engine
