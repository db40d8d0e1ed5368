/*
 * Registers each collider on construction with the physics, if an engine exists.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() {
    if (Engine::Exists()) Engine::Get().physics().Register(this);
}

}  // namespace engine
