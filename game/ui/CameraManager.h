#pragma once
// The scene's camera registry: the main camera (the 3D view of the board) and the UI
// camera (draws dialogs), and the battle view's pose that SetBattleCamera applies.
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/base/Singleton.h"

namespace game {

enum class CameraType { Main = 1, UI = 2 };

class CameraManager : public SceneSingleton<CameraManager> {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> uiCamera;
    glm::vec3 _camPos{0.0f, 64.7f, -38.1f};
    glm::vec3 _camRoa{59.606f, 0.0f, 0.0f};  // Euler angles in degrees

    // Throws std::out_of_range naming "type" for any other value.
    engine::Camera* GetCamera(CameraType type) const;
    // Moves the main camera to the battle view.
    void SetBattleCamera();
};

}  // namespace game
