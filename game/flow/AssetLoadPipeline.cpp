/*
 * Wraps the engine's callback-style asset loading in an awaitable task that yields an object
 * template, or null when no handle is given.
 */
#include "game/flow/AssetLoadPipeline.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"

namespace game {

engine::Task<TemplatePtr> AssetLoadPipeline::InternalLoadAsset(std::string address, engine::CancellationToken token) {
    engine::AssetHandlePtr handle = engine::Engine::Get().assets().LoadAsync(address, engine::AssetKind::ObjectTemplate);
    if (!handle) co_return nullptr;
    engine::CompletionSource<engine::AssetHandlePtr> done;
    // Both callbacks share one completion source, and whichever comes first settles it. The
    // registration stays in scope across the await.
    engine::CancellationRegistration onCancel = token.Register([done]() mutable { done.TrySetCanceled(); });
    handle->OnCompleted([done, handle](engine::AssetHandle&) mutable { done.TrySetResult(handle); });
    const engine::AssetHandlePtr finished = co_await done.task();
    co_return finished->Get<engine::ObjectTemplate>();
}

}  // namespace game
