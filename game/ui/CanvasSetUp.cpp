/*
 * Makes the canvas draw through a camera, its own if set, else one found for the UI layer, and
 * registers that camera with CameraManager.
 */
#include "game/ui/CanvasSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ui/CameraManager.h"
#include "game/ui/DefaultDialogPipeline.h"

namespace game {

void CanvasSetUp::Awake() {
    auto* canvas = GetComponent<engine::Canvas>();
    if (!canvas) return;
    engine::Camera* camera = canvas->worldCamera();
    if (!camera) camera = DefaultDialogPipeline::FindUICameraByLayer("UI");
    canvas->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    if (camera) canvas->SetWorldCamera(camera);
    // With several such canvases, the last to wake sets uiCamera.
    if (CameraManager* cm = CameraManager::Instance(); cm && camera) cm->uiCamera = camera;
}

}  // namespace game
