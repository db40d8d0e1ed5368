/*
 * The camera is looked up on every call, so no stale pointer is kept.
 */
#include "game/flow/DialogPipeline.h"

#include "game/ui/CameraManager.h"

namespace game {

engine::Camera* DialogPipeline::GetRenderCamera() {
    const CameraManager* cameras = CameraManager::Instance();
    return cameras ? cameras->uiCamera.Get() : nullptr;
}

}  // namespace game
