/*
 * Waits by testing isDone through WaitUntil; the predicate holds its own shared_ptr, keeping the
 * handle alive meanwhile.
 */
#include "engine/assets/AwaitAsset.h"

#include "engine/async/Wait.h"

namespace engine {

Task<AssetHandlePtr> AwaitAsset(AssetHandlePtr handle, CancellationToken token) {
    if (!handle) co_return nullptr;
    auto finished = [handle] { return handle->isDone(); };  // named: see WaitUntil
    co_await WaitUntil(finished, token);
    co_return handle;
}

}  // namespace engine
