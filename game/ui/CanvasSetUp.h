#pragma once
// For canvases placed in scenes: when created, the canvas switches to drawing through a
// camera, and that camera becomes the CameraManager's UI camera. The camera is the
// canvas's own if it has one, else the scene's UI camera found by the "UI" layer.
#include "engine/core/Component.h"

namespace game {

class CanvasSetUp : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
