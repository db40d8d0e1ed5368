#pragma once
// The matrices that carry a collider's local shape into the world and back, taken once
// per query from its object's transform. Absent when the transform cannot be inverted
// (a zero scale), since such a shape has no volume to hit.
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class Transform;

struct LocalFrame {
    static std::optional<LocalFrame> Of(const Transform& transform);

    glm::vec3 ToWorldPoint(const glm::vec3& local) const { return glm::vec3(toWorld * glm::vec4(local, 1.0f)); }
    glm::vec3 ToLocalPoint(const glm::vec3& world) const { return glm::vec3(toLocal * glm::vec4(world, 1.0f)); }
    glm::vec3 ToLocalDirection(const glm::vec3& world) const { return glm::vec3(toLocal * glm::vec4(world, 0.0f)); }
    // Normals go through the inverse transpose so they stay perpendicular under scaling.
    glm::vec3 ToWorldNormal(const glm::vec3& local) const { return glm::normalize(glm::transpose(glm::mat3(toLocal)) * local); }
    // A local axis (0, 1, 2) in the world: unit direction, and the length of one local unit.
    glm::vec3 AxisDirection(int axis) const { return glm::normalize(glm::vec3(toWorld[axis])); }
    float AxisScale(int axis) const { return glm::length(glm::vec3(toWorld[axis])); }

    glm::mat4 toWorld{1.0f};
    glm::mat4 toLocal{1.0f};
};

}  // namespace engine
