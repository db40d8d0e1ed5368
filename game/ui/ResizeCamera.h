#pragma once
// On an orthographic camera: sizes the view so the design's width fits the screen,
// never below minSize when minSize is positive.
#include "engine/core/Component.h"

namespace game {

class ResizeCamera : public engine::Component {
public:
    float minSize = -1.0f;

    static float OrthographicSize(float aspect, float minSize);
    void Awake() override;
};

}  // namespace game
