/*
 * Intersects rays with the box and describes the box in world space, both through the LocalFrame
 * of the object's transform; without a frame neither gives a result. Raycast narrows an interval
 * of ray distances against the three pairs of faces, remembering which axis was entered last, and
 * turns that axis into the normal.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/LocalFrame.h"

namespace engine {

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
    const auto frame = LocalFrame::Of(transform());
    if (!frame) return std::nullopt;
    // In local space the box is axis-aligned; the ray's parameter stays the world
    // distance because the local direction is the image of the unit world direction.
    const glm::vec3 o = frame->ToLocalPoint(ray.origin);
    const glm::vec3 d = frame->ToLocalDirection(ray.direction);
    const glm::vec3 lo = center_ - size_ * 0.5f;
    const glm::vec3 hi = center_ + size_ * 0.5f;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces cannot be divided by d; it misses if it starts outside
        // them, else this axis sets no limit.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The latest entry wins. For a unit box at the origin and a ray from z = -5 along +z, z
        // gives 4.5 to 5.5, so the hit is at 4.5.
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    // A negative entry means the ray starts inside the box or has it behind.
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;
    glm::vec3 localNormal(0.0f);
    // The entered face looks against the ray: travel along +z gives normal -z.
    localNormal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    RaycastHit hit;
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = frame->ToWorldNormal(localNormal);
    hit.collider = this;
    hit.gameObject = &gameObject();
    return hit;
}

std::optional<Volume> BoxCollider::WorldVolume() const {
    const auto frame = LocalFrame::Of(transform());
    if (!frame) return std::nullopt;
    Volume v;
    v.center = frame->ToWorldPoint(center_);
    for (int i = 0; i < 3; ++i) {
        v.axes[static_cast<size_t>(i)] = frame->AxisDirection(i);
        v.halfExtents[i] = frame->AxisScale(i) * size_[i] * 0.5f;
    }
    return v;
}

}  // namespace engine
