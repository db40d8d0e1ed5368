/*
 * Both look-ups fix the asset type at compile time and pass the address straight to the registry,
 * without the Contains check that TryGetAsset makes first.
 */
#include "game/assets/AssetLoader.h"

#include "engine/render/Sprite.h"

namespace game {

TemplatePtr AssetLoader::GetObjectTemplate(std::string_view fileName) {
    return engine::Engine::Get().assets().Load<engine::ObjectTemplate>(fileName);
}

std::shared_ptr<const engine::Sprite> AssetLoader::GetSprite(std::string_view fileName) {
    return engine::Engine::Get().assets().Load<engine::Sprite>(fileName);
}

}  // namespace game
