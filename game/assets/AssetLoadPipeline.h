#pragma once
// The game's loading back end of the instantiation library: templates come from the
// engine's asset registry, loaded asynchronously (they arrive on a later frame).
#include "game/assets/LoadPipeline.h"

namespace game {

class AssetLoadPipeline final : public LoadPipeline {
public:
    // Null when the registry does not know the address as a template; ends in
    // OperationCanceled when `token` fires first, even if the registry finishes later.
    engine::Task<TemplatePtr> InternalLoadAsset(std::string address, engine::CancellationToken token) override;
};

}  // namespace game
