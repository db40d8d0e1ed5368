#include "engine/physics/Volume.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

bool IsZero(const glm::vec3& v) { return glm::dot(v, v) < kEpsilon * kEpsilon; }

// The middle of the box's path.
glm::vec3 PathCenter(const Volume& box) { return box.center - box.sweep * 0.5f; }

// Half the length of the shadow of the box's path on the line through `axis`.
float ProjectedRadius(const Volume& box, const glm::vec3& axis) {
    float r = 0.5f * std::abs(glm::dot(box.sweep, axis));
    for (int i = 0; i < 3; ++i) r += box.halfExtents[i] * std::abs(glm::dot(box.axes[i], axis));
    return r;
}

bool Separated(const Volume& a, const Volume& b, const glm::vec3& axis) {
    const float d = std::abs(glm::dot(PathCenter(b) - PathCenter(a), axis));
    return d > ProjectedRadius(a, axis) + ProjectedRadius(b, axis) + kEpsilon * glm::length(axis);
}

// The edge directions of a box's path: its own edges and the way it moved.
int Edges(const Volume& box, std::array<glm::vec3, 4>& out) {
    for (size_t i = 0; i < 3; ++i) out[i] = box.axes[i];
    if (IsZero(box.sweep)) return 3;
    out[3] = box.sweep;
    return 4;
}

// Separating-axis test: two convex shapes (a box, or the path of a moving box) are
// apart exactly when a face normal of either, or the cross product of an edge of one
// with an edge of the other, separates them. The path's faces are the box's faces and
// those spanned by a box edge and the movement, all among these cross products.
bool BoxesOverlap(const Volume& a, const Volume& b) {
    for (const glm::vec3& axis : a.axes)
        if (Separated(a, b, axis)) return false;
    for (const glm::vec3& axis : b.axes)
        if (Separated(a, b, axis)) return false;
    std::array<glm::vec3, 4> edgesA, edgesB;
    const int na = Edges(a, edgesA);
    const int nb = Edges(b, edgesB);
    for (int i = 0; i < na; ++i)
        for (int k = 0; k < nb; ++k) {
            const glm::vec3 axis = glm::cross(edgesA[static_cast<size_t>(i)], edgesB[static_cast<size_t>(k)]);
            if (IsZero(axis)) continue;  // parallel edges: the face axes cover them
            if (Separated(a, b, axis)) return false;
        }
    // A moving box against a still one also has faces spanned by its own edges and
    // the movement; their normals are cross products within the same shape.
    for (const Volume* moving : {&a, &b}) {
        if (IsZero(moving->sweep)) continue;
        for (const glm::vec3& edge : moving->axes) {
            const glm::vec3 axis = glm::cross(edge, moving->sweep);
            if (!IsZero(axis) && Separated(a, b, axis)) return false;
        }
    }
    return true;
}

bool PlaneMeetsBox(const Volume& plane, const Volume& box) {
    const glm::vec3& n = plane.axes[1];
    return std::abs(glm::dot(PathCenter(box) - plane.center, n)) <= ProjectedRadius(box, n) + kEpsilon;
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
