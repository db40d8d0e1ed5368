#pragma once
// What the board's objects reach for in their scene: the main camera that turns pointer
// positions into rays, the effects sound, the haptic tick of a tray picked up or let go,
// and the collision layers of the drag surface and the cells.
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
}

namespace game {

class BoardSceneKit {
public:
    static constexpr const char* kCellTag = "GridItem";

    // The camera manager's main camera, else the scene's camera tagged "MainCamera".
    static engine::Camera* MainCamera();
    // The first thing under the screen point `pos` on any layer, or only on "Ray".
    static std::optional<engine::RaycastHit> PointerHit(glm::vec2 pos);
    static std::optional<engine::RaycastHit> DragSurfaceHit(glm::vec2 pos);
    // A one-shot on the scene's effects source at volume 1 (nothing without one).
    static void PlaySound(const std::string& name);
    // 20 ms, light impact.
    static void HapticTick();
};

}  // namespace game
