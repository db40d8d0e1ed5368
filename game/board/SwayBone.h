#pragma once
// Secondary motion of a figure's part (its head, ears or tail): while enabled, the part
// sways gently about its rest pose, as a figure does while its tray is carried; when
// disabled it settles back to rest at once.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace game {

class SwayBone : public engine::Component {
public:
    float amplitudeDegrees = 9.0f;
    float frequency = 2.2f;  // sways per second
    float phase = 0.0f;      // so neighbouring parts do not move in step

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    glm::quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
    float time_ = 0.0f;
};

}  // namespace game
