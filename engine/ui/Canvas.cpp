/*
 * Computes the canvas scale from the current screen size and finds other canvases up the parent
 * chain. Nothing is cached, so scale and size follow a resized screen at the next call. Enabling
 * and disabling add the canvas to the interface system and remove it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::SetMatchWidthOrHeight(float m) { match_ = std::clamp(m, 0.0f, 1.0f); }

float Canvas::scaleFactor() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float logW = std::log2(w / referenceResolution_.x);
    const float logH = std::log2(h / referenceResolution_.y);
    // Blending logarithms gives a geometric mean: ratios 4 and 1 at match 0.5 scale by 2, where a
    // linear blend would give 2.5.
    return std::exp2(logW + (logH - logW) * match_);
}

glm::vec2 Canvas::size() const {
    return glm::vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Each canvas found replaces the last, so the topmost wins; without one, this canvas is its
    // own root.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { Engine::Get().ui().Register(this); }
void Canvas::OnDisable() {
    if (Engine::Exists()) Engine::Get().ui().Unregister(this);
}

}  // namespace engine
