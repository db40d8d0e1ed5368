#pragma once
// How the 1080 x 1920 design fits the screen: a screen wider than the design
// (width / height above 0.5625) matches the design's height and shows more at the sides;
// a narrower or equal one matches the width and shows more above and below.
#include <glm/vec2.hpp>

namespace game {

enum class ScreenMatchType { Width = 0, Height = 1 };

class ScreenKit {
public:
    static constexpr glm::vec2 referenceResolution{1080.0f, 1920.0f};

    static ScreenMatchType CalcScreenMatchType();
    static float GetAspectRatio();
    // The canvas's size in design units on the current screen.
    static float GetCanvasWidth();
    static float GetCanvasHeight();
    static glm::vec2 GetCanvasSize() { return {GetCanvasWidth(), GetCanvasHeight()}; }
};

}  // namespace game
