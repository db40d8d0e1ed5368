/*
 * Forwards static ray casts to the physics world of whichever engine Engine::Get() returns.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return Engine::Get().physics().Raycast(ray, maxDistance, mask, triggers);
}

}  // namespace engine
