#include "game/assets/LoadPipeline.h"

#include "engine/core/Log.h"

namespace game {

engine::Task<TemplatePtr> LoadPipeline::LoadAsset(std::string address, engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (auto it = cacheDict_.find(address); it != cacheDict_.end()) co_return it->second;
    co_return co_await DoLoad(std::move(address), std::move(token));
}

engine::Task<TemplatePtr> LoadPipeline::DoLoad(std::string address, engine::CancellationToken token) {
    // The caller's cancellation and the timeout share one token; which one fired tells
    // a cancelled caller (the failure goes on up) from a slow load (nothing, not kept).
    engine::CancellationSource limit = engine::CancellationSource::Linked({token});
    limit.CancelAfter(kTimeout);
    TemplatePtr result;
    try {
        result = co_await InternalLoadAsset(address, limit.token());
    } catch (const engine::OperationCanceled&) {
        if (token.IsCancellationRequested()) throw;
        engine::log::Warn("loading '{}' took longer than {} s; nothing was created", address, kTimeout);
        co_return nullptr;
    }
    limit.Cancel();  // ends the pending timeout now instead of 10 s later
    cacheDict_[address] = result;
    co_return result;
}

}  // namespace game
