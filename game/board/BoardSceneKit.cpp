/*
 * Turns screen points into ray hits through one choice of camera, and passes sound and haptic
 * requests on.
 */
#include "game/board/BoardSceneKit.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"
#include "game/platform/PlatformVibration.h"
#include "game/ui/CameraManager.h"

namespace game {

engine::Camera* BoardSceneKit::MainCamera() {
    // A manager that exists but has no camera set also falls through to the scene's camera.
    if (CameraManager* cameras = CameraManager::Instance(); cameras && cameras->mainCamera)
        return cameras->mainCamera.Get();
    return engine::Camera::main();
}

std::optional<engine::RaycastHit> BoardSceneKit::PointerHit(glm::vec2 pos) {
    engine::Camera* camera = MainCamera();
    // No camera and a ray that meets nothing both give an empty result, so callers need one check.
    if (!camera) return std::nullopt;
    return engine::Physics::Raycast(camera->ScreenPointToRay(pos));
}

std::optional<engine::RaycastHit> BoardSceneKit::DragSurfaceHit(glm::vec2 pos) {
    engine::Camera* camera = MainCamera();
    if (!camera) return std::nullopt;
    // The mask lets the ray pass through colliders on other layers, so a carried object there does
    // not block its own drag.
    return engine::Physics::Raycast(camera->ScreenPointToRay(pos), engine::Physics::kInfinity,
                                    engine::LayerMask::Get({"Ray"}));
}

void BoardSceneKit::PlaySound(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayShotWithLoad(name, 1.0f);
}

void BoardSceneKit::HapticTick() { PlatformVibration::Vibrate(20, ImpactFeedbackStyle::Light); }

}  // namespace game
