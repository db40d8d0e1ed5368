#include "game/assets/AssetLoadPipeline.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"

namespace game {

engine::Task<TemplatePtr> AssetLoadPipeline::InternalLoadAsset(std::string address, engine::CancellationToken token) {
    engine::AssetHandlePtr handle = engine::Engine::Get().assets().LoadAsync(address, engine::AssetKind::ObjectTemplate);
    if (!handle) co_return nullptr;
    engine::CompletionSource<engine::AssetHandlePtr> done;
    engine::CancellationRegistration onCancel = token.Register([done]() mutable { done.TrySetCanceled(); });
    // The handle keeps its callbacks until it completes: hold it weakly there, or a load
    // still pending at shutdown would keep itself alive through its own callback.
    std::weak_ptr<engine::AssetHandle> weak = handle;
    handle->OnCompleted([done, weak](engine::AssetHandle&) mutable {
        if (auto h = weak.lock()) done.TrySetResult(h);
    });
    const engine::AssetHandlePtr finished = co_await done.task();
    co_return finished->Get<engine::ObjectTemplate>();
}

}  // namespace game
