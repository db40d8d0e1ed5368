#pragma once
// Base of the interface elements that draw something (images and text labels): a
// colour and whether the element catches the pointer (raycastTarget). Only graphics are
// hit by the event system's raycast, so an invisible element that must block the
// pointer is an Image with a transparent colour.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform& rectTransform() const;
    // The colour's alpha times the alpha of every CanvasGroup above (up to one that
    // ignores its parents).
    float EffectiveAlpha() const;
    // Whether a press at this screen point hits the element (its rectangle by default).
    virtual bool Raycast(glm::vec2 screen) const;

    void Awake() override;

private:
    glm::vec4 color_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine
