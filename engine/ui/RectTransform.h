#pragma once
// The rectangle of an interface element, placed relative to its parent's rectangle:
// anchors (fractions of the parent's rectangle, min and max), a pivot (fraction of its
// own rectangle), the pivot's offset from the anchors (anchoredPosition) and the size
// beyond the anchors' span (sizeDelta). Local rotation and scale come from the object's
// Transform. A root canvas's rectangle is the whole canvas, origin at the screen's
// bottom-left corner.
//
// Everything here is computed from the fields on demand, so a rectangle is right the
// moment a field changes. The interface's layout pass also writes each element's pivot
// position into its Transform, so Transform::position() of an element is its pivot in
// screen pixels.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: min corner and size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(glm::vec2 v) { anchorMax_ = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    void SetPivot(glm::vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(glm::vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(glm::vec2 v) { sizeDelta_ = v; }
    // Anchors and pivot at one point of the parent, with this size and offset.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
    // Anchors spread over the whole parent, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);
    // Sets the width (axis 0) or height (axis 1) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Size in canvas units.
    glm::vec2 size() const;
    // The rectangle in local units around the pivot (min = -pivot * size).
    UiRect rect() const;
    // The pivot's position in the parent's local units.
    glm::vec2 localPivotPosition() const;
    // Local units to screen pixels (2D, in a 4x4 matrix: z is ignored).
    glm::mat4 LocalToScreen() const;
    // The screen-pixel bounding box of the (possibly rotated) rectangle.
    UiRect screenRect() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;

    // The nearest canvas on this object or above it.
    Canvas* canvas() const;
    RectTransform* parentRect() const;

    // Writes the pivot position into the Transform (the layout pass calls it).
    void SyncTransform();

    // The rectangle this element's parent lays it out in: the parent's rect(), or the
    // screen's under a parent that is no interface element.
    UiRect ParentArea() const;
    // SyncTransform() of an element below a root canvas with that rectangle already
    // worked out, for a pass that walks the tree from its root canvas and hands each
    // element its parent's answer; it answers the element's rect(), its children's area.
    UiRect SyncTransformIn(const UiRect& parentArea);

private:
    bool IsRootCanvas() const;
    glm::vec2 SizeIn(const UiRect& parentArea) const;
    UiRect RectIn(const UiRect& parentArea) const;
    glm::vec2 PivotIn(const UiRect& parentArea) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
