/*
 * Stores a load's result and hands it to the callbacks, in the order they were added.
 */
#include "engine/assets/AssetHandle.h"

namespace engine {

void AssetHandle::OnCompleted(Callback callback) {
    if (!callback) return;
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

void AssetHandle::Finish(std::shared_ptr<const void> asset, std::string error) {
    // Set before the callbacks run, so one added from inside a callback is called at once.
    done_ = true;
    asset_ = std::move(asset);
    error_ = std::move(error);
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb(*this);
}

}  // namespace engine
