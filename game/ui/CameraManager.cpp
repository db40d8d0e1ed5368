/*
 * Hands out the scene's cameras by type and puts the main one into the stored battle pose, doing
 * nothing when there is no main camera.
 */
#include "game/ui/CameraManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace game {

engine::Camera* CameraManager::GetCamera(CameraType type) const {
    switch (type) {
        case CameraType::Main: return mainCamera.Get();
        case CameraType::UI: return uiCamera.Get();
    }
    // Reached by a number cast to CameraType other than 1 or 2.
    throw std::out_of_range("type: camera type " + std::to_string(static_cast<int>(type)) + " is out of range");
}

void CameraManager::SetBattleCamera() {
    engine::Camera* cam = mainCamera.Get();
    if (!cam) return;
    cam->transform().SetPosition(_camPos);
    cam->transform().SetEulerAngles(_camRoa);
}

}  // namespace game
