#pragma once
// The root of a tree of interface elements. A root canvas covers the screen and scales
// a design of `referenceResolution` (1080 x 1920) to the screen's pixels, blending
// between matching the width (match 0) and the height (match 1) on a logarithmic scale,
// so a 540 x 960 window shows the whole design at half size. Root canvases draw and
// take pointer events in `sortOrder` (higher on top); a canvas nested in another one is
// laid out as an ordinary rectangle of its parent.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m);
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    // The camera that draws a ScreenSpaceCamera canvas; null when none is set.
    Camera* worldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Ref<Camera> camera) { camera_ = camera; }

    // Screen pixels per canvas unit, from the current Screen size.
    float scaleFactor() const;
    // The canvas's size in canvas units (the screen divided by the scale factor).
    glm::vec2 size() const;
    // True when no ancestor carries a canvas.
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 referenceResolution_ = kReferenceResolution;
    float match_ = 0.0f;
    int sortOrder_ = 0;
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
};

}  // namespace engine
