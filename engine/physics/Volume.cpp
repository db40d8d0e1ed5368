#include "engine/physics/Volume.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

// Half the length of the box's shadow on the line through `axis`.
float ProjectedRadius(const Volume& box, const glm::vec3& axis) {
    float r = 0.0f;
    for (int i = 0; i < 3; ++i) r += box.halfExtents[i] * std::abs(glm::dot(box.axes[i], axis));
    return r;
}

bool Separated(const Volume& a, const Volume& b, const glm::vec3& axis) {
    const float d = std::abs(glm::dot(b.center - a.center, axis));
    return d > ProjectedRadius(a, axis) + ProjectedRadius(b, axis) + kEpsilon * glm::length(axis);
}

// Separating-axis test: two convex boxes are apart exactly when one of their face
// normals or one cross product of their edges separates them.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    for (const glm::vec3& axis : a.axes)
        if (Separated(a, b, axis)) return false;
    for (const glm::vec3& axis : b.axes)
        if (Separated(a, b, axis)) return false;
    for (const glm::vec3& ea : a.axes)
        for (const glm::vec3& eb : b.axes) {
            const glm::vec3 axis = glm::cross(ea, eb);
            if (glm::dot(axis, axis) < kEpsilon * kEpsilon) continue;  // parallel edges: face axes cover it
            if (Separated(a, b, axis)) return false;
        }
    return true;
}

bool PlaneMeetsBox(const Volume& plane, const Volume& box) {
    const glm::vec3& n = plane.axes[1];
    return std::abs(glm::dot(box.center - plane.center, n)) <= ProjectedRadius(box, n) + kEpsilon;
}

bool PlanesMeet(const Volume& a, const Volume& b) {
    const glm::vec3& na = a.axes[1];
    if (std::abs(glm::dot(na, b.axes[1])) < 1.0f - kEpsilon) return true;  // not parallel: they cross
    return std::abs(glm::dot(b.center - a.center, na)) <= kEpsilon;
}

}  // namespace

bool Volume::Overlaps(const Volume& other) const {
    if (infinitePlane && other.infinitePlane) return PlanesMeet(*this, other);
    if (infinitePlane) return PlaneMeetsBox(*this, other);
    if (other.infinitePlane) return PlaneMeetsBox(other, *this);
    return BoxesOverlap(*this, other);
}

}  // namespace engine
