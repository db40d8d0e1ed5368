/*
 * Captures an object's world matrix with its inverse, refusing a transform that flattens space.
 */
#include "engine/physics/LocalFrame.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

std::optional<LocalFrame> LocalFrame::Of(const Transform& transform) {
    LocalFrame f;
    f.toWorld = transform.LocalToWorldMatrix();
    // The determinant is the volume scale: a uniform scale of 0.0001 already comes to about 1e-12.
    if (std::abs(glm::determinant(glm::mat3(f.toWorld))) < 1e-12f) return std::nullopt;
    f.toLocal = glm::inverse(f.toWorld);
    return f;
}

}  // namespace engine
