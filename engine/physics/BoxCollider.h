#pragma once
// A box in the object's local space (centre and full size along local x, y and z),
// carried by the object's world transform, so it turns and stretches with the object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& s) { size_ = glm::abs(s); }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
    std::optional<Volume> WorldVolume() const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
