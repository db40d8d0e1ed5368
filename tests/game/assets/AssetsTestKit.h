#pragma once
// Shared pieces of the instantiation tests: an engine on a manual real-time clock and a
// load pipeline whose loads the test finishes by hand.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/assets/LoadPipeline.h"

namespace assetstest {

class FakePipeline : public game::LoadPipeline {
public:
    std::map<std::string, game::TemplatePtr> templates;
    bool immediate = true;       // loads finish inside the call
    bool honourCancel = true;    // a pending load ends when its token fires
    int loads = 0;

    // Adds a template that builds an empty object, running `onBuild` on every copy.
    void Add(const std::string& address, std::function<void(engine::GameObject&)> onBuild = {}) {
        templates[address] = std::make_shared<engine::ObjectTemplate>(address, [onBuild](engine::Transform* parent) {
            engine::GameObject* g = engine::GameObject::Create("copy", parent);
            if (onBuild) onBuild(*g);
            return g;
        });
    }
    void FinishPending() {
        auto pending = std::move(pending_);
        for (auto& [address, done] : pending) done.TrySetResult(Find(address));
    }
    size_t pendingCount() const { return pending_.size(); }

protected:
    engine::Task<game::TemplatePtr> InternalLoadAsset(std::string address, engine::CancellationToken token) override {
        ++loads;
        if (immediate) co_return Find(address);
        engine::CompletionSource<game::TemplatePtr> done;
        pending_.emplace_back(address, done);
        engine::CancellationRegistration reg;
        if (honourCancel) reg = token.Register([done]() mutable { done.TrySetCanceled(); });
        co_return co_await done.task();
    }

private:
    game::TemplatePtr Find(const std::string& address) const {
        auto it = templates.find(address);
        return it == templates.end() ? nullptr : it->second;
    }
    std::vector<std::pair<std::string, engine::CompletionSource<game::TemplatePtr>>> pending_;
};

struct ClockedEngine {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine e{engine::EngineClocks{clock, nullptr}};
};

// Ticks until the task has finished (at most `frames` frames).
template <class T>
bool RunUntilDone(engine::Engine& e, engine::Task<T>& task, int frames = 10, float dt = 1.0f / 30) {
    for (int i = 0; i < frames && !task.IsDone(); ++i) e.Tick(dt);
    return task.IsDone();
}

}  // namespace assetstest
