#pragma once
// A collider's space in world coordinates, for overlap tests between colliders:
// an oriented box (a bounded plane is a box of zero thickness) or an infinite plane.
// A box may be swept: it then fills every place it passed through on its way to
// `center` along `sweep`, so that a fast trigger cannot jump over a thin collider
// between two steps.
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
    // A box's movement since the previous step (it came from center - sweep).
    glm::vec3 sweep{0.0f};

    // Touching counts as overlapping (a flat trigger resting on a cell still meets it).
    bool Overlaps(const Volume& other) const;
};

}  // namespace engine
