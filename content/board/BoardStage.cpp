/*
 * Puts the camera, light and table into a scene for the board code to build on, expecting the
 * "PlayField" template to be registered already.
 */
#include "content/board/BoardStage.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/ui/CameraManager.h"

namespace game::content {

void BuildBoardStage(engine::Scene& scene) {
    engine::GameObject* cam = engine::GameObject::CreateIn(scene, "Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetFieldOfView(12.5f);
    camera->SetBackgroundColor({0.99f, 0.87f, 0.74f, 1.0f});
    auto* cameras = cam->AddComponent<CameraManager>();
    // Assigned before the battle pose is asked for; keep this order.
    cameras->mainCamera = camera;
    cameras->SetBattleCamera();

    engine::GameObject* sun = engine::GameObject::CreateIn(scene, "Light");
    sun->transform().SetEulerAngles({62.0f, -25.0f, 0.0f});
    sun->AddComponent<engine::Light>();

    // Unlike the camera and light, this is instantiated without naming the scene.
    engine::Engine::Get().assets().Load<engine::ObjectTemplate>("PlayField")->Instantiate();
}

}  // namespace game::content
