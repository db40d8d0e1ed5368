/*
 * Sets the camera's orthographic size once, at Awake, from the screen's aspect ratio at that
 * moment.
 */
#include "game/ui/ResizeCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ui/ScreenKit.h"

namespace game {

float ResizeCamera::OrthographicSize(float aspect, float minSize) {
    // Size times aspect stays at 5.4: aspect 0.5625 gives 9.6, and a narrower 0.45 gives 12.
    float size = 0.5625f / aspect * 9.6f;
    if (minSize > 0 && minSize > size) size = minSize;
    return size;
}

void ResizeCamera::Awake() {
    if (auto* cam = GetComponent<engine::Camera>()) cam->SetOrthographicSize(OrthographicSize(ScreenKit::GetAspectRatio(), minSize));
}

}  // namespace game
