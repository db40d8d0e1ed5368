#pragma once
// A flat surface through `center` facing the object's local +y (the local x-z plane),
// either infinite or a rectangle of `size` (local x by local z) — drag surfaces and
// floors. Carried by the object's world transform like every collider.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider final : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    // Extent along local x and local z; ignored while the plane is infinite.
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& s) { size_ = glm::abs(s); }
    bool infinite() const { return infinite_; }
    void SetInfinite(bool on) { infinite_ = on; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    std::optional<Volume> WorldVolume() const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec2 size_{10.0f, 10.0f};
    bool infinite_ = false;
};

}  // namespace engine
