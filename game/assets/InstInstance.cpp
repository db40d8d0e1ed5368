/*
 * Owns the single Instantiator and the persistent object that drives it. Init sets up both, the
 * driver's Update then calls Process once a frame, and the forwarding calls go through Get, so
 * Init has to come before them. Shutdown takes both down again.
 */
#include "game/assets/InstInstance.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
// Works off the instantiation queue once per frame.
class InstDriver final : public engine::Component {
public:
    void Update() override {
        // Tolerates an update that arrives while no Instantiator exists.
        if (InstInstance::instance) InstInstance::instance->Process();
    }
};

engine::Ref<engine::GameObject> g_driver;
}  // namespace

std::unique_ptr<Instantiator> InstInstance::instance;

void InstInstance::Init(int peakLoad, std::shared_ptr<LoadPipeline> lp) {
    // Clearing the old pair first makes a repeated Init safe to call: two drivers left alive would
    // both call Process and start twice the requests per frame.
    Shutdown();
    instance = std::make_unique<Instantiator>(peakLoad, std::move(lp));
    engine::GameObject* driver = engine::GameObject::Create("InstInstance");
    driver->AddComponent<InstDriver>();
    engine::Engine::Get().scenes().DontDestroyOnLoad(driver);
    g_driver = driver;
}

void InstInstance::Shutdown() {
    // The handle may already be empty, and during teardown the engine may be gone, so the object
    // is destroyed only when both still exist.
    if (g_driver && engine::Engine::Exists()) engine::Destroy(g_driver.Get());
    g_driver.Reset();
    // Destroying the Instantiator cancels its token, which ends the waits of callers whose
    // requests are still open.
    instance.reset();
}

Instantiator& InstInstance::Get() {
    if (!instance) throw std::logic_error("the instantiation library is used before InstInstance::Init");
    return *instance;
}

void InstInstance::RegisterLoadedEvent(Instantiator::LoadedHandler handler) { Get().RegisterLoadedEvent(std::move(handler)); }
void InstInstance::SetLoadingMaxUpdateTimeSlice(float seconds) { Get().SetLoadingMaxUpdateTimeSlice(seconds); }
void InstInstance::SetPopMaxUpdateTimeSlice(float seconds) { Get().SetPopMaxUpdateTimeSlice(seconds); }

engine::Task<bool> InstInstance::Preload(std::vector<std::string> addresses, engine::CancellationToken token) {
    return Get().Preload(std::move(addresses), std::move(token));
}

void InstInstance::Recycle(engine::Object* asset) { Get().Recycle(asset); }
void InstInstance::Close() { Get().Close(); }

}  // namespace game
