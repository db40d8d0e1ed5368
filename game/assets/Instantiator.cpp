/*
 * Serves requests for copies of templates, from the pool where possible and otherwise through a
 * queue. InstantiateObject either hands out a pooled object or queues a request and waits on its
 * TaskSource; Process, called once a frame, starts queued requests, and ProcessOne loads the
 * template, makes the copy and completes that TaskSource. Recycle returns objects to the pool
 * under their name, which ProcessOne has set to the address. Close ends a round by raising the
 * version and cancelling the token that waiting requests are registered with.
 */
#include "game/assets/Instantiator.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/assets/IInstantiated.h"

namespace game {

namespace {
const glm::vec3 kParkingSpot(9999.0f, 9999.0f, 9999.0f);

double Now() { return engine::Engine::Get().realClock().Seconds(); }
}  // namespace

Instantiator::Instantiator(int peakLoad, std::shared_ptr<LoadPipeline> lp) : peakLoad_(peakLoad), lp_(std::move(lp)) {
    if (engine::Engine::Exists()) realtimeSinceUpdateStartup_ = Now();
}

Instantiator::~Instantiator() {
    tokenSource_.Cancel();  // callers still waiting end in cancellation, not silence
}

bool Instantiator::LoadingPopBusy() const {
    // A slice of zero or less means no limit. With 0.005 and a frame stamped at 10.000 seconds,
    // the budget is used up from 10.005 on.
    return loadingMaxUpdateTimeSlice_ > 0.0f && Now() - realtimeSinceUpdateStartup_ >= loadingMaxUpdateTimeSlice_;
}

bool Instantiator::PopBusy() const {
    return popMaxUpdateTimeSlice_ > 0.0f && Now() - realtimeSinceUpdateStartup_ >= popMaxUpdateTimeSlice_;
}

void Instantiator::Place(engine::GameObject& obj, const InstantiateData& where) {
    engine::Transform* parent = where.parent ? &where.parent->transform() : nullptr;
    obj.transform().SetParent(parent, true);
    obj.transform().SetPosition(where.position);
    obj.transform().SetRotation(where.rotation);
    // Activated last, so a pooled object never shows at its parking spot.
    obj.SetActive(true);
}

engine::Task<engine::Ref<engine::GameObject>> Instantiator::InstantiateObject(std::string address, glm::vec3 position,
                                                                              glm::quat rotation,
                                                                              engine::Transform* parent,
                                                                              InstPool::Accepts accepts) {
    if (address.empty()) co_return engine::Ref<engine::GameObject>();
    auto request = std::make_shared<InstantiateData>();
    request->address = std::move(address);
    // Stamped now and compared after the load, to tell whether a Close came in between.
    request->version = version_;
    request->position = position;
    request->rotation = rotation;
    request->parent = parent ? &parent->gameObject() : nullptr;
    // A destroyed parent leaves the handle empty, just like no parent at all; the flag keeps the
    // two cases apart.
    request->hasParent = parent != nullptr;
    request->accepts = std::move(accepts);
    // In fixed-step mode the pool is asked in ProcessOne instead, so even a pooled object waits
    // for its turn in the queue.
    if (!fixedStep_) {
        if (engine::GameObject* pooled = instPool_.Get(request->address, request->accepts)) {
            Place(*pooled, *request);
            // Held as a handle, since the object may be destroyed during the frame's wait below.
            engine::Ref<engine::GameObject> handed(pooled);
            // Past the frame's budget a hand-out costs a frame, so a burst of them spreads out.
            if (PopBusy()) co_await engine::NextFrame(tokenSource_.token());
            co_return handed;
        }
    }
    request->onClose = tokenSource_.token().Register([done = request->TaskSource]() mutable { done.TrySetCanceled(); });
    queue_.push_back(request);
    co_return co_await request->TaskSource.task();
}

void Instantiator::Process() {
    std::erase_if(running_, [](const engine::Task<>& t) { return t.IsDone(); });
    // The hand-out budget is measured from here in both modes.
    realtimeSinceUpdateStartup_ = Now();
    // A negative peak load starts requests until the time slice is spent, or the whole queue when
    // there is no slice. Otherwise the count limits the frame: with a peak of 3, eight queued
    // requests start as 3, 3 and 2 over three frames.
    if (peakLoad_ < 0) {
        while (!queue_.empty() && !LoadingPopBusy()) StartFront();
    } else {
        for (int i = 0; i < peakLoad_ && !queue_.empty(); ++i) StartFront();
    }
}

void Instantiator::StartFront() {
    std::shared_ptr<InstantiateData> request = std::move(queue_.front());
    queue_.pop_front();
    running_.push_back(ProcessOne(std::move(request)));
}

engine::Task<> Instantiator::ProcessOne(std::shared_ptr<InstantiateData> request) {
    // The coroutine holds the shared pointer by value, so this reference stays valid across the
    // wait below, whoever else lets go of the request.
    InstantiateData& r = *request;
    if (fixedStep_) {
        if (engine::GameObject* pooled = instPool_.Get(r.address, r.accepts)) {
            Place(*pooled, r);
            r.TaskSource.TrySetResult(engine::Ref<engine::GameObject>(pooled));
            co_return;
        }
    }
    try {
        TemplatePtr tpl = co_await lp_->LoadAsset(r.address, tokenSource_.token());
        // A request from before a Close, or whose parent is gone, creates nothing.
        const bool parentOk = !r.hasParent || r.parent;
        // A request stamped 3 whose load ends after Close has raised the version to 4 gets an
        // empty handle, even if the pipeline ignored the cancellation.
        if (!tpl || r.version != version_ || !parentOk) {
            r.TaskSource.TrySetResult(engine::Ref<engine::GameObject>());
            co_return;
        }
        engine::GameObject* copy = tpl->Instantiate(r.hasParent ? &r.parent->transform() : nullptr);
        if (copy) {
            copy->transform().SetPosition(r.position);
            copy->transform().SetRotation(r.rotation);
            // The name has to be the address, because Recycle files the object under its name and
            // later requests look it up by address.
            copy->SetName(r.address);
            // Handlers run before the caller receives the copy, and only for new copies, not for
            // objects from the pool.
            for (const LoadedHandler& h : onAssetLoaded_) h(r.address, *copy);
        }
        r.TaskSource.TrySetResult(engine::Ref<engine::GameObject>(copy));
    } catch (const engine::OperationCanceled&) {
        r.TaskSource.TrySetCanceled();
    } catch (const std::exception& e) {
        engine::log::Error("instantiating '{}' failed: {}", r.address, e.what());
        // A failed load is logged and answered with an empty handle, so the caller's wait still
        // ends.
        r.TaskSource.TrySetResult(engine::Ref<engine::GameObject>());
    }
}

void Instantiator::Recycle(engine::Object* asset) {
    engine::GameObject* go = InstantiateUtilities::sceneObject(asset);
    if (!go) return;
    auto* hook = dynamic_cast<IInstantiated*>(asset);
    // The asset's own hook takes precedence; the object is searched only when the asset passed in
    // does not implement it.
    if (!hook) hook = go->GetComponent<IInstantiated>();
    if (hook) hook->Recycle();
    instPool_.Put(go, go->name());
    go->transform().SetPosition(kParkingSpot);
    go->SetActive(false);
}

engine::Task<bool> Instantiator::Preload(std::vector<std::string> addresses, engine::CancellationToken token) {
    std::vector<engine::Task<TemplatePtr>> loads;
    // Starts every load at once, outside the queue and the peak load, and creates no copies. The
    // loads get the caller's token, so cancelling tokenSource_ in Close does not reach them
    // through it. An empty list gives true.
    for (std::string& a : addresses) loads.push_back(lp_->LoadAsset(std::move(a), token));
    const std::vector<TemplatePtr> templates = co_await engine::WhenAll(std::move(loads));
    co_return std::all_of(templates.begin(), templates.end(), [](const TemplatePtr& t) { return t != nullptr; });
}

void Instantiator::Close() {
    ++version_;
    // Cancel before dropping the queue: the cancellation is what ends the callers' waits.
    engine::CancellationSource closing = std::exchange(tokenSource_, engine::CancellationSource());
    closing.Cancel();
    queue_.clear();
}

}  // namespace game
