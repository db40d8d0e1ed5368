#pragma once
// A collider's space in world coordinates, for overlap tests between colliders:
// an oriented box (a bounded plane is a box of zero thickness) or an infinite plane.
#include <array>

#include <glm/glm.hpp>

namespace engine {

struct Volume {
    // For a box: its centre, unit edge directions and half sizes along them.
    // For an infinite plane: a point on it and axes[1] its unit normal.
    glm::vec3 center{0.0f};
    std::array<glm::vec3, 3> axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    glm::vec3 halfExtents{0.0f};
    bool infinitePlane = false;

    // Touching counts as overlapping (a flat trigger resting on a cell still meets it).
    bool Overlaps(const Volume& other) const;
};

}  // namespace engine
