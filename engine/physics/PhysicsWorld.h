#pragma once
// The current engine's colliders (engine.physics()): nearest-hit ray casts filtered by
// layer, and the trigger contacts, stepped once per frame after the tweens so that a
// trigger moved by a tween meets what it reached in that frame.
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a ray cast may stop at trigger colliders.
enum class QueryTriggers { Collide, Ignore };

class PhysicsWorld {
public:
    // Called by every collider when it is made; destroyed ones drop out by themselves.
    void Register(Collider* collider);

    // The nearest hit of `ray` within maxDistance among enabled colliders on active
    // objects whose layer is in `mask`; ties go to the collider made first.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask mask = LayerMask::Everything(),
                                      QueryTriggers triggers = QueryTriggers::Collide);

    // Finds the pairs (at least one of them a trigger, on different objects) that began
    // to overlap since the last step and calls OnTriggerEnter once for each: first on
    // the components of the trigger's object with the other collider, then on the
    // other object's with the trigger (two triggers: the one made first hears first).
    // A pair that separates and meets again enters again. Movement since the previous
    // step counts as passing through (a fast trigger cannot skip a collider); a
    // collider that was inactive or absent in the previous step has not moved.
    void StepContacts();

private:
    std::vector<Collider*> LiveColliders();

    std::vector<Ref<Collider>> colliders_;
    std::set<std::pair<int, int>> touching_;         // instance ids, smaller first
    std::unordered_map<int, glm::vec3> lastCenters_;  // by instance id, at the last step
};

}  // namespace engine
