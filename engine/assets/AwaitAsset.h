#pragma once
// Awaiting an asynchronous asset load inside a Task:
//
//     auto handle = engine.assets().LoadAsync("Tray", AssetKind::ObjectTemplate);
//     co_await AwaitAsset(handle, token);
//     auto tray = handle->Get<ObjectTemplate>();
//
// The task finishes in the frame the load finishes (or at the next resumption when it
// already has); a cancelled token ends the wait with OperationCanceled even if the load
// completes later. A null handle (unknown address) finishes with null.
#include "engine/assets/AssetHandle.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {

Task<AssetHandlePtr> AwaitAsset(AssetHandlePtr handle, CancellationToken token = {});

}  // namespace engine
