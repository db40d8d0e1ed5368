#pragma once
// On a perspective camera: keeps the design's horizontal view on any screen shape by
// recomputing the vertical field of view from designTimeVerticalFieldOfView.
#include "engine/core/Component.h"

namespace game {

class VertMinusCameraFov : public engine::Component {
public:
    float designTimeVerticalFieldOfView = 60.0f;  // degrees

    static float VerticalFov(float designVerticalFov, float aspect);
    void Start() override;
};

}  // namespace game
