#pragma once
// One load of one address as one kind. A synchronous load hands back a finished handle;
// an asynchronous one finishes on a later frame, when the engine runs the registry's
// pending loads, and then runs its completion callbacks. A finished handle either holds
// the asset or says why it failed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

class AssetHandle {
public:
    using Callback = std::function<void(AssetHandle&)>;

    AssetHandle(std::string address, AssetKind kind) : address_(std::move(address)), kind_(kind) {}

    const std::string& address() const { return address_; }
    AssetKind kind() const { return kind_; }
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && asset_ != nullptr; }
    const std::string& error() const { return error_; }

    // The asset, or null while loading, after a failure or when T is not this handle's kind.
    template <class T>
    std::shared_ptr<const T> Get() const {
        if (!succeeded() || AssetKindOf<T>::value != kind_) return nullptr;
        return std::static_pointer_cast<const T>(asset_);
    }

    // Runs when the load finishes; at once if it already has.
    void OnCompleted(Callback callback);

    // Called by the registry.
    void Finish(std::shared_ptr<const void> asset, std::string error);

private:
    std::string address_;
    AssetKind kind_;
    bool done_ = false;
    std::shared_ptr<const void> asset_;
    std::string error_;
    std::vector<Callback> callbacks_;
};

using AssetHandlePtr = std::shared_ptr<AssetHandle>;

}  // namespace engine
