#pragma once
// Base of the shapes that ray casts, pointer presses and trigger contacts find. A
// collider belongs to its GameObject, whose layer and tag it reports and whose world
// transform (position, rotation and scale) places it. A collider counts only while it
// is enabled on an active object. A trigger collider reports OnTriggerEnter to its own
// object and to the object of every collider it starts to overlap.
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Ray.h"
#include "engine/physics/Volume.h"

namespace engine {

class Collider : public Component {
public:
    // Registers with the current engine's physics, which drops it once it is destroyed.
    Collider();

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on) { isTrigger_ = on; }

    // The nearest point where `ray` enters this shape within maxDistance. A ray that
    // starts inside a box does not hit it; planes are hit from either side.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;
    // The shape in world space; none while the object's transform is degenerate
    // (a zero scale), which makes the collider unreachable.
    virtual std::optional<Volume> WorldVolume() const = 0;

private:
    bool isTrigger_ = false;
};

}  // namespace engine
