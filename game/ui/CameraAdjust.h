#pragma once
// On the 3D camera: a screen taller than the design (ManualWidth x ManualHeight) widens
// the vertical field of view in proportion, so the board's width stays in view; a screen
// as tall as the design or wider keeps the field of view.
#include "engine/core/Component.h"

namespace game {

class CameraAdjust : public engine::Component {
public:
    float ManualWidth = 1080.0f;
    float ManualHeight = 1920.0f;

    // The factor the field of view is multiplied by on a w x h screen.
    static float FovFactor(float w, float h, float manualWidth, float manualHeight);
    void Start() override;
};

}  // namespace game
