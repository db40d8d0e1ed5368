/*
 * Scales the camera's field of view once, at Start, by how much taller the screen is than the
 * design.
 */
#include "game/ui/CameraAdjust.h"

#include "engine/input/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

float CameraAdjust::FovFactor(float w, float h, float manualWidth, float manualHeight) {
    float a = manualHeight;
    // For 1080 x 2400 against 1080 x 1920, a is 2400 and the factor 1.25, so 60 degrees become 75.
    if (h / w > manualHeight / manualWidth) a = manualWidth / w * h;
    return a / manualHeight;
}

void CameraAdjust::Start() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const float f = FovFactor(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                              ManualWidth, ManualHeight);
    cam->SetFieldOfView(cam->fieldOfView() * f);
}

}  // namespace game
