/*
 * Sets the camera's vertical angle once at start so that the design's horizontal extent fits the
 * actual aspect, width over height.
 */
#include "game/ui/VertMinusCameraFov.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ui/ScreenKit.h"

namespace game {

float VertMinusCameraFov::VerticalFov(float designVerticalFov, float aspect) {
    // At 60 degrees and aspect 0.45, tan(30) * 0.5625 / 0.45 = 0.722, which gives about 71.6
    // degrees; at 0.5625 the result stays 60.
    const float designWidth = aspect > 0.5625f ? 1440.0f : 1080.0f;
    const float horizontal = 2.0f * std::atan(std::tan(glm::radians(designVerticalFov) / 2.0f) * designWidth / 1920.0f);
    return glm::degrees(2.0f * std::atan(std::tan(horizontal / 2.0f) / aspect));
}

void VertMinusCameraFov::Start() {
    if (auto* cam = GetComponent<engine::Camera>())
        cam->SetFieldOfView(VerticalFov(designTimeVerticalFieldOfView, ScreenKit::GetAspectRatio()));
}

}  // namespace game
