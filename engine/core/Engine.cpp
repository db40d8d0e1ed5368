/*
 * Builds and connects the engine's services, owns the scene objects and drives them frame by
 * frame. Tick advances the clocks, then runs the phases in a fixed order. Destruction is deferred:
 * dead objects and components stay allocated, skipped by the walks, until FreeDestroyed sweeps
 * them after the gameplay phases, so pointers held during those phases stay usable. g_current
 * makes the instance reachable from hooks through Get.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Timers.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/localization/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/IRenderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineClocks clocks) : clocks_(std::move(clocks)), tasks_(std::make_unique<TaskScheduler>(*this)),
      timers_(std::make_unique<Timers>(*this)),
      tweens_(std::make_unique<TweenManager>(*this)) {
    log::Init();
    if (!clocks_.real) clocks_.real = std::make_shared<SteadyClock>();
    // Needs clocks_.real, so the default has to be filled in first.
    realStart_ = clocks_.real->Seconds();
    if (!clocks_.wall) clocks_.wall = std::make_shared<SystemWallClock>();
    audio_ = std::make_unique<NullAudioBackend>();
    ui_ = std::make_unique<UiSystem>();
    localization_ = std::make_unique<Localization>();
    input_ = std::make_unique<InputSystem>();
    physics_ = std::make_unique<PhysicsWorld>();
    platform_ = std::make_unique<Platform>();
    assets_ = std::make_unique<AssetRegistry>(scenes_);
    // The interface sees every pointer event before the colliders do.
    input_->SetInterfaceReceiver(&ui_->events());
    // Set last, so Get() does not return this engine before its services exist.
    g_current = this;
}

Engine::~Engine() {
    tasks_->Shutdown();  // tasks may refer to objects: stop them first
    // Destroy everything while the engine is still current, so OnDestroy hooks can use it.
    for (auto& o : objects_)
        if (o->IsAlive() && !o->transform().parent()) Destroy(o.get());
    objects_.clear();
    if (g_current == this) g_current = nullptr;
}

void Engine::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
    // Null falls back to the silent backend, since audio() dereferences audio_.
    audio_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

Paths& Engine::paths() { return platform_->paths(); }
Preferences& Engine::prefs() { return platform_->prefs(); }

Engine& Engine::Get() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

GameObject* Engine::Adopt(std::unique_ptr<GameObject> object) {
    objects_.push_back(std::move(object));
    return objects_.back().get();
}

// Only raises the flag; the sweep finds dead objects by IsAlive, not by this pointer.
void Engine::QueueFree(GameObject*) { hasDead_ = true; }

size_t Engine::liveObjectCount() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->IsAlive(); }));
}

template <class Fn>
void Engine::ForEachActive(Fn&& fn) {
    // The count is fixed up front, so objects created during the walk wait for the next one.
    // Indexing, unlike iterators, survives a reallocation when fn adds objects. The component
    // count is read again each time, so one added to the current object can still be visited in
    // this walk.
    const size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject* g = objects_[i].get();
        if (!g->IsAlive() || !g->activeInHierarchy()) continue;
        for (size_t k = 0; k < g->components_.size(); ++k) {
            Component* c = g->components_[k].get();
            if (c->IsAlive() && c->enabled_ && c->awoken_) fn(*c);
        }
    }
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& fn) { ForEachActive(fn); }

void Engine::RunUpdates() {
    ForEachActive([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
        }
        // Start may have disabled or destroyed the component, so its state is checked again.
        if (c.isActiveAndEnabled()) c.Update();
    });
    // A separate pass, so LateUpdate sees the results of the whole Update pass. Components awoken
    // too late to be started in that pass are skipped.
    ForEachActive([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void Engine::FreeDestroyed() {
    if (!hasDead_) return;
    // Cleared before the sweep, so a QueueFree made by a destructor during it is kept for the next
    // frame.
    hasDead_ = false;
    // Components destroyed on live objects.
    for (auto& o : objects_) {
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return !c->IsAlive(); }), cs.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->IsAlive(); }),
                   objects_.end());
}

void Engine::Tick(float dt) {
    assert(!inTick_ && "Tick is not re-entrant");
    inTick_ = true;
    if (dt < 0.0f) dt = 0.0f;
    unscaledDeltaTime_ = dt;
    // With dt 0.02 and timeScale_ 0.5, game time moves 0.01 and unscaled time 0.02.
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
    ++frameCount_;

    scenes_.ProcessPendingLoads();
    assets_->ProcessPendingLoads();
    // phase: input
    ui_->UpdateLayout();
    input_->Dispatch();
    RunUpdates();
    // phase: tasks and timers
    tasks_->RunFrame();
    timers_->RunFrame();
    // phase: tweens
    tweens_->Update();
    // phase: trigger contacts
    physics_->StepContacts();
    FreeDestroyed();
    // phase: render
    ui_->UpdateLayout();
    if (renderer_) renderer_->Render(*this);
    inTick_ = false;
}

void Engine::SetRenderer(std::unique_ptr<IRenderer> renderer) { renderer_ = std::move(renderer); }

void Engine::RequestQuit() {
    if (quitRequested_) return;
    // Raised before the hooks, so a RequestQuit from inside one returns at once. Saving comes
    // after them, so preferences they change are included.
    quitRequested_ = true;
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
    platform_->prefs().Save();  // settings changed during play survive the exit
}

}  // namespace engine
