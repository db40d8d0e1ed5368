#pragma once
// Static view of the current engine's physics, as gameplay code calls it:
//   if (auto hit = Physics::Raycast(ray, kInfinity, LayerMask::Get({"Grid"}))) ...
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit; see PhysicsWorld::Raycast. Triggers are hit unless told otherwise.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask mask = LayerMask::Everything(),
                                             QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace engine
