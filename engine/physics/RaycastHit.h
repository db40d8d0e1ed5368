#pragma once
// What a ray cast found: where, the surface normal facing the ray, how far along the
// ray, and the collider with its object.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

}  // namespace engine
