#pragma once
// The stage every board scene stands on: the main camera (with its CameraManager, at the
// battle pose), the light the renderer shades the models with, and the "PlayField" table
// whose "Ray" surface the dragged trays follow. The sandbox and the battle build it alike.
namespace engine {
class Scene;
}

namespace game::content {

void BuildBoardStage(engine::Scene& scene);

}  // namespace game::content
