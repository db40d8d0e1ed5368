/*
 * Keeps each drawable element paired with a RectTransform, added on demand, which serves as its
 * default hit area.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
    // Covers a call that arrives before Awake; this const getter may therefore add a component.
    RectTransform* r = GetComponent<RectTransform>();
    if (!r) r = gameObject().AddComponent<RectTransform>();
    return *r;
}

float Graphic::EffectiveAlpha() const { return color_.w * CanvasGroup::AlphaAt(gameObject()); }

bool Graphic::Raycast(glm::vec2 screen) const { return rectTransform().ContainsScreenPoint(screen); }

}  // namespace engine
