/*
 * The validity test comes before the dynamic casts, which need a live object, and transform builds
 * on sceneObject, so it gives null in the same cases.
 */
#include "game/assets/InstantiateUtilities.h"

namespace game {

engine::GameObject* InstantiateUtilities::sceneObject(engine::Object* asset) {
    if (!engine::IsValid(asset)) return nullptr;
    if (auto* go = dynamic_cast<engine::GameObject*>(asset)) return go;
    if (auto* c = dynamic_cast<engine::Component*>(asset)) return &c->gameObject();
    return nullptr;
}

engine::Transform* InstantiateUtilities::transform(engine::Object* asset) {
    engine::GameObject* go = sceneObject(asset);
    return go ? &go->transform() : nullptr;
}

}  // namespace game
