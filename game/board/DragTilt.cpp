/*
 * Turns the frame-to-frame movement of a carried object into a speed and the speed into a lean,
 * then eases the rotation towards it.
 */
#include "game/board/DragTilt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace game {

float DragTilt::CalRotateAbsAngle(float speed) {
    const float s = std::abs(speed);
    if (s <= 3.0f) return 0.0f;
    // Just past 3 the lean jumps straight to 15 degrees. A speed of 30 gives 10, raised to 15; 60
    // gives 20; 90 and above give 30.
    return std::clamp(s / 3.0f, 15.0f, 30.0f);
}

DragTilt::Target DragTilt::TargetFor(const glm::vec3& velocity) {
    const float az = CalRotateAbsAngle(velocity.z);
    const float ax = CalRotateAbsAngle(velocity.x);
    if (az <= 1.0f && ax <= 1.0f) return {};
    // Both leans take their side from the sideways motion.
    const float sign = velocity.x >= 0.0f ? 1.0f : -1.0f;
    // With x at -60 and z at 30 the angles are 20 and 15, so the lean is (22.5, 0, -20).
    return {engine::QuatFromEuler({sign * -1.5f * az, 0.0f, sign * ax}), 10.0f};
}

void DragTilt::OnDragEffect(engine::Transform& t, float deltaTime) {
    const glm::vec3 p = t.position();
    glm::vec3 velocity{0.0f};
    if (deltaTime > 0.0f) velocity = (p - lastPos_) / deltaTime;
    velocity.y = 0.0f;
    const Target target = TargetFor(velocity);
    // The clamp keeps a long frame from overshooting the target. At 0.02 s, k is 0.2 while leaning
    // and 0.1 while straightening.
    const float k = std::clamp(deltaTime * target.factor, 0.0f, 1.0f);
    t.SetRotation(glm::normalize(glm::lerp(t.rotation(), target.rotation, k)));
    lastPos_ = p;
}

}  // namespace game
