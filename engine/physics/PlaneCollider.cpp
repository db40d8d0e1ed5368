/*
 * Answers ray casts and overlap queries for a flat surface. Both take a new LocalFrame at each
 * call, so nothing here needs updating when the object moves.
 */
#include "engine/physics/PlaneCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/LocalFrame.h"

namespace engine {

std::optional<RaycastHit> PlaneCollider::Raycast(const Ray& ray, float maxDistance) {
    const auto frame = LocalFrame::Of(transform());
    if (!frame) return std::nullopt;
    const glm::vec3 p = frame->ToWorldPoint(center_);
    const glm::vec3 n = frame->ToWorldNormal(glm::vec3(0.0f, 1.0f, 0.0f));
    const float facing = glm::dot(ray.direction, n);
    if (std::abs(facing) < 1e-9f) return std::nullopt;  // running along the plane
    // Solves dot(origin + t * direction - p, n) = 0. From 5 above a floor, straight down: -5 / -1
    // = 5.
    const float t = glm::dot(p - ray.origin, n) / facing;
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    const glm::vec3 point = ray.GetPoint(t);
    if (!infinite_) {
        // The bounds are tested in local units, so scale and rotation are already accounted for.
        const glm::vec3 local = frame->ToLocalPoint(point) - center_;
        if (std::abs(local.x) > size_.x * 0.5f || std::abs(local.z) > size_.y * 0.5f) return std::nullopt;
    }
    RaycastHit hit;
    hit.distance = t;
    hit.point = point;
    // Both sides can be hit; the normal is flipped towards the ray's origin.
    hit.normal = facing < 0.0f ? n : -n;
    hit.collider = this;
    hit.gameObject = &gameObject();
    return hit;
}

std::optional<Volume> PlaneCollider::WorldVolume() const {
    const auto frame = LocalFrame::Of(transform());
    if (!frame) return std::nullopt;
    Volume v;
    v.center = frame->ToWorldPoint(center_);
    v.axes = {frame->AxisDirection(0), frame->ToWorldNormal(glm::vec3(0.0f, 1.0f, 0.0f)), frame->AxisDirection(2)};
    v.infinitePlane = infinite_;
    // A size of 10 under a scale of 2 gives a half extent of 10.
    if (!infinite_) v.halfExtents = glm::vec3(frame->AxisScale(0) * size_.x, 0.0f, frame->AxisScale(2) * size_.y) * 0.5f;
    return v;
}

}  // namespace engine
