#pragma once
// The engine instance: owns every scene object, the clocks, the scene manager and the
// frame services, and runs one frame per Tick(dt):
//   scene loads -> input -> Start/Update/LateUpdate -> tasks and timers -> tweens
//   -> trigger contacts -> deferred destruction -> render.
// Exactly one Engine is current at a time; gameplay reaches it through Engine::Get()
// and the static facades (Time, ...). Tests create a fresh Engine per test.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Component;
class TaskScheduler;
class Timers;
class TweenManager;
class IRenderer;
class AudioBackend;
class UiSystem;
class Localization;
class InputSystem;
class PhysicsWorld;
class AssetRegistry;
class Platform;
class Paths;
class Preferences;

struct EngineClocks {
    std::shared_ptr<RealClock> real;  // defaults to SteadyClock
    std::shared_ptr<WallClock> wall;  // defaults to SystemWallClock
};

class Engine {
public:
    explicit Engine(EngineClocks clocks = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Advances one frame by dt unscaled seconds.
    void Tick(float dt);

    SceneManager& scenes() { return scenes_; }
    TaskScheduler& tasks() { return *tasks_; }
    Timers& timers() { return *timers_; }
    TweenManager& tweens() { return *tweens_; }
    // Sound output; a silent recording backend until the window plugs in a real one.
    AudioBackend& audio() { return *audio_; }
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
    // Canvases, the interface layout and the interface event system.
    UiSystem& ui() { return *ui_; }
    // Terms, languages and the live localised labels.
    Localization& localization() { return *localization_; }
    InputSystem& input() { return *input_; }
    PhysicsWorld& physics() { return *physics_; }
    // Assets by address; folders, preferences, device and platform services.
    AssetRegistry& assets() { return *assets_; }
    Platform& platform() { return *platform_; }
    Paths& paths();
    Preferences& prefs();
    // Developer mode (--dev): debug keys and overlays.
    bool devMode() const { return devMode_; }
    void SetDevMode(bool on) { devMode_ = on; }
    RealClock& realClock() { return *clocks_.real; }
    // Real seconds since this engine was made (the application's running time).
    double realtimeSinceStartup() const { return clocks_.real->Seconds() - realStart_; }
    WallClock& wallClock() { return *clocks_.wall; }

    // Frame state read through the Time facade.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    int64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The graphics quality level by index (the project's levels 1 low ... 3 high; 0 until
    // set); `applyExpensiveChanges` records whether costly switches were allowed too.
    int qualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int index, bool applyExpensiveChanges) {
        qualityLevel_ = index;
        expensiveQualityChanges_ = applyExpensiveChanges;
    }
    bool expensiveQualityChanges() const { return expensiveQualityChanges_; }

    // The rendering backend called at the end of every Tick; null draws nothing.
    IRenderer* renderer() const { return renderer_.get(); }
    void SetRenderer(std::unique_ptr<IRenderer> renderer);

    // Quit handling: RequestQuit notifies every component once (OnApplicationQuit)
    // and raises quitRequested, which the main loop reads.
    void RequestQuit();
    bool quitRequested() const { return quitRequested_; }

    // Object store (used by GameObject/Destroy).
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void QueueFree(GameObject* object);
    size_t liveObjectCount() const;

    // Runs `fn` for every live component of active objects, in creation order.
    void ForEachActiveComponent(const std::function<void(Component&)>& fn);

private:
    // The same walk with the callable inlined, for the frame's own passes.
    template <class Fn>
    void ForEachActive(Fn&& fn);
    void RunUpdates();
    void FreeDestroyed();

    EngineClocks clocks_;
    SceneManager scenes_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<Localization> localization_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<AssetRegistry> assets_;
    bool devMode_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool hasDead_ = false;
    std::unique_ptr<IRenderer> renderer_;

    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    int64_t frameCount_ = 0;
    int targetFrameRate_ = 30;
    int qualityLevel_ = 0;
    bool expensiveQualityChanges_ = false;
    double realStart_ = 0.0;
    bool quitRequested_ = false;
    bool inTick_ = false;
};

}  // namespace engine
