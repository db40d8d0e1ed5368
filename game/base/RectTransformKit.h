#pragma once
// Pivot arithmetic for interface rectangles: moving a pivot without moving the
// rectangle, and converting between a rectangle's centre and its pivot position.
#include <glm/vec2.hpp>

namespace engine {
class RectTransform;
}

namespace game {

class RectTransformKit {
public:
    // Changes the pivot and shifts the anchored position so the rectangle stays where it
    // is (scaled by the horizontal scale; rotation is not taken into account).
    static void SetPivot(engine::RectTransform& rect, glm::vec2 pivot);
    // (pivot - 1/2) x size: from the centre to the pivot.
    static glm::vec2 CalcPivotPositionOffset(const engine::RectTransform& rect);
    static glm::vec2 CenterPositionToPivotPosition(const engine::RectTransform& rect, glm::vec2 point);
    static glm::vec2 PivotPositionToCenterPosition(const engine::RectTransform& rect, glm::vec2 point);
};

}  // namespace game
