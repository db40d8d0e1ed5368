#pragma once
// Synchronous look-ups of game content by address for game code: object templates,
// sprites, and any kind through TryGetAsset (tables, clips). Each answers null for an
// address the registry does not know; nothing here keeps state (the registry caches).
#include <memory>
#include <string_view>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "game/base/Singleton.h"
#include "game/assets/LoadPipeline.h"

namespace engine {
class Sprite;
}

namespace game {

class AssetLoader : public Singleton<AssetLoader> {
public:
    TemplatePtr GetObjectTemplate(std::string_view fileName);
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view fileName);

    // Null, without attempting a load, when the address is not known as a T.
    template <class T>
    static std::shared_ptr<const T> TryGetAsset(std::string_view fileName) {
        engine::AssetRegistry& assets = engine::Engine::Get().assets();
        if (!assets.Contains(fileName, engine::AssetKindOf<T>::value)) return nullptr;
        return assets.Load<T>(fileName);
    }

private:
    friend class Singleton<AssetLoader>;
    AssetLoader() = default;
};

}  // namespace game
