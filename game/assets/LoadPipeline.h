#pragma once
// Loads object templates for the instantiation library and keeps them: every address
// is loaded once and its result (a template, or nothing when it could not be loaded)
// is kept for the life of the pipeline. A load that takes longer than 10 s of game
// time gives nothing and keeps nothing, so it is tried again next time. Subclasses
// supply the actual loading in InternalLoadAsset.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/ObjectTemplate.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace game {

using TemplatePtr = std::shared_ptr<const engine::ObjectTemplate>;

class LoadPipeline {
public:
    static constexpr double kTimeout = 10.0;

    virtual ~LoadPipeline() = default;

    // The kept template, or a fresh load. Throws OperationCanceled when `token` is
    // cancelled (already, or while loading).
    engine::Task<TemplatePtr> LoadAsset(std::string address, engine::CancellationToken token);

    bool IsKept(const std::string& address) const { return cacheDict_.count(address) != 0; }

protected:
    engine::Task<TemplatePtr> DoLoad(std::string address, engine::CancellationToken token);
    // The template at `address`, or null. Must end in OperationCanceled when `token` fires.
    virtual engine::Task<TemplatePtr> InternalLoadAsset(std::string address, engine::CancellationToken token) = 0;

private:
    std::unordered_map<std::string, TemplatePtr> cacheDict_;
};

}  // namespace game
