#pragma once
// Creates scene objects from asset addresses without stalling a frame.
//
// A request is first served from the pool of recycled objects of its address; failing
// that it is queued, and Process (once per frame) starts queued requests until the
// frame's real-time budget is spent (peakLoad < 0) or a fixed number per frame
// (peakLoad >= 0). A started request loads its template through the LoadPipeline
// (kept after the first load) and makes a copy named after the address.
//
// Close (on a scene change) raises the version, drops the queue and cancels every
// caller still waiting: their co_await throws OperationCanceled. A load already under
// way then creates nothing when it returns.
//
// Results are weak handles, so an object destroyed before the caller resumes reads as
// empty instead of dangling.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/CancellationToken.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/WhenAll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/assets/InstPool.h"
#include "game/assets/InstantiateUtilities.h"
#include "game/assets/LoadPipeline.h"

namespace game {

// One queued request.
struct InstantiateData {
    std::string address;
    int version = 0;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> parent;  // the parent's object; empty for a scene root
    bool hasParent = false;
    InstPool::Accepts accepts;  // whether a pooled object serves this request's type
    engine::CompletionSource<engine::Ref<engine::GameObject>> TaskSource;
    engine::CancellationRegistration onClose;
};

class Instantiator {
public:
    using LoadedHandler = std::function<void(const std::string& address, engine::GameObject& created)>;

    Instantiator(int peakLoad, std::shared_ptr<LoadPipeline> lp);
    ~Instantiator();
    Instantiator(const Instantiator&) = delete;
    Instantiator& operator=(const Instantiator&) = delete;

    InstPool& instPool() { return instPool_; }
    LoadPipeline& loadPipeline() { return *lp_; }
    int peakLoad() const { return peakLoad_; }
    int version() const { return version_; }
    size_t queued() const { return queue_.size(); }

    bool FixedStep() const { return fixedStep_; }
    void SetFixedStep(bool on) { fixedStep_ = on; }
    void SetLoadingMaxUpdateTimeSlice(float seconds) { loadingMaxUpdateTimeSlice_ = seconds; }
    void SetPopMaxUpdateTimeSlice(float seconds) { popMaxUpdateTimeSlice_ = seconds; }
    // Whether this frame's real-time budget for starting requests / for free pool
    // hand-outs is spent.
    bool LoadingPopBusy() const;
    bool PopBusy() const;

    // Called with every newly created (not pooled) object.
    void RegisterLoadedEvent(LoadedHandler handler) { onAssetLoaded_.push_back(std::move(handler)); }

    // A T (GameObject or component type) made from `address` at a world position and
    // rotation under `parent`; empty when nothing could be made.
    template <class T>
    engine::Task<engine::Ref<T>> Instantiate(std::string address, glm::vec3 position = glm::vec3(0.0f),
                                             glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             engine::Transform* parent = nullptr) {
        engine::Ref<engine::GameObject> obj =
            co_await InstantiateObject(std::move(address), position, rotation, parent, AcceptsOf<T>());
        co_return engine::Ref<T>(InstantiateUtilities::Try<T>(obj.Get()));
    }
    // All of them at once; the results in the order of `addresses`.
    template <class T>
    engine::Task<std::vector<engine::Ref<T>>> Instantiate(std::vector<std::string> addresses) {
        std::vector<engine::Task<engine::Ref<T>>> all;
        for (std::string& a : addresses) all.push_back(Instantiate<T>(std::move(a)));
        co_return co_await engine::WhenAll(std::move(all));
    }
    // Loads the templates of every address at once; true when all of them exist.
    engine::Task<bool> Preload(std::vector<std::string> addresses, engine::CancellationToken token);

    // Hands the asset's object to the pool: IInstantiated::Recycle first, then parked far
    // away and deactivated until a request for its name takes it again.
    void Recycle(engine::Object* asset);
    template <class Range>
    void RecycleAll(const Range& assets) {
        for (auto* a : assets) Recycle(a);
    }

    void Close();

    // Works off the queue; called once per frame by the driver object.
    void Process();

private:
    template <class T>
    static InstPool::Accepts AcceptsOf() {
        return [](engine::GameObject& g) { return InstantiateUtilities::Try<T>(&g) != nullptr; };
    }
    engine::Task<engine::Ref<engine::GameObject>> InstantiateObject(std::string address, glm::vec3 position,
                                                                    glm::quat rotation, engine::Transform* parent,
                                                                    InstPool::Accepts accepts);
    engine::Task<> ProcessOne(std::shared_ptr<InstantiateData> request);
    void StartFront();
    static void Place(engine::GameObject& obj, const InstantiateData& where);

    int peakLoad_;
    std::shared_ptr<LoadPipeline> lp_;
    InstPool instPool_;
    std::deque<std::shared_ptr<InstantiateData>> queue_;
    std::vector<engine::Task<>> running_;  // started requests, stopped with the instantiator
    int version_ = 0;
    engine::CancellationSource tokenSource_;
    std::vector<LoadedHandler> onAssetLoaded_;
    bool fixedStep_ = false;
    float loadingMaxUpdateTimeSlice_ = 0.5f;
    float popMaxUpdateTimeSlice_ = 0.0625f;
    double realtimeSinceUpdateStartup_ = 0.0;
};

}  // namespace game
