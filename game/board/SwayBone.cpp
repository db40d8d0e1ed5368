/*
 * Swings a part about its z axis as a sine of its own running time, always starting from the
 * captured rest pose, so no error builds up over frames.
 */
#include "game/board/SwayBone.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SwayBone::Awake() { rest_ = transform().localRotation(); }

void SwayBone::Update() {
    time_ += engine::Time::deltaTime();
    // Phase counts in whole cycles. With the defaults the first 9 degree peak comes after 0.25 /
    // 2.2, about 0.11 seconds.
    const float angle = amplitudeDegrees * std::sin(glm::two_pi<float>() * (frequency * time_ + phase));
    transform().SetLocalRotation(rest_ * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void SwayBone::OnDisable() {
    time_ = 0.0f;
    if (gameObject().IsAlive()) transform().SetLocalRotation(rest_);
}

}  // namespace game
