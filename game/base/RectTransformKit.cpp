/*
 * Converts between positions measured at a rectangle's pivot and at its centre, and corrects the
 * anchored position when the pivot changes.
 */
#include "game/base/RectTransformKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void RectTransformKit::SetPivot(engine::RectTransform& rect, glm::vec2 pivot) {
    // Computed before SetPivot because it needs the old pivot: going from 0.5 to 0 at width 100
    // and scale 1 gives 50, and the position moves by -50.
    const glm::vec2 shift = (rect.pivot() - pivot) * rect.size() * rect.transform().localScale().x;
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(rect.anchoredPosition() - shift);
}

glm::vec2 RectTransformKit::CalcPivotPositionOffset(const engine::RectTransform& rect) {
    return (rect.pivot() - glm::vec2(0.5f)) * rect.size();
}

glm::vec2 RectTransformKit::CenterPositionToPivotPosition(const engine::RectTransform& rect, glm::vec2 point) {
    return point + CalcPivotPositionOffset(rect);
}

glm::vec2 RectTransformKit::PivotPositionToCenterPosition(const engine::RectTransform& rect, glm::vec2 point) {
    return point - CalcPivotPositionOffset(rect);
}

}  // namespace game
